// The programs' command lines (zelvano-render's and zelvano-web's), walked
// the same way: options from a table, in the order given, each with or
// without a value; --help, -h and --version wherever they come first; the
// language of the messages from --idioma before anything else. Each program
// keeps its own messages and its own checks of the values: this only walks
// the line, never exits and never prints.
#pragma once

#include <string>
#include <vector>

#include "session/idioma.h"

struct TOpcionLinea {
    const char* nombre;  // "--puerto"
    bool conValor = true;
};

// One step of the walk. Every step but the last is an Opcion; the last may
// be what stopped the walk.
struct TPasoLinea {
    enum TTipo {
        Opcion,       // a known option, with its value when it takes one
        Ayuda,        // --help or -h
        Version,      // --version
        Desconocida,  // opcion is not in the table
        SinValor,     // opcion takes a value and none follows
    } tipo = Opcion;
    std::string opcion;
    std::string valor;
};

// How a value is told from the next option.
enum class TValorLinea {
    Cualquiera,   // whatever follows an option is its value
    SinGuiones,   // a value never starts with "--": that is the next option
};

// The steps of args, up to and including the first that is not an Opcion.
std::vector<TPasoLinea> PasosDeLaLinea(const std::vector<std::string>& args, const std::vector<TOpcionLinea>& opciones,
                                       TValorLinea valores);

// Which --idioma chooses the language of the messages, when several are given
// (the line is then wrong, and says so in that language).
enum class TIdiomaLinea {
    ElPrimero,       // the first --idioma; a value that is no language leaves porDefecto
    ElUltimoValido,  // the last --idioma whose value is a language
};
TIdioma IdiomaDeLaLinea(const std::vector<std::string>& args, TIdioma porDefecto, TIdiomaLinea cual);

// A value as a message quotes it: between single quotes, control characters
// (a line break, an escape) as '?', cut after 40 bytes (never inside a UTF-8
// character) with "...", so that every message stays one readable line.
std::string Eco(std::string valor);
