#pragma once

#include <array>

class MgCardTextures;
class MgNode;
class MgUiBaks;
class MgUiBisang;
class MgUiCredit;
class MgUiDialogGetDetails;
class MgUiFirstMark;
class MgUiIcons;
class MgUiJackpot;
class MgUiLastWins;
class MgUiTurnMarker;
class MgUiLevelAmountScore;
class MgUiMainSub;
class MgUiScoreText;
class MgUiScores;
class MgUiTimes;

// The HUD region: for each seat the pile badges, the score chip with the first-mover mark, the
// bak warnings, the alarms and the counters; the credits and the last result of both seats,
// the user's level and stake, the big-game countdown and the stake multiplier; the switch to
// the duel's HUD and the captured-card details behind a tap on either seat's piles.
class MgHudBuilder {
public:
    struct Views {
        std::array<MgUiScores*, 2> scores{};
        std::array<MgUiScoreText*, 2> scoreTexts{};
        std::array<MgUiBaks*, 2> baks{};
        std::array<MgUiBisang*, 2> bisangs{};
        std::array<MgUiIcons*, 2> icons{};
        std::array<MgUiFirstMark*, 2> firstMarks{};
        std::array<MgUiCredit*, 2> credits{};
        std::array<MgUiLastWins*, 2> lastWins{};
        // The landscape column's seat names over each seat's money ("나", "상대"); none
        // elsewhere.
        std::array<MgNode*, 2> moneyNames{};
        // The tap areas over each seat's captured piles.
        std::array<MgNode*, 2> captureAreas{};
        MgUiTimes* times = nullptr;
        MgUiJackpot* jackpot = nullptr;
        MgUiLevelAmountScore* level = nullptr;
        MgUiMainSub* mainSub = nullptr;
        MgUiDialogGetDetails* details = nullptr;
        MgUiTurnMarker* turnMarker = nullptr;
    };

    // `cardSpace` is the node of the card slots (the safe area, origin at its centre), and the
    // HUD goes on it after the cards so that it draws over them; the details dialog goes on
    // `canvas`. `pixelsPerUnit` keeps the pictures sharp on the screen.
    static Views Build(MgNode& cardSpace, MgNode& canvas, MgCardTextures& faces,
                       float pixelsPerUnit);
};
