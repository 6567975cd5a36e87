#include "metrics/lost_strip.h"

#include <cmath>
#include <cstdlib>

#include "plane/frame.h"
#include "plane/pixel.h"
#include "plane/sampled.h"
#include "plane/surface.h"

namespace {
constexpr long double kAnchoTira = 2.0L;      // world units lost along the y-axis, extended
constexpr double kAnchoTiraPixeles = 102.4;   // the same in pixels (51.2 a unit)
constexpr std::int32_t kUltimo = 511;         // last column and row: the far end of every line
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

double DistanciaPixelTiraPerdida(TPoint p, TPoint q)
{
    const std::int32_t C = ColumnaOrigen;
    const std::int64_t dX = std::int64_t{q.X} - p.X;
    const std::int64_t dY = std::int64_t{q.Y} - p.Y;
    const bool opuestos = (p.X < C && C <= q.X) || (q.X < C && C <= p.X);
    if (opuestos) {
        const double ancho = static_cast<double>(std::llabs(dX)) + kAnchoTiraPixeles;  // sum in double
        return HipotenusaPorAnchoPixel(ancho, static_cast<long double>(dY));
    }
    return HipotenusaPorAnchoPixel(static_cast<long double>(dX), static_cast<long double>(dY));
}

void DibujaTiraPerdida(TBitmap32& s, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    s.PenColor = ColorFigura;
    // A is the left end, B the right one; on a tie of columns A is q.
    const TPoint A = p.X < q.X ? p : q;
    const TPoint B = p.X < q.X ? q : p;
    const std::int32_t C = ColumnaOrigen;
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
        BolaPorMuestreo(s, p, radio);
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
            s.FillRectS(0, 0, 512, 512, clBlanco32);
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
