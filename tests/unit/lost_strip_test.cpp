#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "metrics/lost_strip.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

TEST(DistanciaTiraPerdida, CruzarElEjeSumaElAnchoDeLaTira)
{
    struct Caso { TPuntoReal p, q; double d; };
    for (const Caso c : {Caso{{-1, 0}, {1, 0}, 4}, Caso{{1, 0}, {-1, 0}, 4},
                         Caso{{-0.5, 0}, {0, 0}, 2.5} /* x = 0 is on the right */,
                         Caso{{0, 0}, {-0.5, 0}, 2.5}, Caso{{1, 0}, {2, 1}, std::sqrt(2.0)},
                         Caso{{-3, -1}, {-3, 2}, 3}, Caso{{-1, 0}, {0, 3}, std::hypot(3.0, 3.0)}}) {
        EXPECT_DOUBLE_EQ(DistanciaTiraPerdida(c.p, c.q), c.d)
            << "(" << c.p.x << "," << c.p.y << ") (" << c.q.x << "," << c.q.y << ")";
    }
    EXPECT_EQ(DistanciaTiraPerdida({-1, 0}, {1, 0}), 4.0);
    EXPECT_EQ(DistanciaTiraPerdida({-0.5, 0}, {0, 0}), 2.5);
}

struct DistanciaPixelTiraPerdidaTest : ::testing::Test {
};

TEST_F(DistanciaPixelTiraPerdidaTest, LaColumnaDelEjeEstaALaDerecha)
{
    const TMarco& marco = MarcoPorDefecto;
    struct Caso { TPoint p, q; double d; };
    const double cruce = static_cast<double>((1 + 102.4) * 0.01953125L);  // about 2.0195
    for (const Caso c : {Caso{{255, 256}, {256, 256}, cruce}, Caso{{256, 256}, {255, 256}, cruce},
                         Caso{{256, 256}, {257, 256}, 0.01953125}, Caso{{0, 0}, {3, 4}, 0.09765625},
                         Caso{{300, 7}, {300, 7}, 0}, Caso{{255, 10}, {255, 400}, 390 * 0.01953125}}) {
        EXPECT_EQ(DistanciaPixelTiraPerdida(marco, c.p, c.q), c.d)
            << "(" << c.p.X << "," << c.p.Y << ") (" << c.q.X << "," << c.q.Y << ")";
    }
    EXPECT_NEAR(cruce, 2.0195, 1e-4);
}

// The square root shortcut must give hypotl's double for every pair of
// pixels: every column offset on each side and across, every row offset.
TEST_F(DistanciaPixelTiraPerdidaTest, IgualQueHypotlEnTodaLaSuperficie)
{
    const TMarco& marco = MarcoPorDefecto;
    int distintos = 0;
    for (const TPoint p : {TPoint{0, 0}, TPoint{255, 0}, TPoint{256, 511}, TPoint{511, 511}})
        for (std::int32_t y = 0; y < 512; ++y)
            for (std::int32_t x = 0; x < 512; ++x) {
                const std::int64_t dX = x - p.X, dY = y - p.Y;
                const bool opuestos = (p.X < 256) != (x < 256);
                const long double h = opuestos ? hypotl(static_cast<double>(std::llabs(dX)) + 102.4, dY)
                                               : hypotl(dX, dY);
                const double esperada = static_cast<double>(h * 0.01953125L);
                if (DistanciaPixelTiraPerdida(marco, p, TPoint{x, y}) != esperada && ++distintos < 5)
                    ADD_FAILURE() << p.X << "," << p.Y << " -> " << x << "," << y;
            }
    EXPECT_EQ(distintos, 0);
}

struct DibujaTiraPerdidaTest : SuperficieTest<DistanciaTiraPerdida, DistanciaPixelTiraPerdida> {
    void SetUp() override
    {
        SuperficieTest::SetUp();
        s.PenColor = clGrisEjes32;  // as the axes leave it
    }
    std::vector<std::int32_t> FilasPintadas(std::int32_t columna) const
    {
        std::vector<std::int32_t> filas;
        for (std::int32_t y = 0; y < 512; ++y)
            if (Pintado(columna, y)) filas.push_back(y);
        return filas;
    }
    void Dibuja(TPoint p, TPoint q, TTipoFigura tipo)
    {
        DibujaTiraPerdida(contexto, p, q, tipo, DistanciaPixelTiraPerdida(marco, p, q));
    }
};

