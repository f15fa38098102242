#include "platform/sdl/MgSdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/MgApplication.h"
#include "platform/MgAudioClip.h"
#include "platform/MgDrawList.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/MgTexture.h"
#include "platform/sdl/MgSdlScreenshot.h"
#include "platform/sdl/MgSdlX11.h"

namespace {

// The backend's upload of a texture, kept on the texture itself.
struct TextureData : MgTexture::BackendData {
    const MgSdlBackend* owner = nullptr;
    std::weak_ptr<MgSdlBackend::Life> life;
    SDL_Texture* texture = nullptr;
    std::uint64_t revision = 0;
    int width = 0;
    int height = 0;
    ~TextureData() override {
        // A renderer destroys its textures with it; only a live one still holds this one.
        if (texture && !life.expired()) SDL_DestroyTexture(texture);
    }
};

// The mixer's chunk of a clip, kept on the clip.
struct ClipData : MgAudioClip::BackendData {
    const MgSdlBackend* owner = nullptr;
    std::weak_ptr<MgSdlBackend::Life> life;
    std::unique_ptr<MgSdlAudioDevice::Sound> sound;
};

SDL_Color toSdl(const MgColor& c) {
    auto channel = [](float v) {
        return static_cast<Uint8>(
            std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Draws a quad given by its corners (lower-left, lower-right, upper-right, upper-left, as the
// y-up canvas has them) in pixels, with texture coordinates of its left, right, top and bottom.
void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const float xs[4], const float ys[4],
              SDL_Color color, float u0, float v0, float u1, float v1) {
    const SDL_Vertex vertices[4] = {
        {{xs[0], ys[0]}, color, {u0, v1}},
        {{xs[1], ys[1]}, color, {u1, v1}},
        {{xs[2], ys[2]}, color, {u1, v0}},
        {{xs[3], ys[3]}, color, {u0, v0}},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
}

void cornersThrough(const MgAffine& m, const MgRect& r, float xs[4], float ys[4]) {
    m.Apply(r.x, r.y, xs[0], ys[0]);
    m.Apply(r.x + r.width, r.y, xs[1], ys[1]);
    m.Apply(r.x + r.width, r.y + r.height, xs[2], ys[2]);
    m.Apply(r.x, r.y + r.height, xs[3], ys[3]);
}

// Links that passed MgApplication's check go to the desktop through SDL, which starts xdg-open
// with the link as one argument and does not wait for the browser.
bool openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    std::fprintf(stderr, "matgo: cannot open the link: %s\n", SDL_GetError());
    return false;
}

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

std::unique_ptr<MgBackend> MgSdlBackend::Create(const MgWindowOptions& options) {
    std::unique_ptr<MgSdlBackend> backend(new MgSdlBackend());
    if (!backend->_open(options)) return nullptr;
    return backend;
}

bool MgSdlBackend::_open(const MgWindowOptions& options) {
    std::string error;
    const bool opened =
        options.placed
            ? _window.OpenPlaced(options.title, options.width, options.height, options.kept, error)
            : _window.Open(options.title, options.width, options.height, error);
    if (!opened) {
        std::fprintf(stderr, "matgo: cannot open a window: %s\n", error.c_str());
        return false;
    }
    if (options.icon) _window.SetIcon(*options.icon);
    _fonts = std::make_unique<MgSdlFontCache>();
    _texts = std::make_unique<MgSdlTextPictures>(_window.Renderer(), *_fonts);
    _displayRate = _window.RefreshRate();
    // The canvas follows the window's shape; the scene lays itself out again for it.
    _refreshGeometry();
    _updatePacing();
    MgApplication::SetUrlOpener(&openUrl);
    return true;
}

MgSdlBackend::~MgSdlBackend() {
    if (MgApplication::CurrentUrlOpener() == &openUrl) MgApplication::SetUrlOpener(nullptr);
    // Textures and clips that outlive the backend must not reach into the renderer or mixer.
    _life.reset();
    _texts.reset();
    if (_frame) SDL_DestroyTexture(_frame);
    _frame = nullptr;
    _fonts.reset();
    for (ChannelUse& use : _channels)
        use = {};
    if (_audioOpener != nullptr) SDL_WaitThread(_audioOpener, nullptr);
    _audioOpener = nullptr;
    _audio.Close();
    _window.Close();
    // Also ends what SDL started on its own (its D-Bus connection, the screen-saver inhibition).
    SDL_Quit();
}

void MgSdlBackend::_refreshGeometry() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    _window.Sizes(ww, wh, pw, ph);
    _fit.Resize(ww, wh, pw, ph);
}

void MgSdlBackend::_updatePacing() {
    const float display = _displayRate >= 1.0f ? _displayRate : 60.0f;
    const float target = _targetFps > 0 ? static_cast<float>(_targetFps) : display;
    _pacer.SetRate(target);
    // Vsync paces by itself only when the game wants the display's own rate.
    _pacer.SetVsync(_window.HasVsync() && target >= display - 0.5f);
}

void MgSdlBackend::SetTargetFrameRate(int fps) {
    _targetFps = std::max(0, fps);
    _updatePacing();
}

void MgSdlBackend::WaitForInput(double seconds) {
    // Capped, so that a view that polls the clock in OnUpdate without asking for frames is late
    // by a second at most.
    const double wait = std::min(seconds, MaxInputWait);
    if (!(wait > 0.001)) return;
    const double start = secondsNow();
    // A null event leaves what arrives in the queue for PollInput.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::lround(wait * 1000.0)));
    _waited += secondsNow() - start;
}

double MgSdlBackend::NextFrameDelta(double) {
    if (MgScreen::KeepsAwake() != _keepingAwake) {
        _keepingAwake = MgScreen::KeepsAwake();
        if (_keepingAwake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    // The menu's full-screen row.
    if (const int request = MgScreen::TakeFullScreenRequest(); request >= 0)
        _window.SetFullScreen(request == 1);
    // A frame that was not presented did not wait for the display: it is paced by sleeping.
    const double sleep = _presented ? _pacer.SleepAfterFrame(secondsNow())
                                    : _pacer.SleepAfterUnshownFrame(secondsNow());
    _presented = false;
    if (sleep > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    const double now = secondsNow();
    const double previous = _lastFrameTime;
    const double waited = _waited;
    _lastFrameTime = now;
    _waited = 0.0;
    _refreshGeometry();
    _returnFreedMemory(now);
    if (previous < 0.0) return 1.0 / _pacer.Rate();
    // A long stall (a dragged window, a debugger) is not a leap of game time; a wait for input
    // is, since a timed sequence is due at its end.
    return std::clamp(now - previous, 0.0, 0.25 + waited);
}

void MgSdlBackend::_returnFreedMemory(double now) {
    // Every window size brings pictures and buffers of its own; those it replaced are freed, but
    // the C library keeps freed pages for later unless asked. Once a size has held still for
    // half a second they go back to the system, so that a window dragged through hundreds of
    // sizes ends about as large as it started.
    const int w = _fit.AreaWidth(), h = _fit.AreaHeight();
    if (w != _trimWidth || h != _trimHeight) {
        _trimWidth = w;
        _trimHeight = h;
        _trimDue = now + 0.5;
        return;
    }
    if (_trimDue > 0.0 && now >= _trimDue) {
        _trimDue = 0.0;
#if defined(__GLIBC__)
        ::malloc_trim(0);
#endif
    }
}

MgScreenInfo MgSdlBackend::Screen() const {
    MgScreenInfo info;
    info.width = _fit.AreaWidth();
    info.height = _fit.AreaHeight();
    info.dpi = _window.Dpi();
    // A desktop window has no notch or rounded corner: the whole canvas is safe.
    info.safeArea = {0.0f, 0.0f, static_cast<float>(info.width), static_cast<float>(info.height)};
    info.refreshRate = static_cast<int>(std::lround(_displayRate));
    info.fullScreen = _window.FullScreen();
    info.maximized = _window.State().maximized;
    return info;
}

void MgSdlBackend::PollInput(std::vector<MgInputEvent>& events) {
    if (MgSdlX11::WindowGone() && !_quitForGoneWindow) {
        // Another program took the window away: the game ends as if it had been closed.
        _quitForGoneWindow = true;
        events.push_back({MgInputEvent::Types::Quit});
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_TARGETS_RESET) _redrawRequested = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            _redrawRequested = true;
            // Every texture is lost: uploads and pictures are made again as they are drawn.
            _life = std::make_shared<Life>();
            _texts->Forget();
            _frame = nullptr;
            continue;
        }
        // F11 and Alt+Enter fill the screen or give the window back, on every screen of the
        // game; neither is also a key of the game.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
            (event.key.keysym.scancode == SDL_SCANCODE_F11 ||
             ((event.key.keysym.scancode == SDL_SCANCODE_RETURN ||
               event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
              (event.key.keysym.mod & KMOD_ALT) != 0))) {
            _window.SetFullScreen(!_window.FullScreen());
            _redrawRequested = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            _window.NoteGeometry();
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    _refreshGeometry();
                    _redrawRequested = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    _redrawRequested = true;
                    break;
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    _displayRate = _window.RefreshRate();
                    _updatePacing();
                    _refreshGeometry();
                    break;
                default:
                    break;
            }
        }
        _input.Translate(event, events);
    }
}

SDL_Texture* MgSdlBackend::_textureFor(const MgTexture& texture) {
    auto* data = dynamic_cast<TextureData*>(texture.GetBackendData());
    if (!data || data->owner != this || data->life.expired()) {
        auto fresh = std::make_unique<TextureData>();
        fresh->owner = this;
        fresh->life = _life;
        data = fresh.get();
        texture.SetBackendData(std::move(fresh));
    }
    if (data->texture && data->revision == texture.Revision()) return data->texture;

    SDL_Renderer* renderer = _window.Renderer();
    const int w = texture.Width(), h = texture.Height();
    if (data->texture && (data->width != w || data->height != h)) {
        SDL_DestroyTexture(data->texture);
        data->texture = nullptr;
    }
    if (!data->texture) {
        data->texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!data->texture) return nullptr;
        SDL_SetTextureBlendMode(data->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(data->texture, SDL_ScaleModeLinear);
        data->width = w;
        data->height = h;
    }
    SDL_UpdateTexture(data->texture, nullptr, texture.Pixels().data(), w * 4);
    data->revision = texture.Revision();
    return data->texture;
}

void MgSdlBackend::LoadTexture(const MgTexture& texture) {
    _textureFor(texture);
}

void MgSdlBackend::Render(const MgDrawList& list) {
    SDL_Renderer* renderer = _window.Renderer();
    const int areaW = _fit.AreaWidth(), areaH = _fit.AreaHeight();
    if (_frame && (_frameWidth < areaW || _frameHeight < areaH)) {
        SDL_DestroyTexture(_frame);
        _frame = nullptr;
    }
    if (!_frame) {
        // SDL's OpenGL renderers keep a framebuffer for every size of target texture ever made,
        // each holding on to the last texture of its size, so a frame texture made per window
        // size would keep the pixels of every size a dragged edge passed through. One texture
        // as large as the display serves every window on it; a larger window makes a larger one.
        int w = areaW, h = areaH;
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(_window.Window())),
                                      &mode) == 0) {
            int ww = 0, wh = 0, pw = 0, ph = 0;
            _window.Sizes(ww, wh, pw, ph);
            const float density =
                ww > 0 && pw > ww ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
            w = std::max(w, static_cast<int>(std::ceil(static_cast<float>(mode.w) * density)));
            h = std::max(h, static_cast<int>(std::ceil(static_cast<float>(mode.h) * density)));
        }
        _frame =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        _frameWidth = w;
        _frameHeight = h;
    }
    // Without a frame texture (a renderer without targets) the frame goes straight to the window.
    const SDL_Rect area{_fit.AreaX(), _fit.AreaY(), areaW, areaH};
    const SDL_Rect used{0, 0, areaW, areaH};
    if (_frame) {
        SDL_SetRenderTarget(renderer, _frame);
        SDL_RenderSetViewport(renderer, &used);
    } else {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, &area);
    }
    _usedWidth = areaW;
    _usedHeight = areaH;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    // Canvas units (y up, origin lower-left) to the area's pixels (y down, origin top-left).
    const float s = _fit.Scale();
    const MgAffine toPixels{s, 0.0f, 0.0f, -s, 0.0f, _fit.CanvasHeight() * s};
    for (const MgDrawItem& item : list.Items()) {
        if (item.type == MgDrawItem::Types::Image)
            _drawImage(item, toPixels);
        else if (item.text)
            _drawText(item, toPixels);
    }

    if (_frame) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, _frame, &used, &area);
    }
    _drawn = true;
    if (++_frameCount % 60 == 0) _texts->Sweep(_frameCount);
}

