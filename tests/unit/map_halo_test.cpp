// The halo that keeps figures visible on the distance map: on real map
// pictures no figure pixel touches the map without 3:1 contrast, kept
// figures included after the map moves; a drag's redraws leave what one
// redraw of its last position leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "plane/frame.h"
#include "plane/marker.h"
#include "session/catalogue.h"
#include "session/figure_colours.h"
#include "session/map_halo.h"
#include "session/distance_map.h"
#include "session/map_picture.h"
#include "session/redraw.h"
#include "plane/surface.h"
#include "session/session.h"

namespace {

using TPixeles = std::vector<TColor32>;

TPixeles Pixeles(const TSesion& s) { return {s.Superficie().Bits(), s.Superficie().Bits() + 512 * 512}; }
TPixeles Pixeles(const TBitmap32& b) { return {b.Bits(), b.Bits() + 512 * 512}; }

TPixeles ImagenDelMapa(const TSesion& s)
{
    TBitmap32 b;
    PintaFilasMapa(s.Mapa()->distancias.data(), s.Mapa()->rango, s.PasoMapa(), 0, 512, b);
    return {b.Bits(), b.Bits() + 512 * 512};
}

// Checks that no pixel of colour c touches (of the eight around it) a pixel
// that shows the map with contrast below 3:1; counts the pixels of c and of
// its halo.
struct TRevision {
    int figura = 0, halo = 0;
    std::string fallo;
};
TRevision Revisa(const TPixeles& s, const TPixeles& mapa, TColor32 c)
{
    TRevision r;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const TColor32 v = s[std::size_t(y) * 512 + x];
            r.halo += v == ColorHalo(c) && v != mapa[std::size_t(y) * 512 + x];
            if (v != c) continue;
            ++r.figura;
            for (int vy = std::max(y - 1, 0); vy <= std::min(y + 1, 511); ++vy)
                for (int vx = std::max(x - 1, 0); vx <= std::min(x + 1, 511); ++vx) {
                    const std::size_t i = std::size_t(vy) * 512 + vx;
                    if (s[i] == mapa[i] && Contraste(c, s[i]) < kContrasteFiguras && r.fallo.empty())
                        r.fallo = "(" + std::to_string(x) + "," + std::to_string(y) + ") touches the map at (" +
                                  std::to_string(vx) + "," + std::to_string(vy) + ")";
                }
        }
    return r;
}

struct HaloTest : ::testing::Test {
};

TEST(ColorHalo, NegroOBlancoElQueMasContrasta)
{
    EXPECT_EQ(ColorHalo(0xFF000000u), clBlanco32);
    EXPECT_EQ(ColorHalo(0xFFFEFEFEu), 0xFF000000u);
    EXPECT_EQ(ColorHalo(0xFF3366CCu), clBlanco32);  // mid blue: white, 5.5 to 3.8
    EXPECT_EQ(ColorHalo(0xFFFDE725u), 0xFF000000u);  // the map's yellow end
    for (TColor32 r = 0; r < 256; r += 51)
        for (TColor32 g = 0; g < 256; g += 51)
            for (TColor32 b = 0; b < 256; b += 51) {
                const TColor32 c = 0xFF000000u | r << 16 | g << 8 | b;
                EXPECT_GE(Contraste(c, ColorHalo(c)), 4.58) << std::hex << c;
            }
}

// The halo the plain way, pixel by pixel, from the picture before the figure
// (limpio) and after it (despues): each pixel that still shows limpio, next
// to one that does not, where limpio shows the map with too little contrast.
TPixeles HaloLlano(const TPixeles& limpio, const TPixeles& despues, const TPixeles& mapa, TColor32 color)
{
    TPixeles r = despues;
    const auto figura = [&](int x, int y) {
        const std::size_t i = std::size_t(y) * 512 + x;
        return despues[i] != limpio[i];
    };
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const std::size_t i = std::size_t(y) * 512 + x;
            if (figura(x, y)) continue;
            bool junto = false;
            for (int vy = std::max(y - 1, 0); vy <= std::min(y + 1, 511); ++vy)
                for (int vx = std::max(x - 1, 0); vx <= std::min(x + 1, 511); ++vx) junto = junto || figura(vx, vy);
            const TColor32 v = limpio[i];
            if (junto && v == mapa[i] && v != color && Contraste(color, v) < kContrasteFiguras) r[i] = ColorHalo(color);
        }
    return r;
}

