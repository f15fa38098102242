#pragma once

#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgVec3.h"
#include "platform/MgView.h"

// Shakes its node when an earthquake with its `id` is announced: four quick moves to the corners
// of a square of half side `width` around its rest position and back, over `duration` seconds.
// A shake that comes while one is running replaces it, and every shake ends at rest.
class MgUiEarthquake : public MgView {
public:
    std::string id = "main";
    float width = 10.0f;
    float duration = 0.3f;

    void Shake();

private:
    void _onEarthquake(const void* sender, const std::string& id_);
    MgSubscription _earthquake =
        WhileActive<&MgUiEarthquake::_onEarthquake>(MgGameEvent::Earthquake);
    MgVec3 _rest;
    bool _restKnown = false;
};
