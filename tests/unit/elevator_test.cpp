#include <gtest/gtest.h>

#include <vector>

#include "metrics/elevator.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "session/redraw.h"
#include "surface_fixture.h"

namespace {

struct AscensorTest : SuperficieTest<DistanciaAscensor, DistanciaPixelAscensor> {
    // Rows desde..hasta (inclusive) of column x.
    void ColumnaEs(int x, int desde, int hasta, TColor32 c) const
    {
        for (int y = desde; y <= hasta; ++y) ASSERT_EQ(s.Pixel(x, y), c) << x << "," << y;
    }
    void FilaEs(int y, int desde, int hasta, TColor32 c) const
    {
        for (int x = desde; x <= hasta; ++x) ASSERT_EQ(s.Pixel(x, y), c) << x << "," << y;
    }
};

TEST_F(AscensorTest, DistanciaPixelBajaAlEjeSalvoEnLaMismaVertical)
{
    struct Caso { TPoint p, q; double d; };
    for (const Caso c : {Caso{{100, 200}, {100, 300}, 1.953125},            // straight up the column
                         Caso{{100, 200}, {150, 300}, 2.9296875},           // 56 + 50 + 44
                         Caso{{100, 200}, {101, 200}, 113 * 0.01953125},    // next column: 56 + 1 + 56
                         Caso{{0, 256}, {511, 256}, 511 * 0.01953125},      // along the axis
                         Caso{{300, 40}, {300, 40}, 0}}) {
        EXPECT_EQ(DistanciaPixelAscensor(marco, c.p, c.q), c.d) << c.p.X << "," << c.p.Y << " " << c.q.X << "," << c.q.Y;
        EXPECT_EQ(DistanciaPixelAscensor(marco, c.q, c.p), c.d);
    }
}

TEST_F(AscensorTest, DistanciaRealConfundeAbscisasMuyCercanas)
{
    struct Caso { TPuntoReal p, q; double d; };
    for (const Caso c : {Caso{{1, 2}, {1, -3}, 5}, Caso{{1, 2}, {4, -3}, 8}, Caso{{1, 2}, {1 + 1e-13, 5}, 3},
                         Caso{{1, 2}, {1 + 1e-11, 5}, 7 + 1e-11}, Caso{{-2, 0}, {3, 0}, 5}}) {
        EXPECT_DOUBLE_EQ(DistanciaAscensor(c.p, c.q), c.d) << c.p.x << "," << c.p.y << " " << c.q.x;
    }
}

TEST_F(AscensorTest, BolaQueNoLlegaAlEjeEsUnTrozoDeSuColumna)
{
    // Radius 1 at world height ~3.05: 51 rows each way, the last one left out.
    DibujaAscensor(contexto, {100, 100}, {100, 100}, tfBolaFijadoRadio, 1);
    ColumnaEs(100, 49, 150, kColor);
    EXPECT_EQ(s.Pixel(100, 48), clBlanco32);
    EXPECT_EQ(s.Pixel(100, 151), clBlanco32);
    EXPECT_EQ(Cuenta(kColor), 102);
}

TEST_F(AscensorTest, BolaBajoElEjeEsRomboYTrozoHaciaAbajo)
{
    // Radius 2 at world height -0.859375: 1.140625 left at the axis, 58 pixels;
    // diamond (158,256) (100,314) (42,256) (100,198), then rows 315..401.
    DibujaAscensor(contexto, {100, 300}, {100, 300}, tfBolaFijadoRadio, 2);
    ColumnaEs(100, 199, 313, kColor);  // the diamond's vertical diagonal
    FilaEs(256, 43, 157, kColor);      // its horizontal one
    for (TPoint dentro : {TPoint{70, 240}, TPoint{130, 270}, TPoint{100, 300}, TPoint{120, 220}})
        EXPECT_EQ(s.Pixel(dentro.X, dentro.Y), kColor) << dentro.X << "," << dentro.Y;
    ColumnaEs(100, 315, 401, kColor);  // the piece beyond the diamond
    ColumnaEs(100, 402, 511, clBlanco32);
    // Well outside: above the top vertex, beyond the side vertices, off the
    // diamond's edges, beside the piece.
    ColumnaEs(100, 0, 196, clBlanco32);
    for (TPoint fuera : {TPoint{160, 256}, TPoint{40, 256}, TPoint{140, 220}, TPoint{60, 295}, TPoint{99, 330},
                         TPoint{101, 380}})
        EXPECT_EQ(s.Pixel(fuera.X, fuera.Y), clBlanco32) << fuera.X << "," << fuera.Y;
}

TEST_F(AscensorTest, BolaSobreElEjeTieneElTrozoHaciaArriba)
{
    // Mirror image: height 0.859375, same diamond, piece from row 197 up to 111.
    DibujaAscensor(contexto, {100, 212}, {100, 212}, tfBolaFijadoRadio, 2);
    ColumnaEs(100, 111, 197, kColor);
    EXPECT_EQ(s.Pixel(100, 110), clBlanco32);
    ColumnaEs(100, 199, 313, kColor);
    ColumnaEs(100, 316, 511, clBlanco32);
    EXPECT_EQ(s.Pixel(100, 256), kColor);
}

TEST_F(AscensorTest, SegmentoBajaPorElEjeYSube)
{
    const TPoint p{100, 200}, q{300, 400};
    DibujaAscensor(contexto, p, q, tfSegmento, DistanciaPixelAscensor(marco, p, q));
    ColumnaEs(100, 200, 256, kColor);
    FilaEs(256, 100, 299, kColor);
    ColumnaEs(300, 256, 399, kColor);
    EXPECT_EQ(s.Pixel(300, 400), clBlanco32);  // q is left to its marker
    EXPECT_EQ(Cuenta(kColor), 56 + 200 + 144);

    s.Clear(clBlanco32);
    DibujaAscensor(contexto, {100, 200}, {100, 300}, tfSegmento, 1.953125);  // one column: straight
    ColumnaEs(100, 200, 299, kColor);
    EXPECT_EQ(Cuenta(kColor), 100);
}

TEST_F(AscensorTest, LineaEnUnaColumna)
{
    // Opposite sides of the axis: only the column.
    DibujaAscensor(contexto, {100, 100}, {100, 400}, tfLinea, DistanciaPixelAscensor(marco, {100, 100}, {100, 400}));
    ColumnaEs(100, 0, 511, kColor);
    EXPECT_EQ(Cuenta(kColor), 512);
    // Same side, or one of them on the axis: the whole plane, axis included.
    struct Caso { TPoint p, q; };
    for (const Caso c : {Caso{{100, 100}, {100, 200}}, Caso{{100, 400}, {100, 300}}, Caso{{100, 256}, {100, 400}},
                         Caso{{100, 100}, {100, 256}}}) {
        s.Clear(clBlanco32);
        PintaEjesMetrica(s, mAscensor, marco);
        DibujaAscensor(contexto, c.p, c.q, tfLinea, DistanciaPixelAscensor(marco, c.p, c.q));
        EXPECT_EQ(Cuenta(kColor), 512 * 512) << c.p.Y << " " << c.q.Y;
    }
}

TEST_F(AscensorTest, LineaDeUnPuntoDelEjeLlenaElSemiplano)
{
    // Every column left of 100, the axis from 100 to 299, column 300 from the
    // top border down to row 255; drawn the same whichever end is pressed.
    for (bool invertida : {false, true}) {
        s.Clear(clBlanco32);
        TPoint p{100, 256}, q{300, 100};
        if (invertida) std::swap(p, q);
        DibujaAscensor(contexto, p, q, tfLinea, DistanciaPixelAscensor(marco, p, q));
        for (int x = 0; x < 100; ++x) ColumnaEs(x, 0, 511, kColor);
        ColumnaEs(100, 0, 255, clBlanco32);
        ColumnaEs(100, 257, 511, clBlanco32);
        FilaEs(256, 100, 299, kColor);
        ColumnaEs(300, 0, 255, kColor);
        ColumnaEs(300, 256, 511, clBlanco32);
        EXPECT_EQ(Cuenta(kColor), 100 * 512 + 200 + 256) << invertida;
    }
    // The right end on the axis: every column from its own to the right edge.
    s.Clear(clBlanco32);
    DibujaAscensor(contexto, {100, 400}, {300, 256}, tfLinea, DistanciaPixelAscensor(marco, {100, 400}, {300, 256}));
    ColumnaEs(100, 257, 511, kColor);
    ColumnaEs(100, 0, 255, clBlanco32);
    FilaEs(256, 100, 299, kColor);
    for (int x = 300; x < 512; ++x) ColumnaEs(x, 0, 511, kColor);
    EXPECT_EQ(Cuenta(kColor), 255 + 200 + 212 * 512);
}

TEST_F(AscensorTest, LineaFueraDelEjeLlegaAlBorde)
{
    // a below the axis runs from the bottom row, b above it from the top row;
    // neither column crosses the axis.
    const TPoint a{50, 400}, b{450, 100};
    DibujaAscensor(contexto, b, a, tfLinea, DistanciaPixelAscensor(marco, b, a));
    ColumnaEs(50, 256, 511, kColor);
    ColumnaEs(50, 0, 255, clBlanco32);
    FilaEs(256, 50, 449, kColor);
    ColumnaEs(450, 0, 255, kColor);
    ColumnaEs(450, 256, 511, clBlanco32);
    EXPECT_EQ(Cuenta(kColor), 256 + 400 + 256 - 1);
}

}  // namespace
