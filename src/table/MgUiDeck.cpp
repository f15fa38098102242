/*
 * Turns a card count into one of the pile pictures and shows or hides the pile's node. Creation
 * checks the number of pictures once, and both NumCards and Elevate rely on that result before
 * they index or divide. The two share the picture index and one sequence handle, so whichever is
 * called last decides what the pile shows.
 */
#include "table/MgUiDeck.h"

#include <algorithm>
#include <cstdio>

#include "engine/MgGameContext.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgUiCardPosition.h"

void MgUiDeck::OnCreate() {
    Instance = this;
    const int count = static_cast<int>(sprites.size());
    _usable = count >= 1 && count <= MaxSprites;
    if (!_usable) {
        // A scene fault, not the player's: say so once and keep the table playable.
        std::fprintf(stderr,
                     "matgo: the deck has %d pile pictures (1 to %d are needed); it is not shown\n",
                     count, MaxSprites);
        if (container != nullptr) container->SetActive(false);
    }
}

void MgUiDeck::OnStart() {
    if (container != nullptr && MgUiCardPosition::Instance != nullptr)
        container->SetLocalPosition(MgUiCardPosition::Instance->Deck().Position);
}

void MgUiDeck::OnRelay(const MgView* built) {
    const auto* twin = dynamic_cast<const MgUiDeck*>(built);
    // Equal sizes keep the shown index valid, also for a growing sequence that took its picture
    // count earlier.
    if (twin != nullptr && twin->sprites.size() == sprites.size()) {
        sprites = twin->sprites;
        // Before the first picture is shown the index is -1, which becomes 0 here; _shown itself
        // stays unchanged.
        const int shown = std::clamp(_shown, 0, static_cast<int>(sprites.size()) - 1);
        if (sprite != nullptr && !sprites.empty())
            sprite->SetTexture(sprites[static_cast<std::size_t>(shown)]);
    }
    OnStart();
}

void MgUiDeck::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

int MgUiDeck::ShownSprite() const {
    if (container == nullptr || !container->ActiveSelf()) return -1;
    return _shown;
}

void MgUiDeck::_show(int index) {
    _shown = index;
    if (sprite != nullptr) sprite->SetTexture(sprites[static_cast<std::size_t>(index)]);
}

void MgUiDeck::NumCards(int n) {
    // Stored before the check, so Count() is right even when no pile can be shown.
    _count = n;
    if (!_usable || container == nullptr) return;
    // A new count ends the growing pile of the deal.
    StopSequence(_elevating);
    if (n <= 0) {
        container->SetActive(false);
        return;
    }
    container->SetActive(true);
    const int count = static_cast<int>(sprites.size());
    const int step = MaxSprites / count;
    // With 5 pictures a step is 5 cards: 12 cards give 5 - 2 = 3, 3 cards give 5, held to 4, and
    // 47 give -4, held to 0.
    _show(std::clamp(count - n / step, 0, count - 1));
}

void MgUiDeck::Apply() {
    NumCards(MgGameContext::Instance->NumDeckCards());
}

void MgUiDeck::Elevate(float duration) {
    if (!_usable || container == nullptr) return;
    StopSequence(_elevating);
    _elevating = StartSequence(_elevate(duration));
}

MgSequence MgUiDeck::_elevate(float duration) {
    const int count = static_cast<int>(sprites.size());
    const float w = duration / static_cast<float>(count);
    container->SetActive(false);
    co_await MgUtils::WaitForSeconds(w);
    container->SetActive(true);
    for (int i = 1; i <= count; ++i) {
        // Runs from the last index, the thinnest, down to 0, which stays until the next count.
        _show(count - i);
        co_await MgUtils::WaitForSeconds(w);
    }
}
