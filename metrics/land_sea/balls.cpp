#include "metrics/land_sea/balls.h"

#include <algorithm>
#include <cmath>

#include "metrics/euclidean_raster.h"
#include "metrics/land_sea/travel_time.h"
#include "plane/context.h"
#include "plane/pixel.h"
#include "plane/span_writer.h"
#include "plane/surface.h"

namespace {

// Named quantities are doubles; the formulas run in 80-bit extended and are
// rounded once when stored. Frame conversions are in double.

// Paints columns c1..c2 of row i, clipped to 1..511.
void PintaColumnas(const TContexto& contexto, std::int32_t i, std::int32_t c1, std::int32_t c2)
{
    if (c2 > 511) c2 = 511;
    if (c1 < 1) c1 = 1;
    if (c2 < c1) return;
    TEscritorTramos(contexto).Fila(i).Tramo(c1, c2 + 1);
}

// The span of half-width X (world units) around the centre's x on row i.
void PintaTramo(const TContexto& contexto, std::int32_t i, double cx, double X)
{
    const TMarco& marco = contexto.marco;
    PintaColumnas(contexto, i, Redondea(marco.ColumnaDeX(cx - X)), Redondea(marco.ColumnaDeX(cx + X)));
}

// Root of phi on [lo, hi]: an end within 1e-8 is taken as it is, a bracket
// without a sign change means no root, otherwise bisection until |phi| < 1e-8
// or after the step that follows the limit-th, keeping the last midpoint.
template <class Funcion>
TRaizFila Biseccion(Funcion phi, double lo, double hi, int limite)
{
    TRaizFila raiz;
    double flo = phi(lo);
    if (std::fabs(flo) <= 1e-8) {
        raiz.hallada = true;
        raiz.u = lo;
        return raiz;
    }
    const double fhi = phi(hi);
    if (std::fabs(fhi) <= 1e-8) {
        raiz.hallada = true;
        raiz.u = hi;
        return raiz;
    }
    if (static_cast<long double>(flo) * fhi > 0) return raiz;
    double u;
    int n = 0;
    for (;;) {
        ++n;
        u = (lo + hi) / 2;
        const double fu = phi(u);
        if (static_cast<long double>(fu) * flo > 0) {
            lo = u;
            flo = fu;
        } else {
            hi = u;
        }
        if (std::fabs(fu) < 1e-8 || n > limite) break;
    }
    raiz.hallada = true;
    raiz.u = u;
    raiz.iteraciones = n;
    return raiz;
}

// Biseccion for several rows at once, each with its own function phi(j, u)
// (j the row in the batch) on the same [lo, hi]: every row takes exactly the
// steps Biseccion takes for it, but the rows' steps alternate, so that the
// extended divisions and roots of one row overlap those of the others
// instead of waiting on each other.
template <int Filas, class Funcion>
void BiseccionEnLote(const Funcion& phi, double lo0, double hi0, int limite, int cuantos, TRaizFila* raices)
{
    double lo[Filas], hi[Filas], flo[Filas], fhi[Filas], u[Filas];
    int n[Filas];
    bool activa[Filas];
    for (int j = 0; j < Filas; ++j) {
        if (j < cuantos) raices[j] = TRaizFila{};  // only cuantos of them are the caller's
        activa[j] = j < cuantos;
        lo[j] = lo0;
        hi[j] = hi0;
        n[j] = 0;
        u[j] = 0;
    }
    for (int j = 0; j < Filas; ++j)
        if (activa[j]) flo[j] = phi(j, lo0);
    for (int j = 0; j < Filas; ++j)
        if (activa[j] && std::fabs(flo[j]) <= 1e-8) {
            raices[j].hallada = true;
            raices[j].u = lo0;
            activa[j] = false;
        }
    for (int j = 0; j < Filas; ++j)
        if (activa[j]) fhi[j] = phi(j, hi0);
    int quedan = 0;
    for (int j = 0; j < Filas; ++j) {
        if (!activa[j]) continue;
        if (std::fabs(fhi[j]) <= 1e-8) {
            raices[j].hallada = true;
            raices[j].u = hi0;
            activa[j] = false;
        } else if (static_cast<long double>(flo[j]) * fhi[j] > 0) {
            activa[j] = false;
        } else {
            ++quedan;
        }
    }
    while (quedan > 0) {
        for (int j = 0; j < Filas; ++j) {
            if (!activa[j]) continue;
            ++n[j];
            u[j] = (lo[j] + hi[j]) / 2;
            const double fu = phi(j, u[j]);
            if (static_cast<long double>(fu) * flo[j] > 0) {
                lo[j] = u[j];
                flo[j] = fu;
            } else {
                hi[j] = u[j];
            }
            if (std::fabs(fu) < 1e-8 || n[j] > limite) {
                raices[j].hallada = true;
                raices[j].u = u[j];
                raices[j].iteraciones = n[j];
                activa[j] = false;
                --quedan;
            }
        }
    }
}

// Rows solved together by BiseccionEnLote: measured the fastest for the
// land rows (one root and one division a step).
constexpr int kFilasEnLote = 4;

// First row at or below the lowest point of a ball reaching depth yFondo (<0),
// the floor of its fractional row.
std::int32_t FilaDelFondo(const TMarco& marco, double yFondo)
{
    const double t = marco.FilaDeAltura(yFondo);
    std::int32_t rbot = Redondea(t);
    if (rbot > t) --rbot;
    return rbot;
}

// The land rows of a ball whose centre (cx, cy) lies at sea or on the shore,
// the land legs searched on [u0, 1]. The shore row's root is u0; a root at 0
// is the grazing ray, which leaves the row to the head waves.
void PintaFilasBajoOrilla(const TContexto& contexto, double cx, double cy, double r, double u0)
{
    BuscaFilasBajoOrilla(contexto.marco, cy, r, u0, [&](std::int32_t i, const TRaizFila& raiz) {
        if (!raiz.hallada || std::fabs(raiz.u) <= 1e-12) return;
        PintaTramo(contexto, i, cx, SemiAnchoBajoOrilla(cy, r, raiz.u));
    });
}

}  // namespace

