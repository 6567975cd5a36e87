// The frames of what differs: replayed on a page's picture they must leave
// it equal to the surface, whatever was drawn, and stay within the zone
// they were given.
#include <gtest/gtest.h>
#include <random>

#include "plane/surface.h"
#include "web/page_copy.h"

namespace {

constexpr int N = TBitmap32::Ancho;

// The page: a picture the rectangles' pixels are copied onto, as the page
// does with a frame.
struct TPagina {
    std::vector<TColor32> pixeles = std::vector<TColor32>(std::size_t(N) * N, 0);
    void Recibe(const TBitmap32& s, const std::vector<TRect>& rects)
    {
        for (const TRect& r : rects)
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x) pixeles[std::size_t(y) * N + x] = s.PixelRow(y)[x];
    }
    bool Igual(const TBitmap32& s) const
    {
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                if (pixeles[std::size_t(y) * N + x] != s.PixelRow(y)[x]) return false;
        return true;
    }
};

std::int64_t Area(const std::vector<TRect>& rects)
{
    std::int64_t a = 0;
    for (const TRect& r : rects) a += std::int64_t(r.Right - r.Left) * (r.Bottom - r.Top);
    return a;
}

}  // namespace

TEST(CopiaPagina, ThePageEndsEqualToTheSurfaceAndOnlyTheZoneTravels)
{
    TBitmap32 s;
    s.Clear(clBlanco32);
    TCopiaPagina copia;
    TPagina pagina;
    // The first frame is the whole surface: the page has nothing yet.
    const std::vector<TRect> primero = copia.Distintos(s, {});
    ASSERT_EQ(primero.size(), 1u);
    EXPECT_EQ(Area(primero), std::int64_t(N) * N);
    pagina.Recibe(s, primero);

    std::mt19937 azar(7);
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        // Scattered pixels, sometimes a pixel set to what it already was,
        // inside a random zone.
        const int x1 = azar() % N, y1 = azar() % N;
        const TRect zona{x1, y1, x1 + 1 + int(azar() % (N - x1)), y1 + 1 + int(azar() % (N - y1))};
        const int cuantos = azar() % 400;
        for (int k = 0; k < cuantos; ++k) {
            const int x = zona.Left + azar() % (zona.Right - zona.Left), y = zona.Top + azar() % (zona.Bottom - zona.Top);
            s.PixelRow(y)[x] = (azar() % 3 == 0) ? s.PixelRow(y)[x] : 0xFF000000u | (azar() % 4);
        }
        const std::vector<TRect> rects = copia.Distintos(s, {zona});
        for (const TRect& r : rects) {
            ASSERT_TRUE(r.Left >= zona.Left && r.Right <= zona.Right && r.Top >= zona.Top && r.Bottom <= zona.Bottom);
            ASSERT_LT(r.Left, r.Right);
            ASSERT_LT(r.Top, r.Bottom);
        }
        pagina.Recibe(s, rects);
        ASSERT_TRUE(pagina.Igual(s)) << "round " << vuelta;
        // Nothing changed since: nothing to send.
        EXPECT_TRUE(copia.Distintos(s, {zona}).empty());
    }
}

TEST(CopiaPagina, ARingSendsItsEdgesNotItsInside)
{
    TBitmap32 s;
    s.Clear(clBlanco32);
    TCopiaPagina copia;
    copia.Distintos(s, {});
    // A square ring 200 pixels across, one pixel thick, and a zone that is
    // its whole box, as a redraw records it.
    for (int i = 100; i < 300; ++i) {
        s.PixelRow(100)[i] = s.PixelRow(299)[i] = clRojo32;
        s.PixelRow(i)[100] = s.PixelRow(i)[299] = clRojo32;
    }
    const std::vector<TRect> rects = copia.Distintos(s, {{100, 100, 300, 300}});
    // Its top and bottom rows, and its two sides each one column tall.
    EXPECT_EQ(rects.size(), 4u);
    EXPECT_EQ(Area(rects), 200 * 2 + 198 * 2);
}
