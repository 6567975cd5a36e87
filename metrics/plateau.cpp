#include "metrics/plateau.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "metrics/euclidean.h"
#include "plane/fill.h"
#include "plane/frame.h"
#include "plane/frontier.h"
#include "plane/pixel.h"
#include "plane/surface.h"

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

// The bound on how far the estimate of VeredictoEstimado strays from the
// exact comparisons, relative to the magnitudes compared: each distance in
// double is within 2^-51 of its root and the exact one within 2^-52, the
// steps and sums add a rounding of 2^-53 each, so 2^-45 is eight times what
// they can add up to; the 4 in its factor covers the steps and keeps it
// above underflow.
constexpr double kErrorRelativo = 0x1p-45;

// The betweenness tests of SegmentoYLineaMeseta for x, with distances whose
// Euclidean part is a square root in double of the same squared differences
// DistanciaEuclidea takes in extended. Each comparison is decided when the
// estimate lies farther than the bound from its threshold; otherwise, or on
// anything not finite, the exact distances must decide.
inline TVeredictoMeseta VeredictoEstimado(const TPuntoReal& P, const TPuntoReal& Q, bool pDentro, bool qDentro,
                                          const TPuntoReal& x, double d, bool linea)
{
    const bool dentro = EnLaMeseta(x.x, x.y);
    const double pX = P.x - x.x, pY = P.y - x.y;
    const double qX = x.x - Q.x, qY = x.y - Q.y;
    double a = std::sqrt(pX * pX + pY * pY);
    double b = std::sqrt(qX * qX + qY * qY);
    if (dentro != pDentro) a = a + 2;
    if (dentro != qDentro) b = b + 2;
    const double margen = kErrorRelativo * (a + b + d + 4);
    // Each test is "diferencia < 0"; a difference within the margin, or not a
    // number, is left to the exact distances.
    const auto Decide = [margen](double diferencia) {
        if (diferencia < -margen) return TVeredictoMeseta::Pasa;
        if (diferencia > margen) return TVeredictoMeseta::NoPasa;
        return TVeredictoMeseta::Dudoso;
    };
    const double tolerancia = static_cast<double>(kTolerancia);
    TVeredictoMeseta v = Decide(a + b - (d + tolerancia));
    if (v != TVeredictoMeseta::NoPasa || !linea) return v;
    v = Decide(a + d - (b + tolerancia));
    if (v != TVeredictoMeseta::NoPasa) return v;
    return Decide(b + d - (a + tolerancia));
}

}  // namespace

double DistanciaMeseta(const TPuntoReal& p, const TPuntoReal& q)
{
    const bool pDentro = EnLaMeseta(p.x, p.y);
    const bool qDentro = EnLaMeseta(q.x, q.y);
    const double e = DistanciaEuclidea(p, q);
    return pDentro != qDentro ? e + 2 : e;  // climbing up or down costs 2
}

double DistanciaPixelMeseta(TPoint p, TPoint q)
{
    // World coordinates from the offsets to the origin pixel; 10/512 is exact
    // in binary, so these are the pixels' world points.
    const double px = static_cast<double>(std::int64_t{p.X} - ColumnaOrigen) * AnchoPixel;
    const double py = static_cast<double>(std::int64_t{FilaOrigen} - p.Y) * AnchoPixel;
    const double qx = static_cast<double>(std::int64_t{q.X} - ColumnaOrigen) * AnchoPixel;
    const double qy = static_cast<double>(std::int64_t{FilaOrigen} - q.Y) * AnchoPixel;
    const double dx = px - qx, dy = py - qy;
    const long double h = hypotl(dx, dy);
    const bool cambiaNivel = EnLaMeseta(px, py) != EnLaMeseta(qx, qy);
    return static_cast<double>(cambiaNivel ? h + 2.0L : h);
}

