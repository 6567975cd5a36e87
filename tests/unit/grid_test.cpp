// The grid of whole units: its lines and numbers in both world frames, the
// pixel font of the numbers, its place among the layers of the picture (over
// the map, under kept figures, the axes and the figure), and that it costs a
// drag nothing: the damage of a move is the same with it as without.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "plane/digits.h"
#include "plane/frame.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/grid.h"
#include "session/redraw.h"
#include "session/session.h"

namespace {

constexpr TColor32 kColor = 0xFF3366CCu;
using TPixeles = std::vector<TColor32>;

TPixeles Pixeles(const TSesion& s) { return {s.Superficie().Bits(), s.Superficie().Bits() + 512 * 512}; }

// The first few pixels where a and b differ, "" when none.
std::string Distintos(const TPixeles& a, const TPixeles& b)
{
    std::ostringstream r;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && n++ < 4)
            r << " (" << i % 512 << "," << i / 512 << ")=" << std::hex << a[i] << "/" << b[i] << std::dec;
    if (n > 0) r << " of " << n;
    return r.str();
}

struct CuadriculaTest : ::testing::Test {
    static void Prepara(TSesion& s, TMetrica m, TTipoFigura tipo, bool cuadricula)
    {
        s.EligeColor = [] { return kColor; };
        s.PonCuadricula(cuadricula);
        s.CambiaMetrica(m);
        s.EligeFigura(tipo);
    }
    static void Arrastra(TSesion& s, TPoint p, TPoint q)
    {
        s.AlPisar(p);
        s.AlMover({(p.X + q.X) / 2, (p.Y + q.Y) / 2}, true);
        s.AlMover(q, true);
        s.AlSoltar(q);
    }
};

std::vector<int> Unidades(const std::vector<TLineaCuadricula>& v)
{
    std::vector<int> r;
    for (const TLineaCuadricula& l : v) r.push_back(l.unidad);
    return r;
}
std::vector<int> PixelesDe(const std::vector<TLineaCuadricula>& v)
{
    std::vector<int> r;
    for (const TLineaCuadricula& l : v) r.push_back(l.pixel);
    return r;
}

