/*
 * Packs a game record into a compact run of bytes and reads it back. Encode and DecodeInto walk
 * the same fields in the same order with no tags between them, so a change to one needs the same
 * change to the other and, for stored records, a new version. Reading goes through Reader, which
 * remembers the first failure, so whole groups of fields are read before Ok is asked. The duel has
 * its own pair of functions and also forms the tail of a full record.
 */
#include "progress/MgGameRecord.h"

#include <limits>

namespace {

// Figures as LEB128: seven bits a byte, low bits first; signed ones zigzagged first so that a
// small loss takes one byte as a small win does.
void putUnsigned(std::vector<std::uint8_t>& out, std::uint64_t v) {
    // The top bit says that more follows: 300 leaves as 0xAC, 0x02, that is 44 with the bit set
    // and then 2.
    while (v >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
}

void putSigned(std::vector<std::uint8_t>& out, std::int64_t v) {
    // The sign moves to the lowest bit: 3 becomes 6 and -3 becomes 5, so figures from -64 to 63
    // fit in one byte.
    putUnsigned(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}

// Reads in sequence from bytes it does not own, which must outlive it. Once _ok is false it stays
// false, so a caller may read on and check at the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    bool Ok() const { return _ok; }
    bool AtEnd() const { return _at == _bytes.size(); }

    std::uint8_t Byte() {
        // Past the end it gives 0, whose clear top bit also ends the loop in Unsigned.
        if (_at >= _bytes.size()) {
            _ok = false;
            return 0;
        }
        return _bytes[_at++];
    }
    std::uint64_t Unsigned() {
        std::uint64_t v = 0;
        // Ten bytes at most, with shifts 0 to 63; a tenth byte that still announces another
        // refuses the record.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte();
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) return v;
        }
        _ok = false;
        return 0;
    }
    std::int64_t Signed() {
        const std::uint64_t z = Unsigned();
        // Undoes the zigzag: for 5 the half is 2 and the odd bit makes a mask of all ones, which
        // gives -3.
        return static_cast<std::int64_t>((z >> 1) ^ (~(z & 1) + 1));
    }
    // A count or a small figure: refused beyond `limit`.
    int Small(std::uint64_t limit) {
        // The limits passed in stay within an int, so the cast keeps the value. After any failure
        // the result is 0, even for a figure that was itself in range.
        const std::uint64_t v = Unsigned();
        if (v > limit) _ok = false;
        return _ok ? static_cast<int>(v) : 0;
    }
    std::int64_t Credits() {
        const std::uint64_t v = Unsigned();
        // A negative figure written as unsigned comes back above this bound and is refused.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) _ok = false;
        return _ok ? static_cast<std::int64_t>(v) : 0;
    }
    std::uint64_t Word() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return v;
    }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
    bool _ok = true;
};

constexpr std::uint64_t kMaxCard = 63;
constexpr std::uint64_t kMaxCount = 1000;
constexpr std::uint64_t kMaxFigure = std::numeric_limits<std::int32_t>::max();

void putPlays(std::vector<std::uint8_t>& out, const MgGameRecord::Plays& p) {
    // The order of this list is the stored order and must match the one in readPlays.
    for (int v : {p.goes, p.shakes, p.bombs, p.bbucks, p.jjocks, p.ddadaks, p.sweeps, p.steals})
        putUnsigned(out, static_cast<std::uint64_t>(v));
}

MgGameRecord::Plays readPlays(Reader& in) {
    MgGameRecord::Plays p;
    for (int* v :
         {&p.goes, &p.shakes, &p.bombs, &p.bbucks, &p.jjocks, &p.ddadaks, &p.sweeps, &p.steals})
        *v = in.Small(kMaxCount);
    return p;
}

// A duel's card is one of the duel's twenty, or none yet.
void putCard(std::vector<std::uint8_t>& out, int card) {
    // Shifted by one so that -1, no card, is stored as 0; readCard shifts it back.
    putUnsigned(out, static_cast<std::uint64_t>(card + 1));
}

