// Loci by classes: the figures whose set is where a function of the
// distances changes sign or is zero (the perpendicular bisector, the
// ellipse, the hyperbola) or where the nearest of several sites changes (the
// Voronoi diagram), drawn by one exact rule from the metric's pixel
// distances (session/figure_rows.h), for every metric alike.
//
// The rule. Every pixel x gets a class c(x) from its distances; then
//   - x is painted in the figure colour when c(x) differs from the class of
//     its right neighbour or of its lower neighbour, where that neighbour
//     exists and neither class is Ninguna (the rule of the map's level lines);
//   - every other pixel of class 0 (Cero) or Empate is painted in the tint of
//     the figure colour (Tinte): where the equality holds on a whole area;
//   - every other pixel keeps what is under it.
//
// For the loci of two points, with a = d(p, x) and b = d(q, x) (the given
// point first, the scanned pixel second) and f(x) = a - b, a + b - k or
// |a - b| - k formed in extended precision from the doubles a, b and k:
// Ninguna when a or b is not finite, Cero when |f| < 1e-6, else -1 or +1 by
// the sign of f. 1e-6 is the sampled segment's tolerance.
#pragma once

#include <cstdint>
#include <span>

#include "plane/context.h"
#include "plane/types.h"
#include "session/figure_kind.h"

struct TDescriptorMetrica;

using TClase = std::int16_t;
inline constexpr TClase ClaseCero = 0;
inline constexpr TClase ClaseEmpate = -2;   // two sites or more at the least distance
inline constexpr TClase ClaseNinguna = -3;  // no finite distance to decide

// The tint of the areas: a quarter of the colour over three quarters of
// white, channel by channel, rounded to nearest (halves up), opaque:
// t = (c + 3 * 255 + 2) / 4 in integers.
TColor32 Tinte(TColor32 color);

// The three functions of two distances.
enum class TLugar { Mediatriz, Elipse, Hiperbola };
TClase ClaseDeLugar(TLugar lugar, double a, double b, double k);
// The same classes for a row, fila[x] = ClaseDeLugar(lugar, a[x], b[x], k),
// decided in double where that is proven to give the extended result
// (loci.cpp says why) and in extended precision elsewhere.
void ClasesDeLugar(TLugar lugar, const double* a, const double* b, double k, TClase* fila);

// Paints the locus of p and q (constant k for the ellipse and the hyperbola)
// in the context's colour by the rule above, on the context's surface.
// The distances from p are kept between calls on the same thread (a drag
// keeps its press point), so a move computes those from q alone.
void DibujaLugar(const TContexto& contexto, const TDescriptorMetrica& metrica, TLugar lugar, TPoint p, TPoint q,
                 double k);

// The generic drawers of the locus kinds (session/figure_kind.h): p and q
// from the drag, the constant typed as its radius; the diagram of the sites.
template <TLugar L>
void DibujoDeLugar(const TContexto& contexto, const TDescriptorMetrica& metrica, const TTrazo& t)
{
    DibujaLugar(contexto, metrica, L, t.p, t.q, t.radio);
}
void DibujoDeVoronoi(const TContexto& contexto, const TDescriptorMetrica& metrica, const TTrazo& t);

// The same rule, pixel by pixel from DistanciaPixelActual: the plain routine
// the fast one is tested against.
void DibujaLugarPlano(const TContexto& contexto, TLugar lugar, TPoint p, TPoint q, double k);

// The Voronoi diagram of sitios (at most SitiosMaximos, on the surface): a
// pixel's class is ClaseDeSitio of the index of its nearest site when no other site's
// distance is within 1e-6 of the least (the difference in extended
// precision), Empate otherwise, Ninguna when no distance is finite. The
// least and second least distances over all sites but the last are kept
// between calls on the same thread, so a drag that moves the last site
// computes that site's distances alone.
void DibujaVoronoi(const TContexto& contexto, const TDescriptorMetrica& metrica, std::span<const TPoint> sitios);
void DibujaVoronoiPlano(const TContexto& contexto, std::span<const TPoint> sitios);
// The class of a site's cell: one above its index, since a class of 0 is
// tinted and a cell is not.
constexpr TClase ClaseDeSitio(int sitio) { return static_cast<TClase>(sitio + 1); }
// The class of one pixel from its least and second least distances and the
// least's site.
TClase ClaseDeVoronoi(double menor, double segunda, int sitio);

// Paints by the rule from any classes: clase(y, fila) fills the 512 classes
// of row y, rows asked for top to bottom, each once.
template <class Clases>
void PintaClases(const TContexto& contexto, Clases clase);
// One row by the rule, with the row below (nullptr for the last); both are
// read up to index 512, which repeats 511.
void PintaFilaDeClases(const TContexto& contexto, std::int32_t y, const TClase* fila, const TClase* abajo);

template <class Clases>
void PintaClases(const TContexto& contexto, Clases clase)
{
    TClase filas[2][520];
    clase(0, filas[0]);
    filas[0][512] = filas[0][511];
    for (std::int32_t y = 0; y < 512; ++y) {
        TClase* esta = filas[y & 1];
        TClase* siguiente = filas[(y + 1) & 1];
        if (y + 1 < 512) {
            clase(y + 1, siguiente);
            siguiente[512] = siguiente[511];
        }
        PintaFilaDeClases(contexto, y, esta, y + 1 < 512 ? siguiente : nullptr);
    }
}
