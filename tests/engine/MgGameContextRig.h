#pragma once

// A small rig for the match engine's tests: a context with its meter, decks set card by card,
// direct access to the floor, and a log of every event the engine emits.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "engine/MgCardAttribs.h"
#include "engine/MgCardMasks.h"
#include "engine/MgGameContext.h"
#include "engine/MgPeeSteal.h"
#include "engine/MgRulesKernel.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"

using Cards = std::vector<int>;

// The seam through which tests reach the context's private state; the game never uses it.
// A test that lays cards out in the lists (a seat's piles, the floor, its counts) calls
// Rescore afterwards, which hands the lists to the rules kernel as they stand.
struct MgGameContextTestAccess {
    // The next deal uses this deck order (position 0 is the top) instead of a shuffle.
    static void SetDeck(MgGameContext& game, const Cards& deck) { game._riggedDeck = deck; }
    static void SetFirst(MgGameContext& game, int first) { game._kernel.first = first; }
    // Drops the game in progress without a result, so that a test can deal again.
    static void Abandon(MgGameContext& game) {
        game._kernel.gameStarted = false;
        game._phase = MgGameContext::Phase::Idle;
    }
    static void SetNumPlays(MgGameContext& game, int n) { game._numPlays = n; }
    static void SetNumNagaries(MgGameContext& game, int n) { game._kernel.numNagaries = n; }
    static void SetAdId(MgGameContext& game, int id) { game._adId = id; }
    static void SetTurn(MgGameContext& game, int turn) { game._kernel.turn = turn; }
    static void SetEventNTimes(MgGameContext& game, int n) { game._eventNTimes = n; }
    static void SetNagariNTimes(MgGameContext& game, int n) { game._nagariNTimes = n; }
    static void SetWinPlayerIndex(MgGameContext& game, int n) { game._kernel.winPlayerIndex = n; }
    // Ends the game in progress the way `end` does, with `winner` (-1 for none): the result is
    // announced and the game settled.
    static void EndAs(MgGameContext& game, int winner, MgGameContext::EndTypes end) {
        game._kernel.winPlayerIndex = winner;
        game._kernel.endType = end;
        game._kernel.threeBbuckResult = end == MgGameContext::EndTypes::ThreeBbuck;
        game._kernel.gameStarted = false;
        game._nextTurn();
    }
    static int AdId(const MgGameContext& game) { return game._adId; }
    static int NumTakePees(const MgGameContext& game) { return game._kernel.currentNumTakePees; }
    // Lays the floor out anew: pile i gets piles[i], the other piles are emptied.
    static void SetFloor(MgGameContext& game, const std::vector<Cards>& piles) {
        for (std::size_t i = 0; i < game._badaks.size(); ++i)
            game._badaks[i] = i < piles.size() ? piles[i] : Cards{};
        Rescore(game);
    }
    static Cards TakePeeIndexes(const MgGameContext&, const Cards& pees, int num) {
        Cards positions;
        MgPeeSteal::Positions(pees, num, positions);
        return positions;
    }
    // The floor itself; a test that changes it calls Rescore (or uses SetFloor) afterwards.
    static std::vector<std::vector<int>>& Floor(MgGameContext& game) { return game._badaks; }
    // `seat` calls go on the score it was last given, as at the go-or-stop question.
    static void Go(MgGameContext& game, int seat) {
        MgRulesKernel::Seat& s = game._kernel.seats[static_cast<std::size_t>(seat)];
        MgPlayer& p = game._players[static_cast<std::size_t>(seat)];
        s.lastGoScore = p.BasicScore();
        ++s.numGoes;
        ++s.changes;
        p.MirrorCounts(s);
    }
    // The month of `card` becomes a stuck pile `seat` made.
    static void Bbuck(MgGameContext& game, int seat, int card) {
        MgRulesKernel::Seat& s = game._kernel.seats[static_cast<std::size_t>(seat)];
        s.bbucks.Push(card / 4);
        ++s.changes;
        game._players[static_cast<std::size_t>(seat)].MirrorCounts(s);
    }
    // Hands the lists, as a test laid them out, to the kernel and rescores both seats.
    static void Rescore(MgGameContext& game) {
        MgRulesKernel& k = game._kernel;
        namespace M = MgCardMasks;
        auto mask = [](const Cards& cards) {
            M::Mask m = 0;
            for (int card : cards)
                m |= M::Bit(card);
            return m;
        };
        auto fill = [](auto& out, const Cards& in) {
            out.Clear();
            for (int card : in)
                out.Push(card);
        };
        for (std::size_t i = 0; i < game._badaks.size(); ++i)
            fill(k.badaks[i], game._badaks[i]);
        k.IndexFloor();
        for (int s = 0; s < 2; ++s) {
            const MgPlayer& p = game._players[static_cast<std::size_t>(s)];
            const MgHand& h = p.Hand();
            MgRulesKernel::Seat& seat = k.seats[static_cast<std::size_t>(s)];
            fill(seat.hand, h.Hands);
            seat.handMask = mask(h.Hands);
            seat.gwangs = mask(h.Gwangs);
            seat.mungs = mask(h.Mungs);
            seat.tees = mask(h.Tees);
            seat.pees = mask(h.Pees);
            fill(seat.peeOrder, h.Pees);
            fill(seat.bbucks, p.Bbucks());
            fill(seat.waves, p.Waves());
            seat.wavesConfirmed = 0;
            for (int month = 0; month < 12; ++month)
                if (p.IsWaveConfirmed(month * 4))
                    seat.wavesConfirmed =
                        static_cast<std::uint16_t>(seat.wavesConfirmed | 1u << month);
            seat.numBombs = p.NumBombs();
            seat.numGoes = p.NumGoes();
            seat.lastGoScore = p.LastGoScore();
            seat.mung2PeeConfirmed = p.Mung2PeeConfirmed();
            seat.chongtongFinished = p.IsChongtongFinished();
            seat.displays = static_cast<std::uint8_t>(p.Displays().Bits());
            seat.displayed = static_cast<std::uint8_t>(p.Displayed().Bits());
            ++seat.changes;
        }
        game._refreshScores();
        // The mirror takes the lists as the test laid them out.
        game._mirroredFloor = k.floorMask;
        for (int s = 0; s < 2; ++s) {
            const MgRulesKernel::Seat& seat = k.seats[static_cast<std::size_t>(s)];
            game._mirroredPiles[static_cast<std::size_t>(s)] = {seat.gwangs, seat.mungs, seat.tees};
        }
    }
};

