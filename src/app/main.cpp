#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MgBuildConfig.h"
#include "app/MgAutoplayRun.h"
#include "app/MgCommandLine.h"
#include "app/MgEventLog.h"
#include "app/MgReplayRun.h"
#include "core/MgRandom.h"
#include "platform/MgApplication.h"
#include "platform/MgAtomicFile.h"
#include "platform/MgCatalogue.h"
#include "platform/MgDataDirectory.h"
#include "platform/MgNode.h"
#include "platform/MgPointerRouter.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "platform/MgTexture.h"
#include "platform/MgTime.h"
#include "platform/MgWindowState.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgGameJournal.h"
#include "progress/MgRecovery.h"
#include "scene/MgAppIcon.h"
#include "scene/MgGallery.h"
#include "scene/MgGallerySheet.h"
#include "scene/MgSoundBank.h"
#include "scene/MgTableRelay.h"
#include "scene/MgTableScene.h"
#include "sim/MgEngines.h"
#include "sim/MgResume.h"
#include "stage/MgGameManager.h"
#include "ui/MgUiHistory.h"
#include "ui/MgUiReplayBar.h"
#include "ui/MgUiStatistics.h"
#include "ui/MgUiTitle.h"
#if __has_include("platform/sdl/MgSdlBackend.h")
#include "platform/sdl/MgSdlBackend.h"
#define MG_HAS_WINDOW 1
#endif

