#include "engine/MgPlayer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine/MgCardAttribs.h"

namespace {
bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// What a captured card adds to its seat's score, one lane of 16 bits each, so that a pile is
// summed in one pass without a branch per card: the pee value (0), a blue (1), red (2) or grass
// (3) ribbon set card.
constexpr int kBlueLane = 16, kRedLane = 32, kGrassLane = 48;

struct ScoreTables {
    std::array<std::uint64_t, MgCardAttribs::NumCards> lanes{};
    std::array<std::uint8_t, MgCardAttribs::NumCards> bird{};
};

ScoreTables makeScoreTables() {
    using T = MgCardAttribs::Types;
    const auto& kinds = MgCardAttribs::Table();
    auto has = [](int kind, T type) { return (kind & static_cast<int>(type)) != 0; };
    ScoreTables tables;
    for (int card = 0; card < MgCardAttribs::NumCards; ++card) {
        const int kind = kinds[card];
        const std::uint64_t pee = has(kind, T::_3Pee) ? 3 : has(kind, T::_2Pee) ? 2 : 1;
        tables.lanes[card] = pee | std::uint64_t{has(kind, T::Chungdan)} << kBlueLane |
                             std::uint64_t{has(kind, T::Hongdan)} << kRedLane |
                             std::uint64_t{has(kind, T::Chodan)} << kGrassLane;
        tables.bird[card] = has(kind, T::Godori) ? 1 : 0;
    }
    return tables;
}

// The card table is a constant, so it is complete before this is built.
const ScoreTables kScoreTables = makeScoreTables();

int lane(std::uint64_t sum, int shift) {
    return static_cast<int>((sum >> shift) & 0xffff);
}
}  // namespace

MgPlayer::MgPlayer(int n) : _index(n), _hand(n) {
    _bbucks.reserve(4);
    _waves.reserve(12);
    _wavesConfirmed.reserve(12);
    _scoreDetails.reserve(12);
    _scoreXDetails.reserve(4);
}

void MgPlayer::Clear() {
    _numGoes = 0;
    _numBombs = 0;
    _lastGoScore = Player2BasicScore - 1;
    _chongtongFinished = false;
    _bbucks.clear();
    _waves.clear();
    _wavesConfirmed.clear();
    _mung2PeeConfirmed = false;
    _displays.Clear();
    _displayed.Clear();
    _hand.Clear();
    CalculateScore();
}

void MgPlayer::Bbuck(int cardIndex) {
    _bbucks.push_back(cardIndex / 4);
}

bool MgPlayer::IsMyBbuck(int cardIndex) const {
    // A bonus card or placeholder has no month, so it is never anyone's bbuck.
    return cardIndex < MgCardAttribs::NumMonthCards && contains(_bbucks, cardIndex / 4);
}

void MgPlayer::Wave(int cardIndex, bool result) {
    _wavesConfirmed.push_back(cardIndex / 4);
    if (result) _waves.push_back(cardIndex / 4);
}

bool MgPlayer::IsWaveConfirmed(int cardIndex) const {
    return contains(_wavesConfirmed, cardIndex / 4);
}

void MgPlayer::Mung2Pee(bool b) {
    _mung2PeeConfirmed = true;
    if (!b) return;
    auto it = std::find(_hand.Mungs.begin(), _hand.Mungs.end(), 32);
    if (it == _hand.Mungs.end()) return;
    _hand.Mungs.erase(it);
    _hand.Pees.push_back(32);
}

void MgPlayer::_addToDisplay(MgConst::PaytableTypes type) {
    if (!_displayed.Contains(type)) _displays.Add(type);
}

void MgPlayer::addLine(std::vector<std::string>& lines, const char* label, int value) {
    // Short enough to stay inside the string's own buffer: no allocation once the list has room.
    char buffer[32];
    const std::size_t labelLength = std::strlen(label);
    std::memcpy(buffer, label, labelLength);
    auto end = std::to_chars(buffer + labelLength, buffer + sizeof(buffer), value).ptr;
    lines.emplace_back(buffer, static_cast<std::size_t>(end - buffer));
}

int MgPlayer::Go() {
    _lastGoScore = _basicScore;
    return ++_numGoes;
}

