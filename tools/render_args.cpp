/*
 * Turns the command line of zelvano-render into one TLecturaArgumentos: a request to draw, to show
 * the help or the version, or an error with its message. The options are first sorted into those
 * of the picture, those shared by all figures and those of each figure; then the combinations are
 * checked, and only then does LeeFigura turn each figure's texts into metric, kind, pixels and
 * colour. The order matters, since later steps rely on what earlier ones have refused. The first
 * fault ends the reading, and its message is in the language settled at the start.
 */
#include "tools/render_args.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/command_line.h"
#include "session/exact_points.h"
#include "session/idioma.h"
#include "session/readouts.h"
#include "session/sheet.h"
#include "session/pixel_scale.h"

// One source string for translation in the context "Render". It is not built from kOpciones, so a
// new option has to be written in both, and the limits it quotes (64 sites, the scales) have to be
// kept in step by hand.
const char UsoRender[] = QT_TRANSLATE_NOOP(
    "Render",
    "uso: zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]\n"
    "                    [--color RRGGBB|AARRGGBB] [--mapa] [--cuadricula]\n"
    "                    [--escala 1|2|4|8] [--idioma es|en] --salida FICHERO.png|FICHERO.ppm|-\n"
    "     zelvano-render --hoja [--metricas M1,M2,...] --figura F --p X,Y [--q X,Y]\n"
    "                    [--radio R] [--color C] [--cuadricula] [--escala N]\n"
    "                    [--idioma es|en] --salida FICHERO|-\n"
    "     zelvano-render --metrica M --figura voronoi --sitio X,Y [--sitio X,Y ...]\n"
    "                    [--sitiom X,Y ...] [--color C] ... --salida FICHERO|-\n"
    "     zelvano-render --leccion FICHERO.zelvano [--hoja [--metricas M1,...]] [--mapa]\n"
    "                    [--cuadricula] [--escala N] [--idioma es|en]\n"
    "                    [--salida FICHERO|-] [--guarda-leccion FICHERO.zelvano]\n"
    "     zelvano-render --help | --version\n"
    "En lugar de --p y --q, --pm X,Y y --qm X,Y dan los puntos en coordenadas del\n"
    "plano (punto decimal), llevados al píxel más cercano: --pm 0,0 es el origen.\n"
    "--figura voronoi toma sus sitios (hasta 64) de --sitio X,Y, en píxeles, y de\n"
    "--sitiom X,Y, en el plano, repetidas y en su orden; no lleva --p ni --q.\n"
    "Varias figuras en un dibujo: cada --figura empieza una, con sus --metrica, --p,\n"
    "--q, --pm, --qm, --sitio, --sitiom, --radio y --color detrás; lo dado antes\n"
    "del primer --figura vale para todas.\n"
    "Con --salida - el PNG va a la salida estándar y las lecturas a la de error.\n"
    "--leccion dibuja la lección guardada en el fichero, como la abre la ventana;\n"
    "--guarda-leccion FICHERO.zelvano guarda la lección de lo dibujado (basta con\n"
    "ella o con --salida).\n");

namespace {

// A pixel coordinate, 0 to 511, in plain digits: a sign, a space or an empty text gives nullopt.
std::optional<std::int32_t> LeeCoordenada(const std::string& t)
{
    // Three digits are enough for 511 and keep v at 999 or less, so the sum below can't overflow.
    // Leading zeros pass within that length: "011" is 11, but "0511" is refused.
    if (t.empty() || t.size() > 3) return std::nullopt;
    std::int32_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 511) return std::nullopt;
    return v;
}

// A pixel "X,Y", split at the first comma. A second comma is left in the Y part and fails there as
// a non-digit, so "1,2,3" is refused, as are "12," and ",12" for their empty half.
std::optional<TPoint> LeePixel(const std::string& t)
{
    const std::size_t coma = t.find(',');
    if (coma == std::string::npos) return std::nullopt;
    const std::optional<std::int32_t> x = LeeCoordenada(t.substr(0, coma)), y = LeeCoordenada(t.substr(coma + 1));
    if (!x || !y) return std::nullopt;
    return TPoint{*x, *y};
}

