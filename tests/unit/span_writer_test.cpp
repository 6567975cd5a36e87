// The span writer: what it paints and what it records as written, and that
// the metrics write only through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "plane/span_writer.h"
#include "plane/surface.h"
#include "plane/zone.h"

namespace {

namespace fs = std::filesystem;

constexpr TColor32 kColor = 0xFF3366CCu;

// A white surface with nothing recorded as written.
struct EscritorTest : ::testing::Test {
    TBitmap32 s;
    void SetUp() override
    {
        s.Clear(clBlanco32);
        s.Restaura(TFondo{});
        s.Asienta();
    }
    // Row y's colours at columns 0..n-1, as a string of '#' (kColor) and '.'.
    std::string Fila(std::int32_t y, int n = 12) const
    {
        std::string r;
        for (int x = 0; x < n; ++x) r += s.Pixel(x, y) == kColor ? '#' : '.';
        return r;
    }
};

TEST_F(EscritorTest, TramosYColumnasPintanYAnotanSoloLoSuyo)
{
    const TEscritorTramos e(s, kColor);
    e.Tramo(3, 2, 5);
    e.Tramo(4, 5, 5);         // empty: nothing
    e.Columnas(5, -3, 1);     // clipped on the left
    e.Columnas(6, 509, 700);  // clipped on the right
    e.Columnas(7, 600, 700);  // nothing left
    EXPECT_EQ(Fila(3), "..###.......");
    EXPECT_EQ(Fila(5), "##..........");
    EXPECT_EQ(s.Pixel(508, 6), clBlanco32);
    EXPECT_EQ(s.Pixel(509, 6), kColor);
    EXPECT_EQ(s.Pixel(511, 6), kColor);
    const TZonaFilas& z = s.ZonaEscrita();
    EXPECT_EQ(z.Tramo(3), (TTramo{2, 5}));
    EXPECT_TRUE(z.Tramo(4).Vacio());
    EXPECT_EQ(z.Tramo(5), (TTramo{0, 2}));
    EXPECT_EQ(z.Tramo(6), (TTramo{509, 512}));
    EXPECT_TRUE(z.Tramo(7).Vacio());
}

TEST_F(EscritorTest, UnaFilaPorTramosAnotaDeSuPrimeraASuUltimaColumnaAlCerrarse)
{
    const TEscritorTramos e(s, kColor);
    {
        TFilaPorTramos f = e.FilaPorTramos(9);
        f.Columnas(6, 7);
        f.Columnas(1, 2);
        f.Columnas(5, 4);  // empty
        EXPECT_TRUE(s.ZonaEscrita().Tramo(9).Vacio());
    }
    EXPECT_EQ(Fila(9), ".##...##....");
    EXPECT_EQ(s.ZonaEscrita().Tramo(9), (TTramo{1, 8}));
    { TFilaPorTramos vacia = e.FilaPorTramos(10); }
    EXPECT_TRUE(s.ZonaEscrita().Tramo(10).Vacio());
}

TEST_F(EscritorTest, FilasPixelesYRectangulos)
{
    const TEscritorTramos e(s, kColor);
    const TFilaEscrita entera = e.Fila(1);
    entera.Pixel(0);
    entera.Tramo(4, 6);
    e.Fila(2, 3, 8).Pixel(7);
    const TPoint pixeles[] = {{2, 11}, {-1, 11}, {4, 600}};  // off the surface: dropped
    e.Pixeles(pixeles, 3);
    e.Pixel(9, 11);
    e.RectanguloRecortado(-5, 20, 3, 22);
    EXPECT_EQ(Fila(1), "#...##......");
    EXPECT_EQ(Fila(2), ".......#....");
    EXPECT_EQ(Fila(11), "..#......#..");
    EXPECT_EQ(Fila(20), "###.........");
    EXPECT_EQ(Fila(21), "###.........");
    const TZonaFilas& z = s.ZonaEscrita();
    EXPECT_EQ(z.Tramo(1), (TTramo{0, 512}));
    EXPECT_EQ(z.Tramo(2), (TTramo{3, 8}));
    EXPECT_EQ(z.Tramo(11), (TTramo{2, 10}));
    EXPECT_EQ(z.Tramo(20), (TTramo{0, 3}));
}

// Comments and the insides of string literals blanked.
std::string SinComentarios(std::string t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t.compare(i, 2, "//") == 0) {
            while (i < t.size() && t[i] != '\n') t[i++] = ' ';
        } else if (t[i] == '"') {
            for (++i; i < t.size() && t[i] != '"'; ++i)
                if (t[i] != '\n') t[i] = ' ';
        }
    }
    return t;
}

// The metrics, and the figures sampled for them, paint through the writer:
// no direct row, fill or pixel write of the surface, no damage bookkeeping.
TEST(EscritorTramos, LasMetricasSoloEscribenPorElEscritor)
{
    const std::regex directo(R"(\b(PixelRow|FillRectS?|SetPixelClipped|SetPixelsClipped|LlenaPixeles|Bits|BitsZona)\s*\()");
    std::vector<fs::path> archivos;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(ZELVANO_FUENTES) / "metrics"))
        if (e.path().extension() == ".cpp" || e.path().extension() == ".h") archivos.push_back(e.path());
    for (const char* f : {"plane/sampled.cpp", "plane/digits.cpp", "plane/marker.cpp"})
        archivos.push_back(fs::path(ZELVANO_FUENTES) / f);
    std::string hallados;
    for (const fs::path& a : archivos) {
        std::ifstream f(a);
        std::stringstream t;
        t << f.rdbuf();
        std::istringstream lineas(SinComentarios(t.str()));
        std::string l;
        for (int n = 1; std::getline(lineas, l); ++n)
            if (std::regex_search(l, directo)) hallados += a.string() + ":" + std::to_string(n) + ": " + l + "\n";
    }
    EXPECT_GT(archivos.size(), 25u);
    EXPECT_EQ(hallados, "");
}

}  // namespace
