#include "platform/sdl/MgSdlCanvasFit.h"

#include <algorithm>

MgSdlCanvasFit::MgSdlCanvasFit(float canvasWidth, float canvasHeight)
    : _canvasWidth(std::max(1.0f, canvasWidth)), _canvasHeight(std::max(1.0f, canvasHeight)) {
    Resize(static_cast<int>(_canvasWidth), static_cast<int>(_canvasHeight),
           static_cast<int>(_canvasWidth), static_cast<int>(_canvasHeight));
}

void MgSdlCanvasFit::Resize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    const float ww = static_cast<float>(std::max(1, windowWidth));
    const float wh = static_cast<float>(std::max(1, windowHeight));
    _pixelWidth = static_cast<float>(std::max(1, pixelWidth));
    _pixelHeight = static_cast<float>(std::max(1, pixelHeight));
    _pixelsPerPointX = _pixelWidth / ww;
    _pixelsPerPointY = _pixelHeight / wh;
    _scale = std::min(_pixelWidth / _canvasWidth, _pixelHeight / _canvasHeight);
    _origin = {(_pixelWidth - _canvasWidth * _scale) * 0.5f,
               (_pixelHeight - _canvasHeight * _scale) * 0.5f};
}

MgSdlCanvasFit::Point MgSdlCanvasFit::CanvasFromWindow(float x, float y) const {
    return {(x * _pixelsPerPointX - _origin.x) / _scale,
            (y * _pixelsPerPointY - _origin.y) / _scale};
}

MgSdlCanvasFit::Point MgSdlCanvasFit::CanvasFromNormalized(float x, float y) const {
    return {(x * _pixelWidth - _origin.x) / _scale, (y * _pixelHeight - _origin.y) / _scale};
}

MgSdlCanvasFit::Point MgSdlCanvasFit::PixelsFromCanvas(Point canvas) const {
    return {_origin.x + canvas.x * _scale, _origin.y + canvas.y * _scale};
}

bool MgSdlCanvasFit::Contains(Point canvas) const {
    return canvas.x >= 0.0f && canvas.y >= 0.0f && canvas.x < _canvasWidth &&
           canvas.y < _canvasHeight;
}
