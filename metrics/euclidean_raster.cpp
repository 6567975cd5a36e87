#include "metrics/euclidean_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plane/context.h"
#include "plane/frontier.h"
#include "plane/pixel.h"
#include "plane/span_writer.h"
#include "plane/surface.h"

namespace {

// A guess at a column or offset from a real, kept in [desde, hasta] (NaN and
// infinities included): only where a frontier search starts.
std::int64_t Guia(double v, std::int64_t desde, std::int64_t hasta)
{
    if (!(v >= static_cast<double>(desde))) return desde;
    if (!(v <= static_cast<double>(hasta))) return hasta;
    return static_cast<std::int64_t>(v);
}

// Columns a..b of row i := contexto.ColorFigura, recorded as written.
void PintaTramo(const TContexto& contexto, std::int32_t i, std::int64_t a, std::int64_t b)
{
    if (a > b) return;
    TEscritorTramos(contexto).Tramo(i, static_cast<std::int32_t>(a), static_cast<std::int32_t>(b + 1));
}

}  // namespace

void DiscoPixel(const TContexto& contexto, TPoint centro, TRect recorte, double r)
{
    const std::int32_t cx = centro.X, cy = centro.Y;
    const std::int32_t top = Redondea(cy - r), bottom = Redondea(cy + r);
    const std::int32_t left = Redondea(cx - r), right = Redondea(cx + r);
    const double r2 = static_cast<double>(static_cast<long double>(r) * r);
    const std::int32_t filaDesde = std::max(recorte.Top, top);
    const std::int32_t filaHasta = std::min(recorte.Bottom - 1, bottom);
    const std::int32_t colDesde = std::max(recorte.Left, left);
    const std::int32_t colHasta = std::min(recorte.Right - 1, right);
    if (colDesde > colHasta) return;
    // The largest column offset the clip leaves, as the pixel test forms it.
    const std::int64_t maximo = std::max(std::llabs(std::int64_t{cx} - colDesde), std::llabs(std::int64_t{cx} - colHasta));
    for (std::int32_t i = filaDesde; i <= filaHasta; ++i) {
        const std::int64_t di = std::int64_t{cy} - i;
        // Pixel (j, i) is in when, for dj = cx - j, the exact integer square
        // distance, rounded to double, minus r2 is negative (so pixels exactly
        // at distance r are out). It grows with |dj|: the row is the columns
        // within the last |dj| that passes.
        const auto dentro = [&](std::int64_t dj) { return static_cast<double>(dj * dj + di * di) - r2 < 0; };
        const double resto = r2 - static_cast<double>(di * di);
        const std::int64_t k = UltimoDentro(dentro, 0, maximo, resto > 0 ? Guia(std::sqrt(resto), 0, maximo) : 0);
        if (k < 0) continue;
        PintaTramo(contexto, i, std::max<std::int64_t>(colDesde, cx - k), std::min<std::int64_t>(colHasta, cx + k));
    }
}

void DiscoReal(const TContexto& contexto, TPuntoReal centro, TRect recorte, double r)
{
    const TMarco& marco = contexto.marco;
    const double x0 = centro.x, y0 = centro.y;
    const std::int32_t rowLow = Redondea(marco.FilaDeAltura(y0 - r));
    const std::int32_t rowHigh = Redondea(marco.FilaDeAltura(y0 + r));
    const std::int32_t colLeft = Redondea(marco.ColumnaDeX(x0 - r));
    const std::int32_t colRight = Redondea(marco.ColumnaDeX(x0 + r));
    const double r2 = static_cast<double>(static_cast<long double>(r) * r);
    const std::int32_t filaDesde = std::max(recorte.Top, rowHigh);
    const std::int32_t filaHasta = std::min(recorte.Bottom - 1, rowLow);
    const std::int32_t colDesde = std::max(recorte.Left, colLeft);
    const std::int32_t colHasta = std::min(recorte.Right - 1, colRight);
    if (colDesde > colHasta) return;
    // Where the centre's column falls, and how wide the disk is at a height,
    // in pixels: guesses only.
    const double columnaCentro = marco.ColumnaDeX(x0);
    for (std::int32_t i = filaDesde; i <= filaHasta; ++i) {
        const long double ey = y0 - marco.PixelAPunto(colDesde, i).y;  // differences in double
        const long double ey2 = ey * ey;
        // Pixel (j, i) is in when its corner's squared distance, less r2,
        // comes out negative. ex = x0 - x falls as the column grows, so the
        // test fails, then holds, then fails again along the row: left of the
        // column where ex changes sign the passing pixels are the last ones,
        // right of it the first ones.
        const auto ex = [&](std::int64_t j) -> long double {
            return x0 - marco.PixelAPunto(static_cast<std::int32_t>(j), i).x;
        };
        const auto dentro = [&](std::int64_t j) {
            const long double e = ex(j);
            return static_cast<double>(e * e + ey2 - r2) < 0;
        };
        const double medio = r2 - static_cast<double>(ey2);
        const double ancho = medio > 0 ? std::sqrt(medio) * 512 / (marco.Xmax - marco.Xmin) : 0;
        const std::int64_t ultimoALaIzquierda =
            UltimoDentro([&](std::int64_t j) { return ex(j) >= 0; }, colDesde, colHasta,
                         Guia(columnaCentro, colDesde, colHasta));
        const std::int64_t a = PrimeroDentro(dentro, colDesde, ultimoALaIzquierda,
                                             Guia(columnaCentro - ancho, colDesde, colHasta));
        const std::int64_t b = UltimoDentro(dentro, ultimoALaIzquierda + 1, colHasta,
                                            Guia(columnaCentro + ancho, colDesde, colHasta));
        PintaTramo(contexto, i, a, b);
    }
}

