// The loci of two points (perpendicular bisector, ellipse, hyperbola) drawn
// by the generic drawer, in every metric, pixel for pixel against the rule
// computed straight from DistanciaPixelActual; the cases where the equality
// holds on whole regions, where the locus is empty, and the constant's limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/figure_kind.h"
#include "session/figures/bisector.h"
#include "session/figures/ellipse.h"
#include "session/figures/hyperbola.h"
#include "session/figures/loci.h"
#include "session/figures/voronoi.h"
#include "session/readouts.h"

namespace {

constexpr TColor32 kColor = 0xFF3366CCu;

struct TLugarDe {
    TTipoFigura tipo;
    TLugar lugar;
};
constexpr TLugarDe kLugares[] = {{tfMediatriz, TLugar::Mediatriz}, {tfElipse, TLugar::Elipse},
                                 {tfHiperbola, TLugar::Hiperbola}};

// The first differing pixel of two surfaces and how many differ, "" if none.
std::string Diferencias(const TBitmap32& a, const TBitmap32& b)
{
    int n = 0;
    std::string primera;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y) && n++ == 0)
                primera = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return n ? primera + " and " + std::to_string(n - 1) + " more" : "";
}

int Cuenta(const TBitmap32& s, TColor32 c)
{
    int n = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) n += s.Pixel(x, y) == c;
    return n;
}

struct TCaso {
    TMetrica metrica;
    TPoint p, q;
    double k;
    const char* que;
};

// Draws kind tipo through the catalogue (the generic drawer) and by the
// plain rule; both must be equal. Returns the catalogue's picture.
void Compara(const TCaso& c, const TLugarDe& l, TBitmap32& dibujado)
{
    TBitmap32 plano;
    dibujado.Clear(clBlanco32);
    plano.Clear(clBlanco32);
    const TDescriptorMetrica& metrica = CatalogoMetricas[c.metrica];
    const TDescriptorFigura& figura = EntradaFigura(l.tipo);
    ASSERT_FALSE(DibujoPropio(metrica, l.tipo));
    const double radio = figura.leeConstante ? c.k : ContextoDeMetrica(c.metrica).DistanciaPixelActual(c.p, c.q);
    DibujaFigura(ContextoDeMetrica(c.metrica, kColor, &dibujado), metrica, figura, c.p, c.q, radio);
    DibujaLugarPlano(ContextoDeMetrica(c.metrica, kColor, &plano), l.lugar, c.p, c.q, radio);
    EXPECT_EQ(Diferencias(dibujado, plano), "");
}

TEST(LugaresTest, CadaMetricaDibujaLaReglaPixelAPixel)
{
    TBitmap32 s;
    for (const TDescriptorMetrica& m : CatalogoMetricas) {
        // The same press point twice: the second drag move reuses its distances.
        // The constant from d(p, q), so that no locus is empty: 1.5 d for the
        // ellipse, d / 2 for the hyperbola.
        for (TCaso c : {TCaso{m.indice, {180, 260}, {330, 200}, 1.5, "general"},
                        TCaso{m.indice, {180, 260}, {300, 330}, 0.5, "the press kept"}}) {
            const double d = ContextoDeMetrica(m.indice).DistanciaPixelActual(c.p, c.q);
            for (const TLugarDe& l : kLugares) {
                c.k = (l.lugar == TLugar::Elipse ? 1.5 : 0.5) * d;
                SCOPED_TRACE(std::string(m.nombre) + " " + EntradaFigura(l.tipo).nombre + " " + c.que);
                Compara(c, l, s);
                EXPECT_GT(Cuenta(s, kColor), 0);
            }
        }
    }
}

TEST(LugaresTest, EmpatesYRegionesEnterasComoDiceLaRegla)
{
    const TCaso casos[] = {
        {mTaxi, {200, 200}, {300, 300}, 4, "taxicab points on a diagonal: quadrants of the bisector"},
        {mDiscreta, {200, 200}, {300, 300}, 1, "discrete: all but p and q is at distance 1"},
        {mToro, {10, 256}, {500, 256}, 3, "torus: the wrap"},
        {mPuerta, {200, 100}, {200, 400}, 6, "door: across the wall"},
        {mTierraMar, {256, 200}, {256, 320}, 3, "land-sea: across the shore"},
        {mHiperbolica, {100, 100}, {400, 450}, 2, "hyperbolic frame"},
        {mAjedrez, {256, 256}, {300, 256}, 0.5, "chess"},
        {mEuclidea, {256, 256}, {256, 256}, 0, "p = q"},
    };
    TBitmap32 s;
    for (const TCaso& c : casos)
        for (const TLugarDe& l : kLugares) {
            SCOPED_TRACE(std::string(c.que) + " " + EntradaFigura(l.tipo).nombre);
            Compara(c, l, s);
        }
    // Taxicab points on a diagonal: the bisector holds on two whole quadrants,
    // which are tinted.
    Compara(casos[0], kLugares[0], s);
    EXPECT_GT(Cuenta(s, Tinte(kColor)), 20000);
    // A degenerate ellipse (k = d(p, q)) is the segment's region, tinted.
    const double d = ContextoDeMetrica(mTaxi).DistanciaPixelActual({200, 200}, {300, 300});
    Compara({mTaxi, {200, 200}, {300, 300}, d, "degenerate ellipse"}, kLugares[1], s);
    EXPECT_GT(Cuenta(s, Tinte(kColor)), 9000);
}

