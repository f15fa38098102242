/*
 * Moves the meter and option records between their owners in memory and the key-value store. A
 * save takes the owner's text through the cipher into the store; a load goes the other way through
 * readRecord and _loadText, and resets the owner when the text cannot be used. The two directions
 * meet in _heldBack: a load that could not read the store, or could not keep a bad record aside,
 * puts its reason there, and Save refuses that type while the reason stands. So a record has to be
 * loaded before its first save, or the defaults could replace it.
 */
#include "progress/MgRecovery.h"

#include <charconv>
#include <optional>

#include "core/MgKeyValueStore.h"
#include "engine/MgGameContext.h"
#include "progress/MgCrypto.h"
#include "progress/MgGameJournal.h"
#include "progress/MgJsonObject.h"
#include "progress/MgJsonUtil.h"
#include "progress/MgLevelData.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecordKey.h"

namespace {

// These names are the store keys and also the stem of the kept-aside keys, so changing one cuts
// the game off from records already stored under it.
const char* storageKey(MgRecovery::Types type) {
    switch (type) {
        case MgRecovery::Types::Meter:
            return "Meter";
        case MgRecovery::Types::Option:
            return "Option";
    }
    // Reached only by a value outside the enum; Save and Load turn the null into false.
    return nullptr;
}

// Size is tested first, then decryption, then parsing, so an overlong text costs no decoding.
// `why` is written only on failure.
std::optional<MgJsonObject> readRecord(const std::string& stored, const std::string& key,
                                       std::string& why) {
    if (stored.size() > MgRecovery::MaxStoredLength) {
        why = "it is longer than any record of the game";
        return std::nullopt;
    }
    const auto plain = MgCrypto::Decrypt(stored, key);
    if (!plain) {
        why = "it cannot be decrypted: damaged, cut short, or written with another record key";
        return std::nullopt;
    }
    auto record = MgJsonObject::Parse(*plain);
    if (!record) why = "it holds no record of the game";
    return record;
}

}  // namespace

// The class declares _k before _cipher, so the key string is already built when the cipher takes
// its bytes. Swapping those members would break this.
MgRecovery::MgRecovery(MgGameContext* context, MgKeyValueStore& store)
    : _context(context), _store(store), _k(MgRecordKey::Key), _cipher(_k) {
    // Room for the longest meter record there can be, so that saving after every game never
    // allocates as the figures grow longer.
    _text.reserve(MgMeter::TextCapacity);
    // The stored form is longer than the text: padding to whole 16-byte blocks, then four
    // characters for three bytes. A text of 100 bytes pads to 112 and becomes 152 characters.
    _stored.reserve(MgRecordCipher::EncryptedLength(MgMeter::TextCapacity));
    _cipher.Reserve(MgMeter::TextCapacity);
    Instance = this;
}

MgRecovery::~MgRecovery() {
    // A keeper made later may have taken Instance over, so only the one still registered clears
    // it.
    if (Instance == this) Instance = nullptr;
}

bool MgRecovery::Save(Types type) {
    const char* name = storageKey(type);
    if (name == nullptr) return false;
    // The text and its cipher are written into buffers kept between saves.
    if (type == Types::Meter && MgMeter::Instance != nullptr)
        MgMeter::Instance->SaveTo(_text);
    else if (type == Types::Option && MgOption::Instance != nullptr)
        MgOption::Instance->SaveTo(_text);
    else
        return false;
    // Only Meter and Option get past the branches above, so the index stays within the two
    // entries. A held save stops here, before the cipher and the store, but counts and is
    // announced as a failure.
    const std::string& heldBack = _heldBack[static_cast<int>(type)];
    if (!heldBack.empty()) {
        _lastSaveFailed = true;
        ++_numFailedSaves;
        _lastSaveError = heldBack;
        SaveFailed.Emit(this, type, _lastSaveError);
        return false;
    }
    // A failed encryption leaves _stored empty; the || below then stops before the write, so an
    // empty text never replaces a good record.
    const bool encrypted = _cipher.Encrypt(_text, _stored);
    // The games the meter settled are kept in the same transaction as the meter.
    MgGameJournal* journal = type == Types::Meter ? MgGameJournal::Instance : nullptr;
    // With games pending the journal writes the meter's text itself, under the same name, and
    // SetString is skipped.
    const bool withGames = journal != nullptr && journal->HasPending();
    std::string gamesError;
    _lastSaveFailed = !encrypted || (withGames ? !journal->Commit(name, _stored, gamesError)
                                               : !_store.SetString(name, _stored));
    if (!_lastSaveFailed) {
        // Written only once the meter is kept, so a refused meter does not end up beside a newer
        // countdown.
        if (type == Types::Meter) _saveBigGame();
        return true;
    }
    ++_numFailedSaves;
    // Same order as the tests above: when encryption failed the store was never asked, and its
    // last error would belong to something else.
    _lastSaveError = !encrypted  ? "the record could not be encrypted"
                     : withGames ? gamesError
                                 : _store.WriteError();
    if (_lastSaveError.empty()) _lastSaveError = "the store did not keep it";
    SaveFailed.Emit(this, type, _lastSaveError);
    return false;
}

