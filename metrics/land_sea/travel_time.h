// Travel time in the land-sea plane: one moves at speed 2 on land (y <= 0,
// the shore y = 0 included) and at speed 1 at sea (y > 0). The fastest route
// between two points is one of three kinds:
//   - both on land: the straight segment, at speed 2;
//   - one strictly below the shore, one at sea: two straight legs refracted on
//     the shore, with sin(land angle) / 2 = sin(sea angle) (Snell's law);
//   - both at sea, or one on the shore: the straight segment at speed 1, or
//     the shore route (down at 30 degrees from the vertical, the critical
//     angle, along the shore at speed 2, up again at 30), whichever is faster.
// The frame is always the default one while this metric is chosen: the shore
// is row FilaOrigen = 256, rows below it (larger) are land.
#pragma once

#include <cstdint>

#include "plane/types.h"

// sqrt(3) and 1/sqrt(3), to the full precision of the 80-bit format.
inline constexpr long double Raiz3 = 1.73205080756887729L;
inline constexpr long double InversaRaiz3 = 0.57735026918962576570L;

// Most regula falsi iterations for the refracted route. Pixel pairs of the
// window need at most 72.
inline constexpr int LimiteRegulaFalsi = 80;

// Kind of fastest route between two pixels A and B, A the one with the larger
// row (lower on the screen).
enum TCaminoTierraMar : std::int32_t {
    ctMismoPunto = -1,  // A and B are the same pixel
    ctEnTierra = 0,     // both on land (rows >= shore): straight
    ctRefractado = 1,   // A strictly below the shore, B at sea: refracted
    ctDesdeOrilla = 2,  // A on the shore, B at sea: straight, or along the shore and up at 30
    ctMarEmpinado = 3,  // both at sea, within 30 degrees of the vertical: straight
    ctMarDirecto = 4,   // both at sea: straight is faster, or there is no shore route
    ctPorOrilla = 5,    // both at sea: the shore route is faster
    ctEmpate = 6,       // both at sea: the two routes tie within 0.007 pixel times
};

// Least travel time between two world points; the same in either order.
double DistanciaTierraMar(const TPuntoReal& p, const TPuntoReal& q);

// DistanciaTierraMar of the world points of two pixels (top-left corners).
double DistanciaPixelTierraMar(const TMarco& marco, TPoint p, TPoint q);

// DistanciaPixelTierraMar(u, x) for one pixel u and the pixels x of one row,
// both at sea or on the shore, in the default frame, without its per-call
// work: for them the time is the straight length at sea or, once the two
// 30-degree legs' feet no longer cross (k > limite), the shorter of that and
// the shore route. Both lengths come from tables worked out, on first use,
// with the routine's own expressions: the straight one depends only on the
// differences of columns and rows, the shore route's only on the column
// difference and the sum of the two heights. Called with k = |x.X - u.X|,
// 0..511.
class TDistanciasEnFila {
public:
    TDistanciasEnFila(const double* rectas, const double* porOrilla, std::int64_t limite)
        : rectas_(rectas), porOrilla_(porOrilla), limite_(limite)
    {
    }
    double operator()(std::int64_t k) const
    {
        const double e = rectas_[k];
        if (k <= limite_) return e;  // the feet cross: no shore route
        const double hw = porOrilla_[k];
        return hw < e ? hw : e;
    }

private:
    const double* rectas_;     // straight lengths for this pair of rows, by k
    const double* porOrilla_;  // shore route lengths for this pair of rows, by k
    std::int64_t limite_;      // the last k whose legs' feet cross
};
// Whether DistanciasEnFila serves u and the row: the default frame, u on the
// surface, both at sea or on the shore.
bool HayDistanciasEnFila(const TMarco& marco, TPoint u, std::int32_t fila);
TDistanciasEnFila DistanciasEnFila(const TMarco& marco, TPoint u, std::int32_t fila);

// The refracted route from p on land (p.y < 0) to q at sea (q.y > 0): its
// time and the world x where it crosses the shore.
void TiempoTierraMar(const TPuntoReal& p, const TPuntoReal& q, double& tiempo, double& cruce);

// The same with the iteration limit given. The solver stops after `limite`
// iterations even if not converged and the route is taken from its last
// iterate. Returns the number of iterations made (0 for a vertical route).
int TiempoTierraMarConLimite(const TPuntoReal& p, const TPuntoReal& q, int limite, double& tiempo,
                             double& cruce);

// Fractional column where the refracted route from pixel a (strictly below the
// shore) to pixel b (at sea) crosses the shore.
double ColumnaDeCruce(const TMarco& marco, TPoint a, TPoint b);

// Which kind of fastest route joins pixels a and b, in either order. Sorts the
// pair so that A has the larger row; then cruce (tipos 1 and 2) is a
// fractional column on the shore where the route leaves it or crosses it, and
// seno (tipos 0, 2 to 6) is (B.X - A.X) / |AB|. Outputs a tipo does not set
// keep their values.
void ClasificaCamino(const TMarco& marco, TPoint a, TPoint b, TCaminoTierraMar& tipo, double& cruce, double& seno);
