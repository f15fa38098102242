/*
 * Builds the advertisement panel as one tree: a host node carrying the MgUiAdPanel part, a
 * container below it, and in that a dark backing and the dialog with its texts and close button.
 * The part receives plain pointers to the nodes and texts made here and is then given to the SDK.
 * The parent takes ownership of the host at the end, so the returned pointer is good only while
 * that tree lives.
 */
#include "scene/MgAdsBuilder.h"

#include <memory>

#include "platform/MgImage.h"
#include "platform/MgLayout.h"
#include "platform/MgNode.h"
#include "platform/MgRect.h"
#include "platform/MgText.h"
#include "scene/MgDialogArt.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "services/MgUiAdPanel.h"
#include "ui/MgUiButtonScale.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;

// Beyond any canvas, whatever the screen's aspect.
constexpr float kBackSize = 4000.0f;
constexpr MgColor kBack = MgColor::Rgb(0x0b0908, 0.94f);
constexpr float kPanelWidth = 860.0f;
constexpr float kPanelHeight = 1100.0f;
constexpr float kTitleY = 380.0f;
constexpr float kTitleSize = 120.0f;
constexpr float kNameY = 170.0f;
constexpr float kNameSize = 50.0f;
constexpr float kCountdownY = -60.0f;
constexpr float kCountdownSize = 200.0f;
constexpr float kNoteY = -300.0f;
constexpr float kNoteSize = 36.0f;
constexpr float kCloseY = -420.0f;

}  // namespace

MgAdsBuilder::Views MgAdsBuilder::Build(MgNode& parent, MgDesktopAdsSdk* sdk, float scale) {
    Views views;
    MgDialogBuilder b(scale);
    auto host = std::make_unique<MgNode>("ads");
    host->SetLayout(
        MgLayout::At({0.5f, 0.5f}, {kPanelWidth, kPanelHeight}, {0.5f, 0.5f}, {0.0f, 0.0f}));
    // The part sits on the host and not in here, so the whole visible content hangs under one node
    // apart from it.
    MgNode& container = host->CreateChild("container");
    MgNode& back = container.CreateChild("back");
    back.AddPart<MgImage>(nullptr, kBackSize, kBackSize).SetColor(kBack);
    // The same size as the picture, so what is covered is also what takes the hits.
    back.SetHitRect(MgRect::Centered(kBackSize, kBackSize));
    MgNode& panel = container.CreateChild("panel");
    panel.AddPart<MgImage>(b.Picture(MgDialogArt::Panel(kPanelWidth, kPanelHeight, scale)),
                           kPanelWidth, kPanelHeight);
    MgDialogBuilder::Text(panel, "title", T::AdTitle, 0, kTitleY, kTitleSize, S::TitleText, true);
    MgText& name =
        MgDialogBuilder::Text(panel, "name", "", 0, kNameY, kNameSize, S::BodyText, true);
    // The name is filled in later and its length is unknown here, so it wraps within the panel
    // less the padding on both sides.
    name.SetMaxWidth(kPanelWidth - 2 * S::PanelPadding, MgText::FitTypes::Wrap);
    MgText& countdown = MgDialogBuilder::Text(panel, "countdown", "", 0, kCountdownY,
                                              kCountdownSize, S::AmountText, true);
    MgText& note =
        MgDialogBuilder::Text(panel, "note", T::AdNote, 0, kNoteY, kNoteSize, S::MutedText);
    note.SetMaxWidth(kPanelWidth - 2 * S::PanelPadding, MgText::FitTypes::Wrap);

    auto& view = host->AddPart<MgUiAdPanel>();
    // The handler holds a reference to the part. Moving `host` below moves only the owning
    // pointer, not the node, so the reference stays good.
    MgUiButtonScale& close =
        b.Button(panel, "close", T::AdClose, 0, kCloseY, true, [&view] { view.OnClickClose(); });
    view.container = &container;
    view.name = &name;
    view.countdown = &countdown;
    view.close = &close.Node();
    view.rewards = {{"gameover", T::AdGetsGameover},
                    {"jackpot", T::AdGetsJackpot},
                    {"bankruptcy", T::AdGetsBankruptcy}};

    // The SDK gets an address, not ownership, and must not use it once the tree is gone.
    if (sdk != nullptr) sdk->panel = &view;
    views.panel = &view;
    parent.AddChild(std::move(host));
    return views;
}
