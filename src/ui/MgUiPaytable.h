#pragma once

#include <array>

#include "engine/MgConst.h"
#include "platform/MgView.h"
#include "stage/MgAudio.h"

class MgNode;

// The banner of a combination the moving seat has just completed (the ribbon
// sets, the birds, the brights), shown beside the first card of the pile it was
// made in, with its voice.
class MgUiPaytable : public MgView {
public:
    static inline MgUiPaytable* Instance = nullptr;
    static constexpr int NumTypes = static_cast<int>(MgConst::PaytableTypes::Max);
    // Where the banner sits from the pile's first slot: to the right, and towards
    // the middle of the table (above the user's piles, below the computer's).
    static constexpr float OffsetX = 80.0f;
    static constexpr float OffsetY = 100.0f;

    MgNode* chungdan = nullptr;
    MgNode* hongdan = nullptr;
    MgNode* chodan = nullptr;
    MgNode* godori = nullptr;
    MgNode* p3gwang = nullptr;
    MgNode* p4gwang = nullptr;
    MgNode* p5gwang = nullptr;
    MgNode* bi3gwang = nullptr;

    void Play(MgConst::PaytableTypes type, float duration);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::array<MgNode*, NumTypes> _list{};
    std::array<MgAudio::VoiceTypes, NumTypes> _voices{};
    std::array<int, NumTypes> _piles{};
    MgSequenceHandle _fadeHandle;
};
