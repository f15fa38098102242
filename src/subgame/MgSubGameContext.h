#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/MgConst.h"
#include "subgame/MgSubGameContextTypes.h"

// The rules of the double-up duel: two cards each from twenty, ranked like Seotda. The user's
// one decision is which floor card becomes the second card. Like the main engine it keeps no
// clock: it changes state when called and tells the views what happened through events.
class MgSubGameContext {
public:
    using StateTypes = MgSubGameStateTypes;
    using ResultTypes = MgSubGameResultTypes;
    using Paytable = MgConst::SuddaPaytableTypes;

    static constexpr int NumCards = 20;
    static constexpr int NumBadaks = 4;

    static inline MgSubGameContext* Instance = nullptr;

    MgSubGameContext();
    ~MgSubGameContext();
    MgSubGameContext(const MgSubGameContext&) = delete;
    MgSubGameContext& operator=(const MgSubGameContext&) = delete;

    // Starts a duel for a stake; a negative stake counts as none.
    void NewGame(std::int64_t bets);
    StateTypes State() const { return _state; }
    void DrawFinished();
    void PickCard(int index);
    void PickCardOpenFinished();
    void ShowResult();
    void ClickResultOk();

    // The name of a hand: 0 the user's, any other value the computer's.
    std::string PaytableString(int index) const;
    static const std::string& PaytableString(Paytable t);

    std::int64_t Bets() const { return _bets; }
    // What a won duel pays: twice the stake, or what the computer holds when that is less.
    std::int64_t WinPays() const;
    const std::vector<int>& Badaks() const { return _badaks; }
    ResultTypes Result() const { return _result; }
    // Calls that did not apply (a late or repeated report of a view).
    int NumIgnoredCalls() const { return _numIgnoredCalls; }

private:
    friend class MgSubGameContextRig;

    void _ignored() { ++_numIgnoredCalls; }
    void _newGame(std::int64_t bets);
    void _begin(std::int64_t bets);
    void _shuffle();
    void _deal();
    void _paytableText(const std::vector<int>& hand, std::string& text) const;
    ResultTypes _makeResult() const;
    static Paytable _paytable(const std::vector<int>& hand);
    static Paytable _special(const std::vector<int>& hand);
    static std::int64_t _payout(ResultTypes result, std::int64_t bets);

    std::vector<int> _cards;
    std::vector<int> _badaks;
    std::vector<int> _comHands;
    std::vector<int> _myHands;
    StateTypes _state = StateTypes::None;
    ResultTypes _result = ResultTypes::Win;
    std::int64_t _bets = 0;
    // A duel pays once and hands back to the main game once, however often the views report.
    bool _resultShown = false;
    bool _closed = false;
    // Kept between emissions so that naming a hand reuses its buffer.
    std::string _paytableBuffer;
    int _numIgnoredCalls = 0;
};
