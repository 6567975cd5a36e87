#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <queue>
#include <random>
#include <vector>

#include "metrics/hyperbolic.h"
#include "plane/circle_pixel.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

// The textbook distance of the half-plane, independent of the cross-ratio
// formula under test.
long double DistanciaAcosh(TPuntoReal a, TPuntoReal b)
{
    const long double dx = static_cast<long double>(a.x) - b.x, dy = static_cast<long double>(a.y) - b.y;
    return acoshl(1 + (dx * dx + dy * dy) / (2 * static_cast<long double>(a.y) * b.y));
}

// The half-circle of the geodesic through two pixels of different columns, in
// pixel units (its centre lies on row 512, the x-axis).
struct Semicirculo {
    double cx, R;
    Semicirculo(TPoint p, TPoint q)
    {
        const TPuntoReal P = MarcoSemiplano.PixelAPunto(p), Q = MarcoSemiplano.PixelAPunto(q);
        const double c = (Q.x * Q.x + Q.y * Q.y - P.x * P.x - P.y * P.y) / (2 * (Q.x - P.x));
        cx = c * 51.2 + 256;
        R = std::hypot(P.x - c, P.y) * 51.2;
    }
    double Separacion(int j, int i) const { return std::fabs(std::hypot(j - cx, i - 512.0) - R); }
};

// The geodesic through two pixels of different columns as the drawing lays
// it out: the half-circle of centre column cx on the axis row, radii rx and ry
// in pixels, and its runs of chords, each from a pixel through the vertices
// at its angles (the arc from q to p, then for a line the two extensions).
struct Geodesica {
    struct Recorrido {
        TPoint desde;
        std::vector<double> angulos;
    };
    double cx, rx, ry;
    std::vector<Recorrido> recorridos;

    Geodesica(TPoint p, TPoint q, TTipoFigura tipo)
    {
        const TPuntoReal P = MarcoSemiplano.PixelAPunto(p), Q = MarcoSemiplano.PixelAPunto(q);
        const long double suma = static_cast<long double>(Q.x) * Q.x + static_cast<long double>(Q.y) * Q.y -
                                 static_cast<long double>(P.x) * P.x - static_cast<long double>(P.y) * P.y;
        const double c = static_cast<double>(suma / (2 * (Q.x - P.x)));
        const long double pc = P.x - c;
        const double R = static_cast<double>(sqrtl(pc * pc + static_cast<long double>(P.y) * P.y));
        const double aq = static_cast<double>(atan2l(Q.y, Q.x - c)), ap = static_cast<double>(atan2l(P.y, P.x - c));
        cx = c * 512 / (MarcoSemiplano.Xmax - MarcoSemiplano.Xmin) + MarcoSemiplano.ColumnaOrigen;
        rx = R * 512 / (MarcoSemiplano.Xmax - MarcoSemiplano.Xmin);
        ry = R * 512 / (MarcoSemiplano.Ymax - MarcoSemiplano.Ymin);
        const auto recorrido = [&](TPoint desde, auto angulo) {
            Recorrido r{desde, {}};
            for (int k = 1; k <= 30; ++k) r.angulos.push_back(angulo(k));
            recorridos.push_back(r);
        };
        double paso = (ap - aq) / 30;
        recorrido(q, [&](int k) { return k * paso + aq; });
        if (tipo != tfLinea) return;
        const bool qDerecho = aq < ap;
        const double aDerecho = qDerecho ? aq : ap, aIzquierdo = qDerecho ? ap : aq;
        const double pasoDerecho = aDerecho / 30;
        recorrido(qDerecho ? q : p, [&](int k) { return aDerecho - k * pasoDerecho; });
        paso = static_cast<double>((std::numbers::pi_v<long double> - aIzquierdo) / 30);
        recorrido(qDerecho ? p : q, [&](int k) { return k * paso + aIzquierdo; });
    }

