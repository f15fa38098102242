#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Pixels an image draws from: RGBA8 with straight alpha, row by row from the top. The pixels stay
// in memory (the headless backend paints its screenshots from them); a backend uploads them on
// first use and again whenever Revision() changes, keeping what it made in BackendData().
class MgTexture {
public:
    // Whatever a backend keeps for a texture (a GPU texture); freed with the texture. A backend
    // that may go away first must make its data safe to free after that.
    class BackendData {
    public:
        virtual ~BackendData() = default;
    };

    // `rgba` must hold width * height * 4 bytes; otherwise the texture is a 1 x 1 white pixel.
    static std::shared_ptr<MgTexture> FromRgba(int width, int height, std::vector<uint8_t> rgba);
    // One opaque white pixel: tinted, it draws plain rectangles.
    static std::shared_ptr<MgTexture> White();

    MgTexture(int width, int height, std::vector<uint8_t> rgba);
    MgTexture(const MgTexture&) = delete;
    MgTexture& operator=(const MgTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint8_t>& Pixels() const { return _rgba; }
    // Replaces the pixels (same rules as FromRgba) and bumps the revision.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    std::uint64_t Revision() const { return _revision; }

    BackendData* GetBackendData() const { return _backendData.get(); }
    void SetBackendData(std::unique_ptr<BackendData> data) const { _backendData = std::move(data); }

private:
    int _width = 1;
    int _height = 1;
    std::vector<uint8_t> _rgba;
    std::uint64_t _revision = 1;
    mutable std::unique_ptr<BackendData> _backendData;
};
