// The command-line walk both programs share: where it stops, what it takes
// as a value under each rule, and which --idioma chooses the language.
#include <gtest/gtest.h>

#include "session/command_line.h"

namespace {

const std::vector<TOpcionLinea> kTabla = {{"--a"}, {"--b"}, {"--bandera", false}};

// The steps as one line: "--a=1 --bandera ?--x" (? an unknown option,
// ! a missing value, H help, V version).
std::string Pasos(const std::vector<std::string>& args, TValorLinea valores)
{
    std::string r;
    for (const TPasoLinea& p : PasosDeLaLinea(args, kTabla, valores)) {
        if (!r.empty()) r += ' ';
        switch (p.tipo) {
        case TPasoLinea::Opcion: r += p.opcion + (p.valor.empty() ? "" : "=" + p.valor); break;
        case TPasoLinea::Ayuda: r += "H"; break;
        case TPasoLinea::Version: r += "V"; break;
        case TPasoLinea::Desconocida: r += "?" + p.opcion; break;
        case TPasoLinea::SinValor: r += "!" + p.opcion; break;
        }
    }
    return r;
}

}  // namespace

TEST(LineaDeOrdenes, RecorreEnOrdenYSeParaEnLoPrimeroQueNoEsUnaOpcion)
{
    const struct {
        std::vector<std::string> args;
        const char *cualquiera, *sinGuiones;
    } casos[] = {
        {{}, "", ""},
        {{"--a", "1", "--bandera", "--b", "2"}, "--a=1 --bandera --b=2", "--a=1 --bandera --b=2"},
        {{"--a", "--b", "2"}, "--a=--b ?2", "!--a"},      // a value that looks like an option
        {{"--a", "-1"}, "--a=-1", "--a=-1"},              // one dash is a value
        {{"--x", "--help"}, "?--x", "?--x"},              // the first fault wins
        {{"--a", "1", "-h", "--x"}, "--a=1 H", "--a=1 H"},
        {{"--bandera", "--version", "--help"}, "--bandera V", "--bandera V"},
        {{"--a", "--help"}, "--a=--help", "!--a"},
        {{"--b"}, "!--b", "!--b"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Pasos(c.args, TValorLinea::Cualquiera), c.cualquiera);
        EXPECT_EQ(Pasos(c.args, TValorLinea::SinGuiones), c.sinGuiones);
    }
}

TEST(LineaDeOrdenes, ElIdiomaDeLosMensajes)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(IdiomaDeLaLinea(V{"--a", "1"}, idIngles, TIdiomaLinea::ElPrimero), idIngles);
    EXPECT_EQ(IdiomaDeLaLinea(V{"--idioma", "es", "--idioma", "en"}, idIngles, TIdiomaLinea::ElPrimero), idEspanol);
    EXPECT_EQ(IdiomaDeLaLinea(V{"--idioma", "xx", "--idioma", "es"}, idIngles, TIdiomaLinea::ElPrimero), idIngles);
    EXPECT_EQ(IdiomaDeLaLinea(V{"--idioma", "es", "--idioma", "en"}, idEspanol, TIdiomaLinea::ElUltimoValido), idIngles);
    EXPECT_EQ(IdiomaDeLaLinea(V{"--idioma", "en", "--idioma", "xx"}, idEspanol, TIdiomaLinea::ElUltimoValido), idIngles);
    EXPECT_EQ(IdiomaDeLaLinea(V{"--idioma"}, idIngles, TIdiomaLinea::ElUltimoValido), idIngles);
}

TEST(LineaDeOrdenes, ElEcoQuedaEnUnaLinea)
{
    EXPECT_EQ(Eco("abc"), "'abc'");
    EXPECT_EQ(Eco("a\nb\x1b"), "'a?b?'");
    EXPECT_EQ(Eco(std::string(39, 'x') + "ñ"), "'" + std::string(39, 'x') + "...'");  // not inside the ñ
}
