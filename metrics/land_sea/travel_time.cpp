#include "metrics/land_sea/travel_time.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "plane/context.h"
#include "plane/pixel.h"

namespace {

// Every named quantity is a double; each formula runs in 80-bit extended and
// is rounded once when stored.

// The refraction equation in w, the horizontal run of the land leg:
// tan(sea angle) by Snell's law through w, minus tan(sea angle) of the sea
// leg. Rises on [0, d] and is concave there.
inline double Refraccion(double w, double g, double d, double iq)
{
    const long double wl = w;
    return static_cast<double>(wl / sqrtl(3 * wl * wl + g) - (d - wl) * iq);
}

}  // namespace

int TiempoTierraMarConLimite(const TPuntoReal& p, const TPuntoReal& q, int limite, double& tiempo,
                             double& cruce)
{
    const double d = static_cast<double>(fabsl(static_cast<long double>(q.x) - p.x));
    if (d < 1e-12) {  // vertically aligned: straight down through the shore
        tiempo = static_cast<double>(static_cast<long double>(-p.y) / 2 + q.y);
        cruce = p.x;
        return 0;
    }
    const double g = static_cast<double>(4 * static_cast<long double>(p.y) * p.y);
    const double iq = static_cast<double>(1 / static_cast<long double>(q.y));

    // Left end: where the line from p's doubled-depth image (p.x, 2 p.y) to q
    // meets the shore, f < 0 there. Right end: w = d, straight below q.
    double l = static_cast<double>(2 * static_cast<long double>(d) * p.y / (2 * static_cast<long double>(p.y) - q.y));
    double fl = Refraccion(l, g, d, iq);
    double t = d;
    double ft = static_cast<double>(static_cast<long double>(d) / sqrtl(3 * static_cast<long double>(d) * d + g));

    // Regula falsi; f being concave, in practice only the right end moves.
    double w = t;
    int n = 0;
    while (n < limite) {
        ++n;
        w = static_cast<double>((static_cast<long double>(t) * fl - static_cast<long double>(l) * ft) /
                                (static_cast<long double>(fl) - ft));
        const double fw = Refraccion(w, g, d, iq);
        if (static_cast<long double>(fw) * fl > 0) {
            l = w;
            fl = fw;
        } else {
            t = w;
            ft = fw;
        }
        if (std::fabs(fw) < 1e-8) break;
    }

    // Land leg at speed 2 plus sea leg at speed 1.
    const long double wl = w;
    const long double resto = d - wl;
    tiempo = static_cast<double>(sqrtl(static_cast<long double>(g) / 4 + wl * wl) / 2 +
                                 sqrtl(resto * resto + static_cast<long double>(q.y) * q.y));
    cruce = static_cast<double>(p.x >= q.x ? p.x - wl : p.x + wl);
    return n;
}

void TiempoTierraMar(const TPuntoReal& p, const TPuntoReal& q, double& tiempo, double& cruce)
{
    TiempoTierraMarConLimite(p, q, LimiteRegulaFalsi, tiempo, cruce);
}

namespace {

// hypotl(a, b) * escala, rounded to double: the hypotenuse the exact distance
// uses. Only the double is ever used, so the pixel distance can take the fast
// one (HipotenusaRapida), which rounds to the same double.
double HipotenusaLibm(long double a, long double b, long double escala)
{
    return static_cast<double>(hypotl(a, b) * escala);
}

template <double (*Hipotenusa)(long double, long double, long double)>
double TiempoDeViaje(const TPuntoReal& p, const TPuntoReal& q)
{
    const TPuntoReal& L = p.y > q.y ? q : p;  // the lower point
    const TPuntoReal& H = p.y > q.y ? p : q;
    const long double ddx = static_cast<long double>(L.x) - H.x;
    const long double ddy = static_cast<long double>(L.y) - H.y;
    if (H.y <= 0) return Hipotenusa(ddx, ddy, 0.5L);  // all on land
    if (L.y < 0) {
        double tiempo, cruce;
        TiempoTierraMar(L, H, tiempo, cruce);
        return tiempo;
    }
    // Both at sea, or L on the shore: straight, or down and up at 30 degrees
    // with the run between the two feet at speed 2.
    const double dx = static_cast<double>(fabsl(ddx));
    const double s = static_cast<double>(static_cast<long double>(L.y) + H.y);
    const double c = static_cast<double>(dx - s * InversaRaiz3);  // run left between the feet
    if (c <= 0) return Hipotenusa(ddx, ddy, 1.0L);  // the feet cross: no shore route
    const double hw = static_cast<double>((s * Raiz3 + dx) / 2);
    // A shore route clearly shorter than the straight one (squares compared
    // with a margin far above their rounding) wins without the square root.
    if (static_cast<long double>(hw) * hw < (ddx * ddx + ddy * ddy) * (1 - 0x1p-40L)) return hw;
    const double e = Hipotenusa(ddx, ddy, 1.0L);
    return hw < e ? hw : e;
}

}  // namespace

double DistanciaTierraMar(const TPuntoReal& p, const TPuntoReal& q) { return TiempoDeViaje<HipotenusaLibm>(p, q); }

