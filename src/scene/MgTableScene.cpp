#include "scene/MgTableScene.h"

#include <memory>
#include <string>

#include "platform/MgAudioSource.h"
#include "platform/MgNode.h"
#include "platform/MgPart.h"
#include "platform/MgScreen.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgDialogsBuilder.h"
#include "scene/MgGuideBuilder.h"
#include "scene/MgHintBuilder.h"
#include "scene/MgHistoryBuilder.h"
#include "scene/MgHudBuilder.h"
#include "scene/MgMenuBuilder.h"
#include "scene/MgOverlaysBuilder.h"
#include "scene/MgReplayBuilder.h"
#include "scene/MgReviewBuilder.h"
#include "scene/MgServicesBuilder.h"
#include "scene/MgSoundBank.h"
#include "scene/MgStatsBuilder.h"
#include "scene/MgSubGameBuilder.h"
#include "scene/MgTableBuilder.h"
#include "scene/MgTableRelay.h"
#include "scene/MgTitleBuilder.h"
#include "stage/MgAudio.h"
#include "stage/MgGameManager.h"
#include "stage/MgInput.h"
#include "subgame/ui/MgUiSubGameButtons.h"
#include "table/MgUiCardManager.h"
#include "table/MgUiHandKeys.h"
#include "table/MgUiHint.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogResult.h"
#include "ui/MgUiDialogToast.h"
#include "ui/MgUiEarthquake.h"
#include "ui/MgUiKeyFocus.h"
#include "ui/MgUiTitle.h"
#include "ui/MgUiTop.h"

namespace {

constexpr int kFxSources = 4;
constexpr int kVoiceSources = 2;

// What the scene's pictures and sounds are made from, kept as long as the scene.
class MgTableResources : public MgPart {
public:
    std::unique_ptr<MgCardTextures> cards;
    std::unique_ptr<MgSoundBank> sounds;
};

void buildAudio(MgNode& parent, MgAudio& audio) {
    MgNode& node = parent.CreateChild("audio");
    for (int i = 0; i < kFxSources; ++i)
        audio.fxSources.push_back(
            &node.CreateChild("fx" + std::to_string(i)).AddPart<MgAudioSource>());
    for (int i = 0; i < kVoiceSources; ++i)
        audio.voiceSources.push_back(
            &node.CreateChild("voice" + std::to_string(i)).AddPart<MgAudioSource>());
    audio.logoSource = &node.CreateChild("logo").AddPart<MgAudioSource>();
}

}  // namespace

MgTableScene::Views MgTableScene::Build(MgNode& root, const Options& options) {
    return _build(root, options, false);
}

void MgTableScene::BuildTwin(MgNode& root, const Options& options) {
    _build(root, options, true);
}

