#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/MgColor.h"
#include "platform/MgText.h"
#include "platform/MgVec3.h"

class MgImage;
class MgNode;
class MgTexture;
class MgUiButtonScale;
class MgUiDialogBase;
class MgUiNumberText;

// The pieces every dialog of the scene is made of, in the one look of MgSceneStyle: a host node
// that stays active (it carries the dialog's view), its container (hidden until opened, with the
// open and close clips), the full-screen back and the lacquer panel, then titles, texts,
// buttons, card pictures and amounts on the panel. A dialog is built detached and attached
// whole, so that its view wakes up wired.
class MgDialogBuilder {
public:
    // `scale`: pixels per canvas unit, so the pictures are sharp on the screen they go to.
    explicit MgDialogBuilder(float scale) : _scale(scale) {}

    struct Frame {
        std::unique_ptr<MgNode> host;
        MgNode* container = nullptr;
        MgNode* back = nullptr;
        MgNode* panel = nullptr;
        float width = 0.0f;
        float height = 0.0f;
        // The panel's top and bottom edges in its own units.
        float Top() const { return height / 2; }
        float Bottom() const { return -height / 2; }
    };

    // The phone's canvas height, which every dialog is drawn for.
    static constexpr float PhoneCanvasHeight = 1920.0f;
    // A dialog's scale on the screen's canvas: 1 on the phone's and the tablet's, the canvas's
    // height over the phone's on the landscape table, so that a dialog takes the share of the
    // window's height it takes on a phone.
    static float CanvasScale();
    // A dialog of `width` x `height` units in the middle of its parent (raised by `rise`),
    // with a back of `backColor` that takes the taps beneath.
    Frame Dialog(std::string name, float width, float height, float rise, const MgColor& backColor);
    // Wires the base fields of `view` from the frame.
    static void Wire(MgUiDialogBase& view, const Frame& frame);

    static MgText& Text(MgNode& parent, std::string name, const MgLocalText& text, float x, float y,
                        float size, const MgColor& color, bool bold = false,
                        MgText::AlignTypes align = MgText::AlignTypes::Center);
    // The title near the panel's top edge, with a gold divider under it.
    MgText& Title(Frame& frame, const MgLocalText& text);
    // A button with its label; `onClick` is the dialog's handler. The label is returned through
    // `label` for dialogs that rewrite it.
    MgUiButtonScale& Button(MgNode& parent, std::string name, const MgLocalText& text, float x,
                            float y, bool affirmative, std::function<void()> onClick,
                            MgText** label = nullptr, float width = 0.0f, float textSize = 0.0f);
    // The usual pair at the panel's foot: the other answer on the left, the affirmative on the
    // right, both answered by the keyboard too (with the focus ring of `view`).
    void Buttons(MgUiDialogBase& view, Frame& frame, const MgLocalText& no,
                 std::function<void()> onNo, const MgLocalText& yes, std::function<void()> onYes,
                 MgText** noLabel = nullptr, MgText** yesLabel = nullptr, float width = 0.0f,
                 float textSize = 0.0f);
    static float ButtonsY(const Frame& frame);
    // The keyboard's focus ring for buttons of `width`, under the buttons of `parent`.
    // The keyboard's ring round a button of its own size: a hidden child "keyRing" of it.
    MgNode& ButtonRing(MgNode& button);
    void KeyFocus(MgUiDialogBase& view, MgNode& parent, float width, float height);
    // A card picture (its face set later) of `scale` times the table's card size.
    static MgImage& Card(MgNode& parent, std::string name, float x, float y, float scale);
    // An amount: bold gold numbers, lighter words, with `slots` runs at most.
    static MgUiNumberText& Amount(MgNode& parent, std::string name, float x, float y,
                                  float maxWidth, float numberSize, float wordSize, int slots = 8);

    float Scale() const { return _scale; }
    std::shared_ptr<MgTexture> Picture(struct MgPicture&& picture) const;

private:
    const std::shared_ptr<MgTexture>& _button(bool affirmative, float width);
    float _scale;
    std::shared_ptr<MgTexture> _buttons[2];
    float _buttonWidths[2] = {0, 0};
};
