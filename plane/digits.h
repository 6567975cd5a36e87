// A tiny pixel font for whole numbers: the ten digits and the minus sign,
// each an exact pattern of pixels 7 rows high, so that a number reads the
// same in the window, in saved pictures and in zelvano-render on every
// machine, with no font installed.
//
// Digits are 5 pixels wide and the minus sign 4; one blank column separates
// neighbouring glyphs and none is added before the first or after the last.
#pragma once

#include <cstdint>

#include "plane/types.h"

class TBitmap32;

inline constexpr int AltoCifras = 7;   // rows of every glyph
inline constexpr int AnchoCifra = 5;   // columns of a digit
inline constexpr int AnchoMenos = 4;   // columns of the minus sign

// The width in pixels of n as PintaNumero writes it ("-12": 4 + 1 + 5 + 1 + 5).
int AnchoNumero(int n);

// Writes n in decimal, a leading "-" when negative, with its top-left pixel
// at (x, y): only the glyphs' own pixels, in colour, clipped to the surface.
void PintaNumero(TBitmap32& superficie, int n, std::int32_t x, std::int32_t y, TColor32 color);
