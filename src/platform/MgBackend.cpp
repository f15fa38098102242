/*
 * Gives a backend with no window, sound or pacing of its own harmless answers: nothing is waited
 * for or played, and the picture counts as visible and never lost. Text size is estimated from the
 * bytes alone.
 */
#include "platform/MgBackend.h"

#include <algorithm>

MgBackend::~MgBackend() {
    // A backend already replaced as the current one must not clear its successor.
    if (_current == this) _current = nullptr;
}

void MgBackend::WaitForInput(double) {}
void MgBackend::SetDrawOnDemand(std::function<void()>) {}
bool MgBackend::Showing() const {
    return true;
}
bool MgBackend::TakeRedrawRequest() {
    return false;
}
void MgBackend::LoadTexture(const MgTexture&) {}
void MgBackend::PlayAudio(const MgAudioPlay&) {}
void MgBackend::StopAudio(std::uint32_t) {}
void MgBackend::SetAudioVolume(std::uint32_t, float) {}
void MgBackend::SetTargetFrameRate(int) {}

void MgBackend::SetTitle(const std::string&) {}

MgTextMetrics MgBackend::EstimateText(std::string_view utf8, float size) {
    float em = 0.0f, widest = 0.0f;
    int lines = 1;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\n') {
            widest = std::max(widest, em);
            em = 0.0f;
            ++lines;
        } else if (c < 0x80) {
            em += 0.5f;
        } else if ((c & 0xc0) != 0x80) {
            // Continuation bytes add nothing: "A가" at size 20 is 1.5 em, so 30 wide and 24 high.
            em += 1.0f;  // the lead byte of a wide character
        }
    }
    return {std::max(widest, em) * size, size * 1.2f * static_cast<float>(lines)};
}
