#include "ui/MgUiEarthquake.h"

#include "platform/MgNode.h"
#include "platform/MgTween.h"

void MgUiEarthquake::_onEarthquake(const void*, const std::string& id_) {
    if (id_ == id) Shake();
}

void MgUiEarthquake::Shake() {
    MgNode& node = Node();
    // At rest, the node is where its layout put it; mid-shake the rest is the one found before.
    if (!_restKnown || !MgTween::IsTweening(node)) {
        _rest = node.LocalPosition();
        _restKnown = true;
    }
    MgTween::Kill(node);
    const float w = width;
    const MgVec3 corners[] = {{-w, w, 0}, {w, w, 0}, {-w, -w, 0}, {w, -w, 0}, {0, 0, 0}};
    const float step = 0.2f * duration;
    float delay = 0.0f;
    for (const MgVec3& c : corners) {
        MgTween::Move(node, {_rest.x + c.x, _rest.y + c.y, _rest.z}, step).SetDelay(delay);
        delay += step;
    }
}