    // The vertex at angle theta with the extended sine and cosine, as every
    // vertex was rounded before the double ones were tried first.
    TPoint VerticeExtendido(double theta) const
    {
        return {RedondeaExtendido(cosl(theta) * rx + cx),
                RedondeaExtendido(static_cast<long double>(MarcoSemiplano.FilaOrigen) - sinl(theta) * ry)};
    }
    TPoint Vertice(double theta) const
    {
        return {RedondeaCosenoExtendido(theta, rx, cx), RedondeaSenoExtendido(MarcoSemiplano.FilaOrigen, theta, ry)};
    }
    void DibujaExtendida(TBitmap32& b) const
    {
        b.PenColor = kColor;
        for (const Recorrido& r : recorridos) {
            b.MoveTo(r.desde.X, r.desde.Y);
            for (const double theta : r.angulos) {
                const TPoint v = VerticeExtendido(theta);
                b.LineTo(v.X, v.Y);
            }
        }
    }
};

// Random pairs of pixels of different columns; one in four of adjacent or
// nearly adjacent columns, whose half-circles are huge.
struct ParesAlAzar {
    std::mt19937 azar{7};
    std::uniform_int_distribution<int> coordenada{0, 511}, cerca{1, 3};
    std::pair<TPoint, TPoint> operator()()
    {
        const TPoint p{coordenada(azar), coordenada(azar)};
        TPoint q{coordenada(azar), coordenada(azar)};
        if (q.X % 4 == 0) q.X = p.X + (p.X < 256 ? cerca(azar) : -cerca(azar));
        if (q.X == p.X) q.X = p.X < 511 ? p.X + 1 : p.X - 1;
        return {p, q};
    }
};

struct HiperbolicaTest : SuperficieTest<DistanciaHiperbolica, DistanciaPixelHiperbolica> {
    void SetUp() override
    {
        SuperficieTest::SetUp();
        contexto.marco = MarcoSemiplano;
        s.PenColor = clGrisEjes32;  // as the axes leave it
    }

    // Every pixel is either the figure's colour or still white.
    int Pintados() const
    {
        int n = 0;
        for (int i = 0; i < 512; ++i)
            for (int j = 0; j < 512; ++j) {
                const TColor32 c = s.Pixel(j, i);
                EXPECT_TRUE(c == kColor || c == clBlanco32) << j << "," << i;
                n += c == kColor;
            }
        return n;
    }

    // Whether the painted pixels join a to b, stepping to any of 8 neighbours.
    bool Unidos(TPoint a, TPoint b) const
    {
        if (!Pintado(a.X, a.Y)) return false;
        std::vector<bool> visto(512 * 512);
        std::queue<TPoint> cola;
        cola.push(a);
        visto[a.Y * 512 + a.X] = true;
        while (!cola.empty()) {
            const TPoint p = cola.front();
            cola.pop();
            if (p == b) return true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = p.X + dx, y = p.Y + dy;
                    if (x < 0 || y < 0 || x > 511 || y > 511 || visto[y * 512 + x] || !Pintado(x, y)) continue;
                    visto[y * 512 + x] = true;
                    cola.push({x, y});
                }
        }
        return false;
    }
};

TEST_F(HiperbolicaTest, DistanciaPixelEnCasosConocidos)
{
    struct Caso { TPoint p, q; double d, tolerancia; };
    for (const Caso c : {
             // One column, heights 256 and 128 pixels: ln(2 + 1e-12), and
             // the guard makes the exchange |ln(0.5 + 1e-12)|.
             Caso{{256, 256}, {256, 384}, 0.69314718056044533, 1e-16},
             Caso{{256, 384}, {256, 256}, 0.69314718055794531, 1e-16},
             // One row, symmetric about the origin column: c = 0, r = sqrt(75536).
             Caso{{156, 256}, {356, 256}, 0.7626336922441839, 1e-11},
             Caso{{356, 256}, {156, 256}, 0.7626336922441839, 1e-11},
             // The same pixel, anywhere, is exactly 0.
             Caso{{0, 0}, {0, 0}, 0, 0},
             Caso{{511, 511}, {511, 511}, 0, 0},
             Caso{{256, 256}, {256, 256}, 0, 0},
         }) {
        EXPECT_NEAR(DistanciaPixelHiperbolica(marco, c.p, c.q), c.d, c.tolerancia)
            << "(" << c.p.X << "," << c.p.Y << ") (" << c.q.X << "," << c.q.Y << ")";
    }
    const double ida = DistanciaPixelHiperbolica(marco, {256, 256}, {256, 384});
    const double vuelta = DistanciaPixelHiperbolica(marco, {256, 384}, {256, 256});
    EXPECT_NEAR(ida - vuelta, 2.5e-12, 1e-14);  // the guarded logarithm is not symmetric
}

