#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "metrics/torus.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

using TPixeles = std::set<std::pair<std::int32_t, std::int32_t>>;

TPixeles PixelesPintados(const TBitmap32& s)
{
    TPixeles r;
    for (std::int32_t y = 0; y < 512; ++y)
        for (std::int32_t x = 0; x < 512; ++x)
            if (s.Pixel(x, y) == kColor) r.insert({x, y});
    return r;
}

TPixeles Fila(std::int32_t y, std::initializer_list<std::pair<std::int32_t, std::int32_t>> tramos)
{
    TPixeles r;
    for (const auto& [desde, hasta] : tramos)
        for (std::int32_t x = desde; x <= hasta; ++x) r.insert({x, y});
    return r;
}

TPixeles Columna(std::int32_t x, std::initializer_list<std::pair<std::int32_t, std::int32_t>> tramos)
{
    TPixeles r;
    for (const auto& [desde, hasta] : tramos)
        for (std::int32_t y = desde; y <= hasta; ++y) r.insert({x, y});
    return r;
}

TPixeles Diagonal(std::initializer_list<std::pair<std::int32_t, std::int32_t>> tramos)
{
    TPixeles r;
    for (const auto& [desde, hasta] : tramos)
        for (std::int32_t k = desde; k <= hasta; ++k) r.insert({k, k});
    return r;
}

TEST(DistanciaToro, CadaDiferenciaSeReduceUnaVez)
{
    struct Caso { TPuntoReal p, q; double d; };
    for (const Caso c : {Caso{{-4, 0}, {4, 0}, 2}, Caso{{4, 0}, {-4, 0}, 2},
                         Caso{{-2.5, 0}, {2.5, 0}, 5} /* 5 becomes -5 */, Caso{{2.5, 0}, {-2.5, 0}, 5},
                         Caso{{0, 0}, {5, 5}, std::sqrt(50.0)}, Caso{{0, -4.5}, {0, 4.5}, 1},
                         Caso{{-4.75, -4.75}, {4.75, 4.75}, std::sqrt(0.5)}, Caso{{1, 1}, {1, 1}, 0}}) {
        EXPECT_DOUBLE_EQ(DistanciaToro(c.p, c.q), c.d)
            << "(" << c.p.x << "," << c.p.y << ") (" << c.q.x << "," << c.q.y << ")";
    }
    EXPECT_EQ(DistanciaToro({-4, 0}, {4, 0}), 2.0);
    EXPECT_EQ(DistanciaToro({-2.5, 0}, {2.5, 0}), 5.0);
}

TEST(DistanciaPixelToro, ElPeriodoEsDe512Pixeles)
{
    const TMarco& marco = MarcoPorDefecto;
    struct Caso { TPoint p, q; double d; };
    for (const Caso c : {Caso{{0, 7}, {511, 7}, 0.01953125}, Caso{{511, 7}, {0, 7}, 0.01953125},
                         Caso{{0, 7}, {256, 7}, 5}, Caso{{256, 7}, {0, 7}, 5} /* a tie either way */,
                         Caso{{3, 0}, {3, 511}, 0.01953125}, Caso{{0, 0}, {3, 4}, 0.09765625},
                         Caso{{0, 0}, {509, 508}, 0.09765625}, Caso{{40, 40}, {40, 40}, 0}}) {
        EXPECT_EQ(DistanciaPixelToro(marco, c.p, c.q), c.d)
            << "(" << c.p.X << "," << c.p.Y << ") (" << c.q.X << "," << c.q.Y << ")";
    }
}

TEST(SaltosToro, LosSaltosLlevanLaDiferenciaA256Negativo255)
{
    const TMarco& marco = MarcoPorDefecto;
    struct Caso { std::int32_t delta, k; };
    for (const Caso c : {Caso{0, 0}, Caso{255, 0}, Caso{256, -1}, Caso{511, -1}, Caso{-256, 0}, Caso{-257, 1},
                         Caso{-511, 1}}) {
        const TPoint a{c.delta < 0 ? 511 : 0, 100};
        const TPoint b{a.X + c.delta, 100};
        std::int32_t kx = 9, ky = 9;
        const double d = SaltosToro(a, b, kx, ky);
        EXPECT_EQ(kx, c.k) << c.delta;
        EXPECT_EQ(ky, 0) << c.delta;
        EXPECT_EQ(d, DistanciaPixelToro(marco, a, b)) << c.delta;
        // The same difference on the rows.
        SaltosToro(TPoint{100, a.X}, TPoint{100, b.X}, kx, ky);
        EXPECT_EQ(kx, 0) << c.delta;
        EXPECT_EQ(ky, c.k) << c.delta;
    }
}

