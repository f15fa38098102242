/*
 * Builds the review dialog once, with a fixed set of empty, hidden rows and the texts, colours and
 * card faces the view needs to fill them later. Layout runs from the top down: the rows first,
 * then the explanation placed from where the rows ended, while the note and the close button are
 * placed from the dialog's button line. CardName is handed to the view as a function, so that its
 * sentences name cards the way this builder does. The finished tree goes to the parent last.
 */
#include "scene/MgReviewBuilder.h"

#include <algorithm>
#include <string>

#include "core/MgUtils.h"
#include "engine/MgCardMasks.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "search/MgSearchOpponent.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiReview.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
namespace M = MgCardMasks;
using B = MgDialogBuilder;

// The panel, in its own units (origin at its centre).
constexpr float kWidth = S::PanelWideWidth;
constexpr float kHeight = 1700.0f;
// Twelve rows are all that are made here; the last one's centre lies 230 + 11 * 84 = 1154 units
// below the panel's top.
constexpr int kRows = 12;
// The first row's centre below the panel's top, and the rows' pitch.
constexpr float kRowsDrop = 230.0f;
constexpr float kRowPitch = 84.0f;
constexpr float kRowTextSize = 30.0f;
// The card played and the master's, small, at the right of each row.
constexpr float kCardScale = 0.42f;
constexpr float kCardGap = 8.0f;
constexpr float kExplanationSize = 34.0f;
constexpr float kExplanationGap = 90.0f;
constexpr float kNoteSize = 30.0f;
constexpr float kNoteRise = 150.0f;
// A dialog never grows past the canvas: a squat screen shrinks it to fit with this margin.
constexpr float kFitMargin = 60.0f;

// The first mask that holds the card decides, so a card in more than one takes the earlier kind; a
// card in none of the four is a plain pee. Meant for month cards: CardName deals with the others
// before it asks.
std::string kindOf(int card) {
    const M::Mask bit = M::Bit(card);
    if (bit & M::ToGwangs) return std::string(T::CardKindGwang);
    if (bit & M::ToMungs) return std::string(T::CardKindMung);
    if (bit & M::ToTees) return std::string(T::CardKindTee);
    if (bit & M::DoublePee) return std::string(T::CardKindDoublePee);
    return std::string(T::CardKindPee);
}

}  // namespace

// Tests the highest numbers first, since a card past the deck would also pass the bonus test.
// Month cards are numbered from 0, four to a month: cards 8 to 11 give 8 / 4 + 1 = 3 up to 11 / 4
// + 1 = 3, the third month, and card 12 starts the fourth.
std::string MgReviewBuilder::CardName(int card) {
    if (card >= MgCardAttribs::NumDeckCards) return std::string(T::CardSkip);
    if (card >= MgCardAttribs::NumMonthCards) return std::string(T::CardBonus);
    return MgUtils::Format(T::CardName, card / 4 + 1, kindOf(card));
}

MgUiReview& MgReviewBuilder::Build(MgNode& parent, MgCardTextures& cards, float scale) {
    B b(scale);
    auto f = b.Dialog("review", kWidth, kHeight, 0.0f, S::Backdrop);
    const float room = MgScreen::CanvasHeight() - 2 * kFitMargin;
    // On a canvas 1480 units high the room is 1360, so the scale is at most 1360 / 1700 = 0.8. On
    // a tall canvas the usual dialog scale is the smaller and wins.
    const float fit = std::min(B::CanvasScale(), room / kHeight);
    f.host->SetLocalScale({fit, fit, 1});
    auto& view = f.host->AddPart<MgUiReview>();
    B::Wire(view, f);
    MgNode& panel = *f.panel;
    b.Title(f, T::ReviewTitle);
    // The view keeps a reference to the textures, not a copy, so they must outlive the dialog.
    view.sprites = [&cards](int index) { return cards.Face(index); };
    view.colorGood = S::BodyText;
    view.colorMistake = S::WarningText;
    // Filled by position: the order here must follow the fields of the view's texts. Swapping two
    // sentences would still compile and show the wrong one.
    view.texts = {T::ReviewEmpty,
                  T::ReviewCardGood,
                  T::ReviewCardOther,
                  T::ReviewCardMistake,
                  T::ReviewGoGood,
                  T::ReviewStopGood,
                  T::ReviewGoMistake,
                  T::ReviewStopMistake,
                  T::ReviewNoMistake,
                  T::ReviewBiggestCard,
                  T::ReviewBiggestStop,
                  T::ReviewBiggestGo,
                  T::ReviewNote,
                  MgSearchOpponent::WinBonus,
                  &MgReviewBuilder::CardName};

    const float left = -kWidth / 2 + S::PanelPadding;
    const float right = kWidth / 2 - S::PanelPadding;
    // Columns are worked out from the right edge inwards: with the edges at -422 and 422 and a
    // small card 46.2 wide, the best card is centred at 398.9, the one played at 344.7, and 735.6
    // units remain for the sentence.
    const float cardW = 110.0f * kCardScale;
    const float bestX = right - cardW / 2;
    const float madeX = bestX - cardW - kCardGap;
    const float textWidth = madeX - cardW / 2 - kCardGap - left;
    float y = f.Top() - kRowsDrop;
    for (int i = 0; i < kRows; ++i) {
        MgNode& row = panel.CreateChild("row" + std::to_string(i));
        row.SetLocalPosition({0, y, 0});
        MgText& text = B::Text(row, "text", "", left, 0, kRowTextSize, S::BodyText, false,
                               MgText::AlignTypes::Left);
        text.SetMaxWidth(textWidth, MgText::FitTypes::Wrap);
        MgImage& made = B::Card(row, "made", madeX, 0, kCardScale);
        MgImage& best = B::Card(row, "best", bestX, 0, kCardScale);
        // The view keeps pointers to the row's nodes, which the panel owns. The row starts hidden
        // until there is a decision to show in it.
        view.rows.push_back({&row, &text, &made, &best});
        row.SetActive(false);
        y -= kRowPitch;
    }
    // After the loop y is one pitch below the last row. Half a pitch up is that row's lower edge,
    // and the gap is taken from there, which puts this text 1286 units below the panel's top.
    view.explanation = &B::Text(panel, "explanation", "", 0, y + kRowPitch / 2 - kExplanationGap,
                                kExplanationSize, S::TitleText, true);
    view.explanation->SetMaxWidth(kWidth - 2 * S::PanelPadding, MgText::FitTypes::Wrap);
    // Reads the sentence and its figure back from view.texts, so those must be set before this.
    view.note = &B::Text(panel, "note", MgUtils::Format(view.texts.note, view.texts.noteFigure), 0,
                         B::ButtonsY(f) + kNoteRise, kNoteSize, S::MutedText);
    view.note->SetMaxWidth(kWidth - 2 * S::PanelPadding, MgText::FitTypes::Wrap);
    MgUiReview* r = &view;
    MgUiButtonScale& close = b.Button(panel, "close", T::ReviewClose, 0, B::ButtonsY(f), true,
                                      [r] { r->OnClickClose(); });
    b.KeyFocus(view, panel, S::ButtonWidth, S::ButtonHeight);
    view.keyRight = &close;
    view.keyYesNo = false;
    // Ownership passes to the parent here, so nothing after this may use f.host; view stays valid
    // because the part lives on in the moved tree.
    parent.AddChild(std::move(f.host));
    return view;
}
