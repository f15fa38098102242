#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgNode.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgUiCardSpeed.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "table/MgUiDeck.h"
#include "ui/MgUiDialogInfo.h"
#include "ui/MgUiDisplayInfo.h"

namespace {

using D = MgConst::DisplayInfoTypes;
using W = MgConst::WindowInfoTypes;

const std::string kEarthquakeMain = "main";

// The lift of each played card, and the pause before the hand play's banner: the lift of three
// cards of a bomb and a breath, or of one card and a breath.
constexpr float kPickStep = 0.04f;
constexpr float kBombBanner = 4 * 0.04f + 0.1f;
constexpr float kBanner = 0.04f + 0.1f;
constexpr float kBannerLength = 1.0f;
// The payment window of a first-turn play stays this long before the turn goes on.
constexpr float kPaymentWindow = 1.46f;
// A bonus card played from the hand: the same seat plays again after this pause.
constexpr float kBonusReturn = 0.1f;

bool isBonus(int card) {
    return MgCardAttribs::Instance->HasAttrib(card, MgCardAttribs::Types::Bonus);
}

float playBanner(D type, const MgVec3& position) {
    if (MgUiDisplayInfo::Instance == nullptr) return 0.0f;
    return MgUiDisplayInfo::Instance->Play(type, position, kBannerLength);
}

}  // namespace

void MgUiCardManager::_onPickCard(const void*, const std::vector<int>& cards, bool bonus, bool skip,
                                  DisplayInfoTypes displayInfo) {
    if (!_ready) return;
    _picked.assign(cards.begin(), cards.end());
    _pickBonus = bonus;
    _pickSkip = skip;
    _pickDisplay = displayInfo;
    _turnSequence = StartSequence(_pickCard());
}

MgSequence MgUiCardManager::_pickCard() {
    MgGameContext& context = *_gameContext;
    const bool bonus = _pickBonus, skip = _pickSkip;
    const D displayInfo = _pickDisplay;
    // The played cards are lifted one after the other.
    for (const int card : _picked) {
        Card(card).Pick();
        co_await MgUtils::WaitForSeconds(kPickStep);
    }
    co_await MgUtils::WaitForSeconds(MgUiCardSpeed::PickOpen());
    // The cards go where the play put them; the user's hand makes room.
    _syncAllCards();
    if (!bonus) _smallMyCards();
    // The hand play's banner (a bomb shakes the table).
    if (displayInfo != D::None && !_picked.empty()) {
        co_await MgUtils::WaitForSeconds(displayInfo == D::Bomb ? kBombBanner : kBanner);
        const float t = playBanner(displayInfo, Card(_picked.back()).Node().LocalPosition());
        if (displayInfo == D::Bomb) MgGameEvent::Earthquake.Emit(this, kEarthquakeMain);
        co_await MgUtils::WaitForSeconds(t);
    }
    if (!bonus && !skip) co_await MgUtils::WaitForSeconds(MgUiCardSpeed::Take());
    // A bonus card on top of the deck needs one flip more; a bonus play flips once.
    int flips = 0;
    if (!bonus) {
        context.TopCards(3, _lookAhead);
        for (const int card : _lookAhead) {
            if (!isBonus(card)) break;
            ++flips;
        }
    }
    // The flips, each landing where it goes.
    MgGameContext::OpenTopCardInfo info;
    for (int i = 0; i <= flips; ++i) {
        info = context.OpenTopCard(bonus);
        if (info.CardIndex >= 0) Card(info.CardIndex).OpenFromDeck(true);
        if (deck != nullptr) deck->Apply();
        co_await MgUtils::WaitForSeconds(MgUiCardSpeed::DeckOpen());
        _syncAllCards(nullptr, false, info.NumTakes == 0);
        co_await MgUtils::WaitForSeconds(MgUiCardSpeed::Take());
    }
    // The last flip's banner.
    if (info.DisplayInfo != D::None && info.CardIndex >= 0) {
        const float t = playBanner(info.DisplayInfo, Card(info.CardIndex).Node().LocalPosition());
        co_await MgUtils::WaitForSeconds(t);
    }
    // A first-turn play is paid at once.
    if (info.WindowInfo != W::None) {
        if (MgUiDialogInfo::Instance != nullptr)
            MgUiDialogInfo::Instance->Play(info.WindowInfo, info.WValue);
        co_await MgUtils::WaitForSeconds(kPaymentWindow);
    }
    // The capture, unless the user first chooses between two floor cards
    // (MgUiCardManagerSelect.cpp).
    if (!context.CheckSelect()) {
        const std::vector<int>& order = context.TakeCards();
        _syncAllCards(&order, !bonus, false);
    }
    // After a bonus card the same seat plays again.
    if (bonus) {
        co_await MgUtils::WaitForSeconds(kBonusReturn);
        context.TurnReturned();
    }
}