TEST(CopiaCercana, MueveBJuntoAA)
{
    TPoint b{500, 10};
    std::int32_t kx = 9, ky = 9;
    CopiaCercana({10, 500}, b, kx, ky);
    EXPECT_EQ(b, (TPoint{-12, 522}));
    EXPECT_EQ(kx, -1);
    EXPECT_EQ(ky, 1);

    b = {300, 200};
    CopiaCercana({100, 100}, b, kx, ky);
    EXPECT_EQ(b, (TPoint{300, 200}));
    EXPECT_EQ(kx, 0);
    EXPECT_EQ(ky, 0);
}

// The square root shortcut must give hypotl's double for every reduced
// difference -256..255 on each axis.
TEST(DistanciaPixelToro, IgualQueHypotlEnTodaLaSuperficie)
{
    const TMarco& marco = MarcoPorDefecto;
    const auto reduce = [](std::int64_t d) { return d >= 256 ? d - 512 : (d < -256 ? d + 512 : d); };
    int distintos = 0;
    for (const TPoint p : {TPoint{0, 0}, TPoint{511, 511}, TPoint{256, 100}})
        for (std::int32_t y = 0; y < 512; ++y)
            for (std::int32_t x = 0; x < 512; ++x) {
                const long double h = hypotl(reduce(x - p.X), reduce(y - p.Y));
                const double esperada = static_cast<double>(h * 0.01953125L);
                if (DistanciaPixelToro(marco, p, TPoint{x, y}) != esperada && ++distintos < 5)
                    ADD_FAILURE() << p.X << "," << p.Y << " -> " << x << "," << y;
            }
    EXPECT_EQ(distintos, 0);
}

struct DibujaToroTest : SuperficieTest<DistanciaToro, DistanciaPixelToro> {
    void SetUp() override
    {
        SuperficieTest::SetUp();
        s.PenColor = kColor;  // LineaModular draws with the pen as it finds it
    }
    void Dibuja(TPoint p, TPoint q, TTipoFigura tipo)
    {
        s.PenColor = clGrisEjes32;  // as the axes leave it
        DibujaToro(contexto, p, q, tipo, DistanciaPixelToro(marco, p, q));
    }
};

TEST_F(DibujaToroTest, LaBolaReapareceEnElBordeOpuesto)
{
    Dibuja({10, 256}, {30, 256}, tfBolaCentroPunto);  // radius 20 pixels
    EXPECT_TRUE(Pintado(30, 256));
    EXPECT_FALSE(Pintado(31, 256));
    EXPECT_TRUE(Pintado(502, 256));  // 10 + 512 - 502 = 20, closed
    EXPECT_FALSE(Pintado(501, 256));
    EXPECT_FALSE(Pintado(256, 256));

    s.Clear(clBlanco32);
    DibujaToro(contexto, {0, 0}, {0, 0}, tfBolaFijadoRadio, 0.1);  // 5.12 pixels round the corner
    for (const TPoint p : {TPoint{0, 0}, TPoint{511, 511}, TPoint{5, 0}, TPoint{0, 507}, TPoint{508, 3}})
        EXPECT_TRUE(Pintado(p.X, p.Y)) << p.X << "," << p.Y;
    EXPECT_FALSE(Pintado(6, 0));
    EXPECT_FALSE(Pintado(506, 0));
}

TEST_F(DibujaToroTest, ElSegmentoCruzaElBordeVertical)
{
    // From (30,100) to the copy (-32,140) of (480,140): it meets column 0 at
    // row 119 and comes back from column 512.
    for (const auto& [a, b] : {std::pair{TPoint{30, 100}, TPoint{480, 140}}}) {
        Dibuja(a, b, tfSegmento);
        const TPixeles pintados = PixelesPintados(s);
        EXPECT_EQ(pintados.size(), 30u + 31u);
        for (const auto& [x, y] : pintados) EXPECT_TRUE((x >= 1 && x <= 30) || x >= 481) << x << "," << y;
        EXPECT_TRUE(pintados.count({30, 100}));
        EXPECT_TRUE(pintados.count({511, 120}));
        EXPECT_FALSE(pintados.count({480, 140}));  // b, the end, is left out
    }
}

