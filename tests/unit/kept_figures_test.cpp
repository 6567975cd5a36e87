// Kept figures: what is kept, what survives, what clears them, and that with
// "Conservar figuras" off every picture is the plain redraw's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plane/context.h"
#include "plane/marker.h"
#include "session/catalogue.h"
#include "session/redraw.h"
#include "session/session.h"
#include "texts/recursoscadenas.h"
#include "tests/unit/pixel_compare.h"

namespace {

TBitmap32 Superficie(const TPixeles& p)
{
    TBitmap32 s;
    std::copy(p.begin(), p.end(), s.Bits());
    return s;
}

struct ConservarTest : ::testing::Test {
    TSesion s;
    std::vector<unsigned> avisos;
    // A colour per press, so that every kept figure can be told apart.
    TColor32 colores[4] = {0xFF3366CCu, 0xFF2E7D32u, 0xFF7B1FA2u, 0xFFC05800u};
    int pulsaciones = 0;

    void SetUp() override
    {
        s.EligeColor = [this] { return colores[pulsaciones++ % 4]; };
        s.AlCambiar = [this](unsigned c) { avisos.push_back(c); };
    }

    void Arrastra(TPoint p, TPoint q)
    {
        ASSERT_TRUE(s.AlPisar(p));
        s.AlMover(q, true);
        s.AlSoltar(q);
    }
    void BolaFija(const char* radio, TPoint centro)
    {
        s.EligeFigura(tfBolaFijadoRadio);
        s.PonTextoRadioBola(radio);
        ASSERT_TRUE(s.AlPisar(centro));
        s.AlSoltar(centro);
    }
};

// The plain redraw from white, as the program draws with nothing kept.
TPixeles Escena(TMetrica m, TTipoFigura tipo, TPoint p, TPoint q, double radio, bool soloInicio,
                TColor32 color, const TBitmap32* fondo = nullptr)
{
    TBitmap32 r;
    DibujaEscena(ContextoDeMetrica(m, color, &r), m, CatalogoMetricas[m].dibuja, tipo, p, q, radio, soloInicio, fondo);
    return Pixeles(r);
}

TEST_F(ConservarTest, LasFigurasSobrevivenCambiosDeMetricaYDeFiguraPixelAPixel)
{
    s.PonConservar(true);
    BolaFija("1.5", {256, 256});
    const TPixeles bola = Pixeles(s.Superficie());
    // What a user saw at the release is the plain redraw of that ball.
    EXPECT_EQ(Diferencias(bola, Escena(mEuclidea, tfBolaFijadoRadio, {256, 256}, {256, 256}, 1.5, true, colores[0])),
              "");

    // Neither the chess nor the taxi metric has axes: changing to them shows
    // exactly the kept picture, drawn each time with the kept metric's drawer
    // and distances (the chess line is sampled with the current distance).
    s.CambiaMetrica(mAjedrez);
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), bola), "");
    s.EligeFigura(tfLinea);
    Arrastra({100, 400}, {220, 460});
    ASSERT_EQ(s.FigurasConservadas().size(), 2u);
    const TPixeles dos = Pixeles(s.Superficie());
    const TBitmap32 debajo = Superficie(bola);
    const double d = CatalogoMetricas[mAjedrez].distanciaPixel(MarcoPorDefecto, {100, 400}, {220, 460});  // the line samples with it
    EXPECT_EQ(Diferencias(dos, Escena(mAjedrez, tfLinea, {100, 400}, {220, 460}, d, false, colores[1], &debajo)), "");

    s.CambiaMetrica(mTaxi);
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), dos), "");
    s.CambiaMetrica(mEuclidea);
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), dos), "");
    // The post-office metric's axes go over the kept figures.
    s.CambiaMetrica(mCorreos);
    int ejes = 0, otros = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const TColor32 c = s.Superficie().Pixel(x, y);
            if (x == 256 || y == 256)
                ejes += c == clGrisEjes32;
            else
                otros += c != dos[y * 512 + x];
        }
    EXPECT_EQ(ejes, 1023);
    EXPECT_EQ(otros, 0);
    // Drawing the kept ones leaves the session's own context as it was.
    EXPECT_EQ(s.Contexto().distanciaPixel, CatalogoMetricas[mCorreos].distanciaPixel);
    EXPECT_EQ(s.Contexto().ColorFigura, colores[1]);

    const std::vector<TFiguraConservada> esperadas = {
        {mEuclidea, tfBolaFijadoRadio, {256, 256}, {256, 256}, 1.5, colores[0]},
        {mAjedrez, tfLinea, {100, 400}, {220, 460}, d, colores[1]},
    };
    EXPECT_EQ(s.FigurasConservadas(), esperadas);
    EXPECT_EQ(RotuloFigura(esperadas[0]), "bola r=1.500");
    EXPECT_EQ(RotuloFigura(esperadas[1]), "línea");
}

