#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgKeys.h"

class MgGameContext;
class MgTablePolicy;
class MgUiDialogBase;

// Seat 0 played on screen by a policy, with the keys a player would press: in the user's turn
// the digit of the policy's hand card, and for each question a dialog asks the key of the
// policy's answer. The policy is asked once per question, at the moment the dialog asks it, so
// that its random draws fall where the headless table's fall. The double-up is always declined
// and a review request is answered "no". One key a frame, as a player types.
class MgAutoplayKeys {
public:
    explicit MgAutoplayKeys(MgTablePolicy& policy);
    ~MgAutoplayKeys();
    MgAutoplayKeys(const MgAutoplayKeys&) = delete;
    MgAutoplayKeys& operator=(const MgAutoplayKeys&) = delete;

    // The key to press before the next frame, if any.
    std::optional<MgKeyTypes> NextKey(const MgGameContext& game);

    // A dialog left open this many frames after its answer was typed hears the answer again.
    static constexpr int RetypeFrames = 30;

private:
    using SelectCard = decltype(MgGameEvent::SelectCard);
    using ChooseWave = decltype(MgGameEvent::ChooseWave);
    using ChooseChongtong = decltype(MgGameEvent::ChooseChongtong);
    void _onSelectCard(const void*, int l, int r);
    void _onChooseWave(const void*, int card, MgGameEvent::Cards) { _waveCard = card; }
    void _onChooseChongtong(const void*, int card) { _chongtongCard = card; }
    std::vector<MgKeyTypes> _answer(const MgGameContext& game, MgUiDialogBase& dialog);

    MgTablePolicy& _policy;
    int _selectL = -1;
    int _selectR = -1;
    int _waveCard = -1;
    int _chongtongCard = -1;
    const MgUiDialogBase* _dialog = nullptr;
    int _opening = -1;
    std::vector<MgKeyTypes> _typed;
    std::size_t _next = 0;
    int _waited = 0;
};
