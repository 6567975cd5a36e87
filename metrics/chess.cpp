#include "metrics/chess.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "metrics/descriptor.h"
#include "metrics/map_tables.h"
#include "plane/context.h"
#include "plane/pixel.h"
#include "plane/sampled.h"
#include "plane/span_writer.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"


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

double DistanciaPixelAjedrez(const TMarco&, TPoint p, TPoint q)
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

namespace {

constexpr std::int32_t kDesfases = TUmbralesLineaAjedrez::Desfases;

// Beyond both bands of a row (see LineaAjedrez) a pixel's offsets lie on one
// of three lines of the (m1, m2) plane, the same for every row: m2 = k + m1
// on either side of both points, m2 = k - m1 between them. Along such a line
// the verdict is worked out once per drawing, as runs: pasa[m1], and fin[m1]
// the first offset after m1 with the other verdict (kDesfases if none).
struct TRachasDiagonal {
    bool pasa[kDesfases];
    std::int16_t fin[kDesfases];
};

void RachasDiagonal(const TUmbralesLineaAjedrez& u, std::int32_t k, std::int32_t signo, TRachasDiagonal& r)
{
    for (std::int32_t m1 = 0; m1 < kDesfases; ++m1) {
        const std::int32_t m2 = k + signo * m1;  // off the surface for some m1: never asked for those
        r.pasa[m1] = m2 < u.hasta[m1] || m2 >= u.desde[m1];
    }
    std::int16_t fin = kDesfases;
    for (std::int32_t m1 = kDesfases - 1; m1 >= 0; --m1) {
        r.fin[m1] = fin;
        if (m1 > 0 && r.pasa[m1 - 1] != r.pasa[m1]) fin = static_cast<std::int16_t>(m1);
    }
}

// With m2 = c fixed and m1 free, a pixel fails when hasta[m1] <= c and
// desde[m1] > c. hasta is the larger of a falling and a rising end, so it
// falls to its least value and then rises: hasta <= c on one run of m1,
// which widens as c grows. desde rises: desde > c from some m1 on, later as
// c grows. The failing m1 are thus one run, fallos[c] = [desde, hasta)
// (empty when desde >= hasta), and one walk over c finds them all.
struct TFallo {
    std::int32_t desde, hasta;
};
void FallosConM2Fijo(const TUmbralesLineaAjedrez& u, TFallo* fallos)
{
    const std::int32_t* h = u.hasta;
    const std::int32_t valle = static_cast<std::int32_t>(std::min_element(h, h + kDesfases) - h);
    // hasta <= c on [bajo, alto), around valle; desde > c from desdeP on.
    std::int32_t bajo = valle + 1, alto = valle, desdeP = 0;
    for (std::int32_t c = 0; c < kDesfases; ++c) {
        while (bajo > 0 && h[bajo - 1] <= c) --bajo;
        while (alto < kDesfases && h[alto] <= c) ++alto;
        while (desdeP < kDesfases && u.desde[desdeP] <= c) ++desdeP;
        fallos[c] = {std::max(bajo, desdeP), alto};
    }
}

}  // namespace

void LineaAjedrez(const TContexto& contexto, TPoint p, TPoint q, double d)
{
    // The thresholds hold for pixels of the surface measured with this
    // metric; anything else, and a line of one point, is sampled.
    if (contexto.distanciaPixel != DistanciaPixelAjedrez || !EnLaSuperficie(p) || !EnLaSuperficie(q) || p == q ||
        std::isnan(d)) {
        ProlongacionesPorMuestreo(contexto, p, q, d);
        SegmentoPorMuestreo(contexto, p, q, d);
        return;
    }
    TUmbralesLineaAjedrez u;
    UmbralesLineaAjedrez(d, u);
    // Row y splits at p's band |x - p.X| <= |y - p.Y|, where m1 = |y - p.Y|,
    // and at q's band, where m2 = |y - q.Y|; off its band each offset is
    // x plus or minus a constant. So a row is at most five pieces, and on
    // each the passing columns are a few runs found without visiting them.
    const std::int32_t dx = p.X - q.X;
    TRachasDiagonal diagonal[3];
    RachasDiagonal(u, -dx, 1, diagonal[0]);          // left of both bands: m2 = m1 + q.X - p.X
    RachasDiagonal(u, dx, 1, diagonal[1]);           // right of both: m2 = m1 + p.X - q.X
    RachasDiagonal(u, std::abs(dx), -1, diagonal[2]);  // between them: m1 + m2 = |p.X - q.X|
    TFallo fallos[kDesfases];
    FallosConM2Fijo(u, fallos);
    const TEscritorTramos escritor(contexto);
    for (std::int32_t y = 0; y < 512; ++y) {
        const std::int32_t ayp = std::abs(y - p.Y), ayq = std::abs(y - q.Y);
        // The row is written piece by piece and its span recorded after, once known.
        TFilaPorTramos fila = escritor.FilaPorTramos(y);
        // Columns a..b of the row, none when a > b.
        const auto pinta = [&fila](std::int32_t a, std::int32_t b) { fila.Columnas(a, b); };
        std::int32_t cortes[6] = {0, 512, p.X - ayp, p.X + ayp + 1, q.X - ayq, q.X + ayq + 1};
        for (std::int32_t& c : cortes) c = std::clamp(c, 0, 512);
        std::sort(cortes, cortes + 6);
        for (int i = 0; i < 5; ++i) {
            const std::int32_t a = cortes[i], b = cortes[i + 1] - 1;  // the piece's columns a..b
            if (a > b) continue;
            // -1: the offset falls as x grows (left of the band), +1: it grows, 0: constant.
            const std::int32_t s1 = a < p.X - ayp ? -1 : (a > p.X + ayp ? 1 : 0);
            const std::int32_t s2 = a < q.X - ayq ? -1 : (a > q.X + ayq ? 1 : 0);
            if (s1 == 0) {
                const std::int32_t hasta = u.hasta[ayp], desde = u.desde[ayp];
                if (s2 == 0) {
                    if (ayq < hasta || ayq >= desde) pinta(a, b);
                } else if (desde <= hasta) {
                    pinta(a, b);  // every m2 passes
                } else if (s2 > 0) {  // m2 = x - q.X
                    pinta(a, std::min(b, q.X + hasta - 1));
                    pinta(std::max(a, q.X + desde), b);
                } else {  // m2 = q.X - x
                    pinta(std::max(a, q.X - hasta + 1), b);
                    pinta(a, std::min(b, q.X - desde));
                }
            } else if (s2 == 0) {
                const TFallo fallo = fallos[ayq];
                if (fallo.desde >= fallo.hasta) {
                    pinta(a, b);
                    continue;
                }
                // The failing columns: m1 = s1 * (x - p.X) in [fallo.desde, fallo.hasta).
                const std::int32_t fa = s1 > 0 ? p.X + fallo.desde : p.X - fallo.hasta + 1;
                const std::int32_t fb = s1 > 0 ? p.X + fallo.hasta - 1 : p.X - fallo.desde;
                pinta(a, std::min(b, fa - 1));
                pinta(std::max(a, fb + 1), b);
            } else {
                const TRachasDiagonal& r = diagonal[s1 != s2 ? 2 : (s1 < 0 ? 0 : 1)];
                // The piece's offsets m1 = s1 * (x - p.X), walked upwards run by run.
                const std::int32_t desde = s1 > 0 ? a - p.X : p.X - b, hasta = s1 > 0 ? b - p.X : p.X - a;
                for (std::int32_t m = desde; m <= hasta;) {
                    const std::int32_t fin = std::min<std::int32_t>(r.fin[m], hasta + 1);
                    if (r.pasa[m]) {
                        if (s1 > 0) pinta(p.X + m, p.X + fin - 1);
                        else pinta(p.X - fin + 1, p.X - m);
                    }
                    m = fin;
                }
            }
        }
    }
}

