/*
 * Turns a session into indented JSON and back, and the same JSON into a short text for a link.
 * Reading goes through one TLector, whose checks throw TFallo at the first fault; LeeLeccion
 * catches it, so the caller gets a message and not that exception. The session's metric is read
 * before any point, because it picks the frame that relates world coordinates to pixels, and kept
 * figures must share that frame. The link functions wrap the file ones: EnlaceLeccion packs what
 * EscribeLeccion gives, and LeccionDeEnlace unpacks it and hands the bytes to LeeLeccion, so both
 * sources meet the same checks.
 */
#include "session/lesson_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/command_line.h"
#include "session/exact_points.h"
#include "session/figure_kind.h"
#include "session/readouts.h"

namespace {

// The translation context used for lookups. The QT_TRANSLATE_NOOP marks repeat it as a literal
// because Qt's lupdate collects texts from the source and cannot follow a constant, so the two
// must stay equal.
constexpr const char* kContexto = "Leccion";

// The colours as the settings and the page write them: "#AARRGGBB".
QString Hex(TColor32 c)
{
    // Room for '#', eight digits and the closing zero. 0xFF0000FF gives "#FF0000FF", and a small
    // value keeps its leading zeros.
    char texto[10];
    std::snprintf(texto, sizeof texto, "#%08X", static_cast<unsigned>(c));
    return QString::fromLatin1(texto);
}

std::optional<TColor32> DeHex(const QString& t)
{
    // Exactly nine characters, so a six-digit "#RRGGBB" is refused and not read as a colour with
    // alpha 0.
    if (t.size() != 9 || t[0] != '#') return std::nullopt;
    bool bien = false;
    // Unsigned, because an opaque colour is above the largest int: FF000000 is 4278190080.
    const unsigned v = t.mid(1).toUInt(&bien, 16);
    if (!bien) return std::nullopt;
    return static_cast<TColor32>(v);
}

// Both forms are written, but PuntoDe uses the pixel whenever there is one, so changing only
// "plano" by hand does not move the point.
QJsonObject PuntoJson(const TMarco& marco, TPoint p)
{
    const TPuntoReal w = marco.PixelAPunto(p);
    return QJsonObject{{"pixel", QJsonArray{p.X, p.Y}}, {"plano", QJsonArray{w.x, w.y}}};
}

// Keeps the order of the sites, so an index in an error such as "sitios[2]" is the position in
// this list, counted from 0.
QJsonArray SitiosJson(const TMarco& marco, const std::vector<TPoint>& sitios)
{
    QJsonArray a;
    for (TPoint p : sitios) a.append(PuntoJson(marco, p));
    return a;
}

// For such a kind the pixels p and q are not enough: the reader also demands a list of at least
// one site.
bool DeSitios(TTipoFigura tipo) { return EntradaFigura(tipo).puntos == TPuntosFigura::Sitios; }

// How a figure's radius is known: the constant typed for a kind that takes
// one (the fixed-radius ball's, at most 10; a locus's, at most
// ConstanteMaxima); the distance of its two pixels for every other kind,
// computed again on reading.
bool RadioEscrito(TTipoFigura tipo) { return EntradaFigura(tipo).leeConstante != nullptr; }
// Means something only for a kind with a typed radius, so callers settle that first. Numero
// accepts the limit itself: for a one-point kind 10 passes and 10.5 does not.
double RadioMaximo(TTipoFigura tipo) { return EntradaFigura(tipo).puntos == TPuntosFigura::Centro ? 10 : ConstanteMaxima; }

// msBorrado would come out as "figura", so the writer calls this only when there is a drawing; an
// erased surface is told by the absence of "dibujo".
const char* NombreMuestra(TMuestraSuperficie m) { return m == msInicio ? "inicio" : "figura"; }

// A failed read: the message of the first fault found, in the reader's
// language. Faults are found in the order of the fields in the file.
struct TFallo {
    // Already translated and filled in, so the catcher only has to copy it.
    std::string mensaje;
};

// Holds nothing but the language, so one object serves a whole read. Its field methods take donde,
// the path of the enclosing object with its final dot, to name the field in errors:
// "conservadas[2]." and "p" give "conservadas[2].p".
class TLector {
public:
    explicit TLector(TIdioma idioma) : idioma_(idioma) {}

