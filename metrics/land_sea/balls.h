// Balls of the land-sea travel time: the points reachable from a centre
// within time r, drawn from closed formulas for their boundary.
//
// On the centre's side of the shore the ball is a Euclidean disk (radius r at
// sea, 2r on land). On the other side it is the region behind the refracted
// wavefront: for each pixel row the ray that reaches that height at time r is
// found by bisection and the span between its two mirror points is filled.
// A centre at sea close enough to the shore also sends head waves along it:
// straight fronts rising from the shore at 30 degrees to it, which bound the
// ball between the shore and the height where they meet the direct disk.
//
// Spans are written straight into the rows, clipped to columns 1 to 511
// (column 0 is left to the disks) and rows 0 to 511.
#pragma once

#include <cstdint>
#include <functional>

#include "plane/types.h"

// Most bisection steps on one row (the search stops after the step that
// follows it). Centres and radii from the window need fewer than 50.
inline constexpr int LimiteBiseccion = 80;

// The ball of the pixel centro and radius radio (world time units): picks one
// of the drawings below, or a single disk when the ball stays on its side.
void BolaTierraMar(const TContexto& contexto, TPoint centro, double radio);

// Centre on land (c.y < 0) whose ball reaches the sea (2r > -c.y).
void BolaDesdeTierra(const TContexto& contexto, TPuntoReal c, double r);

// Centre at sea (c.y > 0) whose ball reaches land (c.y < r) without head
// waves (2 c.y >= r sqrt 3).
void BolaDesdeMar(const TContexto& contexto, TPuntoReal c, double r);

// Centre at sea or on the shore (c.y >= 0) whose ball reaches land and sends
// head waves along the shore (c.y < r, 2 c.y < r sqrt 3).
void BolaConOndaLateral(const TContexto& contexto, TPuntoReal c, double r);

// The boundary point of a ball on one row, found by bisection.
struct TRaizFila {
    bool hallada = false;  // false: the row has no boundary point
    double u = 0;          // the ray's parameter at the boundary
    int iteraciones = 0;   // bisection steps made
};

// Row at height y > 0 of the ball of a land centre at height cy < 0: u is
// tan^2 of the land leg's angle from the vertical, searched on [0, k], k the
// ray that reaches the shore exactly at time r.
TRaizFila RaizSobreOrilla(double cy, double r, double k, double y, int limite = LimiteBiseccion);
// Half-width, in world units, of that row's span for the root u.
double SemiAnchoSobreOrilla(double cy, double r, double u);

// Row at height y <= 0 of the ball of a centre at height cy >= 0: u is the
// cosine of the land leg's angle from the vertical, searched on [u0, 1].
TRaizFila RaizBajoOrilla(double cy, double r, double u0, double y, int limite = LimiteBiseccion);
// The same for the rows at heights y[0..cuantos-1], solved side by side:
// raices[j] is RaizBajoOrilla(cy, r, u0, y[j], limite), step for step.
void RaicesBajoOrilla(double cy, double r, double u0, const double* y, int cuantos, TRaizFila* raices,
                      int limite = LimiteBiseccion);
// Half-width, in world units, of that row's span for the root u.
double SemiAnchoBajoOrilla(double cy, double r, double u);

// The row searches of the drawings below, in their order and with their
// brackets: visita(fila, raiz) for every row searched, found or not. The
// drawings paint from them; tools/land_sea_iterations counts them.
using TVisitaFila = std::function<void(std::int32_t fila, const TRaizFila& raiz)>;
// A land centre at height cy < 0 whose ball reaches the sea: from the top of
// the ball down to the shore row, on [0, k].
void BuscaFilasSobreOrilla(const TMarco& marco, double cy, double r, const TVisitaFila& visita);
// A centre at sea or on the shore (cy >= 0) whose ball reaches land: from the
// shore row down to the ball's bottom, on [u0, 1].
void BuscaFilasBajoOrilla(const TMarco& marco, double cy, double r, double u0, const TVisitaFila& visita);
// Those of the ball of centre height cy and radius r, whichever drawing
// BolaTierraMar picks for it (none for a ball that stays on its side).
void BuscaFilasDeBola(const TMarco& marco, double cy, double r, const TVisitaFila& visita);

// u0 for a sea centre without head waves: the ray that reaches the shore
// exactly at time r, sqrt((2 cy / r)^2 - 3); 0 when rounding makes the square
// come out just below 3 (the grazing ray).
double ParametroDeOrilla(double cy, double r);
