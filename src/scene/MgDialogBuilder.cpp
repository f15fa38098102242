/*
 * Builds the common parts of a dialog as a detached node tree: a host, its container with the open
 * and close clips, the back and the panel, then the texts, buttons, cards and amounts placed on
 * it. Dialog comes first and returns a Frame, whose host owns the tree while its other pointers
 * look into it; the remaining methods add children and hand back references for the view to keep.
 * Pictures are drawn at the builder's pixel scale, and the last button picture of each kind is
 * kept for reuse.
 */
#include "scene/MgDialogBuilder.h"

#include <algorithm>

#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgLayout.h"
#include "platform/MgNode.h"
#include "platform/MgRect.h"
#include "platform/MgScreen.h"
#include "platform/MgTexture.h"
#include "platform/MgTween.h"
#include "scene/MgCardArt.h"
#include "scene/MgDialogArt.h"
#include "scene/MgSceneFonts.h"
#include "scene/MgSceneStyle.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiNumberText.h"

namespace {
namespace S = MgSceneStyle;

// Beyond any canvas, whatever the screen's aspect.
// Wide enough to dim an ultra-wide landscape canvas at a landscape dialog's scale.
constexpr float kBackSize = 8000.0f;
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kTitleDrop = 78.0f;
constexpr float kDividerDrop = 138.0f;
constexpr float kButtonsRise = 40.0f;

// The container fades in while its panel springs from a little smaller; closing fades it out
// while the panel sinks back. Both end well within the dialog's close delay.
MgAnimation::Clip openClip() {
    return {"open", kOpenSeconds, [](MgNode& container, const void* tag) {
                // The starting opacity and scale are set outright, so opening looks the same after
                // a finished close, which leaves the panel at 0.92, and after one cut short.
                container.SetOpacity(0.0f);
                MgTween::Fade(container, 1.0f, 0.15f).SetTag(tag);
                if (MgNode* panel = container.Find("panel")) {
                    panel->SetLocalScale({0.85f, 0.85f, 1});
                    MgTween::Scale(*panel, MgVec3::One(), kOpenSeconds)
                        .SetEase(MgEase::OutBack)
                        .SetTag(tag);
                }
            }};
}

MgAnimation::Clip closeClip() {
    // No starting values are set here: the tweens go on from the present opacity and scale, so
    // closing in the middle of opening does not jump.
    return {"close", kCloseSeconds, [](MgNode& container, const void* tag) {
                MgTween::Fade(container, 0.0f, kCloseSeconds).SetTag(tag);
                if (MgNode* panel = container.Find("panel"))
                    MgTween::Scale(*panel, {0.92f, 0.92f, 1}, kCloseSeconds)
                        .SetEase(MgEase::InCubic)
                        .SetTag(tag);
            }};
}

}  // namespace

// Hands the pixel buffer over by move, so the picture is not to be used afterwards. The texture is
// sized in pixels; the canvas size is given to the MgImage that shows it.
std::shared_ptr<MgTexture> MgDialogBuilder::Picture(MgPicture&& picture) const {
    return MgTexture::FromRgba(picture.width, picture.height, std::move(picture.rgba));
}

float MgDialogBuilder::CanvasScale() {
    if (!MgScreen::Landscape()) return 1.0f;
    // A landscape canvas 1080 units high gives 1080 / 1920 = 0.5625; one taller than the phone's
    // is held at 1, so dialogs are not enlarged.
    return std::min(1.0f, MgScreen::CanvasHeight() / PhoneCanvasHeight);
}

