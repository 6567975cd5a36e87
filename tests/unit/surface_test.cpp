#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <iterator>
#include <set>
#include <utility>

#include "plane/marker.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

using Pixeles = std::set<std::pair<int, int>>;

// Pairs are (column, row). The match is exact, so a pixel blended with the background is left out.
Pixeles Pintados(const TBitmap32& s, TColor32 color)
{
    Pixeles r;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            if (s.Pixel(x, y) == color) r.insert({x, y});
    return r;
}

// The line rule walked step by step, exactly as stated: the reference for
// the closed form the surface uses to skip steps off the surface.
Pixeles LineaDeReferencia(long x0, long y0, long x1, long y1)
{
    Pixeles r;
    // Drops points off the surface but lets the walk go on, so clipping never alters the error
    // term or the pixels that follow.
    auto pon = [&](long x, long y) { if (x >= 0 && x < 512 && y >= 0 && y < 512) r.insert({int(x), int(y)}); };
    const long dx = x1 - x0, dy = y1 - y0;
    const long ax = std::labs(dx), ay = std::labs(dy);
    // A zero difference gives -1, which does no harm: the error then stays negative and that
    // coordinate never steps.
    const long sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    if (ax >= ay) {
        // From (10, 10) to (50, 30), ax = 40 and ay = 20, so e starts at 0. The first step paints
        // (10, 10), moves down a row and leaves e = -40; the next paints (11, 11) and brings e
        // back to 0. The walk goes on with (12, 11) and (13, 12). Run backwards, the same line has
        // row 10 at column 11, so direction matters.
        long e = 2 * ay - ax, y = y0;
        // Exactly ax steps starting at x0, so the end point is not painted.
        for (long x = x0, k = 0; k < ax; ++k, x += sx) {
            pon(x, y);
            if (e >= 0) { y += sy; e -= 2 * ax; }
            e += 2 * ay;
        }
    } else {
        // The same walk with the axes swapped, for lines steeper than the diagonal; exact
        // diagonals take the branch above.
        long e = 2 * ax - ay, x = x0;
        for (long y = y0, k = 0; k < ay; ++k, y += sy) {
            pon(x, y);
            if (e >= 0) { x += sx; e -= 2 * ay; }
            e += 2 * ax;
        }
    }
    return r;
}

TEST(LineTo, SigueBresenhamEnTodosLosOctantesYRecortaSinCambiarPixeles)
{
    struct Caso { int x0, y0, x1, y1; };
    const Caso casos[] = {
        {100, 100, 130, 110}, {100, 100, 110, 130}, {100, 100, 70, 110}, {100, 100, 90, 130},
        {100, 100, 70, 90},   {100, 100, 90, 70},   {100, 100, 130, 90}, {100, 100, 110, 70},
        {0, 0, 511, 511},     {511, 0, 0, 511},     {10, 10, 50, 30},    {50, 30, 10, 10},  // reverses differ
        {-300, 20, 900, 400}, {600, -50, -40, 700}, {5, -100000, 7, 100000}, {-100000, 3, 100000, 260},
        {256, 256, 256 + 3, 256 - 7}, {3, 3, 8, 8},
    };
    for (const Caso& c : casos) {
        TBitmap32 s;
        s.PenColor = 0xFF102030u;
        s.MoveTo(c.x0, c.y0);
        s.LineTo(c.x1, c.y1);
        EXPECT_EQ(Pintados(s, 0xFF102030u), LineaDeReferencia(c.x0, c.y0, c.x1, c.y1))
            << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        EXPECT_TRUE(PlumaEn(s, TPoint{c.x1, c.y1}));
    }
}

// Random lines from on and off the surface, in every direction: every pixel
// written is the rule's, and the written zone holds each of them.
TEST(LineTo, LineasAlAzarSiguenLaReglaYQuedanEnLaZonaEscrita)
{
    // A fixed seed, so a failing line comes up again on the next run.
    std::mt19937 azar(5);
    // cerca reaches 40 pixels beyond each edge; lejos goes thousands beyond, and a third of the
    // lines end there.
    std::uniform_int_distribution<int> cerca(-40, 551), lejos(-3000, 3500);
    for (int i = 0; i < 200; ++i) {
        const TPoint desde{cerca(azar), cerca(azar)};
        const TPoint hasta = i % 3 == 0 ? TPoint{lejos(azar), lejos(azar)} : TPoint{cerca(azar), cerca(azar)};
        TBitmap32 s;
        s.PenColor = 0xFF102030u;
        s.MoveTo(desde.X, desde.Y);
        s.LineTo(hasta.X, hasta.Y);
        // The reference's pixels, each painted and in the zone, and no others.
        const Pixeles esperados = LineaDeReferencia(desde.X, desde.Y, hasta.X, hasta.Y);
        SCOPED_TRACE(::testing::Message() << desde.X << "," << desde.Y << " -> " << hasta.X << "," << hasta.Y);
        const TBitmap32& v = s;
        // Equal counts, together with the loop below finding each expected pixel painted, leave no
        // room for an extra one.
        ASSERT_EQ(std::count(v.Bits(), v.Bits() + 512 * 512, 0xFF102030u), static_cast<long>(esperados.size()));
        for (const auto& [x, y] : esperados) {
            // The span is half-open and may be wider than the pixels painted; only that it
            // contains them is required.
            const TTramo t = s.ZonaEscrita().Tramo(y);
            ASSERT_EQ(v.Bits()[y * 512 + x], 0xFF102030u) << x << "," << y;
            ASSERT_TRUE(x >= t.Desde && x < t.Hasta) << x << "," << y;
        }
    }
}