double DistanciaPixelTierraMar(const TMarco& marco, TPoint p, TPoint q)
{
    // Pixel world points differ by whole multiples of 10/512: for offsets of
    // up to 1023 pixels the legs' squares and their sum are exact in extended,
    // so the fast hypotenuse gives the same doubles (checked over the window
    // by the tests). The samplers call this for every pixel.
    const std::int64_t dX = std::int64_t{p.X} - q.X, dY = std::int64_t{p.Y} - q.Y;
    if (dX >= -1023 && dX <= 1023 && dY >= -1023 && dY <= 1023)
        return TiempoDeViaje<HipotenusaRapida>(marco.PixelAPunto(p), marco.PixelAPunto(q));
    return DistanciaTierraMar(marco.PixelAPunto(p), marco.PixelAPunto(q));
}

namespace {

// The two route lengths between pixels at sea or on the shore, as
// TiempoDeViaje forms them from the world points' exact differences, worked
// out on first use (3 MiB): the straight one for dh rows (0..256) and k
// columns (0..511) apart; the shore route for heights (in rows) adding up to
// t (0..512) and k columns apart, with the last k whose 30-degree legs' feet
// cross, where there is no shore route.
struct TTablasMar {
    double recta[257][512];
    double porOrilla[513][512];
    std::int64_t cruzan[513];
};

const TTablasMar& TablasMar()
{
    static const std::unique_ptr<TTablasMar> tablas = [] {
        auto t = std::make_unique<TTablasMar>();
        for (int dh = 0; dh <= 256; ++dh)
            for (int k = 0; k < 512; ++k)
                t->recta[dh][k] =
                    HipotenusaRapida(static_cast<long double>(k) * AnchoPixelL, static_cast<long double>(dh) * AnchoPixelL, 1.0L);
        for (int suma = 0; suma <= 512; ++suma) {
            const double s = static_cast<double>(suma) * AnchoPixel;  // the two heights added, exact
            t->cruzan[suma] = -1;
            for (int k = 0; k < 512; ++k) {
                const double dx = static_cast<double>(k) * AnchoPixel;  // the run, exact
                if (static_cast<double>(dx - s * InversaRaiz3) <= 0) t->cruzan[suma] = k;
                t->porOrilla[suma][k] = static_cast<double>((s * Raiz3 + dx) / 2);
            }
        }
        return t;
    }();
    return *tablas;
}

}  // namespace

bool HayDistanciasEnFila(const TMarco& marco, TPoint u, std::int32_t fila)
{
    // The tables hold the default frame's pixel widths (TablasMar).
    return marco == MarcoPorDefecto && u.X >= 0 && u.X < 512 && u.Y >= 0 && u.Y <= marco.FilaOrigen && fila >= 0 &&
           fila <= marco.FilaOrigen;
}

TDistanciasEnFila DistanciasEnFila(const TMarco& marco, TPoint u, std::int32_t fila)
{
    // Heights above the shore in rows; the shore route depends on their sum.
    const std::int32_t hu = marco.FilaOrigen - u.Y, hx = marco.FilaOrigen - fila;
    const TTablasMar& t = TablasMar();
    return TDistanciasEnFila(t.recta[std::abs(hu - hx)], t.porOrilla[hu + hx], t.cruzan[hu + hx]);
}

double ColumnaDeCruce(const TMarco& marco, TPoint a, TPoint b)
{
    double tiempo, cruce;
    TiempoTierraMar(marco.PixelAPunto(a), marco.PixelAPunto(b), tiempo, cruce);
    return marco.ColumnaDeX(cruce);
}

void ClasificaCamino(const TMarco& marco, TPoint a, TPoint b, TCaminoTierraMar& tipo, double& cruce, double& seno)
{
    if (a == b) {
        tipo = ctMismoPunto;
        return;
    }
    TPoint A = a, B = b;
    if (A.Y < B.Y) {
        A = b;
        B = a;
    }
    const std::int64_t F = marco.FilaOrigen;
    // Pixel units: one pixel of sea travel takes time 1.
    const long double dX = static_cast<long double>(std::int64_t{B.X} - A.X);
    const long double dY = static_cast<long double>(std::int64_t{B.Y} - A.Y);
    const long double adX = std::fabs(dX);
    const double e = static_cast<double>(hypotl(dX, dY));
    const auto fijaSeno = [&] { seno = static_cast<double>(dX / e); };

    if (B.Y >= F) {
        tipo = ctEnTierra;
        fijaSeno();
    } else if (A.Y > F) {
        tipo = ctRefractado;
        cruce = ColumnaDeCruce(marco, A, B);
    } else if (A.Y == F) {
        tipo = ctDesdeOrilla;
        fijaSeno();
        const long double h = static_cast<long double>(F - B.Y);  // height of B
        if (h > adX * Raiz3)
            cruce = A.X;  // steeper than 30 degrees: straight
        else  // foot of B's 30-degree leg, on A's side
            cruce = static_cast<double>(A.X > B.X ? B.X + h * InversaRaiz3 : B.X - h * InversaRaiz3);
    } else {
        fijaSeno();
        if (std::fabs(seno) <= 0.5) {
            tipo = ctMarEmpinado;
            return;
        }
        const long double s = static_cast<long double>(2 * F - A.Y - B.Y);  // sum of the heights
        const double H = static_cast<double>((std::fabs(s) * Raiz3 + adX) / 2);
        if (s > adX * Raiz3)
            tipo = ctMarDirecto;  // the feet cross: no shore route
        else if (e < H - 0.007L)
            tipo = ctMarDirecto;
        else if (e > H + 0.007L)
            tipo = ctPorOrilla;
        else
            tipo = ctEmpate;
    }
}