// A world point "X,Y", each a number as LeeNumero reads it (decimal point).
std::optional<TPuntoReal> LeePuntoDelPlano(const std::string& t)
{
    const std::size_t coma = t.find(',');
    // The second comma is refused here, whatever LeeNumero makes of one, because "0,5,1" could be
    // split in two ways. "0,5" is therefore the point x = 0, y = 5 and not one half.
    if (coma == std::string::npos || t.find(',', coma + 1) != std::string::npos) return std::nullopt;
    const std::optional<double> x = LeeNumero(t.substr(0, coma)), y = LeeNumero(t.substr(coma + 1));
    if (!x || !y) return std::nullopt;
    return TPuntoReal{*x, *y};
}

// Whether s ends in fin, taking the ASCII capitals of s as small letters: "A.PNG" ends in ".png".
// fin itself has to be given in small letters, or its capitals would match nothing.
bool TerminaEn(const std::string& s, const std::string& fin)
{
    // Equal length is refused too, so a bare ".png" with no name before it doesn't count as a file
    // name. It also keeps the index below from going under zero.
    if (s.size() <= fin.size()) return false;
    for (std::size_t i = 0; i < fin.size(); ++i) {
        char c = s[s.size() - fin.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != fin[i]) return false;
    }
    return true;
}

// The entries with false carry no value; they have to be the same three that the loop in
// LeeArgumentosRender stores without one.
const std::vector<TOpcionLinea> kOpciones = {
    {"--metrica"}, {"--figura"}, {"--p"}, {"--q"}, {"--pm"}, {"--qm"}, {"--radio"}, {"--color"}, {"--salida"},
    {"--escala"}, {"--metricas"}, {"--idioma"}, {"--leccion"}, {"--guarda-leccion"}, {"--hoja", false},
    {"--mapa", false}, {"--cuadricula", false}, {"--sitio"}, {"--sitiom"}};
// The options of one figure; every other option is the picture's.
const char* const kOpcionesFigura[] = {"--metrica", "--figura", "--p", "--q", "--pm", "--qm", "--radio", "--color"};

using TValores = std::map<std::string, std::string>;
// The repeatable --sitio and --sitiom of one figure, in the order given.
using TSitiosDados = std::vector<std::pair<std::string, std::string>>;

// Null is allowed and gives false, so the result of BuscaFigura can be passed straight in, before
// an unknown name has been reported.
bool DeSitios(const TDescriptorFigura* f) { return f && f->puntos == TPuntosFigura::Sitios; }

// --sitio and --sitiom are not among these although they belong to a figure: they may be repeated,
// which a map can't hold, and the reading loop takes them out before it asks here.
bool DeFigura(const std::string& opcion)
{
    for (const char* o : kOpcionesFigura)
        if (opcion == o) return true;
    return false;
}

// Null means that the option was not given; an option given with an empty value returns a pointer
// to an empty string. Nothing is inserted, and the pointer is into the map, so it lasts only as
// long as that entry.
const std::string* Valor(const TValores& v, const char* o)
{
    auto it = v.find(o);
    return it == v.end() ? nullptr : &it->second;
}

