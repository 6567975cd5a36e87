#include "metrics/elevator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "metrics/descriptor.h"
#include "metrics/map_tables.h"
#include "plane/context.h"
#include "plane/pixel.h"
#include "plane/span_writer.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"


namespace {

// Abscissas this close are one vertical: the trip needs no sideways leg.
constexpr long double kMismaVertical = 1e-12L;
// Rows just beyond the bottom and top of the surface, where a column that
// runs to the border starts.
constexpr std::int32_t kBajoLaSuperficie = 513;
constexpr std::int32_t kSobreLaSuperficie = -1;

// The ball of centre p: a vertical piece on p's column and, if the radius
// reaches the axis, a diamond on the axis under or over p.
void BolaAscensor(const TContexto& contexto, TPoint p, double radio)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const std::int32_t F = marco.FilaOrigen;
    const TPuntoReal c = marco.PixelAPunto(p);
    // What remains of the radius on reaching the axis.
    const double resto = static_cast<double>(static_cast<long double>(radio) - fabsl(c.y));
    // The radius in pixel rows.
    const std::int32_t v = Redondea(radio * 512 / (marco.Ymax - marco.Ymin));
    if (resto <= 0) {
        s.MoveTo(p.X, p.Y - v);
        s.LineTo(p.X, p.Y + v);
        return;
    }
    const TPoint h = marco.LongitudAPixeles(resto, resto);
    TPolygon32 poligono{true};  // scratch of this call
    poligono.AddPixel({p.X + h.X, F});
    poligono.AddPixel({p.X, F + h.Y});
    poligono.AddPixel({p.X - h.X, F});
    poligono.AddPixel({p.X, F - h.Y});
    poligono.Draw(s, contexto.ColorFigura, contexto.ColorFigura);
    // The rest of the vertical piece, from one row past the diamond's vertex
    // away from the axis.
    if (c.y > 0) {
        s.MoveTo(p.X, F - h.Y - 1);
        s.LineTo(p.X, p.Y - v);
    } else {
        s.MoveTo(p.X, F + h.Y + 1);
        s.LineTo(p.X, p.Y + v);
    }
}

// One end of a line in two different columns: its column from the border
// beyond it down or up to the axis row (the row itself left out), or, for a
// point on the axis, the half-plane of the columns on its outer side.
void ExtremoAscensor(const TContexto& contexto, TPoint e, bool izquierdo)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const std::int32_t F = marco.FilaOrigen;
    if (e.Y > F) s.MoveTo(e.X, kBajoLaSuperficie);
    if (e.Y < F) s.MoveTo(e.X, kSobreLaSuperficie);
    if (e.Y == F) {
        if (izquierdo)
            TEscritorTramos(contexto).RectanguloRecortado(0, 0, e.X, 512);
        else
            TEscritorTramos(contexto).RectanguloRecortado(e.X, 0, 512, 512);
    } else {
        s.LineTo(e.X, F);
    }
}

void LineaAscensor(const TContexto& contexto, TPoint p, TPoint q)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const std::int64_t F = marco.FilaOrigen;
    if (p.X == q.X) {
        // Strictly on opposite sides of the axis: only the column; otherwise
        // every point of the plane extends the path.
        if ((p.Y - F) * (q.Y - F) < 0) {
            s.MoveTo(p.X, 0);
            s.LineTo(p.X, 512);
        } else {
            s.Clear(contexto.ColorFigura);
        }
        return;
    }
    const TPoint a = p.X > q.X ? q : p;  // the left end
    const TPoint b = p.X > q.X ? p : q;  // the right end
    ExtremoAscensor(contexto, a, true);
    s.MoveTo(a.X, marco.FilaOrigen);
    s.LineTo(b.X, marco.FilaOrigen);
    ExtremoAscensor(contexto, b, false);
}

}  // namespace

double DistanciaAscensor(const TPuntoReal& p, const TPuntoReal& q)
{
    const double dx = p.x - q.x;
    if (fabsl(dx) < kMismaVertical) return std::fabs(p.y - q.y);
    return static_cast<double>(fabsl(dx) + fabsl(p.y) + fabsl(q.y));
}

double DistanciaPixelAscensor(const TMarco& marco, TPoint p, TPoint q)
{
    const std::int64_t F = marco.FilaOrigen;
    const std::int64_t n = p.X == q.X ? std::llabs(std::int64_t{p.Y} - q.Y)
                                      : std::llabs(p.Y - F) + std::llabs(std::int64_t{p.X} - q.X) +
                                            std::llabs(q.Y - F);
    return static_cast<double>(n) * AnchoPixel;
}

void DibujaAscensor(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    superficie.PenColor = contexto.ColorFigura;
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        BolaAscensor(contexto, p, radio);
        break;
    case tfSegmento:
        superficie.MoveTo(p.X, p.Y);
        if (p.X == q.X) {
            superficie.LineTo(q.X, q.Y);
        } else {
            // Along p's column to the axis, along the axis, up or down to q.
            superficie.LineTo(p.X, marco.FilaOrigen);
            superficie.LineTo(q.X, marco.FilaOrigen);
            superficie.LineTo(q.X, q.Y);
        }
        break;
    case tfLinea:
        LineaAscensor(contexto, p, q);
        break;
    }
}

// --- The metric whole ---

namespace {

// n pixel steps (up to 512 + 511 + 512) as a double times the pixel width,
// the way both branches of the routine end; taken from its same-column
// branch.
const double* TablaAscensor()
{
    static const auto t = [] {
        std::unique_ptr<double[]> v(new double[4 * LadoMapa]);
        for (int n = 0; n < 4 * LadoMapa; ++n) v[n] = DistanciaPixelAscensor(MarcoPorDefecto, {0, 0}, {0, n});
        return v;
    }();
    return t.get();
}

void PreparaMapaAscensor(TPeticionMapa&) { TablaAscensor(); }

void FilaMapaAscensor(const TPeticionMapa& r, int y, double* fila)
{
    // Other columns go down or up to the axis, along it and up or down again.
    const double* v = TablaAscensor();
    const int F = r.contexto.marco.FilaOrigen;
    FilaSimetrica(v + AbsMapa(r.centro.Y - F) + AbsMapa(y - F), r.centro.X, fila);
    fila[r.centro.X] = v[AbsMapa(y - r.centro.Y)];  // the centre's column goes straight
}

}  // namespace

const TDescriptorMetrica DescriptorAscensor = {
    .indice = mAscensor, .item = "MetricadelAscensor1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Del Ascensor"), .nombre = "ascensor",
    .marco = &MarcoPorDefecto, .distancia = DistanciaAscensor, .distanciaPixel = DistanciaPixelAscensor,
    .dibuja = DibujaAscensor, .ejes = EjeHorizontal, .preparaMapa = PreparaMapaAscensor,
    .filaMapa = FilaMapaAscensor, .texto = emetricaascensor,
    .pista = epistaascensor, .nombreIngles = "elevator",
};
