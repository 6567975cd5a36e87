#include "metrics/elevator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "plane/frame.h"
#include "plane/pixel.h"
#include "plane/surface.h"

TPolygon32 PoligonoAscensor{true};

namespace {

// Abscissas this close are one vertical: the trip needs no sideways leg.
constexpr long double kMismaVertical = 1e-12L;
// Rows just beyond the bottom and top of the surface, where a column that
// runs to the border starts.
constexpr std::int32_t kBajoLaSuperficie = 513;
constexpr std::int32_t kSobreLaSuperficie = -1;

// The ball of centre p: a vertical piece on p's column and, if the radius
// reaches the axis, a diamond on the axis under or over p.
void BolaAscensor(TBitmap32& s, TPoint p, double radio)
{
    const std::int32_t F = FilaOrigen;
    const TPuntoReal c = PixelAPunto(p);
    // What remains of the radius on reaching the axis.
    const double resto = static_cast<double>(static_cast<long double>(radio) - fabsl(c.y));
    // The radius in pixel rows.
    const std::int32_t v = Redondea(radio * 512 / (Ymax - Ymin));
    if (resto <= 0) {
        s.MoveTo(p.X, p.Y - v);
        s.LineTo(p.X, p.Y + v);
        return;
    }
    const TPoint h = LongitudAPixeles(resto, resto);
    PoligonoAscensor.AddPixel({p.X + h.X, F});
    PoligonoAscensor.AddPixel({p.X, F + h.Y});
    PoligonoAscensor.AddPixel({p.X - h.X, F});
    PoligonoAscensor.AddPixel({p.X, F - h.Y});
    PoligonoAscensor.Draw(s, ColorFigura, ColorFigura);
    PoligonoAscensor.Clear();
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
void ExtremoAscensor(TBitmap32& s, TPoint e, bool izquierdo)
{
    const std::int32_t F = FilaOrigen;
    if (e.Y > F) s.MoveTo(e.X, kBajoLaSuperficie);
    if (e.Y < F) s.MoveTo(e.X, kSobreLaSuperficie);
    if (e.Y == F) {
        if (izquierdo)
            s.FillRectS(0, 0, e.X, 512, ColorFigura);
        else
            s.FillRectS(e.X, 0, 512, 512, ColorFigura);
    } else {
        s.LineTo(e.X, F);
    }
}

void LineaAscensor(TBitmap32& s, TPoint p, TPoint q)
{
    const std::int64_t F = FilaOrigen;
    if (p.X == q.X) {
        // Strictly on opposite sides of the axis: only the column; otherwise
        // every point of the plane extends the path.
        if ((p.Y - F) * (q.Y - F) < 0) {
            s.MoveTo(p.X, 0);
            s.LineTo(p.X, 512);
        } else {
            s.Clear(ColorFigura);
        }
        return;
    }
    const TPoint a = p.X > q.X ? q : p;  // the left end
    const TPoint b = p.X > q.X ? p : q;  // the right end
    ExtremoAscensor(s, a, true);
    s.MoveTo(a.X, FilaOrigen);
    s.LineTo(b.X, FilaOrigen);
    ExtremoAscensor(s, b, false);
}

}  // namespace

double DistanciaAscensor(const TPuntoReal& p, const TPuntoReal& q)
{
    const double dx = p.x - q.x;
    if (fabsl(dx) < kMismaVertical) return std::fabs(p.y - q.y);
    return static_cast<double>(fabsl(dx) + fabsl(p.y) + fabsl(q.y));
}

double DistanciaPixelAscensor(TPoint p, TPoint q)
{
    const std::int64_t F = FilaOrigen;
    const std::int64_t n = p.X == q.X ? std::llabs(std::int64_t{p.Y} - q.Y)
                                      : std::llabs(p.Y - F) + std::llabs(std::int64_t{p.X} - q.X) +
                                            std::llabs(q.Y - F);
    return static_cast<double>(n) * AnchoPixel;
}

void DibujaAscensor(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    superficie.PenColor = ColorFigura;
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        BolaAscensor(superficie, p, radio);
        break;
    case tfSegmento:
        superficie.MoveTo(p.X, p.Y);
        if (p.X == q.X) {
            superficie.LineTo(q.X, q.Y);
        } else {
            // Along p's column to the axis, along the axis, up or down to q.
            superficie.LineTo(p.X, FilaOrigen);
            superficie.LineTo(q.X, FilaOrigen);
            superficie.LineTo(q.X, q.Y);
        }
        break;
    case tfLinea:
        LineaAscensor(superficie, p, q);
        break;
    }
}
