// End-to-end runs of zelvano-render: exit status, readouts, a few pixels.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/session.h"
#include "session/surface_image.h"

namespace {

struct Resultado {
    int codigo = -1;
    QString salida, error;
};

struct RenderTest : ::testing::Test {
    QTemporaryDir dir;
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }

    Resultado Ejecuta(const QStringList& argumentos)
    {
        QProcess p;
        p.start(ZELVANO_RENDER_EXE, argumentos);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
};

TEST_F(RenderTest, BolaSegmentoYLinea)
{
    const QString png = Ruta("bola.png");
    Resultado r = Ejecuta({"--metrica", "euclidea", "--figura", "bolacentropunto", "--p", "256,256", "--q", "286,256",
                           "--color", "102030", "--salida", png});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    EXPECT_EQ(r.salida, "x=0.586\ny=0.000\ndistancia=0.586\n");
    QImage img(png);
    ASSERT_EQ(img.size(), QSize(512, 512));
    EXPECT_EQ(img.pixel(256, 230), 0xFF102030u);   // 26 pixels above the centre
    EXPECT_EQ(img.pixel(256, 226), 0xFFFFFFFFu);   // 30 pixels: the open boundary
    EXPECT_EQ(img.pixel(286, 256), 0xFFFF0000u);   // the pointer's cross
    EXPECT_EQ(img.pixel(256, 256), 0xFFFF0000u);

    const QString ppm = Ruta("segmento.ppm");
    r = Ejecuta({"--metrica", "euclidea", "--figura", "segmento", "--p", "10,10", "--q", "100,10", "--salida", ppm});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    EXPECT_EQ(r.salida, "x=-3.047\ny=4.805\ndistancia=1.758\n");
    QFile f(ppm);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    ASSERT_TRUE(datos.startsWith("P6\n512 512\n255\n"));
    ASSERT_EQ(datos.size(), 15 + 512 * 512 * 3);
    const char* pixel = datos.constData() + 15 + (10 * 512 + 50) * 3;
    EXPECT_EQ(QByteArray(pixel, 3), QByteArray("\x33\x66\xCC", 3));  // the default colour FF3366CC

    r = Ejecuta({"--metrica", "euclidea", "--figura", "linea", "--p", "10,10", "--salida", Ruta("linea.png")});
    ASSERT_EQ(r.codigo, 0);
    EXPECT_EQ(r.salida, "x=-4.805\ny=4.805\n");  // no move: no distance
    img.load(Ruta("linea.png"));
    EXPECT_EQ(img.pixel(10, 10), 0xFFFFFFFFu);  // a line's press shows only the axes
}

TEST_F(RenderTest, RadioFijoRecortadoYRadioRechazado)
{
    Resultado r = Ejecuta({"--metrica", "euclidea", "--figura", "bolafijadoradio", "--p", "0,0", "--q", "0,0",
                           "--radio", "10.5", "--salida", Ruta("diez.png")});
    ASSERT_EQ(r.codigo, 0);
    EXPECT_EQ(r.error, QString::fromUtf8("zelvano-render: --radio: 10 es el máximo valor permitido para el radio\n"));
    EXPECT_EQ(r.salida, "x=-5.000\ny=5.000\n");  // a fixed-radius drag writes no distance
    const QImage img(Ruta("diez.png"));
    EXPECT_EQ(img.pixel(511, 0), 0xFF3366CCu);
    EXPECT_EQ(img.pixel(511, 511), 0xFFFFFFFFu);

    for (const char* malo : {"-1", "abc", "2,5", ""}) {
        r = Ejecuta({"--metrica", "euclidea", "--figura", "bolafijadoradio", "--p", "5,5", "--radio", malo,
                     "--salida", Ruta("no.png")});
        EXPECT_EQ(r.codigo, 1) << malo;
        EXPECT_TRUE(r.error.startsWith("zelvano-render: --radio: ")) << r.error.toStdString();
        EXPECT_TRUE(r.salida.isEmpty()) << "no readouts, no bell: " << r.salida.toStdString();
        EXPECT_EQ(r.error.count('\n'), 1) << r.error.toStdString();
        EXPECT_FALSE(QFile::exists(Ruta("no.png")));
    }
}

TEST_F(RenderTest, ArgumentosMalosDanUnMensajeYNingunFichero)
{
    const QString png = Ruta("x.png");
    struct Caso { QStringList args; const char* nombra; };
    const QStringList base = {"--metrica", "euclidea", "--figura", "segmento", "--p", "1,1"};
    const Caso casos[] = {
        {{"--metrica", "nada", "--figura", "segmento", "--p", "1,1", "--salida", png}, "--metrica"},
        {{"--metrica", "euclidea", "--figura", "circulo", "--p", "1,1", "--salida", png}, "--figura"},
        {{"--metrica", "euclidea", "--figura", "segmento", "--p", "512,1", "--salida", png}, "--p"},
        {{"--metrica", "euclidea", "--figura", "segmento", "--p", "-1,1", "--salida", png}, "--p"},
        {{"--metrica", "euclidea", "--figura", "segmento", "--p", "1,2,3", "--salida", png}, "--p"},
        {{"--metrica", "euclidea", "--figura", "segmento", "--p", "1,1", "--q", "1.5,2", "--salida", png}, "--q"},
        {base + QStringList{"--color", "12345G", "--salida", png}, "--color"},
        {base + QStringList{"--color", "80FFFFFF", "--salida", png}, "--color"},
        {base + QStringList{"--salida", Ruta("x.jpg")}, "--salida"},
        {base + QStringList{"--salida", Ruta("no/existe/x.png")}, "--salida"},
        {base, "--salida"},
        {base + QStringList{"--salida", png, "--sobra", "1"}, "--sobra"},
        {base + QStringList{"--salida"}, "--salida"},
        {{"--metrica", "--figura", "segmento", "--p", "1,1", "--salida", png}, "--metrica necesita un valor"},
        {base + QStringList{"--color", QString(500, 'A'), "--salida", png}, "--color"},
        {{"--figura", "segmento", "--p", "1,1", "--salida", png}, "--metrica"},
        {base + QStringList{"--mapa", "--mapa", "--salida", png}, "--mapa"},
        {base + QStringList{"--mapa", "si", "--salida", png}, "'si'"},
    };
    for (const Caso& c : casos) {
        const Resultado r = Ejecuta(c.args);
        EXPECT_EQ(r.codigo, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.error.contains(c.nombra)) << r.error.toStdString();
        EXPECT_TRUE(r.salida.isEmpty()) << r.salida.toStdString();
        EXPECT_EQ(r.error.count('\n'), 1) << r.error.toStdString();
        EXPECT_LT(r.error.size(), 200) << "long values are echoed cut";
        EXPECT_FALSE(QFile::exists(png));
        EXPECT_FALSE(QFile::exists(Ruta("x.jpg")));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST_F(RenderTest, ElMapaDeDistanciasBajoLaFiguraConElRadioDePaso)
{
    const Resultado ayuda = Ejecuta({"--help"});
    EXPECT_TRUE(ayuda.salida.contains("[--mapa]"));
    for (const char* metrica : {"puerta", "toro", "hiperbolica"}) {
        const QString png = Ruta(QString(metrica) + ".png");
        const Resultado r = Ejecuta({"--metrica", metrica, "--figura", "bolacentropunto", "--p", "200,300", "--q",
                                     "260,330", "--radio", "0.5", "--mapa", "--salida", png});
        ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
        // The same as the window draws it.
        TSesion s;
        s.EligeColor = [] { return 0xFF3366CCu; };
        s.CambiaMetrica(BuscaMetrica(metrica)->indice);
        s.PonTextoRadioBola("0.5");
        s.PonMapa(true);
        ASSERT_TRUE(s.AlPisar({200, 300}));
        s.AlMover({260, 330}, true);
        EXPECT_EQ(s.PasoMapa(), 0.5);
        EXPECT_TRUE(QImage(png) == ImagenDeSuperficie(s.Superficie())) << metrica;
        EXPECT_NE(QImage(png).pixel(500, 20), 0xFFFFFFFFu) << metrica;  // the map, not white
    }
    MarcoPorDefecto();
}

TEST_F(RenderTest, CadaMetricaDisponibleDibujaYLasDemasSeRechazan)
{
    for (const TEntradaMetrica& e : CatalogoMetricas) {
        const Resultado r = Ejecuta({"--metrica", e.nombre, "--figura", "segmento", "--p", "300,200", "--q", "340,260",
                                     "--salida", Ruta(QString(e.nombre) + ".png")});
        EXPECT_EQ(r.codigo, e.Disponible() ? 0 : 2) << e.nombre << ": " << r.error.toStdString();
        EXPECT_EQ(QFile::exists(Ruta(QString(e.nombre) + ".png")), e.Disponible()) << e.nombre;
    }
}

}  // namespace