bool MgRecovery::Load(Types type) {
    const char* name = storageKey(type);
    const bool hasOwner =
        type == Types::Meter ? MgMeter::Instance != nullptr : MgOption::Instance != nullptr;
    if (name == nullptr || !hasOwner) return false;
    const std::string stored = _store.GetString(name);
    // An empty text alone cannot tell a record never saved from a store that failed, so the error
    // is asked for before _loadBigGame reads the store again.
    if (const std::string reason = _store.ReadError(); !reason.empty()) {
        _loadText(type, {});
        _heldBack[static_cast<int>(type)] =
            "the saved " + std::string(type == Types::Meter ? "progress" : "options") +
            " could not be read (" + reason + ") and is kept as it was, not replaced by this run's";
        ReadFailed.Emit(this, type, reason);
        return false;
    }
    // The store answered, so an earlier hold ends here even if the text proves unusable;
    // _keepAside sets a new one when it cannot copy that text.
    _heldBack[static_cast<int>(type)].clear();
    _keptAside[static_cast<int>(type)].clear();
    if (type == Types::Meter) _loadBigGame();
    std::string why;
    if (_loadText(type, stored, &why)) return true;
    // An empty text means nothing was stored: nothing is kept aside and no reset is announced.
    if (!stored.empty()) _keepAside(type, stored, why);
    return false;
}

// For the meter, copies 1, 2 and 3 are "Meter.unreadable", "Meter.unreadable.2" and
// "Meter.unreadable.3".
std::string MgRecovery::KeptAsideKey(Types type, int copy) {
    const std::string base = std::string(storageKey(type)) + ".unreadable";
    return copy <= 1 ? base : base + "." + std::to_string(copy);
}

const std::string& MgRecovery::KeptAside(Types type) const {
    // The mask keeps the index at 0 or 1, whatever value the type was cast from.
    return _keptAside[static_cast<int>(type) & 1];
}

void MgRecovery::_keepAside(Types type, const std::string& stored, const std::string& why) {
    const int index = static_cast<int>(type);
    // The copies are kept newest first, one after another; one kept already (options that were
    // not saved again since) is not kept twice.
    int last = MaxKeptAside;
    // Ends at the first free place, or leaves `last` at the final one when all are taken.
    for (int copy = 1; copy <= MaxKeptAside; ++copy) {
        const std::string kept = _store.GetString(KeptAsideKey(type, copy));
        if (kept == stored) {
            _keptAside[index] = KeptAsideKey(type, copy);
            RecordReset.Emit(this, type, why);
            return;
        }
        if (kept.empty()) {
            last = copy;
            break;
        }
    }
    // Each older copy moves one place on; past the last place the oldest is let go. A crash
    // in between leaves one copy twice, never none.
    bool kept = true;
    // Runs from the far end so that a copy has reached its next place before its own is
    // overwritten: with last = 3, copy 2 goes to 3, then 1 to 2. A refused write stops the shift.
    for (int copy = last; copy > 1 && kept; --copy)
        kept = _store.SetString(KeptAsideKey(type, copy),
                                _store.GetString(KeptAsideKey(type, copy - 1)));
    // After a broken shift, place 1 may be the sole home of an older copy, so it is left alone.
    kept = kept && _store.SetString(KeptAsideKey(type, 1), stored);
    if (kept) {
        _keptAside[index] = KeptAsideKey(type, 1);
    } else {
        // The defaults must not replace the only copy of it.
        _heldBack[index] = "the unreadable saved " +
                           std::string(type == Types::Meter ? "progress" : "options") +
                           " could not be kept aside (" + _store.WriteError() +
                           ") and is kept as it was, not replaced by this run's";
    }
    RecordReset.Emit(this, type, why);
}

