// The distance map in the drawing session: what it paints, that the figure
// is drawn over it unchanged (with a halo where it lacks contrast), that it
// agrees with the "Distancia" readout, and that with it off the session
// behaves as it always has.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "plane/context.h"
#include "plane/marker.h"
#include "session/catalogue.h"
#include "session/map_halo.h"
#include "session/map_picture.h"
#include "session/readouts.h"
#include "session/session.h"

namespace {

constexpr TColor32 kColor = 0xFF3366CCu;

struct SesionMapaTest : ::testing::Test {
    TSesion s;
    std::vector<unsigned> avisos;

    void SetUp() override
    {
        s.EligeColor = [] { return kColor; };
        s.AlCambiar = [this](unsigned c) { avisos.push_back(c); };
    }

    std::vector<TColor32> Pixeles(const TSesion& t) const
    {
        return {t.Superficie().Bits(), t.Superficie().Bits() + 512 * 512};
    }
    // The picture of the session's map at its step, painted afresh.
    std::vector<TColor32> Imagen(const TSesion& t) const
    {
        TBitmap32 b;
        PintaFilasMapa(t.Mapa()->distancias.data(), t.Mapa()->rango, t.PasoMapa(), 0, 512, b);
        return {b.Bits(), b.Bits() + 512 * 512};
    }
};

// The largest distance from p on the surface, by the metric's routine.
double MaximoPorLaRutina(const TContexto& contexto, TPoint p)
{
    double m = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) m = std::max(m, contexto.DistanciaPixelActual(p, {x, y}));
    return m;
}

TEST_F(SesionMapaTest, CadaMetricaPintaElColorDeLaDistanciaQueDaSuRutina)
{
    s.PonMapa(true);
    s.PonTextoRadioBola("1000");  // one level over the whole surface: no lines
    const TPoint p{180, 330};
    for (TMetrica m : OrdenMenuMetricas) {
        s.CambiaMetrica(m);
        ASSERT_TRUE(s.AlPisar(p));
        ASSERT_NE(s.Mapa(), nullptr) << CatalogoMetricas[m].nombre;
        const double maximo = MaximoPorLaRutina(s.Contexto(), p);
        EXPECT_EQ(s.Mapa()->rango.maximo, maximo) << CatalogoMetricas[m].nombre;
        // Corners, edges and inner pixels clear of the axes and the marker.
        for (TPoint x : {TPoint{0, 0}, TPoint{511, 511}, TPoint{511, 3}, TPoint{5, 500}, TPoint{100, 100},
                         TPoint{400, 150}, TPoint{300, 450}, TPoint{190, 340}, TPoint{60, 270}}) {
            const double d = s.Contexto().DistanciaPixelActual(p, x);
            const int i = IndiceColorMapa(d, maximo);
            ASSERT_GE(i, 0);
            EXPECT_EQ(s.Superficie().Pixel(x.X, x.Y), EscalaMapa[i])
                << CatalogoMetricas[m].nombre << " (" << x.X << "," << x.Y << ") d=" << d;
        }
    }
}

TEST_F(SesionMapaTest, ElMapaYLaDistanciaCoincidenEnPixelesAlAzar)
{
    s.PonMapa(true);
    std::mt19937 azar(16);
    std::uniform_int_distribution<int> pixel(0, 511);
    for (TMetrica m : OrdenMenuMetricas) {
        s.CambiaMetrica(m);
        const TPoint p{pixel(azar), pixel(azar)};
        ASSERT_TRUE(s.AlPisar(p));
        for (int k = 0; k < 40; ++k) {
            const TPoint x{pixel(azar), pixel(azar)};
            s.AlMover(x, true);
            const double mapa = s.Mapa()->distancias[std::size_t(x.Y) * 512 + x.X];
            EXPECT_EQ(s.Radio(), mapa) << CatalogoMetricas[m].nombre;
            EXPECT_EQ(s.TextoDistancia(), FormatoLectura(mapa)) << CatalogoMetricas[m].nombre;
        }
    }
}

// Whether pixel i (row after row) has one of the eight around it in the
// figure's colour kColor, or in the red of the markers drawn over it.
bool TocaLaFigura(const std::vector<TColor32>& p, std::size_t i)
{
    const int x = static_cast<int>(i % 512), y = static_cast<int>(i / 512);
    for (int vy = std::max(y - 1, 0); vy <= std::min(y + 1, 511); ++vy)
        for (int vx = std::max(x - 1, 0); vx <= std::min(x + 1, 511); ++vx)
            if (p[std::size_t(vy) * 512 + vx] == kColor || p[std::size_t(vy) * 512 + vx] == clRojo32) return true;
    return false;
}

