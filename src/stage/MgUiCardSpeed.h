#pragma once

// The durations of the card animations, in seconds, scaled by the speed option: slow (0) takes
// 1.3 times as long, fast (2) 0.7 times. The option is read on every call, so a change in the
// menu takes effect with the next animation.
class MgUiCardSpeed {
public:
    // The factor of the current speed option (1 when there are no options).
    static float _factor();

    static float PickOpen() { return 0.18f * _factor(); }
    static float Take() { return 0.14f * _factor(); }
    static float DeckOpen() { return 0.24f * _factor(); }
    static float BonusOpen() { return 0.24f * _factor(); }
    static float BonusTake() { return 0.1f * _factor(); }
    static float Hand() { return 0.3f * _factor(); }
    static float MyHandSmall() { return 0.1f * _factor(); }
    static float Get() { return 0.14f * _factor(); }
};