// The halo's fast path (the figure's pixels found sixteen at a time, within
// the written zone, over the axes) against the plain one, pixel for pixel:
// figures of every kind, on maps of several metrics, with and without their
// axes and a background under part of the map, and over any picture.
TEST(HaloExacto, ElMismoQueElLlanoPixelAPixel)
{
    struct Caso { TMetrica m; TTipoFigura t; TPoint p, q; TColor32 color; };
    const Caso casos[] = {
        {mEuclidea, tfBolaCentroPunto, {200, 180}, {330, 250}, 0xFF3366CCu},
        {mEuclidea, tfSegmento, {3, 500}, {508, 8}, ColoresFijos[4]},
        {mTaxi, tfLinea, {200, 180}, {331, 250}, 0xFF3366CCu},
        {mTaxi, tfBolaCentroPunto, {0, 0}, {60, 511}, ColoresFijos[1]},
        {mAjedrez, tfSegmento, {3, 500}, {508, 8}, ColoresFijos[3]},
        {mAjedrez, tfLinea, {100, 300}, {180, 260}, 0xFFF0E000u},
        {mCorreos, tfBolaCentroPunto, {300, 100}, {150, 400}, 0xFF3A9B8Au},
        {mHiperbolica, tfLinea, {150, 400}, {300, 350}, ColoresFijos[2]},
        {mPuerta, tfSegmento, {63, 17}, {450, 501}, ColoresFijos[5]},
        {mRadial, tfBolaCentroPunto, {511, 511}, {256, 250}, 0xFF202020u},
    };
    int halos = 0;
    for (const Caso& c : casos) {
        const TMarco& marco = MarcoDeMetrica(c.m);
        std::vector<double> d(PixelesMapa);
        const TRangoMapa rango = FilasDeDistancias(PreparaPeticionMapa(c.m, marco, c.p), 0, 512, d.data());
        TBitmap32 mapa;
        PintaFilasMapa(d.data(), rango, 1, 0, 512, mapa);
        const TPixeles pixelesMapa(std::as_const(mapa).Bits(), std::as_const(mapa).Bits() + 512 * 512);
        // A background that is the map, but for a white band across it.
        TBitmap32 raster = mapa;
        raster.FillRectS(0, 200, 512, 230, clBlanco32);
        for (const bool conEjes : {false, true}) {
            const std::string nombre = std::string(CatalogoMetricas[c.m].nombre) + (conEjes ? " with axes" : "");
            TFondo fondo = FondoMetrica(c.m, marco, &raster);
            if (!conEjes) fondo.numLineas = 0;
            TBitmap32 s;
            s.Restaura(fondo);
            s.Asienta();
            const TPixeles limpio(std::as_const(s).Bits(), std::as_const(s).Bits() + 512 * 512);
            s.Restaura(fondo);  // the same picture: the written zone is empty again
            const TContexto contexto = ContextoDeMetrica(c.m, c.color, &s);
            const double radio = CatalogoMetricas[c.m].distanciaPixel(marco, c.p, c.q);
            CatalogoMetricas[c.m].dibuja(contexto, c.p, c.q, c.t, radio);
            const TPixeles despues(std::as_const(s).Bits(), std::as_const(s).Bits() + 512 * 512);
            const TPixeles esperado = HaloLlano(limpio, despues, pixelesMapa, c.color);
            HaloSobreMapa(s, fondo, mapa, c.color);
            EXPECT_TRUE(Pixeles(s) == esperado) << nombre;
            // Over any picture: the same figure over the clean one as an array.
            TBitmap32 otra;
            std::copy(limpio.begin(), limpio.end(), otra.Bits());
            CatalogoMetricas[c.m].dibuja(ContextoDeMetrica(c.m, c.color, &otra), c.p, c.q, c.t, radio);
            HaloSobreMapa(otra, limpio.data(), mapa, c.color);
            EXPECT_TRUE(Pixeles(otra) == esperado) << nombre << " over a picture";
            for (std::size_t i = 0; i < esperado.size(); ++i) halos += esperado[i] != despues[i];
        }
    }
    EXPECT_GT(halos, 5000);
}

