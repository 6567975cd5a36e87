// zelvano-render with several figures on one picture, and the single-figure
// picture it always drew.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plane/frame.h"
#include "plane/marker.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/figures/voronoi.h"
#include "session/kept_figures.h"
#include "session/redraw.h"

namespace {

// Runs zelvano-render as a child process and compares each picture file it writes, pixel by pixel,
// with one drawn in this process by the session's own redraw. Ejecuta returns the exit code and
// both output streams, Esperada stacks the expected figures on white, and Diferencias gives a text
// that is empty when the pictures agree. Successful runs are checked for exit code 0 before their
// picture is read. Each test has its own temporary folder, since gtest builds a new fixture for
// it.
struct Resultado {
    int codigo = -1;
    QString salida, error;
};

struct Figura {
    TMetrica m;
    TTipoFigura tipo;
    TPoint p, q;
    double radio;
    TColor32 color;
};

struct RenderFigurasTest : ::testing::Test {
    QTemporaryDir dir;
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }

    Resultado Ejecuta(const QStringList& argumentos)
    {
        QProcess p;
        p.start(ZELVANO_RENDER_EXE, argumentos);
        EXPECT_TRUE(p.waitForFinished(60000));
        // A crash gives -1, which no test expects, so it cannot pass for the tool's own 0, 1 or 2.
        // The streams are read as UTF-8 because the messages compared contain accented letters.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // The figures drawn as a user draws them one after another with the kept
    // ones underneath: each the plain redraw over the picture before it.
    static TBitmap32 Esperada(const std::vector<Figura>& figuras)
    {
        TBitmap32 r;
        r.Clear(clBlanco32);
        for (const Figura& f : figuras) {
            // The picture so far has to be copied: DibujaEscena draws into r while it takes debajo
            // as the background, and a pointer to r itself would make both the same bitmap.
            const TBitmap32 debajo = r;
            TPoint inicial = f.p;
            // The flag f.p == f.q is true for a press without a drag. The fixed-radius balls in
            // these tests give one point twice and get true; a segment from (100,100) to (200,160)
            // gets false.
            DibujaEscena(ContextoDeMetrica(f.m, f.color, &r), f.m, CatalogoMetricas[f.m].dibuja, f.tipo, inicial, f.q, f.radio, f.p == f.q, &debajo);
        }
        return r;
    }

    static std::string Diferencias(const QImage& img, const TBitmap32& esperada)
    {
        // This comes before any pixel is read: a file that could not be loaded gives a null QImage
        // of size 0 x 0 and ends here with a message.
        if (img.size() != QSize(512, 512)) return "not a 512 x 512 picture";
        // n++ is reached only for pixels that differ, so n counts them and the position is kept
        // just for the first one, the topmost and then leftmost.
        int n = 0;
        std::string primera;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                if (img.pixel(x, y) != esperada.Pixel(x, y) && n++ == 0)
                    primera = " first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
        return n ? std::to_string(n) + " pixels differ" + primera : "";
    }
};

// A diagram of sites is the redraw of all of them; 64 of them are drawn and a
// 65th refused; over a kept diagram the next figure keeps it whole.
TEST_F(RenderFigurasTest, ElDiagramaDeVoronoiDeSusSitios)
{
    std::vector<TPoint> sitios;
    QStringList args = {"--metrica", "ajedrez", "--figura", "voronoi", "--color", "2E7D32"};
    for (int i = 0; i < SitiosMaximos; ++i) {
        // 97 and 193 are odd, so modulo 512 no two of the 64 sites share a column or a row. Site 0
        // is (0,31) and site 1 is (97,224).
        sitios.push_back({(i * 97) % 512, (i * 193 + 31) % 512});
        args << "--sitio" << QString("%1,%2").arg(sitios.back().X).arg(sitios.back().Y);
    }
    const QString png = Ruta("voronoi.png");
    Resultado r = Ejecuta(args + QStringList{"--salida", png});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    // The readouts are the last site's.
    EXPECT_EQ(r.salida, "x=" + QString::number(((63 * 97) % 512 - 256) / 51.2, 'f', 3) + "\ny=" +
                            QString::number((256 - (63 * 193 + 31) % 512) / 51.2, 'f', 3) + "\n");
    TBitmap32 esperada;
    TPoint p = sitios.back();
    DibujaEscena(ContextoDeMetrica(mAjedrez, 0xFF2E7D32u, &esperada), mAjedrez, CatalogoMetricas[mAjedrez].dibuja,
                 tfVoronoi, p, p, 0, false, nullptr, nullptr, sitios);
    EXPECT_EQ(Diferencias(QImage(png), esperada), "");
    r = Ejecuta(args + QStringList{"--sitio", "5,5", "--salida", Ruta("no.png")});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.error.contains("--figura voronoi: 65 sitios, y 64 es el máximo")) << r.error.toStdString();

