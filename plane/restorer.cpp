/*
 * Turns the zone written since the last restore into waiting spans, then pays them off row by row
 * or all together. Restaura compares the requested picture with the remembered one and either
 * queues the whole surface or only the written rows; RestauraFilaPendiente and Asienta later write
 * the pixels from what Restaura stored, so it must come first.
 */
#include "plane/restorer.h"

namespace {

// Compares by position, so the same rectangles in another order count as a different picture.
bool MismasLineas(const TFondo& a, const TFondo& b)
{
    if (a.numLineas != b.numLineas || a.colorLineas != b.colorLineas) return false;
    for (int i = 0; i < a.numLineas; ++i)
        if (!(a.lineas[i] == b.lineas[i])) return false;
    return true;
}

}  // namespace

void TRestaurador::Restaura(const TFondo& fondo, std::uint64_t version, const TColor32* pixelesFondo,
                            const TPiezasSuperficie& p)
{
    // Must be worked out before the assignments below overwrite the remembered picture.
    const bool mismo =
        hayFondo_ && fondo.raster == fondo_.raster && version == versionFondo_ && MismasLineas(fondo, fondo_);
    fondo_ = fondo;
    pixelesFondo_ = pixelesFondo;
    versionFondo_ = version;
    hayFondo_ = true;
    TZonaFilas& escrita = p.libros.Escrita();
    if (!mismo) {
        pendiente_.Llena();
        desde_ = 0;
        hasta_ = TRaster::Alto;
        escrita.Vacia();
        return;
    }
    // What still waits goes back to the same picture: it joins the spans.
    for (std::int32_t y = desde_; y < hasta_; ++y) {
        const TTramo t = pendiente_.Tramo(y);
        if (!t.Vacio()) escrita.Anota(y, t.Desde, t.Hasta);
    }
    // The range must be empty here, so that the first long span found below sets desde_.
    SinPendiente();
    for (std::int32_t y = 0; y < TRaster::Alto; ++y) {
        const TTramo t = escrita.Tramo(y);
        if (t.Vacio()) continue;
        if (t.Hasta - t.Desde < kTramoQueEspera) {
            RestauraTramo(y, t, p);
            continue;
        }
        pendiente_.Fija(y, t);
        // Long spans on rows 5 and 9 give the range 5..10; the rows between hold empty spans.
        if (!HayPendiente()) desde_ = y;
        hasta_ = y + 1;
    }
    escrita.Vacia();
}

void TRestaurador::RestauraFilaPendiente(std::int32_t y, const TPiezasSuperficie& p)
{
    RestauraTramo(y, pendiente_.Tramo(y), p);
    pendiente_.Fija(y, {});
}

void TRestaurador::Asienta(const TPiezasSuperficie& p)
{
    for (std::int32_t y = desde_; y < hasta_;) {
        const TTramo t = pendiente_.Tramo(y);
        if (t.Vacio()) {
            ++y;
            continue;
        }
        // A run of whole rows is one block of memory: one fill or copy.
        std::int32_t hasta = y + 1;
        if (t.Desde == 0 && t.Hasta == Ancho)
            while (hasta < hasta_ && pendiente_.Tramo(hasta) == t) ++hasta;
        const std::size_t inicio = static_cast<std::size_t>(y) * Ancho + static_cast<std::size_t>(t.Desde);
        // Whole rows 10..13 give 3 * 512 + 512 = 2048 pixels; a lone partial row gives just its
        // width.
        RestauraFondo(inicio, static_cast<std::size_t>(hasta - y - 1) * Ancho + static_cast<std::size_t>(t.Hasta - t.Desde), p);
        if (fondo_.numLineas == 0) {  // most metrics have no lines: no call per row
            y = hasta;
            continue;
        }
        for (; y < hasta; ++y) RestauraLineas(y, t, p.raster);
    }
    SinPendiente();
}
