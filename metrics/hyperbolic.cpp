#include "metrics/hyperbolic.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "metrics/descriptor.h"
#include "metrics/filtered_log.h"
#include "metrics/map_tables.h"
#include "metrics/euclidean_raster.h"
#include "plane/circle_pixel.h"
#include "plane/context.h"
#include "plane/frontier.h"
#include "plane/pixel.h"
#include "plane/span_writer.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"

namespace {

// Added to the quotient's divisor and to the logarithm's argument, so that a
// point on (or rounded onto) an end of its geodesic gives a finite distance.
constexpr long double kGuarda = 1e-12L;

// Every arc is drawn with this many chords, whatever its length.
constexpr int kCuerdas = 30;

// A ball whose Euclidean centre lies farther than this many rows from row 0
// is filled pixel by pixel: its pixel bounds would not fit the disk routine.
constexpr double kFilasDisco = 3000;

// |D / (N + g)| + g, extended throughout: the cross-ratio of the two points
// with the ends of their half-circle, whose |ln| is the distance.
long double ArgumentoGuardado(double D, double N) { return fabsl(D / (N + kGuarda)) + kGuarda; }

// |t| + g for two points of one vertical geodesic, t the ratio of heights.
long double ArgumentoVertical(double t) { return fabsl(static_cast<long double>(t)) + kGuarda; }

// |ln| of those, rounded to double: logl's, found through the filter of
// metrics/filtered_log.h.
double LogaritmoGuardado(double D, double N) { return ModuloLogaritmo(ArgumentoGuardado(D, N)); }
double LogaritmoVertical(double t) { return ModuloLogaritmo(ArgumentoVertical(t)); }

// The half-circle of centre (c, 0) and radius R, in pixels; the arc's pixel
// coordinates are those of the cosine and sine in extended, rounded straight
// from extended, not via double (plane/circle_pixel.h).
struct TSemicirculo {
    double cx, rx, ry;  // centre column, horizontal and vertical radii in pixels
    std::int32_t filaOrigen;  // the row of y = 0

    std::int32_t Columna(double theta) const { return RedondeaCosenoExtendido(theta, rx, cx); }
    std::int32_t Fila(double theta) const { return RedondeaSenoExtendido(filaOrigen, theta, ry); }
    void LineaA(TBitmap32& s, double theta) const { s.LineTo(Columna(theta), Fila(theta)); }
};

void BolaHiperbolica(const TContexto& contexto, TPuntoReal P, double radio)
{
    const TMarco& marco = contexto.marco;
    // The hyperbolic ball of centre P and radius r is the Euclidean disk of
    // centre (P.x, P.y cosh r) and radius P.y sinh r.
    const double R = static_cast<double>(sinhl(radio) * P.y);
    const double Yc = static_cast<double>(coshl(radio) * P.y);
    const double e = marco.FilaDeAltura(Yc);  // row of the Euclidean centre
    if (std::fabs(e) <= kFilasDisco) {
        DiscoReal(contexto, TPuntoReal{P.x, Yc}, TRect{0, 0, 512, 512}, R);
        return;
    }
    // Far centre: the disk's pixels are those whose world point passes the
    // test t < 0 below. The squares of the column and row offsets are formed
    // once each, in extended.
    const double R2 = static_cast<double>(static_cast<long double>(R) * R);
    long double dx2[LadoSuperficie];
    std::int64_t izquierda = -1;  // the last column whose offset dx is not positive
    for (int j = 0; j < LadoSuperficie; ++j) {
        const double x = marco.XDeColumna(j);
        const long double dx = x - P.x;
        dx2[j] = dx * dx;
        if (dx <= 0) izquierda = j;
    }
    // dx grows with the column, so dx2 falls up to izquierda and rises after
    // it, and so does t on each row: the pixels that pass are the last ones
    // of the left part and the first ones of the right part, a span found by
    // its ends. Each row starts from the ends of the one before.
    const TEscritorTramos escritor(contexto);
    std::int64_t a = 0, b = LadoSuperficie - 1;
    for (int i = 0; i < LadoSuperficie; ++i) {
        const double y = marco.AlturaDeFila(i);
        const long double dy = y - Yc;
        const long double dy2 = dy * dy;
        const auto dentro = [&](std::int64_t j) { return static_cast<double>(dx2[j] + dy2 - R2) < 0; };
        a = PrimeroDentro(dentro, 0, izquierda, a);
        b = UltimoDentro(dentro, izquierda + 1, LadoSuperficie - 1, b);
        if (a > b) continue;
        escritor.Tramo(i, static_cast<std::int32_t>(a), static_cast<std::int32_t>(b + 1));
    }
}

void GeodesicaVertical(TBitmap32& s, TPoint p, TPoint q, TTipoFigura tipo)
{
    if (p.Y == q.Y) return;
    if (tipo == tfSegmento) {
        s.MoveTo(p.X, p.Y);
        s.LineTo(q.X, q.Y);
    } else {
        s.MoveTo(p.X, 0);
        s.LineTo(p.X, 512);
    }
}

void GeodesicaCircular(const TContexto& contexto, TPoint p, TPoint q, TPuntoReal P, TPuntoReal Q, TTipoFigura tipo)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    // Centre (c, 0) equidistant from P and Q, and radius R of their half-circle.
    const long double suma = static_cast<long double>(Q.x) * Q.x + static_cast<long double>(Q.y) * Q.y -
                             static_cast<long double>(P.x) * P.x - static_cast<long double>(P.y) * P.y;
    const double divisor = 2 * (Q.x - P.x);
    const double c = static_cast<double>(suma / divisor);
    const long double pc = P.x - c;
    const double R = static_cast<double>(sqrtl(pc * pc + static_cast<long double>(P.y) * P.y));

