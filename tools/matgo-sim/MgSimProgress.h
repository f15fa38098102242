#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

// The progress of a long run on one line of a terminal: games played, games per second and the
// time left, redrawn in place a few times a second. Where the stream is no terminal (a pipe, a
// file, a test) it writes nothing at all.
class MgSimProgress {
public:
    MgSimProgress(std::FILE* stream, std::int64_t games);

    // After each game; cheap enough to call every time: the clock is read every 256 games.
    void Played(std::int64_t played) {
        if (_shown && (played & 255) == 0) _update(played);
    }
    // After many games at once (a worker's run): drawn at most a few times a second.
    void Show(std::int64_t played) {
        if (_shown) _update(played);
    }
    // Clears the line, so that what follows starts on a clean one.
    void Clear();

    // "2 h 05 min", "3 min 20 s", "12 s": the time left in the line.
    static void FormatSeconds(double seconds, char* text, std::size_t size);

private:
    void _update(std::int64_t played);

    std::FILE* _stream;
    std::int64_t _games;
    bool _shown;
    bool _drawn = false;
    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::time_point _last;
};