// A whole deck from the deal's point of view: the eight floor cards (four, then four), the ten
// cards of the seat that plays first and the ten of the other seat (each five, then five), then
// the deck from its top. Cards not named fill the rest of the deck in ascending order.
inline Cards RigDeck(const Cards& floor, const Cards& firstHand, const Cards& otherHand,
                     const Cards& deckTop = {}) {
    Cards named;
    auto take = [&](const Cards& from, std::size_t at, std::size_t n) {
        for (std::size_t i = at; i < at + n; ++i)
            named.push_back(from.at(i));
    };
    take(floor, 0, 4);
    take(firstHand, 0, 5);
    take(otherHand, 0, 5);
    take(floor, 4, 4);
    take(firstHand, 5, 5);
    take(otherHand, 5, 5);
    named.insert(named.end(), deckTop.begin(), deckTop.end());
    for (int card = 0; card < MgCardAttribs::NumDeckCards; ++card)
        if (std::find(named.begin(), named.end(), card) == named.end()) named.push_back(card);
    Cards sorted = named;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(named.size(), 51u) << "a rigged deck names a card twice";
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
        << "a rigged deck names a card twice";
    return named;
}

// Every event of the catalogue that the main engine emits, written as one line each.
class MgEventLog {
public:
    MgEventLog() { bindAll(true); }
    ~MgEventLog() { bindAll(false); }
    MgEventLog(const MgEventLog&) = delete;
    MgEventLog& operator=(const MgEventLog&) = delete;

    std::vector<std::string> lines;

    void Clear() { lines.clear(); }
    // The lines that start with `name` (the event's name followed by a space or the end).
    std::vector<std::string> Of(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& line : lines)
            if (line == name || line.rfind(name + " ", 0) == 0) found.push_back(line);
        return found;
    }
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string Joined() const {
        std::string all;
        for (const auto& line : lines)
            all += line + "\n";
        return all;
    }

    static std::string List(const Cards& cards) {
        std::string text = "[";
        for (std::size_t i = 0; i < cards.size(); ++i)
            text += (i ? "," : "") + std::to_string(cards[i]);
        return text + "]";
    }

