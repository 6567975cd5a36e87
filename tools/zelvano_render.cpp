// zelvano-render: draws one figure exactly as the main window would, into a
// PNG or binary PPM file (or PNG on standard output), and prints the
// readouts; or draws the same drag in many metrics as one sheet. It drives a
// drawing session directly: no window, no display. Several figures are drawn
// one after another with "Conservar figuras" on, as a user would overlay them.
//
//   zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
//                  [--color RRGGBB|AARRGGBB] [--figura F ...] [--mapa] [--cuadricula] [--escala N]
//                  --salida FILE|-
//   zelvano-render --hoja [--metricas M1,M2,...] --figura F --p X,Y ...
//   zelvano-render --leccion FILE.zelvano [--hoja] [--mapa] ... --salida FILE|-
//   ... --guarda-leccion FILE.zelvano: the lesson of what was drawn, beside or instead of the picture
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "session/catalogue.h"
#include "session/image_file.h"
#include "session/lesson_file.h"
#include "session/pixel_scale.h"
#include "session/session.h"
#include "session/sheet.h"
#include "session/surface_image.h"
#include "session/system_error.h"
#include "texts/version.h"
#include "tools/render_args.h"

namespace {

constexpr int kRadioRechazado = 1;
constexpr int kErrorArgumentos = 2;  // also a file that could not be written

void Avisa(const std::string& mensaje) { std::fprintf(stderr, "zelvano-render: %s\n", mensaje.c_str()); }

int Falla(const std::string& mensaje, int codigo = kErrorArgumentos)
{
    Avisa(mensaje);
    return codigo;
}

// The temporary file being written, for the handler of a stopping signal to
// remove: only what a handler may touch (a flag and a fixed buffer).
char temporalEnCurso[4096];
volatile std::sig_atomic_t hayTemporal = 0;

void AnotaTemporal(const char* ruta)
{
    hayTemporal = 0;
    if (!ruta || std::strlen(ruta) >= sizeof temporalEnCurso) return;
    std::memcpy(temporalEnCurso, ruta, std::strlen(ruta) + 1);
    hayTemporal = 1;
}

// Ctrl+C, a kill or a closed terminal mid-write: the temporary file goes,
// then the signal does what it would have done.
extern "C" void AlDetener(int senal)
{
    if (hayTemporal) ::unlink(temporalEnCurso);
    std::signal(senal, SIG_DFL);
    std::raise(senal);
}

// Standard output or error closed when the tool starts would let the next
// file opened take its number, and the readouts would land in it: each
// closed one is held on /dev/null instead. True when standard output was
// closed, so that writing to it fails as it should.
bool SujetaDescriptoresCerrados()
{
    bool salidaCerrada = false;
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == STDOUT_FILENO) salidaCerrada = true;
        const int nulo = ::open("/dev/null", O_WRONLY);
        if (nulo >= 0 && nulo != fd) {
            ::dup2(nulo, fd);
            ::close(nulo);
        }
    }
    return salidaCerrada;
}

