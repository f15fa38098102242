/*
 * Copies one seat's counts, flags and score out of the rules kernel into the form the views read,
 * and turns the score into text lines. MirrorCounts takes the seat and hands its score on to
 * TakeScore, which stores the figures at once but only marks the lines stale when a number they
 * depend on has changed. The next read of either list then calls _writeLines, which fills both
 * together.
 */
#include "engine/MgPlayer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine/MgCardAttribs.h"
#include "engine/MgKernelScore.h"

namespace {
bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

MgPlayer::MgPlayer(int n) : _index(n), _hand(n) {
    _bbucks.reserve(4);
    _waves.reserve(12);
    _scoreDetails.reserve(12);
    _scoreXDetails.reserve(4);
}

bool MgPlayer::IsMyBbuck(int cardIndex) const {
    // A bonus card or placeholder has no month, so it is never anyone's bbuck.
    return cardIndex < MgCardAttribs::NumMonthCards && contains(_bbucks, cardIndex / 4);
}

// True once the shake question for the card's month is answered, whether with yes or no. The upper
// bound on the month keeps the shift inside the 16-bit word.
bool MgPlayer::IsWaveConfirmed(int cardIndex) const {
    const int month = cardIndex / 4;
    return month >= 0 && month < 16 && ((_wavesConfirmed >> month) & 1) != 0;
}

void MgPlayer::_addLine(std::vector<std::string>& lines, const char* label, int value) {
    // Short enough to stay inside the string's own buffer: no allocation once the list has room.
    char buffer[32];
    // The label and the digits together must fit in the 32 bytes, since the label is copied
    // without a check. No terminating zero is written, so the string is built from the length.
    const std::size_t labelLength = std::strlen(label);
    std::memcpy(buffer, label, labelLength);
    auto end = std::to_chars(buffer + labelLength, buffer + sizeof(buffer), value).ptr;
    lines.emplace_back(buffer, static_cast<std::size_t>(end - buffer));
}

void MgPlayer::MirrorCounts(const MgRulesKernel::Seat& seat) {
    // Within a game stuck piles and shakes are only ever added; a new deal clears the seat
    // first.
    if (_bbucks.size() != seat.bbucks.size)
        _bbucks.assign(seat.bbucks.at.begin(), seat.bbucks.at.begin() + seat.bbucks.size);
    if (_waves.size() != seat.waves.size)
        _waves.assign(seat.waves.at.begin(), seat.waves.at.begin() + seat.waves.size);
    _wavesConfirmed = seat.wavesConfirmed;
    _numBombs = seat.numBombs;
    _numGoes = seat.numGoes;
    _lastGoScore = seat.lastGoScore;
    _mung2PeeConfirmed = seat.mung2PeeConfirmed;
    _chongtongFinished = seat.chongtongFinished;
    _displays = MgPaytableSet::FromBits(seat.displays);
    _displayed = MgPaytableSet::FromBits(seat.displayed);
    TakeScore(seat.score);
}

void MgPlayer::TakeScore(const MgKernelScore& s) {
    _numGwangs = s.numGwangs;
    _numMungs = s.numMungs;
    _numTees = s.numTees;
    _numPees = s.numPees;
    _mungDouble = s.mungDouble;
    _basicScore = s.basicScore;
    _factorGo = s.factorGo;
    _factorWave = s.factorWave;
    _factorBomb = s.factorBomb;
    _factorMung = s.factorMung;
    _score = s.score;
    _finalScore = s.finalScore;

    // The lines follow from these numbers alone; the texts are written when next read after
    // one of them changed.
    const LineInputs inputs{s.g,        s.a,          s.t,          s.p,         s.godori,
                            s.chungdan, s.hongdan,    s.chodan,     s.chongtong, s.goes,
                            s.factorGo, s.factorWave, s.factorBomb, s.mungDouble};
    // A new player's empty lists already agree with the default inputs, so nothing is marked stale
    // until a score differs from them.
    if (inputs != _lineInputs) {
        _lineInputs = inputs;
        _linesStale = true;
    }
}

// Const because a read of the lists sets it off; the lists and the stale flag are mutable for that
// reason. The order of the tests is the order of the lines.
void MgPlayer::_writeLines() const {
    const LineInputs& in = _lineInputs;
    _linesStale = false;
    _scoreDetails.clear();
    _scoreXDetails.clear();
    if (in.g > 0) _addLine(_scoreDetails, "광+", in.g);
    if (in.a > 0) _addLine(_scoreDetails, "열끗+", in.a);
    if (in.t > 0) _addLine(_scoreDetails, "띠+", in.t);
    if (in.p > 0) _addLine(_scoreDetails, "피+", in.p);
    if (in.godori) _scoreDetails.emplace_back("고도리+5");
    if (in.chungdan) _scoreDetails.emplace_back("청단+3");
    if (in.hongdan) _scoreDetails.emplace_back("홍단+3");
    if (in.chodan) _scoreDetails.emplace_back("초단+3");
    if (in.chongtong) _addLine(_scoreDetails, "총통+", 7);
    if (in.goes > 0) _addLine(_scoreDetails, "고+", in.goes);
    // A factor of 1 changes nothing and gets no line. With goes 3 and factorGo 2, the first list
    // gets "고+3" and this one "고x2".
    if (in.factorGo > 1) _addLine(_scoreXDetails, "고x", in.factorGo);
    if (in.factorWave > 1) _addLine(_scoreXDetails, "흔듦x", in.factorWave);
    if (in.factorBomb > 1) _addLine(_scoreXDetails, "폭탄x", in.factorBomb);
    if (in.mungDouble) _scoreXDetails.emplace_back("멍따x2");
}
