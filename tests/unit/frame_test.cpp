/*
 * Checks the conversions between pixels and world coordinates in the plane's two frames. Pixels
 * become points through PixelAPunto, and world lengths become pixels through LongitudAPixeles,
 * each compared with worked values. The expected coordinates are multiples of 10/512, exact in
 * binary, so they are compared without a tolerance.
 */
#include <gtest/gtest.h>

#include "plane/context.h"

namespace {

struct MarcoTest : ::testing::Test {
};

TEST_F(MarcoTest, PixelAPuntoEsLaEsquinaSuperiorIzquierda)
{
    const TMarco& marco = MarcoPorDefecto;
    struct Caso { std::int32_t x, y; double wx, wy; };
    for (const Caso c : {Caso{0, 0, -5, 5}, Caso{256, 256, 0, 0}, Caso{511, 511, 4.98046875, -4.98046875},
                         Caso{-1, 512, -5.01953125, -5}}) {
        const TPuntoReal w = marco.PixelAPunto(c.x, c.y);
        EXPECT_EQ(w.x, c.wx) << c.x << "," << c.y;
        EXPECT_EQ(w.y, c.wy) << c.x << "," << c.y;
        const TPuntoReal w2 = marco.PixelAPunto(TPoint{c.x, c.y});
        EXPECT_EQ(w2.x, w.x);
        EXPECT_EQ(w2.y, w.y);
    }
}

TEST_F(MarcoTest, EnElSemiplanoTodoPixelQuedaSobreElBorde)
{
    const TMarco& marco = MarcoSemiplano;
    EXPECT_EQ(marco.PixelAPunto(256, 511).x, 0);
    // Row 511 gives 10 - 511·10/512 = 0.01953125; y = 0 would need row 512.
    EXPECT_EQ(marco.PixelAPunto(256, 511).y, 0.01953125);
    EXPECT_EQ(marco.PixelAPunto(0, 0).x, -5);
    EXPECT_EQ(marco.PixelAPunto(0, 0).y, 10);
    EXPECT_EQ(marco.FilaOrigen, 512);
    EXPECT_EQ(marco.ColumnaOrigen, 256);
}

TEST_F(MarcoTest, LongitudAPixelesRedondeaMitadesAPar)
{
    const TMarco& marco = MarcoPorDefecto;
    struct Caso { double dx, dy; std::int32_t X, Y; };
    // One unit is 51.2 pixels: 0.048828125 gives 2.5 and 0.029296875 gives 1.5, and both become 2.
    for (const Caso c : {Caso{1, 1, 51, 51}, Caso{0.048828125, 0.048828125, 2, 2}, Caso{0.029296875, 0, 2, 0},
                         Caso{-1, -1, -51, -51}, Caso{0.0068359375, 0, 0, 0} /* 0.35 px */,
                         Caso{0.0693359375, 0, 4, 0} /* 3.55 px */}) {
        const TPoint p = marco.LongitudAPixeles(c.dx, c.dy);
        EXPECT_EQ(p.X, c.X) << c.dx;
        EXPECT_EQ(p.Y, c.Y) << c.dy;
    }
}

}  // namespace