// A lesson file's bytes, up to one past the largest a reader takes (so the
// reader says it is too large); false and the system's reason when it cannot
// be read. Opened without blocking, so a FIFO is refused rather than waited on.
bool LeeFicheroLeccion(const std::string& ruta, std::string& bytes, std::string& motivo, TIdioma idioma)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        motivo = RazonDelSistema(errno, idioma);
        return false;
    }
    struct stat st {};
    bool bien = ::fstat(fd, &st) == 0;
    if (bien && !S_ISREG(st.st_mode)) {
        motivo = RazonDelSistema(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, idioma);
        bien = false;
    } else if (!bien) {
        motivo = RazonDelSistema(errno, idioma);
    }
    const std::size_t tope = static_cast<std::size_t>(TamanoMaximoLeccion) + 1;
    while (bien && bytes.size() < tope) {
        char bloque[65536];
        const ssize_t n = ::read(fd, bloque, std::min(sizeof bloque, tope - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            motivo = RazonDelSistema(errno, idioma);
            bien = false;
        }
        if (n <= 0) break;
        bytes.append(bloque, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bien;
}

// Qt's own warnings (a missing XDG_RUNTIME_DIR, font notes) are not the
// tool's to print: its standard error carries only its own lines.
void CallaQt(QtMsgType tipo, const QMessageLogContext&, const QString& mensaje)
{
    if (tipo == QtFatalMsg) std::fprintf(stderr, "zelvano-render: %s\n", mensaje.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    // The system's reason for a failed write comes in the tool's language
    // (session/system_error.h); a rare one the table lacks, from strerror, in
    // the user's locale's: only the categories of messages and characters,
    // so nothing else depends on the user's locale.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    const bool salidaCerrada = SujetaDescriptoresCerrados();
    // Under a file-size limit the write must fail with EFBIG, so the writer
    // cleans up and says so, instead of the default SIGXFSZ killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    for (int senal : {SIGINT, SIGTERM, SIGHUP})
        if (std::signal(senal, AlDetener) == SIG_IGN) std::signal(senal, SIG_IGN);  // nohup's choice stays
    qInstallMessageHandler(CallaQt);
    // The language: --idioma, else the environment's (LANGUAGE, LC_ALL, LANG).
    const TLecturaArgumentos lectura =
        LeeArgumentosRender(std::vector<std::string>(argv + 1, argv + argc), IdiomaDelEntorno());
    const TIdioma idioma = lectura.idioma;
    const auto t = [idioma](const char* fuente) { return Traduce(idioma, "Render", fuente); };
    switch (lectura.peticion) {
    case TLecturaArgumentos::Ayuda:
        std::fputs(t(UsoRender).c_str(), stdout);
        return 0;
    case TLecturaArgumentos::Version:
        std::printf("zelvano-render %s\n", ZELVANO_VERSION);
        return 0;
    case TLecturaArgumentos::Error:
        return Falla(lectura.error);
    case TLecturaArgumentos::Dibujar:
        break;
    }
    const TArgumentosRender& a = lectura.argumentos;

    std::vector<const TFiguraRender*> figuras;
    if (a.leccion.empty()) figuras.push_back(&a);
    for (const TFiguraRender& f : a.siguientes) figuras.push_back(&f);
    const bool varias = figuras.size() > 1;

    TSesion sesion;
    sesion.Ejecuta(TComando::Idioma(idioma));  // the radius messages and the sheet's captions
    std::string lecturas;
    if (!a.leccion.empty()) {
        // The lesson as the window opens it; --mapa and --cuadricula add their
        // layer to it, and its readouts are those of the figure it shows.
        std::string bytes, motivo;
        const std::string nombre = "'" + RutaVisible(a.leccion) + "'";
        if (!LeeFicheroLeccion(a.leccion, bytes, motivo, idioma))
            return Falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--leccion: no se puede leer %1: %2")), {nombre, motivo}));
        const TResultadoComando abierta = sesion.Ejecuta(TComando::AbreLeccion(std::move(bytes)));
        if (abierta.rechazado) return Falla("--leccion: " + nombre + ": " + abierta.motivo);
        if (a.mapa) sesion.Ejecuta(TComando::Mapa(true));
        if (a.cuadricula) sesion.Ejecuta(TComando::Cuadricula(true));
        const TEstadoSesion e = sesion.Estado();
        if (e.muestra != msBorrado) {
            const std::string& c = sesion.TextoCoordenadas();
            const std::size_t salto = c.find("\r\n");
            lecturas += "x=" + c.substr(0, salto) + "\n";
            lecturas += "y=" + (salto == std::string::npos ? "" : c.substr(salto + 2)) + "\n";
        }
        if (e.muestra == msFigura && EntradaFigura(e.tipoDibujado).muestraDistancia)
            lecturas += "distancia=" + sesion.TextoDistancia() + "\n";
    } else {
        sesion.Ejecuta(TComando::Conservar(varias));
        sesion.Ejecuta(TComando::Mapa(a.mapa));  // computed at each press, before it returns
        sesion.Ejecuta(TComando::Cuadricula(a.cuadricula));
    }
    // A clamped radius is told once the picture is written: a failure is one line.
    std::string avisos;
    for (std::size_t n = 0; n < figuras.size(); ++n) {
        const TFiguraRender& f = *figuras[n];
        const std::string cual = varias ? Rellena(t(QT_TRANSLATE_NOOP("Render", "figura %1: %2")), {std::to_string(n + 1), ""}) : "";
        sesion.EligeColor = [c = f.color] { return c; };
        sesion.Ejecuta(TComando::Metrica(a.hoja ? a.metricas.front() : f.metrica->indice));
        sesion.Ejecuta(TComando::Figura(f.figura->tipo));
        sesion.Ejecuta(TComando::Radio(f.radio));
        // A diagram's sites but the last, each pressed and released where it is.
        for (std::size_t i = 0; i + 1 < f.sitios.size(); ++i) {
            sesion.Ejecuta(TComando::Pisar(f.sitios[i]));
            sesion.Ejecuta(TComando::Soltar(f.sitios[i]));
        }
        if (sesion.Ejecuta(TComando::Pisar(f.p)).rechazado)
            return Falla(cual + "--radio: " + sesion.TextoInformacion() + " (" + Eco(f.radio) + ")", kRadioRechazado);
        if (sesion.RadioRecortado()) avisos += "zelvano-render: " + cual + "--radio: " + sesion.TextoInformacion() + "\n";
        if (f.q) sesion.Ejecuta(TComando::Mover(*f.q, true));
        if (varias) sesion.Ejecuta(TComando::Soltar(f.q.value_or(f.p)));

        if (varias) lecturas += "figura=" + std::to_string(n + 1) + "\n";
        const std::string& c = sesion.TextoCoordenadas();
        const std::size_t salto = c.find("\r\n");
        lecturas += "x=" + c.substr(0, salto) + "\n";
        lecturas += "y=" + (salto == std::string::npos ? "" : c.substr(salto + 2)) + "\n";
        if (f.q && f.figura->muestraDistancia) lecturas += "distancia=" + sesion.TextoDistancia() + "\n";
    }

    // A sheet's captions need Qt's fonts, which only a QGuiApplication opens:
    // made for --hoja alone, on the offscreen platform unless the user chose
    // one, so that no display is needed and a single picture starts as
    // cheaply as before.
    std::unique_ptr<QGuiApplication> aplicacion;
    if (a.hoja) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        aplicacion = std::make_unique<QGuiApplication>(argc, argv);
    }
    QImage imagen;
    std::string motivo;
    if (a.salida.empty()) {
        // Only the lesson is written.
    } else if (a.hoja) {
        if (!HojaDeMetricas(sesion, a.metricas, a.escala, imagen, motivo)) return Falla("--hoja: " + motivo);
    } else {
        imagen = AmpliaPorPixeles(ImagenDeSuperficie(sesion.Superficie()), a.escala);
        if (imagen.isNull()) return Falla(t(QT_TRANSLATE_NOOP("Render", "--escala: no hay memoria para la imagen ampliada")));
    }

    // The picture is encoded whole in memory, written beside the target with
    // every byte checked and synced, and only then renamed into place: a
    // failed write leaves no file behind and an earlier one as it was. With
    // "-" the PNG goes to standard output, every byte checked; a reader that
    // goes away is a failed write (status 2), not a signal.
    QByteArray datos;
    std::signal(SIGPIPE, SIG_IGN);  // a reader that goes away is a failed write
    if (a.salidaEstandar) {
        if (salidaCerrada) motivo = RazonDelSistema(EBADF, idioma);
        if (salidaCerrada || !CodificaImagen(imagen, "PNG", datos, motivo) ||
            !EscribeDescriptor(STDOUT_FILENO, datos, motivo, idioma))
            return Falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--salida: no se puede escribir en la salida estándar: %1")), {motivo}));
    } else if (!a.salida.empty() && (!CodificaImagen(imagen, a.ppm ? "PPM" : "PNG", datos, motivo) ||
                                     !EscribeFicheroEntero(a.salida, datos, motivo, AnotaTemporal, idioma))) {
        return Falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--salida: no se puede escribir %1: %2")), {"'" + RutaVisible(a.salida) + "'", motivo}));
    }
    // The lesson of what was drawn, written whole as the picture is.
    if (!a.guardaLeccion.empty() &&
        !EscribeFicheroEntero(a.guardaLeccion, EscribeLeccion(sesion.Leccion()), motivo, AnotaTemporal, idioma))
        return Falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--guarda-leccion: no se puede escribir %1: %2")),
                             {"'" + RutaVisible(a.guardaLeccion) + "'", motivo}));

    std::fputs(avisos.c_str(), stderr);
    // The readouts: on standard output, or on standard error when the picture
    // went there. A sheet has none. Readouts that cannot be written are a
    // failure, though the picture stays written.
    if (a.hoja) return 0;
    FILE* destino = a.salidaEstandar ? stderr : stdout;
    const std::string noLecturas = t(QT_TRANSLATE_NOOP("Render", "no se pueden escribir las lecturas en la salida estándar: %1"));
    if (!a.salidaEstandar && salidaCerrada) return Falla(Rellena(noLecturas, {RazonDelSistema(EBADF, idioma)}));
    errno = 0;
    if (std::fputs(lecturas.c_str(), destino) < 0 || std::fflush(destino) != 0 || std::ferror(destino))
        return Falla(Rellena(noLecturas, {RazonDelSistema(errno ? errno : EIO, idioma)}));
    return 0;
}