TEST_F(HiperbolicaTest, DistanciaRealConSusGuardas)
{
    // A point and itself: |ln(1 + 1e-12)|, not 0.
    const double propia = DistanciaHiperbolica({1.5, 2}, {1.5, 2});
    EXPECT_GT(propia, 0);
    EXPECT_NEAR(propia, 1e-12, 1e-19);
    EXPECT_EQ(DistanciaHiperbolica({-0.3, 0.7}, {-0.3, 0.7}), propia);

    // Points on the x-axis, outside the model, still give finite distances:
    // the guards stand in for a zero quotient or a zero divisor.
    struct Caso { TPuntoReal p, q; double d; };
    for (const Caso c : {Caso{{1, 0}, {0, 1}, 28.324168296488494},   // N = 0: |ln(2 / 1e-12)|
                         Caso{{0, 1}, {1, 0}, 27.631021115928547},   // D = 0: |ln(1e-12)|
                         Caso{{0, 0}, {0, 1}, 27.631021115928547}}) {  // one column, t = 0
        const double d = DistanciaHiperbolica(c.p, c.q);
        EXPECT_TRUE(std::isfinite(d));
        EXPECT_NEAR(d, c.d, 1e-12) << c.p.x << "," << c.p.y << " " << c.q.x << "," << c.q.y;
    }
}

// Both formulas agree with the textbook distance of the pixels' world points
// in the half-plane frame, up to the guards: 1e-12 added to a ratio as small
// as e^-d moves the result by about 1e-12 e^d (3e-7 across the bottom row).
// Adjacent columns at very different heights put the geodesic's centre some
// 2500 units away, where the cross-ratio loses a further few digits.
TEST_F(HiperbolicaTest, DistanciasSonLasDelSemiplano)
{
    struct Caso { TPoint p, q; double perdida; };
    for (const Caso c : {Caso{{156, 256}, {356, 256}, 0}, Caso{{0, 0}, {511, 511}, 0},
                         Caso{{0, 511}, {511, 511}, 0}, Caso{{10, 20}, {500, 30}, 0},
                         Caso{{300, 450}, {340, 400}, 0}, Caso{{256, 511}, {256, 0}, 0},
                         Caso{{40, 470}, {480, 60}, 0}, Caso{{100, 100}, {101, 100}, 0},
                         Caso{{100, 100}, {101, 101}, 1e-9}, Caso{{490, 511}, {491, 30}, 1e-5}}) {
        const TPuntoReal P = marco.PixelAPunto(c.p), Q = marco.PixelAPunto(c.q);
        const double esperada = static_cast<double>(DistanciaAcosh(P, Q));
        const double tolerancia = 2e-12 * std::exp(esperada) + 1e-12 + c.perdida;
        SCOPED_TRACE(::testing::Message() << "(" << c.p.X << "," << c.p.Y << ") (" << c.q.X << "," << c.q.Y << ")");
        EXPECT_NEAR(DistanciaPixelHiperbolica(marco, c.p, c.q), esperada, tolerancia);
        EXPECT_NEAR(DistanciaPixelHiperbolica(marco, c.q, c.p), esperada, tolerancia);
        EXPECT_NEAR(DistanciaHiperbolica(P, Q), esperada, tolerancia);
    }
}

