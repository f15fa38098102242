#pragma once

#include <string>
#include <vector>

#include "platform/MgLocalText.h"
#include "ui/MgUiDialogBase.h"

class MgNode;
class MgText;

// The duel's hint, shown over the table without taking its taps: one message per kind, each a
// text of the scene with "{0}" for the hand it names (the computer's, when the deal is shown).
class MgUiDialogSubGameInfo : public MgUiDialogBase {
public:
    std::vector<MgNode*> types;
    // One per kind; nullptr where a kind has no text.
    std::vector<MgText*> texts;

    static inline MgUiDialogSubGameInfo* Instance = nullptr;

    void Open(int index, const std::string& arg);
    void Close();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<MgLocalText> _textFormats;
    std::string _scratch;
};
