// What the drawing tests share: a fresh white surface and a drawing context
// on it with the default frame, the figure colour and one metric's
// distances, and the pixel counts the tests check figures with.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "plane/context.h"
#include "plane/surface.h"
#include "plane/types.h"

// The figure colour of the tests: opaque, and neither white, red nor the axes' grey.
inline constexpr TColor32 kColor = 0xFF3366CCu;

// Pixels of colour c on the whole surface t.
inline int Cuenta(const TBitmap32& t, TColor32 c)
{
    int n = 0;
    for (int y = 0; y < LadoSuperficie; ++y)
        for (int x = 0; x < LadoSuperficie; ++x) n += t.Pixel(x, y) == c;
    return n;
}

// Pixels of t that are not kColor where dentro(x, y) holds and white
// elsewhere: their count and the first few, "" when there are none.
template <class F>
std::string Diferencias(const TBitmap32& t, F dentro)
{
    std::ostringstream r;
    int n = 0;
    for (int y = 0; y < LadoSuperficie; ++y)
        for (int x = 0; x < LadoSuperficie; ++x)
            if (t.Pixel(x, y) != (dentro(x, y) ? kColor : clBlanco32) && n++ < 5)
                r << " (" << x << "," << y << ")=" << std::hex << t.Pixel(x, y) << std::dec;
    if (n > 0) r << " of " << n;
    return r.str();
}

// Whether the pens of a and b stand at the same place, seen as the next line
// sees it: lines from each pen to three points far off the surface, one in
// each direction, drawn over the same pixels (a's), write the same pixels.
inline ::testing::AssertionResult MismaPluma(const TBitmap32& a, const TBitmap32& b)
{
    constexpr TColor32 kTinta = 0xFF0A0B0Cu;
    for (const TPoint destino : {TPoint{-700, -650}, TPoint{1300, 200}, TPoint{300, 1400}}) {
        TBitmap32 desdeA(a), desdeB(b);  // a copy keeps the pen
        std::copy(a.Bits(), a.Bits() + LadoSuperficie * LadoSuperficie, desdeB.Bits());
        desdeA.PenColor = desdeB.PenColor = kTinta;
        desdeA.LineTo(destino.X, destino.Y);
        desdeB.LineTo(destino.X, destino.Y);
        for (int y = 0; y < LadoSuperficie; ++y)
            for (int x = 0; x < LadoSuperficie; ++x)
                if (desdeA.Pixel(x, y) != desdeB.Pixel(x, y))
                    return ::testing::AssertionFailure() << "the lines to (" << destino.X << "," << destino.Y
                                                         << ") differ at (" << x << "," << y << ")";
    }
    return ::testing::AssertionSuccess();
}

// Whether the pen of s stands at p (as MismaPluma sees it).
inline ::testing::AssertionResult PlumaEn(const TBitmap32& s, TPoint p)
{
    TBitmap32 desdeP(s);
    desdeP.MoveTo(p.X, p.Y);
    return MismaPluma(s, desdeP) << " (the pen should be at " << p.X << "," << p.Y << ")";
}

// A test on the surface s, drawn through contexto: the default frame, the
// metric of the two distances and ColorFigura = kColor.
template <TDistanciaReal Distancia, TDistanciaPixel DistanciaPixel>
struct SuperficieTest : ::testing::Test {
    TBitmap32 s;
    TContexto contexto{MarcoPorDefecto, Distancia, DistanciaPixel, kColor, &s};
    const TMarco& marco = contexto.marco;

    bool Pintado(int x, int y) const { return s.Pixel(x, y) == kColor; }
    // Pixels of colour c on the whole surface.
    int Cuenta(TColor32 c = kColor) const { return ::Cuenta(s, c); }
    // Painted pixels of columns x1..x2-1, rows y1..y2-1.
    int Cuenta(int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += Pintado(x, y);
        return n;
    }
};
