/*
 * Parses record text into a JSON tree kept behind a pointer, and defines the special members here,
 * where Impl is complete.
 */
#include "progress/MgJsonObject.h"

#include "progress/MgJsonObjectImpl.h"

std::optional<MgJsonObject> MgJsonObject::Parse(std::string_view text) {
    try {
        // With exceptions off, malformed text yields a discarded value, which also fails the
        // is_object test.
        auto parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr,
                                                    /*allow_exceptions=*/false);
        if (!parsed.is_object()) return std::nullopt;
        MgJsonObject object;
        object._impl->value = std::move(parsed);
        return object;
    } catch (...) {
        // Only running out of memory gets here; an unreadable record is still just unreadable.
        return std::nullopt;
    }
}

MgJsonObject::MgJsonObject() : _impl(std::make_unique<Impl>()) {}
MgJsonObject::~MgJsonObject() = default;
// The moved-from object is left without an Impl, so Get must not be called on it until it is
// assigned again.
MgJsonObject::MgJsonObject(MgJsonObject&& other) noexcept = default;
MgJsonObject& MgJsonObject::operator=(MgJsonObject&& other) noexcept = default;