    // Angles of Q and P seen from (c, 0), both strictly between 0 and pi.
    const double aq = static_cast<double>(atan2l(Q.y, Q.x - c));
    const double ap = static_cast<double>(atan2l(P.y, P.x - c));

    const TSemicirculo h{c * 512 / (marco.Xmax - marco.Xmin) + marco.ColumnaOrigen, R * 512 / (marco.Xmax - marco.Xmin),
                         R * 512 / (marco.Ymax - marco.Ymin), marco.FilaOrigen};

    // The arc from q to p; LineTo leaves the last pixel, p's, undrawn.
    double paso = (ap - aq) / kCuerdas;
    s.MoveTo(q.X, q.Y);
    for (int k = 1; k <= kCuerdas; ++k) h.LineaA(s, k * paso + aq);
    if (tipo != tfLinea) return;

    // The extensions: from the point of smaller angle down to angle 0, from the
    // other down to angle pi. The axis points fall on row 512 and are clipped.
    constexpr long double pi = std::numbers::pi_v<long double>;
    const TPoint derecho = aq < ap ? q : p, izquierdo = aq < ap ? p : q;
    const double aDerecho = aq < ap ? aq : ap, aIzquierdo = aq < ap ? ap : aq;
    paso = aDerecho / kCuerdas;
    s.MoveTo(derecho.X, derecho.Y);
    for (int k = 1; k <= kCuerdas; ++k) h.LineaA(s, aDerecho - k * paso);
    paso = static_cast<double>((pi - aIzquierdo) / kCuerdas);
    s.MoveTo(izquierdo.X, izquierdo.Y);
    for (int k = 1; k <= kCuerdas; ++k) h.LineaA(s, k * paso + aIzquierdo);
}

}  // namespace

double DistanciaHiperbolica(const TPuntoReal& p, const TPuntoReal& q)
{
    const double p1 = p.x, p2 = p.y, q1 = q.x, q2 = q.y;
    if (p1 == q1) return LogaritmoVertical(p2 / q2);
    // (c, 0) is the centre of the half-circle through p and q, r its radius.
    const long double suma = static_cast<long double>(q2) * q2 - static_cast<long double>(p2) * p2 +
                             static_cast<long double>(q1) * q1 - static_cast<long double>(p1) * p1;
    const double divisor = 2 * (q1 - p1);
    const double c = static_cast<double>(suma / divisor);
    const long double pc = p1 - c;
    const double r = static_cast<double>(sqrtl(pc * pc + static_cast<long double>(p2) * p2));
    const double N = (q1 - c + r) * p2;
    const double D = (p1 - c + r) * q2;
    return LogaritmoGuardado(D, N);
}