    // Being noreturn, it lets callers use a value right after the test, as Metrica does with m.
    // The views in valores may point at temporary strings made in the call: the message is a
    // string of its own, finished before the throw ends their life.
    [[noreturn]] void Falla(const char* plantilla, std::initializer_list<std::string_view> valores = {}) const
    {
        throw TFallo{Rellena(Traduce(idioma_, kContexto, plantilla), valores)};
    }

    // Undefined means that the key is absent. A field holding null is present, passes here and
    // then fails the caller's type check.
    QJsonValue Campo(const QJsonObject& o, const char* nombre, const std::string& donde) const
    {
        const QJsonValue v = o.value(QLatin1String(nombre));
        if (v.isUndefined()) Falla(QT_TRANSLATE_NOOP("Leccion", "falta el campo \"%1\""), {donde + nombre});
        return v;
    }

    // The caller does the type test, so one method serves booleans, texts, lists and objects; the
    // template gets only the field's name.
    void Tipo(bool bien, const std::string& campo, const char* plantilla) const
    {
        if (!bien) Falla(plantilla, {campo});
    }

    // Nothing is converted: 1 or "true" is refused. The default stands in for an absent field
    // only, not for a wrong one.
    bool Booleano(const QJsonObject& o, const char* nombre, const std::string& donde, bool porDefecto) const
    {
        const QJsonValue v = o.value(QLatin1String(nombre));
        if (v.isUndefined()) return porDefecto;
        Tipo(v.isBool(), donde + nombre, QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser true o false"));
        return v.toBool();
    }

    std::string Texto(const QJsonObject& o, const char* nombre, const std::string& donde, int maximo,
                      const std::string& porDefecto) const
    {
        const QJsonValue v = o.value(QLatin1String(nombre));
        if (v.isUndefined()) return porDefecto;
        Tipo(v.isString(), donde + nombre, QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un texto"));
        const QString t = v.toString();
        // QString counts UTF-16 units, so an accented letter in one code point counts 1 although
        // it takes two bytes in UTF-8, and most emoji count 2. A text of exactly maximo passes.
        if (t.size() > maximo)
            Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" pasa de %2 caracteres"), {donde + nombre, std::to_string(maximo)});
        return t.toStdString();
    }

    // With exigido a missing field is an error and porDefecto goes unused; without it the default
    // is returned as given, with no range check.
    double Numero(const QJsonObject& o, const char* nombre, const std::string& donde, double minimo, double maximo,
                  double porDefecto, bool exigido = false) const
    {
        const QJsonValue v = exigido ? Campo(o, nombre, donde) : o.value(QLatin1String(nombre));
        if (v.isUndefined()) return porDefecto;
        const double d = v.toDouble(std::nan(""));
        // The range is tested and then negated so that NaN, which fails every comparison, counts
        // as outside. Both limits are allowed; a caller that needs a value above 0 has to test for
        // it afterwards.
        if (!v.isDouble() || !(d >= minimo && d <= maximo))
            Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un número de %2 a %3"),
                  {donde + nombre, Corto(minimo), Corto(maximo)});
        return d;
    }

