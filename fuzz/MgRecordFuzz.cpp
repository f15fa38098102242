// Feeds arbitrary bytes to the record reader: as the text found in the store, as the plaintext
// inside a well-formed cipher (so that the JSON reader and the records' Load see every kind of
// text), and as a cloud blob. Nothing may crash, and what loads must save and load back alike.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/MgMemoryKeyValueStore.h"
#include "progress/MgCrypto.h"
#include "progress/MgJsonObject.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecordKey.h"
#include "progress/MgRecovery.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

std::string defaultsOf(const char* which) {
    if (std::string_view(which) == "meter") {
        MgMeter* instance = MgMeter::Instance;
        std::string text = MgMeter().Save();
        MgMeter::Instance = instance;
        return text;
    }
    MgOption* instance = MgOption::Instance;
    std::string text = MgOption().Save();
    MgOption::Instance = instance;
    return text;
}

// A record that loaded must give the same record when its own text is loaded again.
void checkRoundTrip(const MgMeter& meter) {
    const auto json = MgJsonObject::Parse(meter.Save());
    check(json.has_value());
    MgMeter* instance = MgMeter::Instance;
    {
        MgMeter again;
        check(again.Load(*json));
        check(again.Save() == meter.Save());
    }
    MgMeter::Instance = instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MgMemoryKeyValueStore store;
    static MgMeter meter;
    static MgOption option;
    static MgRecovery recovery(nullptr, store);
    static const std::string meterDefaults = defaultsOf("meter");
    static const std::string optionDefaults = defaultsOf("option");
    if (size == 0) return 0;

    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string stored;
    // The first byte chooses: 'P' puts the rest inside a cipher, anything else stores it as is.
    if (data[0] != 'P') {
        stored = rest;
    } else {
        stored = MgCrypto::Encrypt(rest, MgRecordKey::Key).value_or(std::string());
        // Any text comes back from its own cipher, when it is text.
        const auto back = MgCrypto::Decrypt(stored, MgRecordKey::Key);
        check(back.has_value() == MgCrypto::IsUtf8(rest) && (!back || *back == rest));
    }

    store.SetString("Meter", stored);
    store.SetString("Option", stored);
    meter.WinCredits(12345);
    option.Speed = 0;
    if (recovery.Load(MgRecovery::Types::Meter))
        checkRoundTrip(meter);
    else
        check(meter.Save() == meterDefaults);
    if (!recovery.Load(MgRecovery::Types::Option)) check(option.Save() == optionDefaults);

    if (recovery.LoadFromCloud(std::span<const std::uint8_t>(data, size)))
        checkRoundTrip(meter);
    else
        check(meter.Save() == meterDefaults);
    return 0;
}