void BuscaFilasSobreOrilla(const TMarco& marco, double cy, double r, const TVisitaFila& visita)
{
    const std::int32_t F = marco.FilaOrigen;
    // The top: straight up, half the depth's time to the shore, then speed 1.
    const double t = marco.FilaDeAltura(cy / 2 + r);
    std::int32_t rtop = Redondea(t);
    if (rtop < t) ++rtop;
    if (rtop >= F) return;

    const double q = cy / (2 * r);
    const double s2 = static_cast<double>(static_cast<long double>(q) * q);
    if (s2 < 1e-12) return;
    const double k = static_cast<double>((1 - static_cast<long double>(s2)) / s2);  // ray reaching the shore at time r
    const std::int32_t hasta = std::min(F, 511);
    // Row by row: this function, with two roots a step, keeps the x87 unit
    // busy alone (solving rows side by side measured slower).
    for (std::int32_t i = std::max(rtop, 0); i <= hasta; ++i) visita(i, RaizSobreOrilla(cy, r, k, marco.AlturaDeFila(i)));
}

void BuscaFilasBajoOrilla(const TMarco& marco, double cy, double r, double u0, const TVisitaFila& visita)
{
    const std::int32_t F = marco.FilaOrigen;
    const std::int32_t rbot = FilaDelFondo(marco, 2 * (cy - r));  // land leg straight down
    if (F >= rbot) return;
    const std::int32_t hasta = std::min(rbot, 511);
    for (std::int32_t i0 = std::max(F, 0); i0 <= hasta; i0 += kFilasEnLote) {
        const int cuantos = std::min<std::int32_t>(kFilasEnLote, hasta - i0 + 1);
        double y[kFilasEnLote];
        TRaizFila raices[kFilasEnLote];
        for (int j = 0; j < cuantos; ++j) y[j] = marco.AlturaDeFila(i0 + j);
        RaicesBajoOrilla(cy, r, u0, y, cuantos, raices);
        for (int j = 0; j < cuantos; ++j) visita(i0 + j, raices[j]);
    }
}

void BuscaFilasDeBola(const TMarco& marco, double cy, double r, const TVisitaFila& visita)
{
    if (cy < 0) {
        if (2 * r > -cy) BuscaFilasSobreOrilla(marco, cy, r, visita);
    } else if (r > cy) {
        BuscaFilasBajoOrilla(marco, cy, r, 2 * cy < r * Raiz3 ? 0 : ParametroDeOrilla(cy, r), visita);
    }
}

namespace {

// Height reached at time r by the ray of parameter u (tan^2 of the land
// angle), doubled, less 2 y: the land leg ends on the shore, the sea leg
// follows Snell's law.
inline double PhiSobreOrilla(double cy, double r, double y, double u)
{
    const long double ul = u;
    return static_cast<double>(2 * static_cast<long double>(y) -
                               (r / sqrtl(1 + ul) + static_cast<long double>(cy) / 2) * sqrtl(3 * ul + 4));
}

// Depth reached at time r by the ray whose land leg has cosine u, plus y: the
// sea leg, of cosine sqrt((u^2 + 3) / 4), takes 2 cy / sqrt(u^2 + 3).
inline double PsiBajoOrilla(double cy, double r, double y, double u)
{
    const long double ul = u;
    return static_cast<double>((r - 2 * static_cast<long double>(cy) / sqrtl(ul * ul + 3)) * 2 * ul + y);
}

}  // namespace

TRaizFila RaizSobreOrilla(double cy, double r, double k, double y, int limite)
{
    return Biseccion([cy, r, y](double u) { return PhiSobreOrilla(cy, r, y, u); }, 0, k, limite);
}

double SemiAnchoSobreOrilla(double cy, double r, double u)
{
    const double m = static_cast<double>(sqrtl(u));
    const double o = static_cast<double>(1 / sqrtl(1 + static_cast<long double>(u)));
    // Land leg's run a sqrt(u) plus the sea leg's run.
    return static_cast<double>((cy / (2 * static_cast<long double>(o)) + r) * (static_cast<long double>(m) * o) / 2 +
                               (-static_cast<long double>(cy)) * m);
}