    // The file holds the catalogue's name and not its index, so reordering the catalogue does not
    // change what a stored lesson means; renaming an entry does.
    TMetrica Metrica(const QJsonObject& o, const std::string& donde) const
    {
        const QJsonValue v = Campo(o, "metrica", donde);
        Tipo(v.isString(), donde + "metrica", QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un texto"));
        const std::string nombre = v.toString().toStdString();
        const TDescriptorMetrica* m = BuscaMetrica(nombre.c_str());
        if (!m) Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\": métrica desconocida %2"), {donde + "metrica", Eco(nombre)});
        return m->indice;
    }

    TTipoFigura Figura(const QJsonObject& o, const std::string& donde) const
    {
        const QJsonValue v = Campo(o, "figura", donde);
        Tipo(v.isString(), donde + "figura", QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un texto"));
        const std::string nombre = v.toString().toStdString();
        const TDescriptorFigura* f = BuscaFigura(nombre.c_str());
        if (!f) Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\": figura desconocida %2"), {donde + "figura", Eco(nombre)});
        return f->tipo;
    }

    // {"pixel": [X, Y], "plano": [x, y]}: the pixel, or the world point's
    // pixel when only that is given.
    TPoint Punto(const QJsonObject& o, const char* nombre, const std::string& donde, const TMarco& marco) const
    {
        return PuntoDe(Campo(o, nombre, donde), donde + nombre, marco);
    }
    TPoint PuntoDe(const QJsonValue& v, const std::string& campo, const TMarco& marco) const
    {
        Tipo(v.isObject(), campo, QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un objeto con \"pixel\" o \"plano\""));
        const QJsonObject p = v.toObject();
        // A pixel decides alone: if it is malformed the point is refused, even with a good "plano"
        // beside it.
        if (p.contains("pixel")) {
            const QJsonValue px = p.value("pixel");
            const QJsonArray a = px.toArray();
            // toArray gives an empty array for anything else, and the size is tested before a[0]
            // and a[1] are read. The order of these conditions matters.
            if (!px.isArray() || a.size() != 2 || !EnteroDePixel(a[0]) || !EnteroDePixel(a[1]))
                Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\": el píxel debe ser [X, Y], enteros de 0 a 511"), {campo});
            return {a[0].toInt(), a[1].toInt()};
        }
        // With neither field, pl is undefined and its array empty, so the test below also covers
        // an object that has no point at all.
        const QJsonValue pl = p.value("plano");
        const QJsonArray a = pl.toArray();
        if (!pl.isArray() || a.size() != 2 || !a[0].isDouble() || !a[1].isDouble())
            Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un objeto con \"pixel\" o \"plano\""), {campo});
        // A world point outside the frame has no pixel and is refused, not moved to the nearest
        // edge.
        const std::optional<TPoint> pixel = marco.PuntoAPixel({a[0].toDouble(), a[1].toDouble()});
        if (!pixel)
            Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\": el punto queda fuera del dibujo (%2)"),
                  {campo, LimitesDelMarcoEn(marco)});
        return *pixel;
    }

    // A list of points, each as Punto reads one, SitiosMaximos at most;
    // empty when the field is missing.
    std::vector<TPoint> Sitios(const QJsonObject& o, const std::string& donde, const TMarco& marco) const
    {
        const std::string campo = donde + "sitios";
        const QJsonValue v = o.value("sitios");
        std::vector<TPoint> sitios;
        if (v.isUndefined()) return sitios;
        Tipo(v.isArray(), campo, QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser una lista de puntos"));
        const QJsonArray a = v.toArray();
        // Tested before the loop, so a list that is too long is refused without reading its
        // points.
        if (a.size() > SitiosMaximos)
            Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" tiene %2 sitios; se leen %3 como mucho"),
                  {campo, std::to_string(a.size()), std::to_string(SitiosMaximos)});
        // The index goes into the name, so a fault in a kept figure reads like
        // "conservadas[0].sitios[3]".
        for (qsizetype i = 0; i < a.size(); ++i)
            sitios.push_back(PuntoDe(a[i], campo + "[" + std::to_string(i) + "]", marco));
        return sitios;
    }

    // A value that is no text and a text that is no colour end in the same message; only a missing
    // field gets the default.
    TColor32 Color(const QJsonObject& o, const char* nombre, const std::string& donde, TColor32 porDefecto) const
    {
        const QJsonValue v = o.value(QLatin1String(nombre));
        if (v.isUndefined()) return porDefecto;
        const std::optional<TColor32> c = v.isString() ? DeHex(v.toString()) : std::nullopt;
        if (!c) Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un color \"#AARRGGBB\""), {donde + nombre});
        return *c;
    }

    std::string LimitesDelMarcoEn(const TMarco& marco) const;

private:
    // Prints the limits in Numero's message without trailing zeros: 10 as "10" and 1e6 as
    // "1000000", not in exponent form.
    static std::string Corto(double v) { return QString::number(v, 'g', 10).toStdString(); }

    // JSON has a single number type, so a whole number is known by its value: 12.0 passes, 12.5
    // does not. The range test also ensures that toInt can hold the result.
    static bool EnteroDePixel(const QJsonValue& v)
    {
        if (!v.isDouble()) return false;
        const double d = v.toDouble();
        return d >= 0 && d < LadoSuperficie && d == std::floor(d);
    }

    TIdioma idioma_;
};

}  // namespace

// The part of the plane the frame shows, as the exact points say it.
std::string TLector::LimitesDelMarcoEn(const TMarco& marco) const { return LimitesDelMarco(marco, idioma_); }

