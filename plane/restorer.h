// The lazy restorer: brings a surface back to its clean picture (a
// background raster, or white, with up to four grey rectangles over it) only
// where the damage books say it may differ, and only when it must.
//
// A restore marks the written spans as waiting; a waiting row goes back to
// the clean picture when something is about to be written on it (AsientaFila,
// AsientaFilas), or when the surface is read (Asienta). A rectangle filled
// with one colour covers what it fills, so the parts of a row it covers are
// never restored at all (Cubre): a figure that fills much of what the last
// one filled costs one write of those pixels, not two. Spans shorter than
// kTramoQueEspera are restored at once: waiting would save little and cost a
// check at every write on their row.
//
// It works on the parts it is given (the raster, the books and the
// one-colour spans) and holds only what waits and the clean picture. The
// per-row restores run for every short span of every redraw and are forced
// inline: a call each costs more than restoring a span of a few pixels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "plane/damage.h"
#include "plane/fill.h"
#include "plane/raster.h"
#include "plane/solid_spans.h"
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

// The parts a restore writes: the pixels, the changed book, the one-colour spans.
struct TPiezasSuperficie {
    TRaster& raster;
    TLibrosDanos& libros;
    TTramosSolidos& solidos;
};

class TRestaurador {
public:
    static constexpr std::int32_t kTramoQueEspera = 64;

    bool HayPendiente() const { return desde_ < hasta_; }

    // The surface goes back to fondo, whose raster holds pixelesFondo (its
    // pixels, settled) at version: only the written zone when fondo is the
    // one restored last time at the same version, every pixel otherwise. The
    // written zone is then empty and the restoring waits.
    void Restaura(const TFondo& fondo, std::uint64_t version, const TColor32* pixelesFondo, const TPiezasSuperficie& p);
    // Restores every row still waiting.
    void Asienta(const TPiezasSuperficie& p);
    // Forgets what waits (it is all about to be overwritten).
    void SinPendiente()
    {
        for (std::int32_t y = desde_; y < hasta_; ++y) pendiente_.Fija(y, {});
        desde_ = hasta_ = 0;
    }

    // Restores what waits on row y, and on rows y1..y2-1 (any values). The
    // test is inline, the restore of a row that waits is a call: the writes
    // that ask stay small.
    void AsientaFila(std::int32_t y, const TPiezasSuperficie& p)
    {
        if (y >= desde_ && y < hasta_ && !pendiente_.Tramo(y).Vacio()) RestauraFilaPendiente(y, p);
    }
    void AsientaFilas(std::int64_t y1, std::int64_t y2, const TPiezasSuperficie& p)
    {
        y1 = std::max<std::int64_t>(y1, desde_);
        y2 = std::min<std::int64_t>(y2, hasta_);
        for (std::int64_t y = y1; y < y2; ++y)
            if (!pendiente_.Tramo(static_cast<std::int32_t>(y)).Vacio())
                RestauraFilaPendiente(static_cast<std::int32_t>(y), p);
    }
    // Columns desde..hasta-1 of row y (on the surface) are about to be
    // overwritten whole with one colour: what waits there need not be
    // restored; what waits beside stays waiting (or, when it lies on both
    // sides, its left part is restored now, so that one span waits).
    [[gnu::always_inline]] void Cubre(std::int32_t y, std::int32_t desde, std::int32_t hasta, const TPiezasSuperficie& p)
    {
        if (y < desde_ || y >= hasta_) return;
        const TTramo t = pendiente_.Tramo(y);
        if (t.Vacio() || hasta <= t.Desde || desde >= t.Hasta) return;
        const TTramo izquierda{t.Desde, desde}, derecha{hasta, t.Hasta};
        if (!izquierda.Vacio() && !derecha.Vacio()) {
            RestauraTramo(y, izquierda, p);
            pendiente_.Fija(y, derecha);
        } else {
            pendiente_.Fija(y, izquierda.Vacio() ? derecha : izquierda);
        }
    }

private:
    static constexpr int Ancho = TRaster::Ancho;

    // Row y's waiting span (not empty) restored.
    void RestauraFilaPendiente(std::int32_t y, const TPiezasSuperficie& p);

    // Pixels inicio..inicio+n-1 (row after row) back to the background or white.
    [[gnu::always_inline]] void RestauraFondo(std::size_t inicio, std::size_t n, const TPiezasSuperficie& p) const
    {
        // The block's rows, whole when there are several; the lines restored
        // after it lie within the same span.
        if (n == 0) return;
        const std::int64_t y = static_cast<std::int64_t>(inicio / Ancho), x = static_cast<std::int64_t>(inicio % Ancho);
        const bool unaFila = x + static_cast<std::int64_t>(n) <= Ancho;
        const std::int64_t yHasta = unaFila ? y + 1 : static_cast<std::int64_t>((inicio + n - 1) / Ancho) + 1;
        const std::int64_t desde = unaFila ? x : 0, hasta = unaFila ? x + static_cast<std::int64_t>(n) : Ancho;
        if (p.solidos.Hay()) p.solidos.Descubre(y, yHasta, desde, hasta);
        if (unaFila)
            p.libros.Cambia(static_cast<std::int32_t>(y), static_cast<std::int32_t>(desde), static_cast<std::int32_t>(hasta));
        else
            p.libros.CambiaRectangulo(desde, y, hasta, yHasta);
        if (pixelesFondo_)
            std::memcpy(p.raster.Datos() + inicio, pixelesFondo_ + inicio, n * sizeof(TColor32));
        else
            LlenaPixeles(p.raster.Datos() + inicio, n, clBlanco32);
    }
    // Columns t of row y back to the clean picture.
    [[gnu::always_inline]] void RestauraTramo(std::int32_t y, TTramo t, const TPiezasSuperficie& p) const
    {
        RestauraFondo(static_cast<std::size_t>(y) * Ancho + static_cast<std::size_t>(t.Desde),
                      static_cast<std::size_t>(t.Hasta - t.Desde), p);
        RestauraLineas(y, t, p.raster);
    }
    // Row y's part of the clean picture's lines, within span t.
    [[gnu::always_inline]] void RestauraLineas(std::int32_t y, TTramo t, TRaster& raster) const
    {
        TColor32* fila = raster.Fila(y);
        for (int i = 0; i < fondo_.numLineas; ++i) {
            const TRect& r = fondo_.lineas[i];
            if (y < r.Top || y >= r.Bottom) continue;
            const std::int32_t a = std::max({t.Desde, r.Left, 0}), b = std::min({t.Hasta, r.Right, Ancho});
            if (a < b) LlenaPixeles(fila + a, static_cast<std::size_t>(b - a), fondo_.colorLineas);
        }
    }

    // The clean picture last restored, its raster's pixels and version then.
    TFondo fondo_;
    const TColor32* pixelesFondo_ = nullptr;
    std::uint64_t versionFondo_ = 0;
    bool hayFondo_ = false;
    // What is still to be restored, on rows desde_..hasta_-1 only.
    TZonaFilas pendiente_;
    std::int32_t desde_ = 0, hasta_ = 0;
};
