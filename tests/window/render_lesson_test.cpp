// zelvano-render with lessons: --leccion draws the very pixels and readouts
// of a session opened on the file, alone or with --escala, --mapa, --hoja;
// --guarda-leccion writes what it drew; a bad file is one message that
// names it, and nothing is written.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "session/catalogue.h"
#include "session/lesson_file.h"
#include "session/pixel_scale.h"
#include "session/session.h"
#include "session/sheet.h"
#include "session/surface_image.h"
#include "tests/unit/state_cases.h"

namespace {

struct Salida {
    int codigo = -1;
    QString salida, error;
};

struct RenderLeccionTest : ::testing::Test {
    QTemporaryDir dir;
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }

    Salida Ejecuta(const QStringList& argumentos)
    {
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        if (!entorno.contains("XDG_RUNTIME_DIR")) entorno.insert("XDG_RUNTIME_DIR", dir.path());
        p.setProcessEnvironment(entorno);
        p.start(ZELVANO_RENDER_EXE, argumentos);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    void Escribe(const QString& ruta, const QByteArray& bytes)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray Lee(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Two pictures pixel for pixel, whatever their formats; the first pixel
// that differs when they do.
::testing::AssertionResult MismosPixeles(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.pixel(i, j) != y.pixel(i, j))
                return ::testing::AssertionFailure() << "pixel " << i << "," << j << std::hex << ": " << x.pixel(i, j)
                                                     << " against " << y.pixel(i, j);
    return ::testing::AssertionSuccess();
}

// The readouts the tool prints for a session's figure.
std::string LecturasDe(const TSesion& s)
{
    const TEstadoSesion e = s.Estado();
    std::string r;
    if (e.muestra != msBorrado) {
        const std::string& c = s.TextoCoordenadas();
        const std::size_t salto = c.find("\r\n");
        r += "x=" + c.substr(0, salto) + "\ny=" + c.substr(salto + 2) + "\n";
    }
    if (e.muestra == msFigura && EntradaFigura(e.tipoDibujado).muestraDistancia)
        r += "distancia=" + s.TextoDistancia() + "\n";
    return r;
}

// Every state of the shared table, saved by a session: the tool's picture
// is the session's surface, its readouts the session's, and the lesson it
// saves again is the same file.
TEST_F(RenderLeccionTest, CadaEstadoGuardadoSeDibujaComoLaSesion)
{
    const auto& casos = casos_estado::Casos();
    for (std::size_t n = 0; n < casos.size(); ++n) {
        SCOPED_TRACE(std::to_string(n) + ": " + casos[n].nombre);
        TSesion s;
        casos_estado::ColoresPorPixel(s);
        casos[n].hace(s);
        s.PonTextosLeccion("Caso " + std::to_string(n), "Notas del caso\ncon dos líneas");
        const QByteArray leccion = EscribeLeccion(s.Leccion());
        const QString entrada = Ruta(QString("caso%1.zelvano").arg(n)), otra = Ruta(QString("otra%1.zelvano").arg(n));
        Escribe(entrada, leccion);
        const QString png = Ruta(QString("caso%1.png").arg(n));
        const Salida r = Ejecuta({"--leccion", entrada, "--salida", png, "--guarda-leccion", otra});
        ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        // The session the file opens in, as every front end opens it.
        TSesion abierta;
        ASSERT_FALSE(abierta.Ejecuta(TComando::AbreLeccion(leccion.toStdString())).rechazado);
        EXPECT_EQ(r.salida.toStdString(), LecturasDe(abierta));
        EXPECT_TRUE(MismosPixeles(QImage(png), ImagenDeSuperficie(s.Superficie())));
        EXPECT_EQ(Lee(otra), leccion) << "the lesson saved again is the same file";
    }
}

// With --escala, --mapa and --hoja the lesson's picture is what the session
// opened on it shows scaled, under the map, or drawn in every cell.
TEST_F(RenderLeccionTest, LaLeccionConEscalaMapaYHoja)
{
    TSesion s;
    s.Ejecuta(TComando::Metrica(mTaxi));
    s.Ejecuta(TComando::Conservar(true));
    casos_estado::Arrastra(s, {150, 200}, {220, 260});
    s.Ejecuta(TComando::Figura(tfSegmento));
    casos_estado::Arrastra(s, {300, 320}, {380, 200});
    const QByteArray leccion = EscribeLeccion(s.Leccion());
    Escribe(Ruta("l.zelvano"), leccion);

    Salida r = Ejecuta({"--leccion", Ruta("l.zelvano"), "--escala", "2", "--salida", Ruta("dos.png")});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    EXPECT_TRUE(MismosPixeles(QImage(Ruta("dos.png")), AmpliaPorPixeles(ImagenDeSuperficie(s.Superficie()), 2)));

    r = Ejecuta({"--leccion", Ruta("l.zelvano"), "--mapa", "--salida", Ruta("mapa.png"), "--guarda-leccion",
                 Ruta("mapa.zelvano")});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    TSesion conMapa;
    conMapa.Ejecuta(TComando::AbreLeccion(leccion.toStdString()));
    conMapa.Ejecuta(TComando::Mapa(true));
    EXPECT_TRUE(MismosPixeles(QImage(Ruta("mapa.png")), ImagenDeSuperficie(conMapa.Superficie())));
    const TLecturaLeccion guardada = LeeLeccion(Lee(Ruta("mapa.zelvano")));
    ASSERT_TRUE(guardada.leccion) << guardada.error;
    EXPECT_TRUE(guardada.leccion->estado.mapa) << "the lesson written is the one drawn";

    r = Ejecuta({"--leccion", Ruta("l.zelvano"), "--hoja", "--metricas", "taxi,euclidea", "--salida", Ruta("hoja.png")});
    ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    QImage hoja;
    std::string motivo;
    ASSERT_TRUE(HojaDeMetricas(conMapa, {mTaxi, mEuclidea}, 1, hoja, motivo)) << motivo;
    EXPECT_TRUE(MismosPixeles(QImage(Ruta("hoja.png")), hoja));
}

// Figures drawn from the command line, saved with --guarda-leccion (with or
// without a picture), open again as the same picture and readouts.
TEST_F(RenderLeccionTest, LoDibujadoSeGuardaYSeVuelveADibujar)
{
    const QStringList figuras = {"--metrica", "correos", "--mapa", "--cuadricula", "--figura", "bolacentropunto",
                                 "--p", "200,220", "--q", "260,240", "--color", "204080", "--figura", "segmento",
                                 "--p", "100,400", "--q", "400,100"};
    Salida dibujo = Ejecuta(figuras + QStringList{"--salida", Ruta("a.png"), "--guarda-leccion", Ruta("a.zelvano")});
    ASSERT_EQ(dibujo.codigo, 0) << dibujo.error.toStdString();
    const Salida solo = Ejecuta(figuras + QStringList{"--guarda-leccion", Ruta("b.zelvano")});
    ASSERT_EQ(solo.codigo, 0) << solo.error.toStdString();
    EXPECT_EQ(Lee(Ruta("b.zelvano")), Lee(Ruta("a.zelvano")));
    const Salida vuelta = Ejecuta({"--leccion", Ruta("a.zelvano"), "--salida", Ruta("b.png")});
    ASSERT_EQ(vuelta.codigo, 0) << vuelta.error.toStdString();
    EXPECT_TRUE(MismosPixeles(QImage(Ruta("b.png")), QImage(Ruta("a.png"))));
    // The last figure's readouts: the lesson shows it, the kept ones have none.
    EXPECT_TRUE(dibujo.salida.endsWith(vuelta.salida)) << dibujo.salida.toStdString() << vuelta.salida.toStdString();
}

// The example lessons installed with the program draw as a session opens them.
TEST_F(RenderLeccionTest, LasLeccionesDeEjemploSeDibujanComoLasAbreLaSesion)
{
    const QStringList ficheros = QDir(ZELVANO_FUENTES "/lessons").entryList({"*.zelvano"}, QDir::Files);
    ASSERT_FALSE(ficheros.isEmpty());
    for (const QString& nombre : ficheros) {
        SCOPED_TRACE(nombre.toStdString());
        const QString ruta = ZELVANO_FUENTES "/lessons/" + nombre;
        const Salida r = Ejecuta({"--leccion", ruta, "--salida", Ruta("ejemplo.png")});
        ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
        TSesion s;
        ASSERT_FALSE(s.Ejecuta(TComando::AbreLeccion(Lee(ruta).toStdString())).rechazado);
        EXPECT_TRUE(MismosPixeles(QImage(Ruta("ejemplo.png")), ImagenDeSuperficie(s.Superficie())));
        EXPECT_EQ(r.salida.toStdString(), LecturasDe(s));
    }
}

TEST_F(RenderLeccionTest, UnFicheroMaloEsUnMensajeQueLoNombraYNadaSeEscribe)
{
    TSesion s;
    const QByteArray buena = EscribeLeccion(s.Leccion());
    QByteArray nueva = buena;
    nueva.replace("\"version\": 1", "\"version\": 99");
    QByteArray grande = buena;
    grande.insert(1, QByteArray(TamanoMaximoLeccion, ' '));
    struct Caso {
        const char* nombre;
        QByteArray bytes;  // none: the path names no file
        const char* dice;
    };
    const Caso casos[] = {
        {"falta.zelvano", {}, "no se puede leer"},
        {"texto.zelvano", "hola", "no es una lecci"},
        {"vacio.zelvano", "", "no es una lecci"},
        {"nueva.zelvano", nueva, "99"},
        {"grande.zelvano", grande, ""},
        {"carpeta", {}, "no se puede leer"},
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir("carpeta"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = Ruta(c.nombre);
        if (!c.bytes.isNull()) Escribe(ruta, c.bytes);
        const Salida r = Ejecuta({"--leccion", ruta, "--salida", Ruta("no.png"), "--guarda-leccion", Ruta("no.zelvano")});
        EXPECT_EQ(r.codigo, 2);
        EXPECT_TRUE(r.error.startsWith("zelvano-render: --leccion: ")) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains("'" + ruta + "'")) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.dice))) << r.error.toStdString();
        EXPECT_EQ(r.error.count('\n'), 1) << r.error.toStdString();
        EXPECT_TRUE(r.salida.isEmpty());
        EXPECT_FALSE(QFile::exists(Ruta("no.png")));
        EXPECT_FALSE(QFile::exists(Ruta("no.zelvano")));
    }

    // The line itself: a lesson brings its figures, a lesson file its name.
    Escribe(Ruta("buena.zelvano"), buena);
    const struct {
        QStringList args;
        const char* dice;
    } lineas[] = {
        {{"--leccion", Ruta("buena.zelvano"), "--figura", "segmento", "--salida", Ruta("no.png")}, "--figura no va con --leccion"},
        {{"--p", "1,1", "--leccion", Ruta("buena.zelvano"), "--salida", Ruta("no.png")}, "--p no va con --leccion"},
        {{"--leccion", Ruta("buena.zelvano"), "--guarda-leccion", Ruta("no.json")}, "--guarda-leccion: el fichero debe terminar en .zelvano"},
        {{"--leccion", Ruta("buena.zelvano")}, "falta --salida"},
        {{"--leccion", Ruta("buena.zelvano"), "--mapa", "--hoja", "--salida", Ruta("no.png")}, "--mapa no va con --hoja"},
    };
    for (const auto& l : lineas) {
        const Salida r = Ejecuta(l.args);
        EXPECT_EQ(r.codigo, 2) << l.dice;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(l.dice))) << r.error.toStdString();
        EXPECT_FALSE(QFile::exists(Ruta("no.png")));
    }

    // A lesson that cannot be written is a failure, said as the picture's is.
    const Salida r = Ejecuta({"--leccion", Ruta("buena.zelvano"), "--guarda-leccion", Ruta("carpeta/no/x.zelvano")});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.error.startsWith("zelvano-render: --guarda-leccion: no se puede escribir '" + Ruta("carpeta/no/x.zelvano")))
        << r.error.toStdString();
}

}  // namespace
