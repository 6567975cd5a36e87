/*
 * Checks how a scene is put together: PintaEjesMetrica draws the grey guide lines of a metric, and
 * DibujaEscena puts those lines, the figure and red crosses in place of whatever the surface held.
 * The axis tests count grey pixels in the default and half-plane frames. The scene tests pass the
 * metric and the drawing function separately, so one metric's axes can lie under a Euclidean
 * figure.
 */
#include <gtest/gtest.h>

#include "metrics/euclidean.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "session/redraw.h"
#include "surface_fixture.h"

namespace {

struct EjesTest : ::testing::Test {
};

TEST_F(EjesTest, CadaMetricaSusLineasGrises)
{
    const TMarco& marco = MarcoPorDefecto;
    struct Caso { TMetrica m; bool fila256, columna256; };
    const Caso casos[] = {
        {mCorreos, true, true},   {mRadial, true, true},      {mPuerta, true, true},
        {mAscensor, true, false}, {mTierraMar, true, false},  {mTiraPerdida, false, true},
        {mEuclidea, false, false}, {mTaxi, false, false},     {mAjedrez, false, false},
        {mDiscreta, false, false}, {mToro, false, false},
    };
    for (const Caso& c : casos) {
        TBitmap32 s;
        PintaEjesMetrica(s, c.m, marco);
        // A full row and a full column share pixel (256, 256), so a metric with both has 512 + 512
        // - 1 = 1023 grey pixels.
        const int esperado = (c.fila256 ? 512 : 0) + (c.columna256 ? 512 : 0) - (c.fila256 && c.columna256);
        EXPECT_EQ(Cuenta(s, clGrisEjes32), esperado) << c.m;
        EXPECT_EQ(s.Pixel(0, 256) == clGrisEjes32, c.fila256) << c.m;
        EXPECT_EQ(s.Pixel(511, 256) == clGrisEjes32, c.fila256) << c.m;
        EXPECT_EQ(s.Pixel(256, 0) == clGrisEjes32, c.columna256) << c.m;
        EXPECT_EQ(s.Pixel(256, 511) == clGrisEjes32, c.columna256) << c.m;
        EXPECT_EQ(s.PenColor, clGrisEjes32);
    }
}

TEST_F(EjesTest, ElCuadradoDeLaMesetaEsCerrado)
{
    const TMarco& marco = MarcoPorDefecto;
    TBitmap32 s;
    PintaEjesMetrica(s, mMeseta, marco);
    for (TPoint esquina : {TPoint{205, 205}, TPoint{205, 307}, TPoint{307, 307}, TPoint{307, 205}})
        EXPECT_EQ(s.Pixel(esquina.X, esquina.Y), clGrisEjes32);
    // Corners 205 and 307 are 102 pixels apart, and each side counts one of its two corners,
    // giving 408. An open outline would fall short.
    EXPECT_EQ(Cuenta(s, clGrisEjes32), 4 * 102);
    EXPECT_EQ(s.Pixel(256, 256), clBlanco32);
}

TEST_F(EjesTest, EnElSemiplanoElEjeHorizontalQuedaFuera)
{
    const TMarco& marco = MarcoSemiplano;
    TBitmap32 s;
    PintaEjesMetrica(s, mAscensor, marco);  // row 512 is off the surface
    EXPECT_EQ(Cuenta(s, clGrisEjes32), 0);
    PintaEjesMetrica(s, mHiperbolica, marco);
    EXPECT_EQ(Cuenta(s, clGrisEjes32), 0);
}

struct EscenaTest : SuperficieTest<DistanciaEuclidea, DistanciaPixelEuclidea> {
    void Dibuja(TMetrica m, TTipoFigura tipo, TPoint p, TPoint q, double radio, bool soloInicio)
    {
        // DibujaEscena may move the starting point, so it gets a copy, and the result is kept for
        // the tests to read.
        TPoint inicial = p;
        DibujaEscena(contexto, m, DibujaEuclidea, tipo, inicial, q, radio, soloInicio);
        ultimoInicial = inicial;
    }
    TPoint ultimoInicial{};
};

TEST_F(EscenaTest, LoQueSeVeSegunElTipoYSoloInicio)
{
    const TPoint p{100, 100}, q{140, 130};
    const double d = DistanciaPixelEuclidea(marco, p, q);
    struct Caso { TTipoFigura tipo; bool soloInicio; bool figura; int cruces; };
    // cruces is the number of crosses expected: 2 for p and q, 1 for p alone. With soloInicio the
    // figure is missing, and a line loses even the cross at p.
    const Caso casos[] = {
        {tfBolaCentroPunto, false, true, 2}, {tfBolaCentroPunto, true, false, 1},
        {tfSegmento, false, true, 2},        {tfSegmento, true, false, 1},
        {tfLinea, false, true, 2},           {tfLinea, true, false, 0},
    };
    for (const Caso& c : casos) {
        s.Clear(0xFF000000u);  // whatever was there goes
        Dibuja(mCorreos, c.tipo, p, q, d, c.soloInicio);
        EXPECT_EQ(Cuenta(kColor) > 0, c.figura) << c.tipo << " " << c.soloInicio;
        EXPECT_EQ(s.Pixel(p.X, p.Y) == clRojo32, c.cruces >= 1) << c.tipo;
        EXPECT_EQ(s.Pixel(q.X, q.Y) == clRojo32, c.cruces == 2) << c.tipo;
        // mCorreos has both axes, and no figure here reaches this pixel: the line crosses column
        // 256 at row 217.
        EXPECT_EQ(s.Pixel(256, 5), clGrisEjes32);  // the axes under every figure
        EXPECT_EQ(Cuenta(0xFF000000u), 0);
    }
}

TEST_F(EscenaTest, LaBolaDeRadioFijoSeCentraEnElPuntero)
{
    Dibuja(mEuclidea, tfBolaFijadoRadio, {10, 10}, {300, 200}, 0.5, false);
    EXPECT_EQ(ultimoInicial, (TPoint{300, 200}));
    // 0.5 units are 25.6 pixels, so 20 below the centre is inside.
    EXPECT_EQ(s.Pixel(300, 220), kColor);
    EXPECT_EQ(s.Pixel(300, 200), clRojo32);
    EXPECT_EQ(s.Pixel(10, 10), clBlanco32);
    Dibuja(mEuclidea, tfBolaFijadoRadio, {10, 10}, {300, 200}, 0, true);  // radius 0: marker only
    EXPECT_EQ(Cuenta(kColor), 0);
    EXPECT_EQ(Cuenta(clRojo32), 11);
}

}  // namespace
