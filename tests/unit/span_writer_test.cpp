// The span writer: what it paints and what it records as written, and that
// the metrics write only through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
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
    e.Rectangulo(-5, 20, 3, 22);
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

// Each operation of the writer, given a clip, writes exactly the pixels it
// writes without one that lie in the clip, and records nothing outside it:
// a table of clips (the surface, inside it, reaching off it, empty) against
// every operation, on spans and pixels on, across and off the clip's edges.
TEST(EscritorTramos, ElRecorteDejaSoloLoQueCaeDentro)
{
    const TRect clips[] = {RectSuperficie, {3, 2, 9, 7}, {-4, -4, 5, 600}, {506, 505, 600, 600}, {5, 5, 5, 9},
                           {8, 8, 2, 2}};
    const struct {
        const char* nombre;
        void (*pinta)(const TEscritorTramos& e);
    } operaciones[] = {
        {"Tramo", [](const TEscritorTramos& e) { for (int y = 0; y < 9; ++y) e.Tramo(y, y - 2, y + 6); e.Tramo(508, 500, 512); }},
        {"Columnas", [](const TEscritorTramos& e) { for (int y = 0; y < 9; ++y) e.Columnas(y, -5, y); e.Columnas(507, 509, 800); }},
        {"Rectangulo", [](const TEscritorTramos& e) { e.Rectangulo(1, 1, 7, 12); e.Rectangulo(TRect{504, 503, 530, 530}); }},
        {"Pixel", [](const TEscritorTramos& e) { for (int k = -1; k < 12; ++k) e.Pixel(k, 11 - k); e.Pixel(510, 510); }},
        {"Pixeles", [](const TEscritorTramos& e) {
             const TPoint p[] = {{0, 0}, {3, 2}, {8, 6}, {9, 6}, {4, 7}, {-1, 3}, {4, 4}, {511, 511}, {507, 506}};
             e.Pixeles(p, std::size(p));
         }},
        {"Fila", [](const TEscritorTramos& e) {
             for (int y = 0; y < 9; ++y) { const TFilaEscrita f = e.Fila(y); f.Pixel(1); f.Pixel(6); f.Tramo(2, 4); f.Tramo(7, 11); }
             e.Fila(509).Tramo(505, 512);
         }},
        {"FilaEntre", [](const TEscritorTramos& e) {
             for (int y = 0; y < 9; ++y) { const TFilaEscrita f = e.Fila(y, 2, 8); f.Pixel(2); f.Pixel(7); f.Tramo(4, 6); }
         }},
        {"FilaPorTramos", [](const TEscritorTramos& e) {
             for (int y = 0; y < 9; ++y) { TFilaPorTramos f = e.FilaPorTramos(y); f.Columnas(0, 1); f.Columnas(4, 10); }
             TFilaPorTramos f = e.FilaPorTramos(506);
             f.Columnas(500, 511);
         }},
    };
    for (const TRect& clip : clips)
        for (const auto& op : operaciones) {
            TBitmap32 recortada, entera;
            for (TBitmap32* s : {&recortada, &entera}) {
                s->Restaura(TFondo{});
                s->Asienta();
            }
            op.pinta(TEscritorTramos(recortada, kColor, clip));
            op.pinta(TEscritorTramos(entera, kColor));
            const TRect dentro = Interseccion(clip, RectSuperficie);
            int pintados = 0, cortados = 0;
            for (std::int32_t y = 0; y < 512; ++y) {
                for (std::int32_t x = 0; x < 512; ++x) {
                    const TColor32 esperado = dentro.Contiene(TPoint{x, y}) ? entera.Pixel(x, y) : clBlanco32;
                    ASSERT_EQ(recortada.Pixel(x, y), esperado)
                        << op.nombre << " clip " << clip.Left << "," << clip.Top << " at " << x << "," << y;
                    pintados += esperado == kColor;
                    cortados += esperado != entera.Pixel(x, y);
                }
                const TTramo t = recortada.ZonaEscrita().Tramo(y);
                if (!t.Vacio()) {
                    ASSERT_TRUE(dentro.Contiene(TRect{t.Desde, y, t.Hasta, y + 1}))
                        << op.nombre << " records row " << y << " outside clip " << clip.Left << "," << clip.Top;
                }
            }
            // The table means something: the clip inside the surface cuts away
            // some pixels and keeps others.
            if (clip == TRect{3, 2, 9, 7}) {
                EXPECT_GT(pintados, 0) << op.nombre;
                EXPECT_GT(cortados, 0) << op.nombre;
            }
        }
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
