#include "metrics/torus.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

constexpr double kPeriodo = 10;          // world units
constexpr double kMedioPeriodo = 5;
constexpr std::int32_t kPeriodoPixeles = 512;
constexpr std::int32_t kMedioPeriodoPixeles = 256;
constexpr double kSinAvance = 1e50;      // fraction for an axis the line does not move along

// The multiple of the period that brings a pixel difference into -256..255.
inline std::int32_t Salto(std::int64_t delta)
{
    if (delta >= kMedioPeriodoPixeles) return -1;
    if (delta < -kMedioPeriodoPixeles) return 1;
    return 0;
}

// A world difference reduced once into [-5, 5).
inline double Reduce(double d)
{
    if (d >= kMedioPeriodo) return d - kPeriodo;
    if (d < -kMedioPeriodo) return d + kPeriodo;
    return d;
}

inline std::int32_t Signo(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// A pixel difference reduced by its wrap, as SaltosToro measures it: for two
// pixels of the surface it lies in -256..255.
inline std::int64_t Reducida(std::int64_t delta) { return delta + std::int64_t{kPeriodoPixeles} * Salto(delta); }

// The fraction of a chord up to its crossing, in single precision (the
// crossing pixels depend on it) and at most 1, the chord's end.
inline double FraccionSimple(double t)
{
    if (t >= 1) return 1;  // also keeps 1e50 out of a float
    const double simple = static_cast<float>(t);
    return simple >= 1 ? 1 : simple;
}

}  // namespace

double DistanciaToro(const TPuntoReal& p, const TPuntoReal& q)
{
    const double d1 = Reduce(q.x - p.x);
    const double d2 = Reduce(q.y - p.y);
    return static_cast<double>(hypotl(d1, d2));
}

double SaltosToro(TPoint a, TPoint b, std::int32_t& kx, std::int32_t& ky)
{
    const std::int64_t dx = std::int64_t{b.X} - a.X;
    const std::int64_t dy = std::int64_t{b.Y} - a.Y;
    kx = Salto(dx);
    ky = Salto(dy);
    return HipotenusaPorAnchoPixel(static_cast<long double>(dx + std::int64_t{kPeriodoPixeles} * kx),
                                   static_cast<long double>(dy + std::int64_t{kPeriodoPixeles} * ky));
}

double DistanciaPixelToro(const TMarco&, TPoint p, TPoint q)
{
    std::int32_t kx, ky;
    return SaltosToro(p, q, kx, ky);
}

void CopiaCercana(TPoint a, TPoint& b, std::int32_t& kx, std::int32_t& ky)
{
    kx = Salto(std::int64_t{b.X} - a.X);
    ky = Salto(std::int64_t{b.Y} - a.Y);
    b.X += kPeriodoPixeles * kx;
    b.Y += kPeriodoPixeles * ky;
}

void SegmentoToroConSaltos(TBitmap32& s, TPoint a, TPoint b, std::int32_t kx, std::int32_t ky)
{
    const std::int32_t P = kPeriodoPixeles;
    // The copy of b the segment runs to, and the edge column and row it meets
    // on the way (0 going left or up, 512 going right or down).
    const double bX = static_cast<double>(std::int64_t{b.X} + std::int64_t{P} * kx);
    const double bY = static_cast<double>(std::int64_t{b.Y} + std::int64_t{P} * ky);
    const std::int32_t xe = (kx + 1) * kMedioPeriodoPixeles;
    const std::int32_t ye = (ky + 1) * kMedioPeriodoPixeles;
    const double aX = a.X, aY = a.Y;

    s.MoveTo(a.X, a.Y);
    if (kx == 0 && ky == 0) {
        s.LineTo(b.X, b.Y);
    } else if (ky == 0) {
        const double t = (xe - aX) / (bX - aX);
        const std::int32_t y = Redondea((b.Y - aY) * t + aY);
        s.LineTo(xe, y);
        s.MoveTo(xe - P * kx, y);
        s.LineTo(b.X, b.Y);
    } else if (kx == 0) {
        const double t = (ye - aY) / (bY - aY);
        const std::int32_t x = Redondea((b.X - aX) * t + aX);
        s.LineTo(x, ye);
        s.MoveTo(x, ye - P * ky);
        s.LineTo(b.X, b.Y);
    } else {
        const double tx = (xe - aX) / (bX - aX);  // where the edge column is met
        const std::int32_t yx = Redondea((bY - aY) * tx + aY);
        const double ty = (ye - aY) / (bY - aY);  // where the edge row is met
        const std::int32_t xy = Redondea((bX - aX) * ty + aX);
        if (tx <= ty) {
            s.LineTo(xe, yx);
            s.MoveTo(xe - P * kx, yx);
            s.LineTo(xy - P * kx, ye);
            s.MoveTo(xy - P * kx, ye - P * ky);
            s.LineTo(b.X, b.Y);
        } else {
            s.LineTo(xy, ye);
            s.MoveTo(xy, ye - P * ky);
            s.LineTo(xe, yx - P * ky);
            s.MoveTo(xe - P * kx, yx - P * ky);
            s.LineTo(b.X, b.Y);
        }
    }
}