    // Options after a --figura belong to that figure until the next one, so the sites, taxi and
    // 7B1FA2 go to the diagram, and --p, --q, euclidea and C05800 to the segment.
    r = Ejecuta({"--figura", "voronoi", "--metrica", "taxi", "--sitio", "100,100", "--sitio", "400,400", "--sitio",
                 "100,400", "--color", "7B1FA2", "--figura", "segmento", "--metrica", "euclidea", "--p", "10,10", "--q",
                 "500,300", "--color", "C05800", "--salida", png});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    TBitmap32 debajo;
    debajo.Clear(clBlanco32);
    DibujaFiguraConservada(debajo, {mTaxi, tfVoronoi, {100, 400}, {100, 400}, 0, 0xFF7B1FA2u, {{100, 100}, {400, 400}, {100, 400}}});
    TBitmap32 dos;
    TPoint inicial{10, 10};
    DibujaEscena(ContextoDeMetrica(mEuclidea, 0xFFC05800u, &dos), mEuclidea, CatalogoMetricas[mEuclidea].dibuja,
                 tfSegmento, inicial, {500, 300}, 0, false, &debajo);
    EXPECT_EQ(Diferencias(QImage(png), dos), "");
}

TEST_F(RenderFigurasTest, VariasFigurasEnUnDibujo)
{
    // --p and --radio before the first --figura are every figure's.
    const QString png = Ruta("tres.png");
    // The second ball has no --color and is expected in 2E7D32, as is the uncoloured second figure
    // of the next run: the default goes by the figure's place in the drawing, not by how many
    // figures before it lacked a colour.
    Resultado r = Ejecuta({"--p", "256,256", "--radio", "2", "--figura", "bolafijadoradio", "--metrica", "euclidea",
                           "--color", "102030", "--figura", "bolafijadoradio", "--metrica", "ajedrez", "--figura",
                           "bolafijadoradio", "--metrica", "taxi", "--color", "405060", "--salida", png});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    EXPECT_EQ(r.salida, "figura=1\nx=0.000\ny=0.000\nfigura=2\nx=0.000\ny=0.000\nfigura=3\nx=0.000\ny=0.000\n");
    const TPoint c{256, 256};
    EXPECT_EQ(Diferencias(QImage(png), Esperada({{mEuclidea, tfBolaFijadoRadio, c, c, 2, 0xFF102030u},
                                                 {mAjedrez, tfBolaFijadoRadio, c, c, 2, 0xFF2E7D32u},
                                                 {mTaxi, tfBolaFijadoRadio, c, c, 2, 0xFF405060u}})),
              "");

    // Drags, kinds and metrics of their own; the post-office axes of the last
    // metric go over the figures kept before it.
    const QString ppm = Ruta("mezcla.ppm");
    r = Ejecuta({"--figura", "segmento", "--metrica", "taxi", "--p", "100,100", "--q", "200,160", "--figura",
                 "bolacentropunto", "--metrica", "correos", "--p", "300,300", "--q", "330,320", "--salida", ppm});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    // Figure 1 ends at (200,160): x = -56 / 51.2, y = 96 / 51.2, and its taxi distance is (100 +
    // 60) / 51.2 = 3.125. Figure 2 adds the distances of its two ends from the origin, 62.23 and
    // 97.84 pixels, and 160.06 / 51.2 = 3.126.
    EXPECT_EQ(r.salida, "figura=1\nx=-1.094\ny=1.875\ndistancia=3.125\nfigura=2\nx=1.445\ny=-1.250\n"
                        "distancia=3.126\n");  // post office: through the origin
    const double radio = CatalogoMetricas[mCorreos].distanciaPixel(MarcoPorDefecto, {300, 300}, {330, 320});
    EXPECT_EQ(Diferencias(QImage(ppm), Esperada({{mTaxi, tfSegmento, {100, 100}, {200, 160}, 0, 0xFF3366CCu},
                                                 {mCorreos, tfBolaCentroPunto, {300, 300}, {330, 320}, radio,
                                                  0xFF2E7D32u}})),
              "");
}