private:
    using S = const void*;
    void add(std::ostringstream& line) { lines.push_back(line.str()); }

    void onSyncCredits(S, float d) {
        std::ostringstream o;
        o << "SyncCredits " << d;
        add(o);
    }
    void onSyncAllCards(S) { lines.emplace_back("SyncAllCards"); }
    void onLevelUp(S, int l) { lines.push_back("LevelUp " + std::to_string(l)); }
    void onBankruptcy(S, std::int64_t a, std::int64_t b) {
        lines.push_back("Bankruptcy " + std::to_string(a) + " " + std::to_string(b));
    }
    void onDialogJackpot(S) { lines.emplace_back("DialogJackpot"); }
    void onRequestReview(S) { lines.emplace_back("RequestReview"); }
    void onAd(S, const std::string& name, float d) {
        std::ostringstream o;
        o << "Ad " << name << " " << d;
        add(o);
    }
    void onNewGame(S, int first, const Cards& a, const Cards& b, const Cards& c, const Cards& d,
                   const Cards& e, const Cards& f) {
        lines.push_back("NewGame " + std::to_string(first) + " " + List(a) + List(b) + List(c) +
                        List(d) + List(e) + List(f));
    }
    void onScoreChanged(S, int p, int t, int g, int m, int te, int np, int sp, int b, int s) {
        std::ostringstream o;
        o << "ScoreChanged " << p << " " << t << " " << g << " " << m << " " << te << " " << np
          << " " << sp << " " << b << " " << s;
        add(o);
    }
    void onChooseChongtong(S, int c) { lines.push_back("ChooseChongtong " + std::to_string(c)); }
    void onChooseWave(S, int i, const Cards& c) {
        lines.push_back("ChooseWave " + std::to_string(i) + " " + List(c));
    }
    void onShowWave(S, int i, const Cards& c) {
        lines.push_back("ShowWave " + std::to_string(i) + " " + List(c));
    }
    void onSelectCard(S, int l, int r) {
        lines.push_back("SelectCard " + std::to_string(l) + " " + std::to_string(r));
    }
    void onSelectMung2Pee(S, int n) { lines.push_back("SelectMung2Pee " + std::to_string(n)); }
    void onSelectGoStop(S, int n, std::int64_t e, bool b) {
        lines.push_back("SelectGoStop " + std::to_string(n) + " " + std::to_string(e) + " " +
                        (b ? "1" : "0"));
    }
    void onTurnStarted(S, int p, int t) {
        lines.push_back("TurnStarted " + std::to_string(p) + " " + std::to_string(t));
    }
    void onDisplayInfoGoStop(S, int n) {
        lines.push_back("DisplayInfoGoStop " + std::to_string(n));
    }
    void onPickCard(S, const Cards& c, bool bonus, bool skip, MgConst::DisplayInfoTypes d) {
        lines.push_back("PickCard " + List(c) + " " + (bonus ? "1" : "0") + " " +
                        (skip ? "1" : "0") + " " + std::to_string(static_cast<int>(d)));
    }
    void onBisangChanged(S, const std::array<int, 5>& v) {
        std::ostringstream o;
        o << "BisangChanged";
        for (int x : v)
            o << " " << x;
        add(o);
    }
    void onUpdateIcons(S, int a, int b, int c, int d, int e, int f) {
        std::ostringstream o;
        o << "UpdateIcons " << a << " " << b << " " << c << " " << d << " " << e << " " << f;
        add(o);
    }
    void onResult(S, MgGameResultTypes t, int w, const MgPlayer& p, int n) {
        std::ostringstream o;
        o << "Result " << static_cast<int>(t) << " " << w << " " << p.Index() << " " << n;
        add(o);
    }

    template <auto Method, typename Event>
    void bind(Event& event, bool on) {
        auto handler = Event::Delegator::template Bind<Method>(this);
        if (on)
            event += handler;
        else
            event -= handler;
    }

    void bindAll(bool on) {
        using L = MgEventLog;
        using E = MgGameEvent;
        bind<&L::onSyncCredits>(E::SyncCredits, on);
        bind<&L::onSyncAllCards>(E::SyncAllCards, on);
        bind<&L::onLevelUp>(E::LevelUp, on);
        bind<&L::onBankruptcy>(E::Bankruptcy, on);
        bind<&L::onDialogJackpot>(E::DialogJackpot, on);
        bind<&L::onRequestReview>(E::RequestReview, on);
        bind<&L::onAd>(E::Ad, on);
        bind<&L::onNewGame>(E::NewGame, on);
        bind<&L::onScoreChanged>(E::ScoreChanged, on);
        bind<&L::onChooseChongtong>(E::ChooseChongtong, on);
        bind<&L::onChooseWave>(E::ChooseWave, on);
        bind<&L::onShowWave>(E::ShowWave, on);
        bind<&L::onSelectCard>(E::SelectCard, on);
        bind<&L::onSelectMung2Pee>(E::SelectMung2Pee, on);
        bind<&L::onSelectGoStop>(E::SelectGoStop, on);
        bind<&L::onTurnStarted>(E::TurnStarted, on);
        bind<&L::onDisplayInfoGoStop>(E::DisplayInfoGoStop, on);
        bind<&L::onPickCard>(E::PickCard, on);
        bind<&L::onBisangChanged>(E::BisangChanged, on);
        bind<&L::onUpdateIcons>(E::UpdateIcons, on);
        bind<&L::onResult>(E::Result, on);
    }
};

