#pragma once

#include <array>
#include <memory>

#include "platform/MgSequence.h"
#include "platform/MgView.h"

class MgNode;
class MgText;
class MgParticleEmitter;
class MgDemoDialog;
class MgCardTextures;

// The demo's choreography until the real table exists: 64 cards fly from the deck into a grid,
// turn face up in a ripple, gather into four stacks with a burst of dust, a dialog opens and
// closes, and the cards turn back and return to the deck; then it all starts again. The swirl
// keeps every card in flight at once (the benchmark's load).
class MgDemoTable : public MgView {
public:
    static constexpr int NumCards = 64;

    MgDemoTable();
    ~MgDemoTable() override;

    // The card pictures the cards' images show; kept as long as the table.
    std::unique_ptr<MgCardTextures> textures;
    std::array<MgNode*, NumCards> cards{};
    MgNode* deck = nullptr;
    MgText* status = nullptr;
    MgDemoDialog* dialog = nullptr;
    std::array<MgParticleEmitter*, 4> dust{};

    // Stops what plays and starts the round again from the deck.
    void Restart();
    // Every card flies somewhere new every half second, for ever.
    void Swirl();
    // How many rounds have begun.
    int Rounds() const { return _rounds; }

protected:
    void OnStart() override;

private:
    MgSequence _round();
    MgSequence _swirl();
    void _flyTo(int index, float x, float y, float rotation, float duration);
    void _setStatus(const char* text);

    MgSequenceHandle _playing;
    int _rounds = 0;
    bool _swirling = false;
};
