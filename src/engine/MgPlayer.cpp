#include "engine/MgPlayer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/MgCardAttribs.h"

namespace {
bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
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

bool MgPlayer::HaveToSelectMung2Pee() const {
    return !_mung2PeeConfirmed && contains(_hand.Mungs, 32);
}

void MgPlayer::Mung2Pee(bool b) {
    _mung2PeeConfirmed = true;
    if (!b) return;
    auto it = std::find(_hand.Mungs.begin(), _hand.Mungs.end(), 32);
    if (it == _hand.Mungs.end()) return;
    _hand.Mungs.erase(it);
    _hand.Pees.push_back(32);
}

void MgPlayer::ClearDisplays() {
    _displayed.AddAll(_displays);
    _displays.Clear();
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
    using T = MgCardAttribs::Types;
    const auto& attribs = *MgCardAttribs::Instance;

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

    _numPees = 0;
    const auto& kinds = MgCardAttribs::Table();
    constexpr int triple = static_cast<int>(T::_3Pee), twice = static_cast<int>(T::_2Pee);
    for (int card : _hand.Pees) {
        const int kind = kinds[card];
        _numPees += (kind & triple) != 0 ? 3 : (kind & twice) != 0 ? 2 : 1;
    }
    const int p = _numPees > 9 ? _numPees - 9 : 0;

    int blue = 0, red = 0, grass = 0, birds = 0;
    for (int card : _hand.Tees) {
        if (attribs.HasAttrib(card, T::Chungdan)) ++blue;
        if (attribs.HasAttrib(card, T::Hongdan)) ++red;
        if (attribs.HasAttrib(card, T::Chodan)) ++grass;
    }
    for (int card : _hand.Mungs)
        if (attribs.HasAttrib(card, T::Godori)) ++birds;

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
