// The class an instance of zelvano-web serves and the links it prints.
// A class is named by a short code (--clase, else one picked at random at
// start); the students' link carries it (?clase=CODE), the page passes it on
// to its WebSocket, and a school's nginx hashes it over its instances, so
// that a class's pages all land on one instance. The code is an address,
// not a secret (the class code asked by the page, --codigo, is that).
#pragma once

#include <string>
#include <string_view>

// Letters, digits, '-' and '_', 1 to 32 of them: whole in a query, as typed.
bool ClaseValida(std::string_view clase);

// A fresh code: kLetrasClase letters and digits from an alphabet with no
// look-alikes (no 0/o, 1/l/i), from the system's random source.
inline constexpr int kLetrasClase = 6;
std::string ClaseAlAzar();

// The students' link: the site's address (ending in '/') and the class.
std::string EnlaceDeAlumnos(std::string_view direccion, std::string_view clase);
// The address of a public origin of --origen URL ("https://host:443"), as
// a link writes it: its scheme's own port left out, ending in '/'.
std::string DireccionDeOrigen(std::string_view origen);
