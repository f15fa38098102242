/*
 * Keeps opened SDL_ttf fonts in a map keyed by family, boldness and clamped pixel size. Get
 * answers from the map, or makes room and has _open find and open a face; a running use counter
 * stamps the entries so that the stalest can be found. The cache owns the fonts, and eviction or
 * Clear ends the life of pointers handed out earlier.
 */
#include "platform/sdl/MgSdlFontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/MgFontLocator.h"

MgSdlFontCache::MgSdlFontCache() {
    _ready = TTF_Init() == 0;
    if (!_ready) _report(std::string("text is off: ") + TTF_GetError());
}

MgSdlFontCache::~MgSdlFontCache() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    Clear();
    if (_ready) TTF_Quit();
}

void MgSdlFontCache::Clear() {
    for (auto& [key, entry] : _fonts)
        if (entry.font) TTF_CloseFont(entry.font);
    _fonts.clear();
}

void MgSdlFontCache::_report(const std::string& problem) {
    if (_reported.insert(problem).second) std::fprintf(stderr, "matgo: %s\n", problem.c_str());
}

TTF_Font* MgSdlFontCache::Get(const MgFont& font, int pixelSize) {
    if (!_ready) return nullptr;
    const int size = std::clamp(pixelSize, 1, 1024);
    // The clamped size goes into the key, so requests for 1024 and 2000 share one entry.
    auto key = std::make_tuple(font.family, font.weight == MgFont::Weights::Bold, size);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        it->second.lastUsed = ++_uses;
        return it->second.font;
    }
    // Room is made before opening, so the map never exceeds MaxFonts. Failed opens count too,
    // which is why the evicted font may be null.
    if (_fonts.size() >= MaxFonts) {
        // A miss is rare next to the hits of every frame; a walk over a few dozen is cheap.
        auto oldest = std::min_element(
            _fonts.begin(), _fonts.end(),
            [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        _fonts.erase(oldest);
    }
    TTF_Font* opened = _open(font, size);
    ++_numOpened;
    // A failed open is remembered too, so a missing face costs one lookup, not one a frame.
    _fonts.emplace(std::move(key), Entry{opened, ++_uses});
    return opened;
}

TTF_Font* MgSdlFontCache::_open(const MgFont& font, int pixelSize) {
    const auto weight = font.weight == MgFont::Weights::Bold ? MgFontLocator::Weights::Bold
                                                             : MgFontLocator::Weights::Regular;
    std::optional<MgFontLocator::Face> face;
    if (!font.family.empty()) {
        const std::array<std::string_view, 1> families = {font.family};
        face = MgFontLocator::FindFamily(families, weight);
        if (!face) _report("font \"" + font.family + "\" is not installed; using the game's face");
    }
    if (!face) face = MgFontLocator::Find(weight);
    // The locator has said why (once, for every backend).
    if (!face) return nullptr;
    TTF_Font* opened = TTF_OpenFontIndex(face->path.c_str(), pixelSize, face->faceIndex);
    if (!opened) {
        _report("cannot open " + face->path + ": " + TTF_GetError());
        return nullptr;
    }
    // The style stays on the font object; boldness is part of the key, so a regular request never
    // gets this one.
    if (face->needsSyntheticBold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    return opened;
}