// The values of one figure into f (the colour only when given); a message on
// the first fault. World points are read in the frame of the figure's
// metric, or of marcoHoja when it has none (a sheet's).
std::optional<std::string> LeeFigura(const TValores& v, const TSitiosDados& sitios, TFiguraRender& f, TMetrica marcoHoja,
                                     TIdioma idioma)
{
    const auto t = [idioma](const char* fuente) { return Traduce(idioma, "Render", fuente); };
    if (const std::string* m = Valor(v, "--metrica")) {  // a sheet has none: it draws many
        f.metrica = BuscaMetrica(m->c_str());
        if (!f.metrica) return Rellena(t(QT_TRANSLATE_NOOP("Render", "--metrica: métrica desconocida %1")), {Eco(*m)});
    }
    // --figura is used without a null check: LeeArgumentosRender has already refused a figure that
    // lacks it.
    f.figura = BuscaFigura(Valor(v, "--figura")->c_str());
    if (!f.figura) return Rellena(t(QT_TRANSLATE_NOOP("Render", "--figura: figura desconocida %1")), {Eco(*Valor(v, "--figura"))});
    // o[2] is the letter after the two dashes, which picks the point to fill. f.q is optional and
    // is created only here or for --qm, so without either it stays empty.
    for (const char* o : {"--p", "--q"}) {
        if (!Valor(v, o)) continue;
        const std::optional<TPoint> pixel = LeePixel(*Valor(v, o));
        if (!pixel)
            return Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: se esperaba X,Y con X e Y enteros de 0 a 511, no %2")), {o, Eco(*Valor(v, o))});
        (o[2] == 'p' ? f.p : f.q.emplace()) = *pixel;
    }
    // These write the same f.p and f.q as the loop above. The caller has refused --p with --pm and
    // --q with --qm, so neither overwrites the other.
    for (const char* o : {"--pm", "--qm"}) {
        const std::string* texto = Valor(v, o);
        if (!texto) continue;
        const std::optional<TPuntoReal> w = LeePuntoDelPlano(*texto);
        if (!w) return Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: se esperaba X,Y con X e Y números con punto decimal, no %2")), {o, Eco(*texto)});
        // The frame depends on the metric, so the metric has to be read before any world point. On
        // a sheet f.metrica is null and marcoHoja decides.
        const TMarco& marco = MarcoDeMetrica(f.metrica ? f.metrica->indice : marcoHoja);
        const std::optional<TPoint> pixel = marco.PuntoAPixel(*w);
        if (!pixel)
            return Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: el punto %2 cae fuera del dibujo: %3")),
                           {o, Eco(*texto), LimitesDelMarco(marco, idioma)});
        (o[2] == 'p' ? f.p : f.q.emplace()) = *pixel;
    }
    // The sites, of a kind of sites only, which takes no --p or --q.
    if (!sitios.empty() && !DeSitios(f.figura))
        return Rellena(t(QT_TRANSLATE_NOOP("Render", "%1 solo va con una figura de sitios (--figura voronoi)")), {sitios.front().first});
    if (DeSitios(f.figura)) {
        for (const char* o : {"--p", "--q", "--pm", "--qm"})
            if (Valor(v, o))
                return Rellena(t(QT_TRANSLATE_NOOP("Render", "%1 no va con --figura %2: los sitios se dan con --sitio o --sitiom")),
                               {o, f.figura->nombre});
        if (sitios.empty())
            return Rellena(t(QT_TRANSLATE_NOOP("Render", "--figura %1 necesita al menos un --sitio o --sitiom")), {f.figura->nombre});
        // The count includes the shared sites given before the first --figura, and repeated sites
        // count each time: 40 shared and 30 of its own make 70.
        if (sitios.size() > static_cast<std::size_t>(SitiosMaximos))
            return Rellena(t(QT_TRANSLATE_NOOP("Render", "--figura %1: %2 sitios, y %3 es el máximo")),
                           {f.figura->nombre, std::to_string(sitios.size()), std::to_string(SitiosMaximos)});
    }
    // The sites are appended in the order given, pixels and world points mixed. Only --sitio and
    // --sitiom are ever stored in this list, so the else branch is --sitiom.
    for (const auto& [o, texto] : sitios) {
        std::optional<TPoint> pixel;
        if (o == "--sitio") {
            pixel = LeePixel(texto);
            if (!pixel)
                return Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: se esperaba X,Y con X e Y enteros de 0 a 511, no %2")), {o, Eco(texto)});
        } else {
            const std::optional<TPuntoReal> w = LeePuntoDelPlano(texto);
            if (!w) return Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: se esperaba X,Y con X e Y números con punto decimal, no %2")), {o, Eco(texto)});
            const TMarco& marco = MarcoDeMetrica(f.metrica ? f.metrica->indice : marcoHoja);
            pixel = marco.PuntoAPixel(*w);
            if (!pixel)
                return Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: el punto %2 cae fuera del dibujo: %3")),
                               {o, Eco(texto), LimitesDelMarco(marco, idioma)});
        }
        f.sitios.push_back(*pixel);
    }
    // A figure of sites has no --p, so its last site fills f.p: after 10,10 and 200,300 it is
    // (200,300).
    if (!f.sitios.empty()) f.p = f.sitios.back();
    if (Valor(v, "--radio")) f.radio = *Valor(v, "--radio");
    if (const std::string* c = Valor(v, "--color")) {
        // The form is checked before std::stoul, which throws on a text with no digits and would
        // let a sign or "0x" through. Eight hexadecimal digits at most also keep the value within
        // 32 bits.
        const bool forma = (c->size() == 6 || c->size() == 8) &&
                           c->find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        if (!forma) return Rellena(t(QT_TRANSLATE_NOOP("Render", "--color: se esperaba RRGGBB o AARRGGBB en hexadecimal, no %1")), {Eco(*c)});
        f.color = static_cast<TColor32>(std::stoul(*c, nullptr, 16));
        // Six digits carry no alpha and get FF: FF8000 becomes FFFF8000. With eight the alpha is
        // the user's, so 80FF8000 gets as far as the next test and is refused there.
        if (c->size() == 6) f.color |= 0xFF000000u;
        if ((f.color >> 24) != 0xFF) return Rellena(t(QT_TRANSLATE_NOOP("Render", "--color: el color debe ser opaco (alfa FF), no %1")), {Eco(*c)});
    }
    return std::nullopt;
}

}  // namespace

