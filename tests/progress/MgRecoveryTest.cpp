/*
 * Checks how MgRecovery moves the meter and the options between memory and a key-value store. The
 * tests change the objects in memory, save them or plant a text in the store, load again, and
 * compare the outcome with the exact text that Save() of the meter or the options gives. The
 * recovery is handed just a game context and a store; it finds the options through
 * MgOption::Instance. The two store classes below make writes or reads fail on demand, to show
 * when a record is held back from saving. SaveFailed and RecordReset are static events, so a
 * listener added in a test is taken off again at its end.
 */
#include "progress/MgRecovery.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "progress/MgCrypto.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecordKey.h"

namespace {

// Compared as a whole string, so the order of the keys and the number format matter as much as the
// values.
constexpr const char* defaultMeter =
    R"({"level":1,"comCredits":1000,"credits":1000,"biggestCredits":0,"gamesPlayed":0,)"
    R"("gamesWon":0,"gamesLost":0,"coinIn":0,"coinOut":0,"biggestWins":0,"streak":0,)"
    R"("longestStreak":0,"rateFinished":0,"lastWins":0,"signedIn":0})";
constexpr const char* defaultOption = R"({"sfx":true,"voice":true,"speed":1})";

// Gives the text a record has in the store. Comparing it with what Save wrote works because the
// same text and key give the same result every time; it also lets a test plant contents of its own
// choosing.
std::string encrypt(std::string_view text) {
    return *MgCrypto::Encrypt(text, MgRecordKey::Key);
}

// A store whose disk is full until it is given room again.
class RefusingStore : public MgMemoryKeyValueStore {
public:
    // While full, the base class is not called, so an earlier value under the key stays as it was.
    // The flag starts as true: a test that plants a record first must clear it.
    bool SetString(std::string_view key, std::string_view value) override {
        return !full && MgMemoryKeyValueStore::SetString(key, value);
    }
    std::string WriteError() const override { return full ? "database or disk is full" : ""; }
    bool full = true;
};

// A store another program holds: every read fails until it lets go.
class HeldStore : public MgMemoryKeyValueStore {
public:
    // A held read gives the same empty string as a missing key; ReadError is what tells the two
    // apart. The values stay in the base class and show again once held is false.
    std::string GetString(std::string_view key) override {
        return held ? std::string() : MgMemoryKeyValueStore::GetString(key);
    }
    std::string ReadError() const override { return held ? "database is locked" : ""; }
    bool held = false;
};

// One call of a listener, copied out for checking afterwards. The RecordReset test uses it too,
// with the cause of the reset as the reason.
struct FailedSave {
    MgRecovery::Types type;
    std::string reason;
};

class MgRecoveryTest : public ::testing::Test {
protected:
    // Moves the meter off its defaults, so that a later match with defaultMeter proves that the
    // load reset it.
    void playSomeGames() {
        _meter.AddLevel();
        _meter.SetComCredits(40000);
        _meter.WinCredits(2500);
        _meter.Win();
        _meter.SignIn();
    }
    // Both values differ from the defaults, true and 1, so a reset and a real load can be told
    // apart.
    void changeOptions() {
        _option.Sfx = false;
        _option.Speed = 2;
    }