// The background is rebuilt with whatever metric is current (the distance map
// rebuilds it too): each kept figure must still come out of its own metric.
TEST_F(ConservarTest, CadaFiguraConservadaSeRedibujaConSuPropiaMetrica)
{
    const TPoint p{100, 400}, q{220, 460};
    const double d = CatalogoMetricas[mAjedrez].distanciaPixel(MarcoPorDefecto, p, q);
    const std::vector<TFiguraConservada> figuras = {
        {mEuclidea, tfBolaFijadoRadio, {256, 256}, {256, 256}, 1.5, colores[0]},
        {mAjedrez, tfLinea, p, q, d, colores[1]},
    };
    TBitmap32 bola;
    bola.Clear(clBlanco32);
    DibujaFigurasConservadas(bola, {figuras[0]});
    const TPixeles esperada = Escena(mAjedrez, tfLinea, p, q, d, false, colores[1], &bola);
    TBitmap32 r;
    r.Clear(clBlanco32);
    DibujaFigurasConservadas(r, figuras);
    EXPECT_EQ(Diferencias(Pixeles(r), esperada), "");
}

TEST_F(ConservarTest, LasSiguientesSeDibujanEncimaYDuranHastaSoltar)
{
    s.PonConservar(true);
    BolaFija("1", {200, 200});
    const TPixeles bola = Pixeles(s.Superficie());
    s.EligeFigura(tfBolaCentroPunto);
    ASSERT_TRUE(s.AlPisar({300, 300}));
    s.AlMover({330, 300}, true);
    EXPECT_EQ(s.Superficie().Pixel(200, 200 - 40), colores[0]);  // the kept ball stays under the drag
    EXPECT_EQ(s.Superficie().Pixel(300, 280), colores[1]);
    s.AlMover({300, 300}, true);  // back to the press: the drag's figure goes, the kept one stays
    const TBitmap32 debajo = Superficie(bola);
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()),
                          Escena(mEuclidea, tfBolaCentroPunto, {300, 300}, {300, 300}, 0, true, colores[1], &debajo)),
              "");
    s.AlSoltar({300, 300});
    EXPECT_EQ(s.FigurasConservadas().size(), 1u);  // nothing was drawn: nothing more is kept
}