// One unit is 51.2 pixels: k·51.2 rounded to nearest. The window's edges
// have no line; the half-plane's y = 1..9 land on the default frame's rows.
TEST_F(CuadriculaTest, LasLineasCaenEnLosPixelesDeLasUnidadesEnLosDosMarcos)
{
    const std::vector<int> pixeles{51, 102, 154, 205, 256, 307, 358, 410, 461};
    struct Caso { TMetrica metrica; std::vector<int> unidadesFilas; };
    TSesion s;
    Prepara(s, mEuclidea, tfBolaCentroPunto, true);
    // There and back: the grid follows the frame each way.
    for (const Caso& c : {Caso{mEuclidea, {4, 3, 2, 1, 0, -1, -2, -3, -4}},
                          Caso{mHiperbolica, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
                          Caso{mTaxi, {4, 3, 2, 1, 0, -1, -2, -3, -4}}}) {
        s.CambiaMetrica(c.metrica);
        const char* nombre = CatalogoMetricas[c.metrica].nombre;
        EXPECT_EQ(Unidades(ColumnasCuadricula(s.Contexto().marco)), (std::vector<int>{-4, -3, -2, -1, 0, 1, 2, 3, 4})) << nombre;
        EXPECT_EQ(PixelesDe(ColumnasCuadricula(s.Contexto().marco)), pixeles) << nombre;
        EXPECT_EQ(Unidades(FilasCuadricula(s.Contexto().marco)), c.unidadesFilas) << nombre;
        EXPECT_EQ(PixelesDe(FilasCuadricula(s.Contexto().marco)), pixeles) << nombre;

        // Row 30 and column 30 cross no number, tick or axis of these metrics.
        const TBitmap32& t = s.Superficie();
        for (int i = 0; i < 512; ++i) {
            const bool linea = std::find(pixeles.begin(), pixeles.end(), i) != pixeles.end();
            const TColor32 esperado = linea ? clCuadricula32 : clBlanco32;
            EXPECT_EQ(t.Pixel(i, 30), esperado) << nombre << " column " << i;
            EXPECT_EQ(t.Pixel(30, i), esperado) << nombre << " row " << i;
        }
    }
}

// Where the numbers go, in both frames, and that each is its digits on a
// white box: the grid's lines never run through them.
TEST_F(CuadriculaTest, LosNumerosEstanJuntoALosEjesOEnElBordeDelSemiplano)
{
    struct Rotulo { int numero; TRect cifras; };
    struct Caso { TMetrica metrica; std::size_t cuantos; std::vector<Rotulo> algunos; };
    const std::vector<Caso> casos{
        // Under the x axis (row 256) centred on the column; left of the y
        // axis (column 256) centred on the row; the origin's "0" below left.
        {mEuclidea, 17, {{0, {247, 261, 252, 268}}, {1, {305, 261, 310, 268}}, {-4, {46, 261, 56, 268}},
                         {4, {247, 48, 252, 55}}, {-4, {242, 458, 252, 465}}}},
        // y = 0 lies one row past the bottom: the numbers of x stand above the edge.
        {mHiperbolica, 18, {{0, {247, 501, 252, 508}}, {-4, {46, 501, 56, 508}}, {4, {459, 501, 464, 508}},
                            {9, {247, 48, 252, 55}}, {1, {247, 458, 252, 465}}}},
    };
    for (const Caso& c : casos) {
        TSesion s;
        Prepara(s, c.metrica, tfBolaCentroPunto, true);
        const std::vector<TRotuloCuadricula> rotulos = RotulosCuadricula(s.Contexto().marco);
        EXPECT_EQ(rotulos.size(), c.cuantos);
        for (const Rotulo& r : c.algunos) {
            bool hallado = false;
            for (const TRotuloCuadricula& q : rotulos)
                hallado = hallado || (q.numero == r.numero && q.cifras.Left == r.cifras.Left &&
                                      q.cifras.Top == r.cifras.Top && q.cifras.Right == r.cifras.Right &&
                                      q.cifras.Bottom == r.cifras.Bottom);
            EXPECT_TRUE(hallado) << CatalogoMetricas[c.metrica].nombre << " number " << r.numero << " at "
                                 << r.cifras.Left << "," << r.cifras.Top;
        }
        for (const TRotuloCuadricula& r : rotulos) {
            TBitmap32 solo;
            solo.Clear(clBlanco32);
            PintaNumero(solo, r.numero, r.cifras.Left, r.cifras.Top, clRotulosCuadricula32);
            for (int y = r.cifras.Top - 1; y <= r.cifras.Bottom; ++y)
                for (int x = r.cifras.Left - 1; x <= r.cifras.Right; ++x)
                    ASSERT_EQ(s.Superficie().Pixel(x, y), solo.Pixel(x, y))
                        << CatalogoMetricas[c.metrica].nombre << " number " << r.numero << " pixel " << x << "," << y;
        }
    }
}

// The ticks cross the axes; the metric's grey axis lies over them and over
// the grid's own line there.
TEST_F(CuadriculaTest, LasMarcasCruzanLosEjesBajoElGrisDeLaMetrica)
{
    TSesion s;
    Prepara(s, mCorreos, tfBolaCentroPunto, true);
    const TBitmap32& t = s.Superficie();
    for (int d : {-2, -1, 1, 2}) {
        EXPECT_EQ(t.Pixel(307, 256 + d), clRotulosCuadricula32) << d;  // x = 1
        EXPECT_EQ(t.Pixel(256 + d, 410), clRotulosCuadricula32) << d;  // y = -3
    }
    EXPECT_EQ(t.Pixel(307, 256), clGrisEjes32);
    EXPECT_EQ(t.Pixel(256, 410), clGrisEjes32);
    EXPECT_EQ(t.Pixel(256, 100), clGrisEjes32);  // the axis over the grid's line x = 0
    EXPECT_EQ(t.Pixel(307, 253), clCuadricula32);
    EXPECT_EQ(t.Pixel(259, 410), clCuadricula32);
    s.CambiaMetrica(mHiperbolica);  // the x axis is the boundary: half ticks on the bottom rows
    EXPECT_EQ(t.Pixel(307, 511), clRotulosCuadricula32);
    EXPECT_EQ(t.Pixel(307, 510), clRotulosCuadricula32);
    EXPECT_EQ(t.Pixel(307, 509), clCuadricula32);
    EXPECT_EQ(t.Pixel(307, 254), clCuadricula32);  // the default frame's tick is gone
    EXPECT_EQ(t.Pixel(254, 307), clRotulosCuadricula32);  // y = 4
}

// The grid lies under everything the session draws: the figure of the drag
// and the kept figures cover it, the metric's grey lines too; the picture is
// the one without the grid wherever that one is not bare white.
TEST_F(CuadriculaTest, FigurasYConservadasSeDibujanSobreLaCuadricula)
{
    struct Caso { TMetrica metrica; TTipoFigura tipo; };
    for (const Caso& c : {Caso{mEuclidea, tfBolaCentroPunto}, Caso{mCorreos, tfSegmento}, Caso{mTaxi, tfLinea},
                          Caso{mMeseta, tfBolaFijadoRadio}}) {
        // The grid on before the figure is kept, or only after it.
        TSesion antes, despues, sin, vacia;
        for (TSesion* s : {&antes, &despues, &sin}) {
            Prepara(*s, c.metrica, c.tipo, s == &antes);
            s->PonConservar(true);
            Arrastra(*s, {300, 120}, {180, 330});  // kept
            if (s == &despues) s->PonCuadricula(true);
            s->AlPisar({140, 200});  // drawn over the kept one
            s->AlMover({260, 280}, true);
        }
        Prepara(vacia, c.metrica, c.tipo, true);  // the grid and the axes alone
        const TPixeles b = Pixeles(sin), g = Pixeles(vacia);
        TPixeles esperado(b.size());
        for (std::size_t i = 0; i < b.size(); ++i) esperado[i] = b[i] != clBlanco32 ? b[i] : g[i];
        EXPECT_EQ(Distintos(Pixeles(antes), esperado), "") << CatalogoMetricas[c.metrica].nombre;
        EXPECT_EQ(Distintos(Pixeles(despues), esperado), "") << CatalogoMetricas[c.metrica].nombre;
    }
}

// Over the distance map the grid, its numbers' white boxes included,
// replaces the map where it has a pixel; the metric's axes stay over both.
TEST_F(CuadriculaTest, LaCuadriculaVaSobreElMapa)
{
    for (TMetrica m : {mTaxi, mAscensor}) {
        TSesion con, sin, blanco;
        for (TSesion* s : {&con, &sin}) {
            Prepara(*s, m, tfLinea, s == &con);  // a line's press draws nothing but the map
            s->PonMapa(true);
            s->AlPisar({200, 330});
        }
        // The grid's own pixels, numbers' white boxes included: all that is
        // not the colour it was drawn over. The metric's axes go over them.
        constexpr TColor32 kDebajo = 0xFF010203u;
        TBitmap32 patron;
        patron.Clear(kDebajo);
        PintaCuadricula(patron, con.Contexto().marco);
        Prepara(blanco, m, tfLinea, false);
        const TPixeles a = Pixeles(con), mapa = Pixeles(sin), e = Pixeles(blanco);
        TPixeles esperado(a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            const TColor32 g = patron.Bits()[i];
            esperado[i] = g != kDebajo && e[i] == clBlanco32 ? g : mapa[i];
        }
        EXPECT_EQ(Distintos(a, esperado), "") << CatalogoMetricas[m].nombre;
        EXPECT_NE(mapa[30 * 512 + 100], clBlanco32);  // the map is really there
    }
}

// Off, nothing of the grid is left; toggled, the picture of the moment is
// redrawn as it was drawn, not where the pointer has wandered since.
TEST_F(CuadriculaTest, EncenderYApagarRedibujaLaMismaFiguraYApagadaNoQuedaNada)
{
    TSesion nunca, conmutada, desdeElPrincipio;
    Prepara(nunca, mPuerta, tfSegmento, false);
    Prepara(conmutada, mPuerta, tfSegmento, false);
    Prepara(desdeElPrincipio, mPuerta, tfSegmento, true);
    for (TSesion* s : {&nunca, &conmutada, &desdeElPrincipio}) {
        Arrastra(*s, {120, 400}, {390, 90});
        s->AlMover({30, 40}, false);  // hovering: the figure stays
    }
    conmutada.PonCuadricula(true);
    EXPECT_EQ(Distintos(Pixeles(conmutada), Pixeles(desdeElPrincipio)), "");
    conmutada.PonCuadricula(false);
    EXPECT_EQ(Distintos(Pixeles(conmutada), Pixeles(nunca)), "");
    conmutada.Borra();
    nunca.Borra();
    EXPECT_EQ(Distintos(Pixeles(conmutada), Pixeles(nunca)), "");
}

// The grid is part of the background: a move repaints only what the figure
// wrote, exactly the zone it repaints without the grid.
TEST_F(CuadriculaTest, UnMovimientoCuestaLoMismoConCuadriculaQueSinElla)
{
    TSesion con, sin;
    Prepara(con, mEuclidea, tfBolaCentroPunto, true);
    Prepara(sin, mEuclidea, tfBolaCentroPunto, false);
    for (TSesion* s : {&con, &sin}) {
        s->AlPisar({256, 256});
        s->TomaZonaCambiada();
    }
    for (TPoint q : {TPoint{270, 256}, TPoint{290, 240}, TPoint{275, 250}, TPoint{300, 280}}) {
        con.AlMover(q, true);
        sin.AlMover(q, true);
        const std::vector<TRect> a = con.TomaZonaCambiada(), b = sin.TomaZonaCambiada();
        ASSERT_EQ(a.size(), b.size()) << q.X << "," << q.Y;
        long long area = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(a[i].Left == b[i].Left && a[i].Top == b[i].Top && a[i].Right == b[i].Right &&
                        a[i].Bottom == b[i].Bottom)
                << q.X << "," << q.Y << " rectangle " << i;
            area += static_cast<long long>(a[i].Right - a[i].Left) * (a[i].Bottom - a[i].Top);
        }
        EXPECT_LT(area, 512 * 512 / 2) << q.X << "," << q.Y;  // not a full redraw
    }
}

