// The drawing surface: a 512 x 512 raster of opaque $AARRGGBB colours, row
// after row, each row left to right, and the few operations the drawers use.
//
// Straight lines follow one exact pixel rule (Bresenham, end pixel left out,
// clipped without changing which pixels are chosen), so pictures are the same
// on every machine. Polygons are the only antialiased figures.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "plane/types.h"

enum TDrawMode : std::int32_t { dmOpaque = 0, dmBlend = 1 };
enum TCombineMode : std::int32_t { cmBlend = 0 };

class TBitmap32 {
public:
    static constexpr int Ancho = 512;
    static constexpr int Alto = 512;

    TBitmap32();

    // Every pixel := colour; then Changed.
    void Clear(TColor32 color);
    // Rows y1..y2-1, columns x1..x2-1 := colour. Callers keep the rectangle on
    // the surface; anything outside is dropped (and asserted in debug builds).
    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor32 color);
    // The same, clipped to the surface; nothing for an empty rectangle.
    void FillRectS(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor32 color);
    void FillRectS(const TRect& r, TColor32 color) { FillRectS(r.Left, r.Top, r.Right, r.Bottom, color); }
    // The 512 pixels of row y for direct writes. A row off the surface (a
    // caller's fault, asserted in debug builds) yields a scratch row, so that
    // such writes never land outside the image.
    TColor32* PixelRow(std::int32_t y);
    const TColor32* PixelRow(std::int32_t y) const;
    void SetPixelClipped(std::int32_t x, std::int32_t y, TColor32 color);
    TColor32 Pixel(std::int32_t x, std::int32_t y) const { return PixelRow(y)[x]; }

    TColor32 PenColor = 0xFF000000u;  // what LineTo writes; kept until reassigned
    TDrawMode DrawMode = dmOpaque;    // recorded only: lines are always written opaque
    TCombineMode CombineMode = cmBlend;

    void MoveTo(std::int32_t x, std::int32_t y);
    // A one-pixel line from the pen to (x, y) in PenColor, clipped, end pixel
    // left out; the pen then moves to (x, y).
    void LineTo(std::int32_t x, std::int32_t y);
    TPoint PenPos() const { return pen_; }

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() { if (updateCount_ > 0) --updateCount_; }
    int UpdateCount() const { return updateCount_; }
    // Tells the listener the surface changed, unless inside Begin/EndUpdate.
    void Changed();
    std::function<void()> OnChange;

    std::uint32_t* Bits() { return pixels_.data(); }
    const std::uint32_t* Bits() const { return pixels_.data(); }

private:
    std::vector<TColor32> pixels_;
    std::vector<TColor32> scratchRow_;
    TPoint pen_{};
    int updateCount_ = 0;
};

// A closed polygon drawn antialiased: even-odd fill, then outline, both blended
// source-over. Vertices are in pixel units with 16 fractional bits.
class TPolygon32 {
public:
    explicit TPolygon32(bool antialiased = false) : Antialiased(antialiased) {}
    bool Antialiased;
    void Add(std::int64_t x, std::int64_t y) { puntos_.push_back({x, y}); }
    void AddPixel(TPoint p) { Add(std::int64_t{p.X} * 65536, std::int64_t{p.Y} * 65536); }
    void Clear() { puntos_.clear(); }
    std::size_t Count() const { return puntos_.size(); }
    // Fills when the fill colour's alpha is not 0, then outlines when the
    // outline colour's alpha is not 0.
    void Draw(TBitmap32& superficie, TColor32 contorno, TColor32 relleno) const;

private:
    struct Vertice {
        std::int64_t x, y;
    };
    std::vector<Vertice> puntos_;
};
