#include "metrics/plateau.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "metrics/descriptor.h"
#include "metrics/map_tables.h"
#include "metrics/euclidean.h"
#include "plane/context.h"
#include "plane/frontier.h"
#include "plane/pixel.h"
#include "plane/span_writer.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"

namespace {

// Betweenness tolerance in world units (a pixel is 0.0195 units), in extended
// like the bounds it forms.
constexpr long double kTolerancia = 1e-6L;

// The square's half side in pixels is 51.2 (one world unit), so a pixel lies
// in it when it is at most 51 pixels from the origin pixel in both directions.
constexpr double kMedioLadoPixeles = 51.2;
constexpr std::int64_t kMedioLadoEntero = 51;
// The step up or down the plateau, 2 world units, in pixels.
constexpr double kEscalonPixeles = 102.4;

// The closed square |x| <= 1, |y| <= 1; a point on its border is inside.
bool EnLaMeseta(double x, double y) { return fabsl(x) <= 1.0L && fabsl(y) <= 1.0L; }

// A pixel offset from the origin pixel lies in the square when under 51.2.
bool DesfaseEnLaMeseta(std::int64_t d) { return static_cast<double>(d < 0 ? -d : d) < kMedioLadoPixeles; }

// The straight line of P and Q as SegmentoYLineaMeseta walks it, one point
// per x: slope m = dy/dx and k = sqrt(1 + m^2), the length of the line per
// unit of x. A walk by rows is the same with each point's coordinates
// swapped, which changes neither a distance nor a level.
struct TRectaMeseta {
    TPuntoReal P, Q;
    bool pDentro, qDentro;
    double m, k;
};

TRectaMeseta RectaMeseta(const TPuntoReal& P, const TPuntoReal& Q, double m)
{
    return {P, Q, EnLaMeseta(P.x, P.y), EnLaMeseta(Q.x, Q.y), m, std::sqrt(1 + m * m)};
}

// How far the estimate of VeredictoEstimado may stray from the exact
// comparisons, beyond the residuals, relative to the magnitudes compared:
// the exact Euclidean part is within 2^-52 of its root, k and the products
// within 2^-51, and each step, sum and residual adds a rounding of 2^-53, so
// under 2^-48 in all; 2^-45 is eight times that. The 4 in its factor covers
// the steps and keeps it above underflow.
constexpr double kErrorRelativo = 0x1p-45;

// The betweenness tests of SegmentoYLineaMeseta for a point x of the walk.
// The Euclidean distance from P is estimated as |dx| k: x's offset (dx, dy)
// from P differs from (dx, m dx), on the line, by |dy - m dx| alone, so its
// length is within that residual of |dx| k; the same from Q. Each comparison
// is decided when its estimate lies farther than the residuals and the
// rounding bound from its threshold; otherwise, or on anything not finite,
// the exact distances must decide. Points of the walk are within some 1e-15
// of the line, and the segment's sums some 1e-6 inside the tolerance.
inline TVeredictoMeseta VeredictoEstimado(const TRectaMeseta& r, const TPuntoReal& x, double d, bool linea)
{
    const bool dentro = EnLaMeseta(x.x, x.y);
    const double pX = r.P.x - x.x, pY = r.P.y - x.y;
    const double qX = x.x - r.Q.x, qY = x.y - r.Q.y;
    const double residuo = std::fabs(pY - r.m * pX) + std::fabs(qY - r.m * qX);
    const double a = std::fabs(pX) * r.k + (dentro != r.pDentro ? 2.0 : 0.0);
    const double b = std::fabs(qX) * r.k + (dentro != r.qDentro ? 2.0 : 0.0);
    const double margen = residuo + kErrorRelativo * (a + b + residuo + d + 4);
    // The segment's test is a + b - (d + 1e-6) < 0; the line's other two,
    // a - b + (d - 1e-6) < 0 and b - a + (d - 1e-6) < 0, come to |a - b| >
    // d - 1e-6. A test within the margin of its threshold, or not a number,
    // is left to the exact distances.
    const double tolerancia = static_cast<double>(kTolerancia);
    const double suma = a + b - (d + tolerancia);
    const bool pasa = suma < -margen, falla = suma > margen;
    if (!linea) return pasa ? TVeredictoMeseta::Pasa : falla ? TVeredictoMeseta::NoPasa : TVeredictoMeseta::Dudoso;
    const double diferencia = std::fabs(a - b), umbral = d - tolerancia;
    if (pasa || diferencia > umbral + margen) return TVeredictoMeseta::Pasa;
    if (falla && diferencia < umbral - margen) return TVeredictoMeseta::NoPasa;
    return TVeredictoMeseta::Dudoso;
}

}  // namespace

