#pragma once

#include <cmath>
#include <vector>

// Mono audio as float samples in -1..1, as the sound and voice makers produce it.
struct MgPcm {
    std::vector<float> samples;
    int sampleRate = 44100;

    float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
    float Rms() const {
        if (samples.empty()) return 0.0f;
        double sum = 0.0;
        for (float s : samples)
            sum += static_cast<double>(s) * s;
        return static_cast<float>(std::sqrt(sum / samples.size()));
    }
    float Peak() const {
        float peak = 0.0f;
        for (float s : samples)
            peak = std::max(peak, std::fabs(s));
        return peak;
    }
};
