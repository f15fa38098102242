#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgAudio.h"
#include "subgame/MgSubGameContext.h"
#include "subgame/ui/MgUiDialogSubGameInfo.h"
#include "subgame/ui/MgUiSubGameOverCard.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "table/MgUiDeck.h"
#include "ui/MgUiSound.h"

// The double-up duel, played with the same cards on the same table. Its waits do not follow
// the speed option: the duel is short and keeps its own pace.

namespace {

using T = MgUiCard::MoveTargetTypes;

}  // namespace

void MgUiCardManager::_onSubGameNewGame(const void*, const std::vector<int>& badaks,
                                        const std::vector<int>& myHands,
                                        const std::vector<int>& comHands) {
    // What the main game's sequences still had to do must not move one of the duel's cards.
    StopSequence(_dealSequence);
    StopSequence(_turnSequence);
    StopSequence(_syncSequence);
    if (!_ready || myHands.empty() || comHands.size() < 2) return;
    StartSequence(_subGameNewGame(badaks, myHands, comHands));
}

void MgUiCardManager::_onSubGamePickCard(const void*, int index) {
    if (_ready && index >= 0 && index < NumCards) StartSequence(_subGamePickCard(index));
}

void MgUiCardManager::_onSubGamePickCardOpenFinished(const void*, int index) {
    if (_ready && index >= 0 && index < NumCards)
        StartSequence(_subGamePickCardOpenFinished(index));
}

MgSequence MgUiCardManager::_subGameNewGame(std::vector<int> badaks, std::vector<int> myHands,
                                            std::vector<int> comHands) {
    // The duel's sound and voice.
    MgUiSound::Logo(MgAudio::Types::SubGame);
    MgUiSound::Voice(MgAudio::VoiceTypes::SubGameNewGame);
    // Every card back on the deck.
    for (MgUiCard* card : _cards)
        card->Initialize();
    // The deck rises.
    if (auto* deck = MgUiDeck::Instance) deck->Elevate(0.7f);
    // The gathering, as in the main deal.
    for (int i = 0; i < 10; ++i) {
        Card(i).MoveToDeck();
        co_await MgUtils::WaitForSeconds(0.05f);
    }
    co_await MgUtils::WaitForSeconds(0.2f);
    // The computer's first card, the user's card, the computer's second card.
    Card(comHands[0]).Move(T::ComHandSub, 0);
    co_await MgUtils::WaitForSeconds(0.1f);
    Card(myHands[0]).Move(T::MyHandSub, 0);
    co_await MgUtils::WaitForSeconds(0.1f);
    Card(comHands[1]).Move(T::ComHandSub, 1);
    co_await MgUtils::WaitForSeconds(0.1f);
    // The floor.
    for (int j = 0; j < static_cast<int>(badaks.size()); ++j) {
        Card(badaks[static_cast<std::size_t>(j)]).Move(T::BadakSub, j);
        co_await MgUtils::WaitForSeconds(0.1f);
    }
    // The user's card face up, then both of the computer's, its second moved aside.
    Card(myHands[0]).OpenWithNumber();
    co_await MgUtils::WaitForSeconds(0.3f);
    Card(comHands[0]).OpenWithNumber();
    co_await MgUtils::WaitForSeconds(0.06f);
    Card(comHands[1]).Move(T::ComHandSub, 2);
    Card(comHands[1]).OpenWithNumber();
    co_await MgUtils::WaitForSeconds(0.1f);
    // The computer's hand is named, and the user may pick.
    auto* duel = MgSubGameContext::Instance;
    if (auto* info = MgUiDialogSubGameInfo::Instance)
        info->Open(0, MgCatalogue::LookupJoined(duel->PaytableString(1), " / "));
    duel->DrawFinished();
}

MgSequence MgUiCardManager::_subGamePickCard(int index) {
    MgUiCard& card = Card(index);
    if (auto* info = MgUiDialogSubGameInfo::Instance) info->Close();
    // To the user's second slot.
    card.Move(T::MyHandSub, 1);
    co_await MgUtils::WaitForSeconds(0.3f);
    // Down out of sight.
    card.Move(T::MyHandSubOutside);
    co_await MgUtils::WaitForSeconds(0.4f);
    // Back face up and enlarged, under the cover that uncovers it.
    if (auto* cover = MgUiSubGameOverCard::Instance)
        cover->Activate(card.Node());
    else
        MgSubGameContext::Instance->PickCardOpenFinished();
    card.Move(T::MyHandSubInside);
    co_await MgUtils::WaitForSeconds(0.4f);
}

MgSequence MgUiCardManager::_subGamePickCardOpenFinished(int index) {
    MgUiCard& card = Card(index);
    // Back to the user's second slot.
    card.Move(T::MyHandSub, 1);
    co_await MgUtils::WaitForSeconds(0.3f);
    card.OpenWithNumber();
    co_await MgUtils::WaitForSeconds(0.8f);
    auto* duel = MgSubGameContext::Instance;
    // The floor's other cards turned over one by one.
    const std::vector<int> badaks = duel->Badaks();
    for (const int b : badaks) {
        Card(b).OpenOnBadak();
        co_await MgUtils::WaitForSeconds(0.05f);
    }
    co_await MgUtils::WaitForSeconds(0.4f);
    duel->ShowResult();
}