// A ball is the set of pixels whose world points lie within the radius of the
// centre's: checked against the textbook distance, skipping a thin band at the
// boundary. The disk routine draws the balls with a near Euclidean centre, the
// pixel-by-pixel path those whose Euclidean centre is over 3000 rows up. Such
// balls reach past the top and the sides and leave out at most slivers at the
// bottom corners, or nothing.
TEST_F(HiperbolicaTest, BolasSonLasDelSemiplano)
{
    struct Caso { TPoint centro; double radio; const char* que; bool llena; };
    for (const Caso c : {
             Caso{{256, 256}, 0.5, "centre on row 223, disk routine", false},
             Caso{{256, 500}, 6, "centre 1909 rows up, disk routine", false},
             Caso{{256, 511}, 8.5, "centre 1945 rows up, disk routine", false},
             Caso{{256, 511}, 9, "centre 3540 rows up, every pixel", false},
             Caso{{256, 500}, 7, "centre 6068 rows up, every pixel", false},
             Caso{{30, 505}, 8, "centre 9921 rows up, every pixel", false},
             Caso{{256, 0}, 10, "centre 5.6 million rows up, every pixel", true},
             Caso{{256, 256}, 25, "centre 9e12 rows up, past any 32-bit row", true},
         }) {
        SCOPED_TRACE(c.que);
        s.Clear(clBlanco32);
        DibujaHiperbolica(contexto, c.centro, c.centro, tfBolaFijadoRadio, c.radio);
        const TPuntoReal P = marco.PixelAPunto(c.centro);
        int dudosos = 0;
        for (int i = 0; i < 512; ++i)
            for (int j = 0; j < 512; ++j) {
                const long double d = DistanciaAcosh(P, marco.PixelAPunto(j, i));
                if (std::fabs(static_cast<double>(d) - c.radio) < 1e-6) {
                    ++dudosos;
                    continue;
                }
                if (Pintado(j, i) != (d < c.radio)) {
                    ADD_FAILURE() << "pixel " << j << "," << i << " at distance " << static_cast<double>(d);
                    return;
                }
            }
        EXPECT_LT(dudosos, 20);
        const int n = Pintados();
        if (c.llena) {
            EXPECT_EQ(n, 512 * 512);
        } else {
            EXPECT_GT(n, 0);
            EXPECT_LT(n, 512 * 512);
        }
    }
}

TEST_F(HiperbolicaTest, BolaCentroPuntoPasaPorElPuntero)
{
    // The pointer lies on the boundary: of its two neighbours along the row,
    // the one nearer the centre is inside and the farther one outside.
    for (const TPoint q : {TPoint{340, 400}, TPoint{511, 505}}) {
        const TPoint p{300, 450};
        s.Clear(clBlanco32);
        DibujaHiperbolica(contexto, p, q, tfBolaCentroPunto, DistanciaPixelHiperbolica(marco, p, q));
        EXPECT_TRUE(Pintado(p.X, p.Y));
        EXPECT_TRUE(Pintado(q.X - 3, q.Y)) << q.X;
        if (q.X + 3 < 512) {
            EXPECT_FALSE(Pintado(q.X + 3, q.Y)) << q.X;
        }
    }
}

TEST_F(HiperbolicaTest, GeodesicaVerticalEsUnaColumnaDePixeles)
{
    struct Caso { TPoint p, q; TTipoFigura tipo; int desde, hasta; };  // rows painted, inclusive
    for (const Caso c : {Caso{{100, 300}, {100, 50}, tfSegmento, 51, 300},
                         Caso{{100, 50}, {100, 300}, tfSegmento, 50, 299},
                         Caso{{100, 300}, {100, 50}, tfLinea, 0, 511},
                         Caso{{0, 511}, {0, 510}, tfLinea, 0, 511}}) {
        SCOPED_TRACE(::testing::Message() << c.p.Y << " -> " << c.q.Y << " tipo " << c.tipo);
        s.Clear(clBlanco32);
        s.PenColor = clGrisEjes32;
        DibujaHiperbolica(contexto, c.p, c.q, c.tipo, DistanciaPixelHiperbolica(marco, c.p, c.q));
        for (int i = 0; i < 512; ++i) EXPECT_EQ(Pintado(c.p.X, i), i >= c.desde && i <= c.hasta) << "row " << i;
        EXPECT_EQ(Pintados(), c.hasta - c.desde + 1);
    }
}

