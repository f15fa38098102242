/*
 * Builds the list of past games as a dialog with a fixed set of row nodes, a selection ring, a
 * position line and three buttons. The view gets pointers to the texts of each row and the cells
 * function, which turns one recorded game into the four strings of a row. Taps and buttons call
 * back into the view through a raw pointer to it. The dialog is handed to the parent last, when
 * all its parts are wired.
 */
#include "scene/MgHistoryBuilder.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "core/MgUtils.h"
#include "engine/MgOpponentLevels.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgDialogArt.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiHistory.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

constexpr float kWidth = S::PanelWideWidth;
constexpr float kHeight = 1500.0f;
constexpr float kContent = kWidth - 2 * S::PanelPadding;
constexpr float kRowsDrop = 230.0f;
constexpr float kRowPitch = 74.0f;
constexpr float kRowSize = 36.0f;
// The columns' anchors from the content's left edge: the date from the left, the result
// centred, the amount and the level from the right.
constexpr float kResultX = 420.0f;
// The amount ends at 700 and may be 220 wide, so it starts no further left than 480. The date ends
// by 340, which leaves 140 units for the result centred at 420; move these columns together.
constexpr float kAmountRight = 700.0f;
constexpr float kDateWidth = 340.0f;
constexpr float kAmountWidth = 220.0f;
constexpr float kLevelWidth = 120.0f;
constexpr float kPositionRise = 230.0f;
constexpr float kKeysRise = 170.0f;
constexpr float kActionKeysRise = 110.0f;
constexpr float kButtonWidth = 260.0f;
constexpr float kButtonGap = 20.0f;
// The ring round the chosen row: the row's width and a little less than its pitch.
constexpr float kRingRise = 4.0f;
constexpr float kFitMargin = 60.0f;

// Local date and time of a Unix time in seconds, or "-" when the value is zero or negative, cannot
// be converted or does not fit the buffer. localtime_r fills the caller's own struct instead of a
// shared static one.
std::string when(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (seconds <= 0 || localtime_r(&t, &local) == nullptr) return "-";
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) > 0 ? text : "-";
}

MgUiHistory::Cells cells(const MgGameHistory::Game& g) {
    const MgGameRecord& r = g.record;
    const std::string_view word = MgGameHistory::ResultWord(r);
    // Any word other than these three is shown as a draw.
    const std::string_view result = word == "won"    ? std::string_view(T::HistoryWon)
                                    : word == "lost" ? std::string_view(T::HistoryLost)
                                    : word == "void" ? std::string_view(T::HistoryVoid)
                                                     : std::string_view(T::HistoryDraw);
    // A loss is negated before formatting, so both texts receive a positive figure: -300 goes into
    // the loss text as 300. Zero has a wording of its own.
    const std::string amount =
        r.amount > 0   ? MgUtils::Format(T::HistoryGain, MgCatalogue::Amount(r.amount))
        : r.amount < 0 ? MgUtils::Format(T::HistoryLoss, MgCatalogue::Amount(-r.amount))
                       : std::string(T::HistoryEven);
    // The level comes from a stored record, so it is forced into the range of the names before it
    // is used as an index; -1 reads the first name.
    const int level = std::clamp(r.opponentLevel, 0, MgOpponentLevel::Count - 1);
    // A game with no end time is dated by its start. The four strings stand in the order of the
    // row's texts in Build.
    return {MgUtils::Format(T::HistoryWhen, g.id, when(r.ended != 0 ? r.ended : r.started)),
            std::string(result), amount,
            std::string(MgOpponentLevel::Names[static_cast<std::size_t>(level)])};
}

}  // namespace