void MgSdlBackend::_drawImage(const MgDrawItem& item, const MgAffine& toPixels) {
    float xs[4], ys[4];
    cornersThrough(toPixels * item.world, item.rect, xs, ys);
    SDL_Texture* texture = item.texture ? _textureFor(*item.texture) : nullptr;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (texture && item.region.width > 0.0f && item.region.height > 0.0f) {
        const float w = static_cast<float>(item.texture->Width());
        const float h = static_cast<float>(item.texture->Height());
        u0 = item.region.x / w;
        v0 = item.region.y / h;
        u1 = (item.region.x + item.region.width) / w;
        v1 = (item.region.y + item.region.height) / h;
    }
    drawQuad(_window.Renderer(), texture, xs, ys, toSdl(item.color), u0, v0, u1, v1);
}

void MgSdlBackend::_drawText(const MgDrawItem& item, const MgAffine& toPixels) {
    const MgText& text = *item.text;
    const MgAffine m = toPixels * item.world;
    // Pixels per unit of the text's own space, so the picture is rendered at the size it shows.
    const float pixelsPerUnit = std::sqrt(std::fabs(m.Determinant()));
    if (!(pixelsPerUnit > 0.0f) || !(text.ShownSize() > 0.0f)) return;
    const int pixelSize = MgSdlTextPictures::PixelSizeFor(text.ShownSize() * pixelsPerUnit);
    const auto* picture = _texts->Get(text, pixelSize, _frameCount);
    if (!picture) return;
    const float unitsPerPixel = text.ShownSize() / static_cast<float>(picture->pixelSize);
    const float w = static_cast<float>(picture->width) * unitsPerPixel;
    const float h = static_cast<float>(picture->height) * unitsPerPixel;
    const float left = text.Alignment() == MgText::AlignTypes::Left    ? 0.0f
                       : text.Alignment() == MgText::AlignTypes::Right ? -w
                                                                       : -w * 0.5f;
    float xs[4], ys[4];
    cornersThrough(m, MgRect{left, -h * 0.5f, w, h}, xs, ys);
    drawQuad(_window.Renderer(), picture->texture, xs, ys, toSdl(item.color), 0.0f, 0.0f, 1.0f,
             1.0f);
}

