/*
 * Turns coordinates typed as text into surface pixels, and words what a dialog shows about them.
 * LeePuntosExactos sends each point the figure needs through LeePuntoEscrito, which yields a pixel
 * or a message; a pixel is then read back as a world point by DescribePixel. The frame decides
 * both the rounding and the limits quoted when a point falls outside.
 */
#include "session/exact_points.h"

#include <cstdio>
#include <tuple>

#include <QtGlobal>

#include "plane/frame.h"
#include "session/figure_kind.h"
#include "session/idioma.h"
#include "session/readouts.h"
#include "texts/menus.h"

namespace {

// A typed text echoed in a message: blanks around it dropped, long ones cut.
std::string Eco(std::string_view t)
{
    constexpr std::size_t kMaximo = 20;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.size() <= kMaximo) return std::string(t);
    // t[n] is the first byte dropped, so n moves back until that byte starts a character: with a
    // two-byte ñ at bytes 19 and 20, n goes from 20 to 19 and the whole letter is left out.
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

// The messages, with %1 the axis or the point's name as noted.
constexpr char kFaltaEje[] = QT_TRANSLATE_NOOP("Puntos", "Falta la %1 del %2.");  // axis, point
constexpr char kEjeNoNumero[] = QT_TRANSLATE_NOOP("Puntos", "La %1 del %2 no es un número: '%3'.");  // axis, point, text
constexpr char kPuntoFuera[] = QT_TRANSLATE_NOOP("Puntos", "El %1 (%2, %3) cae fuera del dibujo: %4.");  // point, x, y, limits

TPuntoEscrito LeePuntoEscrito(const TMarco& marco, std::string_view x, std::string_view y, std::string_view nombre,
                              TIdioma idioma)
{
    TPuntoEscrito r;
    const std::string quien(nombre);
    const std::optional<double> wx = LeeNumeroEscrito(x), wy = LeeNumeroEscrito(y);
    for (const auto& [valor, texto, eje] : {std::tuple{wx, x, "x"}, std::tuple{wy, y, "y"}}) {
        // Tests presence, not value, so a typed 0 passes; x comes first, so it is the axis
        // reported when both are faulty.
        if (valor) continue;
        // A text of blanks alone counts as missing, not as a bad number.
        if (Eco(texto).empty())
            r.mensaje = Rellena(Traduce(idioma, "Puntos", kFaltaEje), {eje, quien});
        else
            r.mensaje = Rellena(Traduce(idioma, "Puntos", kEjeNoNumero), {eje, quien, Eco(texto)});
        return r;
    }
    // Both optionals hold a value here, because the loop returns at the first empty one.
    r.pixel = marco.PuntoAPixel({*wx, *wy});
    if (!r.pixel)
        r.mensaje = Rellena(Traduce(idioma, "Puntos", kPuntoFuera), {quien, Eco(x), Eco(y), LimitesDelMarco(marco, idioma)});
    return r;
}

int PuntosDeFigura(const TDescriptorFigura& figura) { return figura.puntos == TPuntosFigura::Dos ? 2 : 1; }

const char* NombrePuntoDeFigura(const TDescriptorFigura& figura, int i) { return figura.nombresPuntos[i == 0 ? 0 : 1]; }

std::string DescribePixel(const TMarco& marco, TPoint p, TIdioma idioma)
{
    const TPuntoReal w = marco.PixelAPunto(p);
    return Rellena(Traduce(idioma, "Puntos", QT_TRANSLATE_NOOP("Puntos", "píxel (%1, %2) = (%3, %4)")),
                   {std::to_string(p.X), std::to_string(p.Y), FormatoLectura(w.x), FormatoLectura(w.y)});
}

std::string LimitesDelMarco(const TMarco& marco, TIdioma idioma)
{
    std::string t = Rellena(Traduce(idioma, "Puntos", QT_TRANSLATE_NOOP("Puntos", "x de %1 a %2, y de %3 a %4")),
                            {Borde(marco.Xmin), Borde(marco.Xmax), Borde(marco.Ymin), Borde(marco.Ymax)});
    // The half-plane's boundary row lies just below the surface.
    if (marco.FilaOrigen >= LadoSuperficie)
        t += Traduce(idioma, "Puntos", QT_TRANSLATE_NOOP("Puntos", " (y = 0 es el borde del semiplano, fuera de él)"));
    return t;
}

TLecturaPuntos LeePuntosExactos(const TMarco& marco, const TDescriptorFigura& figura,
                                const std::array<std::string, 4>& textos, TIdioma idioma)
{
    TLecturaPuntos l;
    l.cuantos = PuntosDeFigura(figura);
    l.nota = Rellena(Traduce(idioma, "Menus", enotapuntos), {LimitesDelMarco(marco, idioma)});
    if (figura.puntos == TPuntosFigura::Centro) l.nota += Traduce(idioma, "Menus", enotaradiofijo);
    if (figura.puntos == TPuntosFigura::Sitios) l.nota += Traduce(idioma, "Menus", enotasitio);
    for (int i = 0; i < 2; ++i) {
        const QString nombre = TraduceQ(idioma, "Puntos", NombrePuntoDeFigura(figura, i));
        l.nombres[i] = (nombre + ":").toStdString();
        // The label is already set, but the second point's texts go unread for a one-point figure,
        // so leftovers there cannot raise a message.
        if (i >= l.cuantos) continue;
        // Point i has its x at 2i and its y at 2i + 1: the second point reads textos[2] and
        // textos[3]. A fault does not end the loop, so the other point still gets its reading
        // while the first message stays.
        const TPuntoEscrito p =
            LeePuntoEscrito(marco, textos[2 * i], textos[2 * i + 1], nombre.toLower().toStdString(), idioma);
        l.pixeles[i] = p.pixel;
        if (p.pixel)
            l.lecturas[i] = "\u2192 " + DescribePixel(marco, *p.pixel, idioma);
        else if (l.mensaje.empty())
            l.mensaje = p.mensaje;
    }
    return l;
}

std::array<const char*, 2> AlturasPropuestas(const TMarco& marco)
{
    const bool semiplano = marco.FilaOrigen >= LadoSuperficie;
    // String literals, so the pointers stay valid after the return.
    return {semiplano ? "5" : "0", semiplano ? "6" : "1"};
}
