// The drawing surface: a 512 x 512 raster of opaque $AARRGGBB colours and
// the few operations the drawers use, as a thin facade over its parts:
//
//   plane/raster.h       the pixels
//   plane/damage.h       the damage books (written zone, changed zone, version)
//   plane/solid_spans.h  the one-colour spans fills left, which later fills skip
//   plane/restorer.h     the lazy restorer of the clean picture
//   plane/polygon.h      antialiased polygons, and the stamp that repeats one
//
// and the pen of LineTo, which only the facade has.
//
// Straight lines follow one exact pixel rule (Bresenham, end pixel left out,
// clipped without changing which pixels are chosen), so pictures are the same
// on every machine. Polygons are the only antialiased figures.
//
// Damage: every operation that writes records, per row, the span of columns
// it may have written (ZonaEscrita). A redraw then restores only those spans
// to the clean picture (Restaura), instead of clearing the whole surface, and
// the widget repaints only what changed: the spans actually written or
// restored (TomaZonaCambiada).
//
// Reading waits for nothing: a row still waiting to be restored is restored
// when it is read, which is why the parts are mutable behind const reads.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "plane/damage.h"
#include "plane/raster.h"
#include "plane/restorer.h"
#include "plane/solid_spans.h"
#include "plane/types.h"
#include "plane/zone.h"

struct TSelloPoligono;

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
    // Columns desde..hasta-1 of row y (on the surface, desde < hasta) :=
    // colour. A long span is a one-row fill, so that the surface knows it as
    // one colour (TramoSolido) and a fill of the same colour over it next
    // time writes only what changes; a short one (below kTramoSolido) is
    // written at once, where a fill's bookkeeping would cost more than it
    // saves.
    static constexpr std::int32_t kTramoSolido = 256;
    [[gnu::always_inline]] void LlenaTramo(std::int32_t y, std::int32_t desde, std::int32_t hasta, TColor32 color)
    {
        if (hasta - desde >= kTramoSolido)
            FillRectS(desde, y, hasta, y + 1, color);
        else
            LlenaPixeles(PixelRow(y, desde, hasta) + desde, static_cast<std::size_t>(hasta - desde), color);
    }
    // A span of row y every pixel of which holds colour (set only when the
    // span is not empty), as far as the surface knows: what a fill or a
    // LlenaTramo left there and no later write or restore touched. What
    // waits on the row is restored first.
    TTramo TramoSolido(std::int32_t y, TColor32& color) const
    {
        if (restaurador_.HayPendiente()) restaurador_.AsientaFila(y, Piezas());
        if (solidos_.Ninguno(y, std::int64_t{y} + 1)) return {};
        const TTramo t = solidos_.Tramo(y);
        if (!t.Vacio()) color = solidos_.Color(y);
        return t;
    }
    void SetPixelClipped(std::int32_t x, std::int32_t y, TColor32 color);
    // SetPixelClipped for each of n pixels in one call: a figure that works
    // out its pixels first writes them without a call per pixel.
    void SetPixelsClipped(const TPoint* pixeles, std::size_t n, TColor32 color);
    // Pixels x[0] < x[1] < ... < x[n-1] of row y (all on the surface) :=
    // colour: the books end as SetPixelsClipped of those pixels leaves them,
    // entered once for the row.
    void SetPixelsFila(std::int32_t y, const std::int32_t* x, std::size_t n, TColor32 color);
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
        return raster_.Datos();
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
    const TZonaFilas& ZonaEscrita() const { return libros_.Escrita(); }
    // The same finer, as blocks of eight columns: bit b of row y's word holds
    // columns 8b..8b+7 (damage.h).
    // Kept only while asked for (a redraw that reads its figure's pixels
    // back asks); otherwise every block counts as written.
    std::uint64_t BloquesEscritos(std::int32_t y) const { return libros_.BloquesEscritos(y); }
    void ConBloques(bool si) { libros_.ConBloques(si); }
    // The spans that may have changed since the last call (the whole surface
    // at the first): the region a widget showing the surface must update.
    // What waits is restored first, so that the region holds it.
    TZonaFilas TomaZonaCambiada();

    // A number that changes whenever the surface may have been written (it is
    // drawn from one counter shared by all surfaces, so two surfaces never
    // give the same number): tells a redraw that its background changed.
    std::uint64_t Version() const { return libros_.Version(); }
    // False only when no pixel holds color: the colours present, hashed into
    // kBitsColores bits, worked out once per version (a read of every pixel)
    // and kept with it.
    bool PuedeTenerColor(TColor32 color) const;

private:
    friend class TPolygon32;
    // The last polygon drawn here (see plane/polygon.h); made on first use,
    // not copied with the surface.
    std::unique_ptr<TSelloPoligono> sello_;
    TSelloPoligono& Sello();

    TPiezasSuperficie Piezas() const { return {raster_, libros_, solidos_}; }
    // A write to the written zone: the rectangle, clipped, or one span.
    // Rows the write reaches are restored first, where they wait for it.
    [[gnu::always_inline]] void Anota(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        if (restaurador_.HayPendiente()) restaurador_.AsientaFilas(y1, y2, Piezas());
        if (solidos_.Hay()) solidos_.Descubre(y1, y2, x1, x2);
        libros_.Escribe(x1, y1, x2, y2);
    }
    // The same for columns desde..hasta-1 (clipped) of row y (on the
    // surface). The row is restored even when no column is left: a row
    // opened for writing in pieces asks for that alone.
    [[gnu::always_inline]] void AnotaFila(std::int32_t y, std::int32_t desde, std::int32_t hasta)
    {
        if (restaurador_.HayPendiente()) restaurador_.AsientaFila(y, Piezas());
        desde = std::max(desde, 0);
        hasta = std::min(hasta, Ancho);
        if (desde >= hasta) {
            libros_.Toca();
            return;
        }
        if (solidos_.Hay()) solidos_.Descubre(y, std::int64_t{y} + 1, desde, hasta);
        libros_.Escribe(desde, y, hasta, std::int64_t{y} + 1);
    }
    void AnotaTodo()
    {
        solidos_.Olvida();
        Asienta();
        libros_.EscribeTodo();
    }
    // SetPixelClipped's work, forced inline for SetPixelsClipped's loop.
    [[gnu::always_inline]] void EscribePixel(std::int32_t x, std::int32_t y, TColor32 color);

    // Mutable: a row waiting to be restored is restored when it is read,
    // which writes its pixels, the changed book and the one-colour spans.
    mutable TRaster raster_;
    mutable TLibrosDanos libros_;
    mutable TTramosSolidos solidos_;
    mutable TRestaurador restaurador_;
    // The colours PuedeTenerColor saw, at versionColores_; made on first use.
    static constexpr int kBitsColores = 16384;
    struct TColoresPresentes {
        std::uint64_t bits[kBitsColores / 64];
        std::uint64_t version;
    };
    mutable std::unique_ptr<TColoresPresentes> colores_;
    std::vector<TColor32> scratchRow_;
    TPoint pen_{};
};

// The polygon (it draws on a surface), kept with its facade.
#include "plane/polygon.h"
