/*
 * Keeps the catalogue of example lessons and finds their files on disk. A lesson is known by its
 * position in the catalogue, from which its title and its file name are built; LeeEjemplo joins
 * that name to the folder CarpetaEjemplos finds and reads the bytes. The folder is looked for
 * again at each read, so a change on disk is noticed without a restart.
 */
#include "session/example_lessons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "session/lesson_file.h"

namespace {

constexpr char kContexto[] = "Lecciones";

const char ENoHayCarpeta[] = QT_TRANSLATE_NOOP("Lecciones", "no se encuentran las lecciones de ejemplo");
const char ENoSeLee[] = QT_TRANSLATE_NOOP("Lecciones", "no se puede leer la lección de ejemplo %1: %2");

// The program's own folder: /proc/self/exe, so that a caller without a
// QCoreApplication (the unit tests, a tool) finds it too.
QString CarpetaPrograma()
{
    // canonicalFilePath follows the link to the real executable; without it the folder would come
    // out as /proc/self.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe.canonicalFilePath()).absolutePath();
}

}  // namespace

const std::vector<TLeccionEjemplo>& LeccionesDeEjemplo()
{
    // The order is part of the interface: a position is what callers pass as n, and entry 0 also
    // serves CarpetaEjemplos as its probe.
    static const std::vector<TLeccionEjemplo> lecciones{
        {"circulos-taxi", QT_TRANSLATE_NOOP("Lecciones", "Circunferencias del taxista y su perímetro")},
        {"trece-metricas", QT_TRANSLATE_NOOP("Lecciones", "El mismo radio en las trece métricas")},
        {"correos-radial", QT_TRANSLATE_NOOP("Lecciones", "Correos frente a radial")},
        {"segmento-rectangulo", QT_TRANSLATE_NOOP("Lecciones", "El segmento que llena un rectángulo")},
        {"bolas-hiperbolicas", QT_TRANSLATE_NOOP("Lecciones", "Bolas del semiplano hiperbólico")},
        {"mediatriz-taxi", QT_TRANSLATE_NOOP("Lecciones", "Una mediatriz del taxista")},
    };
    return lecciones;
}

std::optional<int> IndiceEjemplo(std::string_view nombre)
{
    const std::vector<TLeccionEjemplo>& l = LeccionesDeEjemplo();
    for (size_t i = 0; i < l.size(); ++i)
        if (nombre == l[i].nombre) return static_cast<int>(i);
    return std::nullopt;
}

// at() throws std::out_of_range for a position outside the catalogue, a negative one included,
// since it converts to a huge unsigned index.
std::string TituloEjemplo(int n, TIdioma idioma) { return Traduce(idioma, kContexto, LeccionesDeEjemplo().at(n).titulo); }

std::string ArchivoEjemplo(int n, TIdioma idioma)
{
    return std::string(LeccionesDeEjemplo().at(n).nombre) + "." + CodigoIdioma(idioma) + ".zelvano";
}

std::string CarpetaEjemplos()
{
    QStringList candidatas;
    const QString entorno = qEnvironmentVariable("ZELVANO_LECCIONES");
    if (!entorno.isEmpty()) candidatas << entorno;
    const QString programa = CarpetaPrograma();
    candidatas << programa + "/lecciones" << programa + "/../share/zelvano/lecciones";
    // A candidate counts when it holds the first lesson's Spanish file, circulos-taxi.es.zelvano;
    // the other files are not checked, so opening one can still fail in LeeEjemplo.
    const std::string primera = ArchivoEjemplo(0, idEspanol);
    for (const QString& c : candidatas)
        if (QFileInfo(QDir(c).filePath(QString::fromStdString(primera))).isFile())
            return QDir::cleanPath(QDir(c).absolutePath()).toStdString();
    return {};
}

bool LeeEjemplo(int n, TIdioma idioma, std::string& bytes, std::string& motivo)
{
    const std::string carpeta = CarpetaEjemplos();
    if (carpeta.empty()) {
        motivo = Traduce(idioma, kContexto, ENoHayCarpeta);
        return false;
    }
    QFile f(QDir(QString::fromStdString(carpeta)).filePath(QString::fromStdString(ArchivoEjemplo(n, idioma))));
    if (!f.open(QIODevice::ReadOnly)) {
        motivo = Rellena(Traduce(idioma, kContexto, ENoSeLee), {ArchivoEjemplo(n, idioma), f.errorString().toStdString()});
        return false;
    }
    const QByteArray datos = f.read(TamanoMaximoLeccion + 1);
    bytes.assign(datos.constData(), static_cast<size_t>(datos.size()));
    return true;
}
