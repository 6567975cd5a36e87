// The thirteen metrics and four figure kinds the program offers, fixed at
// build time: each metric's index, menu item, caption, routines and formula
// text, and each figure kind's item, caption, shortcut and explanation.
// Captions are Spanish sources marked for translation in the context
// "Catalogo", formulas and explanations in "Textos" (session/idioma.h).
#pragma once

#include "plane/context.h"
#include "plane/types.h"

struct TEntradaMetrica {
    TMetrica indice;
    const char* item;       // name of its menu item
    const char* titulo;     // caption of its menu item
    const char* nombre;     // short lower-case name, for the command line
    TDistanciaReal distancia;
    TDistanciaPixel distanciaPixel;
    TDibujaFigura dibuja;
    const char* texto;      // its formula, shown when it is chosen
};

struct TEntradaFigura {
    TTipoFigura tipo;
    const char* item;
    const char* titulo;
    const char* atajo;   // keyboard shortcut in portable text form, "" for none
    const char* nombre;  // short lower-case name, for the command line
    const char* texto;   // its explanation, shown when it is chosen
};

// In index order: CatalogoMetricas[m].indice == m.
extern const TEntradaMetrica CatalogoMetricas[NumeroDeMetricas];
// The order of the "Métricas" menu, which is not the index order.
extern const TMetrica OrdenMenuMetricas[NumeroDeMetricas];
// The "Preferencias" menu, in its order.
extern const TEntradaFigura CatalogoFiguras[4];

// The entry of a short name ("taxi", "segmento"), or nullptr.
const TEntradaMetrica* BuscaMetrica(const char* nombre);
const TEntradaFigura* BuscaFigura(const char* nombre);
const TEntradaFigura& EntradaFigura(TTipoFigura tipo);

// The world frame of metric m: the upper half-plane for the hyperbolic
// metric, the default for every other.
const TMarco& MarcoDeMetrica(TMetrica m);
// A context for drawing in metric m: its frame and its two distances (as
// DistanciaActual and DistanciaPixelActual), figures in colour on superficie.
TContexto ContextoDeMetrica(TMetrica m, TColor32 color = 0xFF000000u, TBitmap32* superficie = nullptr);
