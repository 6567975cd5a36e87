#include "plane/frame.h"

#include <cmath>

double Xmin = -5, Xmax = 5, Ymin = -5, Ymax = 5;
std::int32_t ColumnaOrigen = 256;
std::int32_t FilaOrigen = 256;

TDistanciaReal DistanciaActual = nullptr;
TDistanciaPixel DistanciaPixelActual = nullptr;
TColor32 ColorFigura = 0xFF000000u;

void MarcoPorDefecto()
{
    Xmin = -5;
    Xmax = 5;
    Ymin = -5;
    Ymax = 5;
    ColumnaOrigen = 256;
    FilaOrigen = 256;
}

void MarcoSemiplano()
{
    Ymax = 10;
    Ymin = 0;
    FilaOrigen = 512;
}

TPuntoReal PixelAPunto(std::int32_t x, std::int32_t y)
{
    // The scale is the constant 10/512 (equal to the window's in both states);
    // x*10 is an exact integer, then divided and shifted in double.
    const double wx = static_cast<double>(static_cast<std::int64_t>(x) * 10) / 512.0 + Xmin;
    const double wy = Ymax - static_cast<double>(static_cast<std::int64_t>(y) * 10) / 512.0;
    return {wx, wy};
}

TPuntoReal PixelAPunto(TPoint p) { return PixelAPunto(p.X, p.Y); }

std::optional<TPoint> PuntoAPixel(TPuntoReal w)
{
    const double columna = ColumnaDeX(w.x), fila = FilaDeAltura(w.y);
    // Only values that round onto the surface reach llrint; NaN fails too.
    auto cerca = [](double v) { return v > -1 && v < LadoSuperficie; };
    if (!cerca(columna) || !cerca(fila)) return std::nullopt;
    const TPoint p{static_cast<std::int32_t>(std::llrint(columna)), static_cast<std::int32_t>(std::llrint(fila))};
    if (!EnLaSuperficie(p)) return std::nullopt;
    return p;
}

TPoint LongitudAPixeles(double dx, double dy)
{
    const double px = (dx * 512) / (Xmax - Xmin);
    const double py = ((-dy) * 512) / (Ymin - Ymax);
    return {Redondea(px), Redondea(py)};
}
