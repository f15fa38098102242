#include "platform/sdl/MgSdlBackend.h"

#include <SDL2/SDL.h>
#include <cairo/cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/MgApplication.h"
#include "platform/MgAudioClip.h"
#include "platform/MgDrawList.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgTexture.h"

namespace {

// The real backend on SDL's offscreen video driver and dummy audio driver: a window, a renderer
// and a mixer without any display or sound card. The software renderer keeps the GL drivers out
// (once unloaded, their allocations read as leaks).
class MgSdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        MgWindowOptions window;
        window.placed = false;
        _backend = MgSdlBackend::Create(window);
        if (!_backend) GTEST_SKIP() << "SDL's offscreen video driver is not available";
    }
    void TearDown() override {
        _backend.reset();
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER",
                                 "SDL_FRAMEBUFFER_ACCELERATION", "SDL_AUDIODRIVER"})
            unsetenv(name);
    }

    // Renders the tree and reads the frame back through a screenshot.
    struct Frame {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;  // 0xRRGGBB
        // A frame that could not be read back gives 0 everywhere rather than reading past it.
        std::uint32_t At(int x, int y) const {
            // A negative x or y wraps to a huge index here, which does no harm because the range
            // checks come before the access. In a 540-wide frame, At(70, 860) reads index 860 *
            // 540 + 70 = 464470.
            const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x);
            return x >= 0 && y >= 0 && x < width && y < height && i < pixels.size() ? pixels[i]
                                                                                    : 0u;
        }
    };
    // Each call draws one whole frame from the current state of the tree, so a test can change a
    // node or texture and call it again to see the difference.
    Frame Draw(const MgNode& root) {
        MgDrawList list;
        list.Build(root);
        _backend->Render(list);
        _backend->Present();
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for several draws within one test.
        const auto path =
            std::filesystem::temp_directory_path() /
            ("matgo-backend-" + std::to_string(getpid()) + "-" + std::to_string(++_shots) + ".png");
        Frame frame;
        // The frame is still 0 by 0 with no pixels here, so callers can detect the failure through
        // its size or its empty pixels.
        if (!_backend->Screenshot(path.string())) return frame;
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        frame.width = cairo_image_surface_get_width(png);
        frame.height = cairo_image_surface_get_height(png);
        // Rows are stepped by cairo's stride in bytes, which may be larger than width * 4.
        const int stride = cairo_image_surface_get_stride(png);
        const auto* data = cairo_image_surface_get_data(png);
        // Pixels are stored row by row from the top, the order At relies on. Cairo keeps each one
        // as a native-endian 32-bit word, and the mask drops the top byte, which holds alpha or
        // nothing, so colours compare as plain 0xRRGGBB.
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                frame.pixels.push_back(
                    *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xffffffu);
        // The data pointer belongs to the surface, so the surface can go only after the copy.
        cairo_surface_destroy(png);
        std::filesystem::remove(path);
        return frame;
    }
    // A 4 by 4 opaque texture, 64 bytes of RGBA. One colour throughout means that stretching it to
    // any size gives the same colour inside.
    static std::shared_ptr<MgTexture> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 4 * 4; ++i)
            rgba.insert(rgba.end(), {r, g, b, 255});
        return MgTexture::FromRgba(4, 4, std::move(rgba));
    }

    std::unique_ptr<MgBackend> _backend;
    // Raised before use, so the first file of a test ends in 1.
    int _shots = 0;
};

TEST_F(MgSdlBackendTest, ReportsThePortraitCanvasInPixels) {
    const MgScreenInfo screen = _backend->Screen();
    EXPECT_EQ(screen.width, 540);
    EXPECT_EQ(screen.height, 960);
    EXPECT_EQ(screen.safeArea.width, 540);
    EXPECT_GT(screen.dpi, 0.0f);
    EXPECT_GT(_backend->NextFrameDelta(1.0), 0.0);
}

