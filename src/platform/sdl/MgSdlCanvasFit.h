#pragma once

// Fits the game's canvas into the window's drawable area. A portrait canvas is always the same
// number of units wide; a window taller than 9:16 gets a taller canvas (as a tall phone would),
// while one wider than the widest portrait aspect it is given (9:16 unless told) keeps a
// canvas of that aspect centred between bands; when told a landscape size, a window wider than
// tall gets a landscape canvas of its own shape instead, never smaller than that size. Each size
// gets the canvas of its own shape (the scene lays itself out again for it) unless the aspect is
// locked, when later sizes keep it and add bands beside or above and below instead. Window points
// (what mouse events report) and drawable pixels differ on high-density screens, so both sizes are
// given. Canvas units have their origin at the canvas's lower-left corner, y upward; pixels have
// theirs at the drawable's top-left corner, y downward.
class MgSdlCanvasFit {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    // A landscape width of 0 keeps every window portrait; otherwise a window wider than tall
    // gets a landscape canvas of at least landscapeWidth x landscapeHeight, of its own shape.
    explicit MgSdlCanvasFit(float canvasWidth = 1080.0f, float narrowestAspect = 9.0f / 16.0f,
                            float landscapeWidth = 0.0f, float landscapeHeight = 1080.0f);

    // Sizes of the window in points and of its drawable in pixels; sizes below 1 count as 1.
    void Resize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Keeps the canvas's current height (in units) through later sizes.
    void LockAspect() { _locked = true; }

    // Drawable pixels per canvas unit.
    float Scale() const { return _scale; }
    // The canvas's rectangle in whole drawable pixels: top-left corner and size.
    int AreaX() const { return _areaX; }
    int AreaY() const { return _areaY; }
    int AreaWidth() const { return _areaWidth; }
    int AreaHeight() const { return _areaHeight; }
    float CanvasWidth() const { return _canvasWidth; }
    // Follows the area's aspect: CanvasWidth() * AreaHeight() / AreaWidth().
    float CanvasHeight() const { return _canvasHeight; }

    // Canvas units of a window point.
    Point CanvasFromWindow(float x, float y) const;
    // Canvas units of a touch position given as fractions (0..1) of the window.
    Point CanvasFromNormalized(float x, float y) const;
    // Pixels of the canvas area (origin at the area's top-left corner) of a canvas point.
    Point AreaPixelsFromCanvas(Point canvas) const;
    // Whether a canvas position lies on the canvas (and not on a band beside it).
    bool Contains(Point canvas) const;

private:
    Point _canvasFromPixels(float px, float py) const;

    float _canvasWidth;
    float _portraitWidth;
    float _landscapeWidth;
    float _landscapeHeight;
    float _narrowestAspect;
    float _canvasHeight = 1920.0f;
    float _pixelsPerPointX = 1.0f;
    float _pixelsPerPointY = 1.0f;
    float _pixelWidth = 1.0f;
    float _pixelHeight = 1.0f;
    float _scale = 1.0f;
    int _areaX = 0;
    int _areaY = 0;
    int _areaWidth = 1;
    int _areaHeight = 1;
    bool _locked = false;
};
