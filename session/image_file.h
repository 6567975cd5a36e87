// Writing a picture to a file whole or not at all. The image is encoded in
// memory first; the bytes then go to a temporary file beside the target,
// every one of them checked, the file synced and only then renamed into
// place. A failure leaves no temporary file and any existing target as it
// was, and is reported with the system's reason, never as success: in the
// language given (session/system_error.h), or without one as the C library
// says it under the program's locale (strerror).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "session/idioma.h"

class QByteArray;
class QImage;

// The whole image in memory as "PNG" or "PPM" (binary P6), by Qt's image
// writers. False, with the encoder's reason, only if the encoder fails.
bool CodificaImagen(const QImage& imagen, const char* formato, QByteArray& datos, std::string& motivo);

// Writes datos to a new temporary file in ruta's folder, checks every byte,
// syncs and closes it, then renames it onto ruta (an existing ruta keeps its
// permission bits). On any failure: false, the temporary file removed, ruta
// untouched, and the system's reason (for example "File too large" under a
// file-size limit, "No space left on device") in motivo.
//
// A ruta that is a symbolic link (or a chain of them) is written through:
// the file it names is replaced, beside it, and the link stays a link.
// Refused before anything is written: a target that is a folder, a pipe, a
// device or a socket (directly or through links), a loop of links, and a
// regular file without write permission (as editors refuse it).
//
// temporal, when given, hears the temporary file's name just before it is
// created and nullptr once it is gone (renamed or removed), so that a program
// stopped by a signal meanwhile can remove it (unlink is safe in a handler).
bool EscribeFicheroEntero(const std::string& ruta, const QByteArray& datos, std::string& motivo,
                          const std::function<void(const char* temporal)>& temporal = {},
                          std::optional<TIdioma> idioma = std::nullopt);

// The file a path names once every symbolic link in its last component is
// followed (relative links from the link's folder; at most 40 links, as the
// kernel allows). A path that is no link, or names nothing yet, is itself.
std::string DestinoFinal(const std::string& ruta);

// The same bytes to an open descriptor (standard output for "-"), every byte
// checked; the descriptor stays open.
bool EscribeDescriptor(int fd, const QByteArray& datos, std::string& motivo,
                       std::optional<TIdioma> idioma = std::nullopt);

// A path as a message shows it: whole (the part that failed may be the
// last), control characters as '?' so that the message stays one line.
std::string RutaVisible(std::string ruta);