    // The recovery comes last because it works on the store above it; members are destroyed in
    // reverse order, so it also goes first. Its null context means that no big-game countdown is
    // involved unless a test builds its own recovery.
    MgMemoryKeyValueStore _store;
    MgMeter _meter;
    MgOption _option;
    MgRecovery _recovery{nullptr, _store};
};

TEST_F(MgRecoveryTest, TheFirstStartHasTheDefaults) {
    EXPECT_EQ(MgRecovery::Instance, &_recovery);
    playSomeGames();
    changeOptions();
    // With nothing stored, the load must still overwrite the played state, not leave it standing.
    _recovery.LoadAll();
    EXPECT_EQ(_meter.Save(), defaultMeter);
    EXPECT_EQ(_option.Save(), defaultOption);
    EXPECT_EQ(_store.Size(), 0u);  // nothing was written, nothing put aside
}

TEST_F(MgRecoveryTest, EachRecordIsStoredEncryptedUnderItsName) {
    playSomeGames();
    changeOptions();
    const std::string meterText = _meter.Save();
    const std::string optionText = _option.Save();
    ASSERT_TRUE(_recovery.Save(MgRecovery::Types::Meter));
    ASSERT_TRUE(_recovery.Save(MgRecovery::Types::Option));
    EXPECT_EQ(_store.GetString("Meter"), encrypt(meterText));
    EXPECT_EQ(_store.GetString("Option"), encrypt(optionText));

    // With memory back at the defaults, the values checked below can have come from nowhere but
    // the store.
    _meter.SetDefault();
    _option.SetDefault();
    _recovery.LoadAll();
    EXPECT_EQ(_meter.Save(), meterText);
    EXPECT_EQ(_option.Save(), optionText);
}

TEST_F(MgRecoveryTest, TheDefaultKeyGivesTheKnownOptionText) {
    // The expected text below holds for one key, so a build with another key skips the test and
    // does not fail it.
    if (std::string_view(MgRecordKey::Key) != "plumtavek")
        GTEST_SKIP() << "built with another record key";
    ASSERT_TRUE(_recovery.Save(MgRecovery::Types::Option));
    // A save followed by a load would still agree if both directions of the encryption changed
    // together. This fixed text would not, and such a change would make records already stored
    // unreadable.
    EXPECT_EQ(_store.GetString("Option"),
              "wHfINL4wGzYW86aJCKMfeGnF/+0AEzreNoVQKCVOb8Bf/lDdihsrHM0YfAZTc1sl");
}

TEST_F(MgRecoveryTest, AnUnknownTypeOrAMissingRecordWritesNothing) {
    // The cast makes a value that is neither Meter nor Option.
    EXPECT_FALSE(_recovery.Save(static_cast<MgRecovery::Types>(7)));
    EXPECT_FALSE(_recovery.Load(static_cast<MgRecovery::Types>(7)));
    EXPECT_EQ(_store.Size(), 0u);
    // The pointer is put back right after the save is tried. The check between is an EXPECT, which
    // goes on after a failure, so the restoring line is always reached.
    MgOption* option = MgOption::Instance;
    MgOption::Instance = nullptr;
    EXPECT_FALSE(_recovery.Save(MgRecovery::Types::Option));
    MgOption::Instance = option;
    EXPECT_EQ(_store.Size(), 0u);
}

TEST_F(MgRecoveryTest, ASaveTheStoreRefusesIsReportedEachTimeAndTheNextSaveTriesAgain) {
    RefusingStore store;
    MgRecovery recovery(nullptr, store);
    std::vector<FailedSave> heard;
    // The first argument, the sender, is not needed. The listener refers to the local vector, so
    // it must not stay subscribed once the test is over.
    auto listener = [&heard](const void*, MgRecovery::Types type, const std::string& reason) {
        heard.push_back({type, reason});
    };
    using Event = decltype(MgRecovery::SaveFailed);
    MgRecovery::SaveFailed += Event::Delegator::Callable(&listener);

    playSomeGames();
    EXPECT_FALSE(recovery.Save(MgRecovery::Types::Meter));
    EXPECT_FALSE(recovery.Save(MgRecovery::Types::Option));
    EXPECT_TRUE(recovery.LastSaveFailed());
    // The count runs over both records: one refused meter and one refused options save make 2.
    EXPECT_EQ(recovery.NumFailedSaves(), 2);
    EXPECT_EQ(recovery.LastSaveError(), "database or disk is full");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, MgRecovery::Types::Meter);
    EXPECT_EQ(heard[1].type, MgRecovery::Types::Option);
    EXPECT_EQ(heard[0].reason, "database or disk is full");
    // The meter played on in memory; once there is room, the next save keeps all of it.
    EXPECT_EQ(_meter.Level(), 2);
    store.full = false;
    EXPECT_TRUE(recovery.Save(MgRecovery::Types::Meter));
    EXPECT_FALSE(recovery.LastSaveFailed());
    // A save that succeeds clears LastSaveFailed but does not lower the count, and it sends no
    // event.
    EXPECT_EQ(recovery.NumFailedSaves(), 2);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(store.GetString("Meter"), encrypt(_meter.Save()));
    MgRecovery::SaveFailed -= Event::Delegator::Callable(&listener);
}

