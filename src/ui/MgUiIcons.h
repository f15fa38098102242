#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgView.h"

class MgImage;
class MgNode;
class MgTexture;

// The counters of a seat: goes, bbucks, and shakes with bombs, each an icon with its count.
// Only counters above zero show, packed from the right: shakes, then bbucks, then goes.
class MgUiIcons : public MgView {
public:
    int index = 0;
    // Goes, bbucks, shakes. A hidden icon has scale 0; its clips scale it in and out.
    std::array<MgNode*, 3> icons{};
    std::array<MgImage*, 3> numbers{};
    // Digit images by value.
    std::vector<std::shared_ptr<MgTexture>> spriteNumbers;
    float width = 82.0f;
    std::string animNameEntrance = "entrance";
    std::string animNameExit = "exit";
    std::string animNameChange = "change";

    static constexpr float MoveSeconds = 0.2f;

    // The count an icon shows now.
    int Value(int k) const { return _values[static_cast<std::size_t>(k)]; }

protected:
    // The counters shown packed from the right again, at their places in the new layout.
    void OnRelay(const MgView* built) override;

private:
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);
    void _onUpdateIcons(const void* sender, int p0NumGoes, int p0NumBombs, int p0NumWaves,
                        int p1NumGoes, int p1NumBombs, int p1NumWaves);
    void _setDigit(int k, int value);
    void _play(int k, const std::string& clip);

    std::array<int, 3> _tmps{};
    std::array<int, 3> _values{};

    MgSubscription _newGame = WhileExists<&MgUiIcons::_onNewGame>(MgGameEvent::NewGame);
    MgSubscription _updateIcons = WhileExists<&MgUiIcons::_onUpdateIcons>(MgGameEvent::UpdateIcons);
};