TEST_F(DibujaToroTest, ElSegmentoCruzaElBordeHorizontal)
{
    // From (100,20) to (140,-22): row 0 at column 119, back from row 512.
    Dibuja({100, 20}, {140, 490}, tfSegmento);
    const TPixeles pintados = PixelesPintados(s);
    EXPECT_EQ(pintados.size(), 20u + 21u);
    for (const auto& [x, y] : pintados) EXPECT_TRUE((y >= 1 && y <= 20) || y >= 491) << x << "," << y;
    EXPECT_TRUE(pintados.count({100, 20}));
}

// Both wraps: from (20,40) to the copy (-22,-12) of (490,500) the segment
// meets column 0 first (at row 15), then row 0 (at column 500). The mirror
// image across the diagonal meets row 0 first: the other branch.
TEST_F(DibujaToroTest, ElSegmentoConDosSaltosEnTresTrozos)
{
    Dibuja({20, 40}, {490, 500}, tfSegmento);
    const TPixeles columnaPrimero = PixelesPintados(s);
    EXPECT_EQ(columnaPrimero.size(), 25u + 14u + 11u);
    int trozo[3] = {0, 0, 0};
    for (const auto& [x, y] : columnaPrimero) {
        if (x <= 20 && y >= 16 && y <= 40) ++trozo[0];
        else if (x >= 500 && y <= 15) ++trozo[1];
        else if (x >= 490 && x <= 500 && y >= 501) ++trozo[2];
        else ADD_FAILURE() << x << "," << y;
    }
    EXPECT_EQ(trozo[0], 25);
    EXPECT_EQ(trozo[1], 14);
    EXPECT_EQ(trozo[2], 11);

    s.Clear(clBlanco32);
    Dibuja({40, 20}, {500, 490}, tfSegmento);
    TPixeles traspuesto;
    for (const auto& [x, y] : columnaPrimero) traspuesto.insert({y, x});
    EXPECT_EQ(PixelesPintados(s), traspuesto);
}

TEST_F(DibujaToroTest, UnEmpateDibujaLosDosSegmentos)
{
    // Columns 100 and 356: the way right and the way over the edge. Every
    // column is crossed but b's own and, where a piece ends on it, column 0.
    struct Caso { TPoint a, b; std::set<std::int32_t> vacias; };
    for (const Caso& c : {Caso{{100, 200}, {356, 220}, {0, 356}}, Caso{{356, 220}, {100, 200}, {100}}}) {
        s.Clear(clBlanco32);
        Dibuja(c.a, c.b, tfSegmento);
        for (std::int32_t x = 0; x < 512; ++x) {
            bool hay = false;
            for (std::int32_t y = 0; y < 512; ++y) hay = hay || Pintado(x, y);
            EXPECT_EQ(hay, !c.vacias.count(x)) << c.a.X << " " << x;
        }
    }
    // Rows 100 and 356: down, and up over the edge.
    s.Clear(clBlanco32);
    Dibuja({200, 100}, {220, 356}, tfSegmento);
    for (std::int32_t y = 0; y < 512; ++y) {
        bool hay = false;
        for (std::int32_t x = 0; x < 512; ++x) hay = hay || Pintado(x, y);
        EXPECT_EQ(hay, y != 0 && y != 356) << y;
    }
}

TEST_F(DibujaToroTest, UnDobleEmpateDibujaCuatroSegmentos)
{
    Dibuja({100, 100}, {356, 356}, tfSegmento);
    // The four diagonals leave a: to b, and over each edge and the corner.
    for (const TPoint p : {TPoint{101, 101}, TPoint{99, 99}, TPoint{101, 99}, TPoint{99, 101}, TPoint{100, 100}})
        EXPECT_TRUE(Pintado(p.X, p.Y)) << p.X << "," << p.Y;
    for (const TPoint p : {TPoint{355, 355}, TPoint{357, 357}, TPoint{357, 355}, TPoint{355, 357}})
        EXPECT_TRUE(Pintado(p.X, p.Y)) << p.X << "," << p.Y;
    // Through the corner: (1,1) then (511,511); the corner pixel itself ends
    // the first piece.
    EXPECT_TRUE(Pintado(1, 1));
    EXPECT_TRUE(Pintado(511, 511));
    EXPECT_FALSE(Pintado(0, 0));
    EXPECT_FALSE(Pintado(356, 356));
    EXPECT_FALSE(Pintado(256, 100));
}