// The same drags with the map on and off: wherever the figure, the axes or
// the markers paint, the pixel is the same; everywhere else the map shows,
// but for the halo next to the figure where the map lacks contrast with it.
// Antialiased edges, blended with what lies under them, are the exception.
TEST_F(SesionMapaTest, LaFiguraSobreElMapaEsLaMismaQueSinEl)
{
    TSesion sin;
    sin.EligeColor = [] { return kColor; };
    s.PonMapa(true);
    struct Caso { TMetrica m; TTipoFigura t; TPoint p, q; };
    const Caso casos[] = {
        {mPuerta, tfBolaCentroPunto, {200, 300}, {300, 250}}, {mToro, tfBolaCentroPunto, {20, 30}, {200, 40}},
        {mTaxi, tfBolaCentroPunto, {256, 256}, {300, 300}},   {mAjedrez, tfSegmento, {100, 100}, {300, 200}},
        {mTierraMar, tfLinea, {100, 300}, {300, 100}},        {mCorreos, tfBolaFijadoRadio, {300, 300}, {310, 290}},
        {mHiperbolica, tfLinea, {100, 400}, {350, 300}},      {mEuclidea, tfSegmento, {10, 10}, {500, 480}},
    };
    int halos = 0;
    for (const Caso& c : casos) {
        for (TSesion* t : {&s, &sin}) {
            t->CambiaMetrica(c.m);
            t->EligeFigura(c.t);
            ASSERT_TRUE(t->AlPisar(c.p));
            t->AlMover({(c.p.X + c.q.X) / 2, (c.p.Y + c.q.Y) / 2}, true);
            t->AlMover(c.q, true);
        }
        const std::vector<TColor32> con = Pixeles(s), solo = Pixeles(sin), mapa = Imagen(s);
        int figura = 0, debajo = 0, fallos = 0;
        for (std::size_t i = 0; i < con.size(); ++i) {
            if (solo[i] == clBlanco32) {
                // The map, or the halo where it touches the figure without contrast.
                const bool halo = con[i] == ColorHalo(kColor) && Contraste(kColor, mapa[i]) < kContrasteFiguras &&
                                  TocaLaFigura(solo, i);
                fallos += con[i] != mapa[i] && !halo;
                halos += halo;
                ++debajo;
            } else if (solo[i] == kColor || solo[i] == clRojo32 || solo[i] == clGrisEjes32) {
                fallos += con[i] != solo[i];
                ++figura;
            }
        }
        EXPECT_EQ(fallos, 0) << CatalogoMetricas[c.m].nombre;
        EXPECT_GT(figura, 20) << CatalogoMetricas[c.m].nombre;
        EXPECT_GT(debajo, 1000) << CatalogoMetricas[c.m].nombre;
    }
    EXPECT_GT(halos, 100);
}

TEST_F(SesionMapaTest, ApagadoTodoEsComoSinMapa)
{
    TSesion nunca;
    nunca.EligeColor = [] { return kColor; };
    std::vector<unsigned> avisosNunca;
    nunca.AlCambiar = [&](unsigned c) { avisosNunca.push_back(c); };
    auto igual = [&](const char* cuando) {
        EXPECT_EQ(Pixeles(s), Pixeles(nunca)) << cuando;
        EXPECT_EQ(s.TextoCoordenadas(), nunca.TextoCoordenadas()) << cuando;
        EXPECT_EQ(s.TextoDistancia(), nunca.TextoDistancia()) << cuando;
        EXPECT_EQ(s.TextoRadioBola(), nunca.TextoRadioBola()) << cuando;
        EXPECT_EQ(s.TextoInformacion(), nunca.TextoInformacion()) << cuando;
    };
    auto ambas = [&](auto accion) {
        accion(s);
        accion(nunca);
    };
    ambas([](TSesion& t) { t.CambiaMetrica(mPuerta); });
    ambas([](TSesion& t) { t.AlPisar({200, 200}); });
    ambas([](TSesion& t) { t.AlMover({260, 230}, true); });

    // On and off again mid-drag: the drawing comes back as it was.
    s.PonMapa(true);
    EXPECT_NE(Pixeles(s), Pixeles(nunca));
    s.PonMapa(false);
    igual("apagado en pleno arrastre");
    EXPECT_EQ(s.Mapa(), nullptr);

    avisos.clear();
    avisosNunca.clear();
    ambas([](TSesion& t) { t.AlMover({300, 260}, true); });
    ambas([](TSesion& t) { t.PonTextoRadioBola("0.25"); });
    ambas([](TSesion& t) { t.CambiaMetrica(mToro); });
    ambas([](TSesion& t) { t.EligeFigura(tfSegmento); });
    ambas([](TSesion& t) { t.AlPisar({10, 500}); });
    ambas([](TSesion& t) { t.AlMover({40, 480}, true); });
    igual("después de apagarlo");
    EXPECT_EQ(avisos, avisosNunca);  // nor does anyone hear of it
}

