// The lasting state of a drawing session as one plain value: everything a
// lesson must bring back, and what the undo history keeps at each step.
//
// The picture is a function of this value: a session restored to it
// (TSesion::Restablece) draws the same pixels and shows the same readouts of
// the figure as the session it was taken from. The pointer's passing
// position, the press in progress and the texts of the information box are
// not part of it.
//
// Invariants: the kept figures share the frame of the metric; conservadas is
// empty unless conservar was on when they were kept (turning it off drops
// them); pasoMapa > 0; figuraYaConservada only with a figure shown and
// conservadas not empty (restoring ignores it otherwise).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plane/types.h"
#include "session/figure_colours.h"
#include "session/kept_figures.h"

// What the surface shows over its layers (the map, the grid, the kept
// figures): an erase (the metric's grey lines), the press marker alone, or
// the whole figure of the drag.
enum TMuestraSuperficie : std::uint8_t { msBorrado, msInicio, msFigura };

struct TEstadoSesion {
    TMetrica metrica = mEuclidea;
    TTipoFigura tipo = FiguraInicial;

    // The figure on the surface: its kind, press and pointer pixels, radius
    // (world units) and colour; left at these defaults when muestra is
    // msBorrado.
    TMuestraSuperficie muestra = msBorrado;
    TTipoFigura tipoDibujado = FiguraInicial;  // tipo may have been chosen since
    // An erase without the metric's grey lines: the radius field was refused
    // at it (only with msBorrado).
    bool sinEjes = false;
    TPoint inicial{512, 512};
    TPoint final{512, 512};
    double radio = 1;
    TColor32 colorFigura = 0;
    // The figure is the last of conservadas, kept as it was released: drawn
    // once, over the figures kept before it.
    bool figuraYaConservada = false;

    // The radius field as it reads (typed, or written by the session).
    std::string textoRadio = "1";

    bool conservar = false;
    std::vector<TFiguraConservada> conservadas;  // the first kept first

    bool mapa = false;
    std::optional<TPoint> centroMapa;  // the last accepted press pixel
    double pasoMapa = 1;               // the level step

    bool cuadricula = false;

    TModoColor modoColor = mcAleatorio;
    TColor32 colorElegido = ColoresFijos[0];

    // The sites of the kinds of sites (session/figure_kind.h), the first
    // placed first: they last across kinds and metrics until "Borrar
    // figuras"; while one of those kinds is drawn, its figure is theirs.
    std::vector<TPoint> sitios;

    // Later issues add here: constants, a lesson's title and notes.

    friend bool operator==(const TEstadoSesion&, const TEstadoSesion&) = default;
};

// e with its surface erased: no figure, and grey lines as the radius field
// decides when the erase reads it.
TEstadoSesion ConSuperficieBorrada(TEstadoSesion e);

// Whether a and b show the same figure on the surface (whatever their other
// fields): both erased, or the same pixels, radius, sites and colour drawn alike.
bool MismaFiguraEnSuperficie(const TEstadoSesion& a, const TEstadoSesion& b);