double DistanciaMeseta(const TPuntoReal& p, const TPuntoReal& q)
{
    const bool pDentro = EnLaMeseta(p.x, p.y);
    const bool qDentro = EnLaMeseta(q.x, q.y);
    const double e = DistanciaEuclidea(p, q);
    return pDentro != qDentro ? e + 2 : e;  // climbing up or down costs 2
}

double DistanciaPixelMeseta(const TMarco& marco, TPoint p, TPoint q)
{
    // World coordinates from the offsets to the origin pixel; 10/512 is exact
    // in binary, so these are the pixels' world points.
    const double px = static_cast<double>(std::int64_t{p.X} - marco.ColumnaOrigen) * AnchoPixel;
    const double py = static_cast<double>(std::int64_t{marco.FilaOrigen} - p.Y) * AnchoPixel;
    const double qx = static_cast<double>(std::int64_t{q.X} - marco.ColumnaOrigen) * AnchoPixel;
    const double qy = static_cast<double>(std::int64_t{marco.FilaOrigen} - q.Y) * AnchoPixel;
    const double dx = px - qx, dy = py - qy;
    const long double h = hypotl(dx, dy);
    const bool cambiaNivel = EnLaMeseta(px, py) != EnLaMeseta(qx, qy);
    return static_cast<double>(cambiaNivel ? h + 2.0L : h);
}

void BolaMeseta(const TContexto& contexto, TPoint centro, TColor32 color, double radio)
{
    const TEscritorTramos escritor(contexto.Superficie(), color);
    const TMarco& marco = contexto.marco;
    const std::int64_t rp = Redondea(radio * 51.2);  // whole pixels
    const double radioPixeles = static_cast<double>(rp);
    const std::int64_t C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    const std::int64_t cx = centro.X, cy = centro.Y;
    // The centre's rp-square and the plateau square together, on the surface.
    const std::int64_t filaDesde = std::max<std::int64_t>(0, std::min(F - kMedioLadoEntero, cy - rp));
    const std::int64_t filaHasta = std::min<std::int64_t>(511, std::max(F + kMedioLadoEntero, cy + rp));
    const std::int64_t colDesde = std::max<std::int64_t>(0, std::min(C - kMedioLadoEntero, cx - rp));
    const std::int64_t colHasta = std::min<std::int64_t>(511, std::max(C + kMedioLadoEntero, cx + rp));
    if (colDesde > colHasta) return;
    const bool centroDentro = DesfaseEnLaMeseta(cx - C) && DesfaseEnLaMeseta(cy - F);
    const std::int64_t maximo = std::max(std::llabs(cx - colDesde), std::llabs(cx - colHasta));
    for (std::int64_t i = filaDesde; i <= filaHasta; ++i) {
        const bool filaDentro = DesfaseEnLaMeseta(i - F);
        const double dy2 = static_cast<double>((i - cy) * (i - cy));
        // A pixel at column offset d from the centre is painted when its
        // Euclidean pixel distance, plus the step when it lies on the other
        // level, is at most rp. That distance grows with |d|, so on each level
        // the row is the columns within the last |d| that passes.
        const auto alcance = [&](bool escalon, double guia) {
            return UltimoDentro(
                [&](std::int64_t d) {
                    const double suma = static_cast<double>(d * d) + dy2;
                    double e = static_cast<double>(sqrtl(suma));  // root in extended, then double
                    if (escalon) e = e + kEscalonPixeles;
                    return e <= radioPixeles;
                },
                0, maximo, static_cast<std::int64_t>(std::clamp(guia, 0.0, static_cast<double>(maximo))));
        };
        const auto guia = [&](double alto) { return alto * alto > dy2 ? std::sqrt(alto * alto - dy2) : 0.0; };
        const std::int64_t mismoNivel = alcance(false, guia(radioPixeles));
        const std::int64_t otroNivel = alcance(true, guia(radioPixeles - kEscalonPixeles));
        // The row's columns in the square (when the row crosses it) and
        // outside it, each on its level.
        const auto pinta = [&](std::int64_t desde, std::int64_t hasta, bool dentro) {
            const std::int64_t k = dentro != centroDentro ? otroNivel : mismoNivel;
            desde = std::max({desde, colDesde, cx - k});
            hasta = std::min({hasta, colHasta, cx + k});
            if (desde > hasta) return;
            escritor.Tramo(static_cast<std::int32_t>(i), static_cast<std::int32_t>(desde),
                           static_cast<std::int32_t>(hasta + 1));
        };
        if (filaDentro) {
            pinta(colDesde, C - kMedioLadoEntero - 1, false);
            pinta(C - kMedioLadoEntero, C + kMedioLadoEntero, true);
            pinta(C + kMedioLadoEntero + 1, colHasta, false);
        } else {
            pinta(colDesde, colHasta, false);
        }
    }
}

