#include "scene/MgSubGameBuilder.h"

#include <memory>

#include "platform/MgImage.h"
#include "platform/MgLayout.h"
#include "platform/MgNode.h"
#include "platform/MgRect.h"
#include "platform/MgText.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogArt.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "subgame/ui/MgUiDialogSubGameInfo.h"
#include "subgame/ui/MgUiDialogSubGameResult.h"
#include "subgame/ui/MgUiSubGameOverCard.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiNumberText.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

constexpr float kCardWidth = 110.0f;
constexpr float kCardHeight = 166.0f;

// The hint sits right of the computer's cards.
constexpr float kInfoWidth = 560.0f;
constexpr float kInfoHeight = 190.0f;
constexpr float kInfoX = 230.0f;
constexpr float kInfoDrop = 340.0f;
constexpr float kInfoSize = 42.0f;

constexpr float kResultHeight = 640.0f;
constexpr float kResultHandY = 40.0f;
constexpr float kResultValueY = -70.0f;

// Beside the cards' container, over it, in the same coordinates: the container holds nothing but
// the cards.
MgUiSubGameOverCard& overCard(MgNode& cards, MgCardTextures& textures) {
    auto host = std::make_unique<MgNode>("subGameOverCard");
    host->SetLocalPosition(cards.LocalPosition());
    host->SetLocalScale(cards.LocalScale());
    MgNode& container = host->CreateChild("container");
    MgNode& card = container.CreateChild("card");
    card.AddPart<MgImage>(textures.Back(), kCardWidth, kCardHeight);
    card.SetHitRect(MgRect::Centered(kCardWidth, kCardHeight));
    auto& view = host->AddPart<MgUiSubGameOverCard>();
    view.container = &container;
    view.card = &card;
    cards.Parent()->AddChild(std::move(host));
    return view;
}

MgUiDialogSubGameInfo& info(MgNode& canvas, B& b) {
    auto f = b.Dialog("subGameInfo", kInfoWidth, kInfoHeight, 0.0f, S::Backdrop);
    f.host->SetLayout(
        MgLayout::At({0.5f, 1.0f}, {kInfoWidth, kInfoHeight}, {0.5f, 0.5f}, {kInfoX, -kInfoDrop}));
    auto& view = f.host->AddPart<MgUiDialogSubGameInfo>();
    B::Wire(view, f);
    // A hint, not a question: the floor's cards stay open to taps.
    view.modal = false;
    f.back->SetActive(false);
    f.back = nullptr;
    view.back = nullptr;
    MgNode& kind = f.panel->CreateChild("hand");
    MgText& hand = B::Text(kind, "text", T::SubGameInfoHand, 0, 30, kInfoSize, S::TitleText, true);
    hand.SetMaxWidth(kInfoWidth - 2 * S::PanelPadding);
    B::Text(kind, "hint", T::SubGameInfoHint, 0, -40, S::BodySize * 0.8f, S::BodyText)
        .SetMaxWidth(kInfoWidth - 2 * S::PanelPadding);
    view.types = {&kind};
    view.texts = {&hand};
    canvas.AddChild(std::move(f.host));
    return view;
}

MgUiDialogSubGameResult& result(MgNode& canvas, B& b) {
    auto f = b.Dialog("subGameResult", S::PanelWidth, kResultHeight, 0.0f, S::Backdrop);
    auto& view = f.host->AddPart<MgUiDialogSubGameResult>();
    B::Wire(view, f);
    MgNode& panel = *f.panel;
    const std::string_view titles[] = {T::SubGameWin, T::SubGameLose, T::SubGameDraw,
                                       T::SubGameRematchM94, T::SubGameRematch94};
    for (std::size_t i = 0; i < view.titles.size(); ++i) {
        MgText& title = b.Title(f, titles[i]);
        title.Node().SetName("title" + std::to_string(i));
        view.titles[i] = &title.Node();
    }
    view.winPaytable =
        &B::Text(panel, "winPaytable", "", 0, kResultHandY, S::BodySize * 1.2f, S::BodyText, true);
    view.winPaytable->SetMaxWidth(S::PanelWidth - 2 * S::PanelPadding);
    view.winValue =
        &B::Amount(panel, "winValue", 0, kResultValueY, S::PanelWidth - 2 * S::PanelPadding,
                   S::AmountNumberSize, S::AmountWordSize);
    view.postfix = std::string(T::SubGamePostfix);
    MgUiButtonScale& ok =
        b.Button(panel, "ok", T::SubGameOk, 0, B::ButtonsY(f), true, [&view] { view.OnClickOk(); });
    view.keyRight = &ok;
    b.KeyFocus(view, panel, S::ButtonWidth, S::ButtonHeight);
    canvas.AddChild(std::move(f.host));
    return view;
}

}  // namespace

MgSubGameBuilder::Views MgSubGameBuilder::Build(MgNode& cards, MgNode& canvas,
                                                MgCardTextures& textures, float scale) {
    B b(scale);
    Views v;
    v.overCard = &overCard(cards, textures);
    v.info = &info(canvas, b);
    v.result = &result(canvas, b);
    return v;
}
