/*
 * Creates the hint's button and its mark in two different layers and ties both to one view. The
 * button and the view live under the table node, while the mark with its two rings and tag lives
 * under the upper node. The view also receives the card manager and four of the table's dialogs,
 * so those dialogs have to be built before this runs.
 */
#include "scene/MgHintBuilder.h"

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "scene/MgCardArt.h"
#include "scene/MgDialogArt.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "table/MgUiHint.h"
#include "ui/MgUiButtonScale.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

// The button, left of the menu's in the top bar (whose button is 170 wide, 24 from the corner).
constexpr float kButtonWidth = 170.0f;
constexpr float kButtonTextSize = 40.0f;
// Room kept at the right for the menu's button: margin, button and a gap of 16, together 210. On a
// canvas 1080 wide the hint button then spans 700 to 870, and the menu's begins at 886.
constexpr float kMenuButtonRoom = 24.0f + 170.0f + 16.0f;
constexpr float kButtonMargin = 24.0f;
// The button's tint while there is nothing to ask.
constexpr MgColor kWaiting = MgColor::Rgb(0x8a8a8a);
// The mark: a ring a little outside its target and a tag above it.
constexpr float kTagWidth = 200.0f;
constexpr float kTagHeight = 56.0f;
constexpr float kTagTextSize = 30.0f;
constexpr float kTagGap = 40.0f;

}  // namespace

MgUiHint& MgHintBuilder::Build(MgNode& table, MgNode& over, MgUiCardManager& cards,
                               const MgDialogsBuilder::Views& dialogs, float scale) {
    B b(scale);
    MgNode& host = table.CreateChild("hint");
    auto& view = host.AddPart<MgUiHint>();
    view.cards = &cards;
    view.goStop = dialogs.goStop;
    view.chooseWave = dialogs.chooseWave;
    view.select = dialogs.select;
    view.choose2pee = dialogs.choose2pee;
    MgUiHint* h = &view;
    const float x = MgScreen::CanvasWidth() - kMenuButtonRoom - kButtonWidth / 2;
    const float y = MgScreen::CanvasHeight() - kButtonMargin - S::ButtonHeight / 2;
    view.button = &b.Button(
                        host, "hintButton", T::HintButton, x, y, false, [h] { h->OnClickHint(); },
                        nullptr, kButtonWidth, kButtonTextSize)
                       .Node();
    view.colorReady = MgColor::White();
    view.colorWaiting = kWaiting;

    MgNode& mark = over.CreateChild("hintMark");
    const float m = MgDialogArt::FocusMargin;
    const float cw = MgCardArt::Width, ch = MgCardArt::Height;
    MgNode& cardRing = mark.CreateChild("cardRing");
    // The ring picture is drawn for the bare card, but its image is larger by the focus margin on
    // each side, hence twice m.
    cardRing.AddPart<MgImage>(b.Picture(MgDialogArt::FocusRing(cw, ch, scale)), cw + 2 * m,
                              ch + 2 * m);
    MgNode& buttonRing = mark.CreateChild("buttonRing");
    buttonRing.AddPart<MgImage>(
        b.Picture(MgDialogArt::FocusRing(S::ButtonWidth, S::ButtonHeight, scale)),
        S::ButtonWidth + 2 * m, S::ButtonHeight + 2 * m);
    MgNode& tag = mark.CreateChild("tag");
    tag.AddPart<MgImage>(b.Picture(MgDialogArt::Button(kTagWidth, kTagHeight, true, scale)),
                         kTagWidth, kTagHeight);
    B::Text(tag, "text", T::HintTag, 0, 2, kTagTextSize, S::ButtonText, true);
    view.mark = &mark;
    view.cardRing = &cardRing;
    view.buttonRing = &buttonRing;
    view.tag = &tag;
    // The bare card width the ring was made for, without the margin, as the view's reference for
    // its size.
    view.cardRingWidth = cw;
    view.tagGap = kTagGap;
    // The mark starts hidden, as it has no target yet.
    mark.SetActive(false);
    return view;
}
