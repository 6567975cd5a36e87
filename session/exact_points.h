// Points typed in world coordinates, for drawing the figure a worksheet names
// ("the taxi ball centred at (1, 2) through (3, -1)") instead of hunting its
// pixels with the mouse. Each point is rounded to the pixel whose top-left
// corner is nearest (PuntoAPixel, halves to even) in the frame of the metric,
// and the figure is then exactly the one the mouse draws through those
// pixels: the window makes the same press, move and release.
//
// The fixed-radius ball needs one point only, its centre: the ball follows
// the pointer and its radius is the radius field's.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "plane/types.h"
#include "session/idioma.h"

struct TDescriptorFigura;

// A point typed as two texts, read in a world frame.
struct TPuntoEscrito {
    std::optional<TPoint> pixel;  // the pixel it rounds to, on the surface
    std::string mensaje;          // otherwise why not, one line naming the point
};

// The texts of x and y, each with "." or "," as the decimal separator
// (LeeNumeroEscrito). nombre, a masculine noun in lower case, names the
// point in the message: "Falta la y del centro." Messages are in idioma,
// and nombre should be too.
TPuntoEscrito LeePuntoEscrito(const TMarco& marco, std::string_view x, std::string_view y, std::string_view nombre,
                              TIdioma idioma = idEspanol);

// How many points a figure kind takes from the user (1 for the fixed-radius
// ball, and for a kind of sites, whose point is one more site; else 2), and what point i of it is called, capitalised for a label
// ("Centro", "Extremo p"...), a Spanish source of the context "Puntos" to
// translate where it is shown; a message uses it in lower case. As the
// kind's descriptor says (session/figure_kind.h).
int PuntosDeFigura(const TDescriptorFigura& figura);
const char* NombrePuntoDeFigura(const TDescriptorFigura& figura, int i);

// "píxel (307, 154) = (0.996, 1.992)": the pixel and the world point of its
// top-left corner, in the readouts' format.
std::string DescribePixel(const TMarco& marco, TPoint p, TIdioma idioma = idEspanol);

// The part of the plane the surface shows in the frame, for messages:
// "x de -5 a 5, y de -5 a 5", and in the half-plane frame a note that y = 0
// itself is not on it.
std::string LimitesDelMarco(const TMarco& marco, TIdioma idioma = idEspanol);


// What "Puntos exactos..." shows for the four texts x1, y1, x2, y2 typed
// for a figure of the kind, in the window's dialog and the page's alike.
struct TLecturaPuntos {
    // The part of the plane the surface shows, and for the fixed-radius
    // ball that its radius is the field's (for a kind of sites, that the
    // point adds a site).
    std::string nota;
    int cuantos = 2;  // points the figure takes (PuntosDeFigura)
    // Each point's label ("Centro:"), also of a point the figure does not take.
    std::array<std::string, 2> nombres;
    // The pixel each needed point rounds to, and its reading
    // ("→ píxel (307, 154) = (0.996, 1.992)"), or nothing and "".
    std::array<std::optional<TPoint>, 2> pixeles;
    std::array<std::string, 2> lecturas;
    std::string mensaje;  // the first fault; "" when every point needed is on the surface
    // The drag through the points (the centre twice for the fixed-radius
    // ball, the site twice for a kind of sites); only when mensaje is "".
    TPoint Desde() const { return *pixeles[0]; }
    TPoint Hasta() const { return cuantos == 2 ? *pixeles[1] : *pixeles[0]; }
};
TLecturaPuntos LeePuntosExactos(const TMarco& marco, const TDescriptorFigura& figura,
                                const std::array<std::string, 4>& textos, TIdioma idioma = idEspanol);

// The heights proposed for a first opening whose y texts are empty: 0 and 1,
// or 5 and 6 in the half-plane, which has no y = 0 on the surface.
std::array<const char*, 2> AlturasPropuestas(const TMarco& marco);
