// Stakes and settlement: the loser's penalties, drawn-game and big-game multipliers, the
// settlement of a finished game, the big-game offer, the bankruptcy refill and the double-up.
#include <algorithm>
#include <limits>

#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "progress/MgLevelData.h"
#include "progress/MgMeter.h"
#include "subgame/MgSubGameContext.h"

const MgPlayer& MgGameContext::WinPlayer() const {
    const int winner = _kernel.winPlayerIndex;
    return _players[static_cast<std::size_t>(winner >= 0 ? winner : 0)];
}

int MgGameContext::WinScore() const {
    return _kernel.WinScore();
}

int MgGameContext::_finalScore() const {
    return _kernel.WinFinalScore();
}

MgGameContext::Baks MgGameContext::_baks(int winner) const {
    return MgBaks::Of(_kernel, winner);
}

int MgGameContext::_scoreFactor(int playerIndex) const {
    if (playerIndex == -1) playerIndex = _kernel.winPlayerIndex;
    if (playerIndex < 0) return 1;
    return std::max(_eventNTimes, 1) * std::max(_nagariNTimes, 1) * _baks(playerIndex).Factor();
}

std::vector<std::string> MgGameContext::ScoreFactorDetails() const {
    std::vector<std::string> lines;
    if (_kernel.winPlayerIndex < 0) return lines;
    if (_eventNTimes > 1) lines.push_back("큰판x" + std::to_string(_eventNTimes));
    if (_nagariNTimes > 1) lines.push_back("나가리x" + std::to_string(_nagariNTimes));
    const Baks baks = _baks(_kernel.winPlayerIndex);
    if (baks.Go) lines.emplace_back("고박x2");
    if (baks.Pee) lines.emplace_back("피박x2");
    if (baks.Mung) lines.emplace_back("멍박x2");
    if (baks.Gwang) lines.emplace_back("광박x2");
    return lines;
}

// Credits per point times points times factor; a product too large for the counter is as
// good as unlimited, since a payment never exceeds what the paying side holds.
std::int64_t MgGameContext::_stake(int score, int factor) const {
    std::int64_t amount = 0;
    if (__builtin_mul_overflow(_amountScore, static_cast<std::int64_t>(score), &amount) ||
        __builtin_mul_overflow(amount, static_cast<std::int64_t>(factor), &amount))
        return std::numeric_limits<std::int64_t>::max();
    return amount;
}

std::int64_t MgGameContext::TotalAmount() const {
    const auto& meter = *MgMeter::Instance;
    const std::int64_t loserCredits =
        _kernel.winPlayerIndex == 0 ? meter.ComCredits() : meter.Credits();
    return std::min(loserCredits, _stake(_finalScore(), _scoreFactor(-1)));
}

int MgGameContext::NTimes() const {
    if (_eventNTimes > 1) return _eventNTimes;
    if (_nagariNTimes >= 2) return _nagariNTimes;
    return 1;
}

void MgGameContext::_settle() {
    auto& meter = *MgMeter::Instance;
    _numPlays = _numPlays < JackpotStages ? _numPlays + 1 : 0;
    _winsReserved = 0;
    _doubleUpStake = 0;

    const EndTypes end = _kernel.endType;
    const int winner = _kernel.winPlayerIndex;
    const bool won = end == EndTypes::Stop || end == EndTypes::LastTurnStop ||
                     end == EndTypes::ThreeBbuck || end == EndTypes::Chongtong;
    if (won) {
        // A three-bbuck win is settled on the 7 points the result shows.
        const std::int64_t amount = _stake(_finalScore(), _scoreFactor(winner));
        if (winner == 0) {
            const std::int64_t before = meter.Credits();
            meter.WinCredits(amount);
            meter.Win();
            _doubleUpStake = meter.Credits() - before;
        } else {
            meter.WinCredits(-amount);
            meter.Lose();
        }
    } else {
        // A drawn game or a void deal is a played game the user did not win.
        meter.WinCredits(0);
        meter.Lose();
    }
    _saveMeter();
    MgGameEvent::SyncCredits.Emit(this, 1.0f);

    _eventNTimes = 0;
    _adId = 0;
    _jackpotRewardReady = false;
    _jackpotRewarded = false;
}

void MgGameContext::ProgressReplaced() {
    const MgEngineCalls::Call call(this, "ProgressReplaced");
    const StepCheck check(*this);
    if (_kernel.gameStarted) return _ignored();
    const auto& meter = *MgMeter::Instance;
    _winsReserved = 0;
    _doubleUpStake = 0;
    _bankruptcyRewarded = false;
    _jackpotRewardReady = false;
    _jackpotRewarded = false;
    _initAmount = meter.Credits();
    _amountScore = MgLevelData::AmountScore(meter.Level());
    MgGameEvent::SyncCredits.Emit(this, 0.0f);
}

void MgGameContext::ClickJackpot(bool b) {
    const MgEngineCalls::Call call(this, "ClickJackpot", b);
    const StepCheck check(*this);
    // Only the offer of a due big game is answered.
    if (_kernel.gameStarted || _numPlays != JackpotStages || _jackpotRewardReady) return _ignored();
    _adId = b ? 1 : 10;
    _newGame();
}

void MgGameContext::ClickBankruptcy(bool b) {
    const MgEngineCalls::Call call(this, "ClickBankruptcy", b);
    const StepCheck check(*this);
    // The refill is for a broke user between games; a repeated answer must not refill again.
    auto& meter = *MgMeter::Instance;
    if (_kernel.gameStarted || meter.Credits() > 0) return _ignored();
    meter.SetCredits(_amountScore * BankruptcyStakes);
    _saveMeter();
    MgGameEvent::SyncCredits.Emit(this, 0.0f);
    if (b) _adId = 2;
    _newGame();
}

bool MgGameContext::DoubleUp() {
    const MgEngineCalls::Call call(this, "DoubleUp");
    const StepCheck check(*this);
    auto* duel = MgSubGameContext::Instance;
    if (_kernel.gameStarted || _doubleUpStake <= 0 || duel == nullptr) {
        _ignored();
        return false;
    }
    // What the won game paid goes back to the computer as the duel's stake; a won duel pays
    // twice it (the duel saves its payout). The stake's move is saved at once, so that closing
    // the program during the duel keeps the record whole.
    auto& meter = *MgMeter::Instance;
    const std::int64_t before = meter.Credits();
    meter.WinCredits(-_doubleUpStake);
    const std::int64_t stake = before - meter.Credits();
    _doubleUpStake = 0;
    _winsReserved = 0;
    _saveMeter();
    MgGameEvent::SyncCredits.Emit(this, 0.0f);
    duel->NewGame(stake);
    return true;
}
