#include "platform/sdl/MgSdlFontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "platform/MgFontLocator.h"

MgSdlFontCache::MgSdlFontCache() {
    _ready = TTF_Init() == 0;
    if (!_ready) std::fprintf(stderr, "matgo: text is off: %s\n", TTF_GetError());
}

MgSdlFontCache::~MgSdlFontCache() {
    Clear();
    if (_ready) TTF_Quit();
}

void MgSdlFontCache::Clear() {
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    _fonts.clear();
}

TTF_Font* MgSdlFontCache::Get(bool bold, int pixelSize) {
    if (!_ready) return nullptr;
    const int size = std::clamp(pixelSize, 1, 1024);
    const auto key = std::make_pair(bold, size);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    TTF_Font* font = _open(bold, size);
    // A failed open is remembered too, so a missing face costs one lookup, not one a frame.
    _fonts.emplace(key, font);
    return font;
}

TTF_Font* MgSdlFontCache::_open(bool bold, int pixelSize) {
    const auto face =
        MgFontLocator::Find(bold ? MgFontLocator::Weights::Bold : MgFontLocator::Weights::Regular);
    if (!face) {
        if (!_reported)
            std::fprintf(stderr,
                         "matgo: no Korean font found (install fonts-nanum); texts are "
                         "not drawn\n");
        _reported = true;
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(face->path.c_str(), pixelSize, face->faceIndex);
    if (!font) {
        if (!_reported)
            std::fprintf(stderr, "matgo: cannot open %s: %s\n", face->path.c_str(), TTF_GetError());
        _reported = true;
        return nullptr;
    }
    if (face->needsSyntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}
