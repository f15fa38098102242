#pragma once

#include "events/MgGameEvent.h"

// Every event of the catalogue with its name, for what hears them all alike: the view tests'
// recorder and `matgo --log-events`. visitor(event, name) is called once per event, in the
// catalogue's order, with event an MgEvent<...>& of that event's own type.
template <typename Visitor>
void MgGameEventForEach(Visitor&& visitor) {
    using E = MgGameEvent;
    visitor(E::ClickBackButton, "ClickBackButton");
    visitor(E::SyncCredits, "SyncCredits");
    visitor(E::SyncAllCards, "SyncAllCards");
    visitor(E::LevelUp, "LevelUp");
    visitor(E::Bankruptcy, "Bankruptcy");
    visitor(E::DialogJackpot, "DialogJackpot");
    visitor(E::RequestReview, "RequestReview");
    visitor(E::Ad, "Ad");
    visitor(E::NewGame, "NewGame");
    visitor(E::ScoreChanged, "ScoreChanged");
    visitor(E::ChooseChongtong, "ChooseChongtong");
    visitor(E::ChooseWave, "ChooseWave");
    visitor(E::ShowWave, "ShowWave");
    visitor(E::SelectCard, "SelectCard");
    visitor(E::CardSelected, "CardSelected");
    visitor(E::SelectMung2Pee, "SelectMung2Pee");
    visitor(E::SelectGoStop, "SelectGoStop");
    visitor(E::TurnStarted, "TurnStarted");
    visitor(E::DisplayInfoGoStop, "DisplayInfoGoStop");
    visitor(E::PickCard, "PickCard");
    visitor(E::BisangChanged, "BisangChanged");
    visitor(E::UpdateIcons, "UpdateIcons");
    visitor(E::Result, "Result");
    visitor(E::Earthquake, "Earthquake");
    visitor(E::RequestNewGame, "RequestNewGame");
    visitor(E::SubGameNewGame, "SubGameNewGame");
    visitor(E::SubGameTurnStarted, "SubGameTurnStarted");
    visitor(E::SubGamePickCard, "SubGamePickCard");
    visitor(E::SubGamePickCardOpenFinished, "SubGamePickCardOpenFinished");
    visitor(E::SubGamePaytable, "SubGamePaytable");
    visitor(E::SubGameResult, "SubGameResult");
    visitor(E::AdRequested, "AdRequested");
    visitor(E::AdLoaded, "AdLoaded");
    visitor(E::AdNotShowNotLoadedYet, "AdNotShowNotLoadedYet");
    visitor(E::AdImpressionRecorded, "AdImpressionRecorded");
    visitor(E::AdFullScreenContentOpened, "AdFullScreenContentOpened");
    visitor(E::AdFullScreenContentClosed, "AdFullScreenContentClosed");
    visitor(E::AdFullScreenContentFailed, "AdFullScreenContentFailed");
    visitor(E::GpgsSignedIn, "GpgsSignedIn");
}
