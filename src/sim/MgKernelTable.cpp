#include "sim/MgKernelTable.h"

#include <algorithm>
#include <limits>

#include "core/MgMemoryKeyValueStore.h"
#include "engine/MgBaks.h"
#include "engine/MgKernelGame.h"
#include "progress/MgLevelData.h"
#include "progress/MgRecovery.h"

namespace {

using D = MgConst::DisplayInfoTypes;
using KNext = MgRulesKernel::Next;
using End = MgRulesKernel::EndTypes;

// As the game context names them.
constexpr int JackpotStages = 5;
constexpr int MaxNagariPower = 20;

bool isBonus(int card) {
    return (MgCardMasks::Bonus & MgCardMasks::Bit(card)) != 0;
}

bool dealtAgain(MgSubGameResultTypes result) {
    return result == MgSubGameResultTypes::Draw || result == MgSubGameResultTypes::Rematch94 ||
           result == MgSubGameResultTypes::RematchM94;
}

}  // namespace

MgKernelTable::MgKernelTable() : MgKernelTable(Options{}) {}

MgKernelTable::MgKernelTable(Options options) {
    if (options.keepRecords) {
        MgKeyValueStore* store = options.store;
        if (store == nullptr) {
            _ownStore = std::make_unique<MgMemoryKeyValueStore>();
            store = _ownStore.get();
        }
        _recovery = std::make_unique<MgRecovery>(nullptr, *store);
        _recovery->LoadAll();
    }
}

MgKernelTable::~MgKernelTable() = default;

bool MgKernelTable::PlayGame() {
    const std::int64_t failedSaves = _recovery ? _recovery->NumFailedSaves() : 0;
    _answered = false;
    while (!_answered) {
        switch (_next) {
            case Next::NewGame:
                _newGame();
                break;
            case Next::Play:
                _play();
                break;
            case Next::Bankruptcy:
                // Seat 0 watches the advertisement whenever its refill (the credits the lost
                // game was dealt with) pays more than the plain one, the one offer the table
                // makes.
                _meter.SetCredits(_amountScore * 100);
                _saveMeter();
                if (_initAmount > _amountScore * 100) _adId = 2;
                _newGame();
                break;
            case Next::Jackpot:
                // Seat 0 always takes the big game's advertisement.
                _adId = 1;
                _newGame();
                break;
            case Next::Ad:
                // No advertisement loads here, so none rewards; the next game is asked for.
                _newGame();
                break;
            case Next::ResultDialog:
                _resultDialog();
                break;
        }
    }
    if (_recovery && _recovery->NumFailedSaves() != failedSaves) ++_counters.unsavedGames;
    return true;
}

void MgKernelTable::_newGame() {
    // A new game forfeits the double-up of the last one.
    _doubleUpStake = 0;
    if (_runGate()) _deal();
}

// Everything that may come between two games, in the game context's order; false when it
// stopped before dealing, with what the table must answer first in _next.
bool MgKernelTable::_runGate() {
    if (_bankruptcyRewarded) {
        _meter.SetCredits(std::max(_initAmount, _meter.Credits()));
        _saveMeter();
        _bankruptcyRewarded = false;
    }
    if (_meter.ComCredits() <= 0) {
        _meter.AddLevel();
        _meter.SetComCredits(MgLevelData::MakeComCredits(_meter.Level()));
        ++_counters.levelUps;
        _saveMeter();
        _next = Next::NewGame;
        return false;
    }
    if (_meter.Credits() <= 0) {
        ++_counters.bankruptcies;
        _next = Next::Bankruptcy;
        return false;
    }
    if (_numPlays == JackpotStages) {
        if (!_jackpotRewardReady) {
            if (_adId == 2) {
                ++_counters.ads;
                _adId = -1;
                _next = Next::Ad;
                return false;
            }
            if (_adId == 10 || _adId == 1) {
                ++_counters.ads;
                _adId = -1;
                _jackpotRewardReady = true;
                _next = Next::Ad;
                return false;
            }
            _adId = -1;
            _next = Next::Jackpot;
            return false;
        }
        _eventNTimes = _jackpotRewarded ? 20 : 5;
        return true;
    }
    if (_adId >= 0) {
        const int played = _meter.GamesPlayed();
        if (_meter.RateFinished() == 1 || played < 30 || played % 10 != 0 ||
            _meter.LastWins() <= 0) {
            if (_adId == 2 || (_adId == 0 && played >= 6)) {
                ++_counters.ads;
                _adId = -1;
                _next = Next::Ad;
                return false;
            }
            _adId = -1;
            return true;
        }
        // The review dialogs end by asking for the next game.
        ++_counters.reviewRequests;
        _adId = -1;
        _next = Next::NewGame;
        return false;
    }
    return true;
}

