#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "metrics/chess.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "plane/zone.h"
#include "sanitizers.h"
#include "surface_fixture.h"

namespace {

constexpr TColor32 kGris = 0xFF808080u;

using AjedrezTest = SuperficieTest<DistanciaAjedrez, DistanciaPixelAjedrez>;

std::string Texto(TPoint p) { return "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")"; }

TEST_F(AjedrezTest, DistanciasConLasConstantesDelPrograma)
{
    // 4 * 1.41421356237309 * 0.01953125 with both products in extended; in double it would end in ...767.
    EXPECT_EQ(DistanciaPixelAjedrez(marco, {0, 0}, {3, 4}), 0.11048543456039765);
    EXPECT_EQ(DistanciaPixelAjedrez(marco, {3, 4}, {0, 0}), 0.11048543456039765);
    EXPECT_EQ(DistanciaPixelAjedrez(marco, {0, 0}, {4, -3}), 0.11048543456039765);
    EXPECT_EQ(DistanciaPixelAjedrez(marco, {9, 9}, {9, 9}), 0);

    EXPECT_EQ(DistanciaAjedrez({0, 0}, {3, 4}), 5.65685424949236);
    EXPECT_EQ(DistanciaAjedrez({4, 3}, {0, 0}), 5.65685424949236);
    EXPECT_EQ(DistanciaAjedrez({-5, 5}, {5, -5}), 14.1421356237309);
    EXPECT_EQ(DistanciaAjedrez({1.5, 2}, {1.5, 2}), 0);
    // Product in extended, then rounded: in double it would give 15.174511524263258.
    EXPECT_EQ(DistanciaAjedrez({0, 0}, {10.73, -3}), 15.174511524263256);
}

TEST_F(AjedrezTest, DistanciaPixelSigueLaReglaParaCualquierDesplazamiento)
{
    // Every offset, on both sides of the precomputed range, against the rule worked out here.
    for (std::int32_t m = 0; m <= 2100; ++m) {
        volatile long double factor = 1.41421356237309L;  // volatile: computed at run time like the program
        const double esperado = static_cast<double>(static_cast<long double>(m) * factor * 0.01953125L);
        ASSERT_EQ(DistanciaPixelAjedrez(marco, {-m / 2, 7}, {m - m / 2, 7 + m / 3}), esperado) << m;
        ASSERT_EQ(DistanciaPixelAjedrez(marco, {100, 100}, {100 - m / 4, 100 - m}), esperado) << m;
    }
}

// The square of columns and rows [c - h, c + h), clipped.
auto Cuadrado(TPoint c, int h)
{
    return [=](int x, int y) { return x >= c.X - h && x < c.X + h && y >= c.Y - h && y < c.Y + h; };
}

TEST_F(AjedrezTest, BolaPorElPunteroTieneDeSemiladoElMayorDesplazamiento)
{
    const TPoint p{200, 200};
    for (const TPoint q : {TPoint{203, 204}, TPoint{196, 196}}) {
        s.Clear(clBlanco32);
        DibujaAjedrez(contexto, p, q, tfBolaCentroPunto, DistanciaPixelAjedrez(marco, p, q));
        EXPECT_EQ(Diferencias(s, Cuadrado(p, 4)), "") << Texto(q);  // columns and rows 196 to 203
    }
    EXPECT_EQ(s.Pixel(196, 196), kColor);
    s.Clear(clBlanco32);
    DibujaAjedrez(contexto, p, {203, 204}, tfBolaCentroPunto, DistanciaPixelAjedrez(marco, p, {203, 204}));
    EXPECT_EQ(s.Pixel(203, 204), clBlanco32);  // on the lower border, left out

    // Every offset the surface allows around its centre gives back exactly m: the
    // square's first and last painted pixels and the white ones just beyond them.
    const TPoint c{256, 256};
    for (int m = 1; m <= 255; ++m) {
        s.Clear(clBlanco32);
        const TPoint q{c.X - m / 3, c.Y + m};
        DibujaAjedrez(contexto, c, q, tfBolaCentroPunto, DistanciaPixelAjedrez(marco, c, q));
        ASSERT_EQ(s.Pixel(c.X - m, c.Y - m), kColor) << m;
        ASSERT_EQ(s.Pixel(c.X + m - 1, c.Y + m - 1), kColor) << m;
        ASSERT_EQ(s.Pixel(c.X - m - 1, c.Y), clBlanco32) << m;
        ASSERT_EQ(s.Pixel(c.X + m, c.Y), clBlanco32) << m;
        ASSERT_EQ(s.Pixel(c.X, c.Y - m - 1), clBlanco32) << m;
        ASSERT_EQ(s.Pixel(c.X, c.Y + m), clBlanco32) << m;
    }
}

TEST_F(AjedrezTest, BolaDeRadioFijoConvierteElRadioEnSemilado)
{
    struct Caso { TPoint c; double radio; int h; };
    for (const Caso k : {Caso{{256, 256}, 1, 36}, Caso{{256, 256}, 10, 362}, Caso{{256, 256}, 2.5, 91},
                         Caso{{0, 511}, 1, 36}, Caso{{511, 0}, 10, 362}, Caso{{300, 40}, 0.01, 0},
                         // Half sides just off a half in extended (3.4999..., 4.5000...), which a
                         // detour through double would round the other way.
                         Caso{{300, 40}, 0.096674755240347951, 3}, Caso{{300, 40}, 0.12429611388044738, 5}}) {
        s.Clear(clBlanco32);
        DibujaAjedrez(contexto, k.c, k.c, tfBolaFijadoRadio, k.radio);
        EXPECT_EQ(Diferencias(s, Cuadrado(k.c, k.h)), "") << Texto(k.c) << " radio " << k.radio;
    }
}

TEST_F(AjedrezTest, DesplazamientoDelParalelogramoTruncaHaciaCero)
{
    struct Caso { TPoint p, q; std::int64_t o; };
    for (const Caso c : {Caso{{100, 100}, {110, 102}, 6}, Caso{{100, 100}, {111, 102}, 6},
                         Caso{{100, 100}, {90, 99}, -5}, Caso{{100, 100}, {110, 0}, -45},
                         Caso{{100, 100}, {120, 120}, 20}, Caso{{100, 100}, {80, 120}, 0},
                         Caso{{100, 100}, {99, 100}, 0}}) {
        EXPECT_EQ(DesplazamientoParalelogramo(c.p, c.q), c.o) << Texto(c.p) << " " << Texto(c.q);
    }
}

// A convex quadrilateral, possibly flat, given by its corners in order.
struct TCuadrilatero {
    double x[4], y[4];
};

// Distance from (px, py) to the segment a-b.
double DistanciaASegmento(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The antialiased quadrilateral, checked where any antialiased fill and
// 1-pixel outline agree, from the centre of each pixel: inside by more than
// half a pixel's diagonal, exactly contexto.ColorFigura; inside at all, or within a
// quarter pixel of a flat figure, painted; 1.5 pixels or more outside,
// untouched.
std::string DiferenciasCuadrilatero(const TBitmap32& s, const TCuadrilatero& f)
{
    double area = 0;
    for (int i = 0; i < 4; ++i) area += f.x[i] * f.y[(i + 1) % 4] - f.x[(i + 1) % 4] * f.y[i];
    const double sentido = area > 0 ? 1 : -1;
    const bool plano = area == 0;
    const double xmin = *std::min_element(f.x, f.x + 4), xmax = *std::max_element(f.x, f.x + 4);
    const double ymin = *std::min_element(f.y, f.y + 4), ymax = *std::max_element(f.y, f.y + 4);
    std::ostringstream r;
    int malos = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            if (cx < xmin - 1.5 || cx > xmax + 1.5 || cy < ymin - 1.5 || cy > ymax + 1.5) {
                if (s.Pixel(x, y) != clBlanco32 && malos++ < 5) r << " (" << x << "," << y << ")";
                continue;  // well clear of the figure's box
            }
            double dentro = 1e9, fuera = 1e9;  // least inward distance to a side line; distance to the figure
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                const double ex = f.x[j] - f.x[i], ey = f.y[j] - f.y[i], l = std::hypot(ex, ey);
                if (l == 0) continue;
                dentro = std::min(dentro, sentido * (ex * (cy - f.y[i]) - ey * (cx - f.x[i])) / l);
                fuera = std::min(fuera, DistanciaASegmento(cx, cy, f.x[i], f.y[i], f.x[j], f.y[j]));
            }
            const TColor32 v = s.Pixel(x, y);
            if (!plano && dentro > 0) fuera = 0;
            bool mal = fuera >= 1.5 && v != clBlanco32;
            if (!plano) mal = mal || (dentro >= 0.71 && v != kColor) || (dentro > 0 && v == clBlanco32);
            if (plano) mal = mal || (fuera <= 0.25 && v == clBlanco32);
            if (mal && malos++ < 5) r << " (" << x << "," << y << ")=" << std::hex << v << std::dec;
        }
    if (malos > 0) r << " of " << malos;
    return r.str();
}

