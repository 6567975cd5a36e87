#include "metrics/door.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "metrics/descriptor.h"
#include "metrics/map_tables.h"
#include "metrics/euclidean_raster.h"
#include "plane/context.h"
#include "plane/frontier.h"
#include "plane/pixel.h"
#include "plane/sampled.h"
#include "plane/span_writer.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"

namespace {

// The door pixel may sit up to 0.2 pixels off a line through two pixels and the
// line still counts as passing through the door.
constexpr long double kHolguraPuerta = 0.2L;

// The sampled ball asks for 262,144 pixel distances per redraw and hypotl costs
// about 60 ns; sqrtl of the exact sum of squares is cheap but now and then one
// extended bit off hypotl, enough to move a rounded sum. So hypotl itself is
// tabulated once for every offset surface pixels can have with the door at
// (256, 256): on one side at most 255 columns and 511 rows apart, and at most
// 256 columns and rows from the door. Larger offsets call hypotl.
constexpr std::int64_t kColumnasMismoLado = 255;
constexpr std::int64_t kFilasMismoLado = 511;
constexpr std::int64_t kDesfaseMaximoPuerta = 256;

struct TTablasPuerta {
    // [|dY|][|dX|]: hypotl(dX, dY) rounded to double, times 10/512 (exact).
    double mismoLado[kFilasMismoLado + 1][kColumnasMismoLado + 1];
    // [|dY|][|dX|]: hypotl(dX, dY) in extended, the way to the door.
    long double hastaLaPuerta[kDesfaseMaximoPuerta + 1][kDesfaseMaximoPuerta + 1];
    // Whether each row never falls along |dX|: then a ball's row is found at
    // its end (plane/frontier.h).
    bool mismoLadoCreciente[kFilasMismoLado + 1];
    bool hastaLaPuertaCreciente[kDesfaseMaximoPuerta + 1];
};

const TTablasPuerta& Tablas()
{
    // Worked out once, on first use (a thread-safe initialisation), and
    // never written again.
    static const std::unique_ptr<const TTablasPuerta> tablas = [] {
        auto t = std::make_unique<TTablasPuerta>();
        for (std::int64_t y = 0; y <= kFilasMismoLado; ++y)
            for (std::int64_t x = 0; x <= kColumnasMismoLado; ++x) {
                const double s = static_cast<double>(hypotl(static_cast<long double>(x), static_cast<long double>(y)));
                t->mismoLado[y][x] = s * AnchoPixel;
            }
        for (std::int64_t y = 0; y <= kDesfaseMaximoPuerta; ++y)
            for (std::int64_t x = 0; x <= kDesfaseMaximoPuerta; ++x)
                t->hastaLaPuerta[y][x] = hypotl(static_cast<long double>(x), static_cast<long double>(y));
        for (std::int64_t y = 0; y <= kFilasMismoLado; ++y) {
            const double* fila = t->mismoLado[y];
            t->mismoLadoCreciente[y] = std::is_sorted(fila, fila + kColumnasMismoLado + 1);
        }
        for (std::int64_t y = 0; y <= kDesfaseMaximoPuerta; ++y) {
            const long double* fila = t->hastaLaPuerta[y];
            t->hastaLaPuertaCreciente[y] = std::is_sorted(fila, fila + kDesfaseMaximoPuerta + 1);
        }
        return t;
    }();
    return *tablas;
}

// hypot is even in each argument, so the tables hold the first quadrant only.
inline std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

// hypot(dx, dy) in extended: the way from a pixel at offset (dx, dy) to the door.
inline long double HastaLaPuerta(const TTablasPuerta& t, std::int64_t dx, std::int64_t dy)
{
    const std::int64_t ax = Abs(dx), ay = Abs(dy);
    if (ax <= kDesfaseMaximoPuerta && ay <= kDesfaseMaximoPuerta) return t.hastaLaPuerta[ay][ax];
    return hypotl(static_cast<long double>(dx), static_cast<long double>(dy));
}

// hypot(dx, dy) rounded to double, in world units: two pixels on one side.
inline double MismoLado(const TTablasPuerta& t, std::int64_t dx, std::int64_t dy)
{
    const std::int64_t ax = Abs(dx), ay = Abs(dy);
    if (ax <= kColumnasMismoLado && ay <= kFilasMismoLado) return t.mismoLado[ay][ax];
    const double s = static_cast<double>(hypotl(static_cast<long double>(dx), static_cast<long double>(dy)));
    return s * AnchoPixel;
}

// The line through a and b (a left of or level with b, offsets from the door
// pixel o = (C, F)) for the door metric.
void LineaPuerta(const TContexto& contexto, TPoint a, TPoint b, std::int64_t ax, std::int64_t ay, std::int64_t bx,
                 std::int64_t by)
{
    TBitmap32& superficie = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const std::int32_t C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    if (ax == bx && ay == by) return;
    if (ax == bx) {
        // A vertical line stays on one side; on the wall's own column, with both
        // points on one ray from the door, the whole left half lies beyond it.
        superficie.MoveTo(a.X, 0);
        superficie.LineTo(a.X, 512);
        if (ax == 0 && ay * by >= 0) TEscritorTramos(contexto).Rectangulo(0, 0, C, 512);
        return;
    }
    const bool izquierda = bx < 0;
    const bool derecha = ax >= 0;
    if (izquierda || derecha) {
        if (izquierda)
            RectaRecortada(superficie, a, b, 0, 257, 0, 512);
        else
            RectaRecortada(superficie, a, b, 256, 512, 0, 512);
        // Distance of the door pixel from the line: |a x b| / |a - b|. The cross
        // product is exact in extended (each term below 2^63), as in 64 bits.
        const long double cruz = static_cast<long double>(ax * by) - static_cast<long double>(ay * bx);
        const long double base = hypotl(static_cast<long double>(ax - bx), static_cast<long double>(ay - by));
        const double w = static_cast<double>(fabsl(cruz) / base);
        // Through the door with both points on one ray from it: every point of
        // the other half is reached through the door after passing them.
        if (w < kHolguraPuerta && ay * by >= 0 && ax * bx >= 0) {
            if (izquierda)
                TEscritorTramos(contexto).Rectangulo(256, 0, 512, 512);
            else
                TEscritorTramos(contexto).Rectangulo(0, 0, 256, 512);
        }
        return;
    }
    // a on the left, b on the right: the line is the two rays from the door.
    if (bx == 0 && by == 0) {
        RectaRecortada(superficie, a, b, 0, 256, 0, 512);
        TEscritorTramos(contexto).Rectangulo(256, 0, 512, 512);
        return;
    }
    const TPoint o{C, F};
    RectaRecortada(superficie, a, o, 0, 256, 0, 512);
    if (by < 0)
        RectaRecortada(superficie, o, b, 256, 512, 0, F);
    else
        RectaRecortada(superficie, o, b, 256, 512, F, 512);
}

// Whether the tables hold every offset: the door at (256, 256) and the
// point on the surface.
bool Tabulado(const TMarco& marco, TPoint p)
{
    return marco.ColumnaOrigen == 256 && marco.FilaOrigen == 256 && p.X >= 0 && p.X < 512 && p.Y >= 0 && p.Y < 512;
}

}  // namespace