void MgRecovery::LoadAll() {
    Load(Types::Meter);
    Load(Types::Option);
}

std::vector<std::uint8_t> MgRecovery::SaveToCloud() const {
    // Built afresh, since _stored holds whichever record was saved last.
    const std::string text = _encryptedMeter();
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool MgRecovery::SavesHeldBack(Types type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < 2 && !_heldBack[index].empty();
}

std::optional<MgRecovery::CopySummary> MgRecovery::PeekCloud(
    std::span<const std::uint8_t> bytes) const {
    std::string reason;
    const auto record = readRecord(std::string(bytes.begin(), bytes.end()), _k, reason);
    if (!record) return std::nullopt;
    CopySummary c;
    c.level = MgJsonUtil::GetInteger(*record, "level", 1);
    c.credits = MgJsonUtil::GetLong(*record, "credits", 1000);
    c.gamesPlayed = MgJsonUtil::GetInteger(*record, "gamesPlayed", 0);
    // The meter's own test of a record decides when it is taken; these only must make sense.
    if (c.level < 1 || c.level > MgLevelData::MaxLevel || c.credits < 0 || c.gamesPlayed < 0)
        return std::nullopt;
    return c;
}

bool MgRecovery::LoadFromCloud(std::span<const std::uint8_t> bytes) {
    // On failure the meter is at its defaults and an existing hold stays, so they cannot be saved
    // over the stored record.
    if (!_loadText(Types::Meter, std::string(bytes.begin(), bytes.end()))) return false;
    _heldBack[static_cast<int>(Types::Meter)].clear();
    return true;
}

void MgRecovery::_saveBigGame() {
    if (_context == nullptr) return;
    char digits[16];
    // to_chars writes no terminator, so the string below is built from the end pointer.
    const auto end = std::to_chars(digits, digits + sizeof digits, _context->NumPlays()).ptr;
    // Its own small value: a store that refuses it loses only the countdown, which the
    // meter's save failure already reports.
    _store.SetString(BigGameKey, std::string(digits, end));
}

void MgRecovery::_loadBigGame() {
    if (_context == nullptr) return;
    // Anything but a count the game writes starts the countdown afresh.
    const std::string text = _store.GetString(BigGameKey);
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be one number: "3" is taken, while "3x" stops early and an empty text is
    // an error, and both count as 0.
    if (error != std::errc() || end != text.data() + text.size() || n < 0 ||
        n > MgGameContext::JackpotStages)
        n = 0;
    _context->RestoreNumPlays(n);
}

std::string MgRecovery::_encryptedMeter() const {
    if (MgMeter::Instance == nullptr) return {};
    return MgCrypto::Encrypt(MgMeter::Instance->Save(), _k).value_or(std::string());
}

bool MgRecovery::_loadText(Types type, const std::string& stored, std::string* why) {
    std::string reason;
    const auto record = readRecord(stored, _k, reason);
    bool loaded = false;
    switch (type) {
        case Types::Meter:
            if (MgMeter::Instance == nullptr) return false;
            loaded = record && MgMeter::Instance->Load(*record);
            // Also reached when the text could not be decoded, so the owner does not keep its
            // figures from before the failed load.
            if (!loaded) MgMeter::Instance->SetDefault();
            break;
        case Types::Option:
            if (MgOption::Instance == nullptr) return false;
            loaded = record && MgOption::Instance->Load(*record);
            if (!loaded) MgOption::Instance->SetDefault();
            break;
    }
    // A parsed record that still failed was refused by its owner, and `reason` is empty then.
    if (!loaded && why != nullptr)
        *why = record ? "it holds figures the game never writes" : reason;
    return loaded;
}
