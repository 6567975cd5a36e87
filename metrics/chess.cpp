#include "metrics/chess.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plane/frame.h"
#include "plane/pixel.h"
#include "plane/sampled.h"
#include "plane/surface.h"

TPolygon32 PoligonoAjedrez{true};

namespace {

// sqrt(2) to 15 significant digits, the factor the distances are defined with (not the rounded sqrt(2)).
constexpr long double kRaizDeDos = 1.41421356237309L;
// 1/sqrt(2) to 14 digits: turns a radius into the half side of the square.
constexpr long double kInversaRaizDeDos = 0.70710678118655L;
// m * sqrt(2) * pixel width, the two products in extended from left to right, rounded to double.
constexpr double MultiploDeRaizDeDos(std::int64_t m)
{
    return static_cast<double>(static_cast<long double>(m) * kRaizDeDos * AnchoPixelL);
}

// The same for every offset two surface pixels can have (and more), worked out by that rule when
// the program is built: the sampled line asks for a million of them per redraw, and a lookup is
// much cheaper than x87 work. Built in, so no start-up order can find it empty.
struct TTablaAjedrez {
    static constexpr std::int64_t Tamano = 1024;
    double valor[Tamano] = {};
    constexpr TTablaAjedrez()
    {
        for (std::int64_t m = 0; m < Tamano; ++m) valor[m] = MultiploDeRaizDeDos(m);
    }
};
constinit const TTablaAjedrez kTablaAjedrez;

// A pixel coordinate far off the surface, clamped to a value the 32-bit fills clip the same way.
std::int32_t Acota(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -1, 513)); }

}  // namespace

double DistanciaAjedrez(const TPuntoReal& p, const TPuntoReal& q)
{
    const long double ax = fabsl(p.x - q.x);  // differences in double, the rest in extended
    const long double ay = fabsl(p.y - q.y);
    const long double m = ax > ay ? ax : ay;
    return static_cast<double>(m * kRaizDeDos);
}

double DistanciaPixelAjedrez(TPoint p, TPoint q)
{
    const std::int64_t m = std::max(std::abs(std::int64_t{p.Y} - q.Y), std::abs(std::int64_t{p.X} - q.X));
    if (m < TTablaAjedrez::Tamano) return kTablaAjedrez.valor[m];
    return MultiploDeRaizDeDos(m);
}

std::int64_t DesplazamientoParalelogramo(TPoint p, TPoint q)
{
    return ((std::int64_t{q.X} + q.Y) - p.X - p.Y) / 2;  // C++ division truncates towards zero
}

void DibujaAjedrez(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio: {
        // Half side in pixels: radio*512 and the frame's extent in double, the rest extended; a
        // ball through the pointer gets back the larger pixel offset m.
        const std::int64_t hx = RedondeaExtendido((radio * 512) * kInversaRaizDeDos / (Xmax - Xmin));
        const std::int64_t hy = RedondeaExtendido((-radio * 512) * kInversaRaizDeDos / (Ymin - Ymax));
        superficie.FillRectS(Acota(p.X - hx), Acota(p.Y - hy), Acota(p.X + hx), Acota(p.Y + hy), ColorFigura);
        break;
    }
    case tfSegmento: {
        // Corners p, p + (o, o), q, q - (o, o): the parallelogram of 45-degree sides spanned by p and q.
        const std::int64_t o = DesplazamientoParalelogramo(p, q);
        PoligonoAjedrez.AddPixel(p);
        PoligonoAjedrez.Add((p.X + o) * 65536, (p.Y + o) * 65536);
        PoligonoAjedrez.AddPixel(q);
        PoligonoAjedrez.Add((q.X - o) * 65536, (q.Y - o) * 65536);
        PoligonoAjedrez.Draw(superficie, ColorFigura, ColorFigura);
        PoligonoAjedrez.Clear();
        break;
    }
    case tfLinea:
        ProlongacionesPorMuestreo(superficie, p, q, radio);
        SegmentoPorMuestreo(superficie, p, q, radio);
        break;
    }
}
