#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/MgFont.h"

typedef struct _TTF_Font TTF_Font;

// Fonts opened once per face and pixel size. Faces come from MgFontLocator, and a collection file
// is opened at the face index it names. A family that is not installed falls back to the game's
// own face; when no Korean face is installed at all, text is not drawn (nullptr). Each problem is
// reported once on stderr instead of failing. At most MaxFonts stay open: every window size
// brings sizes of its own, and a window edge dragged by hand makes hundreds, so the font used
// least recently is closed to make room. A font returned is valid until the next Get.
class MgSdlFontCache {
public:
    MgSdlFontCache();
    ~MgSdlFontCache();
    MgSdlFontCache(const MgSdlFontCache&) = delete;
    MgSdlFontCache& operator=(const MgSdlFontCache&) = delete;

    // Enough for every size one screen shows at once, several times over.
    static constexpr std::size_t MaxFonts = 32;

    // The font in a pixel size (clamped to 1..1024); nullptr when none can be opened.
    TTF_Font* Get(const MgFont& font, int pixelSize);
    // Closes every open font, e.g. when the drawable's density changes the sizes in use.
    void Clear();
    std::size_t OpenFonts() const { return _fonts.size(); }
    // Fonts opened since the cache was made, those opened again after eviction included.
    std::size_t NumOpened() const { return _numOpened; }

private:
    TTF_Font* _open(const MgFont& font, int pixelSize);
    void _report(const std::string& problem);

    bool _ready = false;
    struct Entry {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::tuple<std::string, bool, int>, Entry> _fonts;
    std::uint64_t _uses = 0;
    std::size_t _numOpened = 0;
    std::set<std::string> _reported;
};