void MgKernelTable::_deal() {
    _kernel.Shuffle();
    _kernel.Deal();
    _amountScore = MgLevelData::AmountScore(_meter.Level());
    _initAmount = _meter.Credits();
    const int nagaries = _kernel.numNagaries;
    _nagariNTimes = nagaries > 0 ? 1 << std::min(nagaries, MaxNagariPower) : 0;
    if (_eventNTimes > 0) ++_counters.bigGames;
    _next = Next::Play;
}

MgRulesKernel::Pick MgKernelTable::_playCard(int card) {
    MgRulesKernel& k = _kernel;
    MgRulesKernel::Pick pick = k.PickCard(card);
    // Both seats shake whenever they may; the shake shown, the card is played.
    if (pick.askShake) k.Wave(card, true);
    if (pick.askShake || pick.showShake) {
        ++_counters.shakes;
        pick = k.PickCard(card);
    }
    if (pick.bonus) ++_counters.bonusPlays;
    if (pick.display == D::Bomb) ++_counters.bombs;
    if (pick.display == D::GetMyBbuck) ++_counters.getMyBbucks;
    if (pick.display == D::GetBbuck || pick.display == D::GetMyBbuck) ++_counters.getBbucks;
    return pick;
}

void MgKernelTable::_turnStarted(bool& picked, MgRulesKernel::Pick& pick) {
    ++_counters.turns;
    // The computer plays at once, inside the start of its turn.
    picked = _kernel.CurrentPlayerIndex() == 1;
    if (picked) pick = _playCard(MgKernelGame::ComputerHandCard(_kernel, 1));
}

void MgKernelTable::_payUser(int stakes) {
    // The paying side pays at most what it has.
    _meter.WinCredits(stakes * _amountScore);
}

void MgKernelTable::_play() {
    MgRulesKernel& k = _kernel;
    // The deal: the first seat takes the floor's bonus cards and the floor is refilled.
    if (const int taken = k.TakeBadakBonusPee(); taken > 0) {
        const int look = std::min(taken + 3, MgCardAttribs::NumDeckCards - k.deckTop);
        int flips = taken;
        for (int a = 0; a < flips && a < look; ++a)
            if (isBonus(k.deck[k.deckTop + a])) ++flips;
        for (int i = 0; i < flips; ++i)
            k.RefillFlip();
    }
    const int chongtong = k.CheckChongtong();
    if (chongtong >= 0) ++_counters.chongtongOffers;
    if (!k.gameStarted) return _result();
    k.RefreshScores();

    bool picked = false;
    MgRulesKernel::Pick pick;
    _turnStarted(picked, pick);
    if (chongtong >= 0) {
        // Seat 0 ends the game with the whole month; during the computer's turn the game ends
        // when that turn is over.
        ++_counters.chongtongFinishes;
        if (k.CurrentPlayerIndex() == 1) {
            k.chongtongPending = true;
        } else {
            k.ApplyChongtongFinish();
            k.GoOrStopFinished();
            return _result();
        }
    }
    _playTurns(picked, pick);
}

// The turns from the start of one, in the order the table reports them, to the game's end.
void MgKernelTable::_playTurns(bool picked, MgRulesKernel::Pick pick) {
    MgRulesKernel& k = _kernel;
    for (;;) {
        if (!picked) pick = _playCard(MgComputerRulesPolicy::HandCardByRule(k));
        picked = false;
        const int seat = k.CurrentPlayerIndex();
        if (pick.bonus) {
            k.OpenTopCard(true);
        } else {
            int bonusOnTop = 0;
            const int look = std::min(3, MgCardAttribs::NumDeckCards - k.deckTop);
            while (bonusOnTop < look && isBonus(k.deck[k.deckTop + bonusOnTop]))
                ++bonusOnTop;
            MgRulesKernel::Flip flip;
            for (int i = 0; i <= bonusOnTop; ++i) {
                flip = k.OpenTopCard(false);
                if (flip.pay != 0) _payUser(seat == 0 ? flip.pay : -flip.pay);
            }
            _counters.CountFlip(flip.display, flip.window);
        }
        // Seat 0's choices between two floor cards; the computer's were made as they came.
        while (k.currentSelects.size >= 2) {
            ++_counters.choices;
            k.SelectCard(
                MgComputerRulesPolicy::FloorCardByRule(k.currentSelects[0], k.currentSelects[1]));
        }
        k.TakeCards();
        if (pick.bonus) {
            _turnStarted(picked, pick);
            continue;
        }
        if (k.CheckSseul()) ++_counters.sweeps;

        // The turn's end: the month-9 animal (always a double pee), then go or stop.
        for (;;) {
            k.BeginTurnEnd();
            const auto step = k.CheckMung2Pee();
            if (step == MgRulesKernel::Mung2PeeStep::None) break;
            ++_counters.mung2Pees;
            if (step == MgRulesKernel::Mung2PeeStep::Ask) k.ConfirmMung2Pee(true);
        }
        const KNext next = k.CheckGoStop();
        if (next == KNext::AskGoStop) {
            if (MgComputerRulesPolicy::GoByRule(k)) {
                k.Go();
                ++_counters.goes;
            } else {
                k.Stop();
                ++_counters.stops;
            }
        } else if (next == KNext::GoStopShown) {
            // The computer has gone, or stopped and ended the game.
            ++(k.gameStarted ? _counters.goes : _counters.stops);
        } else {
            k.CheckNagari();
            if (const int pay = k.TakePay(); pay != 0) _payUser(pay);
        }
        if (k.GoOrStopFinished() == KNext::GameOver) return _result();
        _turnStarted(picked, pick);
    }
}

