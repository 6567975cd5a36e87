#include "metrics/lost_strip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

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
constexpr long double kAnchoTira = 2.0L;      // world units lost along the y-axis, extended
constexpr double kAnchoTiraPixeles = 102.4;   // the same in pixels (51.2 a unit)
constexpr std::int32_t kUltimo = 511;         // last column and row: the far end of every line

// The pixel distance across the strip for every offset of two pixels of the
// surface, worked out on first use: [|dY|][|dX|]. Points on one side take
// the table of lengths of plane/pixel.h.
const TTablaLongitudes& TablaCruce()
{
    static const std::unique_ptr<TTablaLongitudes> tabla = TablaLongitudes(kAnchoTiraPixeles);
    return *tabla;
}

}  // namespace

double DistanciaTiraPerdida(const TPuntoReal& p, const TPuntoReal& q)
{
    const bool opuestos = (p.x < 0 && q.x >= 0) || (p.x >= 0 && q.x < 0);  // x = 0 is on the right
    if (opuestos) {
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        return static_cast<double>(hypotl(std::fabs(dx) + kAnchoTira, dy));
    }
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    return static_cast<double>(hypotl(dx, dy));
}

double DistanciaPixelTiraPerdida(const TMarco& marco, TPoint p, TPoint q)
{
    const std::int32_t C = marco.ColumnaOrigen;
    const std::int64_t dX = std::int64_t{q.X} - p.X;
    const std::int64_t dY = std::int64_t{q.Y} - p.Y;
    const bool opuestos = (p.X < C && C <= q.X) || (q.X < C && C <= p.X);
    if (opuestos) {
        const double ancho = static_cast<double>(std::llabs(dX)) + kAnchoTiraPixeles;  // sum in double
        return HipotenusaPorAnchoPixel(ancho, static_cast<long double>(dY));
    }
    return HipotenusaPorAnchoPixel(static_cast<long double>(dX), static_cast<long double>(dY));
}

void BolaTiraPerdida(const TContexto& contexto, TPoint c, double radio)
{
    const TMarco& marco = contexto.marco;
    const std::int64_t C = marco.ColumnaOrigen;
    if (!EnLaSuperficie(c) || C < 0 || C > 512 || contexto.distanciaPixel != DistanciaPixelTiraPerdida) {
        BolaPorMuestreo(contexto, c, radio);
        return;
    }
    const TTablaLongitudes& cruce = TablaCruce();
    const TEscritorTramos escritor(contexto);
    // The columns of the centre's side (column C is on the right), and the
    // other side's.
    const bool izquierda = c.X < C;
    const std::int64_t mismoDesde = izquierda ? 0 : C, mismoHasta = izquierda ? C - 1 : 511;
    const std::int64_t otroDesde = izquierda ? C : 0, otroHasta = izquierda ? 511 : C - 1;
    std::int64_t cuentas[2] = {0, 0};  // each side's count on the row before: where its search starts
    for (std::int32_t y = 0; y < 512; ++y) {
        // On each side the distance grows with |dX| along a table row; the
        // row's pixels are those within the last |dX| inside the radius.
        const std::int32_t ady = static_cast<std::int32_t>(std::llabs(std::int64_t{y} - c.Y));
        const auto lado = [&](const double* fila, bool creciente, std::int64_t desde, std::int64_t hasta,
                              std::int64_t& k) {
            if (!creciente) {  // never expected: test each pixel
                for (std::int64_t x = desde; x <= hasta; ++x)
                    if (!(fila[std::llabs(x - c.X)] > radio)) escritor.Columnas(y, x, x);
                return;
            }
            k = DentroDelRadio(fila, 512, radio, k);
            if (k > 0) escritor.Columnas(y, std::max(desde, c.X - (k - 1)), std::min(hasta, c.X + (k - 1)));
        };
        lado(FilaHipotenusas(ady), FilaHipotenusasCreciente(ady), mismoDesde, mismoHasta, cuentas[0]);
        lado(cruce.longitud[ady], cruce.creciente[ady], otroDesde, otroHasta, cuentas[1]);
    }
}