// On Error the arguments may be half filled, so only the message and the language mean anything
// then; likewise Ayuda and Version return before any argument is set.
TLecturaArgumentos LeeArgumentosRender(const std::vector<std::string>& args, TIdioma porDefecto)
{
    TLecturaArgumentos r;
    // Returns a copy of r, so the language already chosen goes out with the message.
    auto falla = [&r](std::string mensaje) {
        r.peticion = TLecturaArgumentos::Error;
        r.error = std::move(mensaje);
        return r;
    };
    // The language first, so that every message is in it; a value that is
    // no language is reported in the default one.
    r.idioma = IdiomaDeLaLinea(args, porDefecto, TIdiomaLinea::ElPrimero);
    const auto t = [&r](const char* fuente) { return Traduce(r.idioma, "Render", fuente); };

    // The picture's options; those before the first --figura, shared by every
    // figure; and each figure's own.
    TValores vistos, comunes;
    // grupos and sitiosDe run in parallel: entry n of both belongs to the same figure, so they
    // must always grow together.
    std::vector<TValores> grupos;
    TSitiosDados sitiosComunes;
    std::vector<TSitiosDados> sitiosDe;
    // No value starts with "--": what follows is the next option.
    for (const TPasoLinea& paso : PasosDeLaLinea(args, kOpciones, TValorLinea::SinGuiones)) {
        const std::string& opcion = paso.opcion;
        // The first step that is not a plain option decides: an unknown argument before --help is
        // an error, while --help before it shows the help.
        switch (paso.tipo) {
        case TPasoLinea::Ayuda:
            r.peticion = TLecturaArgumentos::Ayuda;
            return r;
        case TPasoLinea::Version:
            r.peticion = TLecturaArgumentos::Version;
            return r;
        case TPasoLinea::Desconocida:
            return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "argumento desconocido %1 (zelvano-render --help muestra el uso)")), {Eco(opcion)}));
        case TPasoLinea::SinValor:
            return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "%1 necesita un valor")), {opcion}));
        case TPasoLinea::Opcion:
            break;
        }
        if (opcion == "--hoja" || opcion == "--mapa" || opcion == "--cuadricula") {  // no value
            if (vistos.count(opcion)) return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: dado más de una vez")), {opcion}));
            // The lookup is made for its side effect: it creates the entry with an empty value,
            // and presence is all that count tests later.
            vistos[opcion];
            continue;
        }
        // Opens the new figure before the option is stored, so that --figura falls through into
        // its own group and a second one is not taken for a repetition.
        if (opcion == "--figura") {
            grupos.emplace_back();
            sitiosDe.emplace_back();
        }
        if (opcion == "--sitio" || opcion == "--sitiom") {  // repeatable
            (grupos.empty() ? sitiosComunes : sitiosDe.back()).emplace_back(opcion, paso.valor);
            continue;
        }
        // Picture options go to vistos wherever they stand; a figure's go to comunes until the
        // first --figura and to the latest figure after it.
        TValores& destino = !DeFigura(opcion) ? vistos : grupos.empty() ? comunes : grupos.back();
        // A shared option can't be overridden: --color before the first --figura and again behind
        // it counts as given twice.
        if (destino.count(opcion) || (&destino != &vistos && comunes.count(opcion)))
            return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: dado más de una vez")), {opcion}));
        destino[opcion] = paso.valor;
    }
    auto valor = [&](const char* o) { return Valor(vistos, o); };
    if (const std::string* idioma = valor("--idioma"); idioma && !IdiomaDeCodigo(*idioma))
        return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--idioma: se esperaba es o en, no %1")), {Eco(*idioma)}));

    // Each figure's values: the shared ones and its own.
    if (grupos.empty()) {
        grupos.emplace_back();
        sitiosDe.emplace_back();
    }
    // insert keeps a key that is already there, but none can clash, since the loop refused an
    // option both shared and a figure's own.
    for (TValores& g : grupos) g.insert(comunes.begin(), comunes.end());
    // The shared sites go in front, which keeps the order of the command line.
    for (TSitiosDados& d : sitiosDe) d.insert(d.begin(), sitiosComunes.begin(), sitiosComunes.end());
    const bool varias = grupos.size() > 1;
    // The figure's number, counted from 1, is put before the message only when there are several
    // figures.
    auto deFigura = [&](std::size_t n, const std::string& mensaje) {
        return falla(varias ? Rellena(t(QT_TRANSLATE_NOOP("Render", "figura %1: %2")), {std::to_string(n + 1), mensaje}) : mensaje);
    };
    TArgumentosRender& a = r.argumentos;
    a.hoja = vistos.count("--hoja") > 0;
    // A sheet draws one figure in many metrics, a picture each figure in one:
    // each has its own option.
    if (a.hoja && Valor(grupos[0], "--metrica"))
        return falla(t(QT_TRANSLATE_NOOP("Render", "--metrica no va con --hoja (para elegir métricas, --metricas)")));
    if (a.hoja && varias) return falla(t(QT_TRANSLATE_NOOP("Render", "--hoja dibuja una sola figura")));
    a.mapa = vistos.count("--mapa") > 0;
    a.cuadricula = vistos.count("--cuadricula") > 0;
    if (a.hoja && a.mapa) return falla(t(QT_TRANSLATE_NOOP("Render", "--mapa no va con --hoja (cada celda se dibuja sobre blanco)")));
    if (!a.hoja && valor("--metricas")) return falla(t(QT_TRANSLATE_NOOP("Render", "--metricas solo va con --hoja")));
    // A lesson brings its own figures: none is given beside it.
    if (const std::string* leccion = valor("--leccion")) {
        // An empty name has to be stopped here, because from now on an empty a.leccion means that
        // no lesson was given.
        if (leccion->empty()) return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "%1 necesita un valor")), {"--leccion"}));
        a.leccion = *leccion;
        for (std::size_t n = 0; n < grupos.size(); ++n)
            if (!grupos[n].empty() || !sitiosDe[n].empty())
                return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "%1 no va con --leccion (la lección trae sus figuras)")),
                                     {grupos[n].empty() ? sitiosDe[n].front().first : grupos[n].begin()->first}));
    }
    if (const std::string* guarda = valor("--guarda-leccion")) {
        if (!TerminaEn(*guarda, ".zelvano"))
            return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--guarda-leccion: el fichero debe terminar en .zelvano, no %1")),
                                 {Eco(*guarda)}));
        a.guardaLeccion = *guarda;
    }
    // A lesson skips this loop and the one that calls LeeFigura, as its groups are known to be
    // empty.
    for (std::size_t n = 0; n < grupos.size() && a.leccion.empty(); ++n) {
        for (const char* o : {"--p", "--q"})
            if (Valor(grupos[n], o) && Valor(grupos[n], (std::string(o) + "m").c_str()))
                return deFigura(n, Rellena(t(QT_TRANSLATE_NOOP("Render", "%1 y %2 no van juntas: el píxel o el punto del plano")),
                                           {o, std::string(o) + "m"}));
        // A kind of sites takes its sites instead of --p (LeeFigura checks them).
        const std::string* figura = Valor(grupos[n], "--figura");
        // An unknown kind counts as not of sites here; LeeFigura reports its name later.
        const bool deSitios = figura && DeSitios(BuscaFigura(figura->c_str()));
        // --metrica may be missing on a sheet, and --p where --pm or a kind of sites stands in for
        // it. This is what lets LeeFigura use --figura, and the frame check below use each metric,
        // without a null test.
        for (const char* o : {"--metrica", "--figura", "--p"})
            if (!Valor(grupos[n], o) && !(a.hoja && std::string(o) == "--metrica") &&
                !(std::string(o) == "--p" && (Valor(grupos[n], "--pm") || deSitios)))
                return deFigura(n, Rellena(t(QT_TRANSLATE_NOOP("Render", "falta %1")), {o}));
    }
    // Either output is enough, so past this point a missing --salida means that a lesson is to be
    // saved.
    if (!valor("--salida") && a.guardaLeccion.empty())
        return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "falta %1")), {"--salida"}));

    // A metric by its short name.
    auto metrica = [&](const char* opcion, const std::string& nombre, const TDescriptorMetrica*& e) {
        e = BuscaMetrica(nombre.c_str());
        if (!e) return Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: métrica desconocida %2")), {opcion, Eco(nombre)});
        return std::string();
    };
    if (const std::string* lista = valor("--metricas")) {
        for (std::size_t desde = 0;;) {
            // find gives npos after the last name, and min turns that into the end of the list.
            // For a list of length 3 with its comma at 1, the names are at 0..1 and 2..3, and the
            // second ends the loop.
            const std::size_t coma = std::min(lista->find(',', desde), lista->size());
            const TDescriptorMetrica* e = nullptr;
            const std::string error = metrica("--metricas", lista->substr(desde, coma - desde), e);
            if (!error.empty()) return falla(error);
            // Compared by index and not by the text typed, so the same metric is caught however it
            // was named.
            for (TMetrica m : a.metricas)
                if (m == e->indice) return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--metricas: %1 está más de una vez")), {Eco(e->nombre)}));
            a.metricas.push_back(e->indice);
            if (coma == lista->size()) break;
            desde = coma + 1;
        }
    } else if (a.hoja) {
        for (TMetrica m : OrdenMenuMetricas) a.metricas.push_back(m);
    }
    // A sheet draws the same pixels in every cell: a world point names one
    // pixel only while every cell shares its frame.
    const TMetrica marcoHoja = a.metricas.empty() ? mEuclidea : a.metricas.front();
    // Looking at the first figure alone is enough: this is used only for a sheet, and a sheet with
    // several figures has been refused.
    const auto sitioDelPlano = [&] {
        for (const auto& d : sitiosDe[0])
            if (d.first == "--sitiom") return true;
        return false;
    };
    if (a.hoja && (Valor(grupos[0], "--pm") || Valor(grupos[0], "--qm") || sitioDelPlano()))
        for (TMetrica m : a.metricas)
            if (!MismoMarco(m, marcoHoja))
                return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "%1: la hoja mezcla el semiplano de hiperbolica con el marco de las "
                                                         "demás métricas; use --p y --q, o --metricas")),
                                     {Valor(grupos[0], "--pm") ? "--pm" : Valor(grupos[0], "--qm") ? "--qm" : "--sitiom"}));
    for (std::size_t n = 0; n < grupos.size() && a.leccion.empty(); ++n) {
        TFiguraRender f;
        // A default by position, starting again when the fixed colours run out. It has to be set
        // before LeeFigura, which replaces it only when --color is given.
        f.color = ColoresFijos[n % NumeroColoresFijos];
        if (const std::optional<std::string> error = LeeFigura(grupos[n], sitiosDe[n], f, marcoHoja, r.idioma))
            return deFigura(n, *error);
        // The first figure is assigned to the TFiguraRender part of a alone, which leaves hoja,
        // mapa, metricas and the other fields set above untouched. The rest follow in order in
        // siguientes.
        if (n == 0)
            static_cast<TFiguraRender&>(a) = f;
        else
            a.siguientes.push_back(f);
    }
    // Figures are kept only within one world frame.
    for (const TFiguraRender& f : a.siguientes)
        if (!MismoMarco(f.metrica->indice, a.metrica->indice))
            return falla(t(QT_TRANSLATE_NOOP("Render", "--metrica: hiperbolica tiene otro marco y no se mezcla con otras métricas en un dibujo")));
    if (const std::string* e = valor("--escala")) {
        // One character less '0' gives the digit: "4" is 4. An empty or longer text such as "16"
        // becomes 0, and a letter some larger number, all left for EsEscalaPermitida to judge.
        a.escala = e->size() == 1 ? (*e)[0] - '0' : 0;
        if (!EsEscalaPermitida(a.escala)) return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--escala: se esperaba 1, 2, 4 u 8, no %1")), {Eco(*e)}));
    }
    // Needs both the list of metrics and the scale, so it comes after them; the size is worked out
    // again only to be shown in the message.
    if (a.hoja && !CabeHoja(static_cast<int>(a.metricas.size()), a.escala)) {
        const QSize tamano = TamanoHoja(static_cast<int>(a.metricas.size()), a.escala);
        return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--escala: una hoja de %1 métricas a %2x tendría %3 x %4 píxeles, más de 64 millones")),
                             {std::to_string(a.metricas.size()), std::to_string(a.escala), std::to_string(tamano.width()),
                              std::to_string(tamano.height())}));
    }
    // Only the lesson is saved: the output fields keep their initial values.
    if (!valor("--salida")) {
        r.peticion = TLecturaArgumentos::Dibujar;
        return r;
    }
    a.salida = *valor("--salida");
    a.salidaEstandar = a.salida == "-";
    // "-" ends in neither extension, so standard output gets a PNG.
    a.ppm = TerminaEn(a.salida, ".ppm");
    if (!a.ppm && !a.salidaEstandar && !TerminaEn(a.salida, ".png"))
        return falla(Rellena(t(QT_TRANSLATE_NOOP("Render", "--salida: el fichero debe terminar en .png o .ppm, no %1")), {Eco(a.salida)}));
    r.peticion = TLecturaArgumentos::Dibujar;
    return r;
}
