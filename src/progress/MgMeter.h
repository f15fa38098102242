#pragma once

#include <cstdint>
#include <string>

class MgJsonObject;

// The player's progress that outlives a run: both credit stocks, the level and the statistics.
// It knows nothing of the rules; the engine changes it only through the operations below.
class MgMeter {
public:
    static inline MgMeter* Instance = nullptr;

    // The most the two credit stocks may hold together in a loaded record: far beyond what play
    // reaches (a level-up pays the computer at most a few billion), and far enough below 64 bits
    // that every refill and payment the game makes after it still fits.
    static constexpr std::int64_t MaxTotalCredits = 1'000'000'000'000'000'000;

    MgMeter();
    ~MgMeter();
    MgMeter(const MgMeter&) = delete;
    MgMeter& operator=(const MgMeter&) = delete;

    int Level() const { return _level; }
    std::int64_t ComCredits() const { return _comCredits; }
    std::int64_t Credits() const { return _credits; }
    std::int64_t BiggestCredits() const { return _biggestCredits; }
    int GamesPlayed() const { return _gamesPlayed; }
    int GamesWon() const { return _gamesWon; }
    int GamesLost() const { return _gamesLost; }
    std::int64_t CoinIn() const { return _coinIn; }
    std::int64_t CoinOut() const { return _coinOut; }
    std::int64_t BiggestWins() const { return _biggestWins; }
    int Streak() const { return _streak; }
    int LongestStreak() const { return _longestStreak; }
    int RateFinished() const { return _rateFinished; }
    // The last credit movement asked for (signed: positive, the user gains), kept in the record.
    std::int64_t LastWins() const { return _lastWins; }
    // What that movement paid (signed as LastWins): less when the payer held less. Not kept in
    // the record: zero after a load until the next movement.
    std::int64_t LastPaid() const { return _lastPaid; }
    int SignedIn() const { return _signedIn; }

    void SetDefault();
    void SetCredits(std::int64_t v) { _credits = v; }
    void SetComCredits(std::int64_t v) { _comCredits = v; }
    // Stops at the tables' last level, whose opponent is then refilled at that level.
    void AddLevel();
    // Moves credits between the user (v > 0: the user gains) and the opponent; each side pays at
    // most what it holds and takes at most what it has room for, so the two stocks stay zero-sum
    // even at the top of their range.
    void WinCredits(std::int64_t v);
    void Win();
    void Lose();
    void SignIn() { _signedIn = 1; }
    void SignInPending() { _signedIn = -1; }
    void SignOut() { _signedIn = 0; }
    void Rate() { _rateFinished = 1; }

    // The compact JSON text of the record.
    std::string Save() const;
    // The same text into a buffer the caller keeps, so that saving after every game allocates
    // nothing once the buffer has grown (to TextCapacity at most).
    void SaveTo(std::string& out) const;
    // The most SaveTo writes into its buffer, whatever the figures.
    static const std::size_t TextCapacity;
    // Takes every field from the record, with the default for each missing member. A record
    // the game cannot have written is not ours to half-trust: the meter takes its defaults and
    // Load returns false. That is a member that is no integer of its field's width, a level
    // outside 1..MgLevelData::MaxLevel, credits of either side below zero or together beyond
    // 64 bits, a counter or a record amount below zero (every field but lastWins, which is
    // signed), rateFinished other than 0 or 1, signedIn other than -1, 0 or 1.
    bool Load(const MgJsonObject& json);

private:
    int _level = 1;
    std::int64_t _comCredits = 1000;
    std::int64_t _credits = 1000;
    std::int64_t _biggestCredits = 0;
    int _gamesPlayed = 0;
    int _gamesWon = 0;
    int _gamesLost = 0;
    std::int64_t _coinIn = 0;
    std::int64_t _coinOut = 0;
    std::int64_t _biggestWins = 0;
    int _streak = 0;
    int _longestStreak = 0;
    int _rateFinished = 0;
    std::int64_t _lastWins = 0;
    std::int64_t _lastPaid = 0;
    int _signedIn = 0;
};