TEST_F(AjedrezTest, SegmentoEsElParalelogramoDeLadosA45Grados)
{
    struct Caso { TPoint p, q, b, d; };  // corners p, b, q, d
    const Caso casos[] = {
        {{100, 100}, {110, 102}, {106, 106}, {104, 96}},
        {{100, 100}, {111, 102}, {106, 106}, {105, 96}},
        {{100, 100}, {90, 99}, {95, 95}, {95, 104}},
        {{100, 100}, {110, 0}, {55, 55}, {155, 45}},
        {{100, 100}, {110, 100}, {105, 105}, {105, 95}},
        {{100, 100}, {120, 120}, {120, 120}, {100, 100}},  // diagonal: flat, only the outline
        {{100, 100}, {80, 120}, {100, 100}, {80, 120}},    // other diagonal
        {{5, 5}, {40, 0}, {20, 20}, {25, -15}},            // partly above the surface
        {{490, 500}, {511, 511}, {506, 516}, {495, 495}},  // partly below it
    };
    for (const Caso& c : casos) {
        s.Clear(clBlanco32);
        DibujaAjedrez(contexto, c.p, c.q, tfSegmento, DistanciaPixelAjedrez(marco, c.p, c.q));
        const TCuadrilatero f{{double(c.p.X), double(c.b.X), double(c.q.X), double(c.d.X)},
                              {double(c.p.Y), double(c.b.Y), double(c.q.Y), double(c.d.Y)}};
        EXPECT_EQ(DiferenciasCuadrilatero(s, f), "") << Texto(c.p) << " " << Texto(c.q);
    }
}

