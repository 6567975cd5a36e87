#include "plane/marker.h"

#include <random>

#include "plane/surface.h"

void MarcaPunto(TBitmap32& superficie, TPoint p, bool opaco)
{
    if (opaco) {
        superficie.DrawMode = dmOpaque;
    } else {
        superficie.DrawMode = dmBlend;
        superficie.CombineMode = cmBlend;
    }
    superficie.PenColor = clRojo32;
    superficie.MoveTo(p.X - 3, p.Y);
    superficie.LineTo(p.X + 3, p.Y);
    superficie.MoveTo(p.X, p.Y - 3);
    superficie.LineTo(p.X, p.Y + 3);
}

namespace {
std::mt19937& Generador()
{
    static std::mt19937 generador{1u};
    return generador;
}
}  // namespace

void SiembraColores(std::uint64_t semilla)
{
    std::seed_seq s{static_cast<std::uint32_t>(semilla), static_cast<std::uint32_t>(semilla >> 32)};
    Generador().seed(s);
}

TColor32 NuevoColorFigura()
{
    std::uniform_int_distribution<std::uint32_t> canal(0, 254);
    const TColor32 r1 = canal(Generador());
    const TColor32 r2 = canal(Generador());
    const TColor32 r3 = canal(Generador());
    return 0xFF000000u + r3 * 0x10000u + r2 * 0x100u + r1;
}