TEST_F(HiperbolicaTest, SegmentoYLineaDeUnPixelConSigoMismoNoPintanNada)
{
    for (const TTipoFigura tipo : {tfSegmento, tfLinea}) {
        s.Clear(clBlanco32);
        DibujaHiperbolica(contexto, {200, 300}, {200, 300}, tipo, 0);
        EXPECT_EQ(Pintados(), 0) << tipo;
    }
}

// The arc of two pixels of one row, symmetric about the origin column, is the
// 30-chord polygon of the half-circle of centre column 256 on row 512 and
// radius sqrt(100^2 + 256^2) pixels, between the two pixels' angles.
TEST_F(HiperbolicaTest, ArcoSonTreintaCuerdasDeQaP)
{
    const TPoint p{156, 256}, q{356, 256};
    const double R = std::sqrt(75536.0), aq = std::atan2(256.0, 100.0), ap = std::numbers::pi - aq;
    auto poligonal = [&](TBitmap32& b, int cuerdas) {
        b.PenColor = kColor;
        b.MoveTo(q.X, q.Y);
        for (int k = 1; k <= cuerdas; ++k) {
            const double t = aq + k * (ap - aq) / cuerdas;
            b.LineTo(Redondea(256 + R * std::cos(t)), Redondea(512 - R * std::sin(t)));
        }
    };
    TBitmap32 esperado, con29, con31;
    poligonal(esperado, 30);
    poligonal(con29, 29);
    poligonal(con31, 31);
    auto iguales = [](const TBitmap32& a, const TBitmap32& b) {
        return std::equal(a.Bits(), a.Bits() + 512 * 512, b.Bits());
    };
    ASSERT_FALSE(iguales(esperado, con29));  // the picture does tell the chord count
    ASSERT_FALSE(iguales(esperado, con31));

    DibujaHiperbolica(contexto, p, q, tfSegmento, DistanciaPixelHiperbolica(marco, p, q));
    EXPECT_TRUE(iguales(s, esperado));
    EXPECT_TRUE(Pintado(q.X, q.Y));   // the arc starts on q's pixel
    EXPECT_FALSE(Pintado(p.X, p.Y));  // and ends on p's, which LineTo leaves out
    EXPECT_TRUE(Pintado(256, 512 - 275));  // top of the half-circle, row 237
}

