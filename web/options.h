// The command line of zelvano-web, read into plain values. Reading never
// exits; the first fault found becomes a one-line message.
#pragma once

#include <string>
#include <vector>

#include "web/limits.h"

struct TOpcionesWeb {
    enum TPeticion { Servir, Ayuda, Version, Error } peticion = Error;
    std::string direccion = "127.0.0.1";  // an IPv4 or IPv6 address, as typed
    int puerto = 8080;                    // 0: any free port
    TLimitesWeb limites;
    std::string certificado, clave;       // PEM files for https; both or neither
    std::string error;
};

TOpcionesWeb LeeOpcionesWeb(const std::vector<std::string>& args);

// The usage text printed by --help.
extern const char UsoWeb[];
