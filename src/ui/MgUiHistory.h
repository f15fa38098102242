#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "events/MgEvent.h"
#include "platform/MgLocalText.h"
#include "progress/MgGameHistory.h"
#include "ui/MgUiDialogInputState.h"

class MgJournalStore;
class MgText;

// The list of past games, newest first, a page of rows at a time: Up and Down (and the mouse
// wheel) move it a row, Left and Right a page. The journal is read a slice at a time as the
// list moves down, so a long journal is never read whole. It only reads. One game is chosen (a
// ring round its row): a tap on a row chooses it, and the keys move the choice with the list,
// on to the last rows once the list can move no further. Its replay ("다시 보기", P) is asked of
// the game's loop, which plays it on a table of its own; its review ("복기", R) is weighed
// at once and shown over the list. Enter (on the close button), the back key and the close
// button close it.
class MgUiHistory : public MgUiDialogInputState {
public:
    static inline MgUiHistory* Instance = nullptr;
    static constexpr std::string_view InputStateName = "history";
    static constexpr int Rows = 12;
    static constexpr int Columns = 4;
    // The wheel moves the list this many rows a notch.
    static constexpr int WheelRows = 3;
    using Cells = std::array<std::string, Columns>;

    MgUiHistory() : MgUiDialogInputState(InputStateName) {}

    // The journal read; none means the game's (MgGameJournal::Instance).
    MgJournalStore* store = nullptr;
    // Rows of Columns texts (date, result, amount, level), laid out by the scene.
    std::vector<std::array<MgText*, Columns>> rows;
    MgText* empty = nullptr;
    MgText* position = nullptr;
    // The ring round the chosen row, and the rows' height (the ring follows the choice).
    MgNode* selection = nullptr;
    float rowPitch = 0.0f;
    // Said when a kept game does not play again in this build, and when a replay is asked
    // while a duel is under way.
    MgLocalText cannotReplay;
    MgLocalText duelRunning;

    // Asked with the journal's number of the game to play again; the game's loop answers.
    static inline MgEvent<const void*, std::int64_t> ReplayAsked;
    // The scene's words for a game, and for the place in the list ("{0}-{1} / {2}").
    std::function<Cells(const MgGameHistory::Game&)> cells;
    MgLocalText positionFormat;

    void Open();
    void OnClickClose();
    void OnClickNo() override { OnClickClose(); }
    // Moves the list by `rows` (positive: to older games), within its ends.
    void Scroll(int by);
    // The index (0 the newest) of the top row.
    int First() const { return _first; }
    // The chosen game's index (0 the newest); -1 when the list is empty.
    int Selected() const { return _games.empty() ? -1 : _selected; }
    // Chooses the game in row `row` of the page shown.
    void Select(int row);
    void OnClickReplay();
    void OnClickReview();
    // The games read so far, newest first.
    const std::vector<MgGameHistory::Game>& Games() const { return _games; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    MgJournalStore* _journal() const;
    // Reads on until `count` games are in hand or the journal ends.
    void _read(std::size_t count);
    void _show();
    std::vector<MgGameHistory::Game> _games;
    std::int64_t _before = 0;
    bool _end = true;
    std::int64_t _total = 0;
    int _first = 0;
    int _selected = 0;
};
