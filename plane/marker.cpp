#include "plane/marker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "plane/surface.h"

void MarcaPunto(TBitmap32& superficie, TPoint p)
{
    superficie.PenColor = clRojo32;
    superficie.MoveTo(p.X - 3, p.Y);
    superficie.LineTo(p.X + 3, p.Y);
    superficie.MoveTo(p.X, p.Y - 3);
    superficie.LineTo(p.X, p.Y + 3);
}

void TGeneradorColores::SiembraColores(std::uint64_t semilla)
{
    std::seed_seq s{static_cast<std::uint32_t>(semilla), static_cast<std::uint32_t>(semilla >> 32)};
    generador_.seed(s);
}

namespace {

// A channel's byte as linear light (the sRGB transfer curve undone).
double Lineal(TColor32 c, int desplazamiento)
{
    const double v = ((c >> desplazamiento) & 0xFFu) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

using TLab = std::array<double, 3>;

TLab Lab(TColor32 c)
{
    const double r = Lineal(c, 16), g = Lineal(c, 8), b = Lineal(c, 0);
    // Linear sRGB to XYZ, each divided by the D65 white's X, Y, Z.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // CIELAB's cube root, straightened below (6/29)^3 so that it stays finite in slope.
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : t * (841.0 / 108.0) + 4.0 / 29.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distancia(const TLab& a, const TLab& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

bool Legible(TColor32 c) { return Contraste(c, clBlanco32) >= kContrasteFiguras; }

}  // namespace

TColor32 TGeneradorColores::NuevoColorFigura()
{
    std::uniform_int_distribution<std::uint32_t> canal(0, 254);
    const TColor32 r1 = canal(generador_);
    const TColor32 r2 = canal(generador_);
    const TColor32 r3 = canal(generador_);
    return 0xFF000000u + r3 * 0x10000u + r2 * 0x100u + r1;
}

double LuminanciaRelativa(TColor32 c)
{
    return 0.2126 * Lineal(c, 16) + 0.7152 * Lineal(c, 8) + 0.0722 * Lineal(c, 0);
}

double Contraste(TColor32 a, TColor32 b)
{
    const double la = LuminanciaRelativa(a), lb = LuminanciaRelativa(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double DiferenciaColor(TColor32 a, TColor32 b) { return Distancia(Lab(a), Lab(b)); }

TColor32 ColorLegible(const std::function<TColor32()>& sorteo, std::span<const TColor32> evitar)
{
    // The markers' red too: a red figure would hide the crosses drawn on it.
    std::vector<TLab> otros{Lab(clRojo32)};
    otros.reserve(evitar.size() + 1);
    for (TColor32 c : evitar) otros.push_back(Lab(c));
    TColor32 mejor = 0, ultimo = 0;
    double mejorDistancia = -1;
    for (int i = 0; i < kIntentosColor; ++i) {
        ultimo = sorteo();
        if (!Legible(ultimo)) continue;
        const TLab lab = Lab(ultimo);
        double cercania = std::numeric_limits<double>::infinity();
        for (const TLab& o : otros) cercania = std::min(cercania, Distancia(lab, o));
        if (cercania >= kDiferenciaFiguras) return ultimo;
        if (cercania > mejorDistancia) {
            mejor = ultimo;
            mejorDistancia = cercania;
        }
    }
    if (mejorDistancia >= 0) return mejor;
    // Halving every channel brings even 254 grey down to luminance 0.21.
    while (!Legible(ultimo)) ultimo = 0xFF000000u | ((ultimo >> 1) & 0x7F7F7Fu);
    return ultimo;
}

TColor32 TGeneradorColores::NuevoColorLegible(std::span<const TColor32> evitar)
{
    return ColorLegible([this] { return NuevoColorFigura(); }, evitar);
}