MgUiHistory& MgHistoryBuilder::Build(MgNode& parent, float scale) {
    B b(scale);
    auto f = b.Dialog("history", kWidth, kHeight, 0.0f, S::Backdrop);
    const float room = MgScreen::CanvasHeight() - 2 * kFitMargin;
    // On a canvas 1320 high the room is 1200, so the dialog is scaled to at most 1200 / 1500 =
    // 0.8.
    const float fit = std::min(B::CanvasScale(), room / kHeight);
    f.host->SetLocalScale({fit, fit, 1});
    auto& view = f.host->AddPart<MgUiHistory>();
    B::Wire(view, f);
    MgNode& panel = *f.panel;
    b.Title(f, T::HistoryTitle);
    const float left = -kContent / 2;
    using A = MgText::AlignTypes;
    MgUiHistory* v = &view;
    MgNode& selection = panel.CreateChild("selection");
    selection.AddPart<MgImage>(
        b.Picture(MgDialogArt::FocusRing(kContent + kRingRise * 4, kRowPitch - kRingRise, scale)),
        kContent + kRingRise * 4, kRowPitch - kRingRise);
    selection.SetActive(false);
    view.selection = &selection;
    view.rowPitch = kRowPitch;
    for (int r = 0; r < MgUiHistory::Rows; ++r) {
        MgNode& row = panel.CreateChild("row" + std::to_string(r));
        // Row 0 is centred 230 below the panel's top and row 3 at 230 + 3 * 74 = 452.
        row.SetLocalPosition({0, f.Top() - kRowsDrop - static_cast<float>(r) * kRowPitch, 0});
        // A tap on a row chooses its game.
        row.SetHitRect({-kContent / 2, -kRowPitch / 2, kContent, kRowPitch});
        auto& tap = row.AddPart<MgUiButtonScale>();
        tap.downed = {1, 1, 1};
        // The row number is captured by value, so each row keeps its own index after the loop has
        // moved on.
        tap.onClick.push_back([v, r] { v->Select(r); });
        MgText& date = B::Text(row, "date", "", left, 0, kRowSize, S::MutedText, false, A::Left);
        date.SetMaxWidth(kDateWidth);
        MgText& result =
            B::Text(row, "result", "", left + kResultX, 0, kRowSize, S::TitleText, true);
        MgText& amount = B::Text(row, "amount", "", left + kAmountRight, 0, kRowSize, S::BodyText,
                                 true, A::Right);
        amount.SetMaxWidth(kAmountWidth);
        MgText& level = B::Text(row, "level", "", -left, 0, kRowSize, S::BodyText, false, A::Right);
        level.SetMaxWidth(kLevelWidth);
        // Rows are added in loop order, so an entry's position here equals the number its tap
        // passes to Select.
        view.rows.push_back({&date, &result, &amount, &level});
    }
    view.empty = &B::Text(panel, "empty", T::StatsEmpty0, 0, 0, S::BodySize, S::BodyText);
    // The function itself is handed over, not its result, so the view can format whichever game it
    // puts in a row.
    view.cells = cells;
    view.positionFormat = T::HistoryPosition;
    const float buttonsY = B::ButtonsY(f);
    view.position = &B::Text(panel, "position", "", 0, buttonsY + kPositionRise, S::SmallSize,
                             S::TitleText, true);
    B::Text(panel, "keys", T::HistoryKeys, 0, buttonsY + kKeysRise, S::SmallSize * 0.9f,
            S::MutedText)
        .SetMaxWidth(kContent);
    B::Text(panel, "actionKeys", T::HistoryActionKeys, 0, buttonsY + kActionKeysRise,
            S::SmallSize * 0.9f, S::MutedText)
        .SetMaxWidth(kContent);
    view.cannotReplay = T::HistoryCannotReplay;
    view.duelRunning = T::HistoryDuelRunning;
    const float step = kButtonWidth + kButtonGap;
    b.Button(
        panel, "replay", T::HistoryReplay, -step, buttonsY, false, [v] { v->OnClickReplay(); },
        nullptr, kButtonWidth);
    b.Button(
        panel, "review", T::HistoryReview, 0, buttonsY, false, [v] { v->OnClickReview(); }, nullptr,
        kButtonWidth);
    // Takes the same width as the buttons around it; change both together.
    b.KeyFocus(view, panel, kButtonWidth, S::ButtonHeight);
    view.keyRight = &b.Button(
        panel, "close", T::StatsClose, step, buttonsY, true, [v] { v->OnClickClose(); }, nullptr,
        kButtonWidth);
    view.keyYesNo = false;
    parent.AddChild(std::move(f.host));
    return view;
}
