// End-to-end runs of zelvano-render: exit status, readouts, a few pixels.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/sheet.h"
#include "session/session.h"
#include "session/surface_image.h"

namespace {

// Runs zelvano-render as a child process and checks what its caller would see: exit code,
// readouts, messages, and the picture in a file or on standard output. Ejecuta starts the tool and
// gathers both streams, or sends standard output to a file. BloquesDe checks that one picture is
// another enlarged, possibly at an offset, which serves both for scaled pictures and for the cells
// of a sheet. Expected readouts follow from pixel positions, with 51.2 pixels to a unit and the
// origin at (256,256). Each test writes in its own temporary folder.
struct Resultado {
    int codigo = -1;
    QString salida, error;
};

struct RenderTest : ::testing::Test {
    QTemporaryDir dir;
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }

    Resultado Ejecuta(const QStringList& argumentos, const QString& salidaEstandar = {})
    {
        QProcess p;
        // Qt warns on standard error when a sheet opens its fonts without a runtime folder.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // A runtime folder the system already has is kept; the temporary one only fills the gap.
        // Without it a Qt warning could land in r.error, where the tests expect exactly one line
        // or nothing.
        if (!entorno.contains("XDG_RUNTIME_DIR")) entorno.insert("XDG_RUNTIME_DIR", dir.path());
        p.setProcessEnvironment(entorno);
        // With a file set, QProcess has no standard output left to read and salida comes back
        // empty, so the caller must open the file itself.
        if (!salidaEstandar.isEmpty()) p.setStandardOutputFile(salidaEstandar);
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
    // 30 pixels at 51.2 to the unit are 0.586, both for the x of the end point and for the
    // distance, as the press was at the origin.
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
    // The header takes 3 + 8 + 4 = 15 bytes and each pixel three, 786447 in all. Passing here also
    // keeps the pointer below inside the data.
    ASSERT_EQ(datos.size(), 15 + 512 * 512 * 3);
    // Rows follow one another from the top, so pixel (50,10) starts at byte 15 + 5170 * 3 = 15525;
    // it lies on the segment from (10,10) to (100,10).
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
    // A radius above the maximum is cut to 10 with a message and the drawing still succeeds,
    // whereas the unusable values at the end of this test stop the run with exit code 1.
    Resultado r = Ejecuta({"--metrica", "euclidea", "--figura", "bolafijadoradio", "--p", "0,0", "--q", "0,0",
                           "--radio", "10.5", "--salida", Ruta("diez.png")});
    ASSERT_EQ(r.codigo, 0);
    EXPECT_EQ(r.error, QString::fromUtf8("zelvano-render: --radio: 10 es el máximo valor permitido para el radio\n"));
    EXPECT_EQ(r.salida, "x=-5.000\ny=5.000\n");  // a fixed-radius drag writes no distance
    const QImage img(Ruta("diez.png"));
    // A radius of 10 units is 512 pixels around the corner (0,0): (511,0) is inside by one pixel,
    // while (511,511), some 723 pixels away, is outside.
    EXPECT_EQ(img.pixel(511, 0), 0xFF3366CCu);
    EXPECT_EQ(img.pixel(511, 511), 0xFFFFFFFFu);

    // The radius is read as the field reads it: a decimal comma or point.
    for (const char* radio : {"2.5", "2,5"}) {
        r = Ejecuta({"--metrica", "euclidea", "--figura", "bolafijadoradio", "--p", "256,256", "--radio", radio,
                     "--salida", Ruta(QString("r%1.png").arg(radio[1] == '.' ? "punto" : "coma"))});
        ASSERT_EQ(r.codigo, 0) << radio;
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    }
    EXPECT_EQ(QImage(Ruta("rcoma.png")), QImage(Ruta("rpunto.png")));
    EXPECT_EQ(QImage(Ruta("rcoma.png")).pixel(256 + 120, 256), 0xFF3366CCu);  // 2.5 units: 128 pixels

    for (const char* malo : {"-1", "abc", "2,5,0", ""}) {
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
    // Valid except that it lacks --salida; the cases that start from it add a destination and one
    // fault, or leave the destination itself wrong or out.
    const QStringList base = {"--metrica", "euclidea", "--figura", "segmento", "--p", "1,1"};
    // 512 is one past the last pixel, 511. 80FFFFFF is refused although it has eight hexadecimal
    // digits. --metrica followed by --figura must be reported as lacking its value, not take the
    // next option for one. --mapa takes no value, so the si after it is a stray word that the
    // message quotes.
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
    // Looking at the whole folder also catches a file left under another name, such as a
    // half-written temporary one, which the two checks above would miss.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST_F(RenderTest, ElMapaDeDistanciasBajoLaFiguraConElRadioDePaso)
{
    const Resultado ayuda = Ejecuta({"--help"});
    EXPECT_TRUE(ayuda.salida.contains("[--mapa]"));
    for (const char* metrica : {"puerta", "toro", "hiperbolica"}) {
        const QString png = Ruta(QString(metrica) + ".png");
        // This ball gets its radius from the drag between --p and --q, so --radio does not size
        // it; 0.5 sets the step of the map instead.
        const Resultado r = Ejecuta({"--metrica", metrica, "--figura", "bolacentropunto", "--p", "200,300", "--q",
                                     "260,330", "--radio", "0.5", "--mapa", "--salida", png});
        ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
        // The same as the window draws it.
        TSesion s;
        // The session gets its colour from this callback; it answers with the tool's default, as
        // the command above gives no --color.
        s.EligeColor = [] { return 0xFF3366CCu; };
        s.CambiaMetrica(BuscaMetrica(metrica)->indice);
        s.PonTextoRadioBola("0.5");
        s.PonMapa(true);
        // The press has to be accepted before the move can stand for the drag; metric, radius and
        // map are set first so that they are in force for both events.
        ASSERT_TRUE(s.AlPisar({200, 300}));
        s.AlMover({260, 330}, true);
        EXPECT_EQ(s.PasoMapa(), 0.5);
        EXPECT_TRUE(QImage(png) == ImagenDeSuperficie(s.Superficie())) << metrica;
        EXPECT_NE(QImage(png).pixel(500, 20), 0xFFFFFFFFu) << metrica;  // the map, not white
    }
}

TEST_F(RenderTest, CadaMetricaDibuja)
{
    // Only success and the presence of a file are checked here. EXPECT, not ASSERT, lets the loop
    // go on and report every metric that fails.
    for (const TDescriptorMetrica& e : CatalogoMetricas) {
        const Resultado r = Ejecuta({"--metrica", e.nombre, "--figura", "segmento", "--p", "300,200", "--q", "340,260",
                                     "--salida", Ruta(QString(e.nombre) + ".png")});
        EXPECT_EQ(r.codigo, 0) << e.nombre << ": " << r.error.toStdString();
        EXPECT_TRUE(QFile::exists(Ruta(QString(e.nombre) + ".png"))) << e.nombre;
    }
}

// Every pixel of imagen from desde on is the pixel (x/n, y/n) of fuente.
::testing::AssertionResult BloquesDe(const QImage& imagen, const QImage& fuente, int n, QPoint desde = {})
{
    // Checked before any pixel is read, so the loops below stay within both pictures. imagen may
    // be larger than needed, since a sheet holds further cells beyond the one compared.
    if (fuente.isNull() || imagen.width() < desde.x() + fuente.width() * n ||
        imagen.height() < desde.y() + fuente.height() * n)
        return ::testing::AssertionFailure() << "missing or too small";
    // Integer division gives every n x n block one source pixel: with n = 4, (7,9) is compared
    // with (1,2) of fuente. The coordinates reported count from desde, not from the corner of
    // imagen.
    for (int y = 0; y < fuente.height() * n; ++y)
        for (int x = 0; x < fuente.width() * n; ++x)
            if (imagen.pixel(desde.x() + x, desde.y() + y) != fuente.pixel(x / n, y / n))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y;
    return ::testing::AssertionSuccess();
}

TEST_F(RenderTest, EscalaYSalidaEstandar)
{
    const QStringList dibujo = {"--metrica", "ajedrez", "--figura", "bolacentropunto", "--p", "200,300", "--q",
                                "230,330"};
    const Resultado uno = Ejecuta(dibujo + QStringList{"--salida", Ruta("x1.png")});
    ASSERT_EQ(uno.codigo, 0);
    const QImage x1(Ruta("x1.png"));
    Resultado r = Ejecuta(dibujo + QStringList{"--escala", "4", "--salida", Ruta("x4.ppm")});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    EXPECT_EQ(r.salida, uno.salida);
    EXPECT_TRUE(BloquesDe(QImage(Ruta("x4.ppm")), x1, 4));

    // "-": the PNG on standard output, the readouts on standard error.
    r = Ejecuta(dibujo + QStringList{"--escala", "2", "--salida", "-"}, Ruta("tubo"));
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    EXPECT_EQ(r.error, uno.salida);
    // (230 - 256) / 51.2 = -0.508 and (256 - 330) / 51.2 = -1.445; checking the text itself keeps
    // the comparison above from passing on two empty strings.
    EXPECT_TRUE(uno.salida.startsWith("x=-0.508\ny=-1.445\ndistancia=")) << uno.salida.toStdString();
    QFile tubo(Ruta("tubo"));
    ASSERT_TRUE(tubo.open(QIODevice::ReadOnly));
    const QByteArray png = tubo.readAll();
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n")) << "PNG even without a .png name";
    EXPECT_TRUE(BloquesDe(QImage::fromData(png, "PNG"), x1, 2));

    // A standard output that cannot take it is a failed write.
    r = Ejecuta(dibujo + QStringList{"--salida", "-"}, "/dev/full");
    // Linux's /dev/full takes no data: every write fails as if the disk were full. The run has to
    // notice it and exit with 2, not report success for a picture that went nowhere.
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.error.startsWith(QString::fromUtf8("zelvano-render: --salida: no se puede escribir en la salida "
                                                     "estándar: ")))
        << r.error.toStdString();
    // With "-" the readouts go to standard error, so a single line here also shows that none were
    // printed along with the failure.
    EXPECT_EQ(r.error.count('\n'), 1) << r.error.toStdString();
}

// The sheet's cells are the single pictures of the same drag, metric by metric.
TEST_F(RenderTest, LaHojaReuneLasImagenesSueltas)
{
    const QStringList arrastre = {"--figura", "segmento", "--p", "150,330", "--q", "330,140", "--color", "208040"};
    Resultado r = Ejecuta(QStringList{"--hoja", "--salida", Ruta("hoja.png")} + arrastre);
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    EXPECT_TRUE(r.salida.isEmpty()) << "a sheet prints no readouts";
    const QImage hoja(Ruta("hoja.png"));
    ASSERT_EQ(hoja.size(), TamanoHoja(NumeroDeMetricas, 1));
    // Without --metricas the cells follow the menu order, not the catalogue's own, so the metric
    // of cell i is looked up through OrdenMenuMetricas.
    for (int i = 0; i < NumeroDeMetricas; ++i) {
        const char* nombre = CatalogoMetricas[OrdenMenuMetricas[i]].nombre;
        const QString suelta = Ruta(QString(nombre) + ".png");
        // These single pictures stay in the folder under their metric's name; the 2x sheet below
        // is compared with hiperbolica.png and taxi.png from here.
        ASSERT_EQ(Ejecuta(QStringList{"--metrica", nombre, "--salida", suelta} + arrastre).codigo, 0) << nombre;
        EXPECT_TRUE(BloquesDe(hoja, QImage(suelta), 1, CeldaDeHoja(i, NumeroDeMetricas, 1).topLeft())) << nombre;
    }

    // A list of metrics in its own order, at 2x, to standard output.
    r = Ejecuta(QStringList{"--hoja", "--metricas", "hiperbolica,taxi", "--escala", "2", "--salida", "-"} + arrastre,
                Ruta("tubo.png"));
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    const QImage dos(Ruta("tubo.png"));
    ASSERT_EQ(dos.size(), TamanoHoja(2, 2));
    EXPECT_TRUE(BloquesDe(dos, QImage(Ruta("hiperbolica.png")), 2, CeldaDeHoja(0, 2, 2).topLeft()));
    EXPECT_TRUE(BloquesDe(dos, QImage(Ruta("taxi.png")), 2, CeldaDeHoja(1, 2, 2).topLeft()));

    // A radius a press would refuse refuses the sheet, as it refuses a picture.
    r = Ejecuta({"--hoja", "--figura", "bolafijadoradio", "--p", "5,5", "--radio", "abc", "--salida", Ruta("no.png")});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.error.startsWith("zelvano-render: --radio: ")) << r.error.toStdString();
    EXPECT_EQ(r.error.count('\n'), 1) << r.error.toStdString();
    EXPECT_FALSE(QFile::exists(Ruta("no.png")));
}

// A sheet of a Voronoi diagram: every cell the diagram of the same sites,
// as the single pictures draw it.
TEST_F(RenderTest, LaHojaDeVoronoiReuneSusDiagramas)
{
    const QStringList sitios = {"--figura", "voronoi", "--sitio", "100,100", "--sitio", "400,140", "--sitio", "240,420",
                                "--sitio", "300,300", "--color", "7B1FA2"};
    // The order given here is the order of the cells, so index i serves both for the name and for
    // the cell.
    const QStringList metricas = {"hiperbolica", "discreta", "puerta", "tierramar"};
    const Resultado r = Ejecuta(QStringList{"--hoja", "--metricas", metricas.join(','), "--salida", Ruta("hoja.png")} + sitios);
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    const QImage hoja(Ruta("hoja.png"));
    ASSERT_EQ(hoja.size(), TamanoHoja(4, 1));
    for (int i = 0; i < 4; ++i) {
        const QString suelta = Ruta(metricas[i] + ".png");
        ASSERT_EQ(Ejecuta(QStringList{"--metrica", metricas[i], "--salida", suelta} + sitios).codigo, 0);
        EXPECT_TRUE(BloquesDe(hoja, QImage(suelta), 1, CeldaDeHoja(i, 4, 1).topLeft())) << metricas[i].toStdString();
    }
}

TEST_F(RenderTest, EscalasYHojasMalasDanUnMensajeYNingunFichero)
{
    const QString png = Ruta("x.png");
    // This line and the next are valid as they stand, so each fault below comes from the options
    // added to them; only the last case is written out in full, to leave out --p.
    const QStringList dibujo = {"--metrica", "taxi", "--figura", "linea", "--p", "1,1", "--salida", png};
    const QStringList hoja = {"--hoja", "--figura", "linea", "--p", "1,1", "--salida", png};
    struct Caso { QStringList args; const char* nombra; };
    // The scale is refused unless written exactly: 3 and 16 are not offered, and 02, 2.0, 8x and a
    // 4 with a space before it fail although 2, 4 and 8 are accepted elsewhere in these tests.
    QList<Caso> casos;
    for (const char* malo : {"0", "3", "16", "-2", "2.0", "02", "x", "", " 4", "8x"})
        casos.append({dibujo + QStringList{"--escala", malo}, "--escala"});
    casos.append({dibujo + QStringList{"--escala", "2", "--escala", "2"}, "--escala: dado más de una vez"});
    casos.append({hoja + QStringList{"--escala", "4"}, "--escala"});  // thirteen cells at 4x: too large
    // --metrica and --hoja exclude each other, and --metricas goes only with --hoja. In a list, an
    // unknown name, an empty item or a repeated metric refuses the whole sheet.
    casos.append({hoja + QStringList{"--metrica", "taxi"}, "--metrica"});
    casos.append({dibujo + QStringList{"--metricas", "taxi"}, "--metricas"});
    casos.append({hoja + QStringList{"--metricas", "taxi,circulo"}, "--metricas"});
    casos.append({hoja + QStringList{"--metricas", "taxi,,euclidea"}, "--metricas"});
    casos.append({hoja + QStringList{"--metricas", "taxi,euclidea,taxi"}, "--metricas"});
    casos.append({hoja + QStringList{"--hoja"}, "--hoja"});
    casos.append({{"--hoja", "--figura", "linea", "--salida", png}, "--p"});
    for (const Caso& c : casos) {
        const Resultado r = Ejecuta(c.args);
        EXPECT_EQ(r.codigo, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.error.startsWith("zelvano-render: ")) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.nombra))) << r.error.toStdString();
        EXPECT_EQ(r.error.count('\n'), 1) << r.error.toStdString();
        EXPECT_TRUE(r.salida.isEmpty()) << r.salida.toStdString();
        // png must not exist yet, so the run that does write it has to stay after this loop.
        EXPECT_FALSE(QFile::exists(png));
    }
    // The largest sheets that fit are made.
    const Resultado r = Ejecuta({"--hoja", "--metricas", "taxi", "--escala", "8", "--figura", "linea", "--p", "1,1",
                                 "--salida", png});
    // One cell passes at 8x, while the thirteen-cell sheet above was refused at 4x: the limit is
    // on the size of the sheet, not on the scale alone.
    EXPECT_EQ(r.codigo, 0) << r.error.toStdString();
    EXPECT_EQ(QImage(png).size(), TamanoHoja(1, 8));
}

}  // namespace
