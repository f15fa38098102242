#pragma once

#include <array>

#include "engine/MgConst.h"
#include "platform/MgVec3.h"
#include "stage/MgAudio.h"
#include "ui/MgUiDialogBase.h"

// The banners of a turn's special plays (ddadak, bbuck, jjock, taking one's own bbuck, sweep,
// bomb), shown where the card concerned lies with their sound and voice. One banner at a time:
// a new one hides the last at once and takes over its fade-out.
class MgUiDisplayInfo : public MgView {
public:
    static inline MgUiDisplayInfo* Instance = nullptr;
    static constexpr int NumTypes = static_cast<int>(MgConst::DisplayInfoTypes::Max);

    MgNode* bbuck = nullptr;
    MgNode* jjock = nullptr;
    MgNode* ddadak = nullptr;
    MgNode* jbbuck = nullptr;
    MgNode* bomb = nullptr;
    MgNode* sseul = nullptr;

    // Shows the banner of `type` at `position` (in the parent's units) and returns how long it
    // stays, which the caller waits; 0 when the type has no banner.
    float Play(MgConst::DisplayInfoTypes type, const MgVec3& position, float duration);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::array<MgNode*, NumTypes> _list{};
    std::array<MgAudio::Types, NumTypes> _sounds{};
    std::array<MgAudio::VoiceTypes, NumTypes> _voices{};
    MgSequenceHandle _fadeHandle;
};
