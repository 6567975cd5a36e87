// Figures drawn row by row from the frontiers of their test must be, pixel
// for pixel, the figures of testing every pixel: each is compared with the
// pixel-by-pixel routine it replaced, over many centres and radii, among them
// radii that put pixels exactly on the boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "metrics/euclidean_raster.h"
#include "metrics/hyperbolic.h"
#include "metrics/plateau.h"
#include "plane/context.h"
#include "plane/frontier.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

// Tries every frontier of short ranges with guesses up to five places outside them. When nothing
// passes, UltimoDentro must return desde - 1 and PrimeroDentro hasta + 1; hasta = desde - 1 is the
// empty range, where the test may not be called at all.
TEST(Frontera, HallaElUltimoYElPrimeroDesdeCualquierGuia)
{
    for (std::int64_t desde : {-3, 0, 5})
        for (std::int64_t hasta = desde - 1; hasta < desde + 40; ++hasta)
            for (std::int64_t frontera = desde - 1; frontera <= hasta; ++frontera)
                for (std::int64_t guia = desde - 5; guia <= hasta + 5; ++guia) {
                    int pruebas = 0;
                    const auto dentro = [&](std::int64_t k) {
                        EXPECT_TRUE(k >= desde && k <= hasta) << k;  // never outside the range
                        ++pruebas;
                        return k <= frontera;
                    };
                    ASSERT_EQ(UltimoDentro(dentro, desde, hasta, guia), frontera);
                    // The ranges hold up to 40 values, so a plain scan from one end would go over
                    // this limit.
                    EXPECT_LE(pruebas, 14);
                    const auto fuera = [&](std::int64_t k) { return k > frontera; };
                    ASSERT_EQ(PrimeroDentro(fuera, desde, hasta, guia), frontera + 1);
                }
}

// The disk as it was drawn: every pixel of the clipped bounds tested.
void DiscoPixelPorPixeles(TBitmap32& s, TPoint centro, TRect recorte, double r)
{
    const std::int32_t cx = centro.X, cy = centro.Y;
    const std::int32_t top = Redondea(cy - r), bottom = Redondea(cy + r);
    const std::int32_t left = Redondea(cx - r), right = Redondea(cx + r);
    // The square is rounded to double once, and the test below is strict: with r = 5 the pixel at
    // offset (3, 4) gives 25 - 25 = 0 and stays unpainted. A radius of 0 therefore paints nothing,
    // and a negative one leaves the loops empty.
    const double r2 = static_cast<double>(static_cast<long double>(r) * r);
    for (std::int32_t i = std::max(recorte.Top, top); i <= std::min(recorte.Bottom - 1, bottom); ++i) {
        const std::int64_t di = std::int64_t{cy} - i;
        for (std::int32_t j = std::max(recorte.Left, left); j <= std::min(recorte.Right - 1, right); ++j) {
            const std::int64_t dj = std::int64_t{cx} - j;
            if (static_cast<double>(dj * dj + di * di) - r2 < 0) s.SetPixelClipped(j, i, kColor);
        }
    }
}

void DiscoRealPorPixeles(const TMarco& marco, TBitmap32& s, TPuntoReal centro, TRect recorte, double r)
{
    const double x0 = centro.x, y0 = centro.y;
    // Rows grow downwards while y grows upwards, so y0 - r gives the bottom row. In the default
    // frame y0 = 0 and r = 1 give rowLow = 307 (from 307.2) and rowHigh = 205 (from 204.8).
    const std::int32_t rowLow = Redondea(((y0 - r) - marco.Ymax) * 512 / (marco.Ymin - marco.Ymax));
    const std::int32_t rowHigh = Redondea(((y0 + r) - marco.Ymax) * 512 / (marco.Ymin - marco.Ymax));
    const std::int32_t colLeft = Redondea(((x0 - r) - marco.Xmin) * 512 / (marco.Xmax - marco.Xmin));
    const std::int32_t colRight = Redondea(((x0 + r) - marco.Xmin) * 512 / (marco.Xmax - marco.Xmin));
    const double r2 = static_cast<double>(static_cast<long double>(r) * r);
    for (std::int32_t i = std::max(recorte.Top, rowHigh); i <= std::min(recorte.Bottom - 1, rowLow); ++i)
        for (std::int32_t j = std::max(recorte.Left, colLeft); j <= std::min(recorte.Right - 1, colRight); ++j) {
            const TPuntoReal w = marco.PixelAPunto(j, i);
            const long double ex = x0 - w.x;
            const long double ey = y0 - w.y;
            // The squares are summed in long double and rounded to double only for the comparison.
            // Rounding earlier could move a pixel that lies on the circle to the other side.
            if (static_cast<double>(ex * ex + ey * ey - r2) < 0) s.SetPixelClipped(j, i, kColor);
        }
}