// From (150,300) to (400,200): with the strip put back the segment enters it
// at row 269.9 and leaves it at row 240.9, about 100 * 102.4 / 352.4 = 29 rows
// higher.
TEST_F(DibujaTiraPerdidaTest, ElSegmentoQueCruzaSeRompeEnLaColumna256)
{
    for (const auto& [p, q] : {std::pair{TPoint{150, 300}, TPoint{400, 200}},
                              std::pair{TPoint{400, 200}, TPoint{150, 300}}}) {
        s.Clear(clBlanco32);
        Dibuja(p, q, tfSegmento);
        EXPECT_EQ(s.PenColor, kColor);
        EXPECT_EQ(FilasPintadas(256), std::vector<std::int32_t>{241});  // the left piece's end is left out
        EXPECT_EQ(FilasPintadas(255), std::vector<std::int32_t>{270});
        EXPECT_EQ(FilasPintadas(257), std::vector<std::int32_t>{241});
        EXPECT_TRUE(Pintado(150, 300));
        EXPECT_FALSE(Pintado(400, 200));
        for (std::int32_t x : {149, 401}) EXPECT_TRUE(FilasPintadas(x).empty()) << x;
        // One pixel a column: 150..255 on the left, 256..399 on the right.
        EXPECT_EQ(Cuenta(), 106 + 144);
    }
}

// B on the axis column belongs to the right: the segment stops where it
// enters the strip, at (256, 265) (300 - 100 * 56 / 158.4 = 264.6), and its
// right piece is B alone, which is left out.
TEST_F(DibujaTiraPerdidaTest, ElSegmentoHastaLaColumnaDelEjeAcabaEnLaTira)
{
    Dibuja({200, 300}, {256, 200}, tfSegmento);
    EXPECT_TRUE(FilasPintadas(256).empty());
    EXPECT_EQ(FilasPintadas(255), std::vector<std::int32_t>{266});  // the step before (256,265)
    EXPECT_EQ(Cuenta(), 56);
}

TEST_F(DibujaTiraPerdidaTest, ElSegmentoDeUnLadoEsRecto)
{
    Dibuja({300, 300}, {400, 250}, tfSegmento);
    EXPECT_EQ(Cuenta(), 100);
    EXPECT_TRUE(FilasPintadas(256).empty());
    Dibuja({100, 100}, {100, 100}, tfSegmento);
    EXPECT_EQ(Cuenta(), 100);  // p = q draws nothing
}

TEST_F(DibujaTiraPerdidaTest, LaLineaHorizontalNoSeRompe)
{
    Dibuja({100, 300}, {400, 300}, tfLinea);
    EXPECT_EQ(Cuenta(), 511);  // columns 0 to 510 of row 300
    for (std::int32_t x = 0; x < 511; ++x) ASSERT_TRUE(Pintado(x, 300)) << x;
    EXPECT_FALSE(Pintado(511, 300));
}

TEST_F(DibujaTiraPerdidaTest, LaLineaVerticalVaDeArribaAAbajo)
{
    Dibuja({100, 400}, {100, 50}, tfLinea);
    EXPECT_EQ(Cuenta(), 511);
    EXPECT_TRUE(Pintado(100, 0));
    EXPECT_TRUE(Pintado(100, 510));
    EXPECT_FALSE(Pintado(100, 511));
}

TEST_F(DibujaTiraPerdidaTest, LaLineaQueCruzaSigueAOtraAltura)
{
    Dibuja({150, 300}, {400, 200}, tfLinea);
    // Left half from (256,270) to (0,343), right half from (256,241) to (511,169).
    EXPECT_EQ(FilasPintadas(256), (std::vector<std::int32_t>{241, 270}));
    EXPECT_EQ(FilasPintadas(1).size(), 1u);
    EXPECT_NEAR(FilasPintadas(1)[0], 343, 1);
    EXPECT_TRUE(FilasPintadas(0).empty());  // the left half's end is left out
    EXPECT_EQ(FilasPintadas(510).size(), 1u);
    EXPECT_NEAR(FilasPintadas(510)[0], 169, 1);
    EXPECT_TRUE(FilasPintadas(511).empty());
    EXPECT_EQ(Cuenta(), 256 + 255);
}