TRaizFila RaizBajoOrilla(double cy, double r, double u0, double y, int limite)
{
    return Biseccion([cy, r, y](double u) { return PsiBajoOrilla(cy, r, y, u); }, u0, 1, limite);
}

void RaicesBajoOrilla(double cy, double r, double u0, const double* y, int cuantos, TRaizFila* raices, int limite)
{
    for (int i = 0; i < cuantos; i += kFilasEnLote)
        BiseccionEnLote<kFilasEnLote>([cy, r, y = y + i](int j, double u) { return PsiBajoOrilla(cy, r, y[j], u); },
                                      u0, 1, limite, std::min(kFilasEnLote, cuantos - i), raices + i);
}

double SemiAnchoBajoOrilla(double cy, double r, double u)
{
    const long double ul = u;
    const double w = static_cast<double>((ul * ul + 3) / 4);
    const double A = static_cast<double>(sqrtl(1 - static_cast<long double>(w)));
    const double B = static_cast<double>(sqrtl(w));
    const double T = static_cast<double>(static_cast<long double>(A) / B);  // tan of the sea angle
    const double S = static_cast<double>(sqrtl(1 - ul * ul));               // sin of the land angle
    return static_cast<double>(fabsl((r - cy / static_cast<long double>(B)) * 2 * S + static_cast<long double>(cy) * T));
}

double ParametroDeOrilla(double cy, double r)
{
    const double v = static_cast<double>(2 * static_cast<long double>(cy) / r);
    const long double v2 = static_cast<long double>(v) * v - 3;
    // The callers have 2 cy >= r sqrt 3 only up to rounding: just below 3 is
    // the grazing ray, not a negative root.
    return v2 < 0 ? 0 : static_cast<double>(sqrtl(v2));
}

void BolaDesdeTierra(const TContexto& contexto, TPuntoReal c, double r)
{
    const TMarco& marco = contexto.marco;
    const std::int32_t F = marco.FilaOrigen;
    const double cx = c.x, cy = c.y;
    DiscoReal(contexto, c, TRect{0, F, 512, 512}, 2 * r);  // the land part, shore row included
    BuscaFilasSobreOrilla(marco, cy, r, [&](std::int32_t i, const TRaizFila& raiz) {
        if (raiz.hallada) PintaTramo(contexto, i, cx, SemiAnchoSobreOrilla(cy, r, raiz.u));
    });
}

void BolaDesdeMar(const TContexto& contexto, TPuntoReal c, double r)
{
    const TMarco& marco = contexto.marco;
    DiscoReal(contexto, c, TRect{0, 0, 512, marco.FilaOrigen}, r);  // the sea part
    PintaFilasBajoOrilla(contexto, c.x, c.y, r, ParametroDeOrilla(c.y, r));
}

void BolaConOndaLateral(const TContexto& contexto, TPuntoReal c, double r)
{
    const TMarco& marco = contexto.marco;
    const std::int32_t F = marco.FilaOrigen;
    const double cx = c.x, cy = c.y;
    // Each head-wave front leaves the shore hw from cx, where the shore route's
    // time runs out, and rises towards the centre at 30 degrees to the shore.
    const double hw = static_cast<double>(2 * static_cast<long double>(r) - Raiz3 * cy);
    // Lower intersection of a front with the direct circle of radius r.
    const double yk = static_cast<double>(
        (Raiz3 * r - cy - sqrtl((2 * Raiz3 * r - 3 * static_cast<long double>(cy)) * cy)) / 2);
    const std::int32_t rk = Redondea(marco.FilaDeAltura(yk));

    DiscoReal(contexto, c, TRect{0, 0, 512, rk}, r);  // the direct disk above rk

    // Between the fronts, from rk down to the shore row: sqrt(3) columns per row.
    const double izquierda = marco.ColumnaDeX(cx - hw), derecha = marco.ColumnaDeX(cx + hw);
    for (std::int32_t i = std::max(rk, 0); i <= F; ++i) {
        const long double subida = static_cast<long double>(std::int64_t{i} - F) * Raiz3;
        PintaColumnas(contexto, i, RedondeaExtendido(izquierda - subida), RedondeaExtendido(derecha + subida));
    }

    PintaFilasBajoOrilla(contexto, cx, cy, r, 0);  // u = 0 leaves at the critical angle
}

void BolaTierraMar(const TContexto& contexto, TPoint centro, double r)
{
    const TMarco& marco = contexto.marco;
    const TPuntoReal c = marco.PixelAPunto(centro);
    if (c.y < 0) {
        if (2 * r > -c.y)
            BolaDesdeTierra(contexto, c, r);
        else  // stays on land
            DiscoReal(contexto, c, TRect{0, marco.FilaOrigen, 512, 512}, 2 * r);
    } else if (r > c.y) {
        if (2 * c.y < r * Raiz3)
            BolaConOndaLateral(contexto, c, r);
        else
            BolaDesdeMar(contexto, c, r);
    } else {  // stays at sea
        DiscoReal(contexto, c, TRect{0, 0, 512, 512}, r);
    }
}
