// The command line of zelvano-render, read into plain values: which metric,
// figure kind, press and pointer pixels, radius text, colour and output file.
// Reading never exits and never touches a file, so it is tested and fuzzed
// on its own; the first fault found becomes a one-line message.
//
// Several figures can share one picture: each --figura after the first
// starts another figure, whose --metrica, --p, --q, --pm, --qm, --radio and
// --color follow it.
//
// --pm and --qm give the press and pointer points in world coordinates
// instead of pixels: each becomes the pixel PuntoAPixel rounds it to in the
// frame of its figure's metric (a sheet's, when every cell shares one). Those given before the first --figura belong to every figure.
//
// A kind of sites (--figura voronoi) takes no --p or --q but its sites, from
// the repeatable --sitio X,Y (pixels) and --sitiom X,Y (world), in the order
// given, up to SitiosMaximos.
// --leccion FILE draws a lesson's picture instead of figures given on the
// line (the file is read by the tool, not here); --guarda-leccion FILE
// writes the lesson of what was drawn. Either one of --salida and
// --guarda-leccion is enough.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plane/types.h"
#include "session/command_line.h"  // Eco, which the tool's own messages use too
#include "session/figure_colours.h"
#include "session/idioma.h"

struct TDescriptorMetrica;
struct TDescriptorFigura;

// One figure of the picture.
struct TFiguraRender {
    const TDescriptorMetrica* metrica = nullptr;
    const TDescriptorFigura* figura = nullptr;
    TPoint p{};
    std::optional<TPoint> q;
    std::vector<TPoint> sitios;      // a kind of sites: its sites, p the last of them
    std::string radio = "1";         // the text typed into the radius field
    TColor32 color = ColoresFijos[0];  // without --color: ColoresFijos in turn
};

// The first figure (often the only one), the figures drawn over it, and what
// the whole picture shares.
struct TArgumentosRender : TFiguraRender {
    std::vector<TFiguraRender> siguientes;  // in the order given, each kept under the next
    std::string salida;              // ends in .png or .ppm, or "-": PNG to standard output
    bool ppm = false;                // the output is binary PPM, not PNG
    bool salidaEstandar = false;     // salida is "-"
    int escala = 1;                  // every pixel an escala x escala block: 1, 2, 4 or 8
    bool hoja = false;               // a sheet of metricas instead of one picture
    bool mapa = false;               // the distance map under the figures, level lines every radio
    bool cuadricula = false;         // the grid of whole units under the figures (each cell's, in a sheet)
    std::vector<TMetrica> metricas;  // the sheet's cells: --metricas, or every metric in menu order
    std::string leccion;             // --leccion: the lesson file to draw, instead of the figures above
    std::string guardaLeccion;       // --guarda-leccion: where to write the lesson drawn (.zelvano)
};

// What the command line asks for: a drawing, the usage, the version, or a
// fault (the message, without the tool's name), and the language of the
// messages, the usage and the sheet's captions.
struct TLecturaArgumentos {
    enum TPeticion { Dibujar, Ayuda, Version, Error } peticion = Error;
    TArgumentosRender argumentos;
    std::string error;
    TIdioma idioma = idEspanol;
};

// --idioma es|en, wherever it is, chooses the language; without it,
// porDefecto (the tool passes the environment's, IdiomaDelEntorno).
TLecturaArgumentos LeeArgumentosRender(const std::vector<std::string>& args, TIdioma porDefecto = idEspanol);

// The usage text printed by --help, a Spanish source of the context
// "Render" to translate.
extern const char UsoRender[];
