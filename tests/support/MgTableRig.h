#pragma once

#include "scene/MgCardTextures.h"
#include "scene/MgTableScene.h"
#include "support/MgViewHarness.h"

// The table scene as the view tests build it: on the harness's engines and store, without the
// painter's warm-up, with card pictures painted once for every scene of the test binary. Header
// only, since the platform's tests share tests/support and link no scene.
namespace MgTableRig {

// The card pictures at the scale the tests' pictures are taken at, painted once.
inline MgCardTextures& Cards() {
    static MgCardTextures cards(0.2f);
    return cards;
}

// The options of a scene on `h`, for a test to change before Build.
inline MgTableScene::Options Options(MgViewHarness& h) {
    MgTableScene::Options o;
    o.store = &h.store;
    o.warmUp = false;
    o.engines = &h.engines;
    o.cards = &Cards();
    return o;
}

inline MgTableScene::Views Build(MgViewHarness& h, const MgTableScene::Options& options) {
    return MgTableScene::Build(h.Root(), options);
}

inline MgTableScene::Views Build(MgViewHarness& h) {
    return Build(h, Options(h));
}

}  // namespace MgTableRig
