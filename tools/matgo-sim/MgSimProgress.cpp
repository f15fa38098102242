/*
 * Keeps one status line redrawn in place: a throttled update draws it and sets a flag, and
 * clearing erases it only while that flag is set, so a stream never drawn on gets no escape codes.
 */
#include "MgSimProgress.h"

#include <unistd.h>

#include <cmath>

MgSimProgress::MgSimProgress(std::FILE* stream, std::int64_t games)
    : _stream(stream),
      _games(games),
      _shown(::isatty(::fileno(stream)) == 1),
      _start(std::chrono::steady_clock::now()),
      _last(_start) {}

void MgSimProgress::_update(std::int64_t played) {
    const auto now = std::chrono::steady_clock::now();
    // The constructor sets _last to _start, so nothing is drawn in the first 250 ms.
    if (now - _last < std::chrono::milliseconds(250)) return;
    _last = now;
    const double seconds = std::chrono::duration<double>(now - _start).count();
    // The average since construction, not the recent speed; with no games played it is 0 and the
    // time left stays "?".
    const double rate = seconds > 0 ? static_cast<double>(played) / seconds : 0.0;
    char left[32] = "?";
    if (rate > 0) FormatSeconds(static_cast<double>(_games - played) / rate, left, sizeof left);
    // Back to the start of the line, the line anew, and the rest of the old one erased.
    std::fprintf(_stream, "\r%lld of %lld games, %.0f games/s, %s left\033[K",
                 static_cast<long long>(played), static_cast<long long>(_games), rate, left);
    std::fflush(_stream);
    _drawn = true;
}

void MgSimProgress::Clear() {
    if (!_drawn) return;
    std::fputs("\r\033[K", _stream);
    std::fflush(_stream);
    _drawn = false;
}

void MgSimProgress::FormatSeconds(double seconds, char* text, std::size_t size) {
    // Rounded up before the unit is chosen: 59.2 becomes 60 and gives "1 min 00 s", not "60 s".
    // The 1e12 cap keeps the cast in range.
    const auto whole = static_cast<long long>(std::ceil(std::fmin(std::fmax(0.0, seconds), 1e12)));
    if (whole >= 3600)
        std::snprintf(text, size, "%lld h %02lld min", whole / 3600, whole % 3600 / 60);
    else if (whole >= 60)
        std::snprintf(text, size, "%lld min %02lld s", whole / 60, whole % 60);
    else
        std::snprintf(text, size, "%lld s", whole);
}