double DistanciaPuerta(const TPuntoReal& p, const TPuntoReal& q)
{
    if ((p.x < 0 && q.x >= 0) || (q.x < 0 && p.x >= 0))
        return static_cast<double>(hypotl(p.x, p.y) + hypotl(q.x, q.y));  // through the door
    const double dx = p.x - q.x, dy = p.y - q.y;
    return static_cast<double>(hypotl(dx, dy));
}

double DistanciaPixelPuerta(const TMarco& marco, TPoint p, TPoint q)
{
    const TTablasPuerta& t = Tablas();
    const std::int64_t C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    if ((p.X < C) != (q.X < C)) {
        const double s = static_cast<double>(HastaLaPuerta(t, p.X - C, p.Y - F) + HastaLaPuerta(t, q.X - C, q.Y - F));
        return s * AnchoPixel;
    }
    return MismoLado(t, std::int64_t{p.X} - q.X, std::int64_t{p.Y} - q.Y);
}

void BolaPuerta(const TContexto& contexto, TPoint c, double radio)
{
    const TMarco& marco = contexto.marco;
    if (!Tabulado(marco, c) || contexto.distanciaPixel != DistanciaPixelPuerta) {  // sampled, as it always was
        BolaPorMuestreo(contexto, c, radio);
        return;
    }
    const TTablasPuerta& t = Tablas();
    const std::int64_t C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    const TEscritorTramos escritor(contexto);
    const bool izquierda = c.X < C;
    // The columns of the centre's side, and the other side's.
    const std::int64_t mismoDesde = izquierda ? 0 : C, mismoHasta = izquierda ? C - 1 : 511;
    const std::int64_t otroDesde = izquierda ? C : 0, otroHasta = izquierda ? 511 : C - 1;
    const long double hastaCentro = HastaLaPuerta(t, c.X - C, c.Y - F);
    std::int64_t k = 0, guia = 0;  // the row before's: where the searches start
    for (std::int32_t y = 0; y < 512; ++y) {
        // Same side: the straight distance, a row of mismoLado along |dX|.
        const std::int64_t ady = Abs(std::int64_t{c.Y} - y);
        if (t.mismoLadoCreciente[ady]) {
            k = DentroDelRadio(t.mismoLado[ady], kColumnasMismoLado + 1, radio, k);
            if (k > 0) escritor.Columnas(y, std::max(mismoDesde, c.X - (k - 1)), std::min(mismoHasta, c.X + (k - 1)));
        } else {  // never expected: test each pixel
            for (std::int64_t x = mismoDesde; x <= mismoHasta; ++x)
                if (!(DistanciaPixelPuerta(marco, c, {static_cast<std::int32_t>(x), y}) > radio))
                    escritor.Columnas(y, x, x);
        }
        // Other side: through the door, growing with the column's offset from
        // the door, a row of hastaLaPuerta.
        const std::int64_t aby = Abs(std::int64_t{y} - F);
        if (t.hastaLaPuertaCreciente[aby]) {
            const long double* h = t.hastaLaPuerta[aby];
            const auto dentro = [&](std::int64_t i) { return !(static_cast<double>(hastaCentro + h[i]) * AnchoPixel > radio); };
            guia = UltimoDentro(dentro, 0, kDesfaseMaximoPuerta, guia);
            if (guia >= 0) {
                if (izquierda)
                    escritor.Columnas(y, otroDesde, std::min(otroHasta, C + guia));
                else
                    escritor.Columnas(y, std::max(otroDesde, C - guia), otroHasta);
            }
        } else {
            for (std::int64_t x = otroDesde; x <= otroHasta; ++x)
                if (!(DistanciaPixelPuerta(marco, c, {static_cast<std::int32_t>(x), y}) > radio))
                    escritor.Columnas(y, x, x);
        }
    }
}

