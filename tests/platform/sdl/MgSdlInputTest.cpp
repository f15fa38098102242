/*
 * Feeds hand-built SDL events to an MgSdlInput and checks the game events that come out. The
 * fixture's window is wider than the canvas, so a test aims at the canvas or at a band beside it
 * by its choice of x. Send returns only what one event produced, but presses, fingers and hover
 * are remembered in _input between calls. The calls of a test therefore form one sequence, and
 * their order matters. Each test gets a new fixture, so nothing is carried from one to the next.
 */
#include "platform/sdl/MgSdlInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Types = MgInputEvent::Types;

// Events are made by hand: translating them needs no display.
class MgSdlInputTest : public ::testing::Test {
protected:
    // The canvas is 540 pixels wide at the full height of 960, which leaves (1000 - 540) / 2 = 230
    // pixels of band on either side.
    MgSdlInputTest() { _fit.Resize(1000, 960, 1000, 960); }  // canvas from x 230 to 770

    // The list is new for each call, so an empty result means that this very event produced
    // nothing, whatever came before it.
    std::vector<MgInputEvent> Send(const SDL_Event& e) {
        std::vector<MgInputEvent> out;
        _input.Translate(e, out);
        return out;
    }
    // The defaults are an ordinary mouse and the left button. A test passes SDL_TOUCH_MOUSEID as
    // which to imitate the mouse events SDL makes from a touch.
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = 1) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window, not in pixels: x 0.5 is pixel 500, on
    // the canvas, while 0.05 and 0.95 are pixels 50 and 950, on the bands.
    static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 7,
                            SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // With sym left at 0 the key carries no letter, so only its place on the keyboard can decide
    // what it means.
    static SDL_Event Key(SDL_Scancode code, Uint8 repeat = 0, SDL_Keycode sym = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static std::vector<Types> TypesOf(const std::vector<MgInputEvent>& events) {
        std::vector<Types> types;
        for (const auto& e : events)
            types.push_back(e.type);
        return types;
    }

    // _fit has to stay declared before _input, which is constructed from it. The fixture's
    // constructor sets the size only after both exist, so the positions in these tests depend on
    // _input using that later size.
    MgSdlCanvasFit _fit;
    MgSdlInput _input{_fit};
};

TEST_F(MgSdlInputTest, AClickOnTheCanvasArrivesInCanvasUnitsYUp) {
    const auto down = Send(Button(SDL_MOUSEBUTTONDOWN, 500, 240));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].type, Types::PointerDown);
    EXPECT_EQ(down[0].pointerId, 0);
    EXPECT_FALSE(down[0].touch);
    // One pixel is two canvas units here: x is (500 - 230) * 2 = 540, and y, counted from the
    // bottom, is (960 - 240) * 2 = 1440.
    EXPECT_FLOAT_EQ(down[0].x, 540);
    EXPECT_FLOAT_EQ(down[0].y, 1440);
    EXPECT_EQ(TypesOf(Send(Button(SDL_MOUSEBUTTONUP, 500, 240))),
              std::vector<Types>{Types::PointerUp});
}

TEST_F(MgSdlInputTest, InputOnTheBandsReachesNoNode) {
    EXPECT_TRUE(Send(Button(SDL_MOUSEBUTTONDOWN, 100, 240)).empty());
    // Released on the canvas after pressing on a band: no click.
    EXPECT_TRUE(Send(Button(SDL_MOUSEBUTTONUP, 500, 240)).empty());
    // A finger follows the same rule as the mouse: its press at pixel 50 is dropped, so lifting it
    // over the canvas has no press to end.
    EXPECT_TRUE(Send(Finger(SDL_FINGERDOWN, 0.05f, 0.5f)).empty());
    EXPECT_TRUE(Send(Finger(SDL_FINGERUP, 0.5f, 0.5f)).empty());
}

