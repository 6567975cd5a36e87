/*
 * Makes, loads and checks the teacher key. ClaveDeFichero takes one of two paths: with no file it
 * stores a key from ClaveAlAzar, otherwise it reads the file and ClaveValida decides.
 */
#include "web/teacher_key.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <openssl/rand.h>
#include <algorithm>
#include <array>

#include "session/command_line.h"

std::string ClaveAlAzar()
{
    std::array<unsigned char, 16> b{};
    // On failure the result is empty, which callers must test before using it as a key.
    if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string r;
    for (unsigned char c : b) {
        // High half first: byte 0x3A gives "3a".
        r += kHex[c >> 4];
        r += kHex[c & 15];
    }
    return r;
}

bool ClaveValida(const std::string& clave)
{
    // Bytes from 0x80 up fail whether char is signed (negative) or unsigned.
    return clave.size() >= 16 && clave.size() <= 256 &&
           std::all_of(clave.begin(), clave.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

bool ClaveDeFichero(const std::string& fichero, TIdioma idioma, std::string& clave, std::string& error)
{
    const auto t = [idioma](const char* fuente) { return Traduce(idioma, "Web", fuente); };
    const QString ruta = QString::fromStdString(fichero);
    if (!QFileInfo::exists(ruta)) {
        clave = ClaveAlAzar();
        QSaveFile f(ruta);
        // Permissions are narrowed before the key is written; if any step fails, commit is not
        // reached and no file appears at ruta.
        const bool hecho = !clave.empty() && f.open(QIODevice::WriteOnly) &&
                           f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                           f.write(QByteArray::fromStdString(clave + "\n")) == qint64(clave.size() + 1) && f.commit();
        if (!hecho) {
            error = Rellena(t(QT_TRANSLATE_NOOP("Web", "--clave-profesor: no se puede crear el fichero %1")), {Eco(fichero)});
            return false;
        }
        return true;
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        error = Rellena(t(QT_TRANSLATE_NOOP("Web", "--clave-profesor: no se puede leer el fichero %1")), {Eco(fichero)});
        return false;
    }
    // A longer file still fails: even 1022 bytes exceed 256.
    QByteArray datos = f.read(1024);
    // This order strips "\r\n" whole; a second line end stays and fails ClaveValida.
    if (datos.endsWith('\n')) datos.chop(1);
    if (datos.endsWith('\r')) datos.chop(1);
    clave = datos.toStdString();
    if (!ClaveValida(clave)) {
        clave.clear();
        error = Rellena(t(QT_TRANSLATE_NOOP(
                            "Web", "--clave-profesor: el fichero %1 no tiene una clave (de 16 a 256 caracteres ASCII visibles)")),
                        {Eco(fichero)});
        return false;
    }
    return true;
}