TVeredictoMeseta EstimaPasoMeseta(const TPuntoReal& P, const TPuntoReal& Q, const TPuntoReal& x, double d, bool linea)
{
    return VeredictoEstimado(RectaMeseta(P, Q, (Q.y - P.y) / (Q.x - P.x)), x, d, linea);
}

void SegmentoYLineaMeseta(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double d)
{
    const TMarco& marco = contexto.marco;
    const TPuntoReal P = marco.PixelAPunto(p), Q = marco.PixelAPunto(q);
    const std::int64_t dx = std::abs(std::int64_t{q.X} - p.X);
    const std::int64_t dy = std::abs(std::int64_t{q.Y} - p.Y);
    const bool linea = tipo == tfLinea;
    const TDistanciaReal distancia = contexto.distancia;
    const long double cota = d + kTolerancia;
    // The estimate knows this metric's distance only; any other is asked.
    const bool estima = distancia == DistanciaMeseta;

    // x lies on the segment when d(P,x) + d(x,Q) = d; for a line also beyond P
    // (d(x,Q) = d(P,x) + d) or beyond Q (d(P,x) = d(x,Q) + d), all within 1e-6.
    auto PasaExacto = [&](const TPuntoReal& x) {
        const double a = distancia(P, x);
        const double b = distancia(x, Q);
        const double s = a + b;
        if (s < cota) return true;
        if (!linea) return false;
        const double masA = a + d;
        if (masA < b + kTolerancia) return true;
        const double masB = b + d;
        return masB < a + kTolerancia;
    };
    // recta is the line walked and xRecorrido the point in its axes.
    auto Pasa = [&](const TRectaMeseta& recta, const TPuntoReal& xRecorrido, const TPuntoReal& x) {
        if (estima) {
            const TVeredictoMeseta v = VeredictoEstimado(recta, xRecorrido, d, linea);
            if (v != TVeredictoMeseta::Dudoso) return v == TVeredictoMeseta::Pasa;
        }
        return PasaExacto(x);
    };

    // The pixels that pass (at most one per column or row), written once all
    // are measured: the measuring loop then makes no call, which would spill
    // its values at every pixel.
    TPoint pasan[513];
    int n = 0;
    if (dx > dy) {
        // Wider than tall: one point of the straight line per column.
        const double m = (Q.y - P.y) / (Q.x - P.x);
        const TRectaMeseta recta = RectaMeseta(P, Q, m);
        const std::int64_t desde = linea ? 0 : std::min(p.X, q.X);
        const std::int64_t hasta = linea ? 512 : std::max(p.X, q.X);
        for (std::int64_t j = desde; j <= hasta; ++j) {
            if (j < 0 || j > 511) continue;
            const double X = marco.XDeColumna(static_cast<std::int32_t>(j));
            const double Y = (X - P.x) * m + P.y;
            const std::int32_t fila = Redondea(marco.FilaDeAltura(Y));
            if (fila < 0 || fila > 511) continue;
            if (Pasa(recta, TPuntoReal{X, Y}, TPuntoReal{X, Y})) pasan[n++] = {static_cast<std::int32_t>(j), fila};
        }
    } else {
        if (dy == 0) return;  // p = q
        // Taller than wide: one point per row.
        const double m = (Q.x - P.x) / (Q.y - P.y);
        const TRectaMeseta recta = RectaMeseta({P.y, P.x}, {Q.y, Q.x}, m);
        const std::int64_t desde = linea ? 0 : std::min(p.Y, q.Y);
        const std::int64_t hasta = linea ? 512 : std::max(p.Y, q.Y);
        for (std::int64_t i = desde; i <= hasta; ++i) {
            if (i < 0 || i > 511) continue;
            const double Y = marco.AlturaDeFila(static_cast<std::int32_t>(i));
            const double X = (Y - P.y) * m + P.x;
            const std::int32_t c = Redondea(marco.ColumnaDeX(X));
            if (c < 0 || c > 511) continue;
            if (Pasa(recta, TPuntoReal{Y, X}, TPuntoReal{X, Y})) pasan[n++] = {c, static_cast<std::int32_t>(i)};
        }
    }
    // Each pixel alone is recorded as written, so that the redraw restores
    // only those.
    TEscritorTramos(contexto).Pixeles(pasan, static_cast<std::size_t>(n));
}

void DibujaMeseta(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        BolaMeseta(contexto, p, contexto.ColorFigura, radio);
        break;
    case tfSegmento:
        SegmentoYLineaMeseta(contexto, p, q, tfSegmento, radio);
        break;
    case tfLinea:
        if (!(p == q)) SegmentoYLineaMeseta(contexto, p, q, tfLinea, radio);
        break;
    }
}

// --- The metric whole ---