TEST(CifrasTest, CadaNumeroSonSusGlifosSeparadosPorUnaColumna)
{
    struct Caso { int numero; int ancho; std::vector<std::string> dibujo; };
    // One blank column is compared on each side: nothing is written beside the number.
    const std::vector<Caso> casos{
        {-47, 16, {".........#..#####.",
                   "........##......#.",
                   ".......#.#.....#..",
                   ".####.#..#....#...",
                   "......#####..#....",
                   ".........#...#....",
                   ".........#...#...."}},
        {10, 11, {"...#....###..",
                  "..##...#...#.",
                  "...#...#...#.",
                  "...#...#...#.",
                  "...#...#...#.",
                  "...#...#...#.",
                  "..###...###.."}},
        {-2, 10, {".......###..",
                  "......#...#.",
                  "..........#.",
                  ".####....#..",
                  "........#...",
                  ".......#....",
                  "......#####."}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(AnchoNumero(c.numero), c.ancho) << c.numero;
        TBitmap32 t;
        t.Clear(clBlanco32);
        PintaNumero(t, c.numero, 100, 200, kColor);
        for (int y = 0; y < AltoCifras; ++y) {
            std::string fila;
            for (int x = 0; x < static_cast<int>(c.dibujo[y].size()); ++x)
                fila += t.Pixel(99 + x, 200 + y) == kColor ? '#' : '.';
            EXPECT_EQ(fila, c.dibujo[y]) << c.numero << " row " << y;
        }
    }
    // At the surface's corner the digits are clipped: only the minus sign's
    // last column (row 3) and the top four rows of the 8 are left.
    TBitmap32 t;
    t.Clear(clBlanco32);
    PintaNumero(t, -8, -3, 508, kColor);
    EXPECT_EQ(t.Pixel(0, 511), kColor);
    EXPECT_EQ(t.Pixel(3, 508), kColor);
    int n = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) n += t.Pixel(x, y) == kColor;
    EXPECT_EQ(n, 1 + 3 + 2 + 2 + 3);
}

}  // namespace