// Both points right of the axis: the right half runs through them, the left
// half starts at column 256, 102.4 pixels further down the same line.
TEST_F(DibujaTiraPerdidaTest, LaLineaDeUnLadoTambienSeRompe)
{
    Dibuja({300, 300}, {400, 200}, tfLinea);  // slope -1: row 344 at column 256
    EXPECT_EQ(FilasPintadas(256), (std::vector<std::int32_t>{344, 446}));
    for (std::int32_t k = 0; k < 255; ++k) ASSERT_TRUE(Pintado(256 + k, 344 - k)) << k;
    for (std::int32_t k = 0; k < 66; ++k) ASSERT_TRUE(Pintado(256 - k, 446 + k)) << k;
    EXPECT_EQ(Cuenta(), 255 + 66);  // the left half leaves the surface at row 511

    s.Clear(clBlanco32);
    Dibuja({100, 300}, {200, 250}, tfLinea);  // both left, slope -1/2
    // The left half runs from row 222 at column 256 to row 350 at column 0;
    // the right half starts at round(222 - 51.2) = 171 and heads for row
    // round(43.5) = 44 at column 511.
    EXPECT_EQ(FilasPintadas(256), (std::vector<std::int32_t>{171, 222}));
    EXPECT_EQ(FilasPintadas(255), (std::vector<std::int32_t>{223}));
    EXPECT_EQ(FilasPintadas(257), (std::vector<std::int32_t>{171}));
    EXPECT_TRUE(Pintado(100, 300));
    EXPECT_TRUE(Pintado(200, 250));
    EXPECT_TRUE(FilasPintadas(0).empty());
    EXPECT_TRUE(FilasPintadas(511).empty());
    EXPECT_EQ(Cuenta(), 256 + 255);
}

TEST_F(DibujaTiraPerdidaTest, LineaConPIgualAQBlanqueaLaSuperficie)
{
    s.FillRect(0, 0, 512, 512, clGrisEjes32);
    Dibuja({300, 300}, {300, 300}, tfLinea);
    for (std::int32_t y = 0; y < 512; y += 7)
        for (std::int32_t x = 0; x < 512; x += 5) ASSERT_EQ(s.Pixel(x, y), clBlanco32);
    EXPECT_EQ(s.Pixel(511, 511), clBlanco32);
}

TEST_F(DibujaTiraPerdidaTest, LaBolaAlOtroLadoTieneElCentroDosUnidadesMasLejos)
{
    // Radius 232.4 pixels from (200,256): on the right it reaches column 330
    // (74 + 102.4 + 56 = 232.4, closed), on the left it is the whole disk.
    Dibuja({200, 256}, {330, 256}, tfBolaCentroPunto);
    EXPECT_TRUE(Pintado(330, 256));
    EXPECT_FALSE(Pintado(331, 256));
    EXPECT_TRUE(Pintado(0, 256));
    EXPECT_TRUE(Pintado(255, 31));  // 55^2 + 225^2 <= 232.4^2
    EXPECT_FALSE(Pintado(255, 30));
    EXPECT_TRUE(Pintado(256, 86));  // 158.4^2 + 170^2 <= 232.4^2
    EXPECT_FALSE(Pintado(256, 85));

    s.Clear(clBlanco32);
    // Radius 2: from 0.5 left of the axis the right side is out of reach.
    DibujaTiraPerdida(contexto, {230, 100}, {230, 100}, tfBolaFijadoRadio, 2.0);
    for (std::int32_t x = 256; x < 512; ++x) ASSERT_TRUE(FilasPintadas(x).empty()) << x;
    EXPECT_TRUE(Pintado(230, 100));
    EXPECT_TRUE(Pintado(255, 100));
}

}  // namespace