// A context with everything it needs around it, and helpers that play the deal and turn
// contracts the way the table does.
class MgGameContextTest : public ::testing::Test {
protected:
    using Access = MgGameContextTestAccess;
    using State = MgGameContext::StateTypes;
    using D = MgConst::DisplayInfoTypes;
    using W = MgConst::WindowInfoTypes;

    MgCardAttribs _attribs;
    MgMeter _meter;
    MgGameContext _game;
    MgEventLog _log;

    // Deals the rigged cards with `first` to play first, and plays the deal contract up to the
    // first turn. Returns the number of bonus cards taken from the floor.
    int Deal(const Cards& floor, const Cards& firstHand, const Cards& otherHand,
             const Cards& deckTop = {}, int first = 0) {
        Access::Abandon(_game);
        Access::SetFirst(_game, first);
        Access::SetDeck(_game, RigDeck(floor, firstHand, otherHand, deckTop));
        _game.NewGame();
        const int taken = _game.TakeBadakBonusPee();
        if (taken > 0) {
            const Cards top = _game.TopCards(taken + 3);
            int flips = taken;
            for (int a = 0; a < flips && a < static_cast<int>(top.size()); ++a)
                if (_attribs.HasAttrib(top[a], MgCardAttribs::Types::Bonus)) ++flips;
            for (int i = 0; i < flips; ++i)
                _game.OpenTopCard(false);
        }
        _game.CheckChongtong();
        _game.StateFinished(State::NewGame);
        return taken;
    }

    // The flips of a turn after a hand card other than a bonus card: the bonus cards on top of
    // the deck, then one month card. Returns the last flip.
    MgGameContext::OpenTopCardInfo Flip() {
        int bonus = 0;
        for (int card : _game.TopCards(3)) {
            if (!_attribs.HasAttrib(card, MgCardAttribs::Types::Bonus)) break;
            ++bonus;
        }
        MgGameContext::OpenTopCardInfo info;
        for (int i = 0; i <= bonus; ++i)
            info = _game.OpenTopCard(false);
        return info;
    }

    // The rest of the turn contract after the flips, with `choice` for a pending choice.
    void FinishTurn(int choice = -1) {
        while (_game.CheckSelect())
            _game.SelectCard(choice >= 0 ? choice : _game.CurrentSelects()[0]);
        _game.TakeCards();
        _game.CheckBisang();
        _game.CheckSseul();
        _game.CurrentPaytable();
        _game.TurnFinished();
    }

    // Plays `card` for the seat to move and finishes the turn.
    MgGameContext::OpenTopCardInfo PlayTurn(int card, int choice = -1) {
        _game.PickCard(card);
        const auto info = Flip();
        FinishTurn(choice);
        return info;
    }

    const std::vector<std::vector<int>>& Floor() { return _game.Badaks(); }
    Cards Pile(int i) { return _game.Badaks()[i]; }
    Cards Hand(int seat) { return _game.Player(seat).Hand().Hands; }
};