// Segments and lines of any two columns lie on the half-circle through the two
// pixels and join them; lines run on down to the bottom row at both ends, or
// off the side of the surface. Exchanging p and q takes the other
// branch of the extensions.
TEST_F(HiperbolicaTest, ArcosYLineasSiguenSuSemicirculo)
{
    struct Caso { TPoint p, q; };
    for (const Caso c : {Caso{{60, 400}, {420, 150}}, Caso{{420, 150}, {60, 400}}, Caso{{206, 400}, {306, 400}},
                         Caso{{306, 400}, {206, 400}}, Caso{{200, 200}, {203, 201}}, Caso{{100, 500}, {101, 20}},
                         Caso{{156, 256}, {356, 256}}}) {
        const Semicirculo h(c.p, c.q);
        for (const TTipoFigura tipo : {tfSegmento, tfLinea}) {
            SCOPED_TRACE(::testing::Message() << "(" << c.p.X << "," << c.p.Y << ") (" << c.q.X << "," << c.q.Y
                                              << ") tipo " << tipo);
            s.Clear(clBlanco32);
            s.PenColor = clGrisEjes32;
            DibujaHiperbolica(contexto, c.p, c.q, tipo, DistanciaPixelHiperbolica(marco, c.p, c.q));
            int lejos = 0;
            for (int i = 0; i < 512; ++i)
                for (int j = 0; j < 512; ++j)
                    if (Pintado(j, i) && h.Separacion(j, i) > 1.5) ++lejos;
            EXPECT_EQ(lejos, 0);
            EXPECT_GT(Pintados(), 0);
            EXPECT_TRUE(Pintado(c.q.X, c.q.Y));
            if (tipo == tfSegmento) {
                EXPECT_FALSE(Pintado(c.p.X, c.p.Y));
                // Reaches one of p's neighbours.
                bool unido = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && Unidos(c.q, {c.p.X + dx, c.p.Y + dy})) unido = true;
                EXPECT_TRUE(unido);
                continue;
            }
            // Each end reaches row 511 or, if it falls off the surface, the
            // edge where the half-circle leaves it; both are joined to q.
            for (const double extremo : {h.cx - h.R, h.cx + h.R}) {
                TPoint objetivo{Redondea(extremo), 511};
                bool porFila = true;
                if (objetivo.X < 2 || objetivo.X > 509) {
                    const int borde = objetivo.X < 2 ? 0 : 511;
                    objetivo = {borde, Redondea(512 - std::sqrt(h.R * h.R - (borde - h.cx) * (borde - h.cx)))};
                    porFila = false;
                    if (objetivo.Y < 0) {  // leaves through the top row instead
                        const double medio = std::sqrt(h.R * h.R - 512.0 * 512.0);
                        const double x = std::fabs(h.cx - medio - 256) < 256 ? h.cx - medio : h.cx + medio;
                        objetivo = {Redondea(x), 0};
                        porFila = true;
                    }
                }
                TPoint hallado{-1, -1};
                for (int k = -2; k <= 2; ++k) {
                    const TPoint x = porFila ? TPoint{objetivo.X + k, objetivo.Y} : TPoint{objetivo.X, objetivo.Y + k};
                    if (x.X >= 0 && x.X < 512 && x.Y >= 0 && x.Y < 512 && Pintado(x.X, x.Y)) hallado = x;
                }
                ASSERT_GE(hallado.X, 0) << "no end near " << objetivo.X << "," << objetivo.Y;
                EXPECT_TRUE(Unidos(c.q, hallado));
            }
            EXPECT_TRUE(Pintado(c.p.X, c.p.Y)) << "p lies on the line";
        }
    }
}

// The double sine and cosine leave every vertex of the drawing where the
// extended ones put it, on the surface or off it: the vertices of 8,000 random
// lines, and the whole pictures of 1,000 segments and 1,000 lines.
TEST_F(HiperbolicaTest, VerticesYDibujosComoConSenoYCosenoExtendidos)
{
    ParesAlAzar pares;
    long distintos = 0, vertices = 0;
    for (int i = 0; i < 8000; ++i) {
        const auto [p, q] = pares();
        const Geodesica g(p, q, tfLinea);
        for (const Geodesica::Recorrido& r : g.recorridos)
            for (const double theta : r.angulos) {
                distintos += g.Vertice(theta) != g.VerticeExtendido(theta);
                ++vertices;
            }
    }
    EXPECT_EQ(distintos, 0) << "of " << vertices << " vertices";

    TBitmap32 esperado;
    int distintas = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto [p, q] = pares();
        for (const TTipoFigura tipo : {tfSegmento, tfLinea}) {
            s.Clear(clBlanco32);
            esperado.Clear(clBlanco32);
            DibujaHiperbolica(contexto, p, q, tipo, 0);
            Geodesica(p, q, tipo).DibujaExtendida(esperado);
            const TBitmap32 &a = s, &b = esperado;
            if (std::memcmp(a.Bits(), b.Bits(), 512 * 512 * sizeof(TColor32)) != 0 && distintas++ < 5)
                ADD_FAILURE() << "(" << p.X << "," << p.Y << ") (" << q.X << "," << q.Y << ") tipo " << tipo;
        }
    }
    EXPECT_EQ(distintas, 0);
}

}  // namespace
