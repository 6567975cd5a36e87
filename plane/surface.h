// The drawing surface: a 512 x 512 raster of opaque $AARRGGBB colours, row
// after row, each row left to right, and the few operations the drawers use.
//
// Straight lines follow one exact pixel rule (Bresenham, end pixel left out,
// clipped without changing which pixels are chosen), so pictures are the same
// on every machine. Polygons are the only antialiased figures.
//
// Damage: every operation that writes records, per row, the span of columns
// it may have written (ZonaEscrita). A redraw then restores only those spans
// to the clean picture, a background raster or white with the metric's grey
// lines over it (Restaura), instead of clearing the whole surface, and the
// widget repaints only what changed: the spans actually written or restored
// (TomaZonaCambiada).
//
// The restoring itself waits: a row goes back to the clean picture only when
// something is about to be written on it, or when the surface is read. A
// rectangle filled with one colour (FillRect) covers what it fills, so the
// parts of a row it covers are never restored at all: a figure that fills
// much of what the last one filled costs one write of those pixels, not two.
//
// And the surface remembers, per row, the last span a FillRect left in one
// colour, cut back by every write and restore that touches it since. A
// FillRect of that colour writes only what lies outside it: during a drag a
// quadrant that moves by a pixel costs a column, not the quadrant.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plane/types.h"
#include "plane/zone.h"

class TBitmap32;

// The clean picture a redraw starts from: the background raster (white when
// there is none) with up to four solid grey rectangles over it, the axes.
struct TFondo {
    const TBitmap32* raster = nullptr;  // 512 x 512; nullptr is white
    TRect lineas[4] = {};               // drawn in order over the background
    int numLineas = 0;
    TColor32 colorLineas = clGrisEjes32;
};

class TBitmap32 {
public:
    static constexpr int Ancho = 512;
    static constexpr int Alto = 512;

    TBitmap32();
    // A copy holds the same pixels and pen; its written zone, and
    // the zone it reports changed, are the whole surface (nothing is known of
    // the clean picture it would be restored to).
    TBitmap32(const TBitmap32& otra);
    TBitmap32& operator=(const TBitmap32& otra);
    ~TBitmap32();

    // Every pixel := colour. The written zone becomes the whole
    // surface, so the next Restaura rewrites all of it.
    void Clear(TColor32 color);
    // Rows y1..y2-1, columns x1..x2-1 := colour. Callers keep the rectangle on
    // the surface; anything outside is dropped (and asserted in debug builds).
    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor32 color);
    // The same, clipped to the surface; nothing for an empty rectangle.
    void FillRectS(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor32 color);
    void FillRectS(const TRect& r, TColor32 color) { FillRectS(r.Left, r.Top, r.Right, r.Bottom, color); }
    // The 512 pixels of row y for direct writes, the whole row recorded as
    // written. A row off the surface (a caller's fault, asserted in debug
    // builds) yields a scratch row, so that such writes never land outside
    // the image.
    TColor32* PixelRow(std::int32_t y);
    // The same for writes confined to columns desde..hasta-1 (clipped to the
    // surface), which alone are recorded.
    TColor32* PixelRow(std::int32_t y, std::int32_t desde, std::int32_t hasta);
    const TColor32* PixelRow(std::int32_t y) const;
    void SetPixelClipped(std::int32_t x, std::int32_t y, TColor32 color);
    // SetPixelClipped for each of n pixels in one call: a figure that works
    // out its pixels first writes them without a call per pixel.
    void SetPixelsClipped(const TPoint* pixeles, std::size_t n, TColor32 color);
    TColor32 Pixel(std::int32_t x, std::int32_t y) const { return PixelRow(y)[x]; }

    TColor32 PenColor = 0xFF000000u;  // what LineTo writes, always opaque; kept until reassigned

    void MoveTo(std::int32_t x, std::int32_t y);
    // A one-pixel line from the pen to (x, y) in PenColor, clipped, end pixel
    // left out; the pen then moves to (x, y).
    void LineTo(std::int32_t x, std::int32_t y);

    // All the pixels, row after row. The writable form records the whole
    // surface as written: read through a const reference.
    std::uint32_t* Bits();
    const std::uint32_t* Bits() const
    {
        Asienta();
        return pixels_.data();
    }
    // The pixels for writes confined to the rectangle r (clipped to the
    // surface), which alone is recorded as written.
    std::uint32_t* BitsZona(const TRect& r);

    // Brings the picture back to the clean one of fondo: only the written
    // zone when fondo is the one restored last time and its raster has not
    // been written since, every pixel otherwise. The written zone is then
    // empty. Each row is restored when it is next written or read, or at
    // Asienta: until then the raster must stay alive and unwritten. It must
    // not be this surface.
    void Restaura(const TFondo& fondo);
    // Restores every row still waiting: the end of a redraw.
    void Asienta() const;
    // Where the surface may differ from the clean picture it was last restored
    // to: every span written since.
    const TZonaFilas& ZonaEscrita() const { return escrita_; }
    // The spans that may have changed since the last call (the whole surface
    // at the first): the region a widget showing the surface must update.
    // What waits is restored first, so that the region holds it.
    TZonaFilas TomaZonaCambiada();

    // A number that changes whenever the surface may have been written (it is
    // drawn from one counter shared by all surfaces, so two surfaces never
    // give the same number): tells a redraw that its background changed.
    std::uint64_t Version() const;

