/*
 * Turns the speed option into a multiplier for durations; unlisted values mean normal speed.
 */
#include "stage/MgUiCardSpeed.h"

#include "progress/MgOption.h"

float MgUiCardSpeed::_factor() {
    switch (MgOption::Instance->Speed) {
        case 0:
            return 1.3f;
        case 2:
            return 0.7f;
        default:
            return 1.0f;
    }
}
