/*
 * Walks the argument list into steps, finds the message language in a separate pass, and quotes
 * values for messages.
 */
#include "session/command_line.h"

#include <optional>

namespace {
// Longer values are echoed cut, so that a message stays one readable line.
constexpr std::size_t kEcoMaximo = 40;
}  // namespace

std::string Eco(std::string t)
{
    if (t.size() > kEcoMaximo) {
        // Byte n is the first one dropped. If a two-byte character fills bytes 39 and 40, byte 40
        // is a continuation, so n falls to 39 and the whole character goes.
        std::size_t n = kEcoMaximo;
        while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // not inside a UTF-8 character
        t = t.substr(0, n) + "...";
    }
    for (char& c : t)  // a line break or a control character would break the one-line message
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return "'" + t + "'";
}

TIdioma IdiomaDeLaLinea(const std::vector<std::string>& args, TIdioma porDefecto, TIdiomaLinea cual)
{
    TIdioma idioma = porDefecto;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--idioma") {
            // With a bad code followed by a good one, ElPrimero stops at the first and returns
            // porDefecto, while ElUltimoValido returns the second.
            if (const std::optional<TIdioma> dado = IdiomaDeCodigo(args[i + 1])) idioma = *dado;
            if (cual == TIdiomaLinea::ElPrimero) break;
        }
    return idioma;
}

std::vector<TPasoLinea> PasosDeLaLinea(const std::vector<std::string>& args, const std::vector<TOpcionLinea>& opciones,
                                       TValorLinea valores)
{
    std::vector<TPasoLinea> pasos;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The step is added before it is classified, so the one that stops the walk is returned
        // too.
        TPasoLinea& p = pasos.emplace_back();
        p.opcion = args[i];
        if (p.opcion == "--help" || p.opcion == "-h") {
            p.tipo = TPasoLinea::Ayuda;
            break;
        }
        if (p.opcion == "--version") {
            p.tipo = TPasoLinea::Version;
            break;
        }
        const TOpcionLinea* o = nullptr;
        for (const TOpcionLinea& c : opciones)
            if (p.opcion == c.nombre) o = &c;
        if (!o) {
            p.tipo = TPasoLinea::Desconocida;
            break;
        }
        if (!o->conValor) continue;
        // For "--puerto --help", SinGuiones gives SinValor, while Cualquiera takes "--help" as the
        // value.
        if (i + 1 >= args.size() || (valores == TValorLinea::SinGuiones && args[i + 1].rfind("--", 0) == 0)) {
            p.tipo = TPasoLinea::SinValor;
            break;
        }
        p.valor = args[++i];
    }
    return pasos;
}
