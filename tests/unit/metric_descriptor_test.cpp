// Each metric is one descriptor in its own file, and the catalogue is the
// only place that lists them: no other part of the program tells metrics
// apart by their index (no case label, no comparison with one), so a new
// metric is its own file and one catalogue line.
#include <gtest/gtest.h>

#include <cstring>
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

// The metric indices' names, mCorreos ..., as plane/types.h declares them.
std::vector<std::string> NombresDeIndices()
{
    const std::string t = Lee(fs::path(ZELVANO_FUENTES) / "plane" / "types.h");
    const std::string bloque = t.substr(t.find("enum TMetrica"), t.find("};", t.find("enum TMetrica")) - t.find("enum TMetrica"));
    std::vector<std::string> r;
    const std::regex nombre(R"(\b(m[A-Z]\w*)\s*=)");
    for (std::sregex_iterator i(bloque.begin(), bloque.end(), nombre), fin; i != fin; ++i) r.push_back((*i)[1]);
    return r;
}

// Lines of the file that pick a metric by its index: a case label of one,
// or an equality test with one. Comments are not skipped: they name
// metrics in prose, never as "case mX" or "== mX".
std::vector<std::string> Distinciones(const fs::path& archivo, const std::vector<std::string>& nombres)
{
    std::string alternativas;
    for (const std::string& n : nombres) alternativas += (alternativas.empty() ? "" : "|") + n;
    const std::regex distincion("(case\\s+(" + alternativas + ")\\b)|([!=]=\\s*(" + alternativas + ")\\b)|(\\b(" +
                                alternativas + ")\\s*[!=]=)");
    std::istringstream lineas(Lee(archivo));
    std::vector<std::string> r;
    std::string l;
    for (int n = 1; std::getline(lineas, l); ++n)
        if (std::regex_search(l, distincion)) r.push_back(archivo.string() + ":" + std::to_string(n) + ": " + l);
    return r;
}

TEST(DescriptorMetrica, SoloElCatalogoDistingueLasMetricas)
{
    const std::vector<std::string> nombres = NombresDeIndices();
    ASSERT_EQ(nombres.size(), std::size_t{NumeroDeMetricas});
    std::vector<std::string> hallados;
    int archivos = 0;
    for (const char* carpeta : {"plane", "session", "window", "tools"})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(ZELVANO_FUENTES) / carpeta)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            if (e.path().stem() == "catalogue") continue;
            ++archivos;
            for (const std::string& d : Distinciones(e.path(), nombres)) hallados.push_back(d);
        }
    EXPECT_GT(archivos, 40);
    std::string informe;
    for (const std::string& h : hallados) informe += h + "\n";
    EXPECT_TRUE(hallados.empty()) << informe;
}

// The check itself finds what it must, on a file written for it.
TEST(DescriptorMetrica, LaComprobacionVeLoQueDebeVer)
{
    const fs::path archivo = fs::temp_directory_path() /
                             ("zelvano-distinciones-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".cpp");
    {
        std::ofstream f(archivo);
        f << "switch (m) {\n"                                    // 1
             "case mTaxi: return 1;\n"                            // 2: found
             "}\n"                                                // 3
             "if (m == mHiperbolica) return;\n"                   // 4: found
             "const bool b = mToro != otra;\n"                    // 5: found
             "TMetrica metrica = mEuclidea;\n"                    // 6
             "s.CambiaMetrica(mCorreos);\n"                       // 7
             "if (m == mTaxista) return;\n";                      // 8: not an index
    }
    const std::vector<std::string> d = Distinciones(archivo, NombresDeIndices());
    fs::remove(archivo);
    std::vector<int> lineas;
    for (const std::string& s : d) lineas.push_back(std::stoi(s.substr(archivo.string().size() + 1)));
    EXPECT_EQ(lineas, (std::vector<int>{2, 4, 5}));
}

// Every descriptor is whole and in its place; names and items are unique.
TEST(DescriptorMetrica, CadaDescriptorEstaCompletoYEnSuSitio)
{
    std::set<std::string> nombres, items;
    int m = 0;
    for (const TDescriptorMetrica& e : CatalogoMetricas) {
        SCOPED_TRACE(m);
        EXPECT_EQ(&CatalogoMetricas[m], &e);
        EXPECT_EQ(e.indice, m);
        ASSERT_TRUE(e.item && e.titulo && e.nombre && e.texto && e.marco);
        EXPECT_TRUE(e.distancia && e.distanciaPixel && e.dibuja && e.ejes && e.preparaMapa && e.filaMapa);
        EXPECT_TRUE(nombres.insert(e.nombre).second) << e.nombre;
        EXPECT_TRUE(items.insert(e.item).second) << e.item;
        EXPECT_EQ(BuscaMetrica(e.nombre), &e);
        ++m;
    }
    EXPECT_EQ(m, NumeroDeMetricas);
}

}  // namespace
