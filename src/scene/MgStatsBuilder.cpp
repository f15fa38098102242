/*
 * Lays out the statistics dialog once, then refills it from a game-stats record each time the
 * view's show closure runs. Build makes a pane of figures and a pane of charts, side by side on a
 * wide canvas and as two tabbed pages otherwise, and keeps pointers to the changing texts, images
 * and nodes in one shared Parts. The show and showPage closures both hold that Parts, so they
 * agree on the current page and on whether there is anything to display. Values and chart pictures
 * stay blank until show gets a record with at least one game; before that the empty message stands
 * in for both panes.
 */
#include "scene/MgStatsBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "core/MgUtils.h"
#include "engine/MgOpponentLevels.h"
#include "platform/MgCatalogue.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "scene/MgStatsChartArt.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiStatistics.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

// A pane (the figures, or the charts) is as wide as the content of a wide panel.
constexpr float kPaneWidth = S::PanelWideWidth - 2 * S::PanelPadding;
// Side by side, the panes keep this much apart.
constexpr float kPaneGap = 90.0f;
constexpr float kHeight = 1720.0f;
// The figures: two columns of label and value, from this far under the panel's top (further
// with the tabs).
constexpr float kDrop = 230.0f;
constexpr float kTabsDrop = 200.0f;
constexpr float kTabsRoom = 80.0f;
constexpr float kTabWidth = 260.0f;
constexpr float kTabHeight = 76.0f;
constexpr float kTabSize = 38.0f;
constexpr float kRowPitch = 60.0f;
constexpr float kColumnGap = 40.0f;
constexpr float kColumnWidth = (kPaneWidth - kColumnGap) / 2;
constexpr float kLabelSize = 32.0f;
constexpr float kValueSize = 36.0f;
constexpr float kLabelWidth = 150.0f;
constexpr float kSectionGap = 20.0f;
constexpr float kPitch = 52.0f;
// The charts, each under its caption.
// Taller side by side, where no tabs take room above them.
constexpr float kChartHeight = 212.0f;
// The 22 gained per chart offsets the missing tab room: paged charts take 230 + 80 + 4 * (36 + 212
// + 44) = 1478 from the panel's top, side by side ones 230 + 4 * (36 + 234 + 44) = 1486. Both must
// stay clear of the note and buttons inside kHeight.
constexpr float kWideChartHeight = 234.0f;
constexpr float kCaptionSize = 32.0f;
constexpr float kCaptionGap = 36.0f;
constexpr float kChartGap = 44.0f;
constexpr float kNoteRise = 110.0f;
constexpr float kButtonWidth = 280.0f;
// A dialog never grows past the canvas: a squat screen shrinks it to fit with this margin.
constexpr float kFitMargin = 60.0f;

// The values index kLabels, Parts::values, Parts::labels and the strings in show(), and they
// number the "figure" nodes. A new figure needs its entry in each, and its place here sets its
// cell in the grid.
enum Figure {
    Games,
    WinRate,
    Results,
    Go,
    BiggestWin,
    BiggestLoss,
    WinStreak,
    LossStreak,
    Duel,
    Hints,
    NumFigures
};
// In the order of Figure. A missing entry would still compile and leave an empty label at the end.
constexpr std::array<T::Text, NumFigures> kLabels = {
    T::StatsGames,       T::StatsWinRate,   T::StatsResults,    T::StatsGo,   T::StatsBiggestWin,
    T::StatsBiggestLoss, T::StatsWinStreak, T::StatsLossStreak, T::StatsDuel, T::StatsHints,
};

// What each side made of the other, the user's first: the special plays one by one, the piles
// left stuck, the baks put on the loser, and the special plays in all.
enum Play { Jjock, Ddadak, Sweep, Bomb, Shake, Steal, Bbuck, Bak, Special, NumPlays };
// In the order of Play, as is the table of pairs in show(); the three have to change together.
constexpr std::array<T::Text, NumPlays> kPlayLabels = {
    T::BannerJjock, T::BannerDdadak, T::BannerSseul, T::BannerBomb,   T::ChooseWaveTitle,
    T::StatsSteals, T::StatsBbuck,   T::StatsBak,    T::StatsSpecial,
};

