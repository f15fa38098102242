#pragma once

// Fits the game's portrait canvas into the window's drawable area, letterboxed: the whole canvas
// is visible at the largest uniform scale, centred, with bands on the two spare sides. Window
// points (what mouse events report) and drawable pixels differ on high-density screens, so both
// sizes are given; pointer positions come in points, drawing goes out in pixels.
class MgSdlCanvasFit {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    MgSdlCanvasFit(float canvasWidth, float canvasHeight);

    // Sizes of the window in points and of its drawable in pixels; sizes below 1 count as 1.
    void Resize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Drawable pixels per canvas unit.
    float Scale() const { return _scale; }
    // The canvas's top-left corner in drawable pixels.
    Point Origin() const { return _origin; }
    float CanvasWidth() const { return _canvasWidth; }
    float CanvasHeight() const { return _canvasHeight; }

    // Canvas units (origin at the top-left corner, y downward) of a window point.
    Point CanvasFromWindow(float x, float y) const;
    // Canvas units of a touch position given as fractions (0..1) of the window.
    Point CanvasFromNormalized(float x, float y) const;
    // Drawable pixels of a point in canvas units.
    Point PixelsFromCanvas(Point canvas) const;
    // Whether a canvas position lies on the canvas (and not on a letterbox band).
    bool Contains(Point canvas) const;

private:
    float _canvasWidth;
    float _canvasHeight;
    float _pixelsPerPointX = 1.0f;
    float _pixelsPerPointY = 1.0f;
    float _pixelWidth = 1.0f;
    float _pixelHeight = 1.0f;
    float _scale = 1.0f;
    Point _origin;
};