int readCard(Reader& in) {
    return in.Small(kMaxCard + 1) - 1;
}

std::optional<MgGameRecord::Duel> readDuel(Reader& in) {
    MgGameRecord::Duel duel;
    duel.stake = in.Credits();
    for (int& card : duel.myCards)
        card = readCard(in);
    for (int& card : duel.comCards)
        card = readCard(in);
    duel.result = in.Small(kMaxCount) - 1;
    duel.paid = in.Signed();
    // Does not ask for the end of the bytes, which is left to DecodeInto and DecodeDuel.
    if (!in.Ok()) return std::nullopt;
    return duel;
}

}  // namespace

void MgGameRecord::Encode(std::vector<std::uint8_t>& out) const {
    out.clear();
    out.push_back(Version);
    putUnsigned(out, static_cast<std::uint64_t>(started));
    putUnsigned(out, static_cast<std::uint64_t>(opponentLevel));
    putUnsigned(out, static_cast<std::uint64_t>(level));
    putUnsigned(out, static_cast<std::uint64_t>(stake));
    putUnsigned(out, static_cast<std::uint64_t>(first));
    putUnsigned(out, static_cast<std::uint64_t>(numNagaries));
    putUnsigned(out, static_cast<std::uint64_t>(numPlays));
    putUnsigned(out, static_cast<std::uint64_t>(eventNTimes));
    putUnsigned(out, static_cast<std::uint64_t>(creditsBefore));
    putUnsigned(out, static_cast<std::uint64_t>(comCreditsBefore));
    // The random state goes out as eight fixed bytes a word, lowest first, because its large
    // values could take up to ten bytes each in the seven-bit form.
    for (std::uint64_t word : shuffle)
        for (int i = 0; i < 8; ++i)
            out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
    putUnsigned(out, decisions.size());
    for (const Decision& d : decisions) {
        // Seat and type share a byte, with the seat in the top bit: type 3 is 0x03 for seat 0 and
        // 0x83 for seat 1. Types without a card take no second byte, so HasCard must agree between
        // writing and reading.
        out.push_back(static_cast<std::uint8_t>((d.seat & 1) << 7 | static_cast<int>(d.type)));
        if (Decision::HasCard(d.type)) out.push_back(static_cast<std::uint8_t>(d.card));
    }
    putUnsigned(out, static_cast<std::uint64_t>(hints));
    // Says which tails follow: 1 for the result, 2 for the duel, 3 for both.
    out.push_back(static_cast<std::uint8_t>((finished ? 1 : 0) | (duel ? 2 : 0)));
    if (finished) {
        // The end as the time the game took, which is a small figure.
        putUnsigned(out, static_cast<std::uint64_t>(ended >= started ? ended - started : 0));
        // Shifted like a card, as -1 stands for no winner.
        putUnsigned(out, static_cast<std::uint64_t>(winner + 1));
        putUnsigned(out, static_cast<std::uint64_t>(endType));
        putUnsigned(out, static_cast<std::uint64_t>(score));
        putUnsigned(out, static_cast<std::uint64_t>(factor));
        putUnsigned(out, static_cast<std::uint64_t>(baks));
        putSigned(out, amount);
        putUnsigned(out, static_cast<std::uint64_t>(creditsAfter));
        putUnsigned(out, static_cast<std::uint64_t>(comCreditsAfter));
        putPlays(out, plays[0]);
        putPlays(out, plays[1]);
    }
    if (duel) {
        // EncodeDuel clears its output first, so writing straight into out would wipe the record
        // built so far.
        std::vector<std::uint8_t> bytes;
        EncodeDuel(*duel, bytes);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
}

std::vector<std::uint8_t> MgGameRecord::Encode() const {
    std::vector<std::uint8_t> out;
    out.reserve(192);
    Encode(out);
    return out;
}

// On false r is already reset and may be partly filled, so its contents must not be used.
bool MgGameRecord::DecodeInto(std::span<const std::uint8_t> bytes, MgGameRecord& r) {
    // The decisions' room is kept for the next record read into the same one.
    std::vector<Decision> decisions = std::move(r.decisions);
    decisions.clear();
    r = MgGameRecord{};
    r.decisions = std::move(decisions);
    Reader in(bytes);
    const std::uint8_t version = in.Byte();
    if (version < FirstVersion || version > Version) return false;
    r.started = in.Credits();
    r.opponentLevel = in.Small(kMaxCount);
    r.level = in.Small(kMaxFigure);
    r.stake = in.Credits();
    r.first = in.Small(1);
    r.numNagaries = in.Small(kMaxFigure);
    r.numPlays = in.Small(kMaxCount);
    r.eventNTimes = in.Small(kMaxFigure);
    r.creditsBefore = in.Credits();
    r.comCreditsBefore = in.Credits();
    for (std::uint64_t& word : r.shuffle)
        word = in.Word();
    const std::uint64_t count = in.Unsigned();
    // Checked before the reserve, so that a damaged count does not ask for a huge block of memory.
    if (!in.Ok() || count > MaxDecisions) return false;
    r.decisions.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint8_t head = in.Byte();
        Decision d;
        d.seat = head >> 7;
        const int type = head & 0x7f;
        // Refused before the cast, so that no value outside the known types gets into the list.
        if (type >= NumDecisionTypes) return false;
        d.type = static_cast<DecisionTypes>(type);
        if (Decision::HasCard(d.type)) {
            d.card = in.Byte();
            if (d.card > static_cast<int>(kMaxCard)) return false;
        }
        r.decisions.push_back(d);
    }
    // Version 1 has no such field; reading it there would take the flags byte for hints and shift
    // all that follows.
    if (version >= 2) r.hints = in.Small(kMaxFigure);
    const std::uint8_t flags = in.Byte();
    if (flags > 3) return false;
    r.finished = (flags & 1) != 0;
    if (r.finished) {
        // Stored as a duration: a start of 1000 and a stored 90 give an end of 1090.
        r.ended = r.started + in.Credits();
        r.winner = in.Small(2) - 1;
        r.endType = in.Small(kMaxCount);
        r.score = in.Small(kMaxFigure);
        r.factor = in.Small(kMaxFigure);
        r.baks = in.Small(15);
        r.amount = in.Signed();
        r.creditsAfter = in.Credits();
        r.comCreditsAfter = in.Credits();
        r.plays[0] = readPlays(in);
        r.plays[1] = readPlays(in);
    }
    if ((flags & 2) != 0) {
        r.duel = readDuel(in);
        if (!r.duel) return false;
    }
    // Bytes left over refuse the record just as missing ones do.
    return in.Ok() && in.AtEnd();
}

std::optional<MgGameRecord> MgGameRecord::Decode(std::span<const std::uint8_t> bytes) {
    MgGameRecord r;
    if (!DecodeInto(bytes, r)) return std::nullopt;
    return r;
}

void MgGameRecord::EncodeDuel(const Duel& duel, std::vector<std::uint8_t>& out) {
    out.clear();
    putUnsigned(out, static_cast<std::uint64_t>(duel.stake));
    for (int card : duel.myCards)
        putCard(out, card);
    for (int card : duel.comCards)
        putCard(out, card);
    putUnsigned(out, static_cast<std::uint64_t>(duel.result + 1));
    putSigned(out, duel.paid);
}

std::optional<MgGameRecord::Duel> MgGameRecord::DecodeDuel(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    auto duel = readDuel(in);
    if (!duel || !in.AtEnd()) return std::nullopt;
    return duel;
}

// Counts every entry of seat 0, yes and no answers as well as cards. Level entries are recorded
// for seat 1 and so stay out.
int MgGameRecord::NumUserDecisions() const {
    int n = 0;
    for (const Decision& d : decisions)
        if (d.seat == 0) ++n;
    return n;
}
