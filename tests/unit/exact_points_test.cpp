// World points typed by the user, to the pixels they round to: the frame's
// rounding rule, the reading of typed coordinates, and the frame of a metric
// not yet chosen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/exact_points.h"
#include "session/figures/voronoi.h"
#include "session/session.h"

namespace {

struct PuntosDelPlanoTest : ::testing::Test {
};

// Ten world units across 512 pixels make 5/512 for half of one. Since that is an exact double, 3 *
// kMedio is a true tie (column 257.5) and the rounding rule alone decides the case.
constexpr double kMedio = 0.009765625;  // half a pixel, exact in binary
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Caso {
    bool semiplano;
    double x, y;
    // Empty when the point must be refused: its rounded pixel is off the 512 by 512 surface, or a
    // coordinate is not finite.
    std::optional<TPoint> pixel;
};

TEST_F(PuntosDelPlanoTest, CadaPuntoVaAlPixelDeEsquinaMasCercanaConLosEmpatesAlPar)
{
    // Columns are 256 + 51.2 x; rows are 256 - 51.2 y in the default frame and 512 - 51.2 y in the
    // half-plane, so (1, 2) gives 307.2 and 153.6. The range check has to come after the rounding:
    // -0.5 goes to the even 0 and is kept, while 511.5 goes to the even 512 and is off the
    // surface.
    const Caso casos[] = {
        {false, 0, 0, TPoint{256, 256}},             // the origin
        {false, -5, 5, TPoint{0, 0}},                // top-left corner
        {false, 4.98046875, -4.98046875, TPoint{511, 511}},
        {false, 1, 2, TPoint{307, 154}},             // 307.2 down, 153.6 up
        {false, kMedio, -kMedio, TPoint{256, 256}},  // 256.5 both: to the even 256
        {false, 3 * kMedio, -3 * kMedio, TPoint{258, 258}},  // 257.5: to 258
        {false, -kMedio, kMedio, TPoint{256, 256}},  // 255.5: to 256
        {false, -5 - kMedio, 5 + kMedio, TPoint{0, 0}},  // -0.5: to 0, on the surface
        {false, -5.01, 0, std::nullopt},             // -0.512: to -1
        {false, 4.99, 0, TPoint{511, 256}},          // 511.488
        {false, 5 - kMedio, 0, std::nullopt},        // 511.5: to 512, off
        {false, 0, -5 + kMedio, std::nullopt},       // row 511.5: to 512, off
        {false, 5, 5, std::nullopt},
        {true, 0, 5, TPoint{256, 256}},              // the half-plane's middle
        {true, -5, 10, TPoint{0, 0}},
        {true, 0, 0.01953125, TPoint{256, 511}},     // the lowest row
        {true, 0, 0.0098, TPoint{256, 511}},         // row 511.498
        {true, 0, kMedio, std::nullopt},             // row 511.5: to 512, the boundary
        {true, 0, 0, std::nullopt},                  // y = 0 is row 512
        {true, 0, -1, std::nullopt},
        {true, 0, 10 + kMedio, TPoint{256, 0}},      // row -0.5: to 0
        {false, std::nan(""), 0, std::nullopt},
        {false, 0, kInf, std::nullopt},
        {false, -1e300, 0, std::nullopt},
    };
    for (const Caso& c : casos) {
        const TMarco& marco = c.semiplano ? MarcoSemiplano : MarcoPorDefecto;
        // Compared as optionals, so a case that expects nullopt fails on any pixel at all.
        EXPECT_EQ(marco.PuntoAPixel({c.x, c.y}), c.pixel)
            << (c.semiplano ? "half-plane " : "default ") << c.x << ", " << c.y;
    }
}

TEST_F(PuntosDelPlanoTest, ElPuntoDeCadaPixelVuelveASuPixel)
{
    for (bool semiplano : {false, true}) {
        const TMarco& marco = semiplano ? MarcoSemiplano : MarcoPorDefecto;
        // Counted instead of asserted pixel by pixel, so a broken frame gives one message and not
        // up to 262144. An empty result also differs from TPoint{x, y}, so a pixel whose own point
        // is refused counts as a failure.
        int fallos = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) fallos += marco.PuntoAPixel(marco.PixelAPunto(x, y)) != TPoint{x, y};
        EXPECT_EQ(fallos, 0) << (semiplano ? "half-plane" : "default");
    }
}