MgDialogBuilder::Frame MgDialogBuilder::Dialog(std::string name, float width, float height,
                                               float rise, const MgColor& backColor) {
    Frame f;
    f.width = width;
    f.height = height;
    f.host = std::make_unique<MgNode>(std::move(name));
    f.host->SetLayout(MgLayout::At({0.5f, 0.5f}, {width, height}, {0.5f, 0.5f}, {0.0f, rise}));
    const float k = CanvasScale();
    // The scale sits on the host and so shrinks the back as well: at 0.5625 its 8000 units cover
    // 4500 of the canvas, which kBackSize has to allow for.
    f.host->SetLocalScale({k, k, 1.0f});
    f.container = &f.host->CreateChild("container");
    // Only the container is hidden. The host stays active, since the view added to it must be
    // running to open the dialog.
    f.container->SetActive(false);
    auto& anim = f.container->AddPart<MgAnimation>();
    anim.AddClip(openClip());
    anim.AddClip(closeClip());
    // The back is created before the panel so that it lies under it.
    f.back = &f.container->CreateChild("back");
    f.back->AddPart<MgImage>(nullptr, kBackSize, kBackSize).SetColor(backColor);
    f.back->SetHitRect(MgRect::Centered(kBackSize, kBackSize));
    f.panel = &f.container->CreateChild("panel");
    f.panel->AddPart<MgImage>(Picture(MgDialogArt::Panel(width, height, _scale)), width, height);
    // The raw pointers stay good when the host is moved into a parent, because the nodes
    // themselves do not move.
    return f;
}

void MgDialogBuilder::Wire(MgUiDialogBase& view, const Frame& frame) {
    view.container = frame.container;
    view.back = frame.back;
}

MgText& MgDialogBuilder::Text(MgNode& parent, std::string name, const MgLocalText& text, float x,
                              float y, float size, const MgColor& color, bool bold,
                              MgText::AlignTypes align) {
    MgNode& node = parent.CreateChild(std::move(name));
    node.SetLocalPosition({x, y, 0});
    auto& t = node.AddPart<MgText>(text, size, color, align);
    t.SetFont(bold ? MgSceneFonts::Title() : MgSceneFonts::Text());
    return t;
}

MgText& MgDialogBuilder::Title(Frame& frame, const MgLocalText& text) {
    // Measured down from the top edge: on a panel 560 high the top is 280, the title sits at 280 -
    // 78 = 202 and the divider at 280 - 138 = 142.
    MgText& title = Text(*frame.panel, "title", text, 0, frame.Top() - kTitleDrop, S::TitleSize,
                         S::TitleText, true);
    title.SetMaxWidth(frame.width - 2 * S::PanelPadding);
    MgNode& divider = frame.panel->CreateChild("divider");
    divider.SetLocalPosition({0, frame.Top() - kDividerDrop, 0});
    divider.AddPart<MgImage>(nullptr, frame.width - 2 * S::PanelPadding, 2.0f)
        .SetColor(S::PanelDivider);
    return title;
}

const std::shared_ptr<MgTexture>& MgDialogBuilder::_button(bool affirmative, float width) {
    const int k = affirmative ? 1 : 0;
    // One picture is kept per kind, for the last width asked for; another width draws it anew and
    // replaces it. The height and the pixel scale are the same for all buttons of a builder, so
    // the width is the whole key. The returned reference is to the kept slot, which a later call
    // may overwrite.
    if (!_buttons[k] || _buttonWidths[k] != width) {
        _buttons[k] = Picture(MgDialogArt::Button(width, S::ButtonHeight, affirmative, _scale));
        _buttonWidths[k] = width;
    }
    return _buttons[k];
}

MgUiButtonScale& MgDialogBuilder::Button(MgNode& parent, std::string name, const MgLocalText& text,
                                         float x, float y, bool affirmative,
                                         std::function<void()> onClick, MgText** label, float width,
                                         float textSize) {
    // Zero or less stands for the usual size, which is what the default arguments pass.
    if (width <= 0.0f) width = S::ButtonWidth;
    if (textSize <= 0.0f) textSize = S::ButtonTextSize;
    MgNode& node = parent.CreateChild(std::move(name));
    node.SetLocalPosition({x, y, 0});
    node.SetHitRect(MgRect::Centered(width, S::ButtonHeight));
    node.AddPart<MgImage>(_button(affirmative, width), width, S::ButtonHeight);
    MgText& t = Text(node, "label", text, 0, 3, textSize, S::ButtonText, true);
    // Keeps the word off the rounded ends, one corner radius on each side.
    t.SetMaxWidth(width - 2 * S::ButtonRadius);
    if (label != nullptr) *label = &t;
    auto& button = node.AddPart<MgUiButtonScale>();
    // The press scales the button's whole node, so the label shrinks along with the picture.
    button.target = &node;
    button.downed = {S::ButtonDownedScale, S::ButtonDownedScale, 1};
    button.duration = S::ButtonPressSeconds;
    button.onClick.push_back(std::move(onClick));
    return button;
}

