/*
 * Plays seeded games on the built table with seat 0 guided by the hint key, and holds each hint
 * for a hand card or a go-or-stop question against what MgSearchOpponent chooses at the same
 * moment. HintTable sets up the scene and starts the game; its PlayByHints runs the frames, steps
 * in when the table waits for the user, and counts what it asks. The random stream's state is
 * compared around each request, and the number of hints is checked afterwards in the view and in
 * the journal.
 */
#include "table/MgUiHint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/MgMemoryJournalStore.h"
#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "platform/MgNode.h"
#include "progress/MgGameHistory.h"
#include "progress/MgGameJournal.h"
#include "scene/MgCardTextures.h"
#include "scene/MgTableScene.h"
#include "search/MgSearchOpponent.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiDialogChoose2pee.h"
#include "ui/MgUiDialogChooseWave.h"
#include "ui/MgUiDialogGoStop.h"
#include "ui/MgUiDialogSelect.h"
#include "ui/MgUiTitle.h"

namespace {

using Hint = MgMasterHint::Types;

// Writes the generator's state words as text, so equal strings mean the stream stands at the same
// point. The space after each word keeps 1 and 23 apart from 12 and 3.
std::string streamNow() {
    std::string text;
    for (std::uint64_t word : MgRandom::SaveState().s)
        text += std::to_string(word) + " ";
    return text;
}

// The journal is declared after the harness and so is destroyed before it. The store it writes to
// belongs to the caller and has to outlive the table.
struct HintTable {
    MgViewHarness h;
    MgTableScene::Views views;
    int asked = 0;
    int questions = 0;
    bool shotHand = false, shotGoStop = false;

    std::string layout;
    // The journal of the game, when the table keeps one.
    std::optional<MgGameJournal> journal;