// A drag's redraws on one surface, as a session makes them (each restores
// what the last one wrote, lazily; the figure's pixels are read only in the
// blocks written since, and not at all where a one-colour span is known to
// differ from the picture before), against the plain halo of each position
// drawn afresh: over a background holding the figure's own colour in a band
// (whose pixels the figure leaves as they were) and over one without it,
// with and without the axes.
TEST(HaloExacto, CadaMovimientoDeUnArrastreComoElLlano)
{
    struct Caso { TMetrica m; TTipoFigura t; TPoint p; std::vector<TPoint> qs; TColor32 color; };
    const Caso casos[] = {
        {mEuclidea, tfBolaCentroPunto, {200, 180}, {{330, 250}, {331, 250}, {250, 200}, {480, 500}, {201, 181}}, 0xFF3366CCu},
        {mTaxi, tfLinea, {200, 180}, {{330, 250}, {331, 250}, {331, 251}, {90, 400}, {200, 500}}, 0xFF3366CCu},
        {mAjedrez, tfSegmento, {3, 500}, {{508, 8}, {507, 8}, {300, 300}, {3, 3}}, ColoresFijos[3]},
        {mPuerta, tfBolaCentroPunto, {63, 17}, {{450, 501}, {451, 501}, {100, 60}, {511, 0}}, ColoresFijos[5]},
        {mCorreos, tfLinea, {300, 100}, {{150, 400}, {151, 400}, {400, 120}}, 0xFF3A9B8Au},
    };
    int movimientos = 0, halos = 0;
    for (const Caso& c : casos) {
        const TDescriptorMetrica& e = CatalogoMetricas[c.m];
        const TMarco& marco = MarcoDeMetrica(c.m);
        std::vector<double> d(PixelesMapa);
        const TRangoMapa rango = FilasDeDistancias(PreparaPeticionMapa(c.m, marco, c.p), 0, 512, d.data());
        TBitmap32 mapa;
        PintaFilasMapa(d.data(), rango, 1, 0, 512, mapa);
        const TPixeles pixelesMapa = Pixeles(mapa);
        for (const bool bandaDelColor : {false, true})
            for (const bool conEjes : {false, true}) {
                const std::string nombre = std::string(e.nombre) + (bandaDelColor ? " over its colour" : "") +
                                           (conEjes ? " with axes" : "");
                TBitmap32 raster = mapa;
                raster.FillRectS(0, 200, 512, 230, clBlanco32);
                if (bandaDelColor) {
                    // Across the figures' edges, where they widen: a pixel
                    // of the figure's colour there is not the figure's.
                    raster.FillRectS(0, 60, 512, 90, c.color);
                    raster.FillRectS(60, 0, 90, 512, c.color);
                    raster.FillRectS(300, 240, 512, 252, c.color);
                }
                TFondo fondo = FondoMetrica(c.m, marco, &raster);
                if (!conEjes) fondo.numLineas = 0;
                TBitmap32 limpia;
                limpia.Restaura(fondo);
                const TPixeles limpio = Pixeles(limpia);
                TBitmap32 s;
                const TContexto contexto = ContextoDeMetrica(c.m, c.color, &s);
                for (TPoint q : c.qs) {
                    const double radio = e.distanciaPixel(marco, c.p, q);
                    TPoint inicial = c.p;
                    if (conEjes) {
                        DibujaEscena(contexto, c.m, e.dibuja, c.t, inicial, q, radio, false, &raster, &mapa);
                    } else {
                        // The same redraw over the background without its axes.
                        s.ConBloques(true);
                        s.Restaura(fondo);
                        e.dibuja(contexto, c.p, q, c.t, radio);
                        HaloSobreMapa(s, fondo, mapa, c.color);
                        MarcaPunto(s, c.p);
                        MarcaPunto(s, q);
                    }
                    // The plain way: the figure over the clean picture, its halo, the markers.
                    TBitmap32 r;
                    std::copy(limpio.begin(), limpio.end(), r.Bits());
                    e.dibuja(ContextoDeMetrica(c.m, c.color, &r), c.p, q, c.t, radio);
                    const TPixeles despues = Pixeles(r);
                    const TPixeles llano = HaloLlano(limpio, despues, pixelesMapa, c.color);
                    std::copy(llano.begin(), llano.end(), r.Bits());
                    MarcaPunto(r, c.p);
                    MarcaPunto(r, q);
                    ASSERT_TRUE(Pixeles(s) == Pixeles(r)) << nombre << " at " << q.X << "," << q.Y;
                    for (std::size_t i = 0; i < llano.size(); ++i) halos += llano[i] != despues[i];
                    ++movimientos;
                }
            }
    }
    EXPECT_EQ(movimientos, 4 * (5 + 5 + 4 + 4 + 3));
    EXPECT_GT(halos, 10000);
}

