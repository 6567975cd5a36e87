// The figures a session keeps on the surface to compare them: each with the
// metric, kind, pixels, radius and colour it was drawn with, so that it can be
// drawn again, pixel for pixel, under the figures that follow.
#pragma once

#include <string>
#include <vector>

#include "plane/types.h"
#include "session/idioma.h"

class TBitmap32;
class TCatalogoFiguras;
struct TDescriptorFigura;
extern const TCatalogoFiguras CatalogoFiguras;

struct TFiguraConservada {
    TMetrica metrica = mEuclidea;
    TTipoFigura tipo = FiguraInicial;
    TPoint inicial{};  // the press pixel; the centre, for the fixed-radius ball
    TPoint final{};    // the pointer pixel; the centre too, for the fixed-radius ball
    double radio = 0;  // world units
    TColor32 color = 0;
    std::vector<TPoint> sitios{};  // a kind of sites: every site, the last one's press and pointer pixels above
    friend bool operator==(const TFiguraConservada&, const TFiguraConservada&) = default;
};

// Whether a redraw of the kind draws a figure besides the red markers: a kind
// of one point (the fixed-radius ball) when its radius is above 0, a kind of
// sites when it has one, any other kind past the press.
bool RedibujoConFigura(const TDescriptorFigura& figura, double radio, bool soloInicio, bool conSitios = false);

// Draws f over the surface as the redraw draws a whole figure (the figure in
// f's colour, then its red markers: every site for a kind of sites), with f's metric's drawer, frame and
// distances, in a context of its own; f's kind is looked up in figuras. With
// mapa, the picture of the distance map under them, the figure gets its halo
// where it lies on the map, before its markers.
void DibujaFiguraConservada(TBitmap32& superficie, const TFiguraConservada& f, const TBitmap32* mapa = nullptr,
                            const TCatalogoFiguras& figuras = CatalogoFiguras);
// Every figure, first to last, over the surface. All the figures must share
// one world frame, the surface's.
void DibujaFigurasConservadas(TBitmap32& superficie, const std::vector<TFiguraConservada>& figuras,
                              const TBitmap32* mapa = nullptr, const TCatalogoFiguras& catalogo = CatalogoFiguras);

// What a legend says of f's figure, without the metric: "bola r=1.500",
// "segmento", "línea" (UTF-8), in idioma.
std::string RotuloFigura(const TFiguraConservada& f, TIdioma idioma = idEspanol,
                         const TCatalogoFiguras& figuras = CatalogoFiguras);
