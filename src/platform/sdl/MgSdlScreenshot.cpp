#include "platform/sdl/MgSdlScreenshot.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

namespace {
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
}  // namespace

bool MgSdlScreenshot::Write(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    if (!renderer) {
        error = "no renderer";
        return false;
    }
    // The render target when one is set (the backend draws each frame into one), else the window;
    // of either, the viewport, which is all of it unless a frame used only a part.
    int width = 0, height = 0;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    const int sized = target ? SDL_QueryTexture(target, nullptr, nullptr, &width, &height)
                             : SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Rect viewport{0, 0, width, height};
    SDL_RenderGetViewport(renderer, &viewport);
    width = std::min(width, viewport.w);
    height = std::min(height, viewport.h);
    if (sized != 0 || width < 1 || height < 1) {
        error = sized != 0 ? SDL_GetError() : "nothing drawn";
        return false;
    }
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(cairo_surface_status(surface.get()));
        return false;
    }
    // SDL's ARGB8888 is a native-endian 32-bit word per pixel, the very layout of cairo's RGB24,
    // so the renderer reads straight into the surface.
    cairo_surface_flush(surface.get());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                             cairo_image_surface_get_data(surface.get()),
                             cairo_image_surface_get_stride(surface.get())) != 0) {
        error = SDL_GetError();
        return false;
    }
    cairo_surface_mark_dirty(surface.get());
    const cairo_status_t written = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (written != CAIRO_STATUS_SUCCESS) {
        error = std::string(cairo_status_to_string(written)) + " (" + path + ")";
        return false;
    }
    return true;
}