TEST(LineTo, RectasHorizontalesYVerticalesDejanFueraElFinal)
{
    TBitmap32 s;
    s.PenColor = 0xFF000001u;
    s.MoveTo(10, 10);
    s.LineTo(10, 10);  // zero length: nothing
    EXPECT_TRUE(Pintados(s, 0xFF000001u).empty());
    s.MoveTo(0, 256);
    s.LineTo(512, 256);
    s.MoveTo(300, 511);
    s.LineTo(300, 400);
    const Pixeles p = Pintados(s, 0xFF000001u);
    // Row 256 is painted whole, since its excluded end is column 512. The vertical line covers
    // rows 511 down to 401, which is 111 pixels, and never meets that row.
    EXPECT_EQ(p.size(), 512u + 111u);
    EXPECT_TRUE(p.count({511, 256}));
    EXPECT_TRUE(p.count({300, 511}));
    EXPECT_FALSE(p.count({300, 400}));
}

TEST(LineTo, EscribeSinMezclar)
{
    TBitmap32 s;
    s.PenColor = 0x80FF0000u;  // half transparent: written as it is
    s.MoveTo(0, 0);
    s.LineTo(5, 0);
    EXPECT_EQ(s.Pixel(2, 0), 0x80FF0000u);
}

TEST(Rectangulos, FillRectExcluyeLaUltimaColumnaYFilaYFillRectSRecorta)
{
    TBitmap32 s;
    s.FillRect(10, 20, 13, 22, 0xFF000002u);
    EXPECT_EQ(Pintados(s, 0xFF000002u), (Pixeles{{10, 20}, {11, 20}, {12, 20}, {10, 21}, {11, 21}, {12, 21}}));
    // Clipping leaves columns 0 to 2 and rows 500 to 511, so 3 by 12 pixels.
    s.FillRectS(-50, 500, 3, 900, 0xFF000003u);
    EXPECT_EQ(Pintados(s, 0xFF000003u).size(), 3u * 12u);
    s.FillRectS(TRect{40, 40, 40, 90}, 0xFF000004u);  // empty
    s.FillRectS(90, 40, 80, 50, 0xFF000004u);         // reversed: empty
    EXPECT_TRUE(Pintados(s, 0xFF000004u).empty());
    s.SetPixelClipped(-1, 0, 0xFF000005u);
    s.SetPixelClipped(512, 0, 0xFF000005u);
    s.SetPixelClipped(511, 511, 0xFF000005u);
    EXPECT_EQ(Pintados(s, 0xFF000005u), (Pixeles{{511, 511}}));
}

TEST(Rectangulos, SetPixelsClippedEscribeYAnotaSoloSusPixeles)
{
    TBitmap32 s;
    s.Restaura(TFondo{});  // nothing written since
    // Three of the seven lie on the surface. The others must not stretch the recorded zone either:
    // (-1, 4) shares row 4 with two valid pixels, and (600, 2) has a valid row of its own.
    const TPoint pixeles[] = {{3, 4}, {-1, 4}, {600, 2}, {5, 512}, {511, 0}, {7, 4}, {0, -3}};
    s.SetPixelsClipped(pixeles, std::size(pixeles), 0xFF000006u);
    EXPECT_EQ(Pintados(s, 0xFF000006u), (Pixeles{{3, 4}, {511, 0}, {7, 4}}));
    EXPECT_EQ(s.ZonaEscrita().Tramo(4), (TTramo{3, 8}));
    EXPECT_EQ(s.ZonaEscrita().Tramo(0), (TTramo{511, 512}));
    // The area adds up span lengths, not painted pixels: columns 3 to 7 of row 4 count as 5,
    // though only two were written, plus 1 in row 0.
    EXPECT_EQ(s.ZonaEscrita().Area(), 6);
}

