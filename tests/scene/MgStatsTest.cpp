#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/MgMemoryJournalStore.h"
#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "platform/MgText.h"
#include "progress/MgGameJournal.h"
#include "progress/MgGameRecord.h"
#include "sim/MgHeadlessTable.h"
#include "subgame/MgSubGameContextTypes.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiHistory.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiStatistics.h"

namespace {

constexpr const char* kPanel = "statistics/container/panel/";

MgGameRecord game(int winner, std::int64_t amount, int level, std::int64_t& credits) {
    MgGameRecord r;
    r.finished = true;
    r.winner = winner;
    r.amount = amount;
    r.opponentLevel = level;
    r.creditsBefore = credits;
    credits += amount;
    r.creditsAfter = credits;
    return r;
}

// Five games the figures can be counted from by hand, and one row no build could read.
void fillFixture(MgMemoryJournalStore& journal) {
    std::int64_t credits = 100000;
    std::vector<MgGameRecord> games;
    games.push_back(game(0, 3000, 0, credits));
    games.back().hints = 2;
    games.back().plays[0].goes = 1;
    games.back().plays[0].jjocks = 1;
    games.back().baks = 2;
    games.back().duel = MgGameRecord::Duel{};
    games.back().duel->result = static_cast<int>(MgSubGameResultTypes::Win);
    games.push_back(game(0, 1200, 0, credits));
    games.back().plays[0].sweeps = 1;
    games.push_back(game(1, -5000, 1, credits));
    games.back().level = 2;
    games.back().hints = 1;
    games.back().plays[0].goes = 2;
    games.back().plays[1].bombs = 1;
    games.back().baks = 1;
    games.push_back(game(-1, 0, 1, credits));
    games.back().level = 2;
    games.push_back(game(0, 800, 2, credits));
    games.back().level = 3;
    games.back().plays[1].steals = 3;
    games.back().plays[0].bbucks = 1;
    games.back().plays[1].bbucks = 2;
    std::vector<MgJournalStore::Row> rows;
    for (std::size_t i = 0; i < games.size(); ++i)
        rows.push_back({static_cast<std::int64_t>(i + 1), games[i].Encode()});
    rows.push_back({7, {0xff, 0x01, 0x02}});
    ASSERT_TRUE(journal.Commit(rows, "Meter", "{}"));
}

// Many games of a steady pattern, for the charts' pictures.
void fillMany(MgMemoryJournalStore& journal, int count) {
    std::int64_t credits = 100000;
    std::vector<MgJournalStore::Row> rows;
    for (int i = 0; i < count; ++i) {
        const int winner = (i * 7 % 11) < 5 ? 0 : (i % 13 == 0 ? -1 : 1);
        const std::int64_t amount = winner == 0 ? 400 + i % 9 * 300 : winner == 1 ? -700 : 0;
        MgGameRecord r = game(winner, amount, i % 3, credits);
        r.plays[0].goes = i % 4 == 0 ? 1 : 0;
        r.level = 1 + i / 400;
        r.started = 1767225600 + static_cast<std::int64_t>(i) * 600;
        r.ended = r.started + 300;
        rows.push_back({i + 1, r.Encode()});
    }
    ASSERT_TRUE(journal.Commit(rows, "Meter", "{}"));
}

struct StatsScene {
    MgViewHarness h;
    MgTableScene::Views views;
    MgMemoryKeyValueStore records;
    MgMemoryJournalStore journal{records};

