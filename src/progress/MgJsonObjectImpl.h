#pragma once

// Only the progress sources include this: it brings in the JSON library.
#include "progress/MgJsonObject.h"

#include <nlohmann/json.hpp>

struct MgJsonObject::Impl {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
};
