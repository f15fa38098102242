/*
 * Instance follows the newest object; destroying an older one leaves it in place.
 */
#include "engine/MgCardAttribs.h"

MgCardAttribs::MgCardAttribs() : _cards(Kinds) {
    Instance = this;
}

MgCardAttribs::~MgCardAttribs() {
    if (Instance == this) Instance = nullptr;
}

const std::array<int, MgCardAttribs::NumCards>& MgCardAttribs::Table() {
    return Kinds;
}
