#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"

class MgGameContext;
class MgNode;
class MgTablePolicy;
class MgUiDialogBase;

// Seat 0 played on screen by a policy, with the input a player would give: in the user's turn
// the digit of the policy's hand card, for each question a dialog asks the key of the policy's
// answer, a tap on the duel's floor card the policy takes, and a tap on the advertisement's
// close button once it may close. The policy is asked once per question, at the moment the
// table asks it, so that its random draws fall where the headless table's fall: the double-up
// when the result shows, the duel's card when the duel's turn starts. A review request is
// answered "no". One key or one half of a tap a frame, as a player gives them.
class MgAutoplayKeys {
public:
    explicit MgAutoplayKeys(MgTablePolicy& policy);
    ~MgAutoplayKeys();
    MgAutoplayKeys(const MgAutoplayKeys&) = delete;
    MgAutoplayKeys& operator=(const MgAutoplayKeys&) = delete;

    // What to give before the next frame, if anything: a key, or the press or the release of a
    // tap (in canvas units) on a node under `root`, the scene's root.
    std::optional<MgInputEvent> NextInput(const MgGameContext& game, MgNode& root);

    // A dialog left open this many frames after its answer was typed hears the answer again;
    // a tap that changed nothing is given again after as many frames.
    static constexpr int RetypeFrames = 30;

private:
    using SelectCard = decltype(MgGameEvent::SelectCard);
    using ChooseWave = decltype(MgGameEvent::ChooseWave);
    using ChooseChongtong = decltype(MgGameEvent::ChooseChongtong);
    using SubGameTurnStarted = decltype(MgGameEvent::SubGameTurnStarted);
    void _onSelectCard(const void*, int l, int r);
    void _onChooseWave(const void*, int card, MgGameEvent::Cards) { _waveCard = card; }
    void _onChooseChongtong(const void*, int card) { _chongtongCard = card; }
    void _onSubGameTurnStarted(const void*) { _duelCard = _duelCardDue; }
    std::optional<MgInputEvent> _key(MgKeyTypes key);
    std::optional<MgInputEvent> _tap(MgNode& root, const MgNode& node);
    std::optional<MgInputEvent> _dialogKey(const MgGameContext& game, MgUiDialogBase& dialog);
    std::optional<MgInputEvent> _duelPick(MgNode& root);
    std::vector<MgKeyTypes> _answer(const MgGameContext& game, MgUiDialogBase& dialog);

    static constexpr int _duelCardDue = -2;

    MgTablePolicy& _policy;
    int _selectL = -1;
    int _selectR = -1;
    int _waveCard = -1;
    int _chongtongCard = -1;
    // The duel's floor card to tap: due once the duel's turn starts, then chosen; -1 for none.
    int _duelCard = -1;
    const MgUiDialogBase* _dialog = nullptr;
    int _opening = -1;
    std::vector<MgKeyTypes> _typed;
    std::size_t _next = 0;
    int _waited = 0;
    // The release that ends the tap given in the frame before.
    std::optional<MgInputEvent> _release;
    int _tapWait = 0;
};
