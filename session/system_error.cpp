#include "session/system_error.h"

#include <QtGlobal>
#include <cerrno>
#include <cstring>

namespace {

struct TRazon {
    int error;
    const char* texto;
};

// In the C library's own Spanish words (and English ones in the translation).
constexpr TRazon kRazones[] = {
    {ENOENT, QT_TRANSLATE_NOOP("Sistema", "No existe el fichero o el directorio")},
    {EACCES, QT_TRANSLATE_NOOP("Sistema", "Permiso denegado")},
    {EPERM, QT_TRANSLATE_NOOP("Sistema", "Operación no permitida")},
    {ENOSPC, QT_TRANSLATE_NOOP("Sistema", "No queda espacio en el dispositivo")},
    {EDQUOT, QT_TRANSLATE_NOOP("Sistema", "Se ha excedido la cuota de disco")},
    {EFBIG, QT_TRANSLATE_NOOP("Sistema", "Fichero demasiado grande")},
    {EROFS, QT_TRANSLATE_NOOP("Sistema", "Sistema de ficheros de sólo lectura")},
    {EISDIR, QT_TRANSLATE_NOOP("Sistema", "Es un directorio")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Sistema", "No es un directorio")},
    {EEXIST, QT_TRANSLATE_NOOP("Sistema", "El fichero ya existe")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Sistema", "Nombre de fichero demasiado largo")},
    {ELOOP, QT_TRANSLATE_NOOP("Sistema", "Demasiados niveles de enlaces simbólicos")},
    {EIO, QT_TRANSLATE_NOOP("Sistema", "Error de entrada/salida")},
    {EBADF, QT_TRANSLATE_NOOP("Sistema", "Descriptor de fichero erróneo")},
    {EPIPE, QT_TRANSLATE_NOOP("Sistema", "Tubería rota")},
    {EMFILE, QT_TRANSLATE_NOOP("Sistema", "Demasiados ficheros abiertos")},
    {ENOMEM, QT_TRANSLATE_NOOP("Sistema", "No se pudo asignar memoria")},
    {EXDEV, QT_TRANSLATE_NOOP("Sistema", "Enlace entre dispositivos no válido")},
    {EBUSY, QT_TRANSLATE_NOOP("Sistema", "Dispositivo o recurso ocupado")},
    {EINVAL, QT_TRANSLATE_NOOP("Sistema", "Argumento inválido")},
};

}  // namespace

std::string RazonDelSistema(int error, TIdioma idioma)
{
    for (const TRazon& r : kRazones)
        if (r.error == error) return Traduce(idioma, "Sistema", r.texto);
    return std::strerror(error);
}
