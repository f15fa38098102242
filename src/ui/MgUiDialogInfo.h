#pragma once

#include <cstdint>
#include <string>

#include "engine/MgConst.h"
#include "ui/MgUiDialogBase.h"

class MgUiNumberText;

// The payment window of a first-turn bbuck, jjock or ddadak and of a second bbuck: its title and
// the amount paid at once, closed by itself after `ShowSeconds`. A new payment while one shows
// refills it and starts its time again.
class MgUiDialogInfo : public MgUiDialogBase {
public:
    static inline MgUiDialogInfo* Instance = nullptr;
    static constexpr float ShowSeconds = 1.5f;

    MgNode* go1bbuck = nullptr;
    MgNode* go2bbuck = nullptr;
    MgNode* go1ddadak = nullptr;
    MgNode* go1jjock = nullptr;
    MgUiNumberText* desc = nullptr;

    void Play(MgConst::WindowInfoTypes type, std::int64_t value);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    MgSequence _autoClose();
    MgNode* _titles[4] = {};
    std::string _descFormat;
    std::string _scratch;
    MgSequenceHandle _autoCloseHandle;
};
