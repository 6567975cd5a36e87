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

// Each step of the table is a larger distance: what the line's thresholds
// below rely on.
constexpr bool TablaCreciente()
{
    const TTablaAjedrez t;  // the same rule, worked out again while compiling
    for (std::int64_t m = 1; m < TTablaAjedrez::Tamano; ++m)
        if (!(t.valor[m] > t.valor[m - 1])) return false;
    return true;
}
static_assert(TablaCreciente(), "the chess distances must grow with the offset");

// The betweenness tolerance of the sampled line, as plane/sampled.cpp has it.
constexpr long double kTolerancia = 1e-6L;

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

void UmbralesLineaAjedrez(double d, TUmbralesLineaAjedrez& u)
{
    const double* T = kTablaAjedrez.valor;
    const long double cota = d + kTolerancia;
    // The three tests of the sampled line for a = T[m1], b = T[m2], as
    // ProlongacionesPorMuestreo and SegmentoPorMuestreo write them. With a
    // fixed, each is monotone in b (sums and roundings never reverse an
    // order), and T grows, so each holds on a prefix or a suffix of m2; the
    // ends move one way as m1 grows, so one walk finds them all.
    const auto segmento = [&](int m1, int m2) {
        const double s = T[m1] + T[m2];
        return !(s >= cota);
    };
    const auto masAllaDeQ = [&](int m1, int m2) {  // q between p and x
        const double mas2 = T[m2] + d;
        return mas2 < T[m1] + kTolerancia;
    };
    const auto masAllaDeP = [&](int m1, int m2) {  // p between q and x
        const double mas1 = T[m1] + d;
        return mas1 < T[m2] + kTolerancia;
    };
    constexpr int N = TUmbralesLineaAjedrez::Desfases;
    int hastaSegmento = N, hastaQ = 0, desdeP = 0;
    for (int m1 = 0; m1 < N; ++m1) {
        while (hastaSegmento > 0 && !segmento(m1, hastaSegmento - 1)) --hastaSegmento;
        while (hastaQ < N && masAllaDeQ(m1, hastaQ)) ++hastaQ;
        while (desdeP < N && !masAllaDeP(m1, desdeP)) ++desdeP;
        u.hasta[m1] = std::max(hastaSegmento, hastaQ);
        u.desde[m1] = desdeP;
    }
}

void LineaAjedrez(TBitmap32& superficie, TPoint p, TPoint q, double d)
{
    // The thresholds hold for pixels of the surface measured with this
    // metric; anything else, and a line of one point, is sampled.
    if (DistanciaPixelActual != DistanciaPixelAjedrez || !EnLaSuperficie(p) || !EnLaSuperficie(q) || p == q ||
        std::isnan(d)) {
        ProlongacionesPorMuestreo(superficie, p, q, d);
        SegmentoPorMuestreo(superficie, p, q, d);
        return;
    }
    TUmbralesLineaAjedrez u;
    UmbralesLineaAjedrez(d, u);
    const TColor32 color = ColorFigura;
    for (std::int32_t y = 0; y < 512; ++y) {
        const std::int32_t ayp = std::abs(y - p.Y), ayq = std::abs(y - q.Y);
        // The row is written first and its span recorded after, once known.
        TColor32* fila = superficie.PixelRow(y, 0, 0);
        std::int32_t primera = 512, ultima = -1;
        for (std::int32_t x = 0; x < 512; ++x) {
            const std::int32_t m1 = std::max(std::abs(x - p.X), ayp), m2 = std::max(std::abs(x - q.X), ayq);
            if (m2 < u.hasta[m1] || m2 >= u.desde[m1]) {
                fila[x] = color;
                primera = std::min(primera, x);
                ultima = x;
            }
        }
        if (ultima >= 0) superficie.PixelRow(y, primera, ultima + 1);
    }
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
        LineaAjedrez(superficie, p, q, radio);
        break;
    }
}