void MgSdlBackend::Present() {
    SDL_RenderPresent(_window.Renderer());
    _presented = true;
    if (!_audioStarted) _startAudio();
}

void MgSdlBackend::_startAudio() {
    if (_audioOpener != nullptr) return _takeAudio(false);
    const auto open = [](void* self) -> int {
        auto* backend = static_cast<MgSdlBackend*>(self);
        backend->_audio.Open(static_cast<int>(backend->_channels.size()));
        backend->_audioOpened = true;
        return 0;
    };
    _audioOpener = SDL_CreateThread(open, "matgo audio", this);
    if (_audioOpener == nullptr) {
        // No thread to spare: the device opens here, after the first frame all the same.
        _audio.Open(static_cast<int>(_channels.size()));
        _audioOpened = true;
        _takeAudio(false);
    }
}

void MgSdlBackend::OpenAudio() {
    if (_audioStarted) return;
    _startAudio();
    if (!_audioStarted) _takeAudio(true);
}

void MgSdlBackend::_takeAudio(bool wait) {
    if (!wait && !_audioOpened) return;
    if (_audioOpener != nullptr) SDL_WaitThread(_audioOpener, nullptr);
    _audioOpener = nullptr;
    _audioStarted = true;
    const std::uint64_t now = SDL_GetTicks64();
    std::vector<PendingPlay> pending;
    pending.swap(_pendingPlays);
    for (const PendingPlay& p : pending)
        if (p.play.loop || now - p.askedMs <= StaleSoundMs) _play(p.play);
}

