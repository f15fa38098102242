#include "scene/MgStatsBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "core/MgUtils.h"
#include "engine/MgOpponentLevels.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "scene/MgStatsChartArt.h"
#include "ui/MgUiStatistics.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

// The panel, in its own units (origin at its centre).
constexpr float kWidth = S::PanelWideWidth;
constexpr float kHeight = 1720.0f;
constexpr float kContent = kWidth - 2 * S::PanelPadding;
// The figures: two columns of label and value, from this far under the panel's top.
constexpr float kFiguresDrop = 230.0f;
constexpr float kRowPitch = 60.0f;
constexpr int kRows = 6;
constexpr float kColumnGap = 40.0f;
constexpr float kColumnWidth = (kContent - kColumnGap) / 2;
constexpr float kLabelSize = 32.0f;
constexpr float kValueSize = 36.0f;
constexpr float kLabelWidth = 150.0f;
// The levels' rows under the figures.
constexpr float kLevelsDrop = kFiguresDrop + kRows * kRowPitch + 10.0f;
constexpr float kLevelPitch = 52.0f;
// The charts, each under its caption.
constexpr float kChartHeight = 250.0f;
constexpr float kCaptionSize = 32.0f;
constexpr float kCaptionGap = 36.0f;
constexpr float kCreditsDrop = kLevelsDrop + (MgOpponentLevel::Count + 1) * kLevelPitch + 30.0f;
constexpr float kBlocksDrop = kCreditsDrop + kCaptionGap + kChartHeight + 50.0f;
constexpr float kNoteRise = 110.0f;
constexpr float kButtonWidth = 280.0f;
// A dialog never grows past the canvas: a squat screen shrinks it to fit with this margin.
constexpr float kFitMargin = 60.0f;

enum Figure {
    Games,
    WinRate,
    Results,
    Go,
    BiggestWin,
    BiggestLoss,
    WinStreak,
    LossStreak,
    Special,
    Bbuck,
    Bak,
    Duel,
    NumFigures
};
constexpr std::array<T::Text, NumFigures> kLabels = {
    T::StatsGames,      T::StatsWinRate,     T::StatsResults,   T::StatsGo,
    T::StatsBiggestWin, T::StatsBiggestLoss, T::StatsWinStreak, T::StatsLossStreak,
    T::StatsSpecial,    T::StatsBbuck,       T::StatsBak,       T::StatsDuel,
};

std::string percent(double rate) {
    // One decimal, so that a 2-in-3 reads 66.7% and not a rounded 67%.
    const long tenths = std::lround(rate * 10.0);
    return MgUtils::Format(T::StatsPercent,
                           std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
}

std::string money(std::int64_t n) {
    if (n <= 0) return std::string(T::StatsNoMoney);
    return MgUtils::Format(T::StatsMoney, MgUtils::NumberToHangul(n));
}

struct Parts {
    MgNode* figures = nullptr;
    MgNode* empty = nullptr;
    std::array<MgText*, NumFigures> values{};
    std::array<MgText*, MgOpponentLevel::Count> levels{};
    MgText* blocksTitle = nullptr;
    MgImage* credits = nullptr;
    MgImage* blocks = nullptr;
    MgText* note = nullptr;
    float scale = 1.0f;
};

void show(const Parts& p, const B& b, const MgGameStats& s) {
    const bool any = s.all.games > 0;
    p.figures->SetActive(any);
    p.empty->SetActive(!any);
    p.note->SetText(s.damaged > 0 ? MgUtils::Format(T::StatsDamaged, s.damaged)
                                  : std::string(T::StatsKeys));
    if (!any) return;
    using MgUtils::Format;
    std::array<std::string, NumFigures> v;
    v[Games] = Format(T::StatsGamesValue, s.all.games);
    v[WinRate] = percent(s.all.WinRate());
    v[Results] = Format(T::StatsResultsValue, s.all.wins, s.all.losses, s.all.draws);
    v[Go] = Format(T::StatsGoValue, s.goGames, s.goPaid);
    v[BiggestWin] = money(s.biggestWin);
    v[BiggestLoss] = money(s.biggestLoss);
    v[WinStreak] = Format(T::StatsStreakValue, s.longestWinStreak);
    v[LossStreak] = Format(T::StatsStreakValue, s.longestLossStreak);
    v[Special] = Format(T::StatsMadeSuffered, s.made.Special(), s.suffered.Special());
    v[Bbuck] = Format(T::StatsMadeSuffered, s.made.bbucks, s.suffered.bbucks);
    v[Bak] = Format(T::StatsBakValue, s.baksInflicted, s.baksSuffered);
    v[Duel] = Format(T::StatsDuelValue, s.duelsWon, s.duelsLost);
    for (int k = 0; k < NumFigures; ++k)
        p.values[static_cast<std::size_t>(k)]->SetText(v[static_cast<std::size_t>(k)]);
    for (std::size_t l = 0; l < p.levels.size(); ++l) {
        const MgGameStats::Results& r = s.byLevel[l];
        p.levels[l]->SetText(r.games == 0 ? std::string(T::StatsLevelNone)
                                          : Format(T::StatsLevelValue, r.games, r.wins, r.losses,
                                                   r.draws, percent(r.WinRate())));
    }
    p.blocksTitle->SetText(Format(T::StatsBlocksTitle, s.blockSize));
    p.credits->SetTexture(
        b.Picture(MgStatsChartArt::Credits(s.credits, kContent, kChartHeight, p.scale)));
    p.blocks->SetTexture(
        b.Picture(MgStatsChartArt::Results(s.blocks, kContent, kChartHeight, p.scale)));
}

}  // namespace

