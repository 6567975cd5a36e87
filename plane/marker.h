// The red cross that marks the defining points of a figure, and the choice of
// a new figure colour at each press.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <span>

#include "plane/colour_difference.h"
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

// WCAG's least contrast for graphics that must be seen: a one-pixel line
// against the white surface.
inline constexpr double kContrasteFiguras = 3;
// The least CIEDE2000 difference between a new figure colour and the kept
// ones (and the markers' red): two thin lines side by side read as different
// colours, even on a washed-out projector.
inline constexpr double kDiferenciaFiguras = 15;
// Draws tried before the chooser turns to its fixed candidates: with a
// dozen colours kept one of them nearly always passes.
inline constexpr int kIntentosColor = 64;
// The fixed candidates: every colour readable on white whose channels are
// multiples of 17 below 255 (15 levels each, like the draws never 255).
inline constexpr TColor32 kPasoCandidatos = 17;

// A figure colour that can be read on white: the first draw of sorteo with
// contrast >= kContrasteFiguras against white and a difference >=
// kDiferenciaFiguras from every colour of evitar and from the markers' red.
// After kIntentosColor draws it takes the fixed candidate farthest from
// them, or the readable draw, if that is farther: so it fails the difference
// only when no candidate meets it either (some 30 colours kept), and then
// by as little as it can. At most kIntentosColor draws; a readable colour
// is always returned.
TColor32 ColorLegible(const std::function<TColor32()>& sorteo, std::span<const TColor32> evitar);
