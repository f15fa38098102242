#include "search/MgGameReview.h"

#include <cmath>
#include <cstring>

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"

namespace {

constexpr int kUser = 0;
// A choice is a mistake when it gave up more than this many errors of the difference.
constexpr double kMistakeErrors = 2.0;

}  // namespace

MgGameReview::MgGameReview(const MgGameContext* game) : _game(game) {
    MgEngineCalls::Called += Calls::Delegator::Bind<&MgGameReview::_onCalled>(this);
}

MgGameReview::~MgGameReview() {
    MgEngineCalls::Called -= Calls::Delegator::Bind<&MgGameReview::_onCalled>(this);
}

void MgGameReview::_onCalled(const void* engine, const char* name, MgEngineCalls::Args args) {
    // Seat 0's calls are its own decisions, whether a view makes them from a tap or a table
    // from inside another call; the computer's are made for seat 1.
    const MgGameContext* game = _game != nullptr ? _game : MgGameContext::Instance;
    if (game == nullptr || engine != game) return;
    const MgRulesKernel& k = game->Kernel();
    if (std::strcmp(name, "NewGame") == 0) {
        // A new game is asked for: what was decided so far belongs to the game before (a
        // NewGame refused by the gate between games finds nothing new and keeps it).
        if (!k.gameStarted && !_decisions.empty()) _previous = std::move(_decisions);
        _decisions.clear();
        return;
    }
    if (!k.gameStarted || k.CurrentPlayerIndex() != kUser) return;
    const auto& seat = k.seats[kUser];
    if (std::strcmp(name, "PickCard") == 0) {
        if (game->State() != MgGameContext::StateTypes::MyTurn || args.empty()) return;
        const int card = static_cast<int>(args[0]);
        if (seat.hand.Find(card) < 0) return;
        _decisions.push_back({Types::HandCard, k, MgRandom::SaveState(), card});
        return;
    }
    const bool go = std::strcmp(name, "Go") == 0;
    if (!go && std::strcmp(name, "Stop") != 0) return;
    // Asked: a new score above the last go's.
    if (seat.lastGoScore >= seat.score.basicScore) return;
    _decisions.push_back({Types::GoStop, k, MgRandom::SaveState(), go ? 1 : 0});
}

double MgGameReview::Reviewed::Cost() const {
    if (made < 0 || best < 0) return 0.0;
    const double cost =
        choices[static_cast<std::size_t>(best)].mean - choices[static_cast<std::size_t>(made)].mean;
    return cost > 0 ? cost : 0.0;
}

bool MgGameReview::Reviewed::Mistake() const {
    if (made < 0 || best < 0 || made == best) return false;
    const double a = choices[static_cast<std::size_t>(best)].error;
    const double b = choices[static_cast<std::size_t>(made)].error;
    return Cost() > kMistakeErrors * std::sqrt(a * a + b * b);
}

MgGameReview::Reviewed MgGameReview::Review(const Decision& d) {
    Reviewed r;
    r.type = d.type;
    r.turn = d.before.turn / 2 + 1;
    r.before = d.before;
    // The search seeds its own stream from the game's as it stood at the decision.
    const MgRandomStream saved = MgRandom::SaveState();
    MgRandom::RestoreState(d.stream);
    if (d.type == Types::HandCard) {
        const auto& hand = d.before.seats[kUser].hand;
        std::array<MgSearchOpponent::Estimate, 16> estimates;
        const int n = MgSearchOpponent::EstimateHandCards(d.before, kUser, Level, estimates);
        if (n == 0) {
            // One card: there was nothing to choose.
            r.choices.push_back({d.chosen, false, 0.0, 0.0});
            r.made = r.best = 0;
        } else {
            for (int c = 0; c < n; ++c) {
                const auto& e = estimates[static_cast<std::size_t>(c)];
                r.choices.push_back({hand[c], false, e.Mean(), e.Error()});
                if (hand[c] == d.chosen) r.made = c;
                // The master's rule: the first of the highest totals.
                if (r.best < 0 || e.total > estimates[static_cast<std::size_t>(r.best)].total)
                    r.best = c;
            }
        }
    } else {
        const MgSearchOpponent::GoEstimate e = MgSearchOpponent::EstimateGo(d.before, kUser, Level);
        r.choices.push_back({-1, false, static_cast<double>(e.stop), 0.0});
        r.choices.push_back({-1, true, e.go.Mean(), e.go.Error()});
        r.made = d.chosen == 1 ? 1 : 0;
        r.best = e.go.playouts > 0 && e.go.total > e.stop * e.go.playouts ? 1 : 0;
    }
    MgRandom::RestoreState(saved);
    return r;
}

MgGameReview::Result MgGameReview::Review(const std::vector<Decision>& decisions) {
    Result result;
    for (const Decision& d : decisions) {
        result.decisions.push_back(Review(d));
        const Reviewed& r = result.decisions.back();
        if (!r.Mistake()) continue;
        if (result.biggest < 0 ||
            r.Cost() > result.decisions[static_cast<std::size_t>(result.biggest)].Cost())
            result.biggest = static_cast<int>(result.decisions.size()) - 1;
    }
    return result;
}
