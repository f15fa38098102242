#include "engine/MgCardAttribs.h"

namespace {
// clang-format off
constexpr std::array<int, MgCardAttribs::NumCards> kCards = {
    1,    40,   128,  128,   // 1  pine: bright, red poem ribbon, pees
    3076, 40,   128,  128,   // 2  plum: bush warbler (godori), red poem ribbon, pees
    1,    40,   128,  128,   // 3  cherry: bright, red poem ribbon, pees
    7172, 4168, 4224, 4224,  // 4  black bush clover: cuckoo (godori), grass ribbon, pees
    4,    72,   128,  128,   // 5  orchid: animal, grass ribbon, pees
    4,    24,   128,  128,   // 6  peony: butterflies, blue ribbon, pees
    4100, 4168, 4224, 4224,  // 7  red bush clover: boar, grass ribbon, pees
    1,    3076, 128,  128,   // 8  pampas: full moon, geese (godori), pees
    260,  24,   128,  128,   // 9  chrysanthemum: sake cup (may count as double pee), blue ribbon
    4,    24,   128,  128,   // 10 maple: deer, blue ribbon, pees
    1,    384,  128,  128,   // 11 paulownia: phoenix, double pee, pees
    3,    2052, 8,    384,   // 12 rain: rain man (lowers three brights), swallow, ribbon, double
    8576, 8576, 8832,        // bonus cards: two worth two pees, one worth three
    16384, 16384, 16384, 16384, 16384, 16384, 16384,  // skip placeholders
    16384, 16384, 16384, 16384, 16384, 16384,
};
// clang-format on
}  // namespace

MgCardAttribs::MgCardAttribs() : _cards(kCards) {
    Instance = this;
}

MgCardAttribs::~MgCardAttribs() {
    if (Instance == this) Instance = nullptr;
}

const std::array<int, MgCardAttribs::NumCards>& MgCardAttribs::Table() {
    return kCards;
}
