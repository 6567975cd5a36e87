// Figure kinds in a catalogue: a kind no metric draws itself is drawn by its
// generic drawer in every metric, pixel for pixel the rule tested with
// DistanciaPixelActual; a session given a catalogue with such a kind offers
// it, reads its constant, keeps it and labels it; and a metric that draws
// none of the kinds itself falls back to the sampled figures.
#include <gtest/gtest.h>

#include <utility>
#include <string>

#include "plane/marker.h"
#include "plane/sampled.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/kept_figures.h"
#include "session/redraw.h"
#include "session/session.h"
#include "tests/unit/pixel_compare.h"
#include "tests/unit/test_figure_kind.h"

namespace {

constexpr TColor32 kColor = 0xFF2E7D32u;

struct TCasoLente {
    TPoint p, q;
    double k;
};
// Near points; the far corners (the torus's wrap, the door's wall, land and
// sea); one point with k = 0.
const TCasoLente kCasos[] = {
    {{200, 300}, {260, 280}, 1.5},
    {{0, 0}, {511, 511}, 6},
    {{256, 256}, {256, 256}, 0},
};

TEST(FiguraGenerica, LaLenteEsLaReglaPixelAPixelEnCadaMetrica)
{
    for (const TDescriptorMetrica& m : CatalogoMetricas) {
        EXPECT_FALSE(DibujoPropio(m, tfLentePrueba)) << m.nombre;
        for (const TCasoLente& c : kCasos) {
            TBitmap32 generica, muestreo;
            generica.Clear(clBlanco32);
            muestreo.Clear(clBlanco32);
            DibujaFigura(ContextoDeMetrica(m.indice, kColor, &generica), m, FiguraLentePrueba, c.p, c.q, c.k);
            LentePorMuestreo(ContextoDeMetrica(m.indice, kColor, &muestreo), c.p, c.q, c.k);
            EXPECT_EQ(Diferencias(Pixeles(generica), Pixeles(muestreo)), "")
                << m.nombre << " p=(" << c.p.X << "," << c.p.Y << ") k=" << c.k;
        }
    }
}

// The picture a session shows of the lens: white, the metric's grey lines,
// the lens by the rule, the markers.
TPixeles EscenaDeLaLente(TMetrica m, TPoint p, TPoint q, double k)
{
    TBitmap32 s;
    s.Clear(clBlanco32);
    PintaEjesMetrica(s, m, MarcoDeMetrica(m));
    LentePorMuestreo(ContextoDeMetrica(m, kColor, &s), p, q, k);
    MarcaPunto(s, p);
    MarcaPunto(s, q);
    return Pixeles(s);
}

TEST(FiguraGenerica, UnaSesionConElCatalogoDePruebaDibujaYConservaLaLente)
{
    const TPoint p{200, 300}, q{260, 280};
    for (const TDescriptorMetrica& m : CatalogoMetricas) {
        TSesion s(CatalogoDePrueba);
        s.EligeColor = [] { return kColor; };
        s.CambiaMetrica(m.indice);
        s.EligeFigura(tfLentePrueba);
        ASSERT_EQ(s.TipoFigura(), tfLentePrueba);
        EXPECT_EQ(&s.Figura(), &FiguraLentePrueba);
        EXPECT_EQ(s.TextoInformacion(), FiguraLentePrueba.texto);
        s.PonTextoRadioBola("1,5");
        ASSERT_TRUE(s.AlPisar(p)) << m.nombre;
        s.AlMover(q, true);
        // The constant stays the radius; the distance readout is d(p, q).
        EXPECT_EQ(s.Radio(), 1.5) << m.nombre;
        EXPECT_EQ(s.TextoRadioBola(), "1,5");
        EXPECT_EQ(s.TextoDistancia(), FormatoLectura(s.Contexto().DistanciaPixelActual(p, q))) << m.nombre;
        EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), EscenaDeLaLente(m.indice, p, q, 1.5)), "") << m.nombre;
        {
            // Its state restored in another session of the catalogue: the same picture and readouts.
            TSesion otra(CatalogoDePrueba);
            otra.Restablece(s.Estado());
            EXPECT_EQ(Diferencias(Pixeles(otra.Superficie()), Pixeles(s.Superficie())), "") << m.nombre;
            EXPECT_EQ(otra.TextoDistancia(), s.TextoDistancia()) << m.nombre;
            EXPECT_EQ(otra.TextoRadioBola(), s.TextoRadioBola()) << m.nombre;
        }

        // Kept, it is drawn again by the same rule under the grey lines.
        s.AlSoltar(q);
        s.PonConservar(true);
        ASSERT_EQ(s.FigurasConservadas().size(), 1u);
        EXPECT_EQ(s.FigurasConservadas()[0].tipo, tfLentePrueba);
        EXPECT_EQ(RotuloFigura(s.FigurasConservadas()[0], idEspanol, s.Figuras()), "lente k=1.500");
        s.Borra();
        TBitmap32 esperada;
        esperada.Clear(clBlanco32);
        LentePorMuestreo(ContextoDeMetrica(m.indice, kColor, &esperada), p, q, 1.5);
        MarcaPunto(esperada, p);
        MarcaPunto(esperada, q);
        PintaEjesMetrica(esperada, m.indice, MarcoDeMetrica(m.indice));
        EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Pixeles(esperada)), "") << m.nombre;
    }
}

