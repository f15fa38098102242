/*
 * Turns the settings into one compact JSON object and back. A record is checked whole before any
 * field is assigned, so a refused one leaves the defaults and never a mixture of both.
 */
#include "progress/MgOption.h"

#include <charconv>

#include "progress/MgJsonObject.h"
#include "progress/MgJsonUtil.h"

namespace {

// A missing member passes, because Load fills it in: {} is usable, while {"speed":3} is not.
bool isUsable(const MgJsonObject& json) {
    for (const char* key : {"sfx", "voice"})
        if (MgJsonUtil::Has(json, key) && !MgJsonUtil::TryBool(json, key)) return false;
    if (!MgJsonUtil::Has(json, "speed")) return true;
    const auto speed = MgJsonUtil::TryInteger(json, "speed");
    // The speed picks one of three animation scales; any other value would index past them.
    return speed && *speed >= 0 && *speed <= 2;
}

}  // namespace

MgOption::MgOption() {
    SetDefault();
    Instance = this;
}

MgOption::~MgOption() {
    // A later object may have taken over the pointer, and it must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

void MgOption::SetDefault() {
    Sfx = true;
    Voice = true;
    Speed = 1;
}

std::string MgOption::Save() const {
    std::string text;
    SaveTo(text);
    return text;
}

void MgOption::SaveTo(std::string& out) const {
    out.clear();
    out += "{\"sfx\":";
    out += Sfx ? "true" : "false";
    out += ",\"voice\":";
    out += Voice ? "true" : "false";
    out += ",\"speed\":";
    // A 32-bit int takes at most eleven characters, sign included, so to_chars has room for any
    // Speed.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, Speed).ptr;
    out.append(digits, end);
    out += '}';
}

bool MgOption::Load(const MgJsonObject& json) {
    if (!isUsable(json)) {
        SetDefault();
        return false;
    }
    Sfx = MgJsonUtil::GetBool(json, "sfx", true);
    Voice = MgJsonUtil::GetBool(json, "voice", true);
    Speed = MgJsonUtil::GetInteger(json, "speed", 1);
    return true;
}