TEST(MarcaPunto, CruzAsimetricaRecortadaEnLasEsquinas)
{
    struct Caso { TPoint p; Pixeles esperado; };
    // The arms reach 3 pixels left and up but 2 right and down. Clipped, that leaves 5 pixels at
    // the top left corner and 7 at the bottom right.
    const Caso casos[] = {
        {{0, 0}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        {{511, 511}, {{508, 511}, {509, 511}, {510, 511}, {511, 511}, {511, 508}, {511, 509}, {511, 510}}},
        {{100, 50}, {{97, 50}, {98, 50}, {99, 50}, {100, 50}, {101, 50}, {102, 50},
                     {100, 47}, {100, 48}, {100, 49}, {100, 51}, {100, 52}}},
    };
    for (const Caso& c : casos) {
        TBitmap32 s;
        MarcaPunto(s, c.p);
        EXPECT_EQ(Pintados(s, clRojo32), c.esperado);
        // The marker leaves its red in the pen, so a caller that draws lines afterwards has to set
        // its own colour again.
        EXPECT_EQ(s.PenColor, clRojo32);
    }
}

TEST(ColorFigura, OpacoYNuncaConUnCanalA255)
{
    TGeneradorColores colores;
    colores.SiembraColores(12345);
    unsigned maximo[3] = {0, 0, 0};
    for (int i = 0; i < 20000; ++i) {
        const TColor32 c = colores.NuevoColorFigura();
        ASSERT_EQ(c >> 24, 0xFFu);
        // Takes the three low bytes in turn; the top one, the opacity, is checked above.
        for (int k = 0; k < 3; ++k) maximo[k] = std::max(maximo[k], (c >> (8 * k)) & 0xFFu);
    }
    for (unsigned m : maximo) EXPECT_EQ(m, 254u);  // the whole range 0..254 is reached
    // Seeding again after 20000 draws must restart the sequence: the next colour equals the first
    // from a separate generator with the same seed.
    colores.SiembraColores(7);
    const TColor32 a = colores.NuevoColorFigura();
    TGeneradorColores otros;
    otros.SiembraColores(7);
    EXPECT_EQ(otros.NuevoColorFigura(), a);
}

TEST(Poligono, RellenoParImparYContornoAntialiasado)
{
    TBitmap32 s;
    TPolygon32 estrella(true);
    // A pentagram: under the even-odd rule its centre is outside.
    const TPoint v[] = {{256, 100}, {350, 400}, {100, 210}, {412, 210}, {162, 400}};
    for (TPoint p : v) estrella.AddPixel(p);
    estrella.Draw(s, 0xFF204080u, 0xFF204080u);
    EXPECT_EQ(s.Pixel(256, 280), clBlanco32);     // the inner pentagon
    EXPECT_EQ(s.Pixel(256, 150), 0xFF204080u);    // inside a point of the star
    EXPECT_EQ(s.Pixel(30, 30), clBlanco32);
    // The edge is antialiased: some pixel along it is a blend of both colours.
    bool mezcla = false;
    for (int x = 0; x < 512 && !mezcla; ++x) {
        const TColor32 c = s.Pixel(x, 300);
        mezcla = c != clBlanco32 && c != 0xFF204080u;
    }
    EXPECT_TRUE(mezcla);
    // Clear removes every vertex: drawn again, only a triangle added since shows.
    estrella.Clear();
    for (TPoint p : {TPoint{20, 20}, TPoint{60, 20}, TPoint{20, 60}}) estrella.AddPixel(p);
    TBitmap32 t;
    estrella.Draw(t, 0xFF204080u, 0xFF204080u);
    EXPECT_EQ(t.Pixel(30, 30), 0xFF204080u);
    EXPECT_EQ(t.Pixel(256, 150), clBlanco32);
}

TEST(Poligono, ColoresTransparentesNoDibujan)
{
    TBitmap32 s;
    TPolygon32 p(true);
    for (TPoint v : {TPoint{10, 10}, TPoint{100, 10}, TPoint{100, 100}}) p.AddPixel(v);
    // Opacity is zero for both outline and fill, so the red in the lower bytes must leave no trace
    // on the white surface.
    p.Draw(s, 0x00FF0000u, 0x00FF0000u);
    EXPECT_EQ(Pintados(s, clBlanco32).size(), 512u * 512u);
}

}  // namespace

// The colours a surface may hold: never "no" for a colour it holds, "no"
// for those it lacks but for the few whose hash meets one it holds; worked
// out again once the surface is written.
TEST(Colores, PuedeTenerColorNuncaNiegaUnoQueTiene)
{
    TBitmap32 s;
    s.Clear(clBlanco32);
    s.FillRectS(10, 10, 20, 20, 0xFF3366CCu);
    EXPECT_TRUE(s.PuedeTenerColor(clBlanco32));
    EXPECT_TRUE(s.PuedeTenerColor(0xFF3366CCu));
    int negados = 0;
    for (TColor32 c = 0xFF000000u; c < 0xFF000000u + 1000; ++c) negados += !s.PuedeTenerColor(c);
    EXPECT_GE(negados, 990);
    EXPECT_FALSE(s.PuedeTenerColor(0xFF112233u));
    s.SetPixelClipped(300, 400, 0xFF112233u);
    EXPECT_TRUE(s.PuedeTenerColor(0xFF112233u));
    const TBitmap32 copia = s;
    EXPECT_TRUE(copia.PuedeTenerColor(0xFF112233u));
}