void SegmentoToro(TBitmap32& s, TPoint a, TPoint b)
{
    std::int32_t kx, ky;
    SaltosToro(a, b, kx, ky);
    const std::int64_t dx = std::int64_t{b.X} - a.X;
    const std::int64_t dy = std::int64_t{b.Y} - a.Y;
    // On a tie the other way round: straight on when b lies ahead, else over
    // the far edge.
    const std::int32_t kxOtro = dx > 0 ? 0 : 1;
    const std::int32_t kyOtro = dy > 0 ? 0 : 1;
    const bool empateX = std::llabs(dx) == kMedioPeriodoPixeles;
    const bool empateY = std::llabs(dy) == kMedioPeriodoPixeles;

    SegmentoToroConSaltos(s, a, b, kx, ky);
    if (empateX) SegmentoToroConSaltos(s, a, b, kxOtro, ky);
    if (empateY) {
        SegmentoToroConSaltos(s, a, b, kx, kyOtro);
        if (empateX) SegmentoToroConSaltos(s, a, b, kxOtro, kyOtro);
    }
}

void LineaToro(TBitmap32& s, TPoint a, TPoint b)
{
    if (a == b) return;
    if (std::llabs(std::int64_t{b.X} - a.X) == kMedioPeriodoPixeles ||
        std::llabs(std::int64_t{b.Y} - a.Y) == kMedioPeriodoPixeles) {
        SegmentoToro(s, a, b);  // a tie has no extension
        return;
    }
    TPoint cerca = b;
    std::int32_t kx, ky;
    CopiaCercana(a, cerca, kx, ky);
    const std::int64_t dx = std::int64_t{cerca.X} - a.X;  // both in -255..255
    const std::int64_t dy = std::int64_t{cerca.Y} - a.Y;
    // The factor that stretches d to half a period along its major axis.
    const double f = std::llabs(dx) > std::llabs(dy) ? 256.0 / static_cast<double>(std::llabs(dx))
                                                     : 256.0 / static_cast<double>(std::llabs(dy));
    const double fx = static_cast<double>(dx), fy = static_cast<double>(dy);
    const TPoint fin{Redondea(a.X + fx * f), Redondea(a.Y + fy * f)};
    const TPoint inicio{Redondea(a.X + fx * (1 - f)), Redondea(a.Y + fy * (1 - f))};
    LineaModular(s, inicio, fin);
}

void LineaModular(TBitmap32& s, TPoint ini, TPoint fin)
{
    const std::int64_t P = kPeriodoPixeles;
    std::int64_t sX = ini.X, sY = ini.Y, eX = fin.X, eY = fin.Y;
    // Bring the start onto the surface (truncating remainder, made positive)
    // and move the end with it.
    if (sX != 0) {
        std::int64_t r = sX % P;
        if (r < 0) r += P;
        eX += r - sX;
        sX = r;
    }
    if (sY != 0) {
        std::int64_t r = sY % P;
        if (r < 0) r += P;
        eY += r - sY;
        sY = r;
    }
    s.MoveTo(static_cast<std::int32_t>(sX), static_cast<std::int32_t>(sY));
    if (0 <= eX && eX < P && 0 <= eY && eY < P) {
        s.LineTo(static_cast<std::int32_t>(eX), static_cast<std::int32_t>(eY));
        return;
    }

    double dx = static_cast<double>(eX - sX), dy = static_cast<double>(eY - sY);
    const std::int32_t sx = Signo(dx), sy = Signo(dy);
    const std::int64_t xe = (sx + 1) * std::int64_t{kMedioPeriodoPixeles};
    const std::int64_t ye = (sy + 1) * std::int64_t{kMedioPeriodoPixeles};
    // A line from LineaToro spans under a period on each axis, so it needs at
    // most five passes (a crossing per axis, an empty pass where it meets a
    // corner, the last chord, an empty close); 16 cuts no line shorter than
    // three periods and ends runaway input at once.
    constexpr int kMaxPasadas = 16;
    double tx, ty;
    int pasadas = 0;
    do {
        tx = dx != 0 ? static_cast<double>(xe - sX) / dx : kSinAvance;
        ty = dy != 0 ? static_cast<double>(ye - sY) / dy : kSinAvance;
        double t;
        std::int32_t cX, cY;
        if (tx <= ty) {
            t = tx = FraccionSimple(tx);
            cX = Redondea(static_cast<double>(sX) + t * dx);
            cY = Redondea(static_cast<double>(sY) + t * dy);
            s.LineTo(cX, cY);
            sX = cX - P * sx;
            sY = cY;
        } else {
            t = ty = FraccionSimple(ty);
            cX = Redondea(static_cast<double>(sX) + t * dx);
            cY = Redondea(static_cast<double>(sY) + t * dy);
            s.LineTo(cX, cY);
            sX = cX;
            sY = cY - P * sy;
        }
        dx = (1 - t) * dx;
        dy = (1 - t) * dy;
        s.MoveTo(static_cast<std::int32_t>(sX), static_cast<std::int32_t>(sY));
    } while (std::min(tx, ty) < 1 && ++pasadas < kMaxPasadas);
}

