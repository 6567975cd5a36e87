// How different two colours look: sRGB colours in CIELAB (D65 white) and
// the CIEDE2000 difference between them, the measure the figure colours are
// kept apart by.
//
// CIEDE2000 corrects CIELAB's plain distance where it is least even: the
// blues, the near-greys and the saturated colours. About 1 is a just
// noticeable difference; two thin lines 15 apart read as different colours.
#pragma once

#include "plane/types.h"

struct TLab {
    double L = 0;  // lightness, 0 black to 100 white
    double a = 0;  // green (-) to red (+)
    double b = 0;  // blue (-) to yellow (+)
};

// The byte of a channel (at bit desplazamiento: 16 red, 8 green, 0 blue) as
// linear light, 0 to 1: the sRGB transfer curve undone.
double CanalLineal(TColor32 c, int desplazamiento);

// An opaque sRGB colour in CIELAB: the channels linearised, taken to XYZ
// relative to the D65 white, then CIE's cube-root lightness and opponent axes.
TLab ColorALab(TColor32 c);

// The CIEDE2000 difference of two CIELAB colours, with the parametric
// factors kL = kC = kH = 1. Symmetric, 0 only for equal colours.
double Ciede2000(const TLab& x, const TLab& y);

// Ciede2000 of two opaque sRGB colours.
double DiferenciaColor(TColor32 a, TColor32 b);