TEST_F(PuntosDelPlanoTest, LosPuntosEscritosAdmitenComaYDicenQueFalla)
{
    const TMarco& marco = MarcoPorDefecto;
    // A comma or a dot marks the decimals and blanks around the number are ignored. The point
    // falls at 332.8 and 371.2, so at pixel (333, 371).
    EXPECT_EQ(LeePuntoEscrito(marco, "1,5", " -2.25 ", "centro").pixel, marco.PuntoAPixel({1.5, -2.25}));
    EXPECT_EQ(LeePuntoEscrito(marco, "1,5", "2", "centro").mensaje, "");

    struct Mal {
        const char *x, *y, *mensaje;
    };
    // Each pair is wrong in one way: empty, only blanks, a word, two separators, a text too long
    // to quote whole (20 of its 25 characters are kept), and two good numbers whose point is off
    // the surface, where the message gives the frame's ranges.
    for (const Mal& m : {Mal{"", "1", "Falta la x del centro."},
                         Mal{"1", "  ", "Falta la y del centro."},
                         Mal{"uno", "1", "La x del centro no es un número: 'uno'."},
                         Mal{"1,5.2", "1", "La x del centro no es un número: '1,5.2'."},
                         Mal{"1", "0123456789abcdefghijklmno", "La y del centro no es un número: '0123456789abcdefghij...'."},
                         Mal{"6", "0", "El centro (6, 0) cae fuera del dibujo: x de -5 a 5, y de -5 a 5."}}) {
        const TPuntoEscrito p = LeePuntoEscrito(marco, m.x, m.y, "centro");
        EXPECT_FALSE(p.pixel) << m.x << " " << m.y;
        EXPECT_EQ(p.mensaje, m.mensaje);
    }

    EXPECT_EQ(LeePuntoEscrito(MarcoSemiplano, "0", "0", "extremo p").mensaje,
              "El extremo p (0, 0) cae fuera del dibujo: x de -5 a 5, y de 0 a 10 "
              "(y = 0 es el borde del semiplano, fuera de él).");
    // Row 512 - 1.024 = 510.976 rounds to 511, the lowest one, so a point just above the boundary
    // is still accepted.
    EXPECT_EQ(LeePuntoEscrito(MarcoSemiplano, "0", "0,02", "extremo p").pixel, (TPoint{256, 511}));
}

// A kind of sites takes one point, a site, and its drag adds it.
TEST_F(PuntosDelPlanoTest, UnSitioEsUnPuntoQueAnadeUnSitio)
{
    // The kind takes one point, so the empty texts of the second must not be reported as missing.
    const TLecturaPuntos l =
        LeePuntosExactos(MarcoDeMetrica(mTaxi), FiguraVoronoi, {"1", "2", "", ""});
    EXPECT_EQ(l.cuantos, 1);
    EXPECT_EQ(l.nombres[0], "Sitio:");
    EXPECT_EQ(l.mensaje, "");
    EXPECT_NE(l.nota.find("sitio más del diagrama de Voronoi"), std::string::npos) << l.nota;
    EXPECT_EQ(l.Desde(), (TPoint{307, 154}));
    EXPECT_EQ(l.Hasta(), l.Desde());
    TSesion s;
    s.Ejecuta(TComando::Figura(tfVoronoi));
    // A site is already there, so the next drag shows that the typed one is added after it and
    // does not replace it.
    s.Ejecuta(TComando::Arrastre({10, 10}, {10, 10}));
    s.Ejecuta(TComando::Arrastre(l.Desde(), l.Hasta()));
    EXPECT_EQ(s.Sitios(), (std::vector<TPoint>{{10, 10}, {307, 154}}));
}

TEST_F(PuntosDelPlanoTest, CadaMetricaConvierteEnSuMarco)
{
    // The same world point (0, 5) is the middle of the half-plane's frame and the top row of the
    // taxicab's, so a wrong choice of frame shows at once.
    EXPECT_EQ(MarcoDeMetrica(mHiperbolica).PuntoAPixel({0, 5}), (TPoint{256, 256}));
    EXPECT_EQ(DescribePixel(MarcoDeMetrica(mHiperbolica), {256, 511}), "píxel (256, 511) = (0.000, 0.020)");
    EXPECT_EQ(MarcoDeMetrica(mTaxi).PuntoAPixel({0, 5}), (TPoint{256, 0}));
    EXPECT_EQ(MarcoDeMetrica(mTaxi).PuntoAPixel({0, 0}), (TPoint{256, 256}));
}

}  // namespace