namespace {

// The logarithm's argument of DistanciaPixelHiperbolica for p and q, as its
// formula forms it: false for a pixel and itself, whose distance is 0.
inline bool ArgumentoPixel(const TMarco& marco, TPoint p, TPoint q, long double& t)
{
    // Offsets from the origin pixel; the heights are negative (rows grow
    // downwards), which the ratio's absolute value does not mind.
    const std::int32_t a1 = p.X - marco.ColumnaOrigen, a2 = p.Y - marco.FilaOrigen;
    const std::int32_t b1 = q.X - marco.ColumnaOrigen, b2 = q.Y - marco.FilaOrigen;
    if (a1 == b1 && a2 == b2) return false;
    if (a1 == b1) {
        t = ArgumentoVertical(static_cast<double>(a2) / static_cast<double>(b2));
        return true;
    }
    const std::int64_t num = std::int64_t{b2 * b2} - std::int64_t{a2 * a2} + std::int64_t{b1 * b1} -
                             std::int64_t{a1 * a1};
    const std::int64_t den = 2 * (std::int64_t{b1} - a1);
    const double c = static_cast<double>(num) / static_cast<double>(den);
    const long double ac = a1 - c;
    const double r = static_cast<double>(sqrtl(static_cast<long double>(a2 * a2) + ac * ac));
    const double N = (b1 - c + r) * a2;
    const double D = (a1 - c + r) * b2;
    t = ArgumentoGuardado(D, N);
    return true;
}

}  // namespace

double DistanciaPixelHiperbolica(const TMarco& marco, TPoint p, TPoint q)
{
    long double t;
    return ArgumentoPixel(marco, p, q, t) ? ModuloLogaritmo(t) : 0;
}

void DibujaHiperbolica(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    superficie.PenColor = contexto.ColorFigura;
    const TPuntoReal P = marco.PixelAPunto(p), Q = marco.PixelAPunto(q);
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        BolaHiperbolica(contexto, P, radio);
        break;
    case tfSegmento:
    case tfLinea:
        if (p.X == q.X)
            GeodesicaVertical(superficie, p, q, tipo);
        else
            GeodesicaCircular(contexto, p, q, P, Q, tipo);
        break;
    }
}

// --- The metric whole ---

namespace {

void FilaMapaHiperbolica(const TPeticionMapa& r, int y, double* fila)
{
    // No table helps: the pixel routine itself, in two passes over the row,
    // the logarithms' arguments and then the logarithms. The same operations
    // on the same values, but each pass's long chains (the divisions and the
    // root, then the logarithm) overlap from one pixel to the next instead
    // of waiting on each other: measured 1.7 times faster.
    long double argumento[LadoMapa];
    bool cero[LadoMapa];
    for (int x = 0; x < LadoMapa; ++x) cero[x] = !ArgumentoPixel(r.contexto.marco, r.centro, {x, y}, argumento[x]);
    for (int x = 0; x < LadoMapa; ++x) fila[x] = cero[x] ? 0 : ModuloLogaritmo(argumento[x]);
}

}  // namespace

const TDescriptorMetrica DescriptorHiperbolica = {
    .indice = mHiperbolica, .item = "MetricaPlanoHiperbolico1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Plano Hiperbólico"),
    .nombre = "hiperbolica", .marco = &MarcoSemiplano, .distancia = DistanciaHiperbolica,
    .distanciaPixel = DistanciaPixelHiperbolica, .dibuja = DibujaHiperbolica, .ejes = SinEjes,
    .preparaMapa = SinPreparacion, .filaMapa = FilaMapaHiperbolica, .texto = emetricahiperbolica,
    .pista = epistahiperbolica, .nombreIngles = "hyperbolic",
};