TEST_F(MgRecoveryTest, ARecordTheStoreCouldNotReadIsNeverSavedOverUntilALoadSucceeds) {
    HeldStore store;
    MgRecovery recovery(nullptr, store);
    playSomeGames();
    changeOptions();
    ASSERT_TRUE(recovery.Save(MgRecovery::Types::Meter));
    ASSERT_TRUE(recovery.Save(MgRecovery::Types::Option));
    const std::string meterText = _meter.Save();
    const std::string storedMeter = store.GetString("Meter");
    const std::string storedOption = store.GetString("Option");
    // Taken while the meter still has its played values, so it can later stand in for the record
    // that could not be read.
    const std::vector<std::uint8_t> cloud = recovery.SaveToCloud();

    std::vector<FailedSave> saves;
    auto onSave = [&saves](const void*, MgRecovery::Types type, const std::string& reason) {
        saves.push_back({type, reason});
    };
    using Event = decltype(MgRecovery::SaveFailed);
    MgRecovery::SaveFailed += Event::Delegator::Callable(&onSave);

    store.held = true;
    // The failed read leaves both objects at their defaults. Saving them now would replace good
    // records, which is what the hold prevents.
    recovery.LoadAll();
    EXPECT_EQ(_meter.Save(), defaultMeter);
    EXPECT_EQ(_option.Save(), defaultOption);
    // This store fails reads and never writes, so it would accept the saves below. Their refusal
    // comes from the recovery itself.
    store.held = false;
    // Each save point of the run says that it kept nothing; both stored records stay whole.
    for (const auto type : {MgRecovery::Types::Meter, MgRecovery::Types::Option}) {
        EXPECT_TRUE(recovery.SavesHeldBack(type));
        EXPECT_FALSE(recovery.Save(type));
    }
    ASSERT_EQ(saves.size(), 2u);
    // ReadError is empty again by now, so the recovery must have remembered the text from the time
    // of the failed load.
    EXPECT_NE(saves[0].reason.find("database is locked"), std::string::npos) << saves[0].reason;
    EXPECT_EQ(recovery.NumFailedSaves(), 2);
    EXPECT_EQ(store.GetString("Meter"), storedMeter);
    EXPECT_EQ(store.GetString("Option"), storedOption);
    EXPECT_EQ(store.Size(), 2u);  // nothing put aside either

    // A cloud copy the player takes ends the meter's hold, and only the meter's.
    EXPECT_FALSE(recovery.LoadFromCloud(std::vector<std::uint8_t>{'x'}));
    // A cloud copy that is refused leaves the hold in place.
    EXPECT_TRUE(recovery.SavesHeldBack(MgRecovery::Types::Meter));
    EXPECT_TRUE(recovery.LoadFromCloud(cloud));
    EXPECT_TRUE(recovery.Save(MgRecovery::Types::Meter));
    EXPECT_EQ(store.GetString("Meter"), encrypt(meterText));
    EXPECT_FALSE(recovery.Save(MgRecovery::Types::Option));
    // So does a load of the options that succeeds.
    EXPECT_TRUE(recovery.Load(MgRecovery::Types::Option));
    // False is the stored value and the default is true, so this shows that the record was read
    // and not reset.
    EXPECT_FALSE(_option.Sfx);
    EXPECT_TRUE(recovery.Save(MgRecovery::Types::Option));
    MgRecovery::SaveFailed -= Event::Delegator::Callable(&onSave);
}