TEST(LugaresTest, LugaresVaciosYElLimiteDeLaConstante)
{
    TBitmap32 s;
    const double d = ContextoDeMetrica(mEuclidea).DistanciaPixelActual({200, 256}, {300, 256});
    // An ellipse with k < d(p, q) and a hyperbola with k > d(p, q) are empty.
    Compara({mEuclidea, {200, 256}, {300, 256}, d - 0.01, "ellipse too short"}, kLugares[1], s);
    EXPECT_EQ(Cuenta(s, clBlanco32), 512 * 512);
    Compara({mEuclidea, {200, 256}, {300, 256}, d + 0.01, "hyperbola too long"}, kLugares[2], s);
    EXPECT_EQ(Cuenta(s, clBlanco32), 512 * 512);
    // The largest constant: every sum on the surface is below it.
    Compara({mTaxi, {0, 0}, {511, 511}, ConstanteMaxima, "k at its limit"}, kLugares[1], s);
    EXPECT_EQ(Cuenta(s, clBlanco32), 512 * 512);

    const struct {
        const char* texto;
        bool erroneo;
        double k;
        bool tope;
    } lecturas[] = {{"2,5", false, 2.5, false}, {"0", false, 0, false}, {"12", false, 12, false},
                    {"100", false, 100, false}, {"250", false, 100, true}, {"-1", true, 0, false},
                    {"dos", true, 0, false}};
    for (const auto& l : lecturas) {
        SCOPED_TRACE(l.texto);
        const TComprobacionRadio r = ComprobacionConstante(l.texto);
        EXPECT_EQ(r.erroneo, l.erroneo);
        if (!l.erroneo) {
            EXPECT_EQ(r.radio, l.k);
        }
        EXPECT_EQ(r.ponDiez, l.tope);
        if (l.tope) {
            EXPECT_STREQ(r.campo, "100");
        }
    }
}

// The row classifier decides in double only where that is proven to give
// the extended rule's class: values a hair either side of the tolerance,
// of zero and of the constant, infinities and NaN, against ClaseDeLugar.
TEST(LugaresTest, ElFiltroDeUnaFilaDaLaClaseDeLaReglaExtendida)
{
    std::mt19937_64 azar(20270103);
    std::uniform_real_distribution<double> distancia(0, 40), pelo(-4e-6, 4e-6);
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (const TLugarDe& l : kLugares)
        for (int vuelta = 0; vuelta < 200; ++vuelta) {
            double a[512], b[512];
            const double k = vuelta % 7 == 0 ? 0 : distancia(azar);
            for (int x = 0; x < 512; ++x) {
                a[x] = distancia(azar);
                // b where f is near 0, near +-1e-6, or exactly on the tolerance's double.
                const double cerca = x % 3 == 0 ? pelo(azar) : (x % 3 == 1 ? 1e-6 : -1e-6) + pelo(azar) * 1e-3;
                if (l.lugar == TLugar::Mediatriz) b[x] = a[x] - cerca;
                else if (l.lugar == TLugar::Elipse) b[x] = k - a[x] + cerca;
                else b[x] = a[x] + k + cerca;
                if (x % 5 == 0) b[x] = std::nextafter(b[x], x % 2 ? inf : -inf);
            }
            a[0] = inf;
            b[1] = nan;
            b[2] = -inf;
            TClase fila[512];
            ClasesDeLugar(l.lugar, a, b, k, fila);
            for (int x = 0; x < 512; ++x)
                ASSERT_EQ(fila[x], ClaseDeLugar(l.lugar, a[x], b[x], k)) << a[x] << " " << b[x] << " " << k;
        }
}

