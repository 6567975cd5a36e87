#include "plane/colour_difference.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kGrado = std::numbers::pi / 180;

// The hue angle of (a, b) in degrees, 0 to 360; 0 for a neutral colour.
double Tono(double a, double b)
{
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) / kGrado;
    return h < 0 ? h + 360 : h;
}

// x^7 / (x^7 + 25^7): near 1 for saturated colours, 0 for greys; the knee
// at chroma 25 is where the formula's data showed the blue-axis bend.
double PesoCroma(double croma)
{
    const double c7 = std::pow(croma, 7);
    return c7 / (c7 + 6103515625.0);  // 25^7
}

}  // namespace

double CanalLineal(TColor32 c, int desplazamiento)
{
    const double v = ((c >> desplazamiento) & 0xFFu) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

TLab ColorALab(TColor32 c)
{
    const double r = CanalLineal(c, 16), g = CanalLineal(c, 8), b = CanalLineal(c, 0);
    // Linear sRGB to XYZ, each divided by the D65 white's X, Y, Z.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // CIELAB's cube root, straightened below (6/29)^3 so that it stays finite in slope.
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : t * (841.0 / 108.0) + 4.0 / 29.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Ciede2000(const TLab& x, const TLab& y)
{
    // a* is stretched for low chroma (up to 1.5 times for greys), which
    // evens out the near-neutral blues CIELAB squeezes.
    const double cMedia = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(PesoCroma(cMedia)));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double c1 = std::hypot(a1, x.b), c2 = std::hypot(a2, y.b);
    const double h1 = Tono(a1, x.b), h2 = Tono(a2, y.b);

    // Differences of lightness, chroma and hue; a hue difference takes the
    // short way round the circle and means nothing beside a grey.
    const double dL = y.L - x.L;
    const double dC = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * kGrado);

    // The means the weights are taken at; the mean hue also goes the short way.
    const double lMedia = (x.L + y.L) / 2;
    const double cpMedia = (c1 + c2) / 2;
    double hMedia = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::fabs(h1 - h2) <= 180)
            hMedia = (h1 + h2) / 2;
        else
            hMedia = (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
    }

    // How sensitive the eye is to hue differences, by hue: four cosines
    // fitted to the reference data sets.
    const double t = 1 - 0.17 * std::cos((hMedia - 30) * kGrado) + 0.24 * std::cos(2 * hMedia * kGrado) +
                     0.32 * std::cos((3 * hMedia + 6) * kGrado) - 0.20 * std::cos((4 * hMedia - 63) * kGrado);
    // Lightness differences count less away from mid-grey (L* 50), the
    // background the data were gathered on.
    const double l50 = (lMedia - 50) * (lMedia - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    // Chroma and hue differences count less as chroma grows.
    const double sC = 1 + 0.045 * cpMedia;
    const double sH = 1 + 0.015 * cpMedia * t;
    // In the blues (a bell of 25 degrees around hue 275) chroma and hue
    // differences interact: the rotation term tilts the tolerance ellipse.
    const double giro = 30 * std::exp(-((hMedia - 275) / 25) * ((hMedia - 275) / 25));
    const double rT = -2 * std::sqrt(PesoCroma(cpMedia)) * std::sin(2 * giro * kGrado);

    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double DiferenciaColor(TColor32 a, TColor32 b) { return Ciede2000(ColorALab(a), ColorALab(b)); }