private:
    friend class TPolygon32;
    // The last polygon drawn here, kept to draw it again by a copy (see
    // TPolygon32::Draw); made on first use, not copied with the surface.
    struct TSello;
    std::unique_ptr<TSello> sello_;
    TSello& Sello();

    // A write to the written zone: the rectangle, clipped, or one span.
    // Rows the write reaches are restored first, where they wait for it.
    void Anota(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        if (HayPendiente()) AsientaFilas(y1, y2);
        if (HaySolidos()) Descubre(y1, y2, x1, x2);
        escrita_.AnotaRectangulo(x1, y1, x2, y2);
        modificada_.AnotaRectangulo(x1, y1, x2, y2);
        tocada_ = true;
    }
    void AnotaTodo()
    {
        OlvidaSolidos();
        Asienta();
        escrita_.Llena();
        modificada_.Llena();
        tocada_ = true;
    }
    // Columns desde..hasta-1 of row y (on the surface) are about to be
    // overwritten whole with one colour: what waits there need not be
    // restored; what waits beside stays waiting (or, when it lies on both
    // sides, its left part is restored now, so that one span waits).
    void Cubre(std::int32_t y, std::int32_t desde, std::int32_t hasta);
    // Restores what waits on row y, on rows y1..y2-1 (clipped), everywhere.
    void AsientaFila(std::int32_t y) const;
    void AsientaFilas(std::int64_t y1, std::int64_t y2) const;
    // Pixels inicio..inicio+n-1 (row after row) back to fondo_'s raster or white.
    void RestauraFondo(std::size_t inicio, std::size_t n) const;
    // Columns t of row y back to the clean picture of fondo_.
    void RestauraTramo(std::int32_t y, TTramo t) const;
    // Row y's part of the clean picture's lines, within span t.
    void RestauraLineas(const TFondo& fondo, std::int32_t y, TTramo t) const;

    // Mutable: a row waiting to be restored is restored when it is read.
    mutable std::vector<TColor32> pixels_;
    std::vector<TColor32> scratchRow_;
    TPoint pen_{};

    TZonaFilas escrita_;        // may differ from the clean picture of fondo_
    mutable TZonaFilas modificada_;  // written or restored since TomaZonaCambiada
    mutable TZonaFilas pendiente_;  // still to be restored to fondo_
    // The rows pendiente_ may hold spans on: none outside them.
    mutable std::int32_t pendienteDesde_ = 0, pendienteHasta_ = 0;
    bool HayPendiente() const { return pendienteDesde_ < pendienteHasta_; }
    void SinPendiente() const;  // forgets what waits (it is all overwritten)
    // Row y's columns solido_[y] all hold colorSolido_[y] (nothing is known
    // where the span is empty); only rows solidoDesde_..solidoHasta_-1 may
    // hold a span.
    mutable TTramo solido_[Alto] = {};
    mutable TColor32 colorSolido_[Alto] = {};
    mutable std::int32_t solidoDesde_ = 0, solidoHasta_ = 0;
    bool HaySolidos() const { return solidoDesde_ < solidoHasta_; }
    // Rows y1..y2-1, columns x1..x2-1 (any values) are about to change: each
    // row's one-colour span keeps its larger part outside them.
    void Descubre(std::int64_t y1, std::int64_t y2, std::int64_t x1, std::int64_t x2) const;
    void OlvidaSolidos() const;
    // SetPixelClipped's work, inline for SetPixelsClipped's loop.
    void EscribePixel(std::int32_t x, std::int32_t y, TColor32 color);
    // The clean picture last restored, and its raster's version then.
    TFondo fondo_;
    std::uint64_t versionFondo_ = 0;
    bool hayFondo_ = false;
    // Written since version_ was drawn.
    mutable bool tocada_ = true;
    mutable std::uint64_t version_ = 0;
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
    // Fills when the fill colour's alpha is not 0, then outlines when the
    // outline colour's alpha is not 0.
    void Draw(TBitmap32& superficie, TColor32 contorno, TColor32 relleno) const;

private:
    struct Vertice {
        std::int64_t x, y;
    };
    std::vector<Vertice> puntos_;
};