TEST_F(MgSdlInputTest, APointerDraggedOffTheCanvasIsCancelled) {
    Send(Button(SDL_MOUSEBUTTONDOWN, 500, 240));
    // The canvas ends at x 770, so moving to 900 leaves it with the button still down. The cancel
    // ends the press, and the later release finds none.
    EXPECT_EQ(TypesOf(Send(Motion(900, 240))), std::vector<Types>{Types::PointerCancel});
    EXPECT_TRUE(Send(Button(SDL_MOUSEBUTTONUP, 500, 240)).empty()) << "no click after a cancel";

    Send(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    EXPECT_EQ(TypesOf(Send(Finger(SDL_FINGERMOTION, 0.95f, 0.5f))),
              std::vector<Types>{Types::PointerCancel});
    EXPECT_TRUE(Send(Finger(SDL_FINGERUP, 0.5f, 0.5f)).empty());
}

TEST_F(MgSdlInputTest, ATouchIsReportedOnceNotAlsoAsTheMouse) {
    const auto down = Send(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_TRUE(down[0].touch);
    // Pointer 0 is the mouse, so fingers are numbered from 1, whatever id SDL gives them (7 here).
    EXPECT_EQ(down[0].pointerId, 1);
    // The touch at (0.5, 0.25) is pixel (500, 240), the same spot as in the mouse test, and must
    // give the same canvas position.
    EXPECT_FLOAT_EQ(down[0].x, 540);
    EXPECT_FLOAT_EQ(down[0].y, 1440);
    // The mouse events SDL synthesizes from that touch.
    EXPECT_TRUE(Send(Button(SDL_MOUSEBUTTONDOWN, 500, 240, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(Send(Motion(510, 240, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(Send(Button(SDL_MOUSEBUTTONUP, 500, 240, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_EQ(TypesOf(Send(Finger(SDL_FINGERUP, 0.5f, 0.25f))),
              std::vector<Types>{Types::PointerUp});
    // And the touches synthesized from the mouse.
    EXPECT_TRUE(Send(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID)).empty());
}

TEST_F(MgSdlInputTest, FingersKeepTheirOwnPointers) {
    EXPECT_EQ(Send(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 11))[0].pointerId, 1);
    EXPECT_EQ(Send(Finger(SDL_FINGERDOWN, 0.6f, 0.5f, 12))[0].pointerId, 2);
    // Lifting finger 11 must not renumber finger 12, which keeps pointer 2 although pointer 1 is
    // now gone.
    EXPECT_EQ(Send(Finger(SDL_FINGERUP, 0.5f, 0.5f, 11))[0].pointerId, 1);
    EXPECT_EQ(Send(Finger(SDL_FINGERMOTION, 0.6f, 0.6f, 12))[0].pointerId, 2);
    // A finger the game never saw go down (it landed on a band) moves nothing.
    EXPECT_TRUE(Send(Finger(SDL_FINGERMOTION, 0.6f, 0.6f, 99)).empty());
}

TEST_F(MgSdlInputTest, OnlyTheLeftButtonPresses) {
    EXPECT_TRUE(Send(Button(SDL_MOUSEBUTTONDOWN, 500, 240, 0, SDL_BUTTON_RIGHT)).empty());
    EXPECT_TRUE(Send(Button(SDL_MOUSEBUTTONUP, 500, 240, 0, SDL_BUTTON_RIGHT)).empty());
}

TEST_F(MgSdlInputTest, EscapeAndThePlatformBackButtonAreTheBackKey) {
    EXPECT_EQ(TypesOf(Send(Key(SDL_SCANCODE_ESCAPE))), std::vector<Types>{Types::Back});
    EXPECT_EQ(TypesOf(Send(Key(SDL_SCANCODE_AC_BACK))), std::vector<Types>{Types::Back});
    EXPECT_TRUE(Send(Key(SDL_SCANCODE_ESCAPE, 1)).empty()) << "a held key is one press";
    EXPECT_TRUE(Send(Key(SDL_SCANCODE_A)).empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(TypesOf(Send(quit)), std::vector<Types>{Types::Quit});
}

TEST_F(MgSdlInputTest, AnswerKeysGoByTheLetterOnTheKeyAndDigitsByTheirPlace) {
    struct Case {
        SDL_Scancode code;
        SDL_Keycode sym;
        MgKeyTypes key;
    };
    // On a German layout the key at Z's place says Y.
    const Case cases[] = {
        {SDL_SCANCODE_Z, SDLK_y, MgKeyTypes::Yes},
        {SDL_SCANCODE_N, SDLK_n, MgKeyTypes::No},
        {SDL_SCANCODE_G, SDLK_g, MgKeyTypes::Go},
        {SDL_SCANCODE_S, SDLK_s, MgKeyTypes::Stop},
        {SDL_SCANCODE_RETURN, 0, MgKeyTypes::Enter},
        {SDL_SCANCODE_KP_ENTER, 0, MgKeyTypes::Enter},
        {SDL_SCANCODE_LEFT, 0, MgKeyTypes::Left},
        {SDL_SCANCODE_DOWN, 0, MgKeyTypes::Down},
        {SDL_SCANCODE_1, SDLK_AMPERSAND, MgKeyTypes::Digit1},
        {SDL_SCANCODE_0, 0, MgKeyTypes::Digit0},
        {SDL_SCANCODE_KP_9, 0, MgKeyTypes::Digit9},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, MgKeyTypes::Space},
        // The menu: M by the letter (a French layout has it at the semicolon's place), F10.
        {SDL_SCANCODE_SEMICOLON, SDLK_m, MgKeyTypes::Menu},
        {SDL_SCANCODE_F10, SDLK_F10, MgKeyTypes::Menu},
    };
    for (const Case& c : cases) {
        const auto out = Send(Key(c.code, 0, c.sym));
        ASSERT_EQ(TypesOf(out), std::vector<Types>{Types::Key}) << SDL_GetScancodeName(c.code);
        EXPECT_EQ(out[0].key, c.key) << SDL_GetScancodeName(c.code);
    }
    EXPECT_TRUE(Send(Key(SDL_SCANCODE_RETURN, 1)).empty()) << "a held key is one press";
    // The other half of the German layout: the key at Y's place says Z, so it must not answer yes.
    EXPECT_TRUE(Send(Key(SDL_SCANCODE_Y, 0, SDLK_z)).empty());
}

TEST_F(MgSdlInputTest, LeavingTheWindowEndsTheHover) {
    // The hover has to begin over the canvas, or leaving the window would have nothing to cancel.
    Send(Motion(500, 240));
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    EXPECT_EQ(TypesOf(Send(leave)), std::vector<Types>{Types::PointerCancel});
    EXPECT_TRUE(Send(leave).empty()) << "only once";
}

}  // namespace
