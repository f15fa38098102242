/*
 * Assembles the rules guide as a dialog and hands its view the parts to fill: a title, rows of
 * labels and card images, a body text, a page number and the turning buttons. The builder gives
 * the view measures and callbacks instead of placing the rows itself. Page 0 is shown once all of
 * these are set, and only then does the finished dialog join the parent.
 */
#include "scene/MgGuideBuilder.h"

#include <algorithm>
#include <string>

#include "engine/MgRulesFigures.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgRulesGuidePages.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiRulesGuide.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

// The guide's panel, in its own units (origin at its centre).
constexpr float kWidth = S::PanelWideWidth;
constexpr float kHeight = 1560.0f;
// The first row of cards hangs this far below the panel's top, under the title's divider.
constexpr float kRowsDrop = 250.0f;
// Twelve cards across the panel, five rows down.
constexpr float kCardScale = 0.58f;
constexpr float kCardPitch = 70.0f;
constexpr float kRowPitch = 108.0f;
constexpr float kLabelWidth = 140.0f;
constexpr float kLabelSize = 36.0f;
constexpr float kBodySize = 34.0f;
constexpr float kBodyGap = 24.0f;
// The page number and the keys' note above the buttons.
constexpr float kPageNumberRise = 150.0f;
constexpr float kKeysRise = 100.0f;
constexpr float kButtonWidth = 250.0f;
constexpr float kButtonGap = 30.0f;
// A dialog never grows past the canvas: a squat screen shrinks it to fit with this margin.
constexpr float kFitMargin = 60.0f;

}  // namespace

MgUiRulesGuide& MgGuideBuilder::Build(MgNode& parent, MgCardTextures& cards, float scale) {
    B b(scale);
    auto f = b.Dialog("rulesGuide", kWidth, kHeight, 0.0f, S::Backdrop);
    const float room = MgScreen::CanvasHeight() - 2 * kFitMargin;
    // The smaller factor wins. A canvas 1500 high leaves 1380 of room, and 1380 / 1560 allows at
    // most about 0.88; at 1920 the limit is about 1.15.
    const float fit = std::min(B::CanvasScale(), room / kHeight);
    f.host->SetLocalScale({fit, fit, 1});
    auto& view = f.host->AddPart<MgUiRulesGuide>();
    B::Wire(view, f);
    MgNode& panel = *f.panel;
    view.title = &b.Title(f, "");
    // Kept as a function as well as called once below, so the pages can be written again from the
    // engine's figures of that moment.
    view.writePages = [] { return MgRulesGuidePages::Build(MgRulesFigures::FromEngine()); };
    view.pages = view.writePages();
    // Holds the card textures by reference, so they must outlive the guide.
    view.sprites = [&cards](int index) { return cards.Face(index); };

    view.contentLeft = -kWidth / 2 + S::PanelPadding;
    view.contentWidth = kWidth - 2 * S::PanelPadding;
    view.rowsTop = f.Top() - kRowsDrop;
    view.rowPitch = kRowPitch;
    view.cardPitch = kCardPitch;
    view.labelWidth = kLabelWidth;
    view.bodyGap = kBodyGap;
    // A fixed pool of rows and images, all created at the origin with empty labels. The measures
    // set above are what the view has to place them by, and rowLabels and rowCards share the row's
    // index.
    for (int r = 0; r < MgUiRulesGuide::MaxRows; ++r) {
        MgNode& row = panel.CreateChild("row" + std::to_string(r));
        MgText& label = B::Text(row, "label", "", 0, 0, kLabelSize, S::TitleText, true,
                                MgText::AlignTypes::Left);
        label.SetMaxWidth(kLabelWidth - 12);
        view.rowLabels.push_back(&label);
        std::vector<MgImage*> images;
        for (int k = 0; k < MgUiRulesGuide::MaxCardsPerRow; ++k)
            images.push_back(&B::Card(row, "card" + std::to_string(k), 0, 0, kCardScale));
        view.rowCards.push_back(std::move(images));
    }
    view.body =
        &B::Text(panel, "body", "", 0, 0, kBodySize, S::BodyText, false, MgText::AlignTypes::Left);
    view.body->SetMaxWidth(view.contentWidth, MgText::FitTypes::Wrap);

    const float buttonsY = B::ButtonsY(f);
    view.pageNumberFormat = T::GuidePageNumber;
    view.pageNumber = &B::Text(panel, "pageNumber", "", 0, buttonsY + kPageNumberRise, S::SmallSize,
                               S::TitleText, true);
    B::Text(panel, "keys", T::GuideKeys, 0, buttonsY + kKeysRise, S::SmallSize * 0.9f,
            S::MutedText);
    MgUiRulesGuide* g = &view;
    // Distance between button centres: 250 + 30 puts them at -280, 0 and 280 with 30 units between
    // their edges.
    const float step = kButtonWidth + kButtonGap;
    view.previous = &b.Button(
        panel, "previous", T::GuidePrevious, -step, buttonsY, false, [g] { g->OnClickPrevious(); },
        nullptr, kButtonWidth);
    b.Button(
        panel, "close", T::GuideClose, 0, buttonsY, false, [g] { g->OnClickClose(); }, nullptr,
        kButtonWidth);
    view.next = &b.Button(
        panel, "next", T::GuideNext, step, buttonsY, true, [g] { g->OnClickNext(); }, nullptr,
        kButtonWidth);
    view.ShowPage(0);
    // Ownership of the whole dialog passes to the parent here, so f.host must not be used after
    // this line; the view lives on that node and can still be returned.
    parent.AddChild(std::move(f.host));
    return view;
}