void MgKernelTable::_result() {
    const MgRulesKernel& k = _kernel;
    ++_counters.games;
    switch (k.endType) {
        case End::Nagari:
            ++_counters.draws;
            break;
        case End::Void:
            ++_counters.voids;
            break;
        default: {
            if (k.endType == End::ThreeBbuck) ++_counters.threeBbucks;
            if (k.endType == End::LastTurnStop) ++_counters.lastTurnStops;
            if (k.winPlayerIndex == 0) {
                ++_counters.wins;
                _counters.pointsWon += k.WinFinalScore();
            } else {
                ++_counters.losses;
                _counters.pointsLost += k.WinFinalScore();
            }
            const MgBaks baks = MgBaks::Of(k, k.winPlayerIndex);
            _counters.gobaks += baks.Go;
            _counters.pibaks += baks.Pee;
            _counters.mungbaks += baks.Mung;
            _counters.gwangbaks += baks.Gwang;
            break;
        }
    }
    _settle();
    _next = Next::ResultDialog;
}

std::int64_t MgKernelTable::_stake(int score, int factor) const {
    std::int64_t amount = 0;
    if (__builtin_mul_overflow(_amountScore, static_cast<std::int64_t>(score), &amount) ||
        __builtin_mul_overflow(amount, static_cast<std::int64_t>(factor), &amount))
        return std::numeric_limits<std::int64_t>::max();
    return amount;
}

void MgKernelTable::_settle() {
    _numPlays = _numPlays < JackpotStages ? _numPlays + 1 : 0;
    _doubleUpStake = 0;
    const End end = _kernel.endType;
    const int winner = _kernel.winPlayerIndex;
    const bool won = end == End::Stop || end == End::LastTurnStop || end == End::ThreeBbuck ||
                     end == End::Chongtong;
    if (won) {
        const int factor = std::max(_eventNTimes, 1) * std::max(_nagariNTimes, 1) *
                           MgBaks::Of(_kernel, winner).Factor();
        const std::int64_t amount = _stake(_kernel.WinFinalScore(), factor);
        if (winner == 0) {
            const std::int64_t before = _meter.Credits();
            _meter.WinCredits(amount);
            _meter.Win();
            _doubleUpStake = _meter.Credits() - before;
        } else {
            _meter.WinCredits(-amount);
            _meter.Lose();
        }
    } else {
        // A drawn game or a void deal is a played game seat 0 did not win.
        _meter.WinCredits(0);
        _meter.Lose();
    }
    _saveMeter();
    _eventNTimes = 0;
    _adId = 0;
    _jackpotRewardReady = false;
    _jackpotRewarded = false;
}

void MgKernelTable::_resultDialog() {
    const std::int64_t stake = _doubleUpStake;
    if (stake > 0 && _policy.DoubleUpByChance(stake)) {
        // What the won game paid goes back to the computer as the duel's stake, saved at once.
        const std::int64_t before = _meter.Credits();
        _meter.WinCredits(-stake);
        _doubleUpStake = 0;
        _saveMeter();
        ++_counters.doubleUps;
        _duel(before - _meter.Credits());
    }
    _answered = true;
    _newGame();
}

void MgKernelTable::_duel(std::int64_t stake) {
    _duelRules.NewGame(stake);
    for (;;) {
        _duelRules.DrawFinished();
        _duelRules.PickCard(MgComputerRulesPolicy::DuelCardByRule(_duelRules.Badaks()));
        _duelRules.PickCardOpenFinished();
        // The duel pays and saves its payout itself.
        _duelRules.ShowResult();
        const MgSubGameResultTypes result = _duelRules.Result();
        ++_counters.duelResults[static_cast<int>(result)];
        // A duel that ends hands back to the main game, whose next game this table asks for.
        if (!dealtAgain(result)) return;
        _duelRules.ClickResultOk();
    }
}

void MgKernelTable::_saveMeter() {
    if (_recovery) _recovery->Save(MgRecovery::Types::Meter);
}
