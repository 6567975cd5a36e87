// A figure kind, whole: what the program needs to offer it (menu item,
// caption, shortcut, command-line name, explanation), which points and
// fields it takes, how its readouts and markers behave, what its legend
// says, and how any metric draws it. One constant record a kind's own file
// defines (session/figures/); the figure catalogues (session/catalogue.h)
// list these records, and nothing else tells the kinds apart.
//
// Drawing: a metric draws with its own drawer the kinds its descriptor lists
// (metrics/descriptor.h); every other kind is drawn by the kind's generic
// drawer, from the metric's pixel distances alone: the sampled routines
// (plane/sampled.h), or their exact row-by-row equivalents
// (session/figure_rows.h).
//
// The first seven fields, the points' names, the legend and the generic
// drawer are always set; the others may keep their defaults, which are those
// of a kind of two points with no constant (the segment's).
#pragma once

#include <span>
#include <string_view>

#include "plane/context.h"
#include "plane/types.h"
#include "session/readouts.h"

struct TDescriptorMetrica;

// What a generic drawer draws from: the press pixel p, the pointer pixel q
// (both the centre, for a kind of one point) and the radius, the drag's
// distance or the constant typed, as the kind takes it; for a kind of sites,
// the sites (p and q are then the last site's press and pointer pixels).
struct TTrazo {
    TPoint p{};
    TPoint q{};
    double radio = 0;
    std::span<const TPoint> sitios{};
};
// Draws the figure in the context's colour on its surface, in metric
// (whose frame and distances the context holds).
using TDibujoGenerico = void (*)(const TContexto& contexto, const TDescriptorMetrica& metrica, const TTrazo& trazo);

// The points a kind takes from the user.
enum class TPuntosFigura {
    Centro,  // one, its centre: the figure follows the pointer, and shows from a radius above 0
    Dos,     // p at the press and q at the pointer; the figure shows once the pointer has moved
    Sitios,  // each press adds a site (SitiosMaximos at most), the drag moves it until the release;
             // the figure, of all the sites, shows from the press, with a marker at every site
};
// The most sites a kind of sites takes: a further press is refused.
inline constexpr int SitiosMaximos = 64;

struct TDescriptorFigura {
    TTipoFigura tipo;    // its value in the lasting state and the web protocol; unique in a catalogue
    const char* item;    // object name of its menu item
    const char* titulo;  // caption of its menu item, marked in the context "Catalogo"
    const char* atajo;   // keyboard shortcut in portable text form, "" for none
    const char* nombre;  // short lower-case name, for the command line and the Spanish file names
    const char* nombreIngles;  // in English, words joined by hyphens, for the English file names
    const char* texto;   // its explanation, shown when it is chosen (context "Textos")
    bool separadorAntes = false;  // a separator above its menu item

    // The points, and what each is called, capitalised for a label (context "Puntos").
    TPuntosFigura puntos = TPuntosFigura::Dos;
    const char* nombresPuntos[2] = {nullptr, nullptr};

    // The fields. leeConstante reads the "Radio Bola" field at each press and
    // erase (a refused value refuses the press); nullptr: the kind takes no
    // constant, and its radius is d(p, q) while the pointer is dragged.
    TComprobacionRadio (*leeConstante)(std::string_view texto) = nullptr;
    // The drag's radius is written into the "Radio Bola" field (0 at the press).
    bool radioEnCampo = false;
    // "Distancia" shows d(p, q) while the pointer is dragged; when not, choosing
    // the kind empties it.
    bool muestraDistancia = true;
    // The press marker shows at the press, before the pointer moves; when
    // not, both markers come with the figure.
    bool marcaAlPisar = true;

    // Why the figure through p and q with constant k is empty, d = d(p, q):
    // a text (context "Textos") while it is, nullptr when it is not or the
    // kind cannot be empty. The drag shows it in the information box, and
    // the kind's explanation again once the figure is not empty.
    const char* (*vacia)(double d, double k) = nullptr;

    // The legend of a kept figure: this text (context "Textos"), then the
    // radius when conRadio.
    const char* rotulo = nullptr;
    bool rotuloConRadio = false;

    TDibujoGenerico generico = nullptr;
};
