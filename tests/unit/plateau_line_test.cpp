// The plateau's segments and lines decide most points from distances in
// double and ask the exact ones only near a threshold: compared here with the
// routine that asks the exact distances at every point, byte for byte, over
// thousands of drags, and the estimate's verdicts with the exact tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "metrics/plateau.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

constexpr std::size_t kPixeles = 512 * 512;

// The plateau distance written out again: the Euclidean part a square root in
// extended of the differences in double, plus 2 in double across the border.
bool EnElCuadrado(const TPuntoReal& x) { return std::fabs(x.x) <= 1 && std::fabs(x.y) <= 1; }

double DistanciaDeReferencia(const TPuntoReal& p, const TPuntoReal& q)
{
    const long double dx = p.x - q.x, dy = p.y - q.y;
    const double e = static_cast<double>(sqrtl(dx * dx + dy * dy));
    return EnElCuadrado(p) != EnElCuadrado(q) ? e + 2 : e;
}

// The exact betweenness tests: 1e-6 in extended against sums in double.
bool PasaDeReferencia(const TPuntoReal& P, const TPuntoReal& Q, const TPuntoReal& x, double d, bool linea)
{
    const double a = DistanciaDeReferencia(P, x), b = DistanciaDeReferencia(x, Q);
    const double s = a + b;
    if (s < d + 1e-6L) return true;
    if (!linea) return false;
    const double masA = a + d, masB = b + d;
    return masA < b + 1e-6L || masB < a + 1e-6L;
}

// The nearest integer, halves to even, as the pixel types keep it.
std::int32_t LlrintBajo(double v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llrint(v))); }

// The segment or line as drawn by measuring every candidate point exactly:
// one point of the straight line per column (or row), rounded to the nearest
// row (column) with llrint, low 32 bits kept, and painted when it passes. The
// indices painted are added to escritos.
void LineaDeReferencia(std::vector<TColor32>& r, std::vector<std::size_t>& escritos, TPoint p, TPoint q, bool linea, double d)
{
    const TMarco& marco = MarcoPorDefecto;
    const TPuntoReal P = marco.PixelAPunto(p), Q = marco.PixelAPunto(q);
    const std::int64_t dx = std::abs(std::int64_t{q.X} - p.X), dy = std::abs(std::int64_t{q.Y} - p.Y);
    if (dx == 0 && dy == 0) return;
    const bool porColumnas = dx > dy;
    const double m = porColumnas ? (Q.y - P.y) / (Q.x - P.x) : (Q.x - P.x) / (Q.y - P.y);
    const std::int64_t a = porColumnas ? p.X : p.Y, b = porColumnas ? q.X : q.Y;
    const std::int64_t desde = linea ? 0 : std::min(a, b), hasta = linea ? 511 : std::max(a, b);
    for (std::int64_t k = desde; k <= hasta; ++k) {
        TPuntoReal x;
        std::int32_t otra;
        if (porColumnas) {
            x.x = (marco.Xmax - marco.Xmin) * static_cast<double>(k) / 512 + marco.Xmin;
            x.y = (x.x - P.x) * m + P.y;
            otra = LlrintBajo((x.y - marco.Ymax) * 512 / (marco.Ymin - marco.Ymax));
        } else {
            x.y = (marco.Ymin - marco.Ymax) * static_cast<double>(k) / 512 + marco.Ymax;
            x.x = (x.y - P.y) * m + P.x;
            otra = LlrintBajo((x.x - marco.Xmin) * 512 / (marco.Xmax - marco.Xmin));
        }
        if (otra < 0 || otra > 511 || !PasaDeReferencia(P, Q, x, d, linea)) continue;
        const std::size_t i = static_cast<std::size_t>(porColumnas ? otra * 512 + k : k * 512 + otra);
        r[i] = kColor;
        escritos.push_back(i);
    }
}

struct MesetaLineaTest : SuperficieTest<DistanciaMeseta, DistanciaPixelMeseta> {
    std::vector<TColor32> esperado = std::vector<TColor32>(kPixeles, clBlanco32);
    std::vector<std::size_t> escritos;

    // Draws the figure of p and q with the distance the program passes, and
    // compares it with the reference; both are then cleaned for the next.
    void Compara(TPoint p, TPoint q, TTipoFigura tipo)
    {
        const double d = DistanciaPixelMeseta(marco, p, q);
        s.Restaura(TFondo{});
        SegmentoYLineaMeseta(contexto, p, q, tipo, d);
        for (const std::size_t i : escritos) esperado[i] = clBlanco32;
        escritos.clear();
        LineaDeReferencia(esperado, escritos, p, q, tipo == tfLinea, d);
        const TBitmap32& vista = s;
        ASSERT_EQ(std::memcmp(vista.Bits(), esperado.data(), kPixeles * 4), 0)
            << (tipo == tfLinea ? "line " : "segment ") << p.X << "," << p.Y << " -> " << q.X << "," << q.Y;
    }
};