QByteArray EscribeLeccion(const TLeccion& l)
{
    const TEstadoSesion& e = l.estado;
    // One frame serves every point written below, those of the kept figures too. That is right
    // only while they all share the session's frame, which the reader enforces with MismoMarco.
    const TMarco& marco = MarcoDeMetrica(e.metrica);
    QJsonObject o;
    o.insert("titulo", QString::fromStdString(l.titulo));
    o.insert("notas", QString::fromStdString(l.notas));
    o.insert("metrica", CatalogoMetricas[e.metrica].nombre);
    o.insert("figura", EntradaFigura(e.tipo).nombre);
    if (e.muestra == msBorrado) {
        // Written only for an erased surface, and the reader looks for it only when "dibujo" is
        // absent.
        if (e.sinEjes) o.insert("sinEjes", true);
    } else {
        // The radius goes out for every kind here. The reader needs it at the press and for typed
        // radii; for a finished figure of another kind it measures p to q instead.
        QJsonObject d{{"muestra", NombreMuestra(e.muestra)},
                      {"figura", EntradaFigura(e.tipoDibujado).nombre},
                      {"p", PuntoJson(marco, e.inicial)},
                      {"q", PuntoJson(marco, e.final)},
                      {"radio", e.radio},
                      {"color", Hex(e.colorFigura)}};
        if (e.figuraYaConservada) d.insert("conservada", true);
        o.insert("dibujo", d);
    }
    o.insert("radioBola", QString::fromStdString(e.textoRadio));
    o.insert("conservar", e.conservar);
    QJsonArray conservadas;
    for (const TFiguraConservada& f : e.conservadas) {
        QJsonObject c{{"metrica", CatalogoMetricas[f.metrica].nombre},
                      {"figura", EntradaFigura(f.tipo).nombre},
                      {"p", PuntoJson(marco, f.inicial)},
                      {"q", PuntoJson(marco, f.final)},
                      {"color", Hex(f.color)}};
        // A kept figure has no press state, so a radius that follows from its two pixels need not
        // be written.
        if (RadioEscrito(f.tipo)) c.insert("radio", f.radio);
        if (DeSitios(f.tipo)) c.insert("sitios", SitiosJson(marco, f.sitios));
        conservadas.append(c);
    }
    o.insert("conservadas", conservadas);
    // Left out when empty; Sitios reads a missing field as an empty list, so the state comes back
    // equal.
    if (!e.sitios.empty()) o.insert("sitios", SitiosJson(marco, e.sitios));
    QJsonObject mapa{{"activo", e.mapa}, {"paso", e.pasoMapa}};
    if (e.centroMapa) mapa.insert("centro", PuntoJson(marco, *e.centroMapa));
    o.insert("mapa", mapa);
    o.insert("cuadricula", e.cuadricula);
    o.insert("colores", QJsonObject{{"modo", NombreModoColor(e.modoColor)}, {"elegido", Hex(e.colorElegido)}});
    // Qt writes an object's keys sorted; the format and the version, which
    // a reader (or a person) looks at first, go first whatever their names.
    QByteArray cuerpo = QJsonDocument(o).toJson(QJsonDocument::Indented);
    // The first newline follows the opening brace, so the text lands at the start of the first
    // field's line. Its final comma is valid JSON because o always has fields after it, and its
    // four spaces match Qt's indentation.
    cuerpo.insert(cuerpo.indexOf('\n') + 1, QByteArray("    \"formato\": \"") + FormatoLeccion + "\",\n    \"version\": " +
                                               QByteArray::number(VersionLeccion) + ",\n");
    return cuerpo;
}

