/*
 * Keeps one seat's three counters in step with the game: each update is compared with the counts
 * kept in _values to choose between an entrance, a change of digit and a mere slide. The kept
 * counts also decide the places after a relay, so every update must store them. A new game clears
 * them and sends the visible icons out.
 */
#include "ui/MgUiIcons.h"

#include <algorithm>

#include "platform/MgAnimation.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgTween.h"

void MgUiIcons::_onUpdateIcons(const void*, int p0NumGoes, int p0NumBombs, int p0NumWaves,
                               int p1NumGoes, int p1NumBombs, int p1NumWaves) {
    _tmps = index == 0 ? std::array<int, 3>{p0NumGoes, p0NumBombs, p0NumWaves}
                       : std::array<int, 3>{p1NumGoes, p1NumBombs, p1NumWaves};
    // x is the next free place from the right, and only a non-zero count uses it up. With counts
    // 3, 0, 1 and width 82, shakes sit at 0 and goes at -82.
    float x = 0.0f;
    for (int k = 2; k >= 0; --k) {
        const auto slot = static_cast<std::size_t>(k);
        MgNode* icon = icons[slot];
        const int now = _tmps[slot];
        const int old = _values[slot];
        if (icon != nullptr) {
            if (now != 0 && old == 0) {
                _setDigit(k, now);
                // A move left running from before would pull the icon off the place set here.
                MgTween::Kill(*icon);
                icon->SetLocalPosition({x, 0.0f, 0.0f});
                _play(k, animNameEntrance);
            } else {
                if (now != old) {
                    _setDigit(k, now);
                    _play(k, animNameChange);
                }
                MgVec3 to = icon->LocalPosition();
                to.x = x;
                MgTween::Move(*icon, to, MoveSeconds);
            }
        }
        _values[slot] = now;
        if (now != 0) x -= width;
    }
}

void MgUiIcons::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                           MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                           MgGameEvent::Cards) {
    // With the old counts at zero, the next non-zero update plays an entrance even if the count
    // equals the last game's.
    _values = {};
    for (int k = 0; k < 3; ++k) {
        MgNode* icon = icons[static_cast<std::size_t>(k)];
        if (icon == nullptr || icon->LocalScale().x <= 0.0f) continue;
        _play(k, animNameExit);
        MgVec3 to = icon->LocalPosition();
        to.x = 0.0f;
        MgTween::Move(*icon, to, MoveSeconds);
    }
}

void MgUiIcons::_setDigit(int k, int value) {
    MgImage* digit = numbers[static_cast<std::size_t>(k)];
    if (digit == nullptr || spriteNumbers.empty()) return;
    // A count past the last image shows the last: with ten images, 12 gives index 9.
    const auto d =
        static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(spriteNumbers.size()) - 1));
    digit->SetTexture(spriteNumbers[d]);
}

void MgUiIcons::_play(int k, const std::string& clip) {
    if (MgNode* icon = icons[static_cast<std::size_t>(k)])
        if (auto* animation = icon->GetPart<MgAnimation>()) animation->Play(clip);
}

void MgUiIcons::OnRelay(const MgView* built) {
    const auto* twin = dynamic_cast<const MgUiIcons*>(built);
    // Equal sizes let an index in the old list stand for the same digit in the new one.
    if (twin != nullptr && twin->spriteNumbers.size() == spriteNumbers.size()) {
        // The digits painted for the new density, each image showing the digit it showed.
        for (MgImage* image : numbers) {
            if (image == nullptr) continue;
            const auto it = std::find(spriteNumbers.begin(), spriteNumbers.end(), image->Texture());
            if (it != spriteNumbers.end())
                image->SetTexture(
                    twin->spriteNumbers[static_cast<std::size_t>(it - spriteNumbers.begin())]);
        }
        // Replaced only after the loop, which searches the old list.
        spriteNumbers = twin->spriteNumbers;
    }
    float x = 0.0f;
    for (int k = 2; k >= 0; --k) {
        const auto slot = static_cast<std::size_t>(k);
        MgNode* icon = icons[slot];
        if (icon == nullptr) continue;
        MgVec3 at = icon->LocalPosition();
        at.x = _values[slot] != 0 ? x : 0.0f;
        icon->SetLocalPosition(at);
        if (_values[slot] != 0) x -= width;
    }
}