// Drags of every kind the estimate could get wrong: anywhere, round and
// across the square, along its border rows and columns, vertical,
// horizontal, diagonal and nearly so, short, and at the surface's edges.
TEST_F(MesetaLineaTest, SegmentosYLineasComoLosExactos)
{
    std::mt19937 azar(20240611);
    const auto Entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    const auto Cualquiera = [&] { return TPoint{Entre(0, 511), Entre(0, 511)}; };
    const auto CercaDelCuadrado = [&] { return TPoint{Entre(195, 317), Entre(195, 317)}; };
    const auto Borde = [&] {  // a border row or column of the square or the surface, or next to one
        static constexpr int kBordes[] = {0, 1, 203, 204, 205, 206, 255, 256, 306, 307, 308, 309, 510, 511};
        return kBordes[Entre(0, 13)];
    };
    int casos = 0;
    for (int n = 0; n < 600; ++n) {
        const TPoint c = Cualquiera();
        const int k = Entre(1, 300), e = Entre(-1, 1);
        const int b1 = Borde(), b2 = Borde();
        const TPoint pares[][2] = {
            {Cualquiera(), Cualquiera()},
            {CercaDelCuadrado(), CercaDelCuadrado()},
            {Cualquiera(), CercaDelCuadrado()},
            {{b1, Entre(0, 511)}, {b1, Entre(0, 511)}},         // vertical, on a border column
            {{Entre(0, 511), b2}, {Entre(0, 511), b2}},         // horizontal, on a border row
            {{b1, Entre(0, 511)}, {Entre(0, 511), b2}},         // from a border column to a border row
            {c, {c.X + k, c.Y + k + e}},                        // diagonal and nearly so
            {c, {c.X - k - e, c.Y + k}},
            {c, {c.X + Entre(-3, 3), c.Y + Entre(-3, 3)}},      // short
            {{Entre(0, 3), Entre(0, 511)}, {Entre(508, 511), Entre(0, 511)}},  // edge to edge
        };
        for (const auto& par : pares) {
            const TPoint p = par[0], q = par[1];
            if (!EnLaSuperficie(p) || !EnLaSuperficie(q)) continue;
            for (const TTipoFigura tipo : {tfSegmento, tfLinea}) {
                Compara(p, q, tipo);
                if (HasFatalFailure()) return;
                ++casos;
            }
        }
    }
    EXPECT_GT(casos, 10000);
}

// A metric routine that is not DistanciaMeseta itself takes the exact path:
// the same pictures again.
double OtraDistanciaMeseta(const TPuntoReal& p, const TPuntoReal& q) { return DistanciaMeseta(p, q); }

TEST_F(MesetaLineaTest, OtraRutinaDeDistanciaSeMideExacta)
{
    contexto.distancia = OtraDistanciaMeseta;
    for (const TTipoFigura tipo : {tfSegmento, tfLinea})
        for (const auto& [p, q] : {std::pair{TPoint{100, 256}, TPoint{412, 256}}, std::pair{TPoint{256, 256}, TPoint{300, 400}},
                                   std::pair{TPoint{3, 500}, TPoint{508, 8}}}) {
            Compara(p, q, tipo);
            if (HasFatalFailure()) return;
        }
}

