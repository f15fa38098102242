#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "events/MgEvent.h"
#include "progress/MgRecordCipher.h"

class MgGameContext;
class MgKeyValueStore;

// Keeps the meter and the options between runs: each record as the Base64 text of its encrypted
// JSON in the key-value store, under the name of its type. A stored record that is missing leaves
// its owner at the defaults; one that is no record of ours does too, but is first kept aside
// and the reset is said (RecordReset). A store that could not be read at
// all (another program holding the file) leaves the owner at the defaults too, but the stored
// record is then still the player's: it is said (ReadFailed), and every save of that record is
// held back until a load of it succeeds, so that the defaults never replace it. A save the
// store does not keep is reported (Save's result, SaveFailed, the counters); the record stays in
// memory and the next save point writes it whole again.
class MgRecovery {
public:
    enum class Types { Meter = 0, Option = 1 };

    // The big-game countdown (the games played since the last big game, "0" to "5") under a key
    // of its own beside the meter, saved and loaded with it, so the meter's format stays.
    static constexpr const char* BigGameKey = "BigGameCountdown";

    // Longer stored text is no record of ours; it is refused before it is decoded.
    static constexpr std::size_t MaxStoredLength = 64 * 1024;
    // How many unreadable copies of each record are kept aside; a newer one lets the oldest go.
    static constexpr int MaxKeptAside = 10;

    static inline MgRecovery* Instance = nullptr;

    // Emitted at every save the store did not keep, with the record's type and the store's
    // reason in one line, so that the game can say so at once.
    static inline MgEvent<const void*, Types, const std::string&> SaveFailed;
    // Emitted when the store could not be read for a record, with the store's reason; from then
    // on the record's saves are held back (SavesHeldBack).
    static inline MgEvent<const void*, Types, const std::string&> ReadFailed;
    // Emitted when a stored record could not be used and its owner was reset to the defaults,
    // with why in words; the record was kept aside under KeptAside(type) (or, when it could not
    // be, its saves are held back).
    static inline MgEvent<const void*, Types, const std::string&> RecordReset;

    MgRecovery(MgGameContext* context, MgKeyValueStore& store);
    ~MgRecovery();
    MgRecovery(const MgRecovery&) = delete;
    MgRecovery& operator=(const MgRecovery&) = delete;

    // Writes the record of MgMeter::Instance or MgOption::Instance; false when nothing was kept
    // (no such record, an unknown type, or the store refused the write).
    bool Save(Types type);
    // Saves not kept since this keeper was made, and whether the latest save was one of them.
    std::int64_t NumFailedSaves() const { return _numFailedSaves; }
    bool LastSaveFailed() const { return _lastSaveFailed; }
    // The store's reason for the latest save not kept; empty when none failed.
    const std::string& LastSaveError() const { return _lastSaveError; }
    // True when the stored record was read; otherwise its owner is at the defaults. A stored
    // text that could not be used is first kept aside (KeptAside), so that the next save does
    // not destroy the only copy of it, and RecordReset says so. A load that succeeds ends a hold.
    bool Load(Types type);
    // Where the latest load kept the unreadable stored record; empty when it kept none. The
    // copies are "<name>.unreadable" (the newest), then "<name>.unreadable.2" and on to
    // MaxKeptAside (the oldest).
    const std::string& KeptAside(Types type) const;
    static std::string KeptAsideKey(Types type, int copy);
    // True while the record's saves are held back: the store could not be read for it, so what
    // is stored may be the player's progress, and the defaults in memory must not replace it.
    // Such a save does nothing and fails as a save the store refused.
    bool SavesHeldBack(Types type) const;
    void LoadAll();

    // The cloud copy: the stored text of the current meter, as bytes. Empty without a meter.
    std::vector<std::uint8_t> SaveToCloud() const;
    // What a cloud copy holds, read without taking it, so that the player can be asked.
    struct CopySummary {
        int level = 1;
        std::int64_t credits = 0;
        int gamesPlayed = 0;
    };
    // None when the bytes are no record of ours.
    std::optional<CopySummary> PeekCloud(std::span<const std::uint8_t> bytes) const;
    // Replaces the meter in memory only (the store is not touched). False, with the meter at
    // its defaults, when the bytes are not a record. A cloud copy taken is the player's own
    // choice of progress, so it ends a hold of the meter's saves.
    bool LoadFromCloud(std::span<const std::uint8_t> bytes);

    MgGameContext* GameContext() const { return _context; }

private:
    std::string _encryptedMeter() const;
    void _saveBigGame();
    void _loadBigGame();
    // Why a record could not be used goes to *why.
    bool _loadText(Types type, const std::string& stored, std::string* why = nullptr);
    void _keepAside(Types type, const std::string& stored, const std::string& why);

    MgGameContext* _context;
    MgKeyValueStore& _store;
    std::string _k;
    std::int64_t _numFailedSaves = 0;
    bool _lastSaveFailed = false;
    std::string _lastSaveError;
    // Why each record's saves are held back (by type); empty when they are not.
    std::string _heldBack[2];
    // Where each record's latest load kept it aside (by type).
    std::string _keptAside[2];
    MgRecordCipher _cipher;
    std::string _text;
    std::string _stored;
};