// Every unreadable record is kept, newest first, up to a bound; each reset is said with why.
TEST_F(MgRecoveryTest, EveryUnreadableRecordIsKeptAsideAndEachResetIsSaid) {
    using Event = decltype(MgRecovery::RecordReset);
    std::vector<FailedSave> heard;
    auto onReset = [&heard](const void*, MgRecovery::Types type, const std::string& why) {
        heard.push_back({type, why});
    };
    MgRecovery::RecordReset += Event::Delegator::Callable(&onReset);
    const std::string valid = encrypt(defaultMeter);
    struct Case {
        std::string stored;
        const char* why;
    };
    // The cases fail at different stages: the first three do not decrypt, the fourth decrypts to
    // JSON that is no record, and the last is a record with an impossible figure.
    const Case cases[] = {
        {"not base64 at all", "cannot be decrypted"},
        {valid.substr(0, valid.size() - 4), "cannot be decrypted"},  // cut short
        {*MgCrypto::Encrypt(defaultMeter, "a different key"), "cannot be decrypted"},
        {encrypt("[1,2,3]"), "no record"},
        {encrypt(R"({"level":3,"gamesPlayed":-7})"), "figures the game never writes"},
    };
    // Mirrors the expected order of the kept copies by putting each new text in front.
    std::vector<std::string> stored;
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.stored.substr(0, 40));
            // Each one different, as a record damaged again would be.
            const std::string text = round == 0 ? c.stored : c.stored + std::string(round, ' ');
            _store.SetString("Meter", text);
            // Emptied before each load, so a size of 1 below means exactly one event for this
            // load.
            heard.clear();
            EXPECT_FALSE(_recovery.Load(MgRecovery::Types::Meter));
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].type, MgRecovery::Types::Meter);
            // The added spaces may make a text fail for another reason, so the cause is checked on
            // the unchanged texts alone.
            if (round == 0) {
                EXPECT_NE(heard[0].reason.find(c.why), std::string::npos) << heard[0].reason;
            }
            // The newest copy takes the name without a number, and the older ones move on to .2,
            // .3 and so forth. With a bound of 10, the last copy is stored[9], the sixth text
            // written: the first case of round 1.
            EXPECT_EQ(_recovery.KeptAside(MgRecovery::Types::Meter), "Meter.unreadable");
            stored.insert(stored.begin(), text);
        }
    // The newest MaxKeptAside of the 15, newest first; the oldest five were let go.
    for (int copy = 1; copy <= MgRecovery::MaxKeptAside; ++copy)
        EXPECT_EQ(_store.GetString(MgRecovery::KeptAsideKey(MgRecovery::Types::Meter, copy)),
                  stored[copy - 1])
            << copy;
    EXPECT_EQ(MgRecovery::KeptAsideKey(MgRecovery::Types::Meter, 2), "Meter.unreadable.2");
    EXPECT_EQ(_store.GetString("Meter.unreadable.11"), "");

    // The same unreadable options at every start (nothing saved them since) are kept once.
    MgMemoryKeyValueStore store;
    MgRecovery recovery{nullptr, store};
    store.SetString("Option", "damaged options");
    for (int start = 0; start < 3; ++start) {
        heard.clear();
        EXPECT_FALSE(recovery.Load(MgRecovery::Types::Option));
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(recovery.KeptAside(MgRecovery::Types::Option), "Option.unreadable");
    }
    // The damaged options and a single copy. A text equal to the one already kept is not stored
    // again, though every start still reports the reset.
    EXPECT_EQ(store.Size(), 2u);
    // A record that loads keeps nothing aside and says nothing.
    heard.clear();
    // This save may replace the unreadable meter because that text was kept aside, so no hold is
    // in force.
    EXPECT_TRUE(_recovery.Save(MgRecovery::Types::Meter));
    EXPECT_TRUE(_recovery.Load(MgRecovery::Types::Meter));
    EXPECT_EQ(_recovery.KeptAside(MgRecovery::Types::Meter), "");
    EXPECT_TRUE(heard.empty());
    MgRecovery::RecordReset -= Event::Delegator::Callable(&onReset);
}

// A copy that cannot be kept aside (a full disk) must not be replaced by the defaults.
TEST_F(MgRecoveryTest, AnUnreadableRecordThatCannotBeKeptAsideIsNotSavedOver) {
    RefusingStore store;
    // Room is given just long enough to plant the damaged record; from then on it can be read but
    // no copy can be written.
    store.full = false;
    store.SetString("Meter", "damaged");
    store.full = true;
    MgRecovery recovery{nullptr, store};
    EXPECT_FALSE(recovery.Load(MgRecovery::Types::Meter));
    EXPECT_EQ(recovery.KeptAside(MgRecovery::Types::Meter), "");
    EXPECT_TRUE(recovery.SavesHeldBack(MgRecovery::Types::Meter));
    // With room again the store would take the save, so the refusal shows that the hold outlasts
    // the full disk.
    store.full = false;
    EXPECT_FALSE(recovery.Save(MgRecovery::Types::Meter));
    EXPECT_NE(recovery.LastSaveError().find("could not be kept aside"), std::string::npos)
        << recovery.LastSaveError();
    EXPECT_EQ(store.GetString("Meter"), "damaged");
}

