#include <gtest/gtest.h>

#include "metrics/euclidean.h"
#include "plane/context.h"
#include "plane/sampled.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

// A pixel distance on a grid of whole units, so that exact ties are easy to
// build: the taxi distance of pixels, 1 per pixel step.
double Rejilla(const TMarco&, TPoint p, TPoint q) { return std::abs(p.X - q.X) + std::abs(p.Y - q.Y); }

// Only the pixel distance: sampling never asks for the exact one.
using MuestreoTest = SuperficieTest<nullptr, Rejilla>;

TEST_F(MuestreoTest, LaBolaEsCerrada)
{
    BolaPorMuestreo(contexto, {100, 100}, 3);
    EXPECT_EQ(Cuenta(), 25);  // |dx| + |dy| <= 3
    EXPECT_EQ(s.Pixel(103, 100), kColor);
    EXPECT_EQ(s.Pixel(102, 102), clBlanco32);
    s.Clear(clBlanco32);
    BolaPorMuestreo(contexto, {0, 0}, 0);
    EXPECT_EQ(Cuenta(), 1);
    s.Clear(clBlanco32);
    BolaPorMuestreo(contexto, {0, 0}, -1);
    EXPECT_EQ(Cuenta(), 0);
}

TEST_F(MuestreoTest, ElSegmentoTieneCotaEstricta)
{
    SegmentoPorMuestreo(contexto, {10, 10}, {13, 12}, 5);
    EXPECT_EQ(Cuenta(), 4 * 3);  // the whole rectangle
    s.Clear(clBlanco32);
    SegmentoPorMuestreo(contexto, {10, 10}, {10, 10}, 0);
    EXPECT_EQ(Cuenta(), 1);
    // The pixels of the segment sum to exactly 1, which is d + 1e-6: out.
    s.Clear(clBlanco32);
    contexto.distanciaPixel = [](const TMarco&, TPoint p, TPoint q) { return Rejilla(MarcoPorDefecto, p, q) * 0.5; };
    SegmentoPorMuestreo(contexto, {10, 10}, {12, 10}, 1.0 - 1e-6);
    EXPECT_EQ(Cuenta(), 0);
}

TEST_F(MuestreoTest, ProlongacionesMasSegmentoFormanLaLinea)
{
    s.Clear(0xFF000000u);
    ProlongacionesPorMuestreo(contexto, {50, 50}, {50, 50}, 0);  // p = q clears, paints nothing
    EXPECT_EQ(Cuenta(), 0);
    EXPECT_EQ(s.Pixel(0, 0), clBlanco32);
    SegmentoPorMuestreo(contexto, {50, 50}, {50, 50}, 0);
    EXPECT_EQ(Cuenta(), 1);

    s.Clear(clBlanco32);
    contexto.distanciaPixel = DistanciaPixelEuclidea;
    const TPoint p{100, 200}, q{140, 200};
    const double d = DistanciaPixelEuclidea(marco, p, q);
    ProlongacionesPorMuestreo(contexto, p, q, d);
    EXPECT_EQ(s.Pixel(p.X, p.Y), kColor);  // a = 0, b = d passes the first test
    EXPECT_EQ(s.Pixel(q.X, q.Y), kColor);
    EXPECT_EQ(s.Pixel(0, 200), kColor);
    EXPECT_EQ(s.Pixel(511, 200), kColor);
    EXPECT_EQ(s.Pixel(120, 200), clBlanco32);  // between p and q: the segment's job
    EXPECT_EQ(s.Pixel(0, 201), clBlanco32);
    SegmentoPorMuestreo(contexto, p, q, d);
    EXPECT_EQ(Cuenta(), 512);
}

}  // namespace