    explicit HintTable(std::uint64_t seed, int width = 1080, int height = 1920,
                       MgJournalStore* store = nullptr)
        : h(optionsFor(seed, width, height)),
          layout(std::to_string(width) + "x" + std::to_string(height)) {
        // Made once and shared by the tables of the run; being static, it outlives each scene that
        // is given its address.
        static MgCardTextures cards(0.5f);
        MgTableScene::Options scene = MgTableRig::Options(h);
        scene.cards = &cards;
        views = MgTableScene::Build(h.Root(), scene);
        // The journal has to exist before the title is clicked, since that click starts the game
        // it records.
        if (store != nullptr) journal.emplace(*store);
        h.RunFor(0.5);
        views.title->OnClick();
    }
    static MgViewHarness::Options optionsFor(std::uint64_t seed, int width, int height) {
        MgViewHarness::Options o;
        o.seed = seed;
        o.width = width;
        o.height = height;
        return o;
    }
    // Runs a single frame after the key, and the hint must be ready by then: the caller reads it
    // as soon as this returns.
    void PressHint() {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Key;
        e.key = MgKeyTypes::Hint;
        h.runtime.Inject(e);
        h.Frame(1.0 / 60);
    }
    void Shot(const char* name) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            h.RunFor(0.4);
            h.backend.Screenshot(std::string(dir) + "/" + name + "-" + layout + ".png");
        }
    }

    // Plays the user's side of one game by the hints alone: at each turn and at each question
    // the hint is asked, checked against the master's own choice made right before (which must
    // leave the game's stream where it stood), and followed.
    void PlayByHints() {
        MgGameContext& game = h.game;
        // The condition polled here is also the player. It returns false while the table is busy,
        // and again after answering a turn or a question, so that further frames let the move play
        // out.
        const bool done = h.RunUntil(
            [&] {
                // Before the deal the game is not started either, so without a hint already asked
                // the wait could end at once.
                if (!game.GameStarted() && asked > 0) return true;
                MgUiDialogBase* front = MgUiDialogBase::FrontMost();
                const bool myTurn = game.State() == MgGameContext::StateTypes::MyTurn &&
                                    game.CurrentPlayerIndex() == 0 && front == nullptr;
                // These four dialogs are the ones answered; with another in front, neither flag is
                // set and the wait goes on.
                const bool question =
                    front != nullptr && front->IsOpened() &&
                    (front == views.hint->goStop || front == views.hint->chooseWave ||
                     front == views.hint->choose2pee || front == views.hint->select);
                if (!myTurn && !question) return false;
                // Taken before either search runs. The master is consulted and checked first, so
                // if that check passes and the next one fails, it was the hint that moved the
                // stream.
                const std::string before = streamNow();
                int masterCard = -1;
                bool masterGo = false;
                if (myTurn) masterCard = MgSearchOpponent::ChooseHandCard(game, 0, kMaster);
                if (front == views.hint->goStop)
                    masterGo = MgSearchOpponent::ChooseGo(game, 0, kMaster);
                EXPECT_EQ(streamNow(), before) << "the master's own choice moved the stream";
                PressHint();
                ++asked;
                const MgMasterHint& shown = views.hint->Shown();
                EXPECT_EQ(streamNow(), before) << "the hint moved the game's stream";
                EXPECT_TRUE(views.hint->mark->ActiveInHierarchy());
                if (myTurn) {
                    EXPECT_EQ(shown.type, Hint::HandCard);
                    EXPECT_EQ(shown.card, masterCard);
                    if (!shotHand) {
                        Shot("hint-hand");
                        shotHand = true;
                    }
                    game.PickCard(shown.card);
                    return false;
                }
                ++questions;
                MgUiDialogBase& dialog = *front;
                if (front == views.hint->goStop) {
                    EXPECT_EQ(shown.type, Hint::GoStop);
                    EXPECT_EQ(shown.yes, masterGo);
                    if (!shotGoStop) {
                        Shot("hint-gostop");
                        shotGoStop = true;
                    }
                } else if (front == views.hint->select) {
                    // The type is checked and the hinted card is followed, but it is not compared
                    // with a choice of the master's.
                    EXPECT_EQ(shown.type, Hint::FloorCard);
                } else {
                    // For the wave and 2pee dialogs the expected hint is fixed at yes, with no
                    // search to compare it with.
                    EXPECT_TRUE(shown.yes);
                }
                // Yes is the right key and no the left one. For a floor card the left key goes
                // with the card Left() gives: if that is 12, a hint of 12 clicks left and another
                // card clicks right.
                MgUiButtonScale* answer =
                    shown.type == Hint::FloorCard
                        ? (shown.card == views.hint->select->Left() ? dialog.keyLeft
                                                                    : dialog.keyRight)
                        : (shown.yes ? dialog.keyRight : dialog.keyLeft);
                answer->Click();
                return false;
            },
            600.0);
        // False when the 600 seconds run out before the game has ended.
        EXPECT_TRUE(done);
    }
    static constexpr MgOpponentLevels kMaster = MgOpponentLevels::Master;
};

// On a table of seeded games the hint is what the master plays and answers, turn by turn, and
// asking it leaves the game's stream untouched; it counts for the game, in the view and in the
// game's row of the journal.
TEST(Hint, TheHintIsTheMastersOwnChoiceAndMovesNothingOfTheGame) {
    for (const std::uint64_t seed : {2u, 7u, 19u}) {
        // Declared before the table, so that both are still there when its journal is destroyed.
        MgMemoryKeyValueStore records;
        MgMemoryJournalStore store(records);
        HintTable t(seed, 1080, 1920, &store);
        t.PlayByHints();
        EXPECT_GE(t.asked, 5) << seed;
        // An exact match: each press of the key must count as one hint, no more and no less.
        EXPECT_EQ(t.views.hint->NumHints(), t.asked) << seed;
        // The game is kept with the meter's save at its end, after the last cards move.
        EXPECT_TRUE(t.h.RunUntil([&] { return store.NumGames() == 1; }, 30.0)) << seed;
        MgGameHistory history(store);
        const auto kept = history.Newest(1);
        ASSERT_EQ(kept.size(), 1u) << seed;
        EXPECT_EQ(kept[0].record.hints, t.asked) << seed;
    }
    // The tablet's and the landscape table mark the same way.
    for (const auto& [width, height] : {std::pair{1200, 1600}, std::pair{1920, 1080}}) {
        // No store is passed, so these games run without a journal and rest on the checks inside
        // PlayByHints.
        HintTable other(2, width, height);
        other.PlayByHints();
        EXPECT_GE(other.asked, 5) << width << "x" << height;
    }
}

}  // namespace