// Without --color the figures take the tool's colours in turn: readable on
// white and far apart, the first one the single figure's default.
TEST_F(RenderFigurasTest, LosColoresPorOmisionSonLegiblesYDistintos)
{
    // A radius of 0.3 is about 15 pixels and the centres are 60 apart, so the eight balls never
    // touch and each keeps its own colour to be sampled.
    QStringList args = {"--metrica", "euclidea", "--radio", "0.3"};
    for (int i = 0; i < 8; ++i) args << "--figura" << "bolafijadoradio" << "--p" << QString("%1,100").arg(40 + 60 * i);
    args << "--salida" << Ruta("ocho.png");
    const Resultado r = Ejecuta(args);
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    const QImage img(Ruta("ocho.png"));
    std::vector<TColor32> colores;
    for (int i = 0; i < 8; ++i) colores.push_back(img.pixel(40 + 60 * i + 8, 100));
    EXPECT_EQ(colores[0], 0xFF3366CCu);
    EXPECT_EQ(colores[7], colores[0]);  // seven colours, then again
    // Only the first seven are compared: the eighth repeats the first and would show no difference
    // from it. j < i takes each pair once.
    for (int i = 0; i < 7; ++i) {
        EXPECT_GE(Contraste(colores[i], clBlanco32), kContrasteFiguras) << i;
        EXPECT_GT(DiferenciaColor(colores[i], clRojo32), kDiferenciaFiguras) << i << ": the markers must show";
        for (int j = 0; j < i; ++j) EXPECT_GE(DiferenciaColor(colores[i], colores[j]), kDiferenciaFiguras) << i << j;
    }
}

// One figure: the plain redraw, whatever the order of the options.
TEST_F(RenderFigurasTest, UnaFiguraEsElDibujoDeSiempre)
{
    const char* figuras[] = {"bolacentropunto", "segmento", "linea", "bolafijadoradio"};
    for (const TDescriptorMetrica& e : CatalogoMetricas) {
        const int k = e.indice % 4;
        const QString png = Ruta(QString(e.nombre) + ".png");
        const Resultado r = Ejecuta({"--q", "260,300", "--radio", "1.5", "--figura", figuras[k], "--p", "200,230",
                                     "--metrica", e.nombre, "--salida", png});
        ASSERT_EQ(r.codigo, 0) << e.nombre << ": " << r.error.toStdString();
        EXPECT_FALSE(r.salida.contains("figura")) << e.nombre;
        const TTipoFigura tipo = BuscaFigura(figuras[k])->tipo;
        // A fixed-radius ball ends up centred where the drag ends, so both expected points are
        // --q, (260,300); the other kinds keep --p as their first point.
        const TPoint p = tipo == tfBolaFijadoRadio ? TPoint{260, 300} : TPoint{200, 230};
        // Measured in the metric's own frame.
        const double radio =
            tipo == tfBolaFijadoRadio ? 1.5 : e.distanciaPixel(MarcoDeMetrica(e.indice), {200, 230}, {260, 300});
        EXPECT_EQ(Diferencias(QImage(png), Esperada({{e.indice, tipo, p, {260, 300}, radio, 0xFF3366CCu}})), "")
            << e.nombre;
    }
}

TEST_F(RenderFigurasTest, FallosDeUnaFiguraNombranLaFigura)
{
    const QString png = Ruta("x.png");
    struct Caso {
        QStringList args;
        int codigo;
        const char* mensaje;
    };
    // A --p after the first --figura serves that figure alone, so figure 2 lacks one; a --p before
    // it is shared, and another inside a figure counts as repeated. Messages name figura 2 where
    // one figure is at fault, but not for the repeated option or the clash of frames. The refused
    // radius exits with 1, the other cases with 2.
    const Caso casos[] = {
        {{"--metrica", "taxi", "--figura", "segmento", "--p", "1,1", "--figura", "linea", "--salida", png}, 2,
         "zelvano-render: figura 2: falta --p\n"},
        {{"--metrica", "taxi", "--figura", "segmento", "--p", "1,1", "--figura", "linea", "--p", "9,9", "--color", "12",
          "--salida", png},
         2, "zelvano-render: figura 2: --color: se esperaba RRGGBB o AARRGGBB en hexadecimal, no '12'\n"},
        {{"--p", "1,1", "--figura", "segmento", "--metrica", "taxi", "--figura", "linea", "--metrica", "taxi", "--p",
          "2,2", "--salida", png},
         2, "zelvano-render: --p: dado más de una vez\n"},
        {{"--p", "1,1", "--figura", "segmento", "--metrica", "euclidea", "--figura", "segmento", "--metrica",
          "hiperbolica", "--salida", png},
         2,
         "zelvano-render: --metrica: hiperbolica tiene otro marco y no se mezcla con otras métricas en un dibujo\n"},
        {{"--p", "1,1", "--figura", "segmento", "--metrica", "euclidea", "--figura", "bolafijadoradio", "--metrica",
          "taxi", "--radio", "-1", "--salida", png},
         1, "zelvano-render: figura 2: --radio: El radio de la bola debe ser mayor o igual que cero. ('-1')\n"},
    };
    for (const Caso& c : casos) {
        const Resultado r = Ejecuta(c.args);
        EXPECT_EQ(r.codigo, c.codigo) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.error, QString::fromUtf8(c.mensaje));
        EXPECT_TRUE(r.salida.isEmpty()) << r.salida.toStdString();
        EXPECT_FALSE(QFile::exists(png));
    }
}

}  // namespace
