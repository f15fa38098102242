/*
 * Keeps a set of enumeration values as one bit each in a 16-bit word, so that joining, testing and
 * comparing sets are single word operations. An iterator works on its own copy of the word and
 * strikes out the lowest bit at each step, so a running loop does not notice when the set itself
 * is altered.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/MgConst.h"

// An ordered set of combinations, kept as bits: iteration yields them by enumeration value.
class MgPaytableSet {
public:
    using Type = MgConst::PaytableTypes;

    void Add(Type t) { _bits |= bit(t); }
    void Remove(Type t) { _bits &= static_cast<std::uint16_t>(~bit(t)); }
    bool Contains(Type t) const { return (_bits & bit(t)) != 0; }
    bool Empty() const { return _bits == 0; }
    int Count() const { return __builtin_popcount(_bits); }
    void Clear() { _bits = 0; }
    void AddAll(const MgPaytableSet& other) { _bits |= other._bits; }
    bool operator==(const MgPaytableSet&) const = default;
    // The set whose bit k holds PaytableTypes value k.
    static MgPaytableSet FromBits(std::uint16_t bits) {
        MgPaytableSet set;
        set._bits = bits;
        return set;
    }
    std::uint16_t Bits() const { return _bits; }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Type;
        using difference_type = std::ptrdiff_t;
        using pointer = const Type*;
        using reference = Type;

        Iterator(std::uint16_t bits) : _bits(bits) {}  // NOLINT
        Type operator*() const { return static_cast<Type>(__builtin_ctz(_bits)); }
        Iterator& operator++() {
            // Masking with the word less one clears the lowest set bit: 0b1010 becomes 0b1000, so
            // value 1 is followed by value 3. An iterator with no bit left equals end() and must
            // not be read.
            _bits &= static_cast<std::uint16_t>(_bits - 1);
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& other) const { return _bits == other._bits; }

    private:
        std::uint16_t _bits;
    };
    Iterator begin() const { return Iterator(_bits); }
    Iterator end() const { return Iterator(0); }

private:
    // The value must lie from 0 to 15; a value of 16 would lose its bit in the cast.
    static std::uint16_t bit(Type t) {
        return static_cast<std::uint16_t>(1u << static_cast<int>(t));
    }
    std::uint16_t _bits = 0;
};