// The chess line in whole pixel steps: x on the segment of p and q, or beyond
// p, or beyond q, with the larger of the two offsets as the distance.
auto LineaEnPasos(TPoint p, TPoint q)
{
    return [=](int x, int y) {
        auto d = [](TPoint a, int bx, int by) { return std::max(std::abs(a.X - bx), std::abs(a.Y - by)); };
        const int pq = d(p, q.X, q.Y), px = d(p, x, y), qx = d(q, x, y);
        return px + qx == pq || pq + qx == px || pq + px == qx;
    };
}

TEST_F(AjedrezTest, LineaMuestreadaEsExactaEnPasosDePixel)
{
    struct Caso { TPoint p, q; };
    // Oblique, steep, diagonal (two quadrants and the diagonal), one row, one column, neighbours, corners.
    for (const Caso c : {Caso{{100, 100}, {110, 102}}, Caso{{256, 256}, {250, 400}}, Caso{{100, 100}, {120, 120}},
                         Caso{{100, 50}, {300, 50}}, Caso{{40, 100}, {40, 50}}, Caso{{10, 10}, {11, 10}},
                         Caso{{0, 0}, {511, 511}}, Caso{{511, 3}, {0, 508}}}) {
        s.Clear(clBlanco32);
        DibujaAjedrez(contexto, c.p, c.q, tfLinea, DistanciaPixelAjedrez(marco, c.p, c.q));
        EXPECT_EQ(Diferencias(s, LineaEnPasos(c.p, c.q)), "") << Texto(c.p) << " " << Texto(c.q);
    }
}

// The line as the thresholds define it, pixel by pixel: every pixel's two
// offsets looked up, the passing ones painted and each row's first and last
// kept. The drawing must give these pixels and record exactly these spans.
struct TLineaDeReferencia {
    std::vector<TColor32> pixeles = std::vector<TColor32>(512 * 512, clBlanco32);
    TTramo tramos[512];
};
void LineaPixelAPixel(TPoint p, TPoint q, double d, TLineaDeReferencia& r)
{
    TUmbralesLineaAjedrez u;
    UmbralesLineaAjedrez(d, u);
    for (int y = 0; y < 512; ++y) {
        int primera = 512, ultima = -1;
        for (int x = 0; x < 512; ++x) {
            const int m1 = std::max(std::abs(x - p.X), std::abs(y - p.Y));
            const int m2 = std::max(std::abs(x - q.X), std::abs(y - q.Y));
            if (m2 < u.hasta[m1] || m2 >= u.desde[m1]) {
                r.pixeles[static_cast<std::size_t>(y) * 512 + x] = kColor;
                primera = std::min(primera, x);
                ultima = x;
            }
        }
        r.tramos[y] = ultima >= 0 ? TTramo{primera, ultima + 1} : TTramo{};
    }
}

