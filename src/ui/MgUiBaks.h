#pragma once

#include <array>
#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgVec3.h"
#include "platform/MgView.h"

class MgNode;

// The bak warnings of a seat: shown while the seat would pay double if the other seat won now,
// for an empty bright pile against three brights or more, no animals against five or more, or
// one to seven pees against a pee value of ten or more. Each sits at the first place of the
// pile it warns about.
class MgUiBaks : public MgView {
public:
    int index = 0;
    MgNode* gwang = nullptr;
    MgNode* mung = nullptr;
    MgNode* pee = nullptr;
    std::string animNameEntrance = "entrance";
    std::string animNameExit = "exit";
    MgVec3 relativePosition;

    // A closing warning plays its exit clip this long before it is hidden.
    static constexpr float ExitSeconds = 0.1f;

    enum class WarningTypes { Gwang = 0, Mung = 1, Pee = 2 };
    // Whether a warning is up (its exit, if playing, does not count).
    bool IsOpened(WarningTypes w) const { return _opened[static_cast<std::size_t>(w)]; }

protected:
    void OnStart() override;
    // Beside the piles of the new layout, shown or hidden as they were.
    void OnRelay(const MgView* built) override;

private:
    // Each warning beside the first card of its pile.
    void _place();
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);
    void _onSubGameNewGame(const void* sender, MgGameEvent::Cards, MgGameEvent::Cards,
                           MgGameEvent::Cards);
    void _onScoreChanged(const void* sender, int playerIndex, int turn, int numGwangs, int numMungs,
                         int numTees, int numPees, int scorePee, int basicScore, int score);
    MgNode* _node(std::size_t w) const;
    // Shows warning w, or closes it, so that it is up exactly while `threat` holds.
    void _follow(std::size_t w, bool threat);
    void _open(std::size_t w);
    void _close(std::size_t w);
    void _closeAll();
    MgSequence _closeSequence(std::size_t w);

    std::array<bool, 3> _opened{};
    std::array<MgSequenceHandle, 3> _closing{};

    MgSubscription _newGame = WhileActive<&MgUiBaks::_onNewGame>(MgGameEvent::NewGame);
    MgSubscription _subGameNewGame =
        WhileActive<&MgUiBaks::_onSubGameNewGame>(MgGameEvent::SubGameNewGame);
    MgSubscription _scoreChanged =
        WhileActive<&MgUiBaks::_onScoreChanged>(MgGameEvent::ScoreChanged);
};