// Random points and distances d put each of the three tests within about
// 1e-9 of its threshold: every verdict the estimate gives is the exact
// test's. For points of the walk along the line (x at a column, or anywhere,
// and y as the drawing computes it) it hands over only what lies within a
// hair of a threshold; points off the line it may hand over at will.
TEST(EstimaPasoMeseta, SusVeredictosSonLosExactos)
{
    const TMarco& marco = MarcoPorDefecto;
    std::mt19937_64 azar(77);
    const auto Real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(azar); };
    const auto Entero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    int decididos = 0, dudosos = 0;
    for (int n = 0; n < 200000; ++n) {
        // Pixel points as the program has them, or any points round the square.
        const bool pixeles = Entero(0, 1) == 0;
        const TPuntoReal P = pixeles ? marco.PixelAPunto(Entero(0, 511), Entero(0, 511)) : TPuntoReal{Real(-2, 2), Real(-5.5, 5.5)};
        const TPuntoReal Q = pixeles ? marco.PixelAPunto(Entero(0, 511), Entero(0, 511)) : TPuntoReal{Real(-5.5, 5.5), Real(-2, 2)};
        // Walked along x when the line is wider than tall, along y (each
        // point's coordinates swapped, as the drawing does) otherwise.
        const bool porFilas = std::fabs(Q.y - P.y) > std::fabs(Q.x - P.x);
        const auto Gira = [porFilas](TPuntoReal t) { return porFilas ? TPuntoReal{t.y, t.x} : t; };
        const TPuntoReal PR = Gira(P), QR = Gira(Q);
        if (PR.x == QR.x) continue;
        const double m = (QR.y - PR.y) / (QR.x - PR.x);
        const int forma = Entero(0, 2);
        TPuntoReal xR;
        if (forma == 2) {  // anywhere
            xR = {Real(-5.5, 5.5), Real(-5.5, 5.5)};
        } else {  // walked: at a column (row), or anywhere along the axis
            xR.x = forma == 0 ? marco.XDeColumna(Entero(0, 511)) : Real(-5.5, 5.5);
            xR.y = (xR.x - PR.x) * m + PR.y;
        }
        const TPuntoReal x = Gira(xR);
        const double a = DistanciaDeReferencia(P, x), b = DistanciaDeReferencia(x, Q);
        const double eps = std::ldexp(Entero(0, 1) ? 1.0 : -1.0, Entero(-60, -28));
        // d on one threshold, moved by eps: a + b = d + 1e-6, b = a + d + 1e-6 or a = b + d + 1e-6.
        const double umbral[] = {a + b - 1e-6, b - a - 1e-6, a - b - 1e-6};
        const double d = std::fabs(umbral[Entero(0, 2)] + eps);
        for (const bool linea : {false, true}) {
            const TVeredictoMeseta v = EstimaPasoMeseta(PR, QR, xR, d, linea);
            if (v == TVeredictoMeseta::Dudoso) {
                ++dudosos;
                if (forma == 2) continue;
                // Handed over only when some test is truly within a hair of its threshold.
                const long double cerca = 1e-10L;  // the margin is about 1e-12 at these magnitudes
                const bool alguno = std::fabs(static_cast<long double>(a + b) - (d + 1e-6L)) < cerca ||
                                    (linea && (std::fabs(static_cast<long double>(a + d) - (b + 1e-6L)) < cerca ||
                                               std::fabs(static_cast<long double>(b + d) - (a + 1e-6L)) < cerca));
                EXPECT_TRUE(alguno) << P.x << "," << P.y << " " << Q.x << "," << Q.y << " " << x.x << "," << x.y << " " << d;
                continue;
            }
            ++decididos;
            ASSERT_EQ(v == TVeredictoMeseta::Pasa, PasaDeReferencia(P, Q, x, d, linea))
                << P.x << "," << P.y << " " << Q.x << "," << Q.y << " " << x.x << "," << x.y << " " << d << " " << linea;
        }
    }
    // Both kinds occur: the points straddle the margin.
    EXPECT_GT(dudosos, 1000);
    EXPECT_GT(decididos, 100000);
}

// Points exactly on the segment and on the square's border (which is inside):
// the verdicts there, where distances are sums of steps of 2.
TEST(EstimaPasoMeseta, EnElBordeDelCuadrado)
{
    struct Caso {
        TPuntoReal P, Q, x;
        bool linea;
        TVeredictoMeseta v;
    };
    const double d = DistanciaMeseta({-3, 0}, {3, 0});  // both outside: 6
    for (const Caso c : {
             Caso{{-3, 0}, {3, 0}, {-2, 0}, false, TVeredictoMeseta::Pasa},
             Caso{{-3, 0}, {3, 0}, {-1, 0}, false, TVeredictoMeseta::NoPasa},          // on the border: up and down
             Caso{{-3, 0}, {3, 0}, {-1.0000001, 0}, false, TVeredictoMeseta::Pasa},   // just outside
             Caso{{-3, 0}, {3, 0}, {4, 0}, false, TVeredictoMeseta::NoPasa},
             Caso{{-3, 0}, {3, 0}, {4, 0}, true, TVeredictoMeseta::Pasa},             // beyond Q
             Caso{{-3, 0}, {3, 0}, {-5, 0}, true, TVeredictoMeseta::Pasa},            // beyond P
             Caso{{-3, 0}, {3, 0}, {0, 0}, true, TVeredictoMeseta::NoPasa},
         })
        EXPECT_EQ(EstimaPasoMeseta(c.P, c.Q, c.x, d, c.linea), c.v) << c.x.x << " " << c.linea;
    // From inside to outside: the line stops at the square's far border.
    const double e = DistanciaMeseta({0, 0}, {3, 0});  // 5
    EXPECT_EQ(EstimaPasoMeseta({0, 0}, {3, 0}, {-1, 0}, e, true), TVeredictoMeseta::Pasa);
    EXPECT_EQ(EstimaPasoMeseta({0, 0}, {3, 0}, {-1.0000001, 0}, e, true), TVeredictoMeseta::NoPasa);
}

}  // namespace
