#include "metrics/euclidean_raster.h"

#include <algorithm>
#include <cmath>

#include "plane/frame.h"
#include "plane/pixel.h"
#include "plane/surface.h"

void DiscoPixel(TBitmap32& superficie, TPoint centro, TRect recorte, double r)
{
    const std::int32_t cx = centro.X, cy = centro.Y;
    const std::int32_t top = Redondea(cy - r), bottom = Redondea(cy + r);
    const std::int32_t left = Redondea(cx - r), right = Redondea(cx + r);
    const double r2 = static_cast<double>(static_cast<long double>(r) * r);
    const std::int32_t filaDesde = std::max(recorte.Top, top);
    const std::int32_t filaHasta = std::min(recorte.Bottom - 1, bottom);
    const std::int32_t colDesde = std::max(recorte.Left, left);
    const std::int32_t colHasta = std::min(recorte.Right - 1, right);
    for (std::int32_t i = filaDesde; i <= filaHasta; ++i) {
        TColor32* fila = superficie.PixelRow(i);
        const std::int64_t di = std::int64_t{cy} - i;
        for (std::int32_t j = colDesde; j <= colHasta; ++j) {
            const std::int64_t dj = std::int64_t{cx} - j;
            // Exact integer square distance; the strict test leaves out pixels
            // exactly at distance r.
            if (static_cast<double>(dj * dj + di * di) - r2 < 0) fila[j] = ColorFigura;
        }
    }
}

void DiscoReal(TBitmap32& superficie, TPuntoReal centro, TRect recorte, double r)
{
    const double x0 = centro.x, y0 = centro.y;
    const std::int32_t rowLow = Redondea(FilaDeAltura(y0 - r));
    const std::int32_t rowHigh = Redondea(FilaDeAltura(y0 + r));
    const std::int32_t colLeft = Redondea(ColumnaDeX(x0 - r));
    const std::int32_t colRight = Redondea(ColumnaDeX(x0 + r));
    const double r2 = static_cast<double>(static_cast<long double>(r) * r);
    const std::int32_t filaDesde = std::max(recorte.Top, rowHigh);
    const std::int32_t filaHasta = std::min(recorte.Bottom - 1, rowLow);
    const std::int32_t colDesde = std::max(recorte.Left, colLeft);
    const std::int32_t colHasta = std::min(recorte.Right - 1, colRight);
    for (std::int32_t i = filaDesde; i <= filaHasta; ++i) {
        TColor32* fila = superficie.PixelRow(i);
        for (std::int32_t j = colDesde; j <= colHasta; ++j) {
            const TPuntoReal w = PixelAPunto(j, i);
            const long double ex = x0 - w.x;  // differences in double
            const long double ey = y0 - w.y;
            const double t = static_cast<double>(ex * ex + ey * ey - r2);
            if (t < 0) fila[j] = ColorFigura;
        }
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
