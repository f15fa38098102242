#pragma once

#include <memory>

#include "engine/MgOpponentLevels.h"
#include "platform/MgView.h"

class MgAutoPlayer;
class MgEngines;
class MgGameContext;
class MgKeyValueStore;
class MgRecovery;
class MgSqliteKeyValueStore;

// The table scene's bootstrap, created before every other view of the scene. When it is created
// it tells a tablet from a phone, keeps the screen awake, asks for the display's frame rate,
// builds the engines in their order and loads the saved progress. The engines live as long as
// the scene.
class MgGameManager : public MgView {
public:
    static inline MgGameManager* Instance = nullptr;

    // Where the records are kept; nullptr (the default) opens the game's own store in the data
    // directory. Tests hand in a store of their own.
    MgKeyValueStore* store = nullptr;
    // The engines when they exist already (the view tests' harness builds them through
    // MgEngines too); none, and the bootstrap builds its own on the store.
    MgEngines* engines = nullptr;

    MgGameManager();
    ~MgGameManager() override;

    // True when the device counts as a tablet; set when the bootstrap runs, false before.
    static bool IsTablet() { return _isTablet; }
    // True when the window is wider than tall: the landscape table, never a tablet's. Set when
    // the bootstrap runs, false before.
    static bool IsLandscape() { return _isLandscape; }
    // A tablet has a squarish screen (longer side below 1.62 times the shorter) and a diagonal
    // above 6.5 inches. A density of 0 makes the diagonal infinite, so the shape alone decides.
    static bool ClassifyTablet(int width, int height, float dpi);
    // The frame rate asked for on a display reporting `refreshRate` Hz (60 when it says less
    // than 1).
    static int TargetFrameRate(int refreshRate) { return refreshRate < 1 ? 60 : refreshRate; }

    // The table's engines, whoever built them; nullptr before the bootstrap ran.
    MgEngines* Engines() const { return engines != nullptr ? engines : _engines.get(); }
    // The store the records went to; nullptr until the bootstrap built the engines (and always
    // when it builds none).
    MgKeyValueStore* Store() const { return _store; }

    // The computer's seat; nullptr before the bootstrap ran.
    MgAutoPlayer* Computer() const { return _computer.get(); }
    // How strongly the computer plays: read from the store at start-up, kept there under its
    // own key at every change, and applied from the computer's next decision on, so that a
    // choice made during a game is seen in it.
    MgOpponentLevels OpponentLevel() const;
    // The hand card of the user's latest turn in a game taken up from the journal, which the
    // table plays again once it is laid; -1 when there is none. Reading it takes it.
    int TakeResumedHandCard() {
        const int card = _resumedHandCard;
        _resumedHandCard = -1;
        return card;
    }
    void SetOpponentLevel(MgOpponentLevels level);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    // The window changed its shape: the layout is chosen again, the engines are not touched.
    void OnRelay(const MgView* built) override;

private:
    // The layout the screen gets: landscape when wider than tall, else a tablet or a phone.
    static void _classify();
    void _createEngines();
    // The records' store, whoever opened it; nullptr when none was given or opened.
    MgKeyValueStore* _levelStore() const { return _store != nullptr ? _store : store; }

    static inline bool _isTablet = false;
    static inline bool _isLandscape = false;

    std::unique_ptr<MgSqliteKeyValueStore> _ownStore;
    MgKeyValueStore* _store = nullptr;
    std::unique_ptr<MgEngines> _engines;
    std::unique_ptr<MgAutoPlayer> _computer;
    int _resumedHandCard = -1;
};
