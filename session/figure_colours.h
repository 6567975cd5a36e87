// The colour of each new figure, chosen one of three ways: at random (the
// default), from a fixed sequence that draws a worksheet the same every time,
// or one colour the user picked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "plane/types.h"

enum TModoColor : std::int32_t {
    mcAleatorio = 0,  // random, readable on white and unlike the kept figures' colours
    mcFijos = 1,      // ColoresFijos in order, the same in every run
    mcElegido = 2,    // the one colour chosen, as it is
};

// The way's short name, as settings and the web page's messages write it:
// "aleatorio", "fijos" or "elegido".
const char* NombreModoColor(TModoColor m);

// The fixed sequence, also the command-line renderer's colours: blue, green,
// orange, purple, teal, brown, raspberry. Contrast 4.5 to 8.2 against white,
// at least 20 apart in CIEDE2000 and 15 from the markers' red.
inline constexpr std::size_t NumeroColoresFijos = 7;
inline constexpr TColor32 ColoresFijos[NumeroColoresFijos] = {0xFF3366CCu, 0xFF2E7D32u, 0xFFC05800u, 0xFF7B1FA2u,
                                                             0xFF00838Fu, 0xFF795548u, 0xFFAD1457u};

// The fixed colour of a figure with conservadas (their colours) kept under
// it: ColoresFijos[n % 7] for the n-th, or the next of the sequence that is
// far enough from them all (kDiferenciaFiguras), or after those a colour
// of a fixed series of draws, as ColorLegible takes them. The same kept
// colours always give the same colour.
TColor32 ColorFijo(std::span<const TColor32> conservadas);
