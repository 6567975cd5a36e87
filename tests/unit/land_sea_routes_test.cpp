#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "metrics/land_sea/routes.h"
#include "metrics/land_sea/travel_time.h"
#include "plane/context.h"
#include "plane/surface.h"

namespace {

constexpr TColor32 kColor = 0xFF2040A0u;

struct LineaTierraMarTest : ::testing::Test {
    TBitmap32 s, esperado;
    TContexto contexto{MarcoPorDefecto, DistanciaTierraMar, DistanciaPixelTierraMar, kColor, &s};
    const TMarco& marco = contexto.marco;
    void SetUp() override
    {
        s.PenColor = clRojo32;  // as the markers leave it: the drawers set their own
        esperado.PenColor = kColor;
    }

    bool Pintado(std::int32_t x, std::int32_t y) const { return s.Pixel(x, y) == kColor; }

    // Draws the polyline through the points on the expected surface.
    void Poligonal(const std::vector<TPoint>& puntos)
    {
        esperado.MoveTo(puntos[0].X, puntos[0].Y);
        for (std::size_t i = 1; i < puntos.size(); ++i) esperado.LineTo(puntos[i].X, puntos[i].Y);
    }
    bool ComoEsperado() const { return std::equal(s.Bits(), s.Bits() + 512 * 512, esperado.Bits()); }
    std::int32_t Pintados() const { return static_cast<std::int32_t>(std::count(s.Bits(), s.Bits() + 512 * 512, kColor)); }
};

struct TCasoCamino {
    TPoint p, q;
    std::vector<TPoint> camino;
};

TEST_F(LineaTierraMarTest, SegmentoSigueElCaminoMasRapidoEnAmbosOrdenes)
{
    const TCasoCamino casos[] = {
        {{100, 300}, {100, 200}, {{100, 300}, {100, 256}, {100, 200}}},                     // refracted, cruce 100
        {{0, 250}, {511, 250}, {{0, 250}, {3, 256}, {508, 256}, {511, 250}}},               // along the shore
        {{0, 251}, {19, 250}, {{0, 251}, {3, 256}, {16, 256}, {19, 250}, {0, 251}}},        // tie: both routes
        {{100, 256}, {300, 200}, {{100, 256}, {268, 256}, {300, 200}}},                     // shore, then up at 30
        {{100, 256}, {110, 100}, {{100, 256}, {110, 100}}},                                 // shore, steep
        {{300, 400}, {100, 300}, {{300, 400}, {100, 300}}},                                 // land
        {{100, 200}, {110, 100}, {{100, 200}, {110, 100}}},                                 // steep sea
        {{100, 250}, {110, 240}, {{100, 250}, {110, 240}}},                                 // direct sea
    };
    for (const TCasoCamino& c : casos) {
        for (bool invertido : {false, true}) {
            // The pixel with the larger row leads; on one row the given order
            // stays, and the path is traced from the other end.
            esperado.Clear(clBlanco32);
            if (invertido && c.p.Y == c.q.Y)
                Poligonal(std::vector<TPoint>(c.camino.rbegin(), c.camino.rend()));
            else
                Poligonal(c.camino);
            s.Clear(clBlanco32);
            if (invertido)
                DibujaTierraMar(contexto, c.q, c.p, tfSegmento, 0);
            else
                DibujaTierraMar(contexto, c.p, c.q, tfSegmento, 0);
            EXPECT_TRUE(ComoEsperado()) << c.p.X << "," << c.p.Y << " " << c.q.X << "," << c.q.Y << " " << invertido;
        }
    }
}

TEST_F(LineaTierraMarTest, LineasDeTrazosRectos)
{
    // Shore route: P1 = (132, 256), P2 = (368, 256), mu = 3.3113478.
    Poligonal({{100, 200}, {132, 256}, {368, 256}, {400, 200}});
    Poligonal({{400, 200}, {474, 71}});
    Poligonal({{100, 200}, {26, 71}});
    LineaTierraMar(contexto, {100, 200}, {400, 200});
    EXPECT_TRUE(ComoEsperado());

    // Direct sea route: beyond (150, 170) lambda = 13.2348, off the surface;
    // beyond (100, 200) mu = 2.5123, short of the shore (2.8667).
    esperado.Clear(clBlanco32);
    s.Clear(clBlanco32);
    Poligonal({{100, 200}, {150, 170}});
    Poligonal({{150, 170}, {762, -197}});
    Poligonal({{100, 200}, {24, 245}});
    LineaTierraMar(contexto, {100, 200}, {150, 170});
    EXPECT_TRUE(ComoEsperado());

    // Shore pixel and a steep sea pixel: straight, refracted into land with
    // the land sine 2 * 10 / sqrt(24436) = 0.1279.
    esperado.Clear(clBlanco32);
    s.Clear(clBlanco32);
    Poligonal({{116, 0}, {100, 256}, {67, 511}});
    LineaTierraMar(contexto, {100, 256}, {110, 100});
    EXPECT_TRUE(ComoEsperado());

    // Two land pixels: up to the shore, then the sea ray with half the sine.
    esperado.Clear(clBlanco32);
    s.Clear(clBlanco32);
    Poligonal({{144, 511}, {272, 256}, {331, 0}});
    LineaTierraMar(contexto, {200, 400}, {250, 300});
    EXPECT_TRUE(ComoEsperado());

    // Two steep sea pixels: down to the shore, into land with twice the sine.
    esperado.Clear(clBlanco32);
    s.Clear(clBlanco32);
    Poligonal({{220, 0}, {194, 256}, {90, 768}});
    LineaTierraMar(contexto, {200, 200}, {210, 100});
    EXPECT_TRUE(ComoEsperado());

    // A tie: the closed path of both routes, no extensions.
    esperado.Clear(clBlanco32);
    s.Clear(clBlanco32);
    Poligonal({{0, 251}, {3, 256}, {16, 256}, {19, 250}, {0, 251}});
    LineaTierraMar(contexto, {0, 251}, {19, 250});
    EXPECT_TRUE(ComoEsperado());
}

TEST_F(LineaTierraMarTest, LineaVerticalDeTierraAMarCruzaEnSuColumna)
{
    LineaTierraMar(contexto, {100, 300}, {100, 200});
    for (std::int32_t y = 0; y <= 510; ++y) EXPECT_TRUE(Pintado(100, y)) << y;
    EXPECT_FALSE(Pintado(100, 511));
    EXPECT_EQ(Pintados(), 511);
}

TEST_F(LineaTierraMarTest, LineaRefractadaVaDeBordeABorde)
{
    // Land to sea through the crossing, each half from its border.
    LineaTierraMar(contexto, {150, 400}, {300, 100});
    EXPECT_TRUE(Pintado(150, 400));
    EXPECT_TRUE(Pintado(300, 100));
    TCaminoTierraMar tipo;
    double cruce = 0, seno = 0;
    ClasificaCamino(marco, {150, 400}, {300, 100}, tipo, cruce, seno);
    EXPECT_TRUE(Pintado(Redondea(cruce), 256));
    // Each half runs from its border towards the other; the sea half's last
    // pixel, on row 0, is left out.
    for (std::int32_t y = 0; y < 512; ++y) {
        std::int32_t enFila = 0;
        for (std::int32_t x = 0; x < 512; ++x) enFila += Pintado(x, y);
        EXPECT_EQ(enFila > 0, y > 0) << y;
    }
}

TEST_F(LineaTierraMarTest, LineaPorDosPuntosDeLaOrilla)
{
    LineaTierraMar(contexto, {300, 256}, {200, 256});
    for (std::int32_t x = 0; x < 512; ++x) {
        EXPECT_EQ(Pintado(x, 256), x <= 510) << x;
        EXPECT_EQ(Pintado(x, 0), x <= 52 || x >= 448) << x;
        EXPECT_EQ(Pintado(x, 255), x <= 199 || x >= 301) << x;
        EXPECT_FALSE(Pintado(x, 257)) << x;
    }
}

TEST_F(LineaTierraMarTest, LineaEnUnaFilaDeTierra)
{
    LineaTierraMar(contexto, {100, 300}, {200, 300});
    for (std::int32_t x = 0; x < 512; ++x) EXPECT_EQ(Pintado(x, 300), x <= 510) << x;
    EXPECT_EQ(Pintados(), 511);
}

TEST_F(LineaTierraMarTest, LineaDesdeLaOrillaPorLaOrilla)
{
    const TMarco& marco = MarcoPorDefecto;
    // a = (300, 256) on the shore, b = (100, 200) joined along it: the foot of
    // b's leg is column 132.
    const TPoint a{300, 256}, b{100, 200};
    DibujaTierraMar(contexto, b, a, tfLinea, DistanciaPixelTierraMar(marco, a, b));
    for (std::int32_t x = 0; x < 512; ++x) EXPECT_EQ(Pintado(x, 256), x >= 132) << x;
    EXPECT_FALSE(Pintado(300, 257));

    const double r3 = std::sqrt(3.0);
    for (std::int32_t y = 0; y < 256; ++y) {
        const std::int32_t desde = static_cast<std::int32_t>(std::nearbyint((256 - y) / r3 + 300));
        std::int32_t fuera = 0;
        for (std::int32_t x = 0; x < 512; ++x) {
            if (x < desde) {
                fuera += Pintado(x, y);  // only the 30-degree ray through b
                continue;
            }
            // Where x's own 30-degree leg lands beyond a, the route from b
            // along the shore passes a: x is on the line exactly when that
            // route is no slower than the straight one. Pixels whose leg lands
            // short of a (on the boundary line) and near-ties are left out.
            if ((x - a.X) * r3 < 256 - y) continue;
            const double E = std::hypot(x - b.X, y - b.Y);
            const double H = ((256 - b.Y) + (256 - y)) * r3 / 2 + (x - b.X) / 2.0;
            if (std::fabs(E - H) < 0.01) continue;
            EXPECT_EQ(Pintado(x, y), H < E) << x << "," << y;
        }
        EXPECT_LE(fuera, 1) << y;
        if (y >= 40) {
            EXPECT_EQ(fuera, 1) << y;
        }
    }
}

TEST_F(LineaTierraMarTest, ProlongacionLejanaConservaSuDireccion)
{
    // Beyond (470, 177) the straight route from (511, 248) stays faster for
    // ever: the extension's end lies some 5e11 pixels away, up and to the
    // left, and must not come back into the surface from elsewhere.
    LineaTierraMar(contexto, {511, 248}, {470, 177});
    for (std::int32_t y = 257; y < 512; ++y)
        for (std::int32_t x = 0; x < 512; ++x) ASSERT_FALSE(Pintado(x, y)) << x << "," << y;
    for (std::int32_t y = 0; y < 177; ++y) {
        const double xRayo = 470 + (y - 177) * 41.0 / 71.0;
        std::int32_t enFila = 0;
        for (std::int32_t x = 0; x < 512; ++x)
            if (Pintado(x, y)) {
                ++enFila;
                EXPECT_LE(std::fabs(x - xRayo), 1) << x << "," << y;
            }
        EXPECT_GE(enFila, 1) << y;
    }
}

TEST_F(LineaTierraMarTest, DibujaTierraMarOrdenaLosPuntos)
{
    // Pairs on different rows: the lower pixel leads whatever the order.
    const TPoint pares[][2] = {
        {{100, 200}, {100, 300}}, {{30, 400}, {300, 100}}, {{300, 256}, {100, 200}}, {{100, 200}, {400, 201}},
        {{100, 200}, {150, 170}}, {{0, 251}, {19, 250}}, {{200, 256}, {300, 250}}, {{10, 300}, {500, 301}},
        {{200, 200}, {210, 100}}, {{300, 256}, {310, 100}},
    };
    for (const auto& par : pares)
        for (TTipoFigura tipo : {tfSegmento, tfLinea}) {
            s.Clear(clBlanco32);
            esperado.Clear(clBlanco32);
            DibujaTierraMar(contexto, par[0], par[1], tipo, 0);
            DibujaTierraMar(contexto.Sobre(esperado), par[1], par[0], tipo, 0);
            EXPECT_TRUE(ComoEsperado()) << par[0].X << "," << par[0].Y << " " << par[1].X << "," << par[1].Y;
        }
}

TEST_F(LineaTierraMarTest, PixelesDeBordeYDeOrilla)
{
    // Pairs among the edge pixels and those next to the shore, where the
    // extensions run far off the surface: each figure draws through p's side
    // and nothing is written off the surface (checked in debug builds).
    const std::int32_t valores[] = {0, 255, 256, 257, 511};
    for (std::int32_t px : valores)
        for (std::int32_t py : valores)
            for (std::int32_t qx : valores)
                for (std::int32_t qy : valores) {
                    const TPoint p{px, py}, q{qx, qy};
                    if (p == q) continue;
                    for (TTipoFigura tipo : {tfSegmento, tfLinea}) {
                        s.Clear(clBlanco32);
                        DibujaTierraMar(contexto, p, q, tipo, 0);
                        // The pixel with the larger row starts each path.
                        const TPoint a = p.Y >= q.Y ? p : q;
                        if (tipo == tfSegmento)
                            EXPECT_TRUE(Pintado(a.X, a.Y)) << px << "," << py << " " << qx << "," << qy;
                        else
                            EXPECT_GT(Pintados(), 0) << px << "," << py << " " << qx << "," << qy;
                    }
                }
}

}  // namespace
