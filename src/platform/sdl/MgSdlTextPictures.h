#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/MgFont.h"

class MgSdlFontCache;
class MgText;
struct SDL_Renderer;
struct SDL_Texture;

// Pictures of texts as textures, rendered white (the draw tints them) at the pixel size they are
// shown in, so that text stays sharp at any window size and density. A picture is made again
// when what its glyphs look like changes. While the size it is shown in keeps changing (a scale
// tween), a picture within a few percent of it is drawn scaled instead of being made again every
// frame; once the size holds still, the picture is made at that exact size. One that no frame
// used for a while is freed. Texts
// are told apart by address but a picture is only reused when its text, font and size still match,
// so a text that went and another that took its address never share a wrong picture.
class MgSdlTextPictures {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;   // pixels
        int height = 0;  // pixels
        int pixelSize = 0;
    };

    MgSdlTextPictures(SDL_Renderer* renderer, MgSdlFontCache& fonts)
        : _renderer(renderer), _fonts(fonts) {}
    ~MgSdlTextPictures() { Clear(); }
    MgSdlTextPictures(const MgSdlTextPictures&) = delete;
    MgSdlTextPictures& operator=(const MgSdlTextPictures&) = delete;

    // The text's picture for a pixel size (the picture's own may differ a little while the size
    // is changing); nullptr for an empty text or when no font opens.
    const Picture* Get(const MgText& text, int pixelSize, std::uint64_t frame);
    // Frees the pictures no frame has used since `frame - keepFrames`.
    void Sweep(std::uint64_t frame, std::uint64_t keepFrames = 120);
    void Clear();
    // Drops every picture without destroying its texture: after a device reset the renderer's
    // textures are no longer ours to free (the renderer frees them with itself).
    void Forget() { _entries.clear(); }
    std::size_t Count() const { return _entries.size(); }

    // The whole pixel size for a wanted size, 1 to 1024.
    static int PixelSizeFor(float wanted);
    // How far, as a fraction, a picture's size may be from a changing wanted size.
    static constexpr float Tolerance = 0.04f;

private:
    struct Entry {
        Picture picture;
        std::string text;
        MgFont font;
        float size = 0.0f;
        int pixelSize = 0;
        int lastAsked = 0;
        std::uint64_t revision = 0;
        std::uint64_t lastUsed = 0;
    };
    bool _render(const MgText& text, int pixelSize, Entry& entry);

    SDL_Renderer* _renderer;
    MgSdlFontCache& _fonts;
    std::unordered_map<const MgText*, Entry> _entries;
};
