#include "session/figure_colours.h"

#include <algorithm>
#include <random>

#include "plane/marker.h"

const char* NombreModoColor(TModoColor m)
{
    switch (m) {
    case mcFijos:
        return "fijos";
    case mcElegido:
        return "elegido";
    case mcAleatorio:
        break;
    }
    return "aleatorio";
}

TColor32 ColorFijo(std::span<const TColor32> conservadas)
{
    // The seed is any fixed number: only that it never changes matters.
    std::mt19937 generador{20240611u};
    std::size_t i = 0;
    const auto sorteo = [&]() -> TColor32 {
        if (i < NumeroColoresFijos) return ColoresFijos[(conservadas.size() + i++) % NumeroColoresFijos];
        // The generator's raw bits are the same with every standard library;
        // a channel of 255 is taken down to 254, as the random draws never reach it.
        const TColor32 bits = generador() & 0xFFFFFFu;
        TColor32 c = 0xFF000000u;
        for (int desplazamiento : {16, 8, 0})
            c |= std::min<TColor32>((bits >> desplazamiento) & 0xFFu, 254) << desplazamiento;
        return c;
    };
    return ColorLegible(sorteo, conservadas);
}
