#pragma once

#include <array>
#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgView.h"

class MgNode;

// The alarms of a seat: five brights, the birds and the three ribbon sets it is one card away
// from. The ribbon alarms line up from left to right in the order they came up.
class MgUiBisang : public MgView {
public:
    int index = 0;
    MgNode* ogwang = nullptr;
    MgNode* godori = nullptr;
    MgNode* chungdan = nullptr;
    MgNode* hongdan = nullptr;
    MgNode* chodan = nullptr;
    std::string animNameEntrance = "entrance";
    std::string animNameExit = "exit";
    // The row's height above (or below) the seat's first bright slot.
    float relativeY = 0.0f;
    float relativeYForTablet = 0.0f;

    static constexpr float ExitSeconds = 0.1f;
    // The distance between two ribbon alarms side by side.
    static constexpr float RibbonStep = 70.0f;

    enum class AlarmTypes { Ogwang = 0, Godori = 1, Chungdan = 2, Hongdan = 3, Chodan = 4 };
    bool IsOpened(AlarmTypes a) const { return _opened[static_cast<std::size_t>(a)]; }

protected:
    void OnStart() override;
    // Over the piles of the new layout.
    void OnRelay(const MgView* built) override;

private:
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);
    void _onSubGameNewGame(const void* sender, MgGameEvent::Cards, MgGameEvent::Cards,
                           MgGameEvent::Cards);
    void _onBisangChanged(const void* sender, const std::array<int, 5>& v);
    void _fillNodes();
    void _open(std::size_t i);
    void _close(std::size_t i);
    void _closeAll();
    MgSequence _closeSequence(std::size_t i);

    std::array<MgNode*, 5> _nodes{};
    std::array<bool, 5> _opened{};
    std::array<MgSequenceHandle, 5> _closing{};

    MgSubscription _newGame = WhileActive<&MgUiBisang::_onNewGame>(MgGameEvent::NewGame);
    MgSubscription _subGameNewGame =
        WhileActive<&MgUiBisang::_onSubGameNewGame>(MgGameEvent::SubGameNewGame);
    MgSubscription _bisangChanged =
        WhileActive<&MgUiBisang::_onBisangChanged>(MgGameEvent::BisangChanged);
};