float MgDialogBuilder::ButtonsY(const Frame& frame) {
    // The y of the buttons' centre: the padding, 20 more units and half a button above the panel's
    // bottom edge.
    return frame.Bottom() + S::PanelPadding + kButtonsRise / 2 + S::ButtonHeight / 2;
}

MgNode& MgDialogBuilder::ButtonRing(MgNode& button) {
    // A button without a hit rect is taken to have the usual size.
    const MgRect hit = button.HitRect().value_or(MgRect::Centered(S::ButtonWidth, S::ButtonHeight));
    const float m = MgDialogArt::FocusMargin;
    MgNode& ring = button.CreateChild("keyRing");
    ring.AddPart<MgImage>(Picture(MgDialogArt::FocusRing(hit.width, hit.height, _scale)),
                          hit.width + 2 * m, hit.height + 2 * m);
    // Centres the ring on the hit rect, which need not be centred on the node; for a rect made by
    // Centered this comes to 0, 0.
    ring.SetLocalPosition({hit.x + hit.width / 2, hit.y + hit.height / 2, 0});
    ring.SetActive(false);
    return ring;
}

void MgDialogBuilder::KeyFocus(MgUiDialogBase& view, MgNode& parent, float width, float height) {
    MgNode& ring = parent.CreateChild("keyFocus");
    const float m = MgDialogArt::FocusMargin;
    ring.AddPart<MgImage>(Picture(MgDialogArt::FocusRing(width, height, _scale)), width + 2 * m,
                          height + 2 * m);
    view.keyFocus = &ring;
}

void MgDialogBuilder::Buttons(MgUiDialogBase& view, Frame& frame, const MgLocalText& no,
                              std::function<void()> onNo, const MgLocalText& yes,
                              std::function<void()> onYes, MgText** noLabel, MgText** yesLabel,
                              float width, float textSize) {
    // Settled here although Button does the same, because the spacing and the focus ring need the
    // real width too.
    if (width <= 0.0f) width = S::ButtonWidth;
    // Half a button plus half the gap, so exactly ButtonGap is left between the two: buttons 370
    // wide stand at 185 + ButtonGap / 2 on either side of the middle.
    const float x = width / 2 + S::ButtonGap / 2;
    const float y = ButtonsY(frame);
    // Made before the buttons so that the ring lies under them.
    KeyFocus(view, *frame.panel, width, S::ButtonHeight);
    view.keyLeft =
        &Button(*frame.panel, "no", no, -x, y, false, std::move(onNo), noLabel, width, textSize);
    view.keyRight =
        &Button(*frame.panel, "yes", yes, x, y, true, std::move(onYes), yesLabel, width, textSize);
}

MgImage& MgDialogBuilder::Card(MgNode& parent, std::string name, float x, float y, float scale) {
    MgNode& node = parent.CreateChild(std::move(name));
    node.SetLocalPosition({x, y, 0});
    return node.AddPart<MgImage>(nullptr, MgCardArt::Width * scale, MgCardArt::Height * scale);
}

MgUiNumberText& MgDialogBuilder::Amount(MgNode& parent, std::string name, float x, float y,
                                        float maxWidth, float numberSize, float wordSize,
                                        int slots) {
    MgNode& node = parent.CreateChild(std::move(name));
    node.SetLocalPosition({x, y, 0});
    auto& amount = node.AddPart<MgUiNumberText>();
    amount.fontNumber = MgSceneFonts::Numbers();
    amount.fontText = MgSceneFonts::Words();
    amount.fontSizeNumber = numberSize;
    amount.fontSizeText = wordSize;
    // Words sit on the numbers' baseline rather than their middle.
    amount.offsetYNumber = 0.0f;
    // The shift grows with the difference in size: numbers of 60 with words of 40 give -(60 - 40)
    // * 0.22 = -4.4, and equal sizes give no shift.
    amount.offsetYText = -(numberSize - wordSize) * 0.22f;
    amount.interval = 2.0f;
    amount.maxWidth = maxWidth;
    // The text nodes for the runs are made up front, so slots sets how many there are.
    for (int k = 0; k < slots; ++k)
        amount.children.push_back(&node.CreateChild("run").AddPart<MgText>());
    amount.SetColor(MgSceneStyle::AmountText);
    return amount;
}