TEST_F(MgRecoveryTest, AMeterTheGameCannotHaveWrittenIsKeptAsideAndTheDefaultsTakeOver) {
    // Past the tables' last level the stake is 0 and the level-ups would never end; negative
    // credits would overflow the sums made of them.
    for (const char* record :
         {R"({"level":20000,"credits":5000})", R"({"level":3,"comCredits":-9223372036854775808})",
          R"({"level":3,"gamesPlayed":-7})"}) {
        SCOPED_TRACE(record);
        // These texts decrypt and parse; it is their figures that are refused. For instance,
        // -9223372036854775808 is the lowest 64-bit value, and subtracting 1 from it already
        // overflows.
        _store.SetString("Meter", encrypt(record));
        playSomeGames();
        EXPECT_FALSE(_recovery.Load(MgRecovery::Types::Meter));
        EXPECT_EQ(_meter.Save(), defaultMeter);
        EXPECT_EQ(_store.GetString("Meter.unreadable"), encrypt(record));
    }
}

TEST_F(MgRecoveryTest, AMeterAlteredAnywhereGivesDefaultsWhileTheOptionsStillLoad) {
    playSomeGames();
    changeOptions();
    ASSERT_TRUE(_recovery.Save(MgRecovery::Types::Meter));
    ASSERT_TRUE(_recovery.Save(MgRecovery::Types::Option));
    const std::string original = _store.GetString("Meter");
    for (std::size_t i = 0; i < original.size(); ++i) {
        std::string altered = original;
        // An 'A' becomes 'B' and all else becomes 'A', so the character always changes yet stays
        // within the base64 alphabet. The damage must therefore be noticed in the content and not
        // just in the characters.
        altered[i] = altered[i] == 'A' ? 'B' : 'A';
        _store.SetString("Meter", altered);
        playSomeGames();
        // The options go back to their defaults first, so the values checked below must come from
        // the load beside the damaged meter.
        _option.SetDefault();
        _recovery.LoadAll();
        // ASSERT stops at the first position that fails, where EXPECT would repeat the message for
        // many characters.
        ASSERT_EQ(_meter.Save(), defaultMeter) << "character " << i;
        ASSERT_FALSE(_option.Sfx);
        ASSERT_EQ(_option.Speed, 2);
        // The unreadable text is kept aside, and the stored one is left as it was.
        ASSERT_EQ(_store.GetString("Meter.unreadable"), altered);
        ASSERT_EQ(_store.GetString("Meter"), altered);
    }
}

TEST_F(MgRecoveryTest, StoredValuesThatAreNoRecordGiveThatRecordsDefaults) {
    const std::string valid = encrypt(defaultMeter);
    // The 18-byte case: 15 characters are padded to one 16-byte block, which is 24 base64
    // characters. The first 20 of them hold 15 bytes and "AAAA" adds 3, which is no whole number
    // of blocks.
    const std::string cases[] = {
        "",
        "not base64 at all",
        valid.substr(0, valid.size() - 4),                  // a block short: bad padding
        valid.substr(0, valid.size() - 2),                  // not a multiple of 4
        encrypt("0123456789abcde").substr(0, 20) + "AAAA",  // a length of 18 bytes
        *MgCrypto::Encrypt(defaultMeter, "a different key"),
        encrypt("plain words, no JSON"),
        encrypt("[1,2,3]"),
        encrypt(R"({"level":"12","credits":true,"speed":"fast"})"),
        encrypt(R"({"level":1e999})"),
        encrypt(R"({"level":5,"name":")" + std::string(60000, 'x') + "\"}"),  // too long to be ours
        encrypt(std::string(20000, '[') + std::string(20000, ']')),
        std::string(MgRecovery::MaxStoredLength + 4, 'A'),
        std::string(1 << 20, 'A'),
    };
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored.substr(0, 40));
        // The same text goes under both keys, so both records must refuse it. The empty string
        // counts as a missing record, for which Load returns false as well.
        _store.SetString("Meter", stored);
        _store.SetString("Option", stored);
        playSomeGames();
        changeOptions();
        EXPECT_FALSE(_recovery.Load(MgRecovery::Types::Meter));
        EXPECT_FALSE(_recovery.Load(MgRecovery::Types::Option));
        EXPECT_EQ(_meter.Save(), defaultMeter);
        EXPECT_EQ(_option.Save(), defaultOption);
    }
}

