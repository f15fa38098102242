#pragma once

// The version shown on the title screen as "v{Major}.{Minor}.{Release}".
struct MgVersion {
    static constexpr int Major = 1;
    static constexpr int Minor = 0;
    static constexpr int Release = 25;
};
