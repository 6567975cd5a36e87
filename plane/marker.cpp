#include "plane/marker.h"

#include <algorithm>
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

bool Legible(TColor32 c) { return Contraste(c, clBlanco32) >= kContrasteFiguras; }

struct TCandidato {
    TColor32 color;
    TLab lab;
};

// The fixed candidates, worked out once.
const std::vector<TCandidato>& Candidatos()
{
    static const std::vector<TCandidato> candidatos = [] {
        std::vector<TCandidato> v;
        for (TColor32 r = 0; r < 255; r += kPasoCandidatos)
            for (TColor32 g = 0; g < 255; g += kPasoCandidatos)
                for (TColor32 b = 0; b < 255; b += kPasoCandidatos) {
                    const TColor32 c = 0xFF000000u | r << 16 | g << 8 | b;
                    if (Legible(c)) v.push_back({c, ColorALab(c)});
                }
        return v;
    }();
    return candidatos;
}

// The least difference from lab to any of otros, stopping once it is below
// hasta (the caller has something at least that close already).
double Cercania(const TLab& lab, const std::vector<TLab>& otros, double hasta)
{
    double cercania = std::numeric_limits<double>::infinity();
    for (const TLab& o : otros) {
        cercania = std::min(cercania, Ciede2000(lab, o));
        if (cercania < hasta) break;
    }
    return cercania;
}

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
    return 0.2126 * CanalLineal(c, 16) + 0.7152 * CanalLineal(c, 8) + 0.0722 * CanalLineal(c, 0);
}

double Contraste(TColor32 a, TColor32 b)
{
    const double la = LuminanciaRelativa(a), lb = LuminanciaRelativa(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor32 ColorLegible(const std::function<TColor32()>& sorteo, std::span<const TColor32> evitar)
{
    // The markers' red too: a red figure would hide the crosses drawn on it.
    std::vector<TLab> otros{ColorALab(clRojo32)};
    otros.reserve(evitar.size() + 1);
    for (TColor32 c : evitar) otros.push_back(ColorALab(c));
    TColor32 mejor = 0;
    double mejorCercania = -1;
    for (int i = 0; i < kIntentosColor; ++i) {
        const TColor32 c = sorteo();
        if (!Legible(c)) continue;
        const double cercania = Cercania(ColorALab(c), otros, mejorCercania);
        if (cercania >= kDiferenciaFiguras) return c;
        if (cercania > mejorCercania) {
            mejor = c;
            mejorCercania = cercania;
        }
    }
    // Crowded, or every draw too light: the candidate farthest from every
    // colour to avoid (the first of equals), unless the best draw is farther.
    for (const TCandidato& k : Candidatos()) {
        const double cercania = Cercania(k.lab, otros, mejorCercania);
        if (cercania > mejorCercania) {
            mejor = k.color;
            mejorCercania = cercania;
        }
    }
    return mejor;
}

TColor32 TGeneradorColores::NuevoColorLegible(std::span<const TColor32> evitar)
{
    return ColorLegible([this] { return NuevoColorFigura(); }, evitar);
}
