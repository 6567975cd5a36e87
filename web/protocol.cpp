/*
 * Turns the page's JSON messages into orders and the program's results into JSON texts and binary
 * frames. LeeOrden checks a message field by field and gives either a TOrden or the reason it was
 * refused; ComandoDeOrden then maps an order to a session command, or to nothing when another part
 * must carry it out. A binary frame starts with a byte for its kind: 1 raw pixels, 2 a file, 3
 * packed pixels, 4 thumbnails, 5 a frame wrapped for a panel. Packed bodies pass through
 * TCuerpoTrama and a deflate state kept per thread, which has to be reset before each frame.
 */
#include "web/protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstring>
#include <optional>
#include <zlib.h>

#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/example_lessons.h"
#include "session/figure_colours.h"
#include "session/idioma.h"

namespace {

// JSON numbers are doubles: integers up to 2^53 are exact.
constexpr double kEnteroMaximo = 9007199254740992.0;
// For moves and releases, which may fall outside the surface during a drag; a press is held to the
// surface itself.
constexpr int kCoordenadaMinima = -32768, kCoordenadaMaxima = 32767;

// One row ties the value of a message's "t" to its order type.
struct TNombreOrden {
    const char* nombre;
    TOrden::TTipo tipo;
};
// LeeOrden searches this table from the start. A type without a row, such as LeccionEnviada,
// cannot come from a message; a new order needs a row here, its fields read in LeeOrden and a case
// in ComandoDeOrden.
constexpr TNombreOrden kOrdenes[] = {
    {"pisar", TOrden::Pisar},        {"mover", TOrden::Mover},
    {"soltar", TOrden::Soltar},      {"metrica", TOrden::Metrica},
    {"figura", TOrden::Figura},      {"radio", TOrden::Radio},
    {"conservar", TOrden::Conservar}, {"borrarFiguras", TOrden::BorrarFiguras},
    {"mapa", TOrden::Mapa},          {"cuadricula", TOrden::Cuadricula},
    {"deshacer", TOrden::Deshacer},  {"rehacer", TOrden::Rehacer},
    {"color", TOrden::Color},        {"guardar", TOrden::Guardar},
    {"hoja", TOrden::Hoja},          {"copiar", TOrden::Copiar},
    {"puntos", TOrden::Puntos},      {"idioma", TOrden::Idioma},
    {"codigo", TOrden::Codigo},      {"ejemplo", TOrden::Ejemplo},
    {"trozo", TOrden::Trozo},
    {"abrirLeccion", TOrden::AbrirLeccion}, {"abrirEnlace", TOrden::AbrirEnlace},
    {"textosLeccion", TOrden::TextosLeccion}, {"nuevaLeccion", TOrden::NuevaLeccion},
    {"notas", TOrden::Notas},        {"guardarLeccion", TOrden::GuardarLeccion},
    {"enlace", TOrden::Enlace},
    {"nombre", TOrden::Nombre},
    {"clave", TOrden::Clave},        {"mirar", TOrden::Mirar},
    {"mostrar", TOrden::Mostrar},    {"pausar", TOrden::Pausar},
    {"enviarLeccion", TOrden::EnviarLeccion}, {"instantanea", TOrden::Instantanea},
    {"galeria", TOrden::Galeria},    {"trozoLeccion", TOrden::TrozoLeccion},
};

// A text field of at most maximo bytes of UTF-8, or why not.
std::string LeeTexto(const QJsonObject& o, const char* campo, std::size_t maximo, std::string& v)
{
    // The limit counts bytes after conversion to UTF-8, so "ñ" counts as two. v is already filled
    // when a text proves too long; the returned reason is what tells the caller not to use it.
    const QJsonValue j = o.value(QLatin1String(campo));
    if (!j.isString()) return std::string("el campo '") + campo + "' debe ser un texto";
    v = j.toString().toStdString();
    if (v.size() > maximo) return std::string("el campo '") + campo + "' tiene más de " + std::to_string(maximo) + " bytes";
    return {};
}

// An integer field in [desde, hasta], or why not.
std::string LeeEntero(const QJsonObject& o, const char* campo, double desde, double hasta, std::int64_t& v)
{
    // A missing field gets its own message. Any other type turns into NaN, which differs from its
    // own floor, so the same test refuses texts, fractions such as 2.5 and values out of range,
    // while 3.0 passes as 3.
    const QJsonValue j = o.value(QLatin1String(campo));
    if (j.isUndefined()) return std::string("falta el campo '") + campo + "'";
    const double d = j.toDouble(std::nan(""));
    if (!j.isDouble() || d != std::floor(d) || d < desde || d > hasta)
        return std::string("el campo '") + campo + "' debe ser un entero de " + std::to_string(std::llround(desde)) +
               " a " + std::to_string(std::llround(hasta));
    // The cast comes after the range check, so the double always fits the integer.
    v = static_cast<std::int64_t>(d);
    return {};
}

// Only a JSON true or false passes: 0, 1 or "true" are refused, not converted.
std::string LeeLogico(const QJsonObject& o, const char* campo, bool& v)
{
    const QJsonValue j = o.value(QLatin1String(campo));
    if (!j.isBool()) return std::string("el campo '") + campo + "' debe ser true o false";
    v = j.toBool();
    return {};
}

// Both coordinates share one range, and y is read only if x was good. p is written even on a
// fault, with 0 for what was not read, so it counts only when the returned text is empty.
std::string LeePunto(const QJsonObject& o, int desde, int hasta, TPoint& p)
{
    std::int64_t x = 0, y = 0;
    std::string e = LeeEntero(o, "x", desde, hasta, x);
    if (e.empty()) e = LeeEntero(o, "y", desde, hasta, y);
    p = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    return e;
}

// LeeEntero's own reason is dropped for one that lists the four values: 3 lies within 1 to 8 but
// is still refused here.
std::string LeeEscala(const QJsonObject& o, int& escala)
{
    std::int64_t e = 0;
    if (!LeeEntero(o, "escala", 1, 8, e).empty() || (e != 1 && e != 2 && e != 4 && e != 8))
        return "el campo 'escala' debe ser 1, 2, 4 u 8";
    escala = static_cast<int>(e);
    return {};
}

// "#rrggbb" as an opaque colour.
bool LeeColor(const QString& s, TColor32& c)
{
    // toUInt in base 16 also takes a sign or a 0x prefix, so every character is checked again:
    // "+12345" converts but is no colour. "#ff8000" gives 0xFFFF8000. c is written even when the
    // result is false.
    if (s.size() != 7 || s[0] != u'#') return false;
    bool ok = false;
    const uint v = QStringView(s).mid(1).toUInt(&ok, 16);
    for (QChar ch : QStringView(s).mid(1))
        if (!std::isxdigit(static_cast<unsigned char>(ch.toLatin1()))) ok = false;
    c = 0xFF000000u | v;
    return ok;
}

// Low byte first: 512 goes out as 00 02. Bits above the sixteenth are dropped, so callers keep
// values within 65535 or split them first.
void PonU16(QByteArray& b, std::uint32_t v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

// The low half goes first, so the whole number is little-endian: 0x01020304 goes out as 04 03 02
// 01.
void PonU32(QByteArray& b, std::uint32_t v)
{
    PonU16(b, v & 0xFFFF);
    PonU16(b, v >> 16);
}

// Reads what PonU16 wrote. It checks no length: the caller must know that two bytes are there.
std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }

}  // namespace