TEST_F(MgSdlBackendTest, DrawsImagesInCanvasUnitsYUpInSiblingOrder) {
    MgNode root;
    // A red square of 200 units at the canvas's lower-left area, a blue one over its right half.
    MgNode& red = root.CreateChild("red");
    red.SetLocalPosition({200, 200});
    red.AddPart<MgImage>(Solid(255, 0, 0), 200.0f, 200.0f);
    MgNode& blue = root.CreateChild("blue");
    blue.SetLocalPosition({300, 200});
    blue.AddPart<MgImage>(Solid(0, 0, 255), 100.0f, 200.0f);
    // Rotated a quarter turn and half transparent over black: a dim green bar lying flat.
    MgNode& green = root.CreateChild("green");
    // The bar is centred on its node. Turned by 90 degrees, its 400 units of height run from x 600
    // to 1000 and its 40 of width from y 1480 to 1520, so (960, 1500) is inside and (800, 1580)
    // outside.
    green.SetLocalPosition({800, 1500});
    green.SetLocalRotation(90.0f);
    green.SetOpacity(0.5f);
    green.AddPart<MgImage>(Solid(0, 255, 0), 40.0f, 400.0f);

    const Frame frame = Draw(root);
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    // Canvas (x, y) is pixel (x / 2, (1920 - y) / 2).
    EXPECT_EQ(frame.At(70, 860), 0xff0000u);   // canvas (140, 200): red only
    EXPECT_EQ(frame.At(160, 860), 0x0000ffu);  // canvas (320, 200): blue over red
    EXPECT_EQ(frame.At(10, 950), 0x000000u);   // nothing drawn there
    // The rotated bar spans 400 units across and 40 up and down.
    const std::uint32_t across = frame.At(400 + 80, 210);  // canvas (960, 1500)
    // The shift picks the green byte. Half of 255 is 127.5, and the tolerance of 3 leaves room for
    // rounding in the blend.
    EXPECT_NEAR(static_cast<int>((across >> 8) & 0xff), 128, 3);
    EXPECT_EQ(frame.At(400, 210 - 40), 0x000000u);  // canvas (800, 1580): outside its width
}

TEST_F(MgSdlBackendTest, DrawsKoreanTextWithTheGameFont) {
    MgNode root;
    MgNode& label = root.CreateChild("label");
    label.SetLocalPosition({540, 960});
    label.AddPart<MgText>("맞고 한판", 120.0f, MgColor::White());
    const Frame frame = Draw(root);
    ASSERT_FALSE(frame.pixels.empty());
    // The extremes start at the opposite ends, so the first lit pixel sets both of them.
    int lit = 0, minX = frame.width, maxX = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.At(x, y) != 0) {
                ++lit;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_GT(lit, 500) << "no glyphs drawn";
    // Centred on the node; as wide as the backend measures it.
    EXPECT_NEAR((minX + maxX) / 2.0, 270.0, 6.0);
    const MgTextMetrics metrics = _backend->MeasureText("맞고 한판", MgFont::Regular(), 120.0f);
    // The lit span is in pixels and the metrics are in canvas units, hence the factor of 2. The
    // tolerance is 12 percent because the ink of the glyphs need not fill the measured width
    // exactly.
    EXPECT_NEAR((maxX - minX) * 2.0, metrics.width, 0.12 * metrics.width);
    EXPECT_GT(metrics.height, 100.0f);
}

TEST_F(MgSdlBackendTest, MeasuresWiderTextsWider) {
    const float one = _backend->MeasureText("가", MgFont::Regular(), 50.0f).width;
    const float two = _backend->MeasureText("가나", MgFont::Regular(), 50.0f).width;
    const float bold = _backend->MeasureText("가나", MgFont::Bold(), 50.0f).width;
    EXPECT_GT(one, 20.0f);
    EXPECT_NEAR(two, 2 * one, 0.1f * one);
    EXPECT_GT(bold, 0.0f);
    // With a line break, the width is that of one line while the height must come close to two.
    const auto lines = _backend->MeasureText("가\n가", MgFont::Regular(), 50.0f);
    EXPECT_NEAR(lines.width, one, 1.0f);
    EXPECT_GT(lines.height, 1.8f * _backend->MeasureText("가", MgFont::Regular(), 50.0f).height);
}

TEST_F(MgSdlBackendTest, ALinkGoesToTheDesktopsOpenerAsOneArgumentWithoutAShell) {
    // A stand-in for xdg-open, found first on PATH, records its arguments; a shell would have
    // expanded $HOME and run the backquotes.
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / ("opener-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "opened.txt";
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + path).c_str(), 1);
    const std::string url = "https://example.org/?q=$HOME;rm&x=`id`";
    EXPECT_TRUE(MgApplication::OpenUrl(url));
    std::string line;
    for (int i = 0; i < 300 && line.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::getline(in, line);
    }
    EXPECT_EQ(line, "1|" + url);
    // A link the check refuses never reaches the opener.
    fs::remove(out);
    EXPECT_FALSE(MgApplication::OpenUrl("file:///etc/passwd"));
    // Without the backend there is no desktop to open links on.
    _backend.reset();
    EXPECT_FALSE(MgApplication::OpenUrl(url));
    setenv("PATH", path.c_str(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(out));
    fs::remove_all(dir);
}