void DibujaPuerta(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    superficie.PenColor = contexto.ColorFigura;
    const TPoint a = p.X <= q.X ? p : q;  // the left point first
    const TPoint b = p.X <= q.X ? q : p;
    const std::int64_t C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    const std::int64_t ax = a.X - C, ay = a.Y - F, bx = b.X - C, by = b.Y - F;
    switch (tipo) {
    case tfSegmento:
        superficie.MoveTo(a.X, a.Y);
        if (ax < 0 && bx >= 0) superficie.LineTo(marco.ColumnaOrigen, marco.FilaOrigen);  // bent at the door
        superficie.LineTo(b.X, b.Y);
        break;
    case tfLinea:
        LineaPuerta(contexto, a, b, ax, ay, bx, by);
        break;
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
    default:
        BolaPuerta(contexto, p, radio);
        break;
    }
}

// --- The metric whole ---

namespace {

// Both pixels on one side of the wall: the routine takes the tabulated or
// computed hypotl of |dX|, |dY| times 10/512, whatever the side and the
// position. Built from the door column rightwards.
const TTablaDesfases& TablaPuertaMismoLado()
{
    static const auto t = [] {
        TTablaDesfases v;
        LlenaDesfases(v, DistanciaPixelPuerta, {MarcoPorDefecto.ColumnaOrigen, 0});
        return v;
    }();
    return t;
}

void PreparaMapaPuerta(TPeticionMapa& r)
{
    TablaPuertaMismoLado();
    PreparaPorElOrigen(r);
}

void FilaMapaPuerta(const TPeticionMapa& r, int y, double* fila)
{
    // Straight on the centre's side of the wall, through the door across it.
    const int C = std::clamp(r.contexto.marco.ColumnaOrigen, 0, LadoMapa);
    const double* recto = TablaPuertaMismoLado()[AbsMapa(y - r.centro.Y)];
    const int cx = r.centro.X;
    if (cx < C) {
        Simetrica(recto, cx, 0, C, fila);
        PorElOrigen(r, y, C, LadoMapa, fila);
    } else {
        PorElOrigen(r, y, 0, C, fila);
        Simetrica(recto, cx, C, LadoMapa, fila);
    }
}

}  // namespace

const TDescriptorMetrica DescriptorPuerta = {
    .indice = mPuerta, .item = "Puerta1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Puerta"), .nombre = "puerta",
    .marco = &MarcoPorDefecto, .distancia = DistanciaPuerta, .distanciaPixel = DistanciaPixelPuerta,
    .dibuja = DibujaPuerta, .ejes = AmbosEjes, .preparaMapa = PreparaMapaPuerta, .filaMapa = FilaMapaPuerta,
    .texto = emetricapuerta,
    .pista = epistapuerta, .nombreIngles = "wall-with-door",
};
