/*
 * Fits a canvas with a y axis pointing up into a drawable whose pixels count down from the top.
 * Resize picks the drawn area, its offset and one scale from the drawable's shape, and the
 * conversions then read that shared state, so their results hold only until the next Resize. Until
 * the fit is locked, the canvas takes the area's shape; once locked, only the area and scale
 * change.
 */
#include "platform/sdl/MgSdlCanvasFit.h"

#include <algorithm>
#include <cmath>

MgSdlCanvasFit::MgSdlCanvasFit(float canvasWidth, float narrowestAspect, float landscapeWidth,
                               float landscapeHeight)
    : _canvasWidth(std::max(1.0f, canvasWidth)),
      _portraitWidth(_canvasWidth),
      _landscapeWidth(std::max(0.0f, landscapeWidth)),
      _landscapeHeight(std::max(1.0f, landscapeHeight)),
      _narrowestAspect(std::clamp(narrowestAspect, 0.1f, 10.0f)) {
    // Gives the canvas height and scale usable values before the real window size is known.
    Resize(540, 960, 540, 960);
}

void MgSdlCanvasFit::Resize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Sizes below 1 count as 1, so no division here meets zero.
    const int pw = std::max(1, pixelWidth);
    const int ph = std::max(1, pixelHeight);
    _pixelWidth = static_cast<float>(pw);
    _pixelHeight = static_cast<float>(ph);
    _pixelsPerPointX = _pixelWidth / static_cast<float>(std::max(1, windowWidth));
    _pixelsPerPointY = _pixelHeight / static_cast<float>(std::max(1, windowHeight));

    if (!_locked && _landscapeWidth > 0.0f && pw > ph) {
        // Wider than tall: the landscape table over the whole drawable, at least 16:9 of canvas.
        _areaWidth = pw;
        _areaHeight = ph;
        _canvasWidth = std::max(_landscapeWidth,
                                _landscapeHeight * static_cast<float>(pw) / static_cast<float>(ph));
    } else if (!_locked) {
        // Wider than the narrowest portrait aspect: full height, bands left and right.
        const int widest = std::max(1, static_cast<int>(std::lround(ph * _narrowestAspect)));
        _areaWidth = std::min(pw, widest);
        _areaHeight = ph;
        _canvasWidth = _portraitWidth;
    } else {
        // The largest area of the locked aspect that fits, in whole pixels.
        const float aspect = _canvasWidth / _canvasHeight;
        if (static_cast<float>(pw) / static_cast<float>(ph) > aspect) {
            _areaHeight = ph;
            _areaWidth = std::clamp(static_cast<int>(std::lround(ph * aspect)), 1, pw);
        } else {
            _areaWidth = pw;
            _areaHeight = std::clamp(static_cast<int>(std::lround(pw / aspect)), 1, ph);
        }
    }
    _areaX = (pw - _areaWidth) / 2;
    _areaY = (ph - _areaHeight) / 2;
    _scale = static_cast<float>(_areaWidth) / _canvasWidth;
    if (!_locked)
        _canvasHeight =
            _canvasWidth * static_cast<float>(_areaHeight) / static_cast<float>(_areaWidth);
}

MgSdlCanvasFit::Point MgSdlCanvasFit::_canvasFromPixels(float px, float py) const {
    // Points over the bands are not clamped: they land outside the canvas, where Contains rejects
    // them.
    return {(px - static_cast<float>(_areaX)) / _scale,
            _canvasHeight - (py - static_cast<float>(_areaY)) / _scale};
}

MgSdlCanvasFit::Point MgSdlCanvasFit::CanvasFromWindow(float x, float y) const {
    return _canvasFromPixels(x * _pixelsPerPointX, y * _pixelsPerPointY);
}

MgSdlCanvasFit::Point MgSdlCanvasFit::CanvasFromNormalized(float x, float y) const {
    // The fractions span the whole drawable, bands included.
    return _canvasFromPixels(x * _pixelWidth, y * _pixelHeight);
}

MgSdlCanvasFit::Point MgSdlCanvasFit::AreaPixelsFromCanvas(Point canvas) const {
    // Measured from the area's own top left corner, so the band offset is left out.
    return {canvas.x * _scale, (_canvasHeight - canvas.y) * _scale};
}

bool MgSdlCanvasFit::Contains(Point canvas) const {
    return canvas.x >= 0.0f && canvas.y >= 0.0f && canvas.x < _canvasWidth &&
           canvas.y < _canvasHeight;
}