TEST_F(MgSdlBackendTest, TexturesAndClipsMayOutliveTheBackend) {
    auto texture = Solid(1, 2, 3);
    auto clip = MgAudioClip::FromPcm("tick", std::vector<std::int16_t>(4410, 100), 44100);
    // Both calls hand the objects to the backend before it goes, so it has had the chance to tie
    // resources of its own to them.
    _backend->LoadTexture(*texture);
    _backend->PlayAudio({7, clip, 1.0f, false, false});
    _backend.reset();
    // Freed after the renderer and the mixer are gone: no use after free (ASan watches).
    texture.reset();
    clip.reset();
}

TEST_F(MgSdlBackendTest, AnImageWhosePixelsChangeIsUploadedAgain) {
    MgNode root;
    auto texture = Solid(255, 0, 0);
    MgNode& node = root.CreateChild();
    node.SetLocalPosition({540, 960});
    node.AddPart<MgImage>(texture, 400.0f, 400.0f);
    // The first draw puts the red pixels to use, so the second one fails if it relies on them.
    // Pixel (270, 480) is the node's centre, canvas (540, 960).
    EXPECT_EQ(Draw(root).At(270, 480), 0xff0000u);
    std::vector<std::uint8_t> green;
    for (int i = 0; i < 4 * 4; ++i)
        green.insert(green.end(), {0, 255, 0, 255});
    texture->SetPixels(4, 4, std::move(green));
    EXPECT_EQ(Draw(root).At(270, 480), 0x00ff00u);
}

TEST_F(MgSdlBackendTest, ADeviceResetMakesTexturesAndTextsAgain) {
    MgNode root;
    MgNode& node = root.CreateChild();
    node.SetLocalPosition({540, 960});
    node.AddPart<MgImage>(Solid(255, 0, 0), 400.0f, 400.0f);
    MgNode& label = root.CreateChild();
    label.SetLocalPosition({540, 300});
    label.AddPart<MgText>("패", 100.0f);
    EXPECT_EQ(Draw(root).At(270, 480), 0xff0000u);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    // The event only waits in SDL's queue until PollInput takes it out, so the poll must come
    // before the next draw.
    SDL_PushEvent(&reset);
    std::vector<MgInputEvent> events;
    _backend->PollInput(events);
    const Frame frame = Draw(root);
    EXPECT_EQ(frame.At(270, 480), 0xff0000u);
    int lit = 0;
    // The label at canvas (540, 300) is centred on pixel (270, 810). The searched box surrounds
    // that point and lies below the red square, which ends at pixel row 580.
    for (int y = 780; y < 900; ++y)
        for (int x = 200; x < 340; ++x)
            lit += frame.At(x, y) != 0;
    EXPECT_GT(lit, 100) << "the text is drawn again";
}

TEST_F(MgSdlBackendTest, MouseClicksArriveInCanvasUnits) {
    std::vector<MgInputEvent> events;
    _backend->PollInput(events);  // the window's own start-up events
    events.clear();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // Window (135, 240) is canvas x 135 * 2 = 270 and y 1920 - 240 * 2 = 1440.
    press.button.x = 135;
    press.button.y = 240;
    SDL_PushEvent(&press);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
    _backend->PollInput(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, MgInputEvent::Types::PointerDown);
    EXPECT_FLOAT_EQ(events[0].x, 270);
    EXPECT_FLOAT_EQ(events[0].y, 1440);
    EXPECT_EQ(events[1].type, MgInputEvent::Types::Back);
}

TEST_F(MgSdlBackendTest, SoundsPlayOnTheDummyDriver) {
    auto clip = MgAudioClip::FromPcm("beep", std::vector<std::int16_t>(44100, 1000), 44100);
    auto* sdl = static_cast<MgSdlBackend*>(_backend.get());
    // The device waits for the first frame; what is asked before waits for the device.
    EXPECT_FALSE(sdl->Audio().IsOpen());
    _backend->PlayAudio({1, clip, 0.5f, true, false});
    _backend->PlayAudio({2, clip, 0.5f, false, true});
    _backend->SetAudioVolume(2, 0.3f);
    _backend->StopAudio(2);
    EXPECT_EQ(sdl->NumWaitingSounds(), 1u);
    MgNode root("root");
    Draw(root);
    sdl->OpenAudio();
    EXPECT_TRUE(sdl->Audio().IsOpen());
    EXPECT_EQ(sdl->NumWaitingSounds(), 0u);
    EXPECT_EQ(sdl->Audio().Driver(), "dummy");
    _backend->StopAudio(1);
    _backend->PlayAudio({3, clip, 0.8f, false, false});
    _backend->SetAudioVolume(3, 0.2f);
    _backend->StopAudio(3);
    // A clip that cannot be played (no samples) is skipped quietly.
    auto empty = MgAudioClip::FromPcm("empty", {}, 44100);
    _backend->PlayAudio({4, empty, 1.0f, false, true});
}

}  // namespace
