#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/MgHand.h"
#include "engine/MgPaytableSet.h"
#include "engine/MgRulesKernel.h"

// One seat as the views read it: its cards, counts and score as the rules kernel last left
// them.
class MgPlayer {
public:
    // The lowest basic score at which a seat of a two-seat game may first stop.
    static constexpr int Player2BasicScore = 7;

    explicit MgPlayer(int n);

    MgHand& Hand() { return _hand; }
    const MgHand& Hand() const { return _hand; }
    int Index() const { return _index; }

    bool IsMyBbuck(int cardIndex) const;
    int NumBbucks() const { return static_cast<int>(_bbucks.size()); }
    const std::vector<int>& Bbucks() const { return _bbucks; }

    bool IsWaveConfirmed(int cardIndex) const;
    const std::vector<int>& Waves() const { return _waves; }

    int NumBombs() const { return _numBombs; }
    // Shakes and bombs together.
    int NumWaves() const { return static_cast<int>(_waves.size()) + _numBombs; }

    bool Mung2PeeConfirmed() const { return _mung2PeeConfirmed; }

    bool IsChongtongFinished() const { return _chongtongFinished; }

    // Combinations newly reached and not yet announced; the set is live.
    MgPaytableSet& Displays() { return _displays; }
    const MgPaytableSet& Displays() const { return _displays; }
    const MgPaytableSet& Displayed() const { return _displayed; }
    // Takes the counts, answers, announcements and score of the seat as the rules kernel holds
    // them (the game context's kernel decides them; the card lists are mirrored apart).
    void MirrorCounts(const MgRulesKernel::Seat& seat);
    // Takes the figures of a score and the lines written from it.
    void TakeScore(const MgKernelScore& s);
    bool IsGoStopAvailable() const { return _lastGoScore < _basicScore; }

    int NumGoes() const { return _numGoes; }
    int NumGwangs() const { return _numGwangs; }
    int NumMungs() const { return _numMungs; }
    int NumTees() const { return _numTees; }
    int NumPees() const { return _numPees; }
    int BasicScore() const { return _basicScore; }
    int Score() const { return _score; }
    int FinalScore() const { return _finalScore; }
    int LastGoScore() const { return _lastGoScore; }
    bool MungDouble() const { return _mungDouble; }
    int FactorGo() const { return _factorGo; }
    int FactorWave() const { return _factorWave; }
    int FactorBomb() const { return _factorBomb; }
    int FactorMung() const { return _factorMung; }
    // The lines are live: the scoring rewrites them in place. They are written when first read
    // after a scoring changed them, since play itself never reads them.
    const std::vector<std::string>& ScoreDetails() const {
        if (_linesStale) _writeLines();
        return _scoreDetails;
    }
    const std::vector<std::string>& ScoreXDetails() const {
        if (_linesStale) _writeLines();
        return _scoreXDetails;
    }

private:
    // What the score lines are written from; equal inputs give equal lines.
    struct LineInputs {
        int g = 0, a = 0, t = 0, p = 0;
        bool godori = false, chungdan = false, hongdan = false, chodan = false, chongtong = false;
        int goes = 0, factorGo = 1, factorWave = 1, factorBomb = 1;
        bool mungDouble = false;
        bool operator==(const LineInputs&) const = default;
    };

    static void _addLine(std::vector<std::string>& lines, const char* label, int value);
    void _writeLines() const;

    int _index;
    MgHand _hand;
    std::vector<int> _bbucks;
    std::vector<int> _waves;
    std::uint16_t _wavesConfirmed = 0;  // months whose shake question is answered
    bool _mung2PeeConfirmed = false;
    MgPaytableSet _displays;
    MgPaytableSet _displayed;
    bool _chongtongFinished = false;
    int _numGwangs = 0;
    int _numMungs = 0;
    int _numTees = 0;
    int _numPees = 0;
    mutable std::vector<std::string> _scoreDetails;
    mutable std::vector<std::string> _scoreXDetails;
    mutable bool _linesStale = false;
    int _lastGoScore = 0;
    int _basicScore = 0;
    int _score = 0;
    int _finalScore = 0;
    int _numGoes = 0;
    int _numBombs = 0;
    bool _mungDouble = false;
    int _factorGo = 1;
    int _factorWave = 1;
    int _factorBomb = 1;
    int _factorMung = 1;
    LineInputs _lineInputs;
};
