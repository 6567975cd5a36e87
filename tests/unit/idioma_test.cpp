// The program's languages: the choice from the environment, the English
// texts (the formulas keep their mathematics), and sessions that speak one
// language each while drawing the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/exact_points.h"
#include "session/history.h"
#include "session/idioma.h"
#include "session/kept_figures.h"
#include "session/metric_names.h"
#include "session/session.h"
#include "texts/menus.h"
#include "texts/recursoscadenas.h"

namespace {

// Splits at CRLF, so the result has one element more than the text has separators: an empty text
// gives one empty string, and a text ending in CRLF gives a last empty line. The tests below rely
// on this when they compare line counts.
std::vector<std::string> Lineas(const std::string& t)
{
    std::vector<std::string> r;
    std::size_t desde = 0;
    // The step runs only after a separator was found, so salto + 2 passes over both of its
    // characters. With "a\r\nbc", salto is 1, "a" is stored, desde becomes 3 and the next search
    // ends the loop.
    for (std::size_t salto; (salto = t.find("\r\n", desde)) != std::string::npos; desde = salto + 2)
        r.push_back(t.substr(desde, salto - desde));
    // What follows the last separator never passes through the loop; without this push the last
    // line would be lost.
    r.push_back(t.substr(desde));
    return r;
}

TEST(Idioma, ElLocaleEligeInglesSoloSiNombraIngles)
{
    // The language part has to be exactly "en", alone or followed by a separator such as _ . @ or
    // a colon: "eng" starts with the same letters and still gives Spanish. In a list the first
    // entry decides, so "en:es" is English and "es:en" Spanish. Other locales and the empty value
    // fall to Spanish.
    const struct {
        const char* valor;
        TIdioma idioma;
    } casos[] = {
        {"en_US.UTF-8", idIngles}, {"en_GB", idIngles}, {"en", idIngles},        {"en:es", idIngles},
        {"en.UTF-8", idIngles},    {"en@quot", idIngles}, {"es_ES.UTF-8", idEspanol}, {"es:en", idEspanol},
        {"C.UTF-8", idEspanol},    {"C", idEspanol},    {"POSIX", idEspanol},    {"fr_FR", idEspanol},
        {"eng", idEspanol},        {"", idEspanol},
    };
    for (const auto& c : casos) EXPECT_EQ(IdiomaDeLocale(c.valor), c.idioma) << c.valor;
}

// The variables in the order of precedence; each case sets them all.
struct EntornoTest : ::testing::Test {
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Runs parallel to kVariables, index by index. An empty optional means the variable was not
    // set, which is kept apart from one set to the empty string so that TearDown can restore
    // either state.
    std::vector<std::optional<std::string>> guardadas;
    void SetUp() override
    {
        for (const char* v : kVariables) {
            // The text is copied into a std::string at once, because the pointer from getenv may
            // stop being valid when the test calls setenv or unsetenv.
            const char* valor = std::getenv(v);
            guardadas.push_back(valor ? std::optional<std::string>(valor) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < guardadas.size(); ++i)
            Pon(kVariables[i], guardadas[i] ? guardadas[i]->c_str() : nullptr);
    }
    // A null valor removes the variable, while "" leaves it set but empty; the test needs both
    // states. The 1 makes setenv replace an existing value. The environment belongs to the whole
    // process, so this must not run while another thread reads it.
    static void Pon(const char* variable, const char* valor)
    {
        if (valor)
            setenv(variable, valor, 1);
        else
            unsetenv(variable);
    }
};

TEST_F(EntornoTest, LaPrimeraVariableNoVaciaDecide)
{
    // Only emptiness makes the search go on to the next variable. In the last row LC_ALL holds
    // "C.UTF-8", which names no language, yet it decides for Spanish although LANG is English.
    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        TIdioma idioma;
    } casos[] = {
        {nullptr, nullptr, nullptr, nullptr, idEspanol},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", idIngles},
        {"", "", nullptr, "en_US.UTF-8", idIngles},          // empty ones do not count
        {nullptr, "es_ES.UTF-8", nullptr, "en_US.UTF-8", idEspanol},
        {nullptr, nullptr, "en_GB.UTF-8", "es_ES.UTF-8", idIngles},
        {"en:es", "es_ES.UTF-8", nullptr, "es_ES.UTF-8", idIngles},
        {"es", nullptr, nullptr, "en_US.UTF-8", idEspanol},  // what the tests that read Spanish set
        {nullptr, "C.UTF-8", nullptr, "en_US.UTF-8", idEspanol},
    };
    for (const auto& c : casos) {
        // A null in the row removes what the previous row left behind, so the result of a case
        // does not depend on the order of the table.
        Pon("LANGUAGE", c.language);
        Pon("LC_ALL", c.lcAll);
        Pon("LC_MESSAGES", c.lcMessages);
        Pon("LANG", c.lang);
        EXPECT_EQ(IdiomaDelEntorno(), c.idioma) << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-")
                                               << " " << (c.lang ? c.lang : "-");
    }
}

TEST(Idioma, CodigosDeIdioma)
{
    EXPECT_STREQ(CodigoIdioma(idEspanol), "es");
    EXPECT_STREQ(CodigoIdioma(idIngles), "en");
    EXPECT_EQ(IdiomaDeCodigo("es"), idEspanol);
    EXPECT_EQ(IdiomaDeCodigo("en"), idIngles);
    // Codes are matched whole and by case. An unknown one gives a result that tests false, unlike
    // IdiomaDeLocale, which answers Spanish for a value such as "fr_FR".
    for (const char* malo : {"", "EN", "en_US", "fr", "español"}) EXPECT_FALSE(IdiomaDeCodigo(malo)) << malo;
}

TEST(Idioma, RellenaCambiaCadaMarcaPorSuValor)
{
    EXPECT_EQ(Rellena("Falta la %1 del %2.", {"x", "centro"}), "Falta la x del centro.");
    // The number in the mark picks the value, counting from 1, wherever the mark stands in the
    // text.
    EXPECT_EQ(Rellena("%2 antes que %1", {"a", "b"}), "b antes que a");
    EXPECT_EQ(Rellena("%1%1", {"ab"}), "abab");
    // Marks without a value, and percent signs that are no mark, stay as written.
    EXPECT_EQ(Rellena("%1 y %3, 50% %", {"uno"}), "uno y %3, 50% %");
    // A value that holds a mark is not read again.
    EXPECT_EQ(Rellena("%1-%2", {"%2", "b"}), "%2-b");
}

TEST(Idioma, EnEspanolElTextoEsLaFuenteMisma)
{
    // The Spanish text is itself the key by which a translation is looked up, so Spanish needs no
    // table of its own.
    for (const char* fuente : {einicial, emetricahiperbolica, efigurasborradasmarco, eleyendalinea})
        EXPECT_EQ(Traduce(idEspanol, "Textos", fuente), fuente);
    for (const TDescriptorMetrica& e : CatalogoMetricas) EXPECT_EQ(Traduce(idEspanol, "Catalogo", e.titulo), e.titulo);
    // A text nobody translated falls back to its source in every language.
    EXPECT_EQ(Traduce(idIngles, "Textos", "un texto que no está en ninguna traducción"),
              "un texto que no está en ninguna traducción");
}

TEST(Idioma, LosMenusEnIngles)
{
    const struct {
        const char *contexto, *fuente, *ingles;
    } casos[] = {
        {"Catalogo", "Discreta", "Discrete"},
        {"Catalogo", "Euclídea", "Euclidean"},
        {"Catalogo", "Del Ascensor", "Elevator"},
        {"Catalogo", "De Correos", "Post Office"},
        {"Catalogo", "Del Taxi", "Taxicab"},
        {"Catalogo", "DelAjedrez", "Chessboard"},
        {"Catalogo", "Plano Hiperbólico", "Hyperbolic Half-Plane"},
        {"Catalogo", "Tierra-Mar", "Land-Sea"},
        {"Catalogo", "Región en Meseta", "Plateau"},
        {"Catalogo", "Toro Llano", "Flat Torus"},
        {"Catalogo", "Puerta", "Wall with a Door"},
        {"Catalogo", "Tira Perdida", "Missing Strip"},
        {"Catalogo", "Radial", "Radial"},
        {"Catalogo", "Bola Fijado el Radio", "Fixed-Radius Ball"},
        {"Catalogo", "Bola Centro-Punto", "Ball Through a Point"},
        {"Catalogo", "Segmento", "Segment"},
        {"Catalogo", "Línea", "Line"},
        {"Textos", emapadistancias, "Distance Map"},
        {"Textos", edeshacer, "Undo"},
        {"Textos", erehacer, "Redo"},
        {"Menus", emenuimagen, "Picture"},
        {"Menus", eitemconservar, "Keep Figures"},
        {"Menus", eitemguardarimagen, "Save Picture..."},
        {"Menus", eitemhoja, "Metrics Sheet..."},
        {"Menus", eitemampliacion, "Zoom %1x"},
        {"Menus", eetiquetaradio, "Ball Radius"},
        {"TVentanaPrincipal", "Idioma", "Language"},
    };
    for (const auto& c : casos) EXPECT_EQ(Traduce(idIngles, c.contexto, c.fuente), c.ingles) << c.fuente;
}

// The formulas keep their mathematics and their fixed-width layout: every
// line is the same in English but the note on what e denotes.
// A formula without its spaces, with ":=" read as "=" and its notes in
// parentheses (a line of its own, or after two spaces) left out: its
// mathematics alone.
std::vector<std::string> Matematica(const std::string& texto)
{
    std::vector<std::string> r;
    for (std::string linea : Lineas(texto)) {
        if (const std::size_t nota = linea.find("  ("); nota != std::string::npos && linea.back() == ')')
            linea.erase(nota);
        std::string m;
        for (char c : linea)
            if (c != ' ') m += c;
        if (m.empty() || m.front() == '(') continue;
        for (std::size_t k; (k = m.find(":=")) != std::string::npos;) m.erase(k, 1);
        for (std::size_t k; (k = m.find("Max")) != std::string::npos;) m[k] = 'm';
        r.push_back(m);
    }
    return r;
}

TEST(Idioma, LasFormulasEnInglesGuardanSuMatematica)
{
    for (const TDescriptorMetrica& e : CatalogoMetricas) {
        if (e.indice == mTierraMar || e.indice == mToro) continue;  // told in words, not a formula
        const std::string en = Traduce(idIngles, "Textos", e.texto);
        std::vector<std::string> es = Matematica(e.texto);
        // Written out in English: the distance is d (the Spanish names it e,
        // the Euclidean distance, in that one formula), and the radial
        // metric's "p||q" in words.
        if (e.indice == mEuclidea) es[0][0] = 'd';
        if (e.indice == mRadial) es[0] = "if0,pandqarecollinearthen";
        EXPECT_EQ(Matematica(en), es) << e.nombre;
        // Every note is English.
        EXPECT_EQ(en.find("denota"), std::string::npos) << e.nombre;
        if (std::string(e.texto).find("euclidiana") != std::string::npos) {
            EXPECT_NE(en.find("( e is the Euclidean distance"), std::string::npos) << e.nombre;
        }
    }
    EXPECT_NE(Traduce(idIngles, "Textos", emetricaajedrez).find("inscribed in the unit circle"), std::string::npos);
    EXPECT_NE(Traduce(idIngles, "Textos", emetricahiperbolica).find("(upper half-plane, y > 0)"), std::string::npos);
    // Both bars of the vertical case, in both languages.
    for (TIdioma i : {idEspanol, idIngles})
        EXPECT_EQ(Lineas(Traduce(i, "Textos", emetricahiperbolica))[1], "  d(p,q):= | ln(p2/q2) |");
    const std::vector<std::string> tierraMar = Lineas(Traduce(idIngles, "Textos", emetricatierramar));
    ASSERT_EQ(tierraMar.size(), 2u);
    EXPECT_EQ(tierraMar[0], "d(p,q) is the least time to travel from p to q at speed 2 where y <= 0");
    EXPECT_EQ(Lineas(Traduce(idIngles, "Textos", emetricatoro))[0],
              "The square shown, [-5,5] x [-5,5], has its opposite sides glued together,");
    // The introduction keeps its five lines and its formulas.
    const std::vector<std::string> intro = Lineas(Traduce(idIngles, "Textos", einicial));
    ASSERT_EQ(intro.size(), 5u);
    EXPECT_EQ(intro[0], "Let d: R^2 x R^2 --> R be a distance function. If p, q are two points of R^2,");
    EXPECT_EQ(intro[2].substr(0, 25), "d(p,x) + d(x,q) = d(p,q).");
    EXPECT_NE(intro[2].find("p \u2260 q"), std::string::npos);
}

// Each metric's tooltip: in both languages, a line of other names (where the
// literature has them) and one of what it measures; a student who met the
// metric by another name finds it.
TEST(Idioma, CadaMetricaTieneSusOtrosNombresEnAmbosIdiomas)
{
    for (const TDescriptorMetrica& e : CatalogoMetricas) {
        const std::string es = PistaDeMetrica(e.indice, idEspanol), en = PistaDeMetrica(e.indice, idIngles);
        EXPECT_EQ(es, PistaDeMetrica(e.indice)) << e.nombre;
        ASSERT_FALSE(es.empty()) << e.nombre;
        EXPECT_NE(en, es) << e.nombre;
        const auto lineas = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n') + 1; };
        EXPECT_LE(lineas(es), 2) << e.nombre;
        EXPECT_EQ(lineas(en), lineas(es)) << e.nombre;
        EXPECT_EQ(en.rfind("Also called", 0) == 0, es.rfind("También llamad", 0) == 0) << e.nombre;
    }
    const struct {
        TMetrica metrica;
        const char* nombre;
    } otros[] = {{mCorreos, "French railway"}, {mCorreos, "British Rail"}, {mRadial, "French railroad"},
                 {mAscensor, "jungle river"},  {mTaxi, "Manhattan"},      {mAjedrez, "Chebyshev"},
                 {mHiperbolica, "Poincar"},    {mDiscreta, "trivial"}};
    for (const auto& o : otros)
        EXPECT_NE(PistaDeMetrica(o.metrica, idIngles).find(o.nombre), std::string::npos) << o.nombre;
    EXPECT_STREQ(PistaDeMetrica(static_cast<TMetrica>(NumeroDeMetricas)), "");
}

TEST(Idioma, LosPuntosExactosYSusMensajesEnIngles)
{
    const TPuntoEscrito falta = LeePuntoEscrito(MarcoPorDefecto, "", "1", "center", idIngles);
    EXPECT_EQ(falta.mensaje, "The x-coordinate of the center is missing.");
    const TPuntoEscrito letras = LeePuntoEscrito(MarcoPorDefecto, "1", "abc", "center", idIngles);
    EXPECT_EQ(letras.mensaje, "The y-coordinate of the center is not a number: 'abc'.");
    const TPuntoEscrito fuera = LeePuntoEscrito(MarcoPorDefecto, "7", "0", "point", idIngles);
    EXPECT_EQ(fuera.mensaje, "The point (7, 0) lies outside the picture (x from -5 to 5, y from -5 to 5).");
    EXPECT_EQ(LimitesDelMarco(MarcoSemiplano, idIngles).find(" (y = 0, the boundary, is excluded)") !=
                  std::string::npos,
              true);
    EXPECT_EQ(DescribePixel(MarcoPorDefecto, {256, 256}, idIngles), "pixel (256, 256) = (0.000, 0.000)");
    // The same in Spanish, word for word as before.
    EXPECT_EQ(LeePuntoEscrito(MarcoPorDefecto, "", "1", "centro").mensaje, "Falta la x del centro.");
    EXPECT_EQ(DescribePixel(MarcoPorDefecto, {256, 256}), "píxel (256, 256) = (0.000, 0.000)");
}

TEST(Idioma, LaLeyendaYLosPasosDeLaHistoriaEnIngles)
{
    const TFiguraConservada bola{mTaxi, tfBolaCentroPunto, {1, 2}, {3, 4}, 1.5, 0xFF000000u};
    EXPECT_EQ(RotuloFigura(bola, idIngles), "ball r=1.500");
    EXPECT_EQ(RotuloFigura(bola), "bola r=1.500");
    TEstadoDibujo antes, despues;
    despues.metrica = mTaxi;
    EXPECT_EQ(NombrePaso(antes, despues, idIngles), "Metric Change (Taxicab)");
    EXPECT_EQ(NombrePaso(antes, despues), "métrica Del Taxi");
    despues = antes;
    despues.mapa = true;
    EXPECT_EQ(NombrePaso(antes, despues, idIngles), "Show Distance Map");
}

// Two sessions side by side, one in each language, make the same drags:
// their pixels and numbers agree, their words do not.
TEST(Idioma, UnaSesionPorIdiomaConLosMismosPixeles)
{
    TSesion es, en;
    en.PonIdioma(idIngles);
    for (TSesion* s : {&es, &en}) {
        s->EligeColor = [] { return 0xFF3366CCu; };
        s->PonMapa(true);
        s->PonCuadricula(true);
        s->PonConservar(true);
        s->CambiaMetrica(mTaxi);
        s->AlPisar({200, 220});
        s->AlMover({260, 300}, true);
        s->AlSoltar({260, 300});
        s->CambiaMetrica(mHiperbolica);  // the kept figures go, and the box says so
        s->AlPisar({100, 100});
        s->AlMover({150, 170}, true);
    }
    EXPECT_TRUE(std::equal(es.Superficie().Bits(), es.Superficie().Bits() + LadoSuperficie * LadoSuperficie,
                           en.Superficie().Bits()));
    EXPECT_EQ(en.TextoCoordenadas(), es.TextoCoordenadas());
    EXPECT_EQ(en.TextoDistancia(), es.TextoDistancia());
    EXPECT_EQ(es.TextoInformacion(), std::string(efigurasborradasmarco) + "\r\n" + emetricahiperbolica);
    EXPECT_EQ(en.TextoInformacion(),
              "Kept figures cleared: the hyperbolic half-plane uses a different coordinate frame.\r\n" +
                  Traduce(idIngles, "Textos", emetricahiperbolica));
    EXPECT_EQ(en.Historia().TextoDeshacer(), "Metric Change (Hyperbolic Half-Plane)");
    EXPECT_EQ(es.Historia().TextoDeshacer(), "métrica Plano Hiperbólico");
}

TEST(Idioma, CambiarDeIdiomaReescribeLosTextosYVolverLosDejaComoEran)
{
    TSesion s;
    std::vector<unsigned> avisos;
    s.AlCambiar = [&avisos](unsigned c) { avisos.push_back(c); };
    s.CambiaMetrica(mCorreos);
    s.EligeFigura(tfBolaFijadoRadio);
    s.PonTextoRadioBola("abc");
    EXPECT_FALSE(s.AlPisar({10, 10}));
    const std::string informacion = s.TextoInformacion();
    const std::string deshacer = s.Historia().TextoDeshacer();
    const std::vector<TColor32> pixeles(s.Superficie().Bits(), s.Superficie().Bits() + LadoSuperficie * LadoSuperficie);
    EXPECT_EQ(informacion, eradioinvalido);

    avisos.clear();
    s.PonIdioma(idIngles);
    EXPECT_EQ(s.Idioma(), idIngles);
    EXPECT_EQ(s.TextoInformacion(), "Ball Radius is empty or not a number.");
    EXPECT_EQ(s.Historia().TextoDeshacer(), "Figure Change (Fixed-Radius Ball)");
    s.Deshaz();
    EXPECT_EQ(s.Historia().TextoDeshacer(), "Metric Change (Post Office)");
    EXPECT_EQ(s.Historia().TextoRehacer(), "Figure Change (Fixed-Radius Ball)");
    s.Rehaz();
    ASSERT_FALSE(avisos.empty());
    EXPECT_TRUE(avisos.front() & cInformacion);
    EXPECT_TRUE(std::equal(pixeles.begin(), pixeles.end(), s.Superficie().Bits()));

    s.PonIdioma(idEspanol);
    EXPECT_EQ(s.Historia().TextoDeshacer(), deshacer);
    // The explanation of the figure kind came back with the redo.
    EXPECT_EQ(s.TextoInformacion(), ebolafijadoradio);
    const std::size_t n = avisos.size();  // the same language again: nothing to tell
    s.PonIdioma(idEspanol);
    EXPECT_EQ(avisos.size(), n);
}

// Sessions on threads of their own, half in each language, as a server
// holds them: the translators are shared, loaded once and only read. (In
// the suite the ThreadSanitizer stage runs.)
TEST(SesionesIndependientes, CadaUnaEnSuIdiomaDesdeSuHilo)
{
    constexpr int kHilos = 4;
    std::vector<std::string> informacion(kHilos), deshacer(kHilos);
    std::vector<std::thread> hilos;
    for (int h = 0; h < kHilos; ++h)
        hilos.emplace_back([h, &informacion, &deshacer] {
            TSesion s;
            s.PonIdioma(h % 2 ? idIngles : idEspanol);
            for (TMetrica m : {mTaxi, mCorreos, mPuerta}) {
                s.CambiaMetrica(m);
                s.AlPisar({200, 200});
                s.AlMover({260, 240}, true);
                s.AlSoltar({260, 240});
            }
            informacion[h] = s.TextoInformacion();
            deshacer[h] = s.Historia().TextoDeshacer();
        });
    for (std::thread& t : hilos) t.join();
    for (int h = 0; h < kHilos; ++h) {
        const TIdioma idioma = h % 2 ? idIngles : idEspanol;
        EXPECT_EQ(informacion[h], Traduce(idioma, "Textos", emetricapuerta)) << h;
        EXPECT_EQ(deshacer[h], h % 2 ? "Metric Change (Wall with a Door)" : "métrica Puerta") << h;
    }
}

}  // namespace