// Everything is gathered in a local lesson that is moved into the result as the last step, so a
// fault halfway leaves leccion empty and only error set. Only TFallo is caught; any other
// exception goes on to the caller.
TLecturaLeccion LeeLeccion(const QByteArray& bytes, TIdioma idioma)
{
    TLector lector(idioma);
    TLecturaLeccion r;
    try {
        if (bytes.size() > TamanoMaximoLeccion)
            lector.Falla(QT_TRANSLATE_NOOP("Leccion", "pasa de %1 bytes: no es una lección"),
                         {std::to_string(TamanoMaximoLeccion)});
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            lector.Falla(QT_TRANSLATE_NOOP("Leccion", "no es una lección de Zelvano (no es JSON válido: %1, en el byte %2)"),
                         {error.errorString().toStdString(), std::to_string(error.offset)});
        // toString gives an empty text when the field is missing or is no text, so one comparison
        // covers those cases as well as a different name.
        if (!doc.isObject() || doc.object().value("formato").toString() != QLatin1String(FormatoLeccion))
            lector.Falla(QT_TRANSLATE_NOOP("Leccion", "no es una lección de Zelvano (le falta \"formato\": \"%1\")"),
                         {FormatoLeccion});
        const QJsonObject o = doc.object();
        const QJsonValue version = o.value("version");
        // Refuses 0, 1.5 and the text "1". The value stays a double until its size is known.
        if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
            lector.Falla(QT_TRANSLATE_NOOP("Leccion", "\"version\" debe ser un número entero desde 1"));
        // The cap at 1e15 is for the message: casting something like 1e300 to long long would be
        // undefined, so it is shown as 1000000000000000.
        if (version.toDouble() > VersionLeccion)
            lector.Falla(QT_TRANSLATE_NOOP("Leccion", "es de una versión más nueva del formato (%1); esta versión de Zelvano lee hasta la %2"),
                         {std::to_string(static_cast<long long>(std::min(version.toDouble(), 1e15))),
                          std::to_string(VersionLeccion)});

        TLeccion l;
        TEstadoSesion& e = l.estado;
        l.titulo = lector.Texto(o, "titulo", "", TituloMaximo, "");
        l.notas = lector.Texto(o, "notas", "", NotasMaximas, "");
        e.metrica = lector.Metrica(o, "");
        e.tipo = lector.Figura(o, "");
        const TMarco& marco = MarcoDeMetrica(e.metrica);
        // Measures with the session's metric, for the drawn figure only; each kept figure has a
        // metric of its own and gets its own context below.
        const TContexto contexto = ContextoDeMetrica(e.metrica);

        const QJsonValue dibujo = o.value("dibujo");
        if (dibujo.isUndefined()) {
            e.sinEjes = lector.Booleano(o, "sinEjes", "", false);
        } else {
            lector.Tipo(dibujo.isObject(), "dibujo", QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un objeto"));
            const QJsonObject d = dibujo.toObject();
            const std::string muestra = lector.Texto(d, "muestra", "dibujo.", 20, "figura");
            if (muestra != "figura" && muestra != "inicio")
                lector.Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser \"figura\" o \"inicio\""), {"dibujo.muestra"});
            e.muestra = muestra == "inicio" ? msInicio : msFigura;
            // Read apart from the top-level "figura", so the kind on the surface and the kind
            // selected may differ.
            e.tipoDibujado = lector.Figura(d, "dibujo.");
            e.inicial = lector.Punto(d, "p", "dibujo.", marco);
            e.final = lector.Punto(d, "q", "dibujo.", marco);
            e.colorFigura = lector.Color(d, "color", "dibujo.", ColoresFijos[0]);
            e.figuraYaConservada = lector.Booleano(d, "conservada", "dibujo.", false);
            // The distance of a drawn drag, as the drag measured it; any
            // other radius as the session held it.
            if (e.muestra == msFigura && !RadioEscrito(e.tipoDibujado))
                e.radio = contexto.DistanciaPixelActual(e.inicial, e.final);
            else
                e.radio = lector.Numero(d, "radio", "dibujo.", 0,
                                        RadioEscrito(e.tipoDibujado) ? RadioMaximo(e.tipoDibujado) : 1e6, 0, true);
        }
        // Comes back as text with only its length checked, so nothing here promises that it reads
        // as a number.
        e.textoRadio = lector.Texto(o, "radioBola", "", 100, "1");
        e.conservar = lector.Booleano(o, "conservar", "", false);

        const QJsonValue conservadas = o.value("conservadas");
        if (!conservadas.isUndefined()) {
            lector.Tipo(conservadas.isArray(), "conservadas",
                        QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser una lista de figuras"));
            const QJsonArray a = conservadas.toArray();
            if (a.size() > ConservadasMaximas)
                lector.Falla(QT_TRANSLATE_NOOP("Leccion", "tiene %1 figuras conservadas; se leen %2 como mucho"),
                             {std::to_string(a.size()), std::to_string(ConservadasMaximas)});
            // A missing "conservar" has been read as false, so a list with figures needs the field
            // written as true. An empty list passes either way.
            if (!a.isEmpty() && !e.conservar)
                lector.Falla(QT_TRANSLATE_NOOP("Leccion", "tiene figuras conservadas con \"conservar\": false"));
            for (qsizetype i = 0; i < a.size(); ++i) {
                const std::string donde = "conservadas[" + std::to_string(i) + "].";
                // The final dot is for joining field names; it is cut off when the entry itself is
                // at fault, giving "conservadas[3]".
                lector.Tipo(a[i].isObject(), donde.substr(0, donde.size() - 1),
                            QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un objeto"));
                const QJsonObject c = a[i].toObject();
                TFiguraConservada f;
                f.metrica = lector.Metrica(c, donde);
                // Must hold before p and q are read, since both are interpreted in the session's
                // frame and not in one chosen by f.metrica.
                if (!MismoMarco(f.metrica, e.metrica))
                    lector.Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\": el semiplano hiperbólico no comparte el dibujo con las demás métricas"),
                                 {donde + "metrica"});
                f.tipo = lector.Figura(c, donde);
                f.inicial = lector.Punto(c, "p", donde, marco);
                f.final = lector.Punto(c, "q", donde, marco);
                f.color = lector.Color(c, "color", donde, ColoresFijos[0]);
                if (EntradaFigura(f.tipo).puntos == TPuntosFigura::Centro) {
                    // A ball of its radius, kept only above 0.
                    f.radio = lector.Numero(c, "radio", donde, 0, RadioMaximo(f.tipo), 0, true);
                    if (!(f.radio > 0))
                        lector.Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser mayor que 0"), {donde + "radio"});
                    // The centre replaces q, but q has already been read and checked, so the entry
                    // must carry a valid one all the same.
                    f.final = f.inicial;
                } else if (RadioEscrito(f.tipo)) {
                    // Here a radius of 0 is accepted, unlike for a one-point kind, which would
                    // then have no figure to draw.
                    f.radio = lector.Numero(c, "radio", donde, 0, RadioMaximo(f.tipo), 0, true);
                } else {
                    // Measured with the figure's own metric, because the same pixels lie at
                    // different distances in different ones: legs of 3 and 4 give 5 by Euclid and
                    // 7 where the legs are added.
                    f.radio = ContextoDeMetrica(f.metrica).DistanciaPixelActual(f.inicial, f.final);
                }
                // For any other kind a "sitios" field in the entry is not looked at, like an
                // unknown field.
                if (DeSitios(f.tipo)) {
                    f.sitios = lector.Sitios(c, donde, marco);
                    if (f.sitios.empty())
                        lector.Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" necesita al menos un sitio"), {donde + "sitios"});
                }
                e.conservadas.push_back(f);
            }
        }
        e.sitios = lector.Sitios(o, "", marco);
        // Sites may be present without a drawing, but not the other way round. The test waits
        // until here because "dibujo" is read before the list of sites.
        if (e.muestra != msBorrado && DeSitios(e.tipoDibujado) && e.sitios.empty())
            lector.Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" necesita al menos un sitio"), {"sitios"});
        // The flag was read before the list of kept figures, so only now can the two be compared.
        if (e.figuraYaConservada && e.conservadas.empty())
            lector.Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" necesita figuras conservadas"), {"dibujo.conservada"});

        const QJsonValue mapa = o.value("mapa");
        if (!mapa.isUndefined()) {
            lector.Tipo(mapa.isObject(), "mapa", QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un objeto"));
            const QJsonObject m = mapa.toObject();
            e.mapa = lector.Booleano(m, "activo", "mapa.", false);
            e.pasoMapa = lector.Numero(m, "paso", "mapa.", 0, 1e6, 1);
            // Numero lets its lower limit through, so 0 gets this far and has to be stopped here.
            // A missing "paso" is 1.
            if (!(e.pasoMapa > 0)) lector.Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser mayor que 0"), {"mapa.paso"});
            if (m.contains("centro")) e.centroMapa = lector.Punto(m, "centro", "mapa.", marco);
        }
        e.cuadricula = lector.Booleano(o, "cuadricula", "", false);

        const QJsonValue colores = o.value("colores");
        if (!colores.isUndefined()) {
            lector.Tipo(colores.isObject(), "colores", QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser un objeto"));
            const QJsonObject c = colores.toObject();
            const QJsonValue modo = c.value("modo");
            if (!modo.isUndefined()) {
                // A mode that is no text matches none of the names and ends in the same message as
                // an unknown one; a missing mode leaves the state's default.
                bool hallado = false;
                for (TModoColor m : {mcAleatorio, mcFijos, mcElegido})
                    if (modo.isString() && modo.toString() == QLatin1String(NombreModoColor(m))) {
                        e.modoColor = m;
                        hallado = true;
                    }
                if (!hallado)
                    lector.Falla(QT_TRANSLATE_NOOP("Leccion", "\"%1\" debe ser \"aleatorio\", \"fijos\" o \"elegido\""),
                                 {"colores.modo"});
            }
            // Read whatever the mode is, so the chosen colour survives in a lesson that currently
            // uses another mode.
            e.colorElegido = lector.Color(c, "elegido", "colores.", ColoresFijos[0]);
        }
        r.leccion = std::move(l);
    } catch (const TFallo& f) {
        r.error = f.mensaje;
    }
    return r;
}

