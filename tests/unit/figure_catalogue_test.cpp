// Each figure kind is one descriptor in its own file (session/figures/), and
// the figure catalogue is the only place that lists them: outside those,
// plane/types.h (where their values are declared) and metrics/ (whose own
// drawers draw the classic kinds), no part of the program names a kind, so
// a new kind is its own file and one catalogue line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "session/catalogue.h"

namespace {

namespace fs = std::filesystem;

std::string Lee(const fs::path& archivo)
{
    std::ifstream f(archivo);
    std::stringstream t;
    t << f.rdbuf();
    return t.str();
}

// The kinds' names: tfBolaCentroPunto ..., as plane/types.h declares them,
// and those the kinds' own files declare (inline constexpr TTipoFigura tfX).
std::vector<std::string> NombresDeFiguras()
{
    const fs::path raiz = fs::path(ZELVANO_FUENTES);
    const std::string t = Lee(raiz / "plane" / "types.h");
    const std::size_t desde = t.find("enum TTipoFigura");
    const std::string bloque = t.substr(desde, t.find("};", desde) - desde);
    std::vector<std::string> r;
    const std::regex enumerado(R"(\b(tf[A-Z]\w*)\s*=)");
    for (std::sregex_iterator i(bloque.begin(), bloque.end(), enumerado), fin; i != fin; ++i) r.push_back((*i)[1]);
    const std::regex propio(R"(TTipoFigura\s+(tf[A-Z]\w*)\s*=)");
    for (const fs::directory_entry& e : fs::directory_iterator(raiz / "session" / "figures")) {
        const std::string f = Lee(e.path());
        for (std::sregex_iterator i(f.begin(), f.end(), propio), fin; i != fin; ++i) r.push_back((*i)[1]);
    }
    return r;
}

// Lines of the file that name a kind, comments included.
std::vector<std::string> Menciones(const fs::path& archivo, const std::vector<std::string>& nombres)
{
    std::string alternativas;
    for (const std::string& n : nombres) alternativas += (alternativas.empty() ? "" : "|") + n;
    const std::regex mencion("\\b(" + alternativas + ")\\b");
    std::istringstream lineas(Lee(archivo));
    std::vector<std::string> r;
    std::string l;
    for (int n = 1; std::getline(lineas, l); ++n)
        if (std::regex_search(l, mencion)) r.push_back(archivo.string() + ":" + std::to_string(n) + ": " + l);
    return r;
}

TEST(CatalogoDeFiguras, SoloSusArchivosYElCatalogoNombranLasFiguras)
{
    const std::vector<std::string> nombres = NombresDeFiguras();
    ASSERT_GE(nombres.size(), 4u);
    const fs::path raiz = fs::path(ZELVANO_FUENTES);
    std::vector<std::string> hallados;
    int archivos = 0;
    for (const char* carpeta : {"plane", "session", "window", "tools", "web"})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(raiz / carpeta)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            const fs::path relativa = fs::relative(e.path(), raiz);
            if (relativa == "plane/types.h" || relativa.parent_path() == "session/figures" ||
                relativa.stem() == "catalogue")
                continue;
            ++archivos;
            for (const std::string& m : Menciones(e.path(), nombres)) hallados.push_back(m);
        }
    EXPECT_GT(archivos, 60);
    std::string informe;
    for (const std::string& h : hallados) informe += h + "\n";
    EXPECT_TRUE(hallados.empty()) << informe;
}

// The check itself finds what it must, on a file written for it.
TEST(CatalogoDeFiguras, LaComprobacionVeLoQueDebeVer)
{
    const fs::path archivo = fs::temp_directory_path() /
                             ("zelvano-figuras-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".cpp");
    {
        std::ofstream f(archivo);
        f << "if (tipo == tfBolaFijadoRadio) return;\n"  // 1: found
             "TTipoFigura t = FiguraInicial;\n"           // 2
             "case tfLinea: break;\n"                     // 3: found
             "const char* n = \"tfSegmentos\";\n"        // 4: not a kind
             "// the segment (tfSegmento)\n";              // 5: found
    }
    const std::vector<std::string> m = Menciones(archivo, NombresDeFiguras());
    fs::remove(archivo);
    std::vector<int> lineas;
    for (const std::string& s : m) lineas.push_back(std::stoi(s.substr(archivo.string().size() + 1)));
    EXPECT_EQ(lineas, (std::vector<int>{1, 3, 5}));
}

// Every kind of the program's catalogue is whole, its tipo, name and item
// unique: the lasting state, the protocol and the menus find kinds by them.
TEST(CatalogoDeFiguras, CadaFiguraEstaEnteraYEsUnica)
{
    std::set<int> tipos;
    std::set<std::string> nombres, items;
    for (const TDescriptorFigura& f : CatalogoFiguras) {
        EXPECT_TRUE(f.item && f.titulo && f.atajo && f.nombre && f.texto && f.rotulo && f.generico) << f.nombre;
        EXPECT_TRUE(f.nombresPuntos[0] && f.nombresPuntos[1]) << f.nombre;
        EXPECT_TRUE(tipos.insert(f.tipo).second) << f.nombre;
        EXPECT_TRUE(nombres.insert(f.nombre).second) << f.nombre;
        EXPECT_TRUE(items.insert(f.item).second) << f.nombre;
        EXPECT_EQ(CatalogoFiguras.Busca(f.tipo), &f);
        EXPECT_EQ(BuscaFigura(f.nombre), &f);
    }
    EXPECT_NE(CatalogoFiguras.Busca(FiguraInicial), nullptr);
}

}  // namespace