TEST_F(AjedrezTest, LineaPorTramosEsLaDeLosUmbralesPixelAPixel)
{
    // Pairs of every kind: anywhere, one row, one column, either diagonal,
    // neighbours, on the edges and in the corners; with the distance the
    // window uses, one ulp or a tolerance's width either side of it (where
    // the extensions' tests flip), half a pixel step off, anything, 0,
    // negative and huge, so that every shape of the thresholds occurs.
    std::mt19937 gen(314);
    std::uniform_int_distribution<int> u(0, 511), cerca(-2, 2), borde(0, 3);
    const auto acota = [](int v) { return std::clamp(v, 0, 511); };
    const auto alBorde = [&] { const int v = borde(gen); return v < 2 ? v * 511 : u(gen); };
    constexpr double kInf = std::numeric_limits<double>::infinity();
    TLineaDeReferencia r;
    int casos = 0;
    constexpr int kCasos = kConSanitizadores ? 800 : 6000;  // the reference loop is slow under the sanitizers
    for (int k = 0; casos < kCasos; ++k) {
        const TPoint p{u(gen), u(gen)};
        const int t = u(gen) - p.X;
        TPoint q;
        switch (k % 8) {
        case 0: q = {u(gen), u(gen)}; break;
        case 1: q = {u(gen), p.Y}; break;
        case 2: q = {p.X, u(gen)}; break;
        case 3: q = {acota(p.X + t), acota(p.Y + t)}; break;
        case 4: q = {acota(p.X + t), acota(p.Y - t)}; break;
        case 5: q = {acota(p.X + cerca(gen)), acota(p.Y + cerca(gen))}; break;
        case 6: q = {alBorde(), alBorde()}; break;
        default: q = {borde(gen) < 2 ? 0 : 511, borde(gen) < 2 ? 0 : 511}; break;
        }
        const TPoint pp = k % 16 == 7 ? TPoint{alBorde(), alBorde()} : p;  // both ends on the edges too
        if (pp == q) continue;
        const double d0 = DistanciaPixelAjedrez(marco, pp, q);
        const double ds[] = {d0, d0, d0, std::nextafter(d0, kInf), std::nextafter(d0, -kInf), d0 + 1e-6, d0 - 1e-6,
                             d0 + 0.0138, d0 - 0.0138, std::uniform_real_distribution<double>(0, 15)(gen), 0, -1, 1e300};
        const double d = ds[static_cast<std::size_t>(k / 8) % std::size(ds)];
        ++casos;
        s.Restaura(TFondo{});  // white, nothing recorded as written
        LineaAjedrez(contexto, pp, q, d);
        r.pixeles.assign(r.pixeles.size(), clBlanco32);
        LineaPixelAPixel(pp, q, d, r);
        const TBitmap32& hecha = s;
        const std::string caso = Texto(pp) + " " + Texto(q) + " d " + std::to_string(d);
        ASSERT_TRUE(std::equal(r.pixeles.begin(), r.pixeles.end(), hecha.Bits())) << caso;
        for (int y = 0; y < 512; ++y) ASSERT_EQ(hecha.ZonaEscrita().Tramo(y), r.tramos[y]) << caso << " fila " << y;
    }
}

TEST_F(AjedrezTest, LineaDeUnSoloPuntoBorraYPintaSoloElPunto)
{
    for (const TPoint p : {TPoint{200, 300}, TPoint{0, 0}, TPoint{511, 511}}) {
        s.FillRect(0, 0, 512, 512, kGris);  // anything drawn before is cleared
        DibujaAjedrez(contexto, p, p, tfLinea, 0);
        EXPECT_EQ(Diferencias(s, [&](int x, int y) { return x == p.X && y == p.Y; }), "") << Texto(p);
    }
}

}  // namespace
