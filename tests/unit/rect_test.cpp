// Rectangles of pixels: emptiness, containment and intersection, over
// rectangles that overlap, touch, nest, lie apart or are empty in either way.
#include <gtest/gtest.h>

#include "plane/types.h"

namespace {

// Whether pixel p lies in r, counted by the definition: Left <= x < Right and
// Top <= y < Bottom.
bool Dentro(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

TEST(Rectangulo, VacioContieneEInterseccionSiguenALosPixeles)
{
    const struct Caso {
        TRect a, b;
        TRect interseccion;  // as a set; any empty rectangle stands for the empty one
        bool aContieneB;
    } casos[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, false},    // overlap
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, true},         // nested
        {{0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, true},     // the same
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {}, false},               // touching: no pixel shared
        {{0, 0, 10, 10}, {30, 30, 40, 40}, {}, false},              // apart
        {{0, 0, 10, 10}, {4, 4, 4, 8}, {}, true},                   // empty b, no column
        {{0, 0, 10, 10}, {50, 50, 40, 60}, {}, true},               // empty b, inverted, far off
        {{5, 5, 5, 9}, {5, 5, 6, 9}, {}, false},                    // empty a holds only empty ones
        {{-8, -8, 520, 520}, RectSuperficie, RectSuperficie, true}, // off the surface
        {RectSuperficie, {-3, 500, 4, 600}, {0, 500, 4, 512}, false},
    };
    for (const Caso& c : casos) {
        const TRect i = Interseccion(c.a, c.b);
        EXPECT_EQ(i.Vacio(), c.interseccion.Vacio()) << c.a.Left << " " << c.b.Left;
        if (!c.interseccion.Vacio()) {
            EXPECT_EQ(i, c.interseccion);
        }
        EXPECT_EQ(Interseccion(c.b, c.a).Vacio(), i.Vacio());
        EXPECT_EQ(c.a.Contiene(c.b), c.aContieneB) << c.a.Left << " " << c.b.Left;
        EXPECT_TRUE(c.a.Contiene(i) && c.b.Contiene(i));
        // Every pixel near both, one by one, agrees with the definition.
        for (std::int32_t y = -10; y < 60; ++y)
            for (std::int32_t x = -10; x < 60; ++x) {
                const TPoint p{x, y};
                ASSERT_EQ(i.Contiene(p), Dentro(c.a, p) && Dentro(c.b, p)) << x << "," << y;
                ASSERT_EQ(c.a.Contiene(p), Dentro(c.a, p));
            }
    }
    EXPECT_TRUE((TRect{}).Vacio());
    EXPECT_FALSE(RectSuperficie.Vacio());
    EXPECT_FALSE(RectSuperficie.Contiene(TPoint{512, 0}));
    EXPECT_TRUE(RectSuperficie.Contiene(TPoint{511, 511}));
}

}  // namespace