TEST(FiguraGenerica, SuConstanteSeLeeComoLaDeLaBolaFija)
{
    TSesion s(CatalogoDePrueba);
    s.EligeFigura(tfLentePrueba);
    s.PonTextoRadioBola("-1");
    EXPECT_FALSE(s.AlPisar({100, 100}));
    EXPECT_TRUE(s.EntornoErroneo());
    s.PonTextoRadioBola("25");
    EXPECT_TRUE(s.AlPisar({100, 100}));
    EXPECT_TRUE(s.RadioRecortado());
    EXPECT_EQ(s.Radio(), 10);
}

TEST(FiguraGenerica, ElCatalogoDelProgramaNoLaTiene)
{
    EXPECT_EQ(CatalogoFiguras.Busca(tfLentePrueba), nullptr);
    EXPECT_EQ(CatalogoDePrueba.Busca("lenteprueba"), &FiguraLentePrueba);
    TSesion s;
    const std::string antes = s.TextoInformacion();
    s.EligeFigura(tfLentePrueba);
    EXPECT_EQ(s.TipoFigura(), FiguraInicial);
    EXPECT_EQ(s.TextoInformacion(), antes);
}

// A metric that draws no kind itself: every kind by its generic drawer,
// which for the classic kinds is the sampled figures' rule from rows.
TEST(FiguraGenerica, SinDibujosPropiosLasFigurasClasicasSonLasMuestreadas)
{
    using TMuestreo = void (*)(const TContexto&, TPoint, TPoint, double);
    const TMuestreo bola = [](const TContexto& c, TPoint a, TPoint, double r) { BolaPorMuestreo(c, a, r); };
    const TMuestreo linea = [](const TContexto& c, TPoint a, TPoint b, double r) {
        ProlongacionesPorMuestreo(c, a, b, r);
        SegmentoPorMuestreo(c, a, b, r);
    };
    const struct {
        const TDescriptorFigura& figura;
        TMuestreo muestreo;
    } figuras[] = {{FiguraBolaCentroPunto, bola}, {FiguraBolaFijadoRadio, bola}, {FiguraSegmento, SegmentoPorMuestreo},
                   {FiguraLinea, linea}};
    // Near points, the far corners, one row, and one point (the line then clears to white).
    const std::pair<TPoint, TPoint> puntos[] = {
        {{180, 300}, {300, 240}}, {{0, 511}, {511, 0}}, {{40, 256}, {470, 256}}, {{256, 256}, {256, 256}}};
    for (const TDescriptorMetrica& m : CatalogoMetricas) {
        TDescriptorMetrica sinDibujos = m;
        sinDibujos.figurasPropias = {};
        const TContexto base = ContextoDeMetrica(m.indice, kColor);
        for (const auto& f : figuras) {
            EXPECT_TRUE(DibujoPropio(m, f.figura.tipo));
            EXPECT_FALSE(DibujoPropio(sinDibujos, f.figura.tipo));
            for (const auto& [p, q] : puntos) {
                const bool centro = f.figura.puntos == TPuntosFigura::Centro;
                const TPoint hasta = centro ? p : q;
                const double radio = centro ? 2.5 : base.DistanciaPixelActual(p, q);
                TBitmap32 generica, muestreo;
                for (TBitmap32* s : {&generica, &muestreo}) s->Clear(0xFF808080u);  // not white: the line's clear shows
                DibujaFigura(base.Sobre(generica), sinDibujos, f.figura, p, hasta, radio);
                f.muestreo(base.Sobre(muestreo), p, hasta, radio);
                EXPECT_EQ(Diferencias(Pixeles(generica), Pixeles(muestreo)), "")
                    << m.nombre << " " << f.figura.nombre << " p=(" << p.X << "," << p.Y << ") q=(" << q.X << "," << q.Y << ")";
            }
        }
    }
}

// With its own kinds, a metric draws them with its own drawer.
TEST(FiguraGenerica, ConDibujosPropiosDibujaSuDibujo)
{
    const TPoint p{180, 300}, q{300, 240};
    for (const TDescriptorMetrica& m : CatalogoMetricas) {
        const TContexto base = ContextoDeMetrica(m.indice, kColor);
        const double d = base.DistanciaPixelActual(p, q);
        for (const TDescriptorFigura& f : CatalogoFiguras) {
            if (!DibujoPropio(m, f.tipo)) continue;  // the loci: every metric draws them generically
            TBitmap32 propia, directa;
            propia.Clear(clBlanco32);
            directa.Clear(clBlanco32);
            DibujaFigura(base.Sobre(propia), m, f, p, q, d);
            m.dibuja(base.Sobre(directa), p, q, f.tipo, d);
            EXPECT_EQ(Diferencias(Pixeles(propia), Pixeles(directa)), "") << m.nombre << " " << f.nombre;
        }
    }
}

}  // namespace
