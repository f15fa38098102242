#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

// The game's face opened once per weight and pixel size. Faces come from MgFontLocator, and a
// collection file is opened at the face index it names. When no Korean face is installed, text
// is not drawn (nullptr) and the problem is reported once on stderr instead of failing.
class MgSdlFontCache {
public:
    MgSdlFontCache();
    ~MgSdlFontCache();
    MgSdlFontCache(const MgSdlFontCache&) = delete;
    MgSdlFontCache& operator=(const MgSdlFontCache&) = delete;

    // The face in a pixel size (clamped to 1..1024); nullptr when none can be opened.
    TTF_Font* Get(bool bold, int pixelSize);
    // Closes every open face, e.g. when the drawable's density changes the sizes in use.
    void Clear();
    std::size_t OpenFaces() const { return _fonts.size(); }

private:
    TTF_Font* _open(bool bold, int pixelSize);

    bool _ready = false;
    bool _reported = false;
    std::map<std::pair<bool, int>, TTF_Font*> _fonts;
};
