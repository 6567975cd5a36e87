// zelvano-render with the points given in world coordinates (--pm, --qm):
// the same picture and readouts as the pixels they round to (--p, --q).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the zelvano-render program as a child process and judges it by exit code, both output
// streams and the picture file it leaves. One test runs each command twice, with plane points and
// with the equivalent pixels, and wants identical results. The other feeds bad commands and wants
// exit code 2, one line of error and no picture. Both go through Ejecuta, which packs a run into a
// Resultado. Its runs share one output path within a test, so each has to finish before the next
// starts.
struct Resultado {
    int codigo = -1;
    QString salida, error;
    // Empty when the run left no readable picture as well as when the file has no bytes, so an
    // emptiness check covers both.
    QByteArray fichero;
};

// GoogleTest builds a new fixture for each test, so each gets its own directory, deleted with the
// fixture.
struct RenderPuntosTest : ::testing::Test {
    QTemporaryDir dir;
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }

    // Runs the tool with the picture going to a fresh file, which it reads back.
    Resultado Ejecuta(QStringList argumentos)
    {
        // The path is the same for all runs of a test. Without the removal, a run that writes
        // nothing would hand back the previous run's picture.
        const QString salida = Ruta("d.ppm");
        QFile::remove(salida);
        // The list is a copy, so the caller's stays as written for the failure messages. The
        // option lands at the end, after the last --figura when there are several.
        argumentos << "--salida" << salida;
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // Qt may warn on stderr when this variable is unset, and the bad-command test counts the
        // lines there.
        if (!entorno.contains("XDG_RUNTIME_DIR")) entorno.insert("XDG_RUNTIME_DIR", dir.path());
        p.setProcessEnvironment(entorno);
        p.start(ZELVANO_RENDER_EXE, argumentos);
        // Waits up to 60 seconds. EXPECT rather than ASSERT, because ASSERT can't be used in a
        // function that returns a value.
        EXPECT_TRUE(p.waitForFinished(60000));
        // A crash has no meaningful exit code, so it becomes -1, which matches neither the 0 nor
        // the 2 the tests want.
        Resultado r{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                    QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()), {}};
        QFile f(salida);
        if (f.open(QIODevice::ReadOnly)) r.fichero = f.readAll();
        return r;
    }
};

TEST_F(RenderPuntosTest, LosPuntosDelPlanoDibujanComoSusPixeles)
{
    struct Caso {
        QStringList enPuntos, enPixeles;
    };
    // The expected pixels follow from 512 pixels across 10 units, 51.2 per unit, with y growing
    // downwards. For 1,2: x = 256 + 51.2 = 307.2, so 307; y = 256 - 102.4 = 153.6, so 154. In the
    // half-plane y is measured from the bottom edge: 0.5 gives 512 - 25.6 = 486.4, so 486.
    const Caso casos[] = {
        {{"--metrica", "taxi", "--figura", "bolacentropunto", "--pm", "1,2", "--qm", "3,-1"},
         {"--metrica", "taxi", "--figura", "bolacentropunto", "--p", "307,154", "--q", "410,307"}},
        // Halves of a pixel go to the even one; the origin is pixel 256,256.
        {{"--metrica", "euclidea", "--figura", "segmento", "--pm", "0,0", "--qm", "2.001953125,-0.009765625"},
         {"--metrica", "euclidea", "--figura", "segmento", "--p", "256,256", "--q", "358,256"}},
        // The half-plane's own frame: y from 0 to 10.
        {{"--metrica", "hiperbolica", "--figura", "linea", "--pm", "-1,0.5", "--qm", " 1.5e0, 2 "},
         {"--metrica", "hiperbolica", "--figura", "linea", "--p", "205,486", "--q", "333,410"}},
        // Shared before the first --figura, mixed with pixels, each figure in its frame.
        {{"--pm", "0.5,-0.5", "--radio", "2", "--figura", "bolafijadoradio", "--metrica", "ajedrez", "--figura",
          "segmento", "--metrica", "correos", "--qm", "-5,5"},
         {"--p", "282,282", "--radio", "2", "--figura", "bolafijadoradio", "--metrica", "ajedrez", "--figura",
          "segmento", "--metrica", "correos", "--q", "0,0"}},
        {{"--hoja", "--metricas", "hiperbolica", "--figura", "segmento", "--pm", "0,5", "--qm", "1,1"},
         {"--hoja", "--metricas", "hiperbolica", "--figura", "segmento", "--p", "256,256", "--q", "307,461"}},
        // Sites, repeated in their order, the two ways mixed; shared before the first --figura.
        {{"--metrica", "taxi", "--figura", "voronoi", "--sitiom", "1,2", "--sitio", "100,400", "--sitiom", "-2,-2"},
         {"--metrica", "taxi", "--figura", "voronoi", "--sitio", "307,154", "--sitio", "100,400", "--sitio", "154,358"}},
        {{"--sitiom", "0,0", "--figura", "voronoi", "--metrica", "euclidea", "--sitiom", "3,0", "--figura", "voronoi",
          "--metrica", "taxi", "--sitiom", "0,3"},
         {"--sitio", "256,256", "--figura", "voronoi", "--metrica", "euclidea", "--sitio", "410,256", "--figura",
          "voronoi", "--metrica", "taxi", "--sitio", "256,102"}},
        {{"--hoja", "--metricas", "discreta,toro", "--figura", "voronoi", "--sitiom", "-4.5,0", "--sitiom", "4.5,0"},
         {"--hoja", "--metricas", "discreta,toro", "--figura", "voronoi", "--sitio", "26,256", "--sitio", "486,256"}},
    };
    for (const Caso& c : casos) {
        const Resultado puntos = Ejecuta(c.enPuntos), pixeles = Ejecuta(c.enPixeles);
        // The pixel run is the reference, so its failure ends the whole test: the comparisons
        // below would mean nothing.
        ASSERT_EQ(pixeles.codigo, 0) << pixeles.error.toStdString();
        EXPECT_EQ(puntos.codigo, 0) << c.enPuntos.join(' ').toStdString() << ": " << puntos.error.toStdString();
        EXPECT_EQ(puntos.salida, pixeles.salida) << c.enPuntos.join(' ').toStdString();
        // Two missing pictures would compare equal, so this one must have content.
        EXPECT_FALSE(puntos.fichero.isEmpty());
        // Compared as a plain bool so that a mismatch prints the arguments and not the bytes of
        // both pictures.
        EXPECT_TRUE(puntos.fichero == pixeles.fichero) << c.enPuntos.join(' ').toStdString();
    }
}