void BolaToro(const TContexto& contexto, TPoint c, double radio)
{
    // Only the differences of two pixels of the surface are tabulated, and
    // only this metric's; anything else is sampled.
    if (!EnLaSuperficie(c) || contexto.distanciaPixel != DistanciaPixelToro) {
        BolaPorMuestreo(contexto, c, radio);
        return;
    }
    const TEscritorTramos escritor(contexto);
    std::int64_t k = 0;  // the count of the row before: where the next search starts
    for (std::int32_t y = 0; y < 512; ++y) {
        // The pixel distance is the length of the reduced differences, whose
        // absolute values are 0..256 each: a row of the table of lengths.
        const std::int32_t ay = static_cast<std::int32_t>(std::llabs(Reducida(std::int64_t{y} - c.Y)));
        const double* longitudes = FilaHipotenusas(ay);
        if (!FilaHipotenusasCreciente(ay)) {  // never expected: test each pixel
            const TFilaEscrita fila = escritor.Fila(y);
            for (std::int32_t x = 0; x < 512; ++x)
                if (!(longitudes[std::llabs(Reducida(std::int64_t{x} - c.X))] > radio)) fila.Pixel(x);
            continue;
        }
        // The reduced column differences within the radius are -(k-1)..k-1,
        // all 512 of -256..255 when even 256 is.
        k = DentroDelRadio(longitudes, kMedioPeriodoPixeles + 1, radio, k);
        if (k == 0) continue;
        if (k > kMedioPeriodoPixeles) {
            escritor.Columnas(y, 0, 511);
            continue;
        }
        // 2k - 1 <= 511 columns around c.X, wrapped round the edges.
        const std::int64_t desde = c.X - (k - 1), hasta = c.X + (k - 1);
        escritor.Columnas(y, desde, hasta);
        if (desde < 0) escritor.Columnas(y, desde + kPeriodoPixeles, 511);
        if (hasta > 511) escritor.Columnas(y, 0, hasta - kPeriodoPixeles);
    }
}

void DibujaToro(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& s = contexto.Superficie();
    s.PenColor = contexto.ColorFigura;
    switch (tipo) {
    case tfSegmento:
        SegmentoToro(s, p, q);
        break;
    case tfLinea:
        LineaToro(s, p, q);
        break;
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        BolaToro(contexto, p, radio);  // the pixel distance wraps, so does the ball
        break;
    }
}

// --- The metric whole ---

namespace {

// [wY + 256][wX + 256] for the wrapped offsets -256..255, the only thing the
// routine looks at (q - p, each coordinate wrapped once); from (256, 256) no
// offset wraps. Kept signed: no symmetry is assumed.
const TTablaDesfases& TablaToro()
{
    static const auto t = [] {
        TTablaDesfases v;
        for (int wy = -256; wy < 256; ++wy)
            for (int wx = -256; wx < 256; ++wx)
                v[wy + 256][wx + 256] = DistanciaPixelToro(MarcoPorDefecto, {256, 256}, {256 + wx, 256 + wy});
        return v;
    }();
    return t;
}

void PreparaMapaToro(TPeticionMapa&) { TablaToro(); }

void FilaMapaToro(const TPeticionMapa& r, int y, double* fila)
{
    // Offsets wrap into -256..255, so the row is the table row turned round:
    // column x reads entry (x - p.X + 256) mod 512.
    constexpr int N = LadoMapa;
    const int dy = y - r.centro.Y;
    const int wy = dy >= 256 ? dy - N : (dy < -256 ? dy + N : dy);
    const double* t = TablaToro()[wy + 256];
    const int inicio = (N + 256 - r.centro.X) % N;  // the entry column 0 reads
    std::copy(t + inicio, t + N, fila);
    std::copy(t, t + inicio, fila + (N - inicio));
}

}  // namespace

const TDescriptorMetrica DescriptorToro = {
    .indice = mToro, .item = "MetricaToroLlano1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Toro Llano"), .nombre = "toro",
    .marco = &MarcoPorDefecto, .distancia = DistanciaToro, .distanciaPixel = DistanciaPixelToro,
    .dibuja = DibujaToro, .ejes = SinEjes, .preparaMapa = PreparaMapaToro, .filaMapa = FilaMapaToro,
    .texto = emetricatoro,
    .pista = epistatoro, .nombreIngles = "flat-torus",
};
