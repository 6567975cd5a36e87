// The raster: 512 x 512 opaque $AARRGGBB pixels, row after row, each row
// left to right, and nothing else (no pen, no books). The surface
// (plane/surface.h) holds one and keeps its books beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plane/types.h"

class TRaster {
public:
    static constexpr int Ancho = 512;
    static constexpr int Alto = 512;
    static constexpr std::size_t Pixeles = static_cast<std::size_t>(Ancho) * Alto;

    // Every pixel white.
    TRaster() : pixels_(Pixeles, clBlanco32) {}

    // Row y (0..511), its 512 pixels.
    TColor32* Fila(std::int32_t y) { return pixels_.data() + static_cast<std::size_t>(y) * Ancho; }
    const TColor32* Fila(std::int32_t y) const { return pixels_.data() + static_cast<std::size_t>(y) * Ancho; }
    // All the pixels, row after row; the buffer stays where it is for the
    // raster's life (copies write into it).
    TColor32* Datos() { return pixels_.data(); }
    const TColor32* Datos() const { return pixels_.data(); }

private:
    std::vector<TColor32> pixels_;
};