// Starts from the file's bytes and not from the JSON object, because the format and version are
// inserted as text and exist only there; LeeLeccion would refuse a link without them.
std::string EnlaceLeccion(const TLeccion& l)
{
    // Compact JSON, deflated (zlib), base64url: about a third of the file.
    const QByteArray json = QJsonDocument::fromJson(EscribeLeccion(l)).toJson(QJsonDocument::Compact);
    // This alphabet has '-' and '_' in place of '+' and '/', and with the padding left off the
    // text needs no escaping in a fragment. Four characters carry three bytes, so the limit of
    // 8000 leaves room for 6000 deflated bytes.
    const QByteArray texto = qCompress(json, 9).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    if (texto.size() > EnlaceMaximo) return {};
    return texto.toStdString();
}

TLecturaLeccion LeccionDeEnlace(std::string_view fragmento, TIdioma idioma)
{
    TLecturaLeccion r;
    // Sets the error and returns a copy of r, whose leccion is still empty, so each refusal below
    // is a single return.
    const auto falla = [&](const char* plantilla) {
        r.error = Traduce(idioma, kContexto, plantilla);
        return r;
    };
    // Exactly EnlaceMaximo passes, as in EnlaceLeccion, so a link made there is never too long
    // here.
    if (fragmento.size() > static_cast<std::size_t>(EnlaceMaximo))
        return falla(QT_TRANSLATE_NOOP("Leccion", "el enlace es demasiado largo para una lección"));
    // Without the abort option Qt skips characters outside the alphabet and decodes the rest, so a
    // badly copied link could get through this step changed.
    const auto decodificado = QByteArray::fromBase64Encoding(
        QByteArray(fragmento.data(), static_cast<qsizetype>(fragmento.size())),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // qCompress writes the inflated size first (4 bytes, big-endian): check
    // it before inflating, so that a crafted link cannot ask for gigabytes.
    const QByteArray& z = decodificado.decoded;
    // Five bytes are the size header and at least one byte of data; the test must come before z[0]
    // to z[3] are read below.
    if (decodificado.decodingStatus != QByteArray::Base64DecodingStatus::Ok || z.size() < 5)
        return falla(QT_TRANSLATE_NOOP("Leccion", "el enlace no lleva una lección (está cortado o mal copiado)"));
    // Each byte goes through quint8 because char may be signed: 0x80 would otherwise widen to
    // 0xFFFFFF80 and spoil the other bytes. The bytes 00 00 12 34 give 0x1234, which is 4660.
    const quint32 tamano = (quint32(quint8(z[0])) << 24) | (quint32(quint8(z[1])) << 16) | (quint32(quint8(z[2])) << 8) |
                           quint32(quint8(z[3]));
    if (tamano > static_cast<quint32>(TamanoMaximoLeccion))
        return falla(QT_TRANSLATE_NOOP("Leccion", "el enlace no lleva una lección (está cortado o mal copiado)"));
    const QByteArray json = qUncompress(z);
    // qUncompress reports damaged data as an empty array, so this is its error check; data that
    // inflates to nothing ends here too.
    if (json.isEmpty())
        return falla(QT_TRANSLATE_NOOP("Leccion", "el enlace no lleva una lección (está cortado o mal copiado)"));
    // The inflated bytes meet LeeLeccion's own size limit again, this time on their real length
    // and not on the number in the header.
    return LeeLeccion(json, idioma);
}