MgTableScene::Views MgTableScene::_build(MgNode& root, const Options& options, bool twin) {
    const float pixelsPerUnit = static_cast<float>(MgScreen::Width()) / MgScreen::CanvasWidth();
    auto table = std::make_unique<MgNode>("table");
    Views views;

    // The bootstrap first: every other view reads what it sets up.
    auto manager = std::make_unique<MgGameManager>();
    manager->store = options.store;
    manager->engines = options.engines;
    views.manager = &table->AddPart(std::move(manager));
    table->AddPart<MgInput>();
    table->AddPart<MgUiHandKeys>();

    auto& resources = table->AddPart<MgTableResources>();
    MgCardTextures* cards = options.cards;
    if (cards == nullptr) {
        resources.cards = std::make_unique<MgCardTextures>(pixelsPerUnit * CardPaintScale);
        cards = resources.cards.get();
        if (options.warmUp) cards->WarmUp();
    }
    // The sound bank is the one of the running scene: a twin makes none.
    if (!twin) resources.sounds = std::make_unique<MgSoundBank>();
    views.sounds = resources.sounds.get();
    auto& audio = table->AddPart<MgAudio>();
    audio.bank = resources.sounds.get();
    buildAudio(*table, audio);

    views.cards = &MgTableBuilder::Build(*table, *cards, pixelsPerUnit);
    views.hud = MgHudBuilder::Build(*views.cards->Node().Parent(), *table, *cards, pixelsPerUnit);
    views.title = &MgTitleBuilder::Build(*table);
    // Over the cards, in their coordinates: banners, dust, trails; the table shakes with them.
    MgNode& cardSpace = *table->Find("safeArea");
    cardSpace.AddPart<MgUiEarthquake>();
    MgOverlaysBuilder::Build(cardSpace, *table, pixelsPerUnit);
    // The top bar's menu button over the title and the banners, but beneath every dialog: an
    // open question dims it with the table and takes its taps.
    MgUiTop& top = MgMenuBuilder::BuildTop(*table, pixelsPerUnit);
    // The dialogs over everything.
    const MgDialogsBuilder::Views dialogs = MgDialogsBuilder::Build(*table, *cards, pixelsPerUnit);
    // The toast lies over every dialog, the menu's too: it often answers what was asked there
    // (the cloud save's "saved" under the open menu was unseen).
    std::unique_ptr<MgNode> toast = table->RemoveChild(dialogs.toast->Node());
    // The double-up duel's cover among the cards, its hint and result over the table; with them
    // the result of a won game offers the duel.
    views.subGame =
        MgSubGameBuilder::Build(*views.cards->container, *table, *cards, pixelsPerUnit, views.hud);
    dialogs.result->doubleUpAvailable = true;
    views.dialogs = dialogs;
    // Over the table's questions, which it answers too; its mark over the dialogs.
    views.hint = &MgHintBuilder::Build(*table, *table, *views.cards, dialogs, pixelsPerUnit);
    if (options.replay) {
        // Nothing to start, ask or open: the replay plays the table, its controls stand in
        // the top bar's place, over the dialogs.
        if (views.title->container != nullptr) views.title->container->SetActive(false);
        top.Node().SetActive(false);
        views.hint->Node().SetActive(false);
        views.cards->openComputerHand = true;
        views.replay = &MgReplayBuilder::Build(*table, pixelsPerUnit);
    }
    // Tab walks the buttons outside the dialogs with the dialogs' ring.
    {
        MgDialogBuilder b(pixelsPerUnit);
        auto& focus = table->CreateChild("tableKeys").AddPart<MgUiKeyFocus>();
        for (MgNode* button :
             {table->Find("hintButton"), table->Find("menuButton"),
              views.subGame.buttons != nullptr ? views.subGame.buttons->Node().Find("paytable")
                                               : nullptr}) {
            if (button == nullptr || button->GetPart<MgUiButtonScale>() == nullptr) continue;
            focus.buttons.push_back(button->GetPart<MgUiButtonScale>());
            focus.rings.push_back(&b.ButtonRing(*button));
        }
        views.keyFocus = &focus;
    }
    views.root = &root.AddChild(std::move(table));
    // Beside the table, once the bootstrap has loaded the records.
    MgKeyValueStore* store =
        views.manager->Store() != nullptr ? views.manager->Store() : options.store;
    // The platform's services in their order, before the menu, which reads the account's state.
    views.services = MgServicesBuilder::Build(root, {store, options.cloudFolder, options.ads});
    views.menu = MgMenuBuilder::Build(root, {views.services.gpgs, pixelsPerUnit, &top});
    // Over the menu that opens it.
    views.rulesGuide = &MgGuideBuilder::Build(root, *cards, pixelsPerUnit);
    views.statistics = &MgStatsBuilder::Build(root, pixelsPerUnit);
    // Over the statistics that open it.
    views.history = &MgHistoryBuilder::Build(root, pixelsPerUnit);
    // Over the result and the history that open it, and over the hint, which has nothing to say
    // there.
    views.review = &MgReviewBuilder::Build(root, *cards, pixelsPerUnit);
    // The toast over the menu's dialogs, the guide and the statistics too.
    root.AddChild(std::move(toast));
    // An advertisement covers everything.
    views.ads = MgAdsBuilder::Build(root, views.services.adsSdk, pixelsPerUnit);
    // Over nothing: the step that lays the scene out again when the screen changes.
    auto& relay = root.CreateChild("relay").AddPart<MgTableRelay>();
    relay.options = options;
    relay.ownCards = resources.cards.get();
    return views;
}