bool MgSdlBackend::Showing() const {
    SDL_Window* window = _window.Window();
    return window && (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool MgSdlBackend::TakeRedrawRequest() {
    const bool requested = _redrawRequested;
    _redrawRequested = false;
    return requested;
}

bool MgSdlBackend::Screenshot(const std::string& pngPath) {
    if (!_drawn) {
        std::fprintf(stderr, "matgo: no frame drawn yet, so no screenshot\n");
        return false;
    }
    SDL_Renderer* renderer = _window.Renderer();
    if (_frame) {
        SDL_SetRenderTarget(renderer, _frame);
        const SDL_Rect used{0, 0, _usedWidth, _usedHeight};
        SDL_RenderSetViewport(renderer, &used);
    }
    std::string error;
    const bool written = MgSdlScreenshot::Write(renderer, pngPath, error);
    if (_frame) SDL_SetRenderTarget(renderer, nullptr);
    if (!written) std::fprintf(stderr, "matgo: cannot write the screenshot: %s\n", error.c_str());
    return written;
}

MgTextMetrics MgSdlBackend::MeasureText(std::string_view utf8, const MgFont& font, float size) {
    if (!(size > 0.0f) || !std::isfinite(size)) return {};
    const int pixelSize = std::clamp(static_cast<int>(std::lround(size)), 1, 1024);
    TTF_Font* ttf = _fonts ? _fonts->Get(font, pixelSize) : nullptr;
    if (!ttf) return EstimateText(utf8, size);
    const float unitsPerPixel = size / static_cast<float>(pixelSize);
    float widest = 0.0f;
    int lines = 0;
    std::string line;
    for (std::size_t start = 0; start <= utf8.size(); ++lines) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        line.assign(utf8.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(ttf, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, static_cast<float>(w));
        start = end + 1;
    }
    const float lineHeight = static_cast<float>(TTF_FontHeight(ttf));
    const float skip = static_cast<float>(TTF_FontLineSkip(ttf));
    return {widest * unitsPerPixel,
            (lineHeight + skip * static_cast<float>(lines - 1)) * unitsPerPixel};
}

const MgSdlAudioDevice::Sound* MgSdlBackend::_soundFor(const MgAudioClip& clip) {
    auto* data = dynamic_cast<ClipData*>(clip.GetBackendData());
    if (data && data->owner == this && !data->life.expired()) return data->sound.get();
    auto fresh = std::make_unique<ClipData>();
    fresh->owner = this;
    fresh->life = _life;
    fresh->sound = _audio.MakeSound(clip.Samples().data(), clip.Samples().size(), clip.Channels(),
                                    clip.SampleRate());
    const auto* sound = fresh->sound.get();
    // An unplayable clip is remembered as such, so it is not converted again on every play.
    clip.SetBackendData(std::move(fresh));
    return sound;
}

void MgSdlBackend::PlayAudio(const MgAudioPlay& play) {
    if (!play.clip) return;
    if (!_audioStarted && _audioOpened) _takeAudio(false);
    if (!_audioStarted) {
        // Kept for the device; the oldest gives way when too many wait.
        if (_pendingPlays.size() == MaxPendingPlays) _pendingPlays.erase(_pendingPlays.begin());
        _pendingPlays.push_back({play, SDL_GetTicks64()});
        return;
    }
    _play(play);
}

void MgSdlBackend::_play(const MgAudioPlay& play) {
    if (!play.clip || !_audio.IsOpen()) return;
    const auto* sound = _soundFor(*play.clip);
    if (!sound) return;
    if (!play.oneShot) {
        // A source plays one clip at a time; its one-shots go on.
        for (std::size_t ch = 0; ch < _channels.size(); ++ch) {
            const ChannelUse& use = _channels[ch];
            if (use.sound && use.sourceId == play.sourceId && !use.oneShot &&
                MgSdlAudioDevice::IsPlaying(static_cast<int>(ch), *use.sound))
                MgSdlAudioDevice::Stop(static_cast<int>(ch));
        }
    }
    const int channel = _audio.Play(*sound, play.loop ? -1 : 0, play.volume);
    if (channel >= 0 && channel < static_cast<int>(_channels.size()))
        _channels[channel] = {play.sourceId, play.clip, sound, play.oneShot};
}

void MgSdlBackend::StopAudio(std::uint32_t sourceId) {
    std::erase_if(_pendingPlays,
                  [sourceId](const PendingPlay& p) { return p.play.sourceId == sourceId; });
    for (std::size_t ch = 0; ch < _channels.size(); ++ch) {
        ChannelUse& use = _channels[ch];
        if (use.sound && use.sourceId == sourceId) {
            if (MgSdlAudioDevice::IsPlaying(static_cast<int>(ch), *use.sound))
                MgSdlAudioDevice::Stop(static_cast<int>(ch));
            use = {};
        }
    }
}

void MgSdlBackend::SetAudioVolume(std::uint32_t sourceId, float volume) {
    for (PendingPlay& p : _pendingPlays)
        if (p.play.sourceId == sourceId) p.play.volume = volume;
    for (std::size_t ch = 0; ch < _channels.size(); ++ch) {
        const ChannelUse& use = _channels[ch];
        if (use.sound && use.sourceId == sourceId &&
            MgSdlAudioDevice::IsPlaying(static_cast<int>(ch), *use.sound))
            MgSdlAudioDevice::SetVolume(static_cast<int>(ch), volume);
    }
}
