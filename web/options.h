// The command line of zelvano-web, read into plain values. Reading never
// exits; the first fault found becomes a one-line message, in the language
// of the command line (--idioma, else the caller's default).
#pragma once

#include <string>
#include <vector>

#include "session/idioma.h"
#include "web/limits.h"

struct TOpcionesWeb {
    enum TPeticion { Servir, Ayuda, Version, Error } peticion = Error;
    std::string direccion = "127.0.0.1";  // an IPv4 or IPv6 address, as typed
    int puerto = 8080;                    // 0: any free port
    TIdioma idioma = idEspanol;           // of the program's own messages; the page follows the browser
    TLimitesWeb limites;
    std::string certificado, clave;       // PEM files for https; both or neither
    std::string ficheroClaveProfesor;     // where the teacher key is kept; empty: a new one at each start
    std::string clase;                    // --clase (web/links.h); empty: one picked at start
    std::string error;
};

// --idioma es|en, wherever it is, chooses the language; without it,
// porDefecto (the program passes the environment's, IdiomaDelEntorno).
TOpcionesWeb LeeOpcionesWeb(const std::vector<std::string>& args, TIdioma porDefecto = idEspanol);

// The usage text printed by --help: a Spanish source of the context "Web".
extern const char UsoWeb[];