// The routine under test draws on s and the pixel-by-pixel one on esperado, both in kColor.
struct FronteraTest : SuperficieTest<nullptr, nullptr> {
    TBitmap32 esperado;
    // Needed before each pair of drawings: pixels left by an earlier radius would hide ones that a
    // routine fails to paint.
    void Limpia()
    {
        s.Clear(clBlanco32);
        esperado.Clear(clBlanco32);
    }
    // Compares the whole surface, so a pixel painted outside the clip counts as a difference too.
    bool Iguales() const { return std::equal(s.Bits(), s.Bits() + 512 * 512, esperado.Bits()); }
};

// Radii that put pixel centres or corners exactly on the circle, and ones
// just either side, besides random ones and the odd ones out.
std::vector<double> RadiosDePrueba(std::mt19937& gen, double escala)
{
    std::vector<double> r = {0, -1, 0.5, 1, std::sqrt(2.0), 3, 7.5, 1e6, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
    std::uniform_real_distribution<double> u(0, 400);
    std::uniform_int_distribution<int> n(0, 300);
    for (int k = 0; k < 10; ++k) {
        const double exacto = std::sqrt(static_cast<double>(n(gen) * n(gen) + n(gen) * n(gen)));
        r.push_back(exacto * escala);
        // The neighbouring doubles on either side. At scale 1 an exacto of 5 leaves offset (3, 4)
        // out, and so does the one below, but the one above squares to just over 25 and takes it
        // in.
        r.push_back(std::nextafter(exacto, 0.0) * escala);
        r.push_back(std::nextafter(exacto, 1e9) * escala);
        r.push_back(u(gen) * escala);
    }
    return r;
}

TEST_F(FronteraTest, DiscoPixelComoPixelAPixel)
{
    // A fixed seed repeats the same cases on each run. RadiosDePrueba draws from this generator
    // too, so each centre gets new radii, and adding a draw changes all the cases after it.
    std::mt19937 gen(11);
    // Up to 300 pixels beyond the surface on each side, so that disks are also cut by its edges or
    // miss it.
    std::uniform_int_distribution<std::int32_t> c(-300, 811);
    const TRect recortes[] = {{0, 0, 512, 512}, {0, 256, 512, 512}, {100, 30, 140, 300}};
    for (int k = 0; k < 24; ++k) {
        // Four centred disks are enough to meet all three clips, which go round with k % 3.
        const TPoint centro = k < 4 ? TPoint{256, 256} : TPoint{c(gen), c(gen)};
        for (double r : RadiosDePrueba(gen, 1)) {
            const TRect& recorte = recortes[static_cast<std::size_t>(k) % 3];
            Limpia();
            DiscoPixel(contexto, centro, recorte, r);
            DiscoPixelPorPixeles(esperado, centro, recorte, r);
            ASSERT_TRUE(Iguales()) << centro.X << "," << centro.Y << " r " << r;
        }
    }
}

TEST_F(FronteraTest, DiscoRealComoPixelAPixelEnLosDosMarcos)
{
    std::mt19937 gen(12);
    std::uniform_real_distribution<double> c(-7, 7);
    std::uniform_int_distribution<std::int32_t> p(-20, 530);
    for (bool semiplano : {false, true}) {
        contexto.marco = MarcoPorDefecto;
        if (semiplano) contexto.marco = MarcoSemiplano;
        for (int k = 0; k < 12; ++k) {
            // Pixel corners as centres make exact ties; others are anywhere.
            const TPuntoReal centro = k % 2 ? marco.PixelAPunto(p(gen), p(gen)) : TPuntoReal{c(gen), c(gen) + 5 * semiplano};
            // Every third centre is clipped to the lower half. Among k = 0, 3, 6, 9 there are both
            // free centres and pixel corners, so each kind meets both clips.
            const TRect recorte = k % 3 ? TRect{0, 0, 512, 512} : TRect{0, 256, 512, 512};
            // The radii are made as pixel counts, and AnchoPixel turns them into world lengths;
            // the ties survive because the corner centres lie on the same lattice.
            for (double r : RadiosDePrueba(gen, AnchoPixel)) {
                Limpia();
                DiscoReal(contexto, centro, recorte, r);
                DiscoRealPorPixeles(marco, esperado, centro, recorte, r);
                ASSERT_TRUE(Iguales()) << centro.x << "," << centro.y << " r " << r << " semiplano " << semiplano;
            }
        }
    }
}

// The plateau's ball as it was drawn, every pixel of its bounds tested.
void BolaMesetaPorPixeles(TBitmap32& s, TPoint centro, double radio)
{
    // Offsets up to 51 are inside and 52 is outside, so the square covers rows and columns 205 to
    // 307.
    const auto enMeseta = [](std::int64_t d) { return static_cast<double>(d < 0 ? -d : d) < 51.2; };
    const std::int64_t rp = Redondea(radio * 51.2);
    const std::int64_t C = 256, F = 256, cx = centro.X, cy = centro.Y;
    const bool centroDentro = enMeseta(cx - C) && enMeseta(cy - F);
    // The bounds take in the whole square as well as the ball's box. Pixels outside that box are
    // further than rp from the centre, so the test below rejects them.
    for (std::int64_t i = std::max<std::int64_t>(0, std::min(F - 51, cy - rp));
         i <= std::min<std::int64_t>(511, std::max(F + 51, cy + rp)); ++i)
        for (std::int64_t j = std::max<std::int64_t>(0, std::min(C - 51, cx - rp));
             j <= std::min<std::int64_t>(511, std::max(C + 51, cx + rp)); ++j) {
            const bool dentro = enMeseta(i - F) && enMeseta(j - C);
            double e = static_cast<double>(sqrtl(static_cast<double>((j - cx) * (j - cx)) +
                                                 static_cast<double>((i - cy) * (i - cy))));
            // Changing level costs 102.4 pixels more. From the centre (256, 256), pixel (308, 256)
            // is at 52 + 102.4 = 154.4: out of reach for rp = 154, painted for rp = 155.
            if (dentro != centroDentro) e = e + 102.4;
            // Unlike the disks, the boundary belongs to the ball, so rp = 0 still paints the
            // centre.
            if (e <= static_cast<double>(rp)) s.SetPixelClipped(static_cast<std::int32_t>(j), static_cast<std::int32_t>(i), kColor);
        }
}

TEST_F(FronteraTest, BolaMesetaComoPixelAPixel)
{
    std::mt19937 gen(13);
    // borde reaches five pixels beyond the square's outermost columns and rows, 205 and 307.
    std::uniform_int_distribution<std::int32_t> c(0, 511), borde(200, 312);
    for (int k = 0; k < 24; ++k) {
        // Around the square's edges, where the level changes, and anywhere.
        const TPoint centro = k % 2 ? TPoint{borde(gen), borde(gen)} : TPoint{c(gen), c(gen)};
        for (double r : RadiosDePrueba(gen, AnchoPixel)) {
            // Written as a negation so that NaN, which fails every comparison, is skipped along
            // with infinity and the huge radius.
            if (!(std::fabs(r) < 100)) continue;  // the radius becomes whole pixels first
            Limpia();
            BolaMeseta(contexto, centro, kColor, r);
            BolaMesetaPorPixeles(esperado, centro, r);
            ASSERT_TRUE(Iguales()) << centro.X << "," << centro.Y << " r " << r;
        }
    }
}

// The hyperbolic ball whose Euclidean centre lies far above the surface, as
// it was drawn: every pixel's world point against the disk.
void BolaLejanaPorPixeles(TBitmap32& s, TPuntoReal P, double radio)
{
    const TMarco& marco = MarcoSemiplano;
    // A hyperbolic ball about P is a Euclidean disk of radius P.y·sinh(radio) centred at height
    // P.y·cosh(radio). For P.y = 5 and radio = 4 these are about 136.45 and 136.54, so its lowest
    // point is at 0.09 and its top at 273.
    const double R = static_cast<double>(sinhl(radio) * P.y);
    const double Yc = static_cast<double>(coshl(radio) * P.y);
    const double R2 = static_cast<double>(static_cast<long double>(R) * R);
    for (int i = 0; i < 512; ++i) {
        const long double dy = ((marco.Ymin - marco.Ymax) * i / 512 + marco.Ymax) - Yc;
        for (int j = 0; j < 512; ++j) {
            const long double dx = ((marco.Xmax - marco.Xmin) * j / 512 + marco.Xmin) - P.x;
            if (static_cast<double>(dx * dx + dy * dy - R2) < 0) s.SetPixelClipped(j, i, kColor);
        }
    }
}

TEST_F(FronteraTest, BolaHiperbolicaLejanaComoPixelAPixel)
{
    // BolaLejanaPorPixeles reads MarcoSemiplano directly, so the context must be in that frame
    // before P is worked out or anything is drawn.
    contexto.marco = MarcoSemiplano;
    std::mt19937 gen(14);
    std::uniform_int_distribution<std::int32_t> c(0, 511);
    std::uniform_real_distribution<double> r(3.5, 9);
    int lejanas = 0;
    for (int k = 0; k < 60; ++k) {
        const TPoint p{c(gen), c(gen)};
        const double radio = r(gen);
        const TPuntoReal P = marco.PixelAPunto(p);
        // The expression is the row of the Euclidean centre. Over 3000 rows away means a height
        // above about 68.6: P.y = 5 passes with any radius drawn here, P.y = 1 only from about
        // 4.92.
        if (std::fabs((coshl(radio) * P.y - marco.Ymax) * 512 / (marco.Ymin - marco.Ymax)) <= 3000) continue;  // a near disk
        ++lejanas;
        Limpia();
        DibujaHiperbolica(contexto, p, p, tfBolaFijadoRadio, radio);
        BolaLejanaPorPixeles(esperado, P, radio);
        ASSERT_TRUE(Iguales()) << p.X << "," << p.Y << " r " << radio;
    }
    // Guards against a test that passes because nearly every case was skipped.
    EXPECT_GT(lejanas, 20);
}

}  // namespace