void MgPlayer::CalculateScore() {
    using P = MgConst::PaytableTypes;

    _numGwangs = static_cast<int>(_hand.Gwangs.size());
    _numMungs = static_cast<int>(_hand.Mungs.size());
    _numTees = static_cast<int>(_hand.Tees.size());

    int g = 0;
    if (_numGwangs == 3) {
        if (contains(_hand.Gwangs, 44)) {
            g = 2;
            _addToDisplay(P::Bi3gwang);
        } else {
            g = 3;
            _addToDisplay(P::_3gwang);
        }
    } else if (_numGwangs == 4) {
        g = 4;
        _addToDisplay(P::_4gwang);
    } else if (_numGwangs == 5) {
        g = 15;
        _addToDisplay(P::_5gwang);
    }

    int a = 0;
    _mungDouble = false;
    if (_numMungs > 4) {
        a = _numMungs - 4;
        if (_numMungs > 6) _mungDouble = true;
    }

    const int t = _numTees > 4 ? _numTees - 4 : 0;

    const auto& lanes = kScoreTables.lanes;
    std::uint64_t pees = 0;
    for (int card : _hand.Pees)
        pees += lanes[card];
    _numPees = lane(pees, 0);
    const int p = _numPees > 9 ? _numPees - 9 : 0;

    // A set scores with all three of its cards, so piles shorter than that need no look.
    std::uint64_t ribbons = 0;
    if (_numTees >= 3)
        for (int card : _hand.Tees)
            ribbons += lanes[card];
    const int blue = lane(ribbons, kBlueLane), red = lane(ribbons, kRedLane),
              grass = lane(ribbons, kGrassLane);
    int birds = 0;
    if (_numMungs >= 3)
        for (int card : _hand.Mungs)
            birds += kScoreTables.bird[card];

    const bool godori = birds == 3, chungdan = blue == 3, hongdan = red == 3, chodan = grass == 3;
    _basicScore = a + g + t + p + (godori ? 5 : 0) + (chungdan ? 3 : 0) + (hongdan ? 3 : 0) +
                  (chodan ? 3 : 0) + (_chongtongFinished ? 7 : 0);
    _factorGo = _numGoes > 2 ? 1 << (_numGoes - 2) : 1;
    _factorWave = _waves.empty() ? 1 : 1 << static_cast<int>(_waves.size());
    _factorBomb = _numBombs >= 1 ? 1 << _numBombs : 1;
    _factorMung = _mungDouble ? 2 : 1;
    _score = _basicScore + _numGoes;
    _finalScore = _score * _factorGo * _factorWave * _factorBomb * _factorMung;

    // The lines follow from these numbers alone; the texts are written when next read after
    // one of them changed.
    const LineInputs inputs{g,           a,          t,
                            p,           godori,     chungdan,
                            hongdan,     chodan,     _chongtongFinished,
                            _numGoes,    _factorGo,  _factorWave,
                            _factorBomb, _mungDouble};
    if (inputs != _lineInputs) {
        _lineInputs = inputs;
        _linesStale = true;
    }
    announce(chungdan, hongdan, chodan, godori);
}

void MgPlayer::_writeLines() const {
    const LineInputs& in = _lineInputs;
    _linesStale = false;
    _scoreDetails.clear();
    _scoreXDetails.clear();
    if (in.g > 0) addLine(_scoreDetails, "광+", in.g);
    if (in.a > 0) addLine(_scoreDetails, "열끗+", in.a);
    if (in.t > 0) addLine(_scoreDetails, "띠+", in.t);
    if (in.p > 0) addLine(_scoreDetails, "피+", in.p);
    if (in.godori) _scoreDetails.emplace_back("고도리+5");
    if (in.chungdan) _scoreDetails.emplace_back("청단+3");
    if (in.hongdan) _scoreDetails.emplace_back("홍단+3");
    if (in.chodan) _scoreDetails.emplace_back("초단+3");
    if (in.chongtong) addLine(_scoreDetails, "총통+", 7);
    if (in.goes > 0) addLine(_scoreDetails, "고+", in.goes);
    if (in.factorGo > 1) addLine(_scoreXDetails, "고x", in.factorGo);
    if (in.factorWave > 1) addLine(_scoreXDetails, "흔듦x", in.factorWave);
    if (in.factorBomb > 1) addLine(_scoreXDetails, "폭탄x", in.factorBomb);
    if (in.mungDouble) _scoreXDetails.emplace_back("멍따x2");
}

void MgPlayer::announce(bool chungdan, bool hongdan, bool chodan, bool godori) {
    using P = MgConst::PaytableTypes;
    if (chungdan) _addToDisplay(P::Chungdan);
    if (hongdan) _addToDisplay(P::Hongdan);
    if (chodan) _addToDisplay(P::Chodan);
    if (godori) _addToDisplay(P::Godori);
}