TEST_F(MgRecoveryTest, ARecordOfWrongTypesDoesNotSpoilTheOtherRecord) {
    // Two of the figures are enough: keys left out do not make a record unreadable.
    _store.SetString("Meter", encrypt(R"({"credits":50000,"level":3})"));
    _store.SetString("Option", encrypt(R"({"sfx":"yes","speed":2})"));
    _recovery.LoadAll();
    EXPECT_EQ(_meter.Credits(), 50000);
    EXPECT_EQ(_meter.Level(), 3);
    // The valid speed of 2 is dropped along with the bad sfx, so the options are taken whole or
    // not at all.
    EXPECT_EQ(_option.Save(), defaultOption);
}

TEST_F(MgRecoveryTest, TheCloudCopyIsTheStoredMeterTextAndLoadsIntoMemoryOnly) {
    playSomeGames();
    const std::string meterText = _meter.Save();
    const std::vector<std::uint8_t> blob = _recovery.SaveToCloud();
    EXPECT_EQ(std::string(blob.begin(), blob.end()), encrypt(meterText));

    _meter.SetDefault();
    EXPECT_TRUE(_recovery.LoadFromCloud(blob));
    EXPECT_EQ(_meter.Save(), meterText);
    // Loading from the cloud changes the meter in memory and leaves the store alone; a later Save
    // is what keeps it.
    EXPECT_EQ(_store.Size(), 0u);

    const std::vector<std::uint8_t> garbage{0, 1, 2, 0xff, '=', '='};
    EXPECT_FALSE(_recovery.LoadFromCloud(garbage));
    // A refused copy is not without effect: the played meter in memory is replaced by the
    // defaults.
    EXPECT_EQ(_meter.Save(), defaultMeter);
    EXPECT_FALSE(_recovery.LoadFromCloud({}));
    EXPECT_EQ(_store.Size(), 0u);
}

// The big-game countdown is kept with the meter under its own key, so the meter's text stays
// as it was; a kept value the game cannot have written starts the countdown afresh.
TEST_F(MgRecoveryTest, TheBigGameCountdownIsKeptUnderItsOwnKey) {
    MgCardAttribs attribs;
    MgGameContext game;
    MgRecovery recovery(&game, _store);
    _meter.SetDefault();
    game.RestoreNumPlays(3);
    ASSERT_TRUE(recovery.Save(MgRecovery::Types::Meter));
    EXPECT_EQ(_store.GetString(MgRecovery::BigGameKey), "3");
    // Decrypting the record and comparing it whole shows that the countdown added nothing to the
    // meter's text.
    const auto meter = MgCrypto::Decrypt(_store.GetString("Meter"), MgRecordKey::Key);
    ASSERT_TRUE(meter);
    EXPECT_EQ(*meter, _meter.Save());

    // Set to another value first, so the 3 below must come from the store.
    game.RestoreNumPlays(0);
    ASSERT_TRUE(recovery.Load(MgRecovery::Types::Meter));
    EXPECT_EQ(game.NumPlays(), 3);
    EXPECT_EQ(game.NumJackpotRemains(), 2);
    // An empty text, a number beyond either end of the range, and texts that are not wholly
    // digits: "2x" must not pass as 2.
    for (const char* stored : {"", "6", "-1", "2x", "x"}) {
        SCOPED_TRACE(stored);
        _store.SetString(MgRecovery::BigGameKey, stored);
        // A 4 that survived would show that the load left the countdown alone; the 0 below has to
        // be set by it.
        game.RestoreNumPlays(4);
        recovery.Load(MgRecovery::Types::Meter);
        EXPECT_EQ(game.NumPlays(), 0);
    }
}

TEST_F(MgRecoveryTest, TheGameContextIsKept) {
    // The fixture's address serves as a distinct pointer to compare. There is no game object
    // behind it, so this recovery must not be used to save or load.
    auto* context = reinterpret_cast<MgGameContext*>(this);
    MgRecovery recovery(context, _store);
    EXPECT_EQ(recovery.GameContext(), context);
    // The recovery built last takes over Instance from the one in the fixture.
    EXPECT_EQ(MgRecovery::Instance, &recovery);
}

}  // namespace