TEST_F(ConservarTest, SoloSeConservaUnaFiguraDibujada)
{
    struct Caso {
        const char* que;
        TTipoFigura tipo;
        const char* radio;
        TPoint q;  // where the pointer is dragged and released
        size_t conservadas;
    };
    const Caso casos[] = {
        {"ball dragged", tfBolaCentroPunto, "1", {140, 100}, 1},
        {"ball pressed and released", tfBolaCentroPunto, "1", {100, 100}, 0},
        {"segment dragged", tfSegmento, "1", {140, 120}, 1},
        {"segment pressed and released", tfSegmento, "1", {100, 100}, 0},
        {"line dragged", tfLinea, "1", {140, 120}, 1},
        {"line pressed and released", tfLinea, "1", {100, 100}, 0},
        {"fixed-radius ball pressed and released", tfBolaFijadoRadio, "0.5", {100, 100}, 1},
        {"fixed-radius ball dragged", tfBolaFijadoRadio, "0.5", {300, 100}, 1},
        {"fixed-radius ball of radius 0", tfBolaFijadoRadio, "0", {100, 100}, 0},
    };
    s.PonConservar(true);
    for (const Caso& c : casos) {
        s.BorraConservadas();
        s.EligeFigura(c.tipo);
        s.PonTextoRadioBola(c.radio);
        ASSERT_TRUE(s.AlPisar({100, 100}));
        if (c.q != TPoint{100, 100}) s.AlMover(c.q, true);
        EXPECT_TRUE(s.FigurasConservadas().empty()) << c.que << ": kept only at the release";
        s.AlSoltar(c.q);
        EXPECT_EQ(s.FigurasConservadas().size(), c.conservadas) << c.que;
        s.AlSoltar(c.q);  // a second release keeps nothing more
        EXPECT_EQ(s.FigurasConservadas().size(), c.conservadas) << c.que;
    }
    // A refused press keeps nothing, nor does its release.
    s.BorraConservadas();
    s.EligeFigura(tfBolaFijadoRadio);
    s.PonTextoRadioBola("x");
    EXPECT_FALSE(s.AlPisar({50, 50}));
    s.AlSoltar({50, 50});
    EXPECT_TRUE(s.FigurasConservadas().empty());
    // With the item off, nothing is kept.
    s.PonConservar(false);
    s.PonTextoRadioBola("1");
    BolaFija("1", {50, 50});
    EXPECT_TRUE(s.FigurasConservadas().empty());
}

TEST_F(ConservarTest, BorrarFigurasYApagarLasQuitan)
{
    s.PonConservar(true);
    BolaFija("1", {200, 200});
    BolaFija("2", {300, 300});
    ASSERT_EQ(s.FigurasConservadas().size(), 2u);
    avisos.clear();
    s.BorraConservadas();
    EXPECT_TRUE(s.FigurasConservadas().empty());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], cConservadas | cDibujo);
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), TPixeles(512 * 512, clBlanco32)), "");
    EXPECT_TRUE(s.Conservando());  // the item stays on
    avisos.clear();
    s.BorraConservadas();  // nothing kept: nothing happens
    EXPECT_TRUE(avisos.empty());

    BolaFija("1", {200, 200});
    s.PonConservar(false);
    EXPECT_FALSE(s.Conservando());
    EXPECT_TRUE(s.FigurasConservadas().empty());
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), TPixeles(512 * 512, clBlanco32)), "");
}

TEST_F(ConservarTest, EncenderConservaLaFiguraYaSoltada)
{
    BolaFija("1", {200, 200});
    const TPixeles bola = Pixeles(s.Superficie());
    avisos.clear();
    s.PonConservar(true);
    ASSERT_EQ(s.FigurasConservadas().size(), 1u);
    EXPECT_EQ(avisos.back(), cMenus | cConservadas);
    s.CambiaMetrica(mTaxi);
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), bola), "");

    // Turned on in the middle of a drag, the figure is kept at the release, once.
    s.PonConservar(false);
    s.EligeFigura(tfSegmento);
    ASSERT_TRUE(s.AlPisar({10, 10}));
    s.AlMover({60, 10}, true);
    s.PonConservar(true);
    EXPECT_TRUE(s.FigurasConservadas().empty());
    s.AlSoltar({60, 10});
    EXPECT_EQ(s.FigurasConservadas().size(), 1u);
    // A change of metric erases the figure: turning on then keeps nothing.
    s.PonConservar(false);
    Arrastra({10, 10}, {60, 10});
    s.CambiaMetrica(mEuclidea);
    s.PonConservar(true);
    EXPECT_TRUE(s.FigurasConservadas().empty());
}