TEST_F(SesionMapaTest, SigueALaPulsacionALaMetricaYAlPaso)
{
    s.PonMapa(true);
    EXPECT_EQ(s.Mapa(), nullptr);  // no press yet: white, as before
    EXPECT_EQ(Pixeles(s), std::vector<TColor32>(512 * 512, clBlanco32));
    avisos.clear();
    ASSERT_TRUE(s.AlPisar({100, 200}));
    ASSERT_NE(s.Mapa(), nullptr);
    EXPECT_EQ(s.Mapa()->peticion.centro, (TPoint{100, 200}));
    EXPECT_EQ(s.Mapa()->peticion.metrica, mEuclidea);
    EXPECT_TRUE(avisos.back() & cMapa);

    s.CambiaMetrica(mTiraPerdida);  // the same press pixel, the new metric
    EXPECT_EQ(s.Mapa()->peticion.metrica, mTiraPerdida);
    EXPECT_EQ(s.Mapa()->peticion.centro, (TPoint{100, 200}));
    EXPECT_EQ(Pixeles(s)[300 * 512 + 400], Imagen(s)[300 * 512 + 400]);
    EXPECT_EQ(s.Superficie().Pixel(256, 10), clGrisEjes32);  // the axes over it

    // The step is what the user types; the drag's radius in the field is not.
    EXPECT_EQ(s.PasoMapa(), 1);
    const std::vector<TColor32> antes = Pixeles(s);
    s.PonTextoRadioBola("0.3");
    EXPECT_EQ(s.PasoMapa(), 0.3);
    EXPECT_NE(Pixeles(s), antes);
    const std::vector<TColor32> imagen = Imagen(s);
    for (std::size_t i : {0u, 100u * 512 + 100, 300u * 512 + 400, 511u * 512 + 511}) EXPECT_EQ(Pixeles(s)[i], imagen[i]);
    ASSERT_TRUE(s.AlPisar({100, 200}));
    s.AlMover({150, 260}, true);
    EXPECT_NE(s.TextoRadioBola(), "0.3");
    EXPECT_EQ(s.PasoMapa(), 0.3);
    for (const char* malo : {"abc", "0", "-2", ""}) {
        s.PonTextoRadioBola(malo);
        EXPECT_EQ(s.PasoMapa(), 1) << malo;
        s.PonTextoRadioBola("0.3");
    }
}

// A slow map in the background: the press returns, the map comes later and
// is the one a synchronous session computes; a new press drops the old one.
TEST_F(SesionMapaTest, EnSegundoPlanoLlegaDespuesYUnaPulsacionNuevaLoReemplaza)
{
    TSesion sincrona;
    for (TSesion* t : {&s, &sincrona}) {
        t->CambiaMetrica(mTierraMar);
        t->PonMapa(true);
    }
    s.MapaEnSegundoPlano = true;
    ASSERT_TRUE(s.AlPisar({256, 257}));
    ASSERT_TRUE(s.AlPisar({0, 0}));  // at once: the first map is no longer wanted
    avisos.clear();
    for (int i = 0; i < 2000 && s.MapaPendiente(); ++i) {
        EXPECT_EQ(s.Mapa(), nullptr);
        EXPECT_GE(s.ProgresoMapa(), 0);
        EXPECT_LE(s.ProgresoMapa(), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        s.RecogeMapa();
    }
    ASSERT_FALSE(s.MapaPendiente());
    ASSERT_NE(s.Mapa(), nullptr);
    EXPECT_EQ(s.Mapa()->peticion.centro, (TPoint{0, 0}));
    ASSERT_TRUE(sincrona.AlPisar({0, 0}));
    EXPECT_EQ(s.Mapa()->distancias, sincrona.Mapa()->distancias);
    EXPECT_EQ(Pixeles(s), Pixeles(sincrona));  // shown as soon as it was taken

    // Kept: pressing there again needs no new computation.
    ASSERT_TRUE(s.AlPisar({256, 257}));
    ASSERT_TRUE(s.AlPisar({0, 0}));
    EXPECT_FALSE(s.MapaPendiente());
    EXPECT_EQ(s.Mapa()->peticion.centro, (TPoint{0, 0}));
}

TEST_F(SesionMapaTest, UnaPulsacionRechazadaNoMueveElMapa)
{
    s.PonMapa(true);
    ASSERT_TRUE(s.AlPisar({50, 60}));
    s.EligeFigura(tfBolaFijadoRadio);
    s.PonTextoRadioBola("abc");
    EXPECT_FALSE(s.AlPisar({300, 300}));
    EXPECT_EQ(s.Mapa()->peticion.centro, (TPoint{50, 60}));
}

}  // namespace
