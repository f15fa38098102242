#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

template <typename... Args>
class MgEvent;
class MgGameContext;
class MgHeadlessTable;
class MgPaytableSet;
class MgPlayer;

// A fingerprint of everything a played game shows: every engine call of the table with its
// arguments and answer, every event with its arguments, the lists and figures the views read
// after each call, and the meter and its stored record after each game. Two engines that play a
// seeded game to the same fingerprint played it the same way.
//
// Create it before the table, so that its handlers hear each event before the table's and the
// events are folded in the order they were emitted.
class MgGameTrace {
public:
    MgGameTrace();
    ~MgGameTrace();
    MgGameTrace(const MgGameTrace&) = delete;
    MgGameTrace& operator=(const MgGameTrace&) = delete;

    // Folds in the call the table has just made and the state it left.
    void AfterCall(const MgHeadlessTable& table);
    // Folds in the meter and the stored record, and returns the hash of the game just played;
    // the next game starts from a fresh hash.
    std::uint64_t FinishGame(const MgHeadlessTable& table);
    // The hash of the game so far.
    std::uint64_t Running() const { return _hash; }

    // Plays a block of seeded games the way every recording does: `games` games on a fresh
    // table seeded with `seed`, records kept in memory. Returns the combined hash of its games;
    // `perCall` hears the game's number and the running hash after every engine call.
    using PerCall =
        std::function<void(std::int64_t game, const MgHeadlessTable& table, std::uint64_t hash)>;
    static std::uint64_t PlayBlock(std::uint64_t seed, std::int64_t games,
                                   const PerCall& perCall = {});

    // Combines a sequence of hashes (the games of a block, the blocks of a run) into one.
    static std::uint64_t Combine(std::uint64_t combined, std::uint64_t next);

    template <typename T>
    void Mix(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            _word(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        } else if constexpr (std::is_same_v<T, float>) {
            std::uint32_t bits = 0;
            static_assert(sizeof bits == sizeof value);
            __builtin_memcpy(&bits, &value, sizeof bits);
            _word(bits);
        } else if constexpr (std::is_integral_v<T>) {
            _word(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        } else {
            _mixObject(value);
        }
    }

private:
    struct Subscription;
    template <typename... Args>
    struct EventHasher;

    template <typename... Args>
    void _listen(MgEvent<const void*, Args...>& event);
    void _word(std::uint64_t v) { _hash = (_hash ^ v) * 0x100000001b3ull; }
    void _mixObject(const std::vector<int>& list);
    void _mixObject(std::string_view text);
    void _mixObject(const std::vector<std::string>& lines);
    void _mixObject(const MgPaytableSet& set);
    void _mixObject(const MgPlayer& seat);
    template <typename T, std::size_t N>
    void _mixObject(const std::array<T, N>& values) {
        for (const T& v : values)
            Mix(v);
    }
    void _mixState(const MgGameContext& context);

    std::uint64_t _hash;
    std::vector<std::unique_ptr<Subscription>> _subscriptions;
};