TEST_F(DibujaToroTest, SegmentoYLineaConPIgualAQNoDibujanNada)
{
    for (TTipoFigura tipo : {tfSegmento, tfLinea}) {
        Dibuja({200, 300}, {200, 300}, tipo);
        EXPECT_TRUE(PixelesPintados(s).empty()) << tipo;
    }
}

// Columns 100 and 200 of row 200: the line runs from half a period behind
// 200 (column -56, that is 456) to half a period beyond 100 (column 356):
// 412 pixels, a gap of 100.
TEST_F(DibujaToroTest, LaLineaDe412Pixeles)
{
    Dibuja({100, 200}, {200, 200}, tfLinea);
    EXPECT_EQ(PixelesPintados(s), Fila(200, {{0, 355}, {456, 511}}));

    // Drawn the other way it runs leftwards, and the pixel on column 0 ends
    // a chord at the edge.
    s.Clear(clBlanco32);
    Dibuja({200, 200}, {100, 200}, tfLinea);
    EXPECT_EQ(PixelesPintados(s), Fila(200, {{1, 356}, {457, 511}}));
}

TEST_F(DibujaToroTest, UnaLineaConEmpateEsSoloSusSegmentos)
{
    for (const auto& [a, b] : {std::pair{TPoint{100, 200}, TPoint{356, 220}},
                               std::pair{TPoint{60, 70}, TPoint{70, 326}},
                               std::pair{TPoint{300, 300}, TPoint{44, 44}}}) {
        s.Clear(clBlanco32);
        Dibuja(a, b, tfLinea);
        const TPixeles linea = PixelesPintados(s);
        s.Clear(clBlanco32);
        Dibuja(a, b, tfSegmento);
        EXPECT_EQ(linea, PixelesPintados(s));
        EXPECT_FALSE(linea.empty());
    }
}

// Any line through a and the nearest copy b' of b: every pixel drawn lies on
// a copy of the straight line, and the pixels cover 512 - max(|dx|, |dy|)
// steps of its major axis, give or take the rounding of its ends and what a
// wrap left or up loses: the chord ends before column (row) 0 and the next
// one starts on column (row) 512, off the surface, for up to half the run of
// a steep line along that column.
TEST_F(DibujaToroTest, LasLineasCubrenMedioPeriodoACadaLado)
{
    std::mt19937 azar(12345);
    std::uniform_int_distribution<std::int32_t> pixel(0, 511);
    int probadas = 0;
    while (probadas < 300) {
        const TPoint a{pixel(azar), pixel(azar)}, b{pixel(azar), pixel(azar)};
        if (a == b || std::abs(a.X - b.X) == 256 || std::abs(a.Y - b.Y) == 256) continue;
        ++probadas;
        s.Clear(clBlanco32);
        Dibuja(a, b, tfLinea);
        TPoint bc = b;
        std::int32_t kx, ky;
        CopiaCercana(a, bc, kx, ky);
        const double dx = bc.X - a.X, dy = bc.Y - a.Y, largo = std::hypot(dx, dy);
        const TPixeles pintados = PixelesPintados(s);
        const double mayor = std::max(std::abs(dx), std::abs(dy));
        const double menor = std::min(std::abs(dx), std::abs(dy));
        const double perdidos = menor > 0 ? std::floor(mayor / (2 * menor)) + 1 : 0;
        EXPECT_GE(pintados.size(), 512 - mayor - 3 - perdidos) << a.X << "," << a.Y << " " << b.X << "," << b.Y;
        EXPECT_LE(pintados.size(), 512 - mayor + 1) << a.X << "," << a.Y << " " << b.X << "," << b.Y;
        for (const auto& [x, y] : pintados) {
            double cerca = 1e9;
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j) {
                    const double px = x + 512.0 * i - a.X, py = y + 512.0 * j - a.Y;
                    cerca = std::min(cerca, std::abs(px * dy - py * dx) / largo);
                }
            ASSERT_LE(cerca, 1.5) << a.X << "," << a.Y << " " << b.X << "," << b.Y << ": " << x << "," << y;
        }
    }
}

