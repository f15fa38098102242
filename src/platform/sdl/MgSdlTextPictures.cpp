/*
 * Caches one rendered texture per text object and decides at each request whether it still serves.
 * Get compares the stored content and size with what is asked and calls _render on a mismatch;
 * _render takes a font from the font cache, draws a surface and turns it into a texture. Get
 * stamps entries with the caller's frame number and Sweep frees by that stamp, so both need the
 * same counter.
 */
#include "platform/sdl/MgSdlTextPictures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/MgText.h"
#include "platform/sdl/MgSdlFontCache.h"

// The limits match the clamp in MgSdlFontCache::Get, so the size recorded for a picture is the
// size its font was opened at. NaN and infinity give 1.
int MgSdlTextPictures::PixelSizeFor(float wanted) {
    if (!std::isfinite(wanted) || wanted <= 1.0f) return 1;
    return std::min(1024, static_cast<int>(std::lround(wanted)));
}

const MgSdlTextPictures::Picture* MgSdlTextPictures::Get(const MgText& text, int pixelSize,
                                                         std::uint64_t frame) {
    if (text.ShownText().empty() || !_renderer) return nullptr;
    // A new text gets a blank entry whose size 0 matches no size from PixelSizeFor, so it is
    // rendered at once. Map entries do not move on rehashing, so a returned picture's address
    // holds until its entry is erased.
    Entry& entry = _entries[&text];
    entry.lastUsed = frame;
    const bool sameGlyphs = entry.revision == text.Revision() && entry.size == text.ShownSize() &&
                            entry.font == text.ShownFont() && entry.text == text.ShownText();
    // Moving means the size differs from the previous request. With a picture made at 100, a first
    // request for 103 keeps it (3 is within 4.12); a second request for 103 is no longer moving
    // and renders at 103.
    const bool moving = pixelSize != entry.lastAsked;
    entry.lastAsked = pixelSize;
    const bool closeEnough =
        entry.picture.texture && moving &&
        std::abs(entry.pixelSize - pixelSize) <= Tolerance * static_cast<float>(pixelSize);
    // A text that could not be rendered is not tried again until it changes.
    if (!sameGlyphs || (entry.pixelSize != pixelSize && !closeEnough))
        _render(text, pixelSize, entry);
    return entry.picture.texture ? &entry.picture : nullptr;
}

bool MgSdlTextPictures::_render(const MgText& text, int pixelSize, Entry& entry) {
    if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    entry.picture = {};
    // The request is recorded before anything can fail, so after a failure Get finds a match and
    // does not retry at that size.
    entry.text = text.ShownText();
    entry.font = text.ShownFont();
    entry.size = text.ShownSize();
    entry.revision = text.Revision();
    entry.pixelSize = pixelSize;

    TTF_Font* font = _fonts.Get(text.ShownFont(), pixelSize);
    if (!font) return false;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (entry.text.find('\n') == std::string::npos) {
        surface = TTF_RenderUTF8_Blended(font, entry.text.c_str(), white);
    } else {
        // Several lines: each placed by the text's alignment within the widest.
        const auto align = text.Alignment();
        // Alignment is a setting of the font, which other texts share, so it is set before each
        // wrapped rendering.
        TTF_SetFontWrappedAlign(font, align == MgText::AlignTypes::Left ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == MgText::AlignTypes::Right
                                          ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER);
        // A wrap width of 0 breaks lines only at newlines.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), white, 0);
    }
    if (!surface) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    const int width = surface->w, height = surface->h;
    // Freed before the texture is checked, so the failure path does not leak it.
    SDL_FreeSurface(surface);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry.picture = {texture, width, height, pixelSize};
    return true;
}

void MgSdlTextPictures::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Adding avoids the unsigned wraparound that frame - keepFrames would have in early
        // frames. An entry last used at frame 10 with 120 to keep survives frame 130 and goes at
        // 131.
        if (it->second.lastUsed + keepFrames < frame) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

// Must run while the renderer still exists, since destroying a renderer frees its textures too;
// the destructor also comes through here.
void MgSdlTextPictures::Clear() {
    for (auto& [text, entry] : _entries)
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    _entries.clear();
}