void BolaMeseta(TBitmap32& superficie, TPoint centro, TColor32 color, double radio)
{
    const std::int64_t rp = Redondea(radio * 51.2);  // whole pixels
    const double radioPixeles = static_cast<double>(rp);
    const std::int64_t C = ColumnaOrigen, F = FilaOrigen;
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
            TColor32* fila = superficie.PixelRow(static_cast<std::int32_t>(i), static_cast<std::int32_t>(desde),
                                                 static_cast<std::int32_t>(hasta + 1));
            LlenaPixeles(fila + desde, static_cast<std::size_t>(hasta - desde + 1), color);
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
    return VeredictoEstimado(P, Q, EnLaMeseta(P.x, P.y), EnLaMeseta(Q.x, Q.y), x, d, linea);
}

void SegmentoYLineaMeseta(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double d)
{
    const TPuntoReal P = PixelAPunto(p), Q = PixelAPunto(q);
    const std::int64_t dx = std::abs(std::int64_t{q.X} - p.X);
    const std::int64_t dy = std::abs(std::int64_t{q.Y} - p.Y);
    const bool linea = tipo == tfLinea;
    const TDistanciaReal distancia = DistanciaActual;
    const TColor32 color = ColorFigura;
    const long double cota = d + kTolerancia;
    // The estimate knows this metric's distance only; any other is asked.
    const bool estima = distancia == DistanciaMeseta;
    const bool pDentro = EnLaMeseta(P.x, P.y), qDentro = EnLaMeseta(Q.x, Q.y);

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
    auto Pasa = [&](const TPuntoReal& x) {
        if (estima) {
            const TVeredictoMeseta v = VeredictoEstimado(P, Q, pDentro, qDentro, x, d, linea);
            if (v != TVeredictoMeseta::Dudoso) return v == TVeredictoMeseta::Pasa;
        }
        return PasaExacto(x);
    };

    if (dx > dy) {
        // Wider than tall: one point of the straight line per column.
        const double m = (Q.y - P.y) / (Q.x - P.x);
        const std::int64_t desde = linea ? 0 : std::min(p.X, q.X);
        const std::int64_t hasta = linea ? 512 : std::max(p.X, q.X);
        for (std::int64_t j = desde; j <= hasta; ++j) {
            if (j < 0 || j > 511) continue;
            const double X = XDeColumna(static_cast<std::int32_t>(j));
            const double Y = (X - P.x) * m + P.y;
            const std::int32_t fila = Redondea(FilaDeAltura(Y));
            if (fila < 0 || fila > 511) continue;
            if (Pasa(TPuntoReal{X, Y})) superficie.SetPixelClipped(static_cast<std::int32_t>(j), fila, color);
        }
        return;
    }
    if (dy == 0) return;  // p = q
    // Taller than wide: one point per row.
    const double m = (Q.x - P.x) / (Q.y - P.y);
    const std::int64_t desde = linea ? 0 : std::min(p.Y, q.Y);
    const std::int64_t hasta = linea ? 512 : std::max(p.Y, q.Y);
    for (std::int64_t i = desde; i <= hasta; ++i) {
        if (i < 0 || i > 511) continue;
        const double Y = AlturaDeFila(static_cast<std::int32_t>(i));
        const double X = (Y - P.y) * m + P.x;
        const std::int32_t c = Redondea(ColumnaDeX(X));
        if (c < 0 || c > 511) continue;
        // One pixel written, one pixel recorded: the redraw restores only it.
        if (Pasa(TPuntoReal{X, Y})) superficie.SetPixelClipped(c, static_cast<std::int32_t>(i), color);
    }
}

void DibujaMeseta(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        BolaMeseta(superficie, p, ColorFigura, radio);
        break;
    case tfSegmento:
        SegmentoYLineaMeseta(superficie, p, q, tfSegmento, radio);
        break;
    case tfLinea:
        if (!(p == q)) SegmentoYLineaMeseta(superficie, p, q, tfLinea, radio);
        break;
    }
}