void DibujaAjedrez(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio: {
        // Half side in pixels: radio*512 and the frame's extent in double, the rest extended; a
        // ball through the pointer gets back the larger pixel offset m.
        const std::int64_t hx = RedondeaExtendido((radio * 512) * kInversaRaizDeDos / (marco.Xmax - marco.Xmin));
        const std::int64_t hy = RedondeaExtendido((-radio * 512) * kInversaRaizDeDos / (marco.Ymin - marco.Ymax));
        TEscritorTramos(contexto).RectanguloRecortado(Acota(p.X - hx), Acota(p.Y - hy), Acota(p.X + hx), Acota(p.Y + hy));
        break;
    }
    case tfSegmento: {
        // Corners p, p + (o, o), q, q - (o, o): the parallelogram of 45-degree sides spanned by p and q.
        const std::int64_t o = DesplazamientoParalelogramo(p, q);
        TPolygon32 poligono{true};  // scratch of this call
        poligono.AddPixel(p);
        poligono.Add((p.X + o) * 65536, (p.Y + o) * 65536);
        poligono.AddPixel(q);
        poligono.Add((q.X - o) * 65536, (q.Y - o) * 65536);
        poligono.Draw(superficie, contexto.ColorFigura, contexto.ColorFigura);
            break;
    }
    case tfLinea:
        LineaAjedrez(contexto, p, q, radio);
        break;
    }
}

// --- The metric whole ---

namespace {

// A function of the integer max(|dX|, |dY|).
const double* TablaAjedrez()
{
    static const auto t = [] {
        std::unique_ptr<double[]> v(new double[LadoMapa]);
        for (int m = 0; m < LadoMapa; ++m) v[m] = DistanciaPixelAjedrez(MarcoPorDefecto, {0, 0}, {m, 0});
        return v;
    }();
    return t.get();
}

void PreparaMapaAjedrez(TPeticionMapa&) { TablaAjedrez(); }

void FilaMapaAjedrez(const TPeticionMapa& r, int y, double* fila)
{
    // Columns within |dY| of the centre's take the row's own value.
    const double* a = TablaAjedrez();
    const int dy = AbsMapa(y - r.centro.Y), cx = r.centro.X;
    const int desde = std::max(cx - dy, 0), hasta = std::min(cx + dy + 1, LadoMapa);
    for (int x = 0; x < desde; ++x) fila[x] = a[cx - x];
    std::fill(fila + desde, fila + hasta, a[dy]);
    for (int x = hasta; x < LadoMapa; ++x) fila[x] = a[x - cx];
}

}  // namespace

const TDescriptorMetrica DescriptorAjedrez = {
    .indice = mAjedrez, .item = "MetricaDelAjedrez1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "DelAjedrez"), .nombre = "ajedrez",
    .marco = &MarcoPorDefecto, .distancia = DistanciaAjedrez, .distanciaPixel = DistanciaPixelAjedrez,
    .dibuja = DibujaAjedrez, .ejes = SinEjes, .preparaMapa = PreparaMapaAjedrez, .filaMapa = FilaMapaAjedrez,
    .texto = emetricaajedrez,
    .pista = epistaajedrez, .nombreIngles = "chessboard",
};