namespace {

// The sides of the unit square: 51 pixels is its half side (51.2 pixels a
// unit), drawn from (C-51, F-51) down, right, up and left back to it.
TEjesMetrica LadosDeLaMeseta(const TMarco& marco)
{
    const std::int32_t C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    TEjesMetrica e;
    AnadeLinea(e, {C - 51, F - 51, C - 50, F + 51}, {C - 51, F + 51});
    AnadeLinea(e, {C - 51, F + 51, C + 51, F + 52}, {C + 51, F + 51});
    AnadeLinea(e, {C + 51, F - 50, C + 52, F + 52}, {C + 51, F - 51});
    AnadeLinea(e, {C - 50, F - 51, C + 52, F - 50}, {C - 51, F - 51});
    return e;
}

// hypotl of the world differences ((dX * 10/512, dY * 10/512), exact in
// double), plus 2 in extended when exactly one pixel is in the square; so a
// function of |dX|, |dY| and whether the levels differ. Both on one level:
// far outside the square, off the surface. One on each: from a pixel inside
// on the square's right edge (|dX| >= 1) or bottom edge (dX = 0) outwards,
// the other one outside.
struct TTablasMeseta {
    TTablaDesfases mismoNivel, cambiaNivel;
};
const TTablasMeseta& TablasMeseta()
{
    static const auto t = [] {
        TTablasMeseta v;
        const auto d = [](TPoint p, TPoint q) { return DistanciaPixelMeseta(MarcoPorDefecto, p, q); };
        LlenaDesfases(v.mismoNivel, DistanciaPixelMeseta, {-600, -600});
        const std::int32_t C = MarcoPorDefecto.ColumnaOrigen, F = MarcoPorDefecto.FilaOrigen;
        for (int dy = 0; dy < LadoMapa; ++dy) {
            v.cambiaNivel[dy][0] = dy == 0 ? 0 : d({C, F + 51}, {C, F + 51 + dy});
            for (int dx = 1; dx < LadoMapa; ++dx) v.cambiaNivel[dy][dx] = d({C + 51, F}, {C + 51 + dx, F + dy});
        }
        return v;
    }();
    return t;
}

// The routine's test of the closed unit square, on one coordinate.
inline bool DentroDeLaMeseta(std::int64_t desfase)
{
    return fabsl(static_cast<double>(desfase) * 0.01953125) <= 1.0L;
}

void PreparaMapaMeseta(TPeticionMapa& r)
{
    TablasMeseta();
    // The square is |x| <= 1, |y| <= 1 around the origin pixel: the
    // offsets its test accepts, the same both ways.
    int k = 0;
    while (DentroDeLaMeseta(k + 1)) ++k;
    r.mesetaColumnas[0] = std::clamp(r.contexto.marco.ColumnaOrigen - k, 0, LadoMapa);
    r.mesetaColumnas[1] = std::clamp(r.contexto.marco.ColumnaOrigen + k + 1, 0, LadoMapa);
    r.mesetaFilas[0] = std::clamp(r.contexto.marco.FilaOrigen - k, 0, LadoMapa);
    r.mesetaFilas[1] = std::clamp(r.contexto.marco.FilaOrigen + k + 1, 0, LadoMapa);
}

void FilaMapaMeseta(const TPeticionMapa& r, int y, double* fila)
{
    // The square's columns on its rows are the other level's.
    const TTablasMeseta& t = TablasMeseta();
    const int desde = r.mesetaColumnas[0], hasta = r.mesetaColumnas[1], cx = r.centro.X;
    auto dentro = [](int v, const int* rango) { return v >= rango[0] && v < rango[1]; };
    const bool centroDentro = dentro(cx, r.mesetaColumnas) && dentro(r.centro.Y, r.mesetaFilas);
    const int dy = AbsMapa(y - r.centro.Y);
    const double* fuera = (centroDentro ? t.cambiaNivel : t.mismoNivel)[dy];
    const double* enLaMeseta = (centroDentro ? t.mismoNivel : t.cambiaNivel)[dy];
    const double* medio = dentro(y, r.mesetaFilas) ? enLaMeseta : fuera;
    Simetrica(fuera, cx, 0, desde, fila);
    Simetrica(medio, cx, desde, hasta, fila);
    Simetrica(fuera, cx, hasta, LadoMapa, fila);
}

}  // namespace

const TDescriptorMetrica DescriptorMeseta = {
    .indice = mMeseta, .item = "MetricaRegionEnMeseta1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Región en Meseta"), .nombre = "meseta",
    .marco = &MarcoPorDefecto, .distancia = DistanciaMeseta, .distanciaPixel = DistanciaPixelMeseta,
    .dibuja = DibujaMeseta, .ejes = LadosDeLaMeseta, .preparaMapa = PreparaMapaMeseta,
    .filaMapa = FilaMapaMeseta, .texto = emetricameseta,
    .pista = epistameseta, .nombreIngles = "plateau",
};
