// The red cross that marks the defining points of a figure, and the choice of
// a new figure colour at each press.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <span>

#include "plane/types.h"

class TBitmap32;

// A red cross on p: columns p.X-3..p.X+2 of row p.Y and rows p.Y-3..p.Y+2 of
// column p.X (LineTo leaves out the ends), clipped. Leaves the pen red.
void MarcaPunto(TBitmap32& superficie, TPoint p);

// The random figure colours of one session: each session draws from its own
// generator, so that nothing another session (or a sheet) does changes them.
class TGeneradorColores {
public:
    // Seeds the generator behind NuevoColorFigura and NuevoColorLegible.
    void SiembraColores(std::uint64_t semilla);
    // An opaque colour with each channel uniform in 0..254, never white: blue
    // is drawn first, then green, then red.
    TColor32 NuevoColorFigura();
    // ColorLegible (below) with NuevoColorFigura's random draws.
    TColor32 NuevoColorLegible(std::span<const TColor32> evitar = {});

private:
    std::mt19937 generador_{1u};
};

// WCAG relative luminance of an opaque colour: each sRGB channel linearised,
// then weighted 0.2126 red, 0.7152 green, 0.0722 blue. 0 black, 1 white.
double LuminanciaRelativa(TColor32 c);
// WCAG contrast ratio (L1 + 0.05) / (L2 + 0.05), L1 the lighter: 1 to 21.
double Contraste(TColor32 a, TColor32 b);
// CIE76 colour difference: the distance of the two colours in CIELAB (D65).
double DiferenciaColor(TColor32 a, TColor32 b);

// WCAG's least contrast for graphics that must be seen: a one-pixel line
// against the white surface.
inline constexpr double kContrasteFiguras = 3;
// About ten just noticeable differences (2.3 each): two thin lines side by
// side read as different colours, even on a washed-out projector.
inline constexpr double kDiferenciaFiguras = 25;
// Draws tried before settling for the best one: enough that the rule is met
// while some 25 colours are kept, and a bound on the work of one press.
inline constexpr int kIntentosColor = 64;

// A figure colour that can be read on white: a draw of sorteo kept only with
// contrast >= kContrasteFiguras against white and a difference >=
// kDiferenciaFiguras from every colour of evitar and from the markers' red.
// After kIntentosColor draws it settles for the readable draw farthest from
// them; a readable colour is always returned (should no draw be readable, the
// last one darkened until it is).
TColor32 ColorLegible(const std::function<TColor32()>& sorteo, std::span<const TColor32> evitar);
