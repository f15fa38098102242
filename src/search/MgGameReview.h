#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/MgRandomStream.h"
#include "engine/MgRulesKernel.h"
#include "events/MgEngineCalls.h"
#include "events/MgEvent.h"
#include "search/MgSearchOpponent.h"

class MgGameContext;

// The post-game review: every decision the user made in a game (each hand card, each go or
// stop), weighed afterwards by the master's search from the moment it was made, over the cards
// the user could not see (determinised playouts, on the very stream the master would have
// drawn at that moment, so that its best choice is the one the master would have made). Each
// choice's worth is the search's: points paid on the way, won or lost at the end, a won game
// counting MgSearchOpponent::WinBonus more.
//
// The recorder listens to the engine calls of one game context while it lives and keeps, for
// each decision of seat 0, the rules' state and the random stream as the decision found them.
class MgGameReview {
public:
    enum class Types { HandCard, GoStop };

    struct Decision {
        Types type = Types::HandCard;
        MgRulesKernel before;
        MgRandomStream stream{};
        // The hand card played; for a go or stop, 1 for go and 0 for stop.
        int chosen = -1;
    };

    // One choice of a decision: a hand card (or go, card -1 and go true, or stop).
    struct Choice {
        int card = -1;
        bool go = false;
        double mean = 0.0;
        // The standard error of the mean; 0 for a stop, whose worth is known.
        double error = 0.0;
    };

    struct Reviewed {
        Types type = Types::HandCard;
        // The seat's turn in the game, from 1.
        int turn = 0;
        std::vector<Choice> choices;
        int made = -1;  // index into choices
        int best = -1;  // index into choices
        // What the choice made gave up against the best, in the search's points (0 or more).
        double Cost() const;
        // Whether the cost is beyond the estimates' noise (twice the error of the difference).
        bool Mistake() const;
        // What the user knew: the hand and the floor, and for a go or stop the scores.
        MgRulesKernel before;
    };

    struct Result {
        std::vector<Reviewed> decisions;
        // The decision whose mistake cost the most, or -1 when none is a mistake.
        int biggest = -1;
    };

    // Starts listening to `game`'s calls (none: to those of MgGameContext::Instance, whichever
    // it is when a call comes).
    explicit MgGameReview(const MgGameContext* game = nullptr);
    ~MgGameReview();
    MgGameReview(const MgGameReview&) = delete;
    MgGameReview& operator=(const MgGameReview&) = delete;

    // The decisions of the game being played, or of the one just finished until a new game is
    // asked for; and those of the game before that.
    const std::vector<Decision>& Decisions() const { return _decisions; }
    const std::vector<Decision>& Previous() const { return _previous; }

    // Weighs every decision as the master would have; the game's own stream is left as it was.
    static Result Review(const std::vector<Decision>& decisions);
    static Reviewed Review(const Decision& decision);

    // The level whose search weighs the choices.
    static constexpr MgOpponentLevels Level = MgOpponentLevels::Master;

private:
    void _onCalled(const void* engine, const char* name, MgEngineCalls::Args args);
    using Calls = decltype(MgEngineCalls::Called);

    const MgGameContext* _game;
    std::vector<Decision> _decisions;
    std::vector<Decision> _previous;
};
