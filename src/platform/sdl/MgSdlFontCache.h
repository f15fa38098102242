#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/MgFont.h"

typedef struct _TTF_Font TTF_Font;

// Fonts opened once per face and pixel size. Faces come from MgFontLocator, and a collection file
// is opened at the face index it names. A family that is not installed falls back to the game's
// own face; when no Korean face is installed at all, text is not drawn (nullptr). Each problem is
// reported once on stderr instead of failing.
class MgSdlFontCache {
public:
    MgSdlFontCache();
    ~MgSdlFontCache();
    MgSdlFontCache(const MgSdlFontCache&) = delete;
    MgSdlFontCache& operator=(const MgSdlFontCache&) = delete;

    // The font in a pixel size (clamped to 1..1024); nullptr when none can be opened.
    TTF_Font* Get(const MgFont& font, int pixelSize);
    // Closes every open font, e.g. when the drawable's density changes the sizes in use.
    void Clear();
    std::size_t OpenFonts() const { return _fonts.size(); }

private:
    TTF_Font* _open(const MgFont& font, int pixelSize);
    void _report(const std::string& problem);

    bool _ready = false;
    std::map<std::tuple<std::string, bool, int>, TTF_Font*> _fonts;
    std::set<std::string> _reported;
};