// Figures of every kind, in colours from every part of the map's range,
// drawn by drags over real maps.
TEST_F(HaloTest, NingunaFiguraTocaElMapaSinContraste)
{
    struct Caso { TMetrica m; TTipoFigura t; TPoint p, q; TColor32 color; };
    const Caso casos[] = {
        {mEuclidea, tfBolaCentroPunto, {256, 256}, {400, 300}, ColoresFijos[0]},
        {mEuclidea, tfSegmento, {20, 20}, {500, 480}, ColoresFijos[4]},  // teal, as the map's middle
        {mTaxi, tfBolaCentroPunto, {200, 220}, {300, 260}, ColoresFijos[1]},
        {mAjedrez, tfLinea, {100, 300}, {180, 260}, ColoresFijos[3]},
        {mCorreos, tfBolaCentroPunto, {300, 100}, {150, 400}, 0xFF3A9B8Au},  // chosen: the map's own green
        {mToro, tfBolaCentroPunto, {40, 470}, {200, 300}, 0xFFF0E000u},  // chosen: yellow
        {mTierraMar, tfSegmento, {100, 100}, {420, 380}, ColoresFijos[6]},
        {mHiperbolica, tfLinea, {150, 400}, {300, 350}, ColoresFijos[2]},
        {mRadial, tfBolaFijadoRadio, {300, 300}, {320, 310}, 0xFF202020u},
    };
    int halos = 0;
    for (const Caso& c : casos) {
        TSesion s;
        s.EligeColor = [&c] { return c.color; };
        s.PonMapa(true);
        s.CambiaMetrica(c.m);
        s.EligeFigura(c.t);
        s.PonTextoRadioBola("1.5");
        ASSERT_TRUE(s.AlPisar(c.p));
        s.AlMover({(c.p.X + c.q.X) / 2, (c.p.Y + c.q.Y) / 2}, true);
        s.AlMover(c.q, true);
        const TRevision r = Revisa(Pixeles(s), ImagenDelMapa(s), c.color);
        EXPECT_EQ(r.fallo, "") << CatalogoMetricas[c.m].nombre;
        EXPECT_GT(r.figura, 50) << CatalogoMetricas[c.m].nombre;
        halos += r.halo;
    }
    EXPECT_GT(halos, 1000);
}

// The map follows each press: kept figures get their halos again against
// the new map, random and fixed colours alike.
TEST_F(HaloTest, LasFigurasConservadasTambienSobreElMapaNuevo)
{
    for (const TModoColor modo : {mcFijos, mcAleatorio}) {
        TSesion s;
        s.PonModoColor(modo);
        s.PonMapa(true);
        s.PonConservar(true);
        s.CambiaMetrica(mTaxi);
        const TPoint arrastres[][2] = {{{100, 100}, {140, 120}}, {{350, 120}, {390, 100}}, {{200, 400}, {250, 380}}};
        for (const auto& a : arrastres) {
            ASSERT_TRUE(s.AlPisar(a[0]));
            s.AlMover(a[1], true);
            s.AlSoltar(a[1]);
        }
        ASSERT_TRUE(s.AlPisar({480, 480}));  // the map moves to the far corner
        const TPixeles p = Pixeles(s), mapa = ImagenDelMapa(s);
        for (const TFiguraConservada& f : s.FigurasConservadas()) {
            const TRevision r = Revisa(p, mapa, f.color);
            EXPECT_EQ(r.fallo, "") << modo << " " << std::hex << f.color;
            EXPECT_GT(r.figura, 50) << modo << " " << std::hex << f.color;
        }
    }
}

// Each redraw of a drag restores only what the last one wrote: halos of
// earlier positions must go with their figures.
TEST_F(HaloTest, UnArrastreDejaLoQueUnSoloRedibujo)
{
    for (TMetrica m : {mEuclidea, mTaxi, mAjedrez, mPuerta}) {
        TSesion arrastre, directo;
        for (TSesion* s : {&arrastre, &directo}) {
            s->EligeColor = [] { return ColoresFijos[4]; };
            s->PonMapa(true);
            s->CambiaMetrica(m);
            ASSERT_TRUE(s->AlPisar({250, 260}));
        }
        for (TPoint q : {TPoint{300, 300}, TPoint{420, 200}, TPoint{260, 265}, TPoint{150, 380}, TPoint{330, 330}})
            arrastre.AlMover(q, true);
        directo.AlMover({330, 330}, true);
        const TPixeles a = Pixeles(arrastre);
        EXPECT_TRUE(a == Pixeles(directo)) << CatalogoMetricas[m].nombre;
        EXPECT_GT(Revisa(a, ImagenDelMapa(arrastre), ColoresFijos[4]).halo, 0) << CatalogoMetricas[m].nombre;
    }
}

}  // namespace
