// The drawing library keeps no mutable state at namespace scope and no
// mutable function-level statics: everything a drawing changes lives in a
// context or a session. Read from the sources of plane/, metrics/ and
// session/, which follow the project's layout (namespace contents and
// top-level definitions start at column 0, bodies are indented).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Comments and the insides of string and character literals blanked, lines kept.
std::string SinComentarios(const std::string& t)
{
    std::string r = t;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r.compare(i, 2, "//") == 0) {
            while (i < r.size() && r[i] != '\n') r[i++] = ' ';
        } else if (r.compare(i, 2, "/*") == 0) {
            for (; i < r.size() && r.compare(i, 2, "*/") != 0; ++i)
                if (r[i] != '\n') r[i] = ' ';
            if (i < r.size()) r[i] = r[i + 1] = ' ';
        } else if (r[i] == '"' || r[i] == '\'') {
            const char fin = r[i];
            for (++i; i < r.size() && r[i] != fin; ++i) {
                if (r[i] == '\\') r[i++] = ' ';
                if (i < r.size() && r[i] != '\n') r[i] = ' ';
            }
        }
    }
    return r;
}

// Lines that define or declare a mutable variable: at column 0 (namespace
// scope) a declaration of a named object that is neither const nor
// constexpr; indented, a static one that is not const.
std::vector<std::string> Mutables(const fs::path& archivo)
{
    // A type (with qualifiers, templates, pointers), then a name, then an
    // initialiser or the end of the declaration; no parameter list.
    static const std::regex nombreDeclarado(R"(^[A-Za-z_][\w:<>,\s\*&]*[\s\*&]\w+\s*(\[[^\]]*\])?\s*(=|\{|;))");
    static const std::regex estatico(
        R"(^\s+(static|thread_local)\s+(?!const|constexpr|_assert|_cast)(?![^=({;]*\()[^;]*[=\{;])");
    static const std::regex excluidos(
        R"(^(const|constexpr|inline constexpr|static const|static constexpr|extern const|using|typedef|__extension__|template|namespace|)"
        R"(struct|class|enum|union|friend|return|public|private|protected|#|\}))");
    std::ifstream f(archivo);
    std::stringstream texto;
    texto << f.rdbuf();
    std::istringstream lineas(SinComentarios(texto.str()));
    std::vector<std::string> r;
    std::string l;
    for (int n = 1; std::getline(lineas, l); ++n) {
        const bool enNamespace = !l.empty() && l[0] != ' ' && !std::regex_search(l, excluidos) &&
                                 std::regex_search(l, nombreDeclarado) && l.find('(') == std::string::npos;
        const bool local = std::regex_search(l, estatico);
        if (enNamespace || local) r.push_back(archivo.string() + ":" + std::to_string(n) + ": " + l);
    }
    return r;
}

TEST(SinGlobales, NingunaVariableMutableFueraDeContextosYSesiones)
{
    // Two thread-safe sources of unique numbers, which no picture depends
    // on: the surfaces' version counter and the temporary files' counter;
    // the process's worker pool, which holds threads, not drawing state;
    // and two caches of pure functions, per thread: the distances from a
    // drag's press point and the least distances to a diagram's kept sites,
    // which give the same pixels whether kept or not.
    const std::vector<std::string> permitidos = {"std::atomic<std::uint64_t> UltimaVersion",
                                                 "static std::atomic<unsigned> contador",
                                                 "static TPoolDeHilos pool{", "thread_local TDistanciasGuardadas",
                                                 "thread_local TVoronoiGuardado"};
    std::vector<std::string> hallados;
    int archivos = 0;
    for (const char* carpeta : {"plane", "metrics", "session"})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(ZELVANO_FUENTES) / carpeta)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            ++archivos;
            for (const std::string& m : Mutables(e.path())) {
                bool permitido = false;
                for (const std::string& p : permitidos) permitido = permitido || m.find(p) != std::string::npos;
                if (!permitido) hallados.push_back(m);
            }
        }
    EXPECT_GT(archivos, 40);
    std::string informe;
    for (const std::string& h : hallados) informe += h + "\n";
    EXPECT_TRUE(hallados.empty()) << informe;
}

// The check itself finds what it must, on a file written for it.
TEST(SinGlobales, LaComprobacionVeLoQueDebeVer)
{
    const fs::path archivo = fs::temp_directory_path() / ("zelvano-globales-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".cpp");
    {
        std::ofstream f(archivo);
        f << "double Xmin = -5, Xmax = 5;\n"                        // 1: found
             "TPolygon32 PoligonoTaxi{true};\n"                     // 2: found
             "extern TColor32 ColorFigura;\n"                       // 3: found
             "constexpr int kLado = 512;\n"                         // 4
             "const TMarco MarcoFijo{};\n"                          // 5
             "inline constexpr double AnchoPixel = 0.01953125;\n"   // 6
             "void Dibuja(TBitmap32& s, TPoint p);\n"               // 7
             "double Distancia(const TPuntoReal& p, const TPuntoReal& q)\n"  // 8
             "{\n"
             "    static std::mt19937 generador{1u};\n"             // 10: found
             "    thread_local TSello sello;\n"                     // 11: found
             "    static const auto tabla = Tabla();\n"             // 12
             "    static_assert(sizeof(int) == 4);\n"               // 13
             "    const char* t = \"double a = 1;\";\n"             // 14
             "    // int b = 2;\n"                                  // 15
             "    return static_cast<double>(p.x);\n"               // 16
             "}\n";
    }
    const std::vector<std::string> m = Mutables(archivo);
    fs::remove(archivo);
    std::vector<int> lineas;
    for (const std::string& s : m) lineas.push_back(std::stoi(s.substr(archivo.string().size() + 1)));
    EXPECT_EQ(lineas, (std::vector<int>{1, 2, 3, 10, 11}));
}

}  // namespace