// The Voronoi diagram of several sites, kept sums and all, against the rule
// from DistanciaPixelActual: every metric, a drag that moves the last site,
// a site added, a list that is no longer a prefix, ties and 64 sites.
TEST(LugaresTest, VoronoiPixelAPixelEnCadaMetrica)
{
    TBitmap32 rapido, plano;
    const auto compara = [&](TMetrica m, std::vector<TPoint> sitios, const std::string& que) {
        SCOPED_TRACE(std::string(CatalogoMetricas[m].nombre) + " " + que);
        rapido.Clear(clBlanco32);
        plano.Clear(clBlanco32);
        DibujaVoronoi(ContextoDeMetrica(m, kColor, &rapido), CatalogoMetricas[m], sitios);
        DibujaVoronoiPlano(ContextoDeMetrica(m, kColor, &plano), sitios);
        EXPECT_EQ(Diferencias(rapido, plano), "");
        return Cuenta(rapido, kColor);
    };
    for (const TDescriptorMetrica& m : CatalogoMetricas) {
        std::vector<TPoint> sitios = {{100, 120}, {400, 90}, {256, 300}};
        EXPECT_GT(compara(m.indice, sitios, "three sites"), 0);
        sitios.back() = {260, 330};  // the last site dragged
        compara(m.indice, sitios, "the last moved");
        sitios.push_back({60, 480});  // released, and one more pressed
        compara(m.indice, sitios, "one more");
    }
    compara(mTaxi, {{200, 200}, {300, 300}, {50, 400}}, "a diagonal: tied quadrants");
    EXPECT_GT(Cuenta(rapido, Tinte(kColor)), 10000);
    compara(mDiscreta, {{200, 200}, {300, 300}}, "discrete: a tie everywhere but the sites");
    compara(mEuclidea, {{200, 200}, {200, 200}}, "two sites at one pixel");
    compara(mEuclidea, {{300, 300}}, "one site");
    std::vector<TPoint> muchos;
    for (int i = 0; i < SitiosMaximos; ++i) muchos.push_back({(i * 97) % 512, (i * 193 + 31) % 512});
    compara(mTaxi, muchos, "64 sites");
    // The last site nearest to almost every pixel (the post office's centre):
    // the drag's shortcut where the moved site is the least by far.
    muchos.back() = {300, 200};
    compara(mCorreos, muchos, "64 sites, the last the least nearly everywhere");
    compara(mEuclidea, {{10, 10}, {500, 500}}, "a list that is no prefix of the kept one");
    // Where the metrics bend the cells: across the torus's seam, through the
    // door's wall, over the shore, up to the half-plane's boundary row.
    compara(mToro, {{20, 256}, {490, 256}, {256, 40}}, "the torus wrap");
    compara(mPuerta, {{150, 200}, {360, 200}, {256, 420}}, "the door's wall");
    compara(mTierraMar, {{256, 180}, {256, 330}, {90, 256}}, "the land-sea shore");
    compara(mHiperbolica, {{100, 505}, {400, 508}, {256, 100}}, "the hyperbolic frame's edge");
    compara(mCorreos, {{100, 256}, {412, 256}}, "post office: ties through the centre");
}

// A cell is not a region of equality: one site leaves the surface as it
// was but for its marker's pixels (none here: no markers), and two sites in
// the Euclidean plane tint only the few pixels of the bisector that tie.
// The kind's drawer from the catalogue draws the same as the plain rule.
TEST(LugaresTest, VoronoiSoloSombreaLosEmpates)
{
    TBitmap32 s, plano;
    const TDescriptorFigura& voronoi = EntradaFigura(tfVoronoi);
    ASSERT_EQ(voronoi.puntos, TPuntosFigura::Sitios);
    const auto dibuja = [&](TMetrica m, std::vector<TPoint> sitios) {
        s.Clear(clBlanco32);
        plano.Clear(clBlanco32);
        const TDescriptorMetrica& metrica = CatalogoMetricas[m];
        DibujaFigura(ContextoDeMetrica(m, kColor, &s), metrica, voronoi, sitios.back(), sitios.back(), 0, metrica.dibuja,
                     sitios);
        DibujaVoronoiPlano(ContextoDeMetrica(m, kColor, &plano), sitios);
        EXPECT_EQ(Diferencias(s, plano), "");
    };
    dibuja(mTaxi, {{300, 300}});
    EXPECT_EQ(Cuenta(s, clBlanco32), 512 * 512);
    dibuja(mEuclidea, {{100, 256}, {401, 256}});
    EXPECT_EQ(Cuenta(s, Tinte(kColor)), 0);  // 301 pixels apart: the bisector falls between columns
    EXPECT_EQ(Cuenta(s, kColor), 512);  // the last pixel of each row nearer the first site
    dibuja(mEuclidea, {{100, 256}, {400, 256}});
    EXPECT_LE(Cuenta(s, Tinte(kColor)), 512);
}

TEST(LugaresTest, ElTinteEsUnCuartoDelColorSobreBlanco)
{
    EXPECT_EQ(Tinte(0xFF000000u), 0xFFBFBFBFu);  // (0 + 765 + 2) / 4 = 191
    EXPECT_EQ(Tinte(0xFF3366CCu), 0xFFCCD9F2u);
    EXPECT_EQ(Tinte(0xFFFFFFFFu), 0xFFFFFFFFu);
}

}  // namespace