void RectaRecortada(TBitmap32& superficie, TPoint p, TPoint q, std::int32_t xmin, std::int32_t xmax,
                    std::int32_t ymin, std::int32_t ymax)
{
    // Integer differences are exact in double; every quotient, product and sum
    // below is in double, then rounded halves-to-even.
    const double px = p.X, py = p.Y;
    if (p.X == q.X) {
        if (p.Y == q.Y) return;
        const double dy = static_cast<double>(std::int64_t{q.Y} - p.Y);
        superficie.MoveTo(p.X, Redondea(dy * ((static_cast<double>(std::int64_t{ymin} - p.Y)) / dy) + py));
        superficie.LineTo(p.X, Redondea(dy * ((static_cast<double>(std::int64_t{ymax} - p.Y)) / dy) + py));
        return;
    }
    if (p.Y == q.Y) {
        const double dx = static_cast<double>(std::int64_t{q.X} - p.X);
        superficie.MoveTo(Redondea(dx * ((static_cast<double>(std::int64_t{xmin} - p.X)) / dx) + px), p.Y);
        superficie.LineTo(Redondea(dx * ((static_cast<double>(std::int64_t{xmax} - p.X)) / dx) + px), p.Y);
        return;
    }
    const double dx = static_cast<double>(std::int64_t{q.X} - p.X);
    const double dy = static_cast<double>(std::int64_t{q.Y} - p.Y);
    double s1 = static_cast<double>(std::int64_t{ymin} - p.Y) / dy;
    double s2 = static_cast<double>(std::int64_t{ymax} - p.Y) / dy;
    if (!(s2 >= s1)) std::swap(s1, s2);
    double t1 = static_cast<double>(std::int64_t{xmin} - p.X) / dx;
    double t2 = static_cast<double>(std::int64_t{xmax} - p.X) / dx;
    if (!(t2 >= t1)) std::swap(t1, t2);
    const double lo = t1 > s1 ? t1 : s1;  // the later of the two entries
    const double hi = t2 < s2 ? t2 : s2;  // the earlier of the two exits
    superficie.MoveTo(Redondea(dx * lo + px), Redondea(dy * lo + py));
    superficie.LineTo(Redondea(dx * hi + px), Redondea(dy * hi + py));
}

void RectaRecortadaReal(TBitmap32& superficie, TPuntoReal p, TPuntoReal q, std::int32_t xmin,
                        std::int32_t xmax, std::int32_t ymin, std::int32_t ymax)
{
    const double px = p.x, py = p.y, qx = q.x, qy = q.y;
    if (px == qx) {
        const double dy = qy - py;
        if (dy == 0) return;
        const std::int32_t c = Redondea(px);
        superficie.MoveTo(c, Redondea(((ymin - py) / dy) * dy + py));
        superficie.LineTo(c, Redondea(((ymax - py) / dy) * dy + py));
        return;
    }
    if (py == qy) {
        const double dx = qx - px;
        const std::int32_t w = Redondea(py);
        superficie.MoveTo(Redondea(((xmin - px) / dx) * dx + px), w);
        superficie.LineTo(Redondea(((xmax - px) / dx) * dx + px), w);
        return;
    }
    const double dx = qx - px, dy = qy - py;
    double s1 = (ymin - py) / dy, s2 = (ymax - py) / dy;
    if (!(s2 >= s1)) std::swap(s1, s2);
    double t1 = (xmin - px) / dx, t2 = (xmax - px) / dx;
    if (!(t2 >= t1)) std::swap(t1, t2);
    const double lo = t1 > s1 ? t1 : s1;
    const double hi = t2 < s2 ? t2 : s2;
    superficie.MoveTo(Redondea(lo * dx + px), Redondea(lo * dy + py));
    superficie.LineTo(Redondea(hi * dx + px), Redondea(hi * dy + py));
}