MgUiStatistics& MgStatsBuilder::Build(MgNode& parent, float scale) {
    B b(scale);
    auto f = b.Dialog("statistics", kWidth, kHeight, 0.0f, S::Backdrop);
    const float room = MgScreen::CanvasHeight() - 2 * kFitMargin;
    const float fit = std::min(B::CanvasScale(), room / kHeight);
    f.host->SetLocalScale({fit, fit, 1});
    auto& view = f.host->AddPart<MgUiStatistics>();
    B::Wire(view, f);
    MgNode& panel = *f.panel;
    b.Title(f, T::StatsTitle);

    auto parts = std::make_shared<Parts>();
    parts->scale = scale * fit;
    MgNode& figures = panel.CreateChild("figures");
    parts->figures = &figures;
    const float left = -kContent / 2;
    for (int k = 0; k < NumFigures; ++k) {
        const int column = k % 2;
        const float x = left + static_cast<float>(column) * (kColumnWidth + kColumnGap);
        const float y = f.Top() - kFiguresDrop - static_cast<float>(k / 2) * kRowPitch;
        const std::string name = "figure" + std::to_string(k);
        MgText& label = B::Text(figures, name + "Label", kLabels[static_cast<std::size_t>(k)], x, y,
                                kLabelSize, S::MutedText, false, MgText::AlignTypes::Left);
        label.SetMaxWidth(kLabelWidth);
        MgText& value = B::Text(figures, name, "", x + kColumnWidth, y, kValueSize, S::BodyText,
                                true, MgText::AlignTypes::Right);
        value.SetMaxWidth(kColumnWidth - kLabelWidth - 10);
        parts->values[static_cast<std::size_t>(k)] = &value;
    }
    B::Text(figures, "levelsTitle", T::StatsLevelsTitle, left, f.Top() - kLevelsDrop, kCaptionSize,
            S::TitleText, true, MgText::AlignTypes::Left);
    for (int l = 0; l < MgOpponentLevel::Count; ++l) {
        const float y = f.Top() - kLevelsDrop - static_cast<float>(l + 1) * kLevelPitch;
        const std::string name = "level" + std::to_string(l);
        B::Text(figures, name + "Label", MgOpponentLevel::Names[static_cast<std::size_t>(l)],
                left + 20, y, kLabelSize, S::MutedText, false, MgText::AlignTypes::Left);
        MgText& value = B::Text(figures, name, "", -left, y, kValueSize * 0.9f, S::BodyText, false,
                                MgText::AlignTypes::Right);
        value.SetMaxWidth(kContent - kLabelWidth);
        parts->levels[static_cast<std::size_t>(l)] = &value;
    }
    B::Text(figures, "creditsTitle", T::StatsCreditsTitle, left, f.Top() - kCreditsDrop,
            kCaptionSize, S::TitleText, true, MgText::AlignTypes::Left);
    MgNode& credits = figures.CreateChild("credits");
    credits.SetLocalPosition({0, f.Top() - kCreditsDrop - kCaptionGap - kChartHeight / 2, 0});
    parts->credits = &credits.AddPart<MgImage>(nullptr, kContent, kChartHeight);
    parts->blocksTitle = &B::Text(figures, "blocksTitle", "", left, f.Top() - kBlocksDrop,
                                  kCaptionSize, S::TitleText, true, MgText::AlignTypes::Left);
    MgNode& blocks = figures.CreateChild("blocks");
    blocks.SetLocalPosition({0, f.Top() - kBlocksDrop - kCaptionGap - kChartHeight / 2, 0});
    parts->blocks = &blocks.AddPart<MgImage>(nullptr, kContent, kChartHeight);

    MgNode& empty = panel.CreateChild("empty");
    parts->empty = &empty;
    B::Text(empty, "line0", T::StatsEmpty0, 0, 60, S::BodySize, S::BodyText);
    B::Text(empty, "line1", T::StatsEmpty1, 0, -20, S::SmallSize, S::MutedText);

    const float buttonsY = B::ButtonsY(f);
    parts->note = &B::Text(panel, "note", T::StatsKeys, 0, buttonsY + kNoteRise,
                           S::SmallSize * 0.9f, S::MutedText);
    MgUiStatistics* v = &view;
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
    view.show = [parts, painter](const MgGameStats& s) { show(*parts, *painter, s); };
    empty.SetActive(true);
    figures.SetActive(false);
    parent.AddChild(std::move(f.host));
    return view;
}
