/*
 * Works out where the lines and numbers of whole units fall in a frame, then paints them.
 * RotulosCuadricula starts from the same line lists that PintaCuadricula draws, so each number is
 * centred on the rounded pixel of its line. Nothing is kept between calls, and painting goes from
 * lines to ticks to numbers because each layer has to cover the one before.
 */
#include "session/grid.h"

#include <cmath>

#include "plane/digits.h"
#include "plane/frame.h"
#include "plane/surface.h"

namespace {

// The pixel of a fractional column or row: to nearest, halves to even.
std::int32_t PixelDeLinea(double fraccional) { return static_cast<std::int32_t>(std::llrint(fraccional)); }

bool DentroSinBorde(std::int32_t pixel) { return pixel > 0 && pixel < LadoSuperficie; }

// The top row of the numbers of x: under the x axis, or above it when their
// white box would not fit under it (the half-plane's boundary, row 512).
std::int32_t FilaRotulosX(const TMarco& marco)
{
    // The extra 1 is the row of white box below the digits. With the axis on row 512, debajo is
    // 517, past the surface, so the numbers go above and their last row is 512 - 5 = 507.
    const std::int32_t debajo = marco.FilaOrigen + SeparacionRotulo;
    return debajo + AltoCifras + 1 <= LadoSuperficie ? debajo : marco.FilaOrigen - SeparacionRotulo - AltoCifras + 1;
}

}  // namespace

std::vector<TLineaCuadricula> ColumnasCuadricula(const TMarco& marco)
{
    std::vector<TLineaCuadricula> v;
    for (int k = static_cast<int>(std::ceil(marco.Xmin)); k <= static_cast<int>(std::floor(marco.Xmax)); ++k) {
        const std::int32_t c = PixelDeLinea(marco.ColumnaDeX(k));
        // In the default frame -5 falls on column 0 and 5 on column 512, so both are dropped and
        // nine lines remain.
        if (DentroSinBorde(c)) v.push_back({k, c});
    }
    return v;
}

std::vector<TLineaCuadricula> FilasCuadricula(const TMarco& marco)
{
    std::vector<TLineaCuadricula> v;
    for (int k = static_cast<int>(std::floor(marco.Ymax)); k >= static_cast<int>(std::ceil(marco.Ymin)); --k) {
        const std::int32_t f = PixelDeLinea(marco.FilaDeAltura(k));
        if (DentroSinBorde(f)) v.push_back({k, f});
    }
    return v;
}

std::vector<TRotuloCuadricula> RotulosCuadricula(const TMarco& marco)
{
    const std::int32_t filaX = FilaRotulosX(marco);
    const std::int32_t derechaY = marco.ColumnaOrigen - SeparacionRotulo + 1;  // one past the last column
    std::vector<TRotuloCuadricula> v;
    // The origin's 0 is added here and skipped in both loops, which could otherwise give it twice.
    // The half-plane needs it too, though y = 0 has no line there.
    v.push_back({0, {derechaY - AnchoNumero(0), filaX, derechaY, filaX + AltoCifras}});
    for (const TLineaCuadricula& l : ColumnasCuadricula(marco)) {
        if (l.unidad == 0) continue;
        const int ancho = AnchoNumero(l.unidad);
        const std::int32_t izquierda = l.pixel - ancho / 2;
        v.push_back({l.unidad, {izquierda, filaX, izquierda + ancho, filaX + AltoCifras}});
    }
    for (const TLineaCuadricula& l : FilasCuadricula(marco)) {
        if (l.unidad == 0) continue;
        const std::int32_t arriba = l.pixel - AltoCifras / 2;  // the digits' middle row on the line
        v.push_back({l.unidad, {derechaY - AnchoNumero(l.unidad), arriba, derechaY, arriba + AltoCifras}});
    }
    return v;
}

void PintaCuadricula(TBitmap32& s, const TMarco& marco)
{
    const std::vector<TLineaCuadricula> columnas = ColumnasCuadricula(marco), filas = FilasCuadricula(marco);
    for (const TLineaCuadricula& l : columnas) s.FillRectS(l.pixel, 0, l.pixel + 1, LadoSuperficie, clCuadricula32);
    for (const TLineaCuadricula& l : filas) s.FillRectS(0, l.pixel, LadoSuperficie, l.pixel + 1, clCuadricula32);

    const std::int32_t C = marco.ColumnaOrigen, F = marco.FilaOrigen, m = MediaMarcaCuadricula;
    // A tick is 2 + 1 + 2 = 5 pixels long. In the half-plane it spans rows 510 to 514, past the
    // last row 511, so this counts on FillRectS clipping.
    for (const TLineaCuadricula& l : columnas)
        if (l.unidad != 0) s.FillRectS(l.pixel, F - m, l.pixel + 1, F + m + 1, clRotulosCuadricula32);
    for (const TLineaCuadricula& l : filas)
        if (l.unidad != 0) s.FillRectS(C - m, l.pixel, C + m + 1, l.pixel + 1, clRotulosCuadricula32);

    for (const TRotuloCuadricula& r : RotulosCuadricula(marco)) {
        const TRect& c = r.cifras;
        // With the y axis on column 256, a y number's digits end at 251 and its box at 252, while
        // the ticks start at 254 and stay whole.
        s.FillRectS(c.Left - 1, c.Top - 1, c.Right + 1, c.Bottom + 1, clBlanco32);
        PintaNumero(s, r.numero, c.Left, c.Top, clRotulosCuadricula32);
    }
}
