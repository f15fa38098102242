#pragma once

#include <functional>
#include <string_view>

#include "progress/MgGameStats.h"
#include "ui/MgUiDialogInputState.h"

class MgJournalStore;

// The statistics screen of the menu: the player's figures and the charts, counted from the
// journal of finished games once each time it opens (a long journal is read in one pass there,
// never while it is shown). It only reads: neither the journal nor the meter is written, and no
// engine is called. The back key (Escape) and its close button close it, and so does Enter on
// the close button, where the keys' focus starts; its other button opens the list of past games.
// Where the figures and the charts do not fit side by side (a portrait screen) they are two
// pages, turned by their tabs, Up and Down, or 1 and 2; it opens on the figures.
class MgUiStatistics : public MgUiDialogInputState {
public:
    static inline MgUiStatistics* Instance = nullptr;
    static constexpr std::string_view InputStateName = "statistics";

    MgUiStatistics() : MgUiDialogInputState(InputStateName) {}

    // The journal read; none means the game's (MgGameJournal::Instance), and with no journal
    // at all the screen shows its empty state.
    MgJournalStore* store = nullptr;
    // Writes the figures and paints the charts; set by the scene, which owns the texts.
    std::function<void(const MgGameStats&)> show;
    // How many pages the scene laid out (1: everything at once), and what shows one of them.
    int numPages = 1;
    std::function<void(int)> showPage;

    void Open();
    void OnClickClose();
    // Opens the list of past games over the statistics.
    void OnClickHistory();
    // The back key.
    void OnClickNo() override { OnClickClose(); }
    // The figures shown since the last Open.
    const MgGameStats& Stats() const { return _stats; }
    int Page() const { return _page; }
    void ShowPage(int page);
    // Closed, it is built again for a new layout: its builder lays the figures and the charts
    // out side by side or as pages, by the screen's shape.
    bool ReplacedOnRelay() const override { return !IsShown(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    // The figures and the charts written again in the language chosen, when open.
    void OnLanguageChanged() override {
        if (_opened && show) show(_stats);
    }
    // Open, it shows its figures again in the new layout's places.
    void OnRelay(const MgView* built) override;

private:
    MgGameStats _stats;
    int _page = 0;
};
