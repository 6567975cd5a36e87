#include "metrics/radial.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "metrics/descriptor.h"
#include "metrics/map_tables.h"
#include "metrics/euclidean_raster.h"
#include "plane/context.h"
#include "plane/pixel.h"
#include "plane/span_writer.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"

namespace {

// World points whose cross product is this small lie on one line through 0.
constexpr long double kColinealReal = 1e-12L;
// A straight line through p and q passing this close (in pixels) to the origin
// pixel is taken as a line through the origin: a drag rarely hits it exactly.
constexpr long double kColinealPixel = 0.3L;
// Length of a ray in pixels: from the origin it leaves the surface in every
// direction.
constexpr double kLargoRayo = 512;

struct TOffset {  // a pixel's offset from the origin pixel, row pointing down
    std::int64_t x, y;
};

TOffset OffsetAlOrigen(const TMarco& marco, TPoint p) { return {std::int64_t{p.X} - marco.ColumnaOrigen, std::int64_t{p.Y} - marco.FilaOrigen}; }

// Euclidean length of an offset in pixels: the integer sum is exact, the
// root extended, stored to double.
double Longitud(TOffset a) { return static_cast<double>(sqrtl(static_cast<long double>(a.x * a.x + a.y * a.y))); }

// Distance in pixels from the origin pixel to the straight line through p
// and q (offsets a and b, a != b): |a x b| / |a - b|.
double DistanciaOrigenARecta(TOffset a, TOffset b)
{
    const long double h = hypotl(static_cast<long double>(a.x - b.x), static_cast<long double>(a.y - b.y));
    return static_cast<double>(static_cast<long double>(std::llabs(a.x * b.y - a.y * b.x)) / h);
}

// The pixel at offset a scaled by k from the origin pixel, rounded halves to
// even.
TPoint PuntoEscalado(const TMarco& marco, TOffset a, double k)
{
    return {Redondea(static_cast<double>(a.x) * k + marco.ColumnaOrigen),
            Redondea(static_cast<double>(a.y) * k + marco.FilaOrigen)};
}

void BolaRadial(const TContexto& contexto, TOffset a, double radio)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const TPoint o{marco.ColumnaOrigen, marco.FilaOrigen};
    const double n = Longitud(a);  // distance of the centre from the origin, in pixels
    if (n > 0) {
        // The piece of the line through the origin and the centre within the
        // radius of the centre (51.2 pixels a unit); its far end left out.
        const double k1 = 1 - radio * 51.2 / n;
        const double k2 = radio * 51.2 / n + 1;
        const TPoint desde = PuntoEscalado(marco, a, k1), hasta = PuntoEscalado(marco, a, k2);
        s.MoveTo(desde.X, desde.Y);
        s.LineTo(hasta.X, hasta.Y);
    }
    // Whatever remains of the radius after reaching the origin.
    const std::int32_t m = Redondea(radio * 51.2 - n);
    if (m > 0) DiscoPixel(contexto, o, TRect{0, 0, 512, 512}, m);
}

void SegmentoRadial(const TContexto& contexto, TPoint p, TPoint q, TOffset a, TOffset b)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    // For p = q (never asked for) the straight branch draws nothing.
    if (p == q || DistanciaOrigenARecta(a, b) < kColinealPixel) {
        s.MoveTo(p.X, p.Y);
        s.LineTo(q.X, q.Y);
    } else {
        s.MoveTo(p.X, p.Y);
        s.LineTo(marco.ColumnaOrigen, marco.FilaOrigen);
        s.LineTo(q.X, q.Y);
    }
}

void LineaRadial(const TContexto& contexto, TOffset a, TOffset b)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    if (a.x == b.x && a.y == b.y) return;
    // Every point lies on a line of the origin and another point, and so does
    // every point beyond p seen from q when p and q share a side of the
    // origin on one line through it: the whole plane.
    const bool pEnOrigen = a.x == 0 && a.y == 0, qEnOrigen = b.x == 0 && b.y == 0;
    if (pEnOrigen || qEnOrigen ||
        (DistanciaOrigenARecta(a, b) < kColinealPixel && (a.x * b.x > 0 || a.y * b.y > 0))) {
        TEscritorTramos(contexto).Rectangulo(0, 0, 512, 512);
        return;
    }
    // The two rays from the origin through p and through q (one straight
    // line when they lie on opposite sides); their far ends are off the
    // surface.
    const TPoint finP = PuntoEscalado(marco, a, kLargoRayo / Longitud(a));
    s.MoveTo(finP.X, finP.Y);
    s.LineTo(marco.ColumnaOrigen, marco.FilaOrigen);
    const TPoint finQ = PuntoEscalado(marco, b, kLargoRayo / Longitud(b));
    s.LineTo(finQ.X, finQ.Y);
}

}  // namespace

