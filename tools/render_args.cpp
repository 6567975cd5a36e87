#include "tools/render_args.h"

#include <map>

#include "session/catalogue.h"

const char UsoRender[] =
    "uso: zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]\n"
    "                    [--color RRGGBB|AARRGGBB] [--mapa] --salida FICHERO.png|FICHERO.ppm\n"
    "     zelvano-render --help | --version\n";

namespace {

// Longer values are echoed cut, so that a message stays one readable line.
constexpr std::size_t kEcoMaximo = 40;

std::string Eco(const std::string& t)
{
    if (t.size() <= kEcoMaximo) return "'" + t + "'";
    std::size_t n = kEcoMaximo;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // not inside a UTF-8 character
    return "'" + t.substr(0, n) + "...'";
}

std::optional<std::int32_t> LeeCoordenada(const std::string& t)
{
    if (t.empty() || t.size() > 3) return std::nullopt;
    std::int32_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 511) return std::nullopt;
    return v;
}

std::optional<TPoint> LeePixel(const std::string& t)
{
    const std::size_t coma = t.find(',');
    if (coma == std::string::npos) return std::nullopt;
    const std::optional<std::int32_t> x = LeeCoordenada(t.substr(0, coma)), y = LeeCoordenada(t.substr(coma + 1));
    if (!x || !y) return std::nullopt;
    return TPoint{*x, *y};
}

bool TerminaEn(const std::string& s, const std::string& fin)
{
    if (s.size() <= fin.size()) return false;
    for (std::size_t i = 0; i < fin.size(); ++i) {
        char c = s[s.size() - fin.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != fin[i]) return false;
    }
    return true;
}

const char* const kOpciones[] = {"--metrica", "--figura", "--p", "--q", "--radio", "--color", "--salida"};
const char* const kInterruptores[] = {"--mapa"};  // options without a value

}  // namespace

TLecturaArgumentos LeeArgumentosRender(const std::vector<std::string>& args)
{
    TLecturaArgumentos r;
    auto falla = [&r](std::string mensaje) {
        r.peticion = TLecturaArgumentos::Error;
        r.error = std::move(mensaje);
        return r;
    };

    std::map<std::string, std::string> vistos;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& opcion = args[i];
        if (opcion == "--help" || opcion == "-h") {
            r.peticion = TLecturaArgumentos::Ayuda;
            return r;
        }
        if (opcion == "--version") {
            r.peticion = TLecturaArgumentos::Version;
            return r;
        }
        bool interruptor = false;
        for (const char* c : kInterruptores) interruptor = interruptor || opcion == c;
        if (interruptor) {
            if (vistos.count(opcion)) return falla(opcion + ": dado más de una vez");
            vistos[opcion] = "";
            continue;
        }
        bool conocida = false;
        for (const char* c : kOpciones) conocida = conocida || opcion == c;
        if (!conocida) return falla("argumento desconocido " + Eco(opcion) + " (zelvano-render --help muestra el uso)");
        // No value starts with "--": what follows is the next option.
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return falla(opcion + " necesita un valor");
        if (vistos.count(opcion)) return falla(opcion + ": dado más de una vez");
        vistos[opcion] = args[++i];
    }
    auto valor = [&](const char* o) -> const std::string* {
        auto it = vistos.find(o);
        return it == vistos.end() ? nullptr : &it->second;
    };
    for (const char* o : {"--metrica", "--figura", "--p", "--salida"})
        if (!valor(o)) return falla(std::string("falta ") + o);

    TArgumentosRender& a = r.argumentos;
    a.metrica = BuscaMetrica(valor("--metrica")->c_str());
    if (!a.metrica) return falla("--metrica: métrica desconocida " + Eco(*valor("--metrica")));
    if (!a.metrica->Disponible())
        return falla("--metrica: la métrica " + Eco(*valor("--metrica")) + " aún no está disponible");
    a.figura = BuscaFigura(valor("--figura")->c_str());
    if (!a.figura) return falla("--figura: figura desconocida " + Eco(*valor("--figura")));
    for (const char* o : {"--p", "--q"}) {
        if (!valor(o)) continue;
        const std::optional<TPoint> pixel = LeePixel(*valor(o));
        if (!pixel)
            return falla(std::string(o) + ": se esperaba X,Y con X e Y enteros de 0 a 511, no " + Eco(*valor(o)));
        (o[2] == 'p' ? a.p : a.q.emplace()) = *pixel;
    }
    if (valor("--radio")) a.radio = *valor("--radio");
    a.mapa = valor("--mapa") != nullptr;
    if (const std::string* c = valor("--color")) {
        const bool forma = (c->size() == 6 || c->size() == 8) &&
                           c->find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        if (!forma) return falla("--color: se esperaba RRGGBB o AARRGGBB en hexadecimal, no " + Eco(*c));
        a.color = static_cast<TColor32>(std::stoul(*c, nullptr, 16));
        if (c->size() == 6) a.color |= 0xFF000000u;
        if ((a.color >> 24) != 0xFF) return falla("--color: el color debe ser opaco (alfa FF), no " + Eco(*c));
    }
    a.salida = *valor("--salida");
    a.ppm = TerminaEn(a.salida, ".ppm");
    if (!a.ppm && !TerminaEn(a.salida, ".png"))
        return falla("--salida: el fichero debe terminar en .png o .ppm, no " + Eco(a.salida));
    r.peticion = TLecturaArgumentos::Dibujar;
    return r;
}
