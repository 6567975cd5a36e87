// The command line of zelvano-render, read into plain values: which metric,
// figure kind, press and pointer pixels, radius text, colour and output file.
// Reading never exits and never touches a file, so it is tested and fuzzed
// on its own; the first fault found becomes a one-line message.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plane/types.h"

struct TEntradaMetrica;
struct TEntradaFigura;

struct TArgumentosRender {
    const TEntradaMetrica* metrica = nullptr;
    const TEntradaFigura* figura = nullptr;
    TPoint p{};
    std::optional<TPoint> q;
    std::string radio = "1";         // the text typed into the radius field
    TColor32 color = 0xFF3366CCu;
    std::string salida;              // ends in .png or .ppm
    bool ppm = false;                // the output is binary PPM, not PNG
    bool mapa = false;               // the distance map under the figure
};

// What the command line asks for: a drawing, the usage, the version, or a
// fault (the message, without the tool's name).
struct TLecturaArgumentos {
    enum TPeticion { Dibujar, Ayuda, Version, Error } peticion = Error;
    TArgumentosRender argumentos;
    std::string error;
};

TLecturaArgumentos LeeArgumentosRender(const std::vector<std::string>& args);

// The usage text printed by --help.
extern const char UsoRender[];
