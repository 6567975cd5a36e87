#include "session/exact_points.h"

#include <cstdio>
#include <tuple>

#include "plane/frame.h"
#include "session/readouts.h"

namespace {

// A typed text echoed in a message: blanks around it dropped, long ones cut.
std::string Eco(std::string_view t)
{
    constexpr std::size_t kMaximo = 20;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.size() <= kMaximo) return std::string(t);
    std::size_t n = kMaximo;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // not inside a UTF-8 character
    return std::string(t.substr(0, n)) + "...";
}

// A frame edge as the user types it: -5, 0, 10.
std::string Borde(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

TPuntoEscrito LeePuntoEscrito(const TMarco& marco, std::string_view x, std::string_view y, std::string_view nombre)
{
    TPuntoEscrito r;
    const std::string quien(nombre);
    const std::optional<double> wx = LeeNumeroEscrito(x), wy = LeeNumeroEscrito(y);
    for (const auto& [valor, texto, eje] : {std::tuple{wx, x, "x"}, std::tuple{wy, y, "y"}}) {
        if (valor) continue;
        if (Eco(texto).empty())
            r.mensaje = std::string("Falta la ") + eje + " del " + quien + ".";
        else
            r.mensaje = std::string("La ") + eje + " del " + quien + " no es un número: '" + Eco(texto) + "'.";
        return r;
    }
    r.pixel = marco.PuntoAPixel({*wx, *wy});
    if (!r.pixel)
        r.mensaje = "El " + quien + " (" + Eco(x) + ", " + Eco(y) + ") cae fuera del dibujo: " + LimitesDelMarco(marco) + ".";
    return r;
}

int PuntosDeFigura(TTipoFigura tipo) { return tipo == tfBolaFijadoRadio ? 1 : 2; }

const char* NombrePuntoDeFigura(TTipoFigura tipo, int i)
{
    switch (tipo) {
    case tfBolaFijadoRadio: return "Centro";
    case tfBolaCentroPunto: return i == 0 ? "Centro" : "Punto";
    case tfSegmento: return i == 0 ? "Extremo p" : "Extremo q";
    case tfLinea: break;
    }
    return i == 0 ? "Punto p" : "Punto q";
}

std::string DescribePixel(const TMarco& marco, TPoint p)
{
    const TPuntoReal w = marco.PixelAPunto(p);
    return "píxel (" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ") = (" + FormatoLectura(w.x) + ", " +
           FormatoLectura(w.y) + ")";
}

std::string LimitesDelMarco(const TMarco& marco)
{
    std::string t = "x de " + Borde(marco.Xmin) + " a " + Borde(marco.Xmax) + ", y de " + Borde(marco.Ymin) + " a " + Borde(marco.Ymax);
    // The half-plane's boundary row lies just below the surface.
    if (marco.FilaOrigen >= LadoSuperficie) t += " (y = 0 es el borde del semiplano, fuera de él)";
    return t;
}