// The order is built step by step, and e holds the first fault found, empty while there is none.
// Fields may be written to orden before they are checked, which does no harm because orden is
// returned only if e is still empty. Fields an order does not use are ignored.
std::variant<TOrden, std::string> LeeOrden(QByteArrayView mensaje)
{
    const auto rechazo = [](const std::string& porque) { return "mensaje no válido: " + porque; };
    // The length is checked before parsing, so an oversized message costs neither the copy nor the
    // parse.
    if (mensaje.size() > LongitudMaximaMensaje)
        return rechazo("más de " + std::to_string(LongitudMaximaMensaje) + " bytes");
    QJsonParseError fallo;
    const QJsonDocument doc = QJsonDocument::fromJson(mensaje.toByteArray(), &fallo);
    if (fallo.error != QJsonParseError::NoError) return rechazo("no es JSON (" + fallo.errorString().toStdString() + ")");
    if (!doc.isObject()) return rechazo("se esperaba un objeto JSON");
    const QJsonObject o = doc.object();
    // A missing or non-text "t" becomes an empty string, which matches no row and is refused with
    // the unknown names.
    const QString t = o.value(QLatin1String("t")).toString();
    const auto* cual = std::find_if(std::begin(kOrdenes), std::end(kOrdenes),
                                    [&](const TNombreOrden& k) { return t == QLatin1String(k.nombre); });
    if (cual == std::end(kOrdenes)) return rechazo("orden 't' desconocida o ausente");

    TOrden orden;
    orden.tipo = cual->tipo;
    std::string e;
    // n is optional; without it orden.n keeps its initial value, and TSesionPagina::Ejecuta takes
    // a negative n as none. A bad n refuses the whole message.
    if (o.contains(QLatin1String("n"))) e = LeeEntero(o, "n", 0, kEnteroMaximo, orden.n);
    std::int64_t v = 0;
    if (e.empty()) switch (orden.tipo) {
        case TOrden::Pisar:
            // A press must land on the surface. The width serves as the bound of y too because the
            // surface is square.
            e = LeePunto(o, 0, TBitmap32::Ancho - 1, orden.p);
            break;
        case TOrden::Mover:
            e = LeePunto(o, kCoordenadaMinima, kCoordenadaMaxima, orden.p);
            if (e.empty()) e = LeeLogico(o, "boton", orden.boton);
            break;
        case TOrden::Soltar:
            e = LeePunto(o, kCoordenadaMinima, kCoordenadaMaxima, orden.p);
            break;
        case TOrden::Metrica:
            // The range checked here is what lets ComandoDeOrden cast valor to TMetrica without
            // looking again.
            e = LeeEntero(o, "m", 0, NumeroDeMetricas - 1, v);
            orden.valor = static_cast<int>(v);
            break;
        case TOrden::Figura: {
            // The range of the catalogue's values, then one of its kinds.
            std::int64_t menor = CatalogoFiguras[0].tipo, mayor = menor;
            for (const TDescriptorFigura& f : CatalogoFiguras) {
                menor = std::min<std::int64_t>(menor, f.tipo);
                mayor = std::max<std::int64_t>(mayor, f.tipo);
            }
            // The range comes first, so that the number is small enough to cast; Busca then
            // refuses the gaps. With kinds 1, 2 and 5, for example, 7 fails the range and 4 fails
            // the search.
            e = LeeEntero(o, "f", static_cast<double>(menor), static_cast<double>(mayor), v);
            if (e.empty() && !CatalogoFiguras.Busca(static_cast<TTipoFigura>(v)))
                e = "el campo 'f' no es una figura: " + std::to_string(v);
            orden.valor = static_cast<int>(v);
            break;
        }
        case TOrden::Radio:
        case TOrden::Codigo:
        case TOrden::Clave:
        case TOrden::Nombre: {
            // These orders carry one text and differ only in its limit and in the words of the
            // refusal; Codigo and Clave share a limit.
            const QJsonValue j = o.value(QLatin1String("texto"));
            const std::size_t maximo = orden.tipo == TOrden::Radio    ? LongitudMaximaRadio
                                       : orden.tipo == TOrden::Nombre ? LongitudMaximaNombreAlumno
                                                                      : LongitudMaximaCodigo;
            const char* que = orden.tipo == TOrden::Radio ? "el radio"
                              : orden.tipo == TOrden::Nombre ? "el nombre"
                              : orden.tipo == TOrden::Clave  ? "la clave"
                                                             : "el código";
            // The text is stored inside the second condition, so the later ones already see it.
            // Only a name is searched for control characters; the cast to unsigned matters there,
            // since the bytes of an accented letter are above 0x7F and as signed chars would seem
            // to be below 0x20.
            if (!j.isString())
                e = "el campo 'texto' debe ser un texto";
            else if ((orden.texto = j.toString().toStdString()).size() > maximo)
                e = std::string(que) + " tiene más de " + std::to_string(maximo) + " bytes";
            else if (orden.tipo == TOrden::Nombre &&
                     std::any_of(orden.texto.begin(), orden.texto.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
                e = "el nombre no puede llevar caracteres de control";
            break;
        }
        case TOrden::Mirar:
        case TOrden::Instantanea:
            // -1 is accepted as well as the student numbers from 0 to AlumnoMaximo.
            e = LeeEntero(o, "alumno", -1, AlumnoMaximo, v);
            orden.valor = static_cast<int>(v);
            break;
        case TOrden::Mostrar:
            e = LeeEntero(o, "alumno", -1, AlumnoMaximo, v);
            orden.valor = static_cast<int>(v);
            if (e.empty()) e = LeeLogico(o, "anonimo", orden.si);
            break;
        case TOrden::Pausar:
            e = LeeLogico(o, "si", orden.si);
            break;
        case TOrden::TrozoLeccion: {
            const QJsonValue j = o.value(QLatin1String("datos"));
            // Decoding stops at the first wrong character. A missing field reads as an empty text,
            // which decodes without error, so isString has to be asked separately. The limit
            // applies to the decoded bytes, unlike that of Trozo, whose text stays encoded.
            const auto b = QByteArray::fromBase64Encoding(j.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!j.isString() || !b)
                e = "el campo 'datos' debe ser base64";
            else if (b.decoded.size() > TrozoLeccionMaximo)
                e = "el trozo tiene más de " + std::to_string(TrozoLeccionMaximo) + " bytes";
            else {
                // From here texto holds raw bytes, not base64, and must not be decoded again.
                orden.texto = b.decoded.toStdString();
                e = LeeLogico(o, "fin", orden.si);
            }
            break;
        }
        case TOrden::Galeria: {
            const QString como = o.value(QLatin1String("como")).toString();
            // valor becomes 1 for "lecciones" and 0 for "hoja".
            if (como == QLatin1String("hoja") || como == QLatin1String("lecciones"))
                orden.valor = como == QLatin1String("lecciones");
            else
                e = "el campo 'como' debe ser \"hoja\" o \"lecciones\"";
            break;
        }
        case TOrden::EnviarLeccion:
        case TOrden::LeccionEnviada:  // never named by a page
            break;
        case TOrden::Conservar:
        case TOrden::Mapa:
        case TOrden::Cuadricula:
            e = LeeLogico(o, "si", orden.si);
            break;
        case TOrden::Color: {
            // "rgb" is read only for "elegido"; in the other modes orden.color is left alone and
            // ComandoDeOrden does not pass it on.
            const QString modo = o.value(QLatin1String("modo")).toString();
            if (modo == QLatin1String("aleatorio"))
                orden.valor = mcAleatorio;
            else if (modo == QLatin1String("fijos"))
                orden.valor = mcFijos;
            else if (modo == QLatin1String("elegido")) {
                orden.valor = mcElegido;
                if (!LeeColor(o.value(QLatin1String("rgb")).toString(), orden.color))
                    e = "el campo 'rgb' debe ser un color #rrggbb";
            } else
                e = "el campo 'modo' debe ser \"aleatorio\", \"fijos\" o \"elegido\"";
            break;
        }
        case TOrden::Guardar:
        case TOrden::Hoja:
            e = LeeEscala(o, orden.valor);
            break;
        case TOrden::Puntos: {
            // A missing list reads as an empty one and fails the count. An order that passes has
            // exactly four texts, which TSesionPagina::PuntosExactos relies on when it indexes
            // them from 0 to 3. Empty texts are allowed: there they ask for the proposed heights.
            const QJsonArray textos = o.value(QLatin1String("textos")).toArray();
            bool bien = textos.size() == 4;
            for (const QJsonValue& t : textos) {
                bien = bien && t.isString() && t.toString().toUtf8().size() <= LongitudMaximaCoordenada;
                orden.textos.push_back(t.toString().toStdString());
            }
            if (!bien)
                e = "el campo 'textos' debe ser una lista de cuatro textos de hasta " +
                    std::to_string(LongitudMaximaCoordenada) + " bytes";
            else
                e = LeeLogico(o, "dibujar", orden.dibujar);
            break;
        }
        case TOrden::Idioma: {
            const QJsonValue j = o.value(QLatin1String("idioma"));
            const std::optional<TIdioma> idioma =
                j.isString() ? IdiomaDeCodigo(j.toString().toStdString()) : std::nullopt;
            if (!idioma)
                e = "el campo 'idioma' debe ser \"es\" o \"en\"";
            else
                orden.valor = *idioma;
            break;
        }
        case TOrden::Trozo: {
            // k numbers the pieces from 0, so it stops one short of TrozosMaximos, while the
            // "trozos" count of the opening orders may reach it.
            e = LeeEntero(o, "k", 0, TrozosMaximos - 1, v);
            orden.valor = static_cast<int>(v);
            // The text is kept as it came. Only its alphabet is checked, so a misplaced "=" passes
            // here and shows up when the text is decoded.
            if (e.empty()) e = LeeTexto(o, "texto", LongitudMaximaTrozo, orden.texto);
            // base64 or base64url: nothing else need be kept.
            if (e.empty() && orden.texto.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                           "0123456789+/-_=") != std::string::npos)
                e = "el campo 'texto' debe ser base64";
            break;
        }
        case TOrden::AbrirLeccion:
        case TOrden::AbrirEnlace:
        case TOrden::TextosLeccion:
            // This message brings only a number of pieces, not their content. orden.texto stays
            // unfilled, yet ComandoDeOrden and the page session read it, so it has to be put in
            // place before either gets the order.
            e = LeeEntero(o, "trozos", 0, TrozosMaximos, v);
            orden.valor = static_cast<int>(v);
            // For this order titulo carries the file's name, which the page session quotes if the
            // file is refused.
            if (e.empty() && orden.tipo == TOrden::AbrirLeccion)
                e = LeeTexto(o, "nombre", LongitudMaximaNombre, orden.titulo);
            // A character takes at most four bytes in UTF-8, so a title of TituloMaximo characters
            // fits whatever its letters.
            if (e.empty() && orden.tipo == TOrden::TextosLeccion)
                e = LeeTexto(o, "titulo", 4 * TituloMaximo, orden.titulo);
            break;
        case TOrden::Notas:
            e = LeeLogico(o, "si", orden.si);
            break;
        case TOrden::Ejemplo: {
            // Only a name of the catalogue: nothing of it reaches a path.
            const QJsonValue j = o.value(QLatin1String("nombre"));
            // The name is turned into its index in the catalogue, and only that index goes on in
            // valor. The length is tested first, so a long text is not even converted.
            const std::optional<int> n =
                j.isString() && j.toString().size() <= 64 ? IndiceEjemplo(j.toString().toStdString()) : std::nullopt;
            if (!n)
                e = "el campo 'nombre' no es una lección de ejemplo";
            else
                orden.valor = *n;
            break;
        }
        // These orders carry no fields of their own.
        case TOrden::BorrarFiguras:
        case TOrden::Deshacer:
        case TOrden::Rehacer:
        case TOrden::Copiar:
        case TOrden::NuevaLeccion:
        case TOrden::GuardarLeccion:
        case TOrden::Enlace:
            break;
        }
    // The order's name goes before the reason. A "metrica" without its number gives "mensaje no
    // válido: metrica: falta el campo 'm'".
    if (!e.empty()) return rechazo(t.toStdString() + ": " + e);
    return orden;
}

// Takes only the standard alphabet, with + and /. One wrong character makes the result empty, just
// as an empty text does, so the caller cannot tell the two apart.
std::string DeBase64(const std::string& texto)
{
    const auto r = QByteArray::fromBase64Encoding(QByteArray::fromStdString(texto),
                                                  QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    return r ? r.decoded.toStdString() : std::string();
}

// The casts from valor check nothing: they count on the ranges LeeOrden applied, and an order
// built elsewhere must respect them too. nullopt means that the order is not a session command;
// TSesionPagina::Aplica then looks for it in its own switch.
std::optional<TComando> ComandoDeOrden(const TOrden& o)
{
    switch (o.tipo) {
    case TOrden::Pisar: return TComando::Pisar(o.p);
    case TOrden::Mover: return TComando::Mover(o.p, o.boton);
    case TOrden::Soltar: return TComando::Soltar(o.p);
    case TOrden::Metrica: return TComando::Metrica(static_cast<TMetrica>(o.valor));
    case TOrden::Figura: return TComando::Figura(static_cast<TTipoFigura>(o.valor));
    case TOrden::Radio: return TComando::Radio(o.texto);
    case TOrden::Conservar: return TComando::Conservar(o.si);
    case TOrden::BorrarFiguras: return TComando::BorrarFiguras();
    case TOrden::Mapa: return TComando::Mapa(o.si);
    case TOrden::Cuadricula: return TComando::Cuadricula(o.si);
    case TOrden::Deshacer: return TComando::Deshacer();
    case TOrden::Rehacer: return TComando::Rehacer();
    case TOrden::Color: {
        const auto modo = static_cast<TModoColor>(o.valor);
        return modo == mcElegido ? TComando::Colores(modo, o.color) : TComando::Colores(modo);
    }
    case TOrden::Idioma: return TComando::Idioma(static_cast<TIdioma>(o.valor));
    // A link's text is passed on still encoded, while the notes of TextosLeccion are decoded on
    // the next line.
    case TOrden::AbrirEnlace: return TComando::AbreEnlace(o.texto);
    case TOrden::TextosLeccion: return TComando::TextosLeccion(o.titulo, DeBase64(o.texto));
    case TOrden::NuevaLeccion: return TComando::NuevaLeccion();
    case TOrden::Notas: return TComando::Notas(o.si);
    case TOrden::AbrirLeccion:  // its refusal names the file: the page session's
    case TOrden::Trozo:
    case TOrden::GuardarLeccion:
    case TOrden::Enlace:
    case TOrden::Guardar:
    case TOrden::Hoja:
    case TOrden::Copiar:
    case TOrden::Puntos:
    case TOrden::Codigo:
    case TOrden::Ejemplo:
    case TOrden::Nombre:
    case TOrden::Clave:
    case TOrden::Mirar:
    case TOrden::Mostrar:
    case TOrden::Pausar:
    case TOrden::EnviarLeccion:
    case TOrden::Instantanea:
    case TOrden::Galeria:
    case TOrden::TrozoLeccion: return std::nullopt;
    // Here texto holds the lesson's own bytes, so it is not decoded, unlike the text of an
    // AbrirLeccion, which the page session takes out of base64.
    case TOrden::LeccionEnviada: return TComando::AbreLeccion(o.texto);
    }
    return std::nullopt;
}

// True for two moves with the same button state. A change of button keeps them apart, so that a
// drag is not joined to a plain move.
bool SeFunden(const TOrden& a, const TOrden& b)
{
    return a.tipo == TOrden::Mover && b.tipo == TOrden::Mover && a.boton == b.boton;
}

namespace {

// The deflate state of one thread, made once and reset for every frame: its
// tables are a quarter of a megabyte, too much to make and fault in anew for
// each answer.
struct TCompresor {
    // Zeroed, which makes zlib use its own memory functions. The stream belongs to this object and
    // is ended once, so a TCompresor must not be copied.
    z_stream z{};
    bool listo = false;
    TCompresor()
    {
        // Level 1: the surface's flat colours pack almost as well as at
        // level 6, in half the time.
        listo = deflateInit(&z, 1) == Z_OK;
    }
    ~TCompresor()
    {
        if (listo) deflateEnd(&z);
    }
};

// Where a frame's body goes: straight into the frame, or through deflate a
// few kilobytes at a time, so that a whole-surface frame never exists
// unpacked.
class TCuerpoTrama {
public:
    // bytes: of the body, unpacked.
    TCuerpoTrama(QByteArray& salida, z_stream* z, std::size_t bytes) : salida_(salida), z_(z), escrito_(salida.size())
    {
        // Without z the body is written raw and the frame takes its final size now, so bytes must
        // be exact. In both modes writing starts at the present end of salida, so the header has
        // to be complete before this object is made.
        if (!z_) salida_.resize(escrito_ + static_cast<qsizetype>(bytes));
    }
    // Room for n <= kLote bytes, written next.
    unsigned char* Pide(std::size_t n)
    {
        // In raw mode the pointer leads straight into the frame, and nothing is copied twice.
        if (!z_) {
            unsigned char* p = reinterpret_cast<unsigned char*>(salida_.data()) + escrito_;
            escrito_ += static_cast<qsizetype>(n);
            return p;
        }
        // A batch that cannot take n more bytes is packed first. With full rows of 2048 bytes, one
        // rectangle header and seven rows make 14344; the eighth would reach 16392, over 16384, so
        // the batch is emptied. That reuses lote_, so a pointer must be filled before the next
        // call.
        if (usado_ + n > kLote) Vacia(Z_NO_FLUSH);
        unsigned char* p = lote_ + usado_;
        usado_ += n;
        return p;
    }
    // Ends the deflate stream; false if zlib failed.
    bool Termina() { return !z_ || Vacia(Z_FINISH); }

    static constexpr std::size_t kLote = 16384;  // a few rows of the widest rectangle

private:
    // Gives the batch to deflate and repeats until it is used up or, with Z_FINISH, until the
    // stream has ended. False means a zlib error, after which the frame is unusable.
    bool Vacia(int modo)
    {
        z_->next_in = lote_;
        z_->avail_in = static_cast<uInt>(usado_);
        usado_ = 0;
        for (;;) {
            // Room for the packed bytes; the packed surface is small, so the
            // frame grows as needed rather than being sized for the worst.
            if (salida_.size() - escrito_ < 4096) salida_.resize(std::max<qsizetype>(2 * salida_.size(), 65536));
            z_->next_out = reinterpret_cast<Bytef*>(salida_.data()) + escrito_;
            z_->avail_out = static_cast<uInt>(salida_.size() - escrito_);
            const int r = deflate(z_, modo);
            escrito_ = salida_.size() - z_->avail_out;
            // The end of the stream: the unused tail is cut off, so the frame's length is exactly
            // what was written.
            if (r == Z_STREAM_END) {
                salida_.resize(escrito_);
                return true;
            }
            // Z_BUF_ERROR only says that no progress was possible this time; the next turn offers
            // more room.
            if (r != Z_OK && r != Z_BUF_ERROR) return false;
            // Deflate may still hold output of its own at this point; it comes out with a later
            // batch or at the end.
            if (modo == Z_NO_FLUSH && z_->avail_in == 0) return true;
        }
    }

    QByteArray& salida_;
    z_stream* z_;
    qsizetype escrito_;  // bytes of salida_ written (the header, then what deflate gave)
    unsigned char lote_[kLote];
    std::size_t usado_ = 0;
};

// The same byte order as the other PonU16, written in place; p must have room for two bytes.
void PonU16(unsigned char* p, std::uint32_t v)
{
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

}  // namespace

// The rectangles are clipped and measured first, because the header needs their count and the body
// its exact size. crudo forces a raw frame.
QByteArray TramaPixeles(const TBitmap32& superficie, const std::vector<TRect>& zona, std::int64_t n, bool crudo)
{
    std::vector<TRect> rects;
    std::size_t bytes = 0;  // of the body, unpacked
    for (TRect r : zona) {
        r.Left = std::max(r.Left, 0);
        r.Top = std::max(r.Top, 0);
        r.Right = std::min(r.Right, TBitmap32::Ancho);
        r.Bottom = std::min(r.Bottom, TBitmap32::Alto);
        // An empty rectangle is left out before counting, so the count in the header matches the
        // body.
        if (r.Left >= r.Right || r.Top >= r.Bottom) continue;
        rects.push_back(r);
        // Eight bytes of header plus four per pixel: a rectangle 10 wide and 3 high adds 8 + 120 =
        // 128.
        bytes += 8 + std::size_t(r.Right - r.Left) * (r.Bottom - r.Top) * 4;
    }
    // One state per thread, so threads can build frames at the same time without a lock.
    static thread_local TCompresor compresor;
    // A frame without rectangles goes raw: it is only its eight bytes of header, and still carries
    // n back to the page.
    const bool empaquetada = !crudo && !rects.empty() && compresor.listo;
    QByteArray b;
    b.append(char(empaquetada ? 3 : 1));
    b.append(char(0));
    PonU16(b, static_cast<std::uint32_t>(rects.size()));
    // A negative n, meaning that no order has brought one yet, goes out as 0. Only the low 32 bits
    // of n travel.
    PonU32(b, static_cast<std::uint32_t>(n < 0 ? 0 : n));
    if (empaquetada) {
        // The unpacked body's length, big-endian, then its zlib stream.
        for (int k = 3; k >= 0; --k) b.append(static_cast<char>((bytes >> (8 * k)) & 0xFF));
        // Clears what the previous frame left in the stream, finished or failed, and keeps the
        // allocated tables.
        deflateReset(&compresor.z);
    }
    TCuerpoTrama cuerpo(b, empaquetada ? &compresor.z : nullptr, bytes);
    for (const TRect& r : rects) {
        const int ancho = r.Right - r.Left;
        unsigned char* h = cuerpo.Pide(8);
        // After clipping, the position and size lie between 0 and the surface's side, so each fits
        // in 16 bits.
        PonU16(h, r.Left);
        PonU16(h + 2, r.Top);
        PonU16(h + 4, ancho);
        PonU16(h + 6, r.Bottom - r.Top);
        for (int y = r.Top; y < r.Bottom; ++y) {
            const TColor32* fila = superficie.PixelRow(y) + r.Left;
            unsigned char* q = cuerpo.Pide(std::size_t(ancho) * 4);
            for (int x = 0; x < ancho; ++x, q += 4) {
                const TColor32 c = fila[x];  // $AARRGGBB; the surface is opaque
                // The page gets red, green, blue and alpha in that order: 0xFF112233 goes out as
                // 11 22 33 FF.
                q[0] = static_cast<unsigned char>(c >> 16);
                q[1] = static_cast<unsigned char>(c >> 8);
                q[2] = static_cast<unsigned char>(c);
                q[3] = 0xFF;
            }
        }
    }
    // The second call has crudo set, so it uses no zlib, cannot fail here again and goes no
    // deeper.
    if (!cuerpo.Termina()) return TramaPixeles(superficie, zona, n, true);  // zlib failed: sent unpacked
    return b;
}

// All the thumbnails share one packed body, each with its student's number and then its pixels.
// This kind has no raw form, so if zlib fails the result is an empty array, which the caller must
// not take for a frame.
QByteArray TramaMiniaturas(const std::vector<TMiniaturaAlumno>& miniaturas)
{
    static thread_local TCompresor compresor;
    QByteArray b;
    b.append(char(4));
    b.append(char(0));
    PonU16(b, static_cast<std::uint32_t>(miniaturas.size()));
    PonU32(b, 0);
    const std::size_t bytes = miniaturas.size() * (4 + std::size_t(LadoMiniatura) * LadoMiniatura * 4);
    for (int k = 3; k >= 0; --k) b.append(static_cast<char>((bytes >> (8 * k)) & 0xFF));
    if (!compresor.listo) return {};
    deflateReset(&compresor.z);
    TCuerpoTrama cuerpo(b, &compresor.z, bytes);
    for (const TMiniaturaAlumno& m : miniaturas) {
        unsigned char* h = cuerpo.Pide(4);
        // The number goes as two halves, low one first, and LeeTramaMiniaturas joins them the same
        // way.
        PonU16(h, m.alumno & 0xFFFF);
        PonU16(h + 2, m.alumno >> 16);
        for (int y = 0; y < LadoMiniatura; ++y) {
            unsigned char* q = cuerpo.Pide(std::size_t(LadoMiniatura) * 4);
            for (int x = 0; x < LadoMiniatura; ++x, q += 4) {
                const TColor32 c = m.pixeles[y * LadoMiniatura + x];
                q[0] = static_cast<unsigned char>(c >> 16);
                q[1] = static_cast<unsigned char>(c >> 8);
                q[2] = static_cast<unsigned char>(c);
                q[3] = 0xFF;
            }
        }
    }
    if (!cuerpo.Termina()) return {};
    return b;
}

// A file frame whose second byte, otherwise the clipboard flag, says instead that the file is for
// the gallery.
QByteArray TramaGaleria(const std::string& nombre, const QByteArray& png)
{
    QByteArray b = TramaFichero(nombre, png, false);
    b[1] = static_cast<char>(DestinoGaleria);
    return b;
}

bool LeeTramaMiniaturas(QByteArrayView trama, std::vector<TMiniaturaAlumno>& miniaturas)
{
    const auto* q = reinterpret_cast<const unsigned char*>(trama.data());
    // Twelve bytes are the header of eight and the unpacked length of four.
    if (trama.size() < 12 || q[0] != 4) return false;
    const std::uint32_t cuantos = U16(q + 2);
    const std::uint32_t l = (std::uint32_t(q[8]) << 24) | (q[9] << 16) | (q[10] << 8) | q[11];
    const std::size_t una = 4 + std::size_t(LadoMiniatura) * LadoMiniatura * 4;
    // The size a zlib stream claims is allocated before it is checked.
    if (cuantos < 1 || cuantos > static_cast<std::uint32_t>(MiniaturasPorTrama) || l != cuantos * una) return false;
    const QByteArray cuerpo = qUncompress(q + 8, trama.size() - 8);
    // A damaged stream unpacks to nothing or to another length, and both fail here. miniaturas is
    // cleared only after this, so a refused frame leaves it as it was.
    if (cuerpo.size() != qsizetype(l)) return false;
    miniaturas.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(cuerpo.constData());
    for (std::uint32_t k = 0; k < cuantos; ++k, p += una) {
        TMiniaturaAlumno m;
        m.alumno = static_cast<int>(U16(p) | (U16(p + 2) << 16));
        for (int i = 0; i < LadoMiniatura * LadoMiniatura; ++i)
            m.pixeles[i] = 0xFF000000u | (std::uint32_t(p[4 + 4 * i]) << 16) | (p[5 + 4 * i] << 8) | p[6 + 4 * i];
        miniaturas.push_back(m);
    }
    return true;
}

// The inner frame follows whole, with its own header, from byte 8 on, so a reader can drop the
// first eight bytes and treat the rest as any other frame.
QByteArray TramaPanel(std::uint8_t panel, int alumno, const QByteArray& trama)
{
    QByteArray b;
    b.reserve(8 + trama.size());
    b.append(char(5));
    b.append(static_cast<char>(panel));
    PonU16(b, 0);
    PonU32(b, static_cast<std::uint32_t>(alumno));
    b.append(trama);
    return b;
}

// No length is written for the data: it runs from the end of the name to the end of the frame.
QByteArray TramaFichero(const std::string& nombre, const QByteArray& datos, bool portapapeles)
{
    QByteArray b;
    b.append(char(2));
    b.append(char(portapapeles ? 1 : 0));
    // The length field has 16 bits, so a longer name is cut to 65535 bytes, and the field and the
    // bytes written agree.
    const std::size_t largo = std::min<std::size_t>(nombre.size(), 0xFFFF);
    PonU16(b, static_cast<std::uint32_t>(largo));
    b.append(nombre.data(), static_cast<qsizetype>(largo));
    b.append(datos);
    return b;
}

// A packed frame is turned into a raw one and read by the same code. n and rects may already hold
// part of a frame when the result is false, so they count only when it is true.
bool LeeTramaPixeles(QByteArrayView trama, std::uint32_t& n, std::vector<TRectPixeles>& rects)
{
    if (trama.size() >= 12 && static_cast<unsigned char>(trama[0]) == 3) {
        // Unpacked into a raw frame first; the length it claims is checked
        // against the largest frame there can be before anything is made.
        const auto* q = reinterpret_cast<const unsigned char*>(trama.data());
        const std::uint32_t l = (std::uint32_t(q[8]) << 24) | (q[9] << 16) | (q[10] << 8) | q[11];
        // The bound is 65535 rectangle headers of 8 bytes plus one full surface: 524280 + 1048576
        // = 1572856 bytes.
        if (l > 0xFFFFu * 8u + 512u * 512u * 4u) return false;
        const QByteArray cuerpo = qUncompress(q + 8, trama.size() - 8);
        if (cuerpo.size() != qsizetype(l)) return false;
        // The first eight bytes keep the count and n; the length after them is left out and the
        // kind becomes 1, so the second call takes the raw path.
        QByteArray cruda = trama.first(8).toByteArray();
        cruda[0] = char(1);
        return LeeTramaPixeles(cruda + cuerpo, n, rects);
    }
    const auto* p = reinterpret_cast<const unsigned char*>(trama.data());
    const std::size_t largo = static_cast<std::size_t>(trama.size());
    if (largo < 8 || p[0] != 1) return false;
    const std::uint32_t cuantos = U16(p + 2);
    n = U16(p + 4) | (U16(p + 6) << 16);
    rects.clear();
    std::size_t i = 8;
    for (std::uint32_t k = 0; k < cuantos; ++k) {
        // i never passes largo, since each advance is checked first, so this unsigned subtraction
        // cannot wrap round.
        if (largo - i < 8) return false;
        const std::uint32_t x = U16(p + i), y = U16(p + i + 2), w = U16(p + i + 4), h = U16(p + i + 6);
        i += 8;
        const std::size_t bytes = std::size_t(w) * h * 4;
        if (largo - i < bytes) return false;
        TRectPixeles r;
        r.r = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), static_cast<std::int32_t>(x + w),
               static_cast<std::int32_t>(y + h)};
        r.rgba.assign(p + i, p + i + bytes);
        i += bytes;
        rects.push_back(std::move(r));
    }
    // Bytes left over after the last rectangle make the frame wrong too.
    return i == largo;
}

// Compact UTF-8. QJsonObject keeps its keys sorted, so "t" need not come first in the text,
// whatever the order it was written in.
QByteArray Json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

QJsonObject Aviso(const std::string& titulo, const std::string& texto)
{
    return {{"t", "aviso"}, {"titulo", QString::fromStdString(titulo)}, {"texto", QString::fromStdString(texto)}};
}

QJsonObject Error(const std::string& texto) { return {{"t", "error"}, {"texto", QString::fromStdString(texto)}}; }

QJsonObject Fin(const char* motivo, const std::string& texto)
{
    return {{"t", "fin"}, {"motivo", motivo}, {"texto", QString::fromStdString(texto)}};
}