void DibujaTiraPerdida(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    s.PenColor = contexto.ColorFigura;
    // A is the left end, B the right one; on a tie of columns A is q.
    const TPoint A = p.X < q.X ? p : q;
    const TPoint B = p.X < q.X ? q : p;
    const std::int32_t C = marco.ColumnaOrigen;
    const double W = kAnchoTiraPixeles;
    const double dX = static_cast<double>(std::int64_t{B.X} - A.X);  // never negative
    const double dY = static_cast<double>(std::int64_t{B.Y} - A.Y);
    // Row of the straight line from A to B at fraction t of the way.
    const auto Y = [&](double t) { return Redondea(dY * t + A.Y); };
    // Column offsets from A, exact integers before they meet the doubles.
    const auto desdeA = [&](std::int32_t columna) { return static_cast<double>(std::int64_t{columna} - A.X); };
    const bool cruza = A.X < C && C <= B.X;

    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        BolaTiraPerdida(contexto, p, radio);
        break;

    case tfSegmento:
        s.MoveTo(A.X, A.Y);
        if (cruza) {
            // With the strip put back B is W further right: the left piece
            // ends where the segment enters the strip, the right one starts
            // where it leaves it.
            s.LineTo(C, Y(desdeA(C) / (dX + W)));
            s.MoveTo(C, Y((desdeA(C) + W) / (dX + W)));
            s.LineTo(B.X, B.Y);
        } else if (!(A == B)) {
            s.LineTo(B.X, B.Y);
        }
        break;

    case tfLinea:
        if (p == q) {
            TEscritorTramos(s, clBlanco32).RectanguloRecortado(0, 0, 512, 512);
        } else if (A.Y == B.Y) {
            // Moving the right half sideways leaves a horizontal line whole.
            s.MoveTo(0, A.Y);
            s.LineTo(kUltimo, A.Y);
        } else if (A.X == B.X) {
            s.MoveTo(A.X, 0);
            s.LineTo(A.X, kUltimo);
        } else if (cruza) {
            s.MoveTo(C, Y(desdeA(C) / (dX + W)));
            s.LineTo(0, Y(desdeA(0) / (dX + W)));
            s.MoveTo(C, Y((desdeA(C) + W) / (dX + W)));
            s.LineTo(kUltimo, Y((desdeA(kUltimo) + W) / (dX + W)));
        } else {
            // Both points on one side: that half runs straight through column
            // C; the other half starts W further along the same line.
            const std::int32_t yC = Y(desdeA(C) / dX);
            // Change of row along the line over W columns to the left.
            const double filasAIzquierda = static_cast<double>(std::int64_t{A.Y} - B.Y) * W / dX;
            s.MoveTo(C, yC);
            if (A.X >= C) {
                const std::int32_t yL = Redondea(yC + filasAIzquierda);
                s.LineTo(kUltimo, Y(desdeA(kUltimo) / dX));
                s.MoveTo(C, yL);
                s.LineTo(0, Redondea(yL + dY * static_cast<double>(0 - C) / dX));
            } else {
                const std::int32_t yR = Redondea(yC - filasAIzquierda);
                s.LineTo(0, Y(desdeA(0) / dX));
                s.MoveTo(C, yR);
                s.LineTo(kUltimo, Redondea(yR + dY * static_cast<double>(kUltimo - C) / dX));
            }
        }
        break;
    }
}

// --- The metric whole ---

namespace {

// On one side, HipotenusaPorAnchoPixel(dX, dY); across the strip, of
// |dX| + 102.4 and dY; both even in each leg (a square root of squares, or
// hypotl). Built from the strip's column rightwards, and across it from the
// last column left of it (|dX| >= 1 there, column 0 unused).
struct TTablasTira {
    TTablaDesfases mismoLado, cruzando;
};
const TTablasTira& TablasTira()
{
    static const auto t = [] {
        TTablasTira v;
        LlenaDesfases(v.mismoLado, DistanciaPixelTiraPerdida, {MarcoPorDefecto.ColumnaOrigen, 0});
        LlenaDesfases(v.cruzando, DistanciaPixelTiraPerdida, {MarcoPorDefecto.ColumnaOrigen - 1, 0});
        return v;
    }();
    return t;
}

void PreparaMapaTiraPerdida(TPeticionMapa&) { TablasTira(); }

void FilaMapaTiraPerdida(const TPeticionMapa& r, int y, double* fila)
{
    // From the table of the centre's side, or of the way across the strip.
    const TTablasTira& t = TablasTira();
    const int dy = AbsMapa(y - r.centro.Y), cx = r.centro.X;
    const int C = std::clamp(r.contexto.marco.ColumnaOrigen, 0, LadoMapa);
    const double* izquierda = (cx < C ? t.mismoLado : t.cruzando)[dy];
    const double* derecha = (cx < C ? t.cruzando : t.mismoLado)[dy];
    Simetrica(izquierda, cx, 0, C, fila);
    Simetrica(derecha, cx, C, LadoMapa, fila);
}

}  // namespace

const TDescriptorMetrica DescriptorTiraPerdida = {
    .indice = mTiraPerdida, .item = "TiraPerdida1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Tira Perdida"), .nombre = "tiraperdida",
    .marco = &MarcoPorDefecto, .distancia = DistanciaTiraPerdida, .distanciaPixel = DistanciaPixelTiraPerdida,
    .dibuja = DibujaTiraPerdida, .ejes = EjeVertical, .preparaMapa = PreparaMapaTiraPerdida,
    .filaMapa = FilaMapaTiraPerdida, .texto = emetricatiraperdida,
    .pista = epistatiraperdida, .nombreIngles = "missing-strip",
};