TEST_F(ConservarTest, CambiarDeMarcoLasBorraYLoDice)
{
    s.PonConservar(true);
    BolaFija("1", {200, 200});
    s.CambiaMetrica(mTaxi);  // same frame: kept, the formula alone
    EXPECT_EQ(s.FigurasConservadas().size(), 1u);
    EXPECT_EQ(s.TextoInformacion(), emetricataxi);

    avisos.clear();
    s.CambiaMetrica(mHiperbolica);
    EXPECT_TRUE(s.FigurasConservadas().empty());
    EXPECT_EQ(s.TextoInformacion(), std::string(efigurasborradasmarco) + "\r\n" + emetricahiperbolica);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(avisos[0] & cConservadas);
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), TPixeles(512 * 512, clBlanco32)), "");
    EXPECT_EQ(s.Contexto().marco.FilaOrigen, 512);

    BolaFija("1", {200, 200});  // kept in the half-plane, and out of it the same way
    ASSERT_EQ(s.FigurasConservadas().size(), 1u);
    s.CambiaMetrica(mHiperbolica);
    EXPECT_EQ(s.FigurasConservadas().size(), 1u);
    s.CambiaMetrica(mEuclidea);
    EXPECT_TRUE(s.FigurasConservadas().empty());
    EXPECT_EQ(s.TextoInformacion(), std::string(efigurasborradasmarco) + "\r\n" + emetricaeuclidea);
    s.CambiaMetrica(mHiperbolica);  // nothing kept: the formula alone
    EXPECT_EQ(s.TextoInformacion(), emetricahiperbolica);
}

// With the item off, or turned off after keeping figures, every picture of a
// run of presses, drags and changes is the plain redraw from white.
TEST_F(ConservarTest, ApagadoCadaDibujoEsComoSiempre)
{
    for (bool usadoAntes : {false, true}) {
        if (usadoAntes) {
            s.PonConservar(true);
            BolaFija("2", {256, 256});
            s.EligeFigura(tfSegmento);
            Arrastra({0, 0}, {400, 300});
            ASSERT_EQ(s.FigurasConservadas().size(), 3u);  // and the first run's last ball
            s.PonConservar(false);
        }
        struct Paso {
            TMetrica m;
            TTipoFigura tipo;
            TPoint p, q;
        };
        const Paso pasos[] = {
            {mEuclidea, tfBolaCentroPunto, {100, 100}, {150, 120}}, {mTaxi, tfSegmento, {300, 50}, {100, 400}},
            {mCorreos, tfLinea, {300, 300}, {350, 320}},            {mMeseta, tfBolaFijadoRadio, {256, 256}, {260, 250}},
            {mAjedrez, tfBolaCentroPunto, {10, 500}, {60, 480}},
        };
        for (const Paso& p : pasos) {
            s.CambiaMetrica(p.m);
            TBitmap32 borrado;
            borrado.Clear(clBlanco32);
            PintaEjesMetrica(borrado, p.m, MarcoDeMetrica(p.m));
            EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Pixeles(borrado)), "") << p.m;
            s.EligeFigura(p.tipo);
            s.PonTextoRadioBola("1.25");
            ASSERT_TRUE(s.AlPisar(p.p));
            const TColor32 color = s.Contexto().ColorFigura;
            const double radio = p.tipo == tfBolaFijadoRadio ? 1.25 : 0;
            EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Escena(p.m, p.tipo, p.p, p.p, radio, true, color)), "")
                << p.m;
            s.AlMover(p.q, true);
            const TPoint inicial = p.tipo == tfBolaFijadoRadio ? p.q : p.p;
            EXPECT_EQ(Diferencias(Pixeles(s.Superficie()),
                                  Escena(p.m, p.tipo, inicial, p.q, s.Radio(), false, color)),
                      "")
                << p.m;
            s.AlSoltar(p.q);
            EXPECT_TRUE(s.FigurasConservadas().empty());
        }
    }
}

TEST_F(ConservarTest, ElColorPorOmisionEsLegibleYDistintoDeLosConservados)
{
    TSesion propia;  // its own default chooser
    propia.PonConservar(true);
    propia.EligeFigura(tfBolaFijadoRadio);
    propia.Colores().SiembraColores(2024);
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(propia.AlPisar({40 + 50 * i, 100}));
        propia.AlSoltar({40 + 50 * i, 100});
    }
    const std::vector<TFiguraConservada>& f = propia.FigurasConservadas();
    ASSERT_EQ(f.size(), 8u);
    for (size_t i = 0; i < f.size(); ++i) {
        EXPECT_GE(Contraste(f[i].color, clBlanco32), kContrasteFiguras) << std::hex << f[i].color;
        for (size_t j = 0; j < i; ++j) EXPECT_GE(DiferenciaColor(f[i].color, f[j].color), kDiferenciaFiguras) << i << j;
    }
}

}  // namespace