    static MgViewHarness::Options Screen(int width, int height) {
        MgViewHarness::Options o;
        o.width = width;
        o.height = height;
        return o;
    }
    explicit StatsScene(int width = 540, int height = 960) : h(Screen(width, height)) {
        views = MgTableRig::Build(h);
        views.statistics->store = &journal;
        h.Frame();
    }
    MgNode& Node(const std::string& path) {
        MgNode* node = h.Root().Find(kPanel + path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    std::string Text(const std::string& path) {
        auto* text = Node(path).GetPart<MgText>();
        return text == nullptr ? "" : text->Text();
    }
    void OpenFromMenu(const std::string& menuShot = "") {
        views.menu.menu->Open();
        h.RunFor(0.5);
        if (!menuShot.empty()) Shot(menuShot);
        MgNode* row = h.Root().Find("menu/container/panel/stats0");
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(h.Tap(*row));
        h.RunFor(0.5);
    }
    void Key(MgKeyTypes key) {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Key;
        e.key = key;
        h.runtime.Inject(e);
        h.Frame(1.0 / 60);
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("MATGO_SHOTS"))
            h.backend.Screenshot(std::string(dir) + "/stats-" + name + ".png");
    }
};

std::string layout(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

class StatsLayouts : public ::testing::TestWithParam<std::pair<int, int>> {};

// What the screen shows is what the journal's games add up to, counted by hand; the damaged row
// is left out and said so; the back key closes the screen and leaves the menu under it.
TEST_P(StatsLayouts, TheFixtureJournalsFiguresAreShown) {
    const auto [width, height] = GetParam();
    StatsScene s(width, height);
    fillFixture(s.journal);
    s.OpenFromMenu();
    ASSERT_TRUE(s.views.statistics->IsOpened());
    EXPECT_TRUE(s.Node("figures").ActiveSelf());
    EXPECT_FALSE(s.Node("empty").ActiveSelf());
    const std::pair<int, const char*> shown[] = {
        {0, "5판"},    {1, "60.0%"}, {2, "3 · 1 · 1"}, {3, "1 / 2판"}, {4, "3000냥"},
        {5, "5000냥"}, {6, "2판"},   {7, "1판"},       {8, "1승 0패"}, {9, "3번 · 판당 0.6"},
    };
    for (const auto& [k, text] : shown)
        EXPECT_EQ(s.Text("figures/figure" + std::to_string(k)), text) << "figure " << k;
    EXPECT_EQ(s.Text("figures/level0"), "2판 · 2승 0패 0무 · 승률 100.0%");
    EXPECT_EQ(s.Text("figures/level1"), "2판 · 0승 1패 1무 · 승률 0.0%");
    EXPECT_EQ(s.Text("figures/level2"), "1판 · 1승 0패 0무 · 승률 100.0%");
    // What each side made of the other, the user's first: jjock, ddadak, sweep, bomb, shake,
    // steal, the stuck piles, the baks, and the special plays in all.
    const char* plays[] = {"1 · 0", "0 · 0", "1 · 0", "0 · 1", "0 · 0",
                           "0 · 3", "1 · 2", "1 · 1", "2 · 4"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(s.Text("figures/play" + std::to_string(k)), plays[k]) << "play " << k;
    EXPECT_EQ(s.Text("note"), "읽을 수 없는 기록 1개는 빼고 셉니다.");
    EXPECT_EQ(s.Text("charts/blocksTitle"), "10판씩 묶은 결과 (최근)");
    const MgGameStats& stats = s.views.statistics->Stats();
    EXPECT_EQ(stats.credits,
              (std::vector<std::int64_t>{100000, 103000, 104200, 99200, 99200, 100000}));
    ASSERT_EQ(stats.blocks.size(), 1u);
    EXPECT_EQ(stats.blocks[0].games, 5);
    // The win rate after each game, over the last ten (all five) and over all, and the level
    // each game began at.
    const std::vector<float> rates = {100.0f, 100.0f, 200.0f / 3, 50.0f, 60.0f};
    ASSERT_EQ(stats.recentRate.size(), rates.size());
    for (std::size_t i = 0; i < rates.size(); ++i) {
        EXPECT_FLOAT_EQ(stats.recentRate[i], rates[i]) << i;
        EXPECT_FLOAT_EQ(stats.overallRate[i], rates[i]) << i;
    }
    EXPECT_EQ(stats.levels, (std::vector<int>{1, 1, 2, 2, 3}));
    s.Shot(layout(width, height) + "-fixture");
    // A portrait screen shows the figures and the charts a page at a time (Down, the tabs);
    // a landscape one both at once.
    const bool paged = width < height;
    EXPECT_EQ(s.Node("charts").ActiveSelf(), !paged);
    if (paged) {
        s.Key(MgKeyTypes::Down);
        EXPECT_EQ(s.views.statistics->Page(), 1);
        EXPECT_FALSE(s.Node("figures").ActiveSelf());
        EXPECT_TRUE(s.Node("charts").ActiveSelf());
        s.Shot(layout(width, height) + "-fixture-charts");
        ASSERT_TRUE(s.h.Tap(s.Node("tab0")));
        EXPECT_EQ(s.views.statistics->Page(), 0);
        EXPECT_TRUE(s.Node("figures").ActiveSelf());
        EXPECT_FALSE(s.Node("charts").ActiveSelf());
    }

    s.h.runtime.Inject({MgInputEvent::Types::Back});
    s.h.Frame(1.0 / 60);
    EXPECT_FALSE(s.views.statistics->IsOpened());
    EXPECT_TRUE(s.views.menu.menu->IsOpened());
}

// No game has ended: a plain sentence in place of the figures and the charts; Enter closes.
TEST_P(StatsLayouts, AnEmptyJournalSaysSo) {
    const auto [width, height] = GetParam();
    StatsScene s(width, height);
    s.OpenFromMenu("menu-" + layout(width, height));
    ASSERT_TRUE(s.views.statistics->IsOpened());
    EXPECT_FALSE(s.Node("figures").ActiveSelf());
    EXPECT_TRUE(s.Node("empty").ActiveSelf());
    EXPECT_EQ(s.Text("empty/line0"), "아직 끝난 판이 없습니다.");
    s.Shot(layout(width, height) + "-empty");
    s.Key(MgKeyTypes::Enter);
    EXPECT_FALSE(s.views.statistics->IsOpened());
    EXPECT_TRUE(s.views.menu.menu->IsOpened());
}

// A long journal: the credit chart is thinned to its cap, the bars count blocks of a hundred.
TEST_P(StatsLayouts, ALongJournalIsThinnedForTheCharts) {
    const auto [width, height] = GetParam();
    StatsScene s(width, height);
    fillMany(s.journal, 2350);
    s.OpenFromMenu();
    const MgGameStats& stats = s.views.statistics->Stats();
    EXPECT_EQ(stats.all.games, 2350);
    EXPECT_EQ(stats.credits.size(), static_cast<std::size_t>(MgGameStats::MaxCreditPoints));
    EXPECT_EQ(stats.blockSize, 100);
    ASSERT_EQ(stats.blocks.size(), static_cast<std::size_t>(MgGameStats::MaxBlocks));
    EXPECT_EQ(stats.blocks.back().games, 50);
    EXPECT_EQ(stats.blocks.front().games, 100);
    EXPECT_EQ(s.Text("charts/blocksTitle"), "100판씩 묶은 결과 (최근)");
    // The win rate over the last hundred games and over all, thinned as the credits are.
    EXPECT_EQ(stats.rateWindow, 100);
    EXPECT_EQ(stats.recentRate.size(), static_cast<std::size_t>(MgGameStats::MaxPoints));
    EXPECT_EQ(stats.levels.size(), static_cast<std::size_t>(MgGameStats::MaxPoints));
    EXPECT_NEAR(stats.overallRate.back(), 100.0 * 1068 / 2350, 1e-3);
    s.Shot(layout(width, height) + "-many");
    if (width < height) {
        s.Key(MgKeyTypes::Digit2);
        s.Shot(layout(width, height) + "-many-charts");
    }
}

// The language chosen while the screen is open shows at once, in its figures too.
TEST(Stats, ALanguageChosenWhileOpenRewritesTheFigures) {
    StatsScene s;
    fillFixture(s.journal);
    s.OpenFromMenu();
    ASSERT_EQ(s.Text("figures/figure0"), "5판");
    MgCatalogue::Choose(MgCatalogue::Languages::English);
    s.h.Frame(1.0 / 60);
    EXPECT_EQ(s.Text("figures/figure0"), "5 games");
    EXPECT_EQ(s.Text("figures/figure8"), "1 W · 0 L");
    MgCatalogue::Choose(MgCatalogue::Languages::Korean);
    s.h.Frame(1.0 / 60);
    EXPECT_EQ(s.Text("figures/figure0"), "5판");
}

// The figures of a long journal run to many digits: each label and its value keep most of their
// size, in Korean and in English, rather than one squeezed to a few pixels for the other.
TEST_P(StatsLayouts, LongFiguresStayLegibleInBothLanguages) {
    const auto [width, height] = GetParam();
    for (const auto language : {MgCatalogue::Languages::Korean, MgCatalogue::Languages::English}) {
        MgCatalogue::Choose(language);
        StatsScene s(width, height);
        std::int64_t credits = 90000000;
        std::vector<MgJournalStore::Row> rows;
        for (int i = 0; i < 40; ++i) {
            MgGameRecord r = game(i % 2 == 0 ? 0 : 1, i % 2 == 0 ? 3605500 : -2457600, 0, credits);
            for (auto& plays : r.plays)
                plays = {900, 900, 900, 900, 900, 900, 900, 900};
            r.baks = 1;
            r.duel = MgGameRecord::Duel{};
            r.duel->result = static_cast<int>(MgSubGameResultTypes::Win);
            rows.push_back({i + 1, r.Encode()});
        }
        ASSERT_TRUE(s.journal.Commit(rows, "Meter", "{}"));
        s.OpenFromMenu();
        MgNode& figures = s.Node("figures");
        for (std::size_t k = 0; k < figures.ChildCount(); ++k) {
            const MgText* text = figures.Child(k).GetPart<MgText>();
            if (text == nullptr || text->Text().empty()) continue;
            EXPECT_GE(text->ShownSize(), 0.7f * text->Size())
                << figures.Child(k).Name() << " \"" << text->Text() << "\" in "
                << MgCatalogue::Code(language);
        }
        s.Shot(layout(width, height) + "-long-" + std::string(MgCatalogue::Code(language)));
    }
    MgCatalogue::Choose(MgCatalogue::Languages::Korean);
}

}  // namespace

namespace {

// The list of past games from the statistics' button: newest first, moved by the arrow keys and
// the wheel within its ends, read on from the journal as it goes down; Escape goes back to the
// statistics.
TEST_P(StatsLayouts, TheHistoryListsThePastGamesNewestFirst) {
    const auto [width, height] = GetParam();
    StatsScene s(width, height);
    fillMany(s.journal, 150);
    s.OpenFromMenu();
    // The keys' focus moves from the close button to the list's and Enter presses it.
    s.Key(MgKeyTypes::Left);
    s.Key(MgKeyTypes::Enter);
    s.h.RunFor(0.5);
    MgUiHistory* history = s.views.history;
    ASSERT_TRUE(history->IsOpened());
    EXPECT_TRUE(s.views.statistics->IsOpened());
    EXPECT_EQ(history->Games().front().id, 150);
    auto cell = [&](int row, const char* column) {
        MgNode* node =
            s.h.Root().Find("history/container/panel/row" + std::to_string(row) + "/" + column);
        EXPECT_NE(node, nullptr);
        return node == nullptr ? std::string() : node->GetPart<MgText>()->Text();
    };
    // Game 150 (index 149 of the pattern) was lost for 700; game 149 won 400 + 4 * 300.
    EXPECT_EQ(cell(0, "result"), "패");
    EXPECT_EQ(cell(0, "amount"), "-700냥");
    EXPECT_EQ(cell(0, "level"), "고수");
    EXPECT_EQ(cell(1, "result"), "승");
    EXPECT_EQ(cell(1, "amount"), "+1600냥");
    MgNode* position = s.h.Root().Find("history/container/panel/position");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetPart<MgText>()->Text(), "1-12 / 150판");
    s.Shot(layout(width, height) + "-history");

    s.Key(MgKeyTypes::Down);
    EXPECT_EQ(history->First(), 1);
    s.Key(MgKeyTypes::Up);
    s.Key(MgKeyTypes::Up);
    EXPECT_EQ(history->First(), 0);
    MgInputEvent wheel;
    wheel.type = MgInputEvent::Types::Wheel;
    wheel.y = -2;
    s.h.runtime.Inject(wheel);
    s.h.Frame(1.0 / 60);
    EXPECT_EQ(history->First(), 2 * MgUiHistory::WheelRows);
    for (int k = 0; k < 20; ++k)
        s.Key(MgKeyTypes::Right);
    EXPECT_EQ(history->First(), 150 - MgUiHistory::Rows);
    EXPECT_EQ(history->Games().size(), 150u);
    EXPECT_EQ(history->Games().back().id, 1);

    s.h.runtime.Inject({MgInputEvent::Types::Back});
    s.h.Frame(1.0 / 60);
    EXPECT_FALSE(history->IsOpened());
    EXPECT_TRUE(s.views.statistics->IsOpened());
}

// Games really played on the headless table, kept by the journal as the game keeps them: the
// screen counts what the table counted. With MATGO_STATS_DATA set to a data directory (one a
// `matgo-sim --journal` run filled, say) its journal is shown instead, for the pictures.
TEST_P(StatsLayouts, APlayedJournalIsCountedAsTheTableCountedIt) {
    const auto [width, height] = GetParam();
    MgMemoryKeyValueStore records;
    MgMemoryJournalStore played(records);
    MgTableCounters counted;
    {
        MgRandom::Seed(11);
        MgHeadlessTable::Options options;
        options.store = &records;
        MgHeadlessTable table(options);
        MgGameJournal journal(played);
        ASSERT_EQ(table.PlayGames(10), 10);
        counted = table.Counters();
    }
    std::unique_ptr<MgSqliteKeyValueStore> fileRecords;
    std::unique_ptr<MgSqliteJournalStore> file;
    if (const char* dir = std::getenv("MATGO_STATS_DATA")) {
        fileRecords = std::make_unique<MgSqliteKeyValueStore>(std::string(dir) + "/matgo.db");
        file = std::make_unique<MgSqliteJournalStore>(*fileRecords);
    }
    StatsScene s(width, height);
    s.views.statistics->store = file ? static_cast<MgJournalStore*>(file.get()) : &played;
    s.OpenFromMenu();
    const MgGameStats& stats = s.views.statistics->Stats();
    const std::string name = layout(width, height) + (file ? "-data" : "-played");
    s.Shot(name);
    if (width < height) {
        s.Key(MgKeyTypes::Down);
        s.Shot(name + "-charts");
    }
    s.Key(MgKeyTypes::Left);
    s.Key(MgKeyTypes::Enter);
    s.h.RunFor(0.5);
    EXPECT_TRUE(s.views.history->IsOpened());
    s.Shot(name + "-history");
    if (file) return;
    EXPECT_EQ(stats.all.games, 10);
    EXPECT_EQ(stats.all.wins, counted.wins);
    EXPECT_EQ(stats.all.losses, counted.losses);
    EXPECT_EQ(stats.all.draws, counted.draws + counted.voids);
    EXPECT_EQ(stats.made.bombs + stats.suffered.bombs, counted.bombs);
    EXPECT_EQ(stats.made.bbucks + stats.suffered.bbucks, counted.bbucks);
    EXPECT_EQ(stats.credits.size(), 11u);
    EXPECT_EQ(stats.levels.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, StatsLayouts,
                         ::testing::Values(std::pair{540, 960}, std::pair{1200, 1600},
                                           std::pair{1920, 1080}, std::pair{1366, 768}));

}  // namespace