TEST_F(RenderPuntosTest, LosPuntosMalosDanUnMensajeYNingunFichero)
{
    const QStringList base = {"--metrica", "euclidea", "--figura", "segmento"};
    struct Caso {
        QStringList args;
        // Only the start of the expected message, without the program name; a case may stop
        // wherever its text is distinctive enough.
        const char* mensaje;
    };
    // The range is half open: 5,0 would be pixel 512, one past the last, 511. 1e400 is too large
    // for a double and still has to be reported as outside the drawing, not as a malformed number.
    const Caso casos[] = {
        {base + QStringList{"--pm", "1,5,2"}, "--pm: se esperaba X,Y con X e Y números con punto decimal, no '1,5,2'"},
        {base + QStringList{"--pm", "uno,2"}, "--pm: se esperaba X,Y"},
        {base + QStringList{"--pm", "1"}, "--pm: se esperaba X,Y"},
        {base + QStringList{"--p", "1,1", "--qm", "1,,5"}, "--qm: se esperaba X,Y"},
        {base + QStringList{"--pm", "5,0"}, "--pm: el punto '5,0' cae fuera del dibujo: x de -5 a 5, y de -5 a 5"},
        {base + QStringList{"--pm", "0,1e400"}, "--pm: el punto '0,1e400' cae fuera del dibujo"},
        {{"--metrica", "hiperbolica", "--figura", "segmento", "--pm", "0,0"},
         "--pm: el punto '0,0' cae fuera del dibujo: x de -5 a 5, y de 0 a 10 (y = 0 es el borde del semiplano"},
        {base + QStringList{"--p", "1,1", "--pm", "0,0"}, "--p y --pm no van juntas"},
        {QStringList{"--qm", "0,0"} + base + QStringList{"--q", "1,1", "--p", "1,1"}, "--q y --qm no van juntas"},
        {{"--figura", "segmento", "--metrica", "taxi", "--pm", "0,0", "--figura", "segmento", "--metrica", "taxi",
          "--qm", "0,0"},
         "figura 2: falta --p"},
        {{"--hoja", "--metricas", "taxi,hiperbolica", "--figura", "segmento", "--pm", "0,1"},
         "--pm: la hoja mezcla el semiplano de hiperbolica con el marco de las demás métricas"},
        {{"--hoja", "--figura", "segmento", "--p", "1,1", "--qm", "0,1"}, "--qm: la hoja mezcla"},
        {{"--hoja", "--figura", "voronoi", "--sitiom", "0,1"}, "--sitiom: la hoja mezcla"},
        {{"--metrica", "taxi", "--figura", "voronoi"}, "--figura voronoi necesita al menos un --sitio o --sitiom"},
        {{"--metrica", "taxi", "--figura", "voronoi", "--sitio", "1,1", "--p", "2,2"},
         "--p no va con --figura voronoi: los sitios se dan con --sitio o --sitiom"},
        {{"--metrica", "taxi", "--figura", "voronoi", "--sitio", "1,1", "--qm", "0,0"}, "--qm no va con --figura voronoi"},
        {base + QStringList{"--p", "1,1", "--sitio", "2,2"}, "--sitio solo va con una figura de sitios (--figura voronoi)"},
        {{"--metrica", "taxi", "--figura", "voronoi", "--sitio", "1,512"}, "--sitio: se esperaba X,Y con X e Y enteros de 0 a 511, no '1,512'"},
        {{"--metrica", "taxi", "--figura", "voronoi", "--sitiom", "0,6"}, "--sitiom: el punto '0,6' cae fuera del dibujo"},
        {{"--figura", "voronoi", "--metrica", "taxi", "--sitio", "1,1", "--figura", "segmento", "--metrica", "taxi",
          "--sitio", "2,2", "--p", "1,1"},
         "figura 2: --sitio solo va con una figura de sitios"},
    };
    for (const Caso& c : casos) {
        const Resultado r = Ejecuta(c.args);
        EXPECT_EQ(r.codigo, 2) << c.args.join(' ').toStdString();
        // The accented letters in the messages are UTF-8, the same decoding Ejecuta applies to
        // stderr.
        EXPECT_TRUE(r.error.startsWith(QString("zelvano-render: ") + QString::fromUtf8(c.mensaje)))
            << r.error.toStdString();
        // One newline means the message is a single line, with no usage text or library warning
        // around it.
        EXPECT_EQ(r.error.count('\n'), 1) << r.error.toStdString();
        EXPECT_TRUE(r.salida.isEmpty());
        EXPECT_TRUE(r.fichero.isEmpty());
    }
    // Looks at the whole directory, so a picture written under another name is caught too.
    // Subdirectories aren't counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

}  // namespace
