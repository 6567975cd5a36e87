// The teacher key of zelvano-web: made at random at each start, or kept in a
// file so that the teacher's link survives restarts (--clave-profesor). A
// key is 16 to 256 bytes of printable ASCII, no spaces; a file holds one,
// a final line end aside. A missing file is made with a new key, written
// whole (or not at all) and readable by its owner only.
#pragma once

#include <string>

#include "session/idioma.h"

// 32 hexadecimal digits from the system's random source (128 bits).
std::string ClaveAlAzar();
// Whether clave may be a teacher key.
bool ClaveValida(const std::string& clave);
// The key in fichero (made if missing), or false and a one-line message in idioma.
bool ClaveDeFichero(const std::string& fichero, TIdioma idioma, std::string& clave, std::string& error);
