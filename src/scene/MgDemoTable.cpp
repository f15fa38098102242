/*
 * Runs the cards through an endless show: one coroutine plays a round step by step and then
 * restarts it, another scatters the cards for ever. Both use one sequence handle, so starting
 * either stops the other first. Tweens run on their own while the coroutine sleeps, so the pause
 * that ends each step of a round is longer than the movement before it. The card pointers must be
 * filled before either begins.
 */
#include "scene/MgDemoTable.h"

#include "core/MgViewRandom.h"
#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgText.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDemoDialog.h"

namespace {

constexpr float kDeckX = 540.0f;
constexpr float kDeckY = 360.0f;

// Eight columns centred on 540, 126 apart: column 0 lies at 99 and column 7 at 981.
float gridX(int i) {
    return 540.0f + (static_cast<float>(i % 8) - 3.5f) * 126.0f;
}
// Rows run downwards from 1530 in steps of 140, so card 63, in row 7, lies at 550.
float gridY(int i) {
    return 1530.0f - static_cast<float>(i / 8) * 140.0f;
}
float pileX(int pile) {
    return 540.0f + (static_cast<float>(pile) - 1.5f) * 230.0f;
}
constexpr float kPileY = 930.0f;

float tilt() {
    return static_cast<float>(MgViewRandom::Range(-40, 41)) / 10.0f;
}

}  // namespace

MgDemoTable::MgDemoTable() = default;
MgDemoTable::~MgDemoTable() = default;

void MgDemoTable::OnStart() {
    // A swirl asked for before the start is kept; without the check the first round would replace
    // it.
    if (!_swirling) Restart();
}

void MgDemoTable::Restart() {
    _swirling = false;
    StopSequence(_playing);
    _playing = StartSequence(_round());
}

void MgDemoTable::Swirl() {
    _swirling = true;
    StopSequence(_playing);
    _playing = StartSequence(_swirl());
}

void MgDemoTable::_setStatus(const char* text) {
    if (status != nullptr) status->SetText(text);
}

void MgDemoTable::_flyTo(int index, float x, float y, float rotation, float duration) {
    MgNode& card = *cards[index];
    // Brings the card in front of its siblings, so that it flies over those already dealt.
    card.SetSiblingIndex(NumCards);
    MgTween::Move(card, {x, y, 0}, duration).SetEase(MgEase::OutCubic);
    MgTween::Rotate(card, rotation, duration);
}

MgSequence MgDemoTable::_round() {
    ++_rounds;
    // 1. Every card face down on the deck.
    _setStatus("패를 모읍니다");
    if (dialog != nullptr && dialog->IsOpened()) dialog->Close();
    for (int i = 0; i < NumCards; ++i) {
        MgNode& card = *cards[i];
        // Only cards showing their face are turned; the others would make a needless flip.
        if (card.Find("face")->ActiveSelf())
            if (auto* anim = card.GetPart<MgAnimation>()) anim->Play("close");
        // Each card lies 0.6 above the one before, so the last rests 37.8 above the first and the
        // deck looks thick.
        MgTween::Move(card, {kDeckX, kDeckY + i * 0.6f, 0}, 0.3f).SetEase(MgEase::InOutSine);
        MgTween::Rotate(card, 0.0f, 0.3f);
    }
    co_await MgUtils::WaitForSeconds(0.5f);

    // 2. Dealt into the grid one by one.
    _setStatus("패를 돌립니다");
    for (int i = 0; i < NumCards; ++i) {
        _flyTo(i, gridX(i), gridY(i), tilt(), 0.3f);
        // Shorter than the 0.3 seconds of a flight, so about ten cards are in the air at once.
        co_await MgUtils::WaitForSeconds(0.03f);
    }
    co_await MgUtils::WaitForSeconds(0.4f);

    // 3. Turned face up in a ripple.
    _setStatus("패를 뒤집습니다");
    for (int i = 0; i < NumCards; ++i) {
        if (auto* anim = cards[i]->GetPart<MgAnimation>()) anim->Play("open");
        co_await MgUtils::WaitForSeconds(0.015f);
    }
    co_await MgUtils::WaitForSeconds(0.6f);

    // 4. Gathered into four stacks, fanned a little, each card on top of the last.
    _setStatus("패를 쌓습니다");
    for (int i = 0; i < NumCards; ++i) {
        // Cards go round the piles in turn: card 6 lands on pile 2 at height 1. The top cards, at
        // height 15, are shifted by 7.5 across and 37.5 up.
        const int pile = i % 4, height = i / 4;
        MgNode& card = *cards[i];
        card.SetSiblingIndex(NumCards);
        MgTween::Move(card, {pileX(pile) + height * 0.5f, kPileY + height * 2.5f, 0}, 0.25f)
            .SetEase(MgEase::InSine);
        MgTween::Rotate(card, 0.0f, 0.25f);
        co_await MgUtils::WaitForSeconds(0.02f);
    }
    co_await MgUtils::WaitForSeconds(0.3f);
    for (auto* d : dust)
        if (d != nullptr) d->Emit(24);
    co_await MgUtils::WaitForSeconds(0.5f);

    // 5. The dialog opens, waits, and closes.
    _setStatus("대화 상자");
    if (dialog != nullptr) dialog->Open();
    co_await MgUtils::WaitForSeconds(1.6f);
    if (dialog != nullptr) dialog->Close();
    co_await MgUtils::WaitForSeconds(0.8f);

    // 6. Again.
    Restart();
}

MgSequence MgDemoTable::_swirl() {
    _setStatus("모든 패가 움직입니다");
    // Face up, so that every card shows its picture.
    for (MgNode* card : cards) {
        card->Find("face")->SetActive(true);
        card->Find("back")->SetActive(false);
    }
    for (;;) {
        for (int i = 0; i < NumCards; ++i) {
            // Slots are drawn independently, so cards may share one while others stay empty.
            const int slot = MgViewRandom::Range(0, NumCards);
            MgNode& card = *cards[i];
            MgTween::Move(card, {gridX(slot), gridY(slot), 0}, 0.5f).SetEase(MgEase::OutCubic);
            MgTween::Rotate(card, tilt() * 10.0f, 0.5f).SetEase(MgEase::InOutSine);
            const float s = 0.8f + static_cast<float>(MgViewRandom::Range(0, 5)) * 0.1f;
            MgTween::Scale(card, {s, s, 1}, 0.5f).SetEase(MgEase::OutBack);
        }
        co_await MgUtils::WaitForSeconds(0.5f);
    }
}