double DistanciaRadial(const TPuntoReal& p, const TPuntoReal& q)
{
    const double c = p.x * q.y - p.y * q.x;
    if (fabsl(c) < kColinealReal) return static_cast<double>(hypotl(p.x - q.x, p.y - q.y));
    return static_cast<double>(hypotl(p.x, p.y) + hypotl(q.x, q.y));
}

double DistanciaPixelRadial(const TMarco& marco, TPoint p, TPoint q)
{
    const TOffset a = OffsetAlOrigen(marco, p), b = OffsetAlOrigen(marco, q);
    // Cross product of the offsets in world orientation (y up): zero exactly
    // when p, q and the origin pixel are collinear.
    const std::int64_t c = a.x * (-b.y) - (-a.y) * b.x;
    long double s;
    if (c == 0)
        s = hypotl(static_cast<long double>(std::int64_t{p.X} - q.X), static_cast<long double>(std::int64_t{p.Y} - q.Y));
    else
        s = hypotl(static_cast<long double>(a.x), static_cast<long double>(a.y)) +
            hypotl(static_cast<long double>(b.x), static_cast<long double>(b.y));
    return static_cast<double>(s) * AnchoPixel;
}

void DibujaRadial(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    superficie.PenColor = contexto.ColorFigura;
    const TOffset a = OffsetAlOrigen(contexto.marco, p), b = OffsetAlOrigen(contexto.marco, q);
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        BolaRadial(contexto, a, radio);
        break;
    case tfSegmento:
        SegmentoRadial(contexto, p, q, a, b);
        break;
    case tfLinea:
        LineaRadial(contexto, a, b);
        break;
    }
}

// --- The metric whole ---

namespace {

// Along a line through the origin pixel (cross product 0): hypotl of the
// differences, stored to double, times 10/512; built from the origin pixel
// out, where every offset is on such a line.
const TTablaDesfases& TablaRadialRecta()
{
    static const auto t = [] {
        TTablaDesfases v;
        LlenaDesfases(v, DistanciaPixelRadial, {MarcoPorDefecto.ColumnaOrigen, MarcoPorDefecto.FilaOrigen});
        return v;
    }();
    return t;
}

void PreparaMapaRadial(TPeticionMapa& r)
{
    TablaRadialRecta();
    // From the origin pixel every way is straight.
    if (r.centro != TPoint{r.contexto.marco.ColumnaOrigen, r.contexto.marco.FilaOrigen}) PreparaPorElOrigen(r);
}

void FilaMapaRadial(const TPeticionMapa& r, int y, double* fila)
{
    // In and out through the origin pixel, except along the straight line
    // through it and p: there the offsets' cross product a x b is 0 and the
    // way is straight. On a row (b.y fixed) that is one column or none,
    // the whole row when it is the origin's and p is on it too, and
    // everything when p is the origin pixel.
    const int C = r.contexto.marco.ColumnaOrigen;
    const std::int64_t ax = r.centro.X - C, ay = r.centro.Y - r.contexto.marco.FilaOrigen,
                       by = y - r.contexto.marco.FilaOrigen;
    const double* recto = TablaRadialRecta()[AbsMapa(y - r.centro.Y)];
    if (ay == 0 && (ax == 0 || by == 0)) {
        FilaSimetrica(recto, r.centro.X, fila);
        return;
    }
    PorElOrigen(r, y, 0, LadoMapa, fila);
    if (ay != 0 && (ax * by) % ay == 0) {
        const std::int64_t x = C + ax * by / ay;  // a.y b.x = a.x b.y
        if (x >= 0 && x < LadoMapa) fila[x] = recto[AbsMapa(static_cast<int>(x) - r.centro.X)];
    }
}

}  // namespace

const TDescriptorMetrica DescriptorRadial = {
    .indice = mRadial, .item = "Radial1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Radial"), .nombre = "radial",
    .marco = &MarcoPorDefecto, .distancia = DistanciaRadial, .distanciaPixel = DistanciaPixelRadial,
    .dibuja = DibujaRadial, .ejes = AmbosEjes, .preparaMapa = PreparaMapaRadial, .filaMapa = FilaMapaRadial,
    .texto = emetricaradial,
    .pista = epistaradial, .nombreIngles = "radial",
};
