#include "tools/render_args.h"

#include <algorithm>
#include <map>

#include "session/catalogue.h"
#include "session/pixel_scale.h"
#include "session/sheet.h"

const char UsoRender[] =
    "uso: zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]\n"
    "                    [--color RRGGBB|AARRGGBB] [--escala 1|2|4|8]\n"
    "                    --salida FICHERO.png|FICHERO.ppm|-\n"
    "     zelvano-render --hoja [--metricas M1,M2,...] --figura F --p X,Y [--q X,Y]\n"
    "                    [--radio R] [--color C] [--escala N] --salida FICHERO|-\n"
    "     zelvano-render --help | --version\n"
    "Con --salida - el PNG va a la salida estándar y las lecturas a la de error.\n";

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

const char* const kOpciones[] = {"--metrica", "--figura", "--p", "--q", "--radio", "--color", "--salida",
                                 "--escala", "--metricas"};
const char* const kBanderas[] = {"--hoja"};  // options without a value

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
        bool conocida = false, bandera = false;
        for (const char* c : kOpciones) conocida = conocida || opcion == c;
        for (const char* c : kBanderas) bandera = bandera || opcion == c;
        if (bandera) {
            if (vistos.count(opcion)) return falla(opcion + ": dado más de una vez");
            vistos[opcion];
            continue;
        }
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
    TArgumentosRender& a = r.argumentos;
    a.hoja = vistos.count("--hoja") > 0;
    // A sheet draws many metrics, a picture one: each has its own option.
    if (a.hoja && valor("--metrica")) return falla("--metrica no va con --hoja (para elegir métricas, --metricas)");
    if (!a.hoja && valor("--metricas")) return falla("--metricas solo va con --hoja");
    for (const char* o : {"--metrica", "--figura", "--p", "--salida"})
        if (!valor(o) && !(a.hoja && std::string(o) == "--metrica")) return falla(std::string("falta ") + o);

    // A metric by its short name, available.
    auto metrica = [&](const char* opcion, const std::string& nombre, const TEntradaMetrica*& e) {
        e = BuscaMetrica(nombre.c_str());
        if (!e) return std::string(opcion) + ": métrica desconocida " + Eco(nombre);
        if (!e->Disponible()) return std::string(opcion) + ": la métrica " + Eco(nombre) + " aún no está disponible";
        return std::string();
    };
    if (!a.hoja) {
        const std::string error = metrica("--metrica", *valor("--metrica"), a.metrica);
        if (!error.empty()) return falla(error);
    } else if (const std::string* lista = valor("--metricas")) {
        for (std::size_t desde = 0;;) {
            const std::size_t coma = std::min(lista->find(',', desde), lista->size());
            const TEntradaMetrica* e = nullptr;
            const std::string error = metrica("--metricas", lista->substr(desde, coma - desde), e);
            if (!error.empty()) return falla(error);
            for (TMetrica m : a.metricas)
                if (m == e->indice) return falla("--metricas: " + Eco(e->nombre) + " está más de una vez");
            a.metricas.push_back(e->indice);
            if (coma == lista->size()) break;
            desde = coma + 1;
        }
    } else {
        for (TMetrica m : OrdenMenuMetricas) a.metricas.push_back(m);
    }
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
    if (const std::string* c = valor("--color")) {
        const bool forma = (c->size() == 6 || c->size() == 8) &&
                           c->find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        if (!forma) return falla("--color: se esperaba RRGGBB o AARRGGBB en hexadecimal, no " + Eco(*c));
        a.color = static_cast<TColor32>(std::stoul(*c, nullptr, 16));
        if (c->size() == 6) a.color |= 0xFF000000u;
        if ((a.color >> 24) != 0xFF) return falla("--color: el color debe ser opaco (alfa FF), no " + Eco(*c));
    }
    if (const std::string* e = valor("--escala")) {
        a.escala = e->size() == 1 ? (*e)[0] - '0' : 0;
        if (!EsEscalaPermitida(a.escala)) return falla("--escala: se esperaba 1, 2, 4 u 8, no " + Eco(*e));
    }
    if (a.hoja && !CabeHoja(static_cast<int>(a.metricas.size()), a.escala)) {
        const QSize t = TamanoHoja(static_cast<int>(a.metricas.size()), a.escala);
        return falla("--escala: una hoja de " + std::to_string(a.metricas.size()) + " métricas a " +
                     std::to_string(a.escala) + "x tendría " + std::to_string(t.width()) + " x " +
                     std::to_string(t.height()) + " píxeles, más de 64 millones");
    }
    a.salida = *valor("--salida");
    a.salidaEstandar = a.salida == "-";
    a.ppm = TerminaEn(a.salida, ".ppm");
    if (!a.ppm && !a.salidaEstandar && !TerminaEn(a.salida, ".png"))
        return falla("--salida: el fichero debe terminar en .png o .ppm, no " + Eco(a.salida));
    r.peticion = TLecturaArgumentos::Dibujar;
    return r;
}