namespace {

// Large enough for a task switcher's view; smaller places scale it down.
constexpr int WindowIconSize = 128;

std::unique_ptr<MgBackend> makeBackend(const MgCommandLine& options, MgKeyValueStore* store) {
    if (options.headless) {
        auto backend =
            std::make_unique<MgHeadlessBackend>(options.windowWidth, options.windowHeight);
        backend->KeepPlayedSounds(false);
        return backend;
    }
#ifdef MG_HAS_WINDOW
    MgWindowOptions window;
    if (options.windowGiven) {
        window.width = options.windowWidth;
        window.height = options.windowHeight;
    }
    if (store != nullptr) window.kept = MgWindowState::Decode(store->GetString(MgWindowState::Key));
    window.title = std::string(MgCatalogue::Lookup(window.title));
    MgPicture icon = MgAppIcon::Render(WindowIconSize);
    window.icon = MgTexture::FromRgba(icon.width, icon.height, std::move(icon.rgba));
    return MgSdlBackend::Create(window);
#else
    std::fputs("matgo: this build has no window backend\n", stderr);
    return nullptr;
#endif
}

const char* recordName(MgRecovery::Types type) {
    return type == MgRecovery::Types::Meter ? "progress" : "options";
}

// Every save that was not kept is said at once; the game plays on from memory and the next save
// point tries again, unless the stored record could not be read, which no save replaces.
void sayFailedSave(const void* sender, MgRecovery::Types type, const std::string& reason) {
    const auto* recovery = static_cast<const MgRecovery*>(sender);
    if (recovery != nullptr && recovery->SavesHeldBack(type))
        std::fprintf(stderr, "matgo: the %s of this run is not saved: %s\n", recordName(type),
                     reason.c_str());
    else
        std::fprintf(stderr,
                     "matgo: the %s could not be saved (%s); playing on, the next save tries "
                     "again\n",
                     recordName(type), reason.c_str());
}

void sayFailedJournal(const void*, const std::string& reason) {
    std::fprintf(stderr,
                 "matgo: the game in progress could not be saved (%s); playing on, the game is "
                 "kept with the progress when it ends\n",
                 reason.c_str());
}

void saySetAside(const void*, const std::string& why) {
    std::fprintf(stderr,
                 "matgo: the game in progress could not be taken up again (%s); it is kept aside "
                 "in the journal and a new game starts\n",
                 why.c_str());
}

void sayResumed(const void*, const char* where) {
    std::printf("matgo: the game in progress is taken up again at %s\n", where);
    std::fflush(stdout);
}

void sayFailedRead(const void*, MgRecovery::Types type, const std::string& reason) {
    std::fprintf(stderr,
                 "matgo: warning: the saved %s could not be read (%s); this run plays from the "
                 "defaults and saves nothing over it; quit and start again once the cause is "
                 "mended\n",
                 recordName(type), reason.c_str());
}

// A record reset to the defaults is said once, with why and where its copy is kept.
void sayReset(const void* sender, MgRecovery::Types type, const std::string& why) {
    const auto* recovery = static_cast<const MgRecovery*>(sender);
    const std::string kept = recovery != nullptr ? recovery->KeptAside(type) : std::string();
    if (!kept.empty())
        std::fprintf(stderr,
                     "matgo: warning: the saved %s could not be used (%s); it is kept aside as "
                     "\"%s\" in matgo.db and the %s start from the defaults\n",
                     recordName(type), why.c_str(), kept.c_str(),
                     type == MgRecovery::Types::Meter ? "progress and statistics" : "options");
    else
        std::fprintf(stderr,
                     "matgo: warning: the saved %s could not be used (%s) nor kept aside; this "
                     "run plays from the defaults and saves nothing over it\n",
                     recordName(type), why.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options =
        MgCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fprintf(stderr, "matgo: %s\nTry 'matgo --help' for the options.\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(MgCommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("matgo %s\n", MgBuildConfig::VersionLabel);
        return 0;
    }
    // An --autoplay run without a seed still says which one it played, to be replayed.
    std::optional<std::uint64_t> seed = options->seed;
    if (!seed && options->games > 0) seed = MgRandom::EntropySeed();
    if (seed) MgRandom::Seed(*seed);
    if (!options->dataDir.empty()) {
        // The data directory follows MATGO_DATA_DIR, for this process and what it starts.
        setenv("MATGO_DATA_DIR", options->dataDir.c_str(), 1);
        std::string why;
        const auto dir = MgDataDirectory::Ensure(&why);
        if (!dir) {
            std::fprintf(stderr, "matgo: --data-dir \"%s\" cannot hold the records: %s\n",
                         options->dataDir.c_str(), why.c_str());
            return 2;
        }
        MgApplication::SetPersistentDataPath(dir->string());
    }

    // Said before anything runs: a pipe there would hang the game at its end.
    if (std::string why;
        !options->screenshot.empty() && !MgAtomicFile::IsReplaceable(options->screenshot, &why)) {
        std::fprintf(stderr, "matgo: --screenshot: %s\n", why.c_str());
        return 2;
    }
    if (options->gallery && options->headless && !options->screenshot.empty()) {
        // the review sheet: every face at full size, month by month
        if (!MgGallerySheet::Write(options->screenshot, 1.0f)) {
            std::fprintf(stderr, "matgo: could not write %s\n", options->screenshot.c_str());
            return 1;
        }
        std::printf("matgo: gallery written to %s\n", options->screenshot.c_str());
        return 0;
    }

    // The records are opened before anything is shown and kept for the whole run: the store
    // holds the data directory's lock, so a second copy stops here, as does a matgo.db that is
    // a symbolic link.
    std::unique_ptr<MgSqliteKeyValueStore> store;
    std::unique_ptr<MgSqliteJournalStore> journalStore;
    std::unique_ptr<MgGameJournal> journal;
    if (!options->gallery) {
        ::signal(SIGXFSZ, SIG_IGN);  // a file-size limit fails a save; it must not end the game
        store = MgSqliteKeyValueStore::OpenDefault();
        if (!store->Refusal().empty()) {
            std::fprintf(stderr, "matgo: %s\n", store->Refusal().c_str());
            return 2;
        }
        // Every game is kept beside the records; a file of a newer layout is not touched.
        journalStore = std::make_unique<MgSqliteJournalStore>(*store);
        if (!journalStore->Refusal().empty()) {
            std::fprintf(stderr, "matgo: %s\n", journalStore->Refusal().c_str());
            return 2;
        }
        journal = std::make_unique<MgGameJournal>(*journalStore);
        MgRecovery::SaveFailed += sayFailedSave;
        MgRecovery::ReadFailed += sayFailedRead;
        MgRecovery::RecordReset += sayReset;
        MgGameJournal::InProgressFailed += sayFailedJournal;
        MgResume::SetAsideNotice += saySetAside;
        MgResume::ResumedNotice += sayResumed;
    }

    if (options->logClicks)
        MgPointerRouter::SetClickObserver([](const MgNode& node) {
            std::printf("matgo: click %s\n", node.Name().c_str());
            std::fflush(stdout);
        });

    std::unique_ptr<MgEventLog> eventLog;
    if (options->logEvents) eventLog = std::make_unique<MgEventLog>();

    // Every text is shown in the language chosen in the menu, else in the desktop's when the
    // game has it, Korean otherwise.
    MgCatalogue::Choose(MgCatalogue::Preferred(store.get()));

    std::unique_ptr<MgBackend> backend = makeBackend(*options, store.get());
    if (!backend) {
        std::fputs("matgo: no window could be opened; try --headless\n", stderr);
        return 1;
    }
    std::int64_t frames = options->frames;
    if (frames == 0 && options->headless && options->games == 0)
        frames = MgCommandLine::DefaultHeadlessFrames;

    int status = 0;
    // Each pass of this loop is one scene: the game, or a kept game played again on a table of
    // its own. A replay asked from the history comes back to the game (laid again from the
    // records, the game in progress taken up again) with the history open; one asked on the
    // command line ends the run.
    // Kept as a flag and a number: g++ -O3 loses track of an optional through this loop and
    // warns that it may be read unset.
    bool replaying = options->replay.has_value();
    std::int64_t replayId = options->replay.value_or(0);
    const bool replayOnly = options->replay.has_value();
    bool backToHistory = false;
    std::int64_t frame = 0;
    for (bool again = true; again;) {
        again = false;
        std::unique_ptr<MgReplayRun> replay;
        if (replaying) {
            std::string why;
            auto record = journalStore ? MgReplayRun::Find(*journalStore, replayId, &why)
                                       : std::optional<MgGameRecord>();
            if (!record) {
                std::fprintf(stderr, "matgo: --replay %lld: %s\n", static_cast<long long>(replayId),
                             journalStore ? why.c_str() : "no history is kept in this run");
                if (replayOnly) return MgCommandLine::NoSuchReplay;
                replaying = false;
            } else {
                replay = std::make_unique<MgReplayRun>(std::move(*record), store.get());
            }
        }
        MgRuntime runtime(*backend);
        // Nobody sees a headless run's frames: the picture is built only for its screenshot,
        // when the backend takes it.
        if (options->headless) runtime.SetDrawing(false);
        std::unique_ptr<MgAutoplayRun> autoplay;
        MgTableScene::Views views;
        if (options->gallery)
            MgGallery::Build(runtime.Root());
        else {
            MgTableScene::Options scene;
            scene.store = store.get();
            scene.ads =
                MgDesktopAdsSdk::ParseMode(options->ads).value_or(MgDesktopAdsSdk::ModeTypes::None);
            if (replay) {
                scene.store = &replay->Store();
                scene.engines = &replay->Engines();
                scene.replay = true;
                scene.ads = MgDesktopAdsSdk::ModeTypes::None;
            }
            views = MgTableScene::Build(runtime.Root(), scene);
        }
        if (replay && views.replay != nullptr) {
            MgUiReplayBar& bar = *views.replay;
            MgReplayRun& run = *replay;
            MgNode& root = runtime.Root();
            runtime.SetInputFilter(
                [&run, &root, &bar](const MgInputEvent& e) { return run.Filter(e, root, bar); });
            if (eventLog) MgEventLog::Print("replay", "game", " " + std::to_string(replayId));
        }
        // The engines the bootstrap built, in their order, when the scene was built.
        MgEngines* engines = views.manager != nullptr ? views.manager->Engines() : nullptr;
        if (options->autoplay && engines != nullptr)
            autoplay = std::make_unique<MgAutoplayRun>(*engines, options->games, seed.value_or(0));
        // A replay asked from the history is played once this scene is gone.
        std::optional<std::int64_t> asked;
        auto onAsked = [&asked](const void*, std::int64_t id) { asked = id; };
        using Asked = decltype(MgUiHistory::ReplayAsked);
        MgUiHistory::ReplayAsked += Asked::Delegator::Callable(&onAsked);
        bool idle = false;
        bool statsShown = false;
        MgScreenInfo shown;
        std::uint64_t language = MgCatalogue::Revision();
        int shownRelays = 0;
        for (std::int64_t sceneFrame = 0;
             (frames == 0 || frame < frames) && !MgApplication::QuitRequested() &&
             !(autoplay && autoplay->Over()) && !asked &&
             !(replay && views.replay != nullptr && views.replay->LeaveAsked());
             ++frame, ++sceneFrame) {
            if (autoplay) {
                autoplay->BeforeFrame(runtime, MgTime::TimeExact());
                // The computer starts the first game as a player would, from the title.
                if (sceneFrame == 1 && views.title != nullptr) views.title->OnClick();
            }
            if (replay && views.replay != nullptr) replay->BeforeFrame(runtime, *views.replay);
            // Back from a replay: the list it was asked from, over the statistics.
            if (backToHistory && sceneFrame == 1 && views.statistics != nullptr &&
                views.history != nullptr) {
                views.statistics->Open();
                views.history->Open();
                backToHistory = false;
            }
            runtime.Frame();
            // The menu's language row: the window's title follows the table's texts.
            if (language != MgCatalogue::Revision()) {
                language = MgCatalogue::Revision();
                backend->SetTitle(std::string(MgCatalogue::Lookup(MgWindowOptions{}.title)));
                if (eventLog)
                    MgEventLog::Print(
                        "language", std::string(MgCatalogue::Code(MgCatalogue::Current())).c_str());
            }
            // The layout the table is laid out in: at the start, and each time a new shape of
            // the window has laid it out again.
            const int relays =
                MgTableRelay::Instance != nullptr ? MgTableRelay::Instance->RelayCount() : 0;
            if (eventLog && (sceneFrame == 0 || relays != shownRelays))
                MgEventLog::Print("layout", MgGameManager::IsLandscape() ? "landscape"
                                            : MgGameManager::IsTablet()  ? "tablet"
                                                                         : "phone");
            // Laid out anew, the table has moved: its next still frame is a rest again.
            if (relays != shownRelays) idle = false;
            shownRelays = relays;
            // The canvas's pixels and whether the window fills its screen, whenever they change
            // (full screen, a resize), so that the end-to-end tests know when to look.
            if (eventLog) {
                const MgScreenInfo& screen = MgScreen::Info();
                const bool changed = screen.width != shown.width || screen.height != shown.height ||
                                     screen.fullScreen != shown.fullScreen ||
                                     screen.maximized != shown.maximized;
                if (sceneFrame == 0 || changed)
                    MgEventLog::Print(
                        "window",
                        (std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                         (screen.maximized ? " maximised" : ""))
                            .c_str(),
                        screen.fullScreen ? " full" : "");
                shown = screen;
            }
            // The first picture is out: the sounds are made on a worker from now on.
            if (sceneFrame == 0 && views.sounds != nullptr) views.sounds->WarmUp();
            // Nothing moves and nothing is due: what is on screen stays as it is until the
            // player acts, so that the end-to-end tests know when to look.
            const bool nowIdle =
                runtime.Tweens().RunningCount() == 0 && runtime.Sequencer().RunningCount() == 0;
            if (eventLog && nowIdle && !idle) MgEventLog::Print("idle", "table");
            idle = nowIdle;
            // The statistics as they open, with the games they counted.
            // The scene's own, which a new layout may have built again (MgTableRelay).
            const MgUiStatistics* statistics = MgUiStatistics::Instance;
            const bool statsOpen = statistics != nullptr && statistics->IsOpened();
            if (eventLog && statsOpen && !statsShown)
                MgEventLog::Print("statistics", "games",
                                  " " + std::to_string(statistics->Stats().all.games));
            statsShown = statsOpen;
        }
        MgUiHistory::ReplayAsked -= Asked::Delegator::Callable(&onAsked);
        const bool left = replay && views.replay != nullptr && views.replay->LeaveAsked();
        if (left && eventLog) MgEventLog::Print("replay", "closed");
        if (asked && !MgApplication::QuitRequested()) {
            // The game's scene goes (its game in progress is in the journal), the replay comes.
            replaying = true;
            replayId = *asked;
            again = true;
            continue;
        }
        if (left && !replayOnly && !MgApplication::QuitRequested()) {
            replaying = false;
            backToHistory = true;
            again = true;
            continue;
        }
        if (autoplay) status = autoplay->Finish(options->json);
        if (replay && !replay->Faithful()) {
            std::fprintf(stderr, "matgo: the replay did not follow the kept game's answers\n");
            status = 1;
        }
        if (!options->screenshot.empty()) {
            // Written whole beside the target, then put in its place.
            std::string why;
            if (MgAtomicFile::WriteThrough(
                    options->screenshot,
                    [&](const std::string& name) { return backend->Screenshot(name); }, &why)) {
                std::printf("matgo: screenshot written to %s\n", options->screenshot.c_str());
            } else {
                std::fprintf(stderr, "matgo: the screenshot was not written: %s\n", why.c_str());
                status = 1;
            }
        }
        // As matgo-sim does: a run whose progress did not all reach the file says so in its
        // status, so that a script sees what a player sees in the toast.
        if (const MgRecovery* recovery = engines != nullptr ? &*engines->recovery : nullptr;
            recovery != nullptr && recovery->NumFailedSaves() > 0) {
            std::fprintf(stderr, "matgo: %lld saves of this run were not kept\n",
                         static_cast<long long>(recovery->NumFailedSaves()));
            status = 1;
        }
    }
    // The window opens where it was left, at the next start; a replay alone writes nothing.
    if (store && !options->headless && !replayOnly)
        if (const auto window = backend->WindowState())
            store->SetString(MgWindowState::Key, window->Encode());
    if (store) {
        MgRecovery::SaveFailed -= sayFailedSave;
        MgRecovery::ReadFailed -= sayFailedRead;
        MgRecovery::RecordReset -= sayReset;
        MgGameJournal::InProgressFailed -= sayFailedJournal;
        MgResume::SetAsideNotice -= saySetAside;
        MgResume::ResumedNotice -= sayResumed;
    }
    return status;
}