// Indexed by opponent level, the same index that show() uses on byLevel.
constexpr std::array<T::Text, MgOpponentLevel::Count> kLevelNames = {
    T::MenuLevelNormal, T::MenuLevelStrong, T::MenuLevelMaster};

// Stacking order of the charts from the top down; buildCharts() lists its titles and node names in
// this order.
enum Chart { CreditsChart, RateChart, BlocksChart, LevelsChart, NumCharts };

// A figure as the catalogue's plural rule reads it.
std::uint64_t count(std::int64_t n) {
    // A negative number cast straight to unsigned would wrap to a huge count, so it reads as zero.
    return n < 0 ? 0u : static_cast<std::uint64_t>(n);
}

// Expects v of zero or more, since whole part and digit are taken apart separately: 66.666 becomes
// 667 tenths, then "66" and "7". Rounding before the split lets 9.96 carry over to "10.0".
std::string decimal(double v) {
    // One decimal, so that a 2-in-3 reads 66.7% and not a rounded 67%.
    const long tenths = std::lround(v * 10.0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The rate is already on a scale of 0 to 100; nothing is multiplied here.
std::string percent(double rate) {
    return MgUtils::Format(T::StatsPercent, decimal(rate));
}

// Zero and below give the "no money" text, so a loss has to arrive as a positive amount to be
// shown.
std::string money(std::int64_t n) {
    if (n <= 0) return std::string(T::StatsNoMoney);
    return MgUtils::Format(T::StatsMoney, MgCatalogue::Amount(n));
}

// What show() and showPage() need to find again after the build. The node, text and image pointers
// don't own anything: the dialog's node tree does, and the closures holding this struct sit on a
// view in that same tree. `charts` is the pane, `charts_` the pictures in it. The tabs and tabMark
// stay null in the side by side layout. `any` and `page` carry over from one call to the next.
struct Parts {
    MgNode* figures = nullptr;
    MgNode* charts = nullptr;
    MgNode* empty = nullptr;
    std::array<MgText*, NumFigures> values{};
    std::array<MgText*, NumFigures> labels{};
    std::array<MgText*, NumPlays> playLabels{};
    std::array<MgText*, MgOpponentLevel::Count> levels{};
    std::array<MgText*, NumPlays> plays{};
    std::array<MgText*, 2> tabs{};
    MgNode* tabMark = nullptr;
    MgText* blocksTitle = nullptr;
    std::array<MgImage*, NumCharts> charts_{};
    MgText* note = nullptr;
    bool paged = false;
    float chartHeight = kChartHeight;
    bool any = false;
    int page = 0;
    float scale = 1.0f;
};

// A label at `x` and its value ending `width` further, on one line at `y`.
MgText& cell(MgNode& parent, const std::string& name, std::string_view label, float x, float y,
             float width, MgText** labelText) {
    *labelText = &B::Text(parent, name + "Label", label, x, y, kLabelSize, S::MutedText, false,
                          MgText::AlignTypes::Left);
    // The value starts empty and is right-aligned at the far edge, so it grows towards its label;
    // fitCell() relies on these two anchors.
    return B::Text(parent, name, "", x + width, y, kValueSize, S::BodyText, true,
                   MgText::AlignTypes::Right);
}

// The k-th of two columns of cells, a row under another from `top`.
MgText& gridCell(MgNode& parent, const std::string& name, std::string_view label, int k, float top,
                 float pitch, MgText** labelText) {
    // Even k goes left, odd k right, and k / 2 is the row: k = 5 lands in the right column, two
    // pitches under `top`.
    const float x = -kPaneWidth / 2 + static_cast<float>(k % 2) * (kColumnWidth + kColumnGap);
    const float y = top - static_cast<float>(k / 2) * pitch;
    return cell(parent, name, label, x, y, kColumnWidth, labelText);
}

// A label and its value share the room between them: when both do not fit at their sizes (a
// long journal's figures, a longer language), both shrink by the same share, so that neither is
// squeezed to nothing for the other.
void fitCell(MgText& label, MgText& value) {
    // Room runs from the label's left edge to the value's right edge, less the gap. With room 400
    // and natural widths 200 and 300, the share is 0.8 and the caps become 161 and 241. The extra
    // 1 on each comes out of the gap.
    constexpr float gap = 14.0f;
    const float room = value.Node().LocalPosition().x - label.Node().LocalPosition().x - gap;
    // show() runs this again on the same cells, so the caps of the earlier call are put back to 0
    // before the widths are measured.
    label.SetMaxWidth(0);
    value.SetMaxWidth(0);
    const float wanted = label.PreferredWidth() + value.PreferredWidth();
    // The floor of 1 keeps two empty texts from dividing by zero; the share never exceeds 1, so
    // short texts aren't stretched.
    const float share = std::min(1.0f, room / std::max(wanted, 1.0f));
    label.SetMaxWidth(label.PreferredWidth() * share + 1);
    value.SetMaxWidth(value.PreferredWidth() * share + 1);
}

// Applies `any`, `paged` and `page` to the nodes. Without games both panes hide; side by side both
// show whatever the page; paged, page 0 is the figures and page 1 the charts.
void showPage(Parts& p) {
    p.figures->SetActive(p.any && (!p.paged || p.page == 0));
    p.charts->SetActive(p.any && (!p.paged || p.page == 1));
    for (std::size_t k = 0; k < p.tabs.size(); ++k) {
        if (p.tabs[k] == nullptr) continue;
        const bool on = static_cast<int>(k) == p.page;
        p.tabs[k]->SetColor(on ? S::TitleText : S::MutedText);
        if (on) {
            // The label sits at the origin of its tab node, so the position is taken from the
            // parent. The mark goes on the tab's lower edge. tabMark needs no null check here, as
            // Build() creates it along with the tabs.
            const MgVec3 at = p.tabs[k]->Node().Parent()->LocalPosition();
            p.tabMark->SetLocalPosition({at.x, at.y - kTabHeight / 2, 0});
        }
    }
}

void show(Parts& p, const B& b, const MgGameStats& s) {
    // Set before showPage(), which reads it to decide on the panes.
    p.any = s.all.games > 0;
    p.empty->SetActive(!p.any);
    const bool keysPaged = p.paged && p.any;
    // A notice about damaged records takes the place of the key hints. The hints mention pages
    // only while the tabs are there to be used.
    p.note->SetText(s.damaged > 0
                        ? MgUtils::Format(T::StatsDamaged.ForCount(count(s.damaged)), s.damaged)
                        : std::string(keysPaged ? T::StatsKeysPages : T::StatsKeys));
    for (MgText* tab : p.tabs)
        if (tab != nullptr) tab->Node().SetActive(keysPaged);
    if (p.tabMark != nullptr) p.tabMark->SetActive(keysPaged);
    showPage(p);
    // With no games the old texts and pictures stay as they were, hidden with their panes, and no
    // chart is painted. Below this line there is at least one game in all.
    if (!p.any) return;
    using MgUtils::Format;
    std::array<std::string, NumFigures> v;
    v[Games] = Format(T::StatsGamesValue.ForCount(count(s.all.games)), s.all.games);
    v[WinRate] = percent(s.all.WinRate());
    v[Results] = Format(T::StatsResultsValue, s.all.wins, s.all.losses, s.all.draws);
    v[Go] = Format(T::StatsGoValue, s.goGames, s.goPaid);
    v[BiggestWin] = money(s.biggestWin);
    v[BiggestLoss] = money(s.biggestLoss);
    v[WinStreak] =
        Format(T::StatsStreakValue.ForCount(count(s.longestWinStreak)), s.longestWinStreak);
    v[LossStreak] =
        Format(T::StatsStreakValue.ForCount(count(s.longestLossStreak)), s.longestLossStreak);
    v[Duel] = Format(T::StatsDuelValue, s.duelsWon, s.duelsLost);
    v[Hints] = Format(T::StatsHintsValue, s.hints, decimal(s.HintsPerGame()));
    for (std::size_t k = 0; k < v.size(); ++k) {
        p.values[k]->SetText(v[k]);
        fitCell(*p.labels[k], *p.values[k]);
    }
    // One level can be without games even though the total isn't, so each gets its own check and a
    // text without a rate.
    for (std::size_t l = 0; l < p.levels.size(); ++l) {
        const MgGameStats::Results& r = s.byLevel[l];
        p.levels[l]->SetText(r.games == 0
                                 ? std::string(T::StatsLevelNone)
                                 : Format(T::StatsLevelValue.ForCount(count(r.games)), r.games,
                                          r.wins, r.losses, r.draws, percent(r.WinRate())));
    }
    // In the order of Play, the user's count first and the opponent's second.
    const std::array<std::pair<std::int64_t, std::int64_t>, NumPlays> plays = {{
        {s.made.jjocks, s.suffered.jjocks},
        {s.made.ddadaks, s.suffered.ddadaks},
        {s.made.sweeps, s.suffered.sweeps},
        {s.made.bombs, s.suffered.bombs},
        {s.made.shakes, s.suffered.shakes},
        {s.made.steals, s.suffered.steals},
        {s.made.bbucks, s.suffered.bbucks},
        {s.baksInflicted, s.baksSuffered},
        {s.made.Special(), s.suffered.Special()},
    }};
    for (std::size_t k = 0; k < plays.size(); ++k) {
        p.plays[k]->SetText(Format(T::StatsPlaysValue, plays[k].first, plays[k].second));
        fitCell(*p.playLabels[k], *p.plays[k]);
    }
    // This title holds the block size, which is known only from the record, so buildCharts()
    // leaves it blank.
    p.blocksTitle->SetText(Format(T::StatsBlocksTitle.ForCount(count(s.blockSize)), s.blockSize));
    using A = MgStatsChartArt;
    const float w = kPaneWidth;
    const float h = p.chartHeight;
    // Every show paints all four charts anew, also those on a page that is hidden, so turning the
    // page needs no painting.
    p.charts_[CreditsChart]->SetTexture(b.Picture(A::Credits(s.credits, w, h, p.scale)));
    p.charts_[RateChart]->SetTexture(
        b.Picture(A::WinRate(s.recentRate, s.overallRate, s.rateWindow, w, h, p.scale)));
    p.charts_[BlocksChart]->SetTexture(b.Picture(A::Results(s.blocks, w, h, p.scale)));
    p.charts_[LevelsChart]->SetTexture(b.Picture(A::Levels(s.levels, w, h, p.scale)));
}

// Rows needed for `count` cells in two columns, rounded up: 7 and 8 cells both take 4.
float rows(int count) {
    return static_cast<float>((count + 1) / 2);
}

void buildFigures(MgNode& pane, Parts& parts, float top) {
    const float left = -kPaneWidth / 2;
    // Two columns of the short figures, then the amounts, which may be long, a line each.
    int slot = 0;
    for (int k = 0; k < NumFigures; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const std::string name = "figure" + std::to_string(k);
        // The amounts get full-width lines below. Slot advances only for placed cells, so the grid
        // closes up: WinStreak is figure 6 but takes slot 4. Node names keep the number of the
        // enum.
        if (k == BiggestWin || k == BiggestLoss) continue;
        parts.values[i] =
            &gridCell(pane, name, kLabels[i], slot++, top, kRowPitch, &parts.labels[i]);
    }
    // Eight cells fill 4 rows, so the amounts start 240 under `top`. From here on y is a running
    // cursor, and each section starts where the one before left it.
    float y = top - rows(slot) * kRowPitch;
    for (const int k : {BiggestWin, BiggestLoss}) {
        const std::size_t i = static_cast<std::size_t>(k);
        parts.values[i] = &cell(pane, "figure" + std::to_string(k), kLabels[i], left, y, kPaneWidth,
                                &parts.labels[i]);
        y -= kRowPitch;
    }
    y -= kSectionGap;
    B::Text(pane, "levelsTitle", T::StatsLevelsTitle, left, y, kCaptionSize, S::TitleText, true,
            MgText::AlignTypes::Left);
    for (int l = 0; l < MgOpponentLevel::Count; ++l) {
        y -= kPitch;
        const std::string name = "level" + std::to_string(l);
        B::Text(pane, name + "Label", kLevelNames[static_cast<std::size_t>(l)], left + 20, y,
                kLabelSize, S::MutedText, false, MgText::AlignTypes::Left);
        MgText& value = B::Text(pane, name, "", -left, y, kValueSize * 0.9f, S::BodyText, false,
                                MgText::AlignTypes::Right);
        // A fixed cap in place of fitCell(): the label keeps 150 less its indent of 20.
        value.SetMaxWidth(kPaneWidth - kLabelWidth);
        parts.levels[static_cast<std::size_t>(l)] = &value;
    }
    y -= kPitch + kSectionGap;
    B::Text(pane, "playsTitle", T::StatsPlaysTitle, left, y, kCaptionSize, S::TitleText, true,
            MgText::AlignTypes::Left);
    y -= kPitch;
    for (int k = 0; k < NumPlays; ++k)
        parts.plays[static_cast<std::size_t>(k)] =
            &gridCell(pane, "play" + std::to_string(k), kPlayLabels[static_cast<std::size_t>(k)], k,
                      y, kPitch, &parts.playLabels[static_cast<std::size_t>(k)]);
}

void buildCharts(MgNode& pane, Parts& parts, float top) {
    const float left = -kPaneWidth / 2;
    const std::array<std::string_view, NumCharts> titles = {T::StatsCreditsTitle, T::StatsRateTitle,
                                                            "", T::StatsLevelHistoryTitle};
    const std::array<const char*, NumCharts> names = {"credits", "rate", "blocks", "levels"};
    for (int k = 0; k < NumCharts; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        // Each chart takes caption gap, height and chart gap: 36 + 212 + 44 = 292 when paged, so
        // the third caption lies 584 under `top`.
        const float y = top - static_cast<float>(k) * (kCaptionGap + parts.chartHeight + kChartGap);
        MgText& title = B::Text(pane, std::string(names[i]) + "Title", titles[i], left, y,
                                kCaptionSize, S::TitleText, true, MgText::AlignTypes::Left);
        if (k == BlocksChart) parts.blocksTitle = &title;
        MgNode& chart = pane.CreateChild(names[i]);
        // A node is placed by its centre, hence the half height below the caption gap.
        chart.SetLocalPosition({0, y - kCaptionGap - parts.chartHeight / 2, 0});
        // No texture yet; show() supplies it, painted at this same width and height.
        parts.charts_[i] = &chart.AddPart<MgImage>(nullptr, kPaneWidth, parts.chartHeight);
    }
}

}  // namespace

MgUiStatistics& MgStatsBuilder::Build(MgNode& parent, float scale) {
    B b(scale);
    // Side by side where the screen is wider than tall, else a page each.
    const bool paged = MgScreen::CanvasWidth() <= MgScreen::PortraitCanvasWidth;
    const float width = paged ? S::PanelWideWidth : 2 * kPaneWidth + kPaneGap + 2 * S::PanelPadding;
    auto f = b.Dialog("statistics", width, kHeight, 0.0f, S::Backdrop);
    const float room = MgScreen::CanvasHeight() - 2 * kFitMargin;
    // The panel's height is fixed, so a low canvas scales the whole dialog: at a canvas height of
    // 1080, (1080 - 120) / 1720 gives about 0.56. The width plays no part in this term.
    const float fit = std::min(B::CanvasScale(), room / kHeight);
    f.host->SetLocalScale({fit, fit, 1});
    auto& view = f.host->AddPart<MgUiStatistics>();
    B::Wire(view, f);
    MgNode& panel = *f.panel;
    b.Title(f, T::StatsTitle);

    auto parts = std::make_shared<Parts>();
    // The host node shrinks everything in it by `fit`, so the chart art is drawn for the combined
    // scale.
    parts->scale = scale * fit;
    parts->paged = paged;
    parts->chartHeight = paged ? kChartHeight : kWideChartHeight;
    // Half a pane plus half the gap to either side of the middle, which leaves exactly kPaneGap
    // between the inner edges. Paged, both panes lie on the same spot and showPage() lets one
    // through.
    const float paneX = paged ? 0.0f : (kPaneWidth + kPaneGap) / 2;
    const float top = f.Top() - kDrop - (paged ? kTabsRoom : 0.0f);
    MgNode& figures = panel.CreateChild("figures");
    figures.SetLocalPosition({-paneX, 0, 0});
    parts->figures = &figures;
    buildFigures(figures, *parts, top);
    MgNode& charts = panel.CreateChild("charts");
    charts.SetLocalPosition({paneX, 0, 0});
    parts->charts = &charts;
    buildCharts(charts, *parts, top);

    MgUiStatistics* v = &view;
    if (paged) {
        view.numPages = 2;
        const std::array<std::string_view, 2> words = {T::StatsPageFigures, T::StatsPageCharts};
        const float y = f.Top() - kTabsDrop;
        MgNode& mark = panel.CreateChild("tabMark");
        mark.AddPart<MgImage>(nullptr, kTabWidth * 0.8f, 5.0f).SetColor(S::TitleText);
        parts->tabMark = &mark;
        for (int k = 0; k < 2; ++k) {
            MgNode& tab = panel.CreateChild("tab" + std::to_string(k));
            // Centres at -150 and 150, which leaves 40 between two tabs of 260.
            tab.SetLocalPosition({(static_cast<float>(k) - 0.5f) * (kTabWidth + 40), y, 0});
            tab.SetHitRect(MgRect::Centered(kTabWidth, kTabHeight));
            parts->tabs[static_cast<std::size_t>(k)] =
                &B::Text(tab, "label", words[static_cast<std::size_t>(k)], 0, 0, kTabSize,
                         S::MutedText, true);
            auto& button = tab.AddPart<MgUiButtonScale>();
            button.target = &tab;
            button.downed = {S::ButtonDownedScale, S::ButtonDownedScale, 1};
            button.duration = S::ButtonPressSeconds;
            // Captures the view's pointer and k by value, since the loop variable is gone by the
            // time of a click.
            button.onClick.push_back([v, k] { v->ShowPage(k); });
        }
    }

    MgNode& empty = panel.CreateChild("empty");
    parts->empty = &empty;
    B::Text(empty, "line0", T::StatsEmpty0, 0, 60, S::BodySize, S::BodyText);
    B::Text(empty, "line1", T::StatsEmpty1, 0, -20, S::SmallSize, S::MutedText);

    const float buttonsY = B::ButtonsY(f);
    parts->note = &B::Text(panel, "note", T::StatsKeys, 0, buttonsY + kNoteRise,
                           S::SmallSize * 0.9f, S::MutedText);
    b.KeyFocus(view, panel, kButtonWidth, S::ButtonHeight);
    const float x = kButtonWidth / 2 + S::ButtonGap / 2;
    view.keyLeft = &b.Button(
        panel, "history", T::StatsHistory, -x, buttonsY, false, [v] { v->OnClickHistory(); },
        nullptr, kButtonWidth);
    view.keyRight = &b.Button(
        panel, "close", T::StatsClose, x, buttonsY, true, [v] { v->OnClickClose(); }, nullptr,
        kButtonWidth);
    view.keyYesNo = false;
    // The pictures are painted with the builder's scale: it outlives the build in the closure.
    auto painter = std::make_shared<B>(scale);
    // Both closures share one Parts, so a page chosen through showPage still holds at the next
    // show.
    view.show = [parts, painter](const MgGameStats& s) { show(*parts, *painter, s); };
    view.showPage = [parts](int page) {
        parts->page = page;
        showPage(*parts);
    };
    // The state before the first show matches `any` being false: the message alone, without panes
    // or tabs.
    empty.SetActive(true);
    figures.SetActive(false);
    charts.SetActive(false);
    for (MgText* tab : parts->tabs)
        if (tab != nullptr) tab->Node().SetActive(false);
    if (parts->tabMark != nullptr) parts->tabMark->SetActive(false);
    // Hands the finished tree to the parent, so it comes after the last use of f.host. The
    // returned reference is to a part inside that tree and lives no longer than it.
    parent.AddChild(std::move(f.host));
    return view;
}