struct LineaModularTest : DibujaToroTest {};

TEST_F(LineaModularTest, CasosDeBordeYDeEmpate)
{
    struct Caso { const char* que; TPoint s, e; TPixeles esperados; };
    const Caso casos[] = {
        {"dentro", {88, 10}, {108, 10}, Fila(10, {{88, 107}})},
        {"inicio lejano", {600, 10}, {620, 10}, Fila(10, {{88, 107}})},
        {"inicio -512", {-512, 3}, {-500, 3}, Fila(3, {{0, 11}})},
        {"a la derecha, dy = 0", {500, 10}, {530, 10}, Fila(10, {{500, 511}, {0, 17}})},
        {"t exactamente 1", {500, 10}, {512, 10}, Fila(10, {{500, 511}})},
        {"desde la columna 511", {511, 100}, {513, 100}, Fila(100, {{511, 511}, {0, 0}})},
        {"desde la columna 0 a la izquierda", {0, 100}, {-3, 100}, Fila(100, {{510, 511}})},
        {"hacia arriba, dx = 0", {7, 3}, {7, -5}, Columna(7, {{1, 3}, {508, 511}})},
        {"fila negativa", {10, -1}, {10, 5}, Columna(10, {{511, 511}, {0, 4}})},
        {"desde la fila 511", {20, 511}, {20, 513}, Columna(20, {{511, 511}, {0, 0}})},
        {"inicio negativo", {-56, 200}, {356, 200}, Fila(200, {{456, 511}, {0, 355}})},
        {"por la esquina", {500, 500}, {520, 520}, Diagonal({{500, 511}, {0, 7}})},
        {"hasta la esquina", {500, 500}, {512, 512}, Diagonal({{500, 511}})},
        {"por la esquina opuesta", {5, 5}, {-5, -5}, Diagonal({{1, 5}, {508, 511}})},
    };
    for (const Caso& c : casos) {
        s.Clear(clBlanco32);
        LineaModular(s, c.s, c.e);
        EXPECT_EQ(PixelesPintados(s), c.esperados) << c.que;
    }
}

// From (53,511) towards (-256,517) the chord meets row 512 a sixth of the way,
// at column 53 - 309/6 = 1.5 exactly. A sixth in single precision is a
// little more than a sixth, so the crossing is column 1, not 2 (halves to
// even), and the next chord starts at (1, 0).
TEST_F(LineaModularTest, LaFraccionVaEnPrecisionSimple)
{
    LineaModular(s, {53, -1}, {-256, 5});
    EXPECT_TRUE(Pintado(1, 0));
    EXPECT_FALSE(Pintado(2, 0));
    EXPECT_TRUE(Pintado(28, 511));  // the first chord's last pixel on the surface
    const TPixeles linea = PixelesPintados(s);
    EXPECT_EQ(linea.size(), 282u);

    s.Clear(clBlanco32);  // the line of (0,0) and (309,4) is that one
    Dibuja({0, 0}, {309, 4}, tfLinea);
    EXPECT_EQ(PixelesPintados(s), linea);
}

TEST_F(LineaModularTest, AcabaConCualquierEntrada)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const auto inicio = std::chrono::steady_clock::now();
    for (const auto& [a, b] : {std::pair{TPoint{0, 0}, TPoint{kMax, 1}}, std::pair{TPoint{kMin, kMin}, TPoint{kMax, kMax}},
                               std::pair{TPoint{kMax, kMin}, TPoint{kMin, kMax}},
                               std::pair{TPoint{0, 0}, TPoint{3, kMin}}, std::pair{TPoint{5, 5}, TPoint{5, 5}}}) {
        s.Clear(clBlanco32);
        LineaModular(s, a, b);
        EXPECT_LE(PixelesPintados(s).size(), 16u * 512u);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
}

// A line a few periods long is drawn whole: the last chord, ending near the
// image (476, 188) of the end, is there.
TEST_F(LineaModularTest, UnaLineaDeVariosPeriodosNoSeCorta)
{
    LineaModular(s, {0, 0}, {1500, 700});
    EXPECT_TRUE(Pintado(0, 0));
    bool cercaDelFinal = false;
    for (std::int32_t y = 184; y <= 188; ++y) cercaDelFinal = cercaDelFinal || Pintado(474, y);
    EXPECT_TRUE(cercaDelFinal);
}

}  // namespace
