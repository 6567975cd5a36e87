#include "session/image_file.h"

#include "session/idioma.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "session/system_error.h"

namespace {

// Faults of the target that no errno names: it exists but is no regular
// file (a pipe, a device, a socket), or it is one its owner made read-only.
constexpr int kNoEsFichero = -1;
constexpr int kSoloLectura = -2;

// In the language asked for (session/system_error.h); without one, as the
// C library says it under the program's locale (LC_MESSAGES, which
// QCoreApplication or the program sets from the environment), and our own
// reasons in the language of that locale.
std::string Razon(int error, std::optional<TIdioma> pedido = std::nullopt)
{
    const char* mensajes = std::setlocale(LC_MESSAGES, nullptr);
    const TIdioma idioma = pedido ? *pedido : IdiomaDeLocale(mensajes ? mensajes : "");
    if (error == kNoEsFichero)
        return Traduce(idioma, "Fichero", QT_TRANSLATE_NOOP("Fichero", "no es un fichero normal (es una tubería, un dispositivo o un zócalo)"));
    if (error == kSoloLectura)
        return Traduce(idioma, "Fichero", QT_TRANSLATE_NOOP("Fichero", "el fichero es de solo lectura"));
    return pedido ? RazonDelSistema(error, idioma) : std::strerror(error);
}

// What stops a write onto ruta before anything is written: 0, or the fault.
// A path still a link after DestinoFinal is a loop (or a chain too long).
int FalloDelDestino(const std::string& ruta)
{
    struct stat e {};
    if (::lstat(ruta.c_str(), &e) != 0) return 0;  // a new file
    if (S_ISLNK(e.st_mode)) return ELOOP;
    if (S_ISDIR(e.st_mode)) return EISDIR;
    if (!S_ISREG(e.st_mode)) return kNoEsFichero;
    // As editors do: a file without write permission for its writer is
    // not replaced, even where the folder would allow it (or for root).
    const bool propio = e.st_uid == ::geteuid();
    const mode_t escritura = ::geteuid() == 0 ? (S_IWUSR | S_IWGRP | S_IWOTH) : propio ? S_IWUSR : 0;
    if (escritura != 0 ? (e.st_mode & escritura) == 0 : ::access(ruta.c_str(), W_OK) != 0) return kSoloLectura;
    return 0;
}

// Writes all of [p, p + n) to fd, going on after short writes and signals.
// Returns 0 or the errno that stopped it.
int EscribeTodo(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t hecho = ::write(fd, p, n);
        if (hecho < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {  // a non-blocking pipe: wait until it drains
                pollfd espera{fd, POLLOUT, 0};
                if (::poll(&espera, 1, -1) < 0 && errno != EINTR) return errno;
                continue;
            }
            return errno;
        }
        if (hecho == 0) return EIO;  // no progress and no reason: never report it as written
        p += hecho;
        n -= static_cast<std::size_t>(hecho);
    }
    return 0;
}

// ".NAME.zelvano-PID-N" in the target's folder: hidden, unique among this
// program's writers, and still a valid name when NAME is near the 255-byte
// limit (the name is cut, the folder kept).
std::string NombreTemporal(const std::string& ruta, unsigned intento)
{
    static std::atomic<unsigned> contador{0};
    const std::size_t barra = ruta.rfind('/');
    const std::string carpeta = barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
    std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    if (nombre.size() > 200) nombre.resize(200);
    return carpeta + "." + nombre + ".zelvano-" + std::to_string(::getpid()) + "-" +
           std::to_string(contador++) + "-" + std::to_string(intento);
}

}  // namespace

bool CodificaImagen(const QImage& imagen, const char* formato, QByteArray& datos, std::string& motivo)
{
    datos.clear();
    QBuffer memoria(&datos);
    memoria.open(QIODevice::WriteOnly);
    QImageWriter escritor(&memoria, QByteArray(formato).toLower());
    if (!escritor.write(imagen)) {
        motivo = escritor.errorString().toStdString();
        datos.clear();
        return false;
    }
    return true;
}

std::string DestinoFinal(const std::string& ruta)
{
    constexpr int kEnlacesMaximos = 40;  // the kernel's own limit (ELOOP beyond it)
    std::string actual = ruta;
    for (int n = 0; n < kEnlacesMaximos; ++n) {
        struct stat e {};
        if (::lstat(actual.c_str(), &e) != 0 || !S_ISLNK(e.st_mode)) return actual;
        std::string enlace(static_cast<std::size_t>(e.st_size > 0 ? e.st_size : 255) + 1, '\0');
        const ssize_t leidos = ::readlink(actual.c_str(), enlace.data(), enlace.size());
        // A link that changed meanwhile: the path as it is, for open() to decide.
        if (leidos <= 0 || static_cast<std::size_t>(leidos) >= enlace.size()) return actual;
        enlace.resize(static_cast<std::size_t>(leidos));
        const std::size_t barra = actual.rfind('/');
        actual = enlace.front() == '/' || barra == std::string::npos ? enlace : actual.substr(0, barra + 1) + enlace;
    }
    return actual;
}

bool EscribeFicheroEntero(const std::string& rutaDada, const QByteArray& datos, std::string& motivo,
                          const std::function<void(const char*)>& avisaTemporal, std::optional<TIdioma> idioma)
{
    // Through a link the file it names is replaced, beside it: renaming onto
    // the link itself would turn it into a regular file.
    const std::string ruta = DestinoFinal(rutaDada);
    if (const int fallo = FalloDelDestino(ruta); fallo != 0) {
        motivo = Razon(fallo, idioma);
        return false;
    }
    // A replaced file keeps its permission bits; a new one gets 0666 less the umask.
    struct stat previo {};
    const bool existe = ::stat(ruta.c_str(), &previo) == 0 && S_ISREG(previo.st_mode);

    std::string temporal;
    int fd = -1;
    for (unsigned intento = 0; fd < 0 && intento < 100; ++intento) {
        temporal = NombreTemporal(ruta, intento);
        if (avisaTemporal) avisaTemporal(temporal.c_str());
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd < 0) {
        const int error = errno;
        if (avisaTemporal) avisaTemporal(nullptr);
        motivo = Razon(error, idioma);
        return false;
    }

    int error = EscribeTodo(fd, datos.constData(), static_cast<std::size_t>(datos.size()));
    if (error == 0 && existe && ::fchmod(fd, previo.st_mode & 07777) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // close reports a delayed write error (on network file systems, say);
    // after a failed close the descriptor is gone all the same.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporal.c_str(), ruta.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporal.c_str());
    if (avisaTemporal) avisaTemporal(nullptr);
    if (error != 0) {
        motivo = Razon(error, idioma);
        return false;
    }
    return true;
}

bool EscribeDescriptor(int fd, const QByteArray& datos, std::string& motivo, std::optional<TIdioma> idioma)
{
    const int error = EscribeTodo(fd, datos.constData(), static_cast<std::size_t>(datos.size()));
    if (error != 0) motivo = Razon(error, idioma);
    return error == 0;
}

std::string RutaVisible(std::string ruta)
{
    for (char& c : ruta)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return ruta;
}
