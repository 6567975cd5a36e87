#include "metrics/taxi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "metrics/descriptor.h"
#include "metrics/map_tables.h"
#include "plane/context.h"
#include "plane/pixel.h"
#include "plane/span_writer.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"


double DistanciaTaxi(const TPuntoReal& p, const TPuntoReal& q)
{
    const double dx = p.x - q.x;  // differences in double, absolute values and sum in extended
    const double dy = p.y - q.y;
    return static_cast<double>(fabsl(dx) + fabsl(dy));
}

double DistanciaPixelTaxi(const TMarco&, TPoint p, TPoint q)
{
    const std::int64_t n = std::abs(std::int64_t{p.X} - q.X) + std::abs(std::int64_t{p.Y} - q.Y);
    return static_cast<double>(n) * AnchoPixel;  // pixel steps times the pixel width, in double
}

namespace {

// Adds the integer pixel (x, y) to the polygon; 64-bit so far vertices cannot overflow.
void AnadeVertice(TPolygon32& poligono, std::int64_t x, std::int64_t y) { poligono.Add(x * 65536, y * 65536); }

// The diamond of centre p with half diagonals hx across and hy down, outline and fill in contexto.ColorFigura.
void Rombo(const TContexto& contexto, TPoint p, std::int64_t hx, std::int64_t hy)
{
    TBitmap32& superficie = contexto.Superficie();
    TPolygon32 poligono{true};  // scratch of this call
    AnadeVertice(poligono, p.X + hx, p.Y);
    AnadeVertice(poligono, p.X, p.Y + hy);
    AnadeVertice(poligono, p.X - hx, p.Y);
    AnadeVertice(poligono, p.X, p.Y - hy);
    poligono.Draw(superficie, contexto.ColorFigura, contexto.ColorFigura);
}

int Signo(std::int64_t v) { return (v > 0) - (v < 0); }

// The rectangle p and q span, then the quadrant beyond each point, away from the other.
void RectanguloYCuadrantes(const TContexto& contexto, TPoint p, TPoint q, int sx, int sy)
{
    const TEscritorTramos escritor(contexto);
    if (sx > 0 && sy > 0) {  // q right and below
        escritor.Rectangulo(p.X, p.Y, q.X, q.Y);
        escritor.Rectangulo(0, 0, p.X, p.Y);
        escritor.Rectangulo(q.X, q.Y, 512, 512);
    } else if (sx > 0) {  // q right and above
        escritor.Rectangulo(p.X, q.Y, q.X, p.Y);
        escritor.Rectangulo(0, p.Y, p.X, 512);
        escritor.Rectangulo(q.X, 0, 512, q.Y);
    } else if (sy > 0) {  // q left and below
        escritor.Rectangulo(q.X, p.Y, p.X, q.Y);
        escritor.Rectangulo(0, q.Y, q.X, 512);
        escritor.Rectangulo(p.X, 0, 512, p.Y);
    } else {  // q left and above
        escritor.Rectangulo(q.X, q.Y, p.X, p.Y);
        escritor.Rectangulo(0, 0, q.X, q.Y);
        escritor.Rectangulo(p.X, p.Y, 512, 512);
    }
}

}  // namespace

void DibujaTaxi(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    const TEscritorTramos escritor(contexto);
    const TMarco& marco = contexto.marco;
    superficie.PenColor = contexto.ColorFigura;
    // Radius to pixels by the frame's scale: a ball through the pointer gets its exact step count.
    const TPoint h = marco.LongitudAPixeles(radio, radio);
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        Rombo(contexto, p, h.X, h.Y);
        break;
    case tfSegmento:
        if (p.X == q.X || p.Y == q.Y) {
            superficie.MoveTo(p.X, p.Y);
            superficie.LineTo(q.X, q.Y);
        } else {
            escritor.Rectangulo(std::min(p.X, q.X), std::min(p.Y, q.Y), std::max(p.X, q.X), std::max(p.Y, q.Y));
        }
        break;
    case tfLinea: {
        const int sx = Signo(std::int64_t{q.X} - p.X);
        const int sy = Signo(std::int64_t{q.Y} - p.Y);
        if (sx != 0 && sy != 0) {
            RectanguloYCuadrantes(contexto, p, q, sx, sy);
        } else if (sy == 0) {  // one row: the run between them and the half-planes left and right
            superficie.MoveTo(p.X, p.Y);
            superficie.LineTo(q.X, q.Y);
            escritor.RectanguloRecortado(0, 0, std::min(p.X, q.X), 512);
            escritor.RectanguloRecortado(std::max(p.X, q.X), 0, 512, 512);
        } else {  // one column: the run between them and the half-planes above and below
            superficie.MoveTo(p.X, p.Y);
            superficie.LineTo(q.X, q.Y);
            escritor.RectanguloRecortado(0, 0, 512, std::min(p.Y, q.Y));
            escritor.RectanguloRecortado(0, std::max(p.Y, q.Y), 512, 512);
        }
        break;
    }
    }
}

// --- The metric whole ---

namespace {

// The integer |dX| + |dY| (0..1022) times the pixel width.
const double* TablaTaxi()
{
    static const auto t = [] {
        std::unique_ptr<double[]> v(new double[2 * LadoMapa]);
        for (int n = 0; n < 2 * LadoMapa; ++n) v[n] = DistanciaPixelTaxi(MarcoPorDefecto, {0, 0}, {n, 0});
        return v;
    }();
    return t.get();
}

void PreparaMapaTaxi(TPeticionMapa&) { TablaTaxi(); }

void FilaMapaTaxi(const TPeticionMapa& r, int y, double* fila)
{
    FilaSimetrica(TablaTaxi() + AbsMapa(y - r.centro.Y), r.centro.X, fila);
}

}  // namespace

const TDescriptorMetrica DescriptorTaxi = {
    .indice = mTaxi, .item = "MetricaDelTaxi1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Del Taxi"), .nombre = "taxi",
    .marco = &MarcoPorDefecto, .distancia = DistanciaTaxi, .distanciaPixel = DistanciaPixelTaxi,
    .dibuja = DibujaTaxi, .ejes = SinEjes, .preparaMapa = PreparaMapaTaxi, .filaMapa = FilaMapaTaxi,
    .texto = emetricataxi,
    .pista = epistataxi, .nombreIngles = "taxicab",
};
