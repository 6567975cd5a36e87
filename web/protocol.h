// The messages between the page and zelvano-web over one WebSocket (at
// /sesion for a student's page, /profesor for the teacher's). The
// page sends JSON text, one order per message; the server answers with JSON
// text for texts and readouts, and binary frames for pixels and files.
//
// Page to server: {"t": KIND, ...fields, "n": NUMBER}. "n", optional, is the
// page's own count of what it sent (an integer 0 to 2^53); the server echoes
// the newest one it has carried out in every pixel frame, so the page (and a
// test, and the benchmark) knows when the picture has caught up.
//   pisar {x, y}             press of the pointer on pixel (x, y) of the surface
//   mover {x, y, boton}      pointer move, boton: the left button is held
//   soltar {x, y}            release
//   metrica {m}, figura {f}  a choice of "Métricas" (the metric's index) or "Preferencias"
//   radio {texto}            the text of the radius field, as typed
//   conservar {si}, mapa {si}, cuadricula {si}, borrarFiguras, deshacer, rehacer
//   color {modo}             "aleatorio", "fijos" or "elegido"; with "elegido", {rgb: "#rrggbb"}
//   guardar {escala}, hoja {escala}, copiar   pictures the server draws and sends back as files
//   puntos {textos, dibujar}  "Puntos exactos...": the four texts x1, y1, x2, y2
//                            read in the current frame; with dibujar, the drag
//                            through their pixels when they are all right
//   idioma {idioma}          the page's language, "es" or "en": the texts come
//                            again in it, and the session speaks it
//   codigo {texto}           the class code, when the server asked for it
//   The lesson (session/lesson_file.h). A lesson file, a link's fragment and
//   the notes are longer than a message: they come first as pieces, each
//   trozo {k, texto} (k counts from 0, a k of 0 starts again; texto at most
//   LongitudMaximaTrozo characters of base64, or of base64url for a link,
//   all of them at most TextoLeccionMaximo), then the order that uses them,
//   which names how many it expects ("trozos"):
//   abrirLeccion {trozos, nombre}  opens the lesson whose file's bytes the
//                            pieces hold in base64; nombre, the file's name,
//                            goes first in a refusal's notice
//   abrirEnlace {trozos}     opens the lesson of a link's #leccion= fragment
//   textosLeccion {titulo, trozos}  the lesson's title, and its notes: UTF-8
//                            in base64 in the pieces (none: no notes)
//   nuevaLeccion, notas {si} a new lesson; the information box shows the notes
//   guardarLeccion           the lesson file, sent back as a file frame
//   enlace                   the link's fragment, sent back as "enlace"
//   ejemplo {nombre}         General > "Lecciones de ejemplo": the example lesson of
//                            that name in the catalogue (session/example_lessons.h;
//                            a name, never a path), which the server reads from its
//                            installed files and opens in the session's language
//   nombre {texto}           a student's name or nickname for the teacher's
//                            panel (up to 64 bytes, no control characters;
//                            empty: "Estudiante N", N the joining order)
// The teacher's page (/profesor) sends the same, and besides (a student's
// page sending any of these gets an error and nothing else):
//   clave {texto}            the teacher key, first of all: nothing of the
//                            class comes before it; a wrong one is answered
//                            {"t":"clave", texto}, slowed for the whole
//                            address, and the fifth closes the connection
//   mirar {alumno}           the student's surface at full size in the
//                            "look closer" panel, live; -1 closes it
//   mostrar {alumno, anonimo}  "Mostrar a la clase": the student's surface (0:
//                            the teacher's own) on every student's page, live,
//                            with its name unless anonimo; -1 stops it
//   pausar {si}              freezes (or frees) every student's input
//   enviarLeccion            the teacher's current lesson onto every
//                            student's surface, one undo step for each
//   trozoLeccion {datos, fin}  a lesson file for every student's surface
//                            instead, in pieces: datos, base64 of at most
//                            TrozoLeccionMaximo bytes; with fin the file is
//                            whole (at most TamanoMaximoLeccion), checked, and
//                            sent (a bad one answered with an error and sent
//                            to no one); pieces count only in the page's
//                            message rate
//   instantanea {alumno}     the surface (0: the teacher's own) into the
//                            gallery, anonymous (the last GaleriaMaxima kept)
//   galeria {como}           the gallery to download: "hoja", one picture
//                            (session/snapshot_sheet.h); "lecciones", each
//                            snapshot as a lesson file
// Students are numbered from 1 in the order they joined; at most AlumnoMaximo.
// Teacher orders are rate-limited apart (OrdenesProfesorPorSegundo).
// The WebSocket's address may carry ?idioma=es|en, the page's language from
// its first message on (the server's own notices included).
// Coordinates are pixels of the 512 x 512 surface and may lie off it (a drag
// leaving the surface) within -32768..32767; a press lies on it.
//
// Server to page, text: {"t":"textos", ...} first, and again after each
// idioma: every caption the page shows, the menus among them (web/texts.h);
// {"t":"estado", ...} the readouts and choices that changed ("leccion":
// {titulo, notas, sinGuardar} when the lesson's did), and "menus",
// the items checked and disabled and the captions that changed
// (EstadoDeMenus, web/texts.h), whenever any of them did; {"t":"aviso", titulo, texto} a refusal to show in a dialog;
// {"t":"error", texto} a message the server could not accept; {"t":"puntos",
// ...} what "Puntos exactos..." shows for the texts sent (web/page_session.h);
// {"t":"enlace", fragmento} the value for a link's #leccion=, or
// {"t":"enlace", largo: true, texto} the lesson is too long for a link
// (texto says so); a refused lesson, file or link, is an "aviso";
// {"t":"codigo", texto} the server wants the class code before the session
// starts (texto says so, or that the last one was wrong); {"t":"fin",
// motivo, texto} the server is closing the connection on purpose: motivo
// "completa" (no room for another page), "inactiva" (nothing sent for too
// long), "parada" (the server stops), "codigo" (too many wrong codes),
// "abuso" (a limit broken); the page then offers a new session rather than
// reconnecting by itself.
//
// To the teacher's page only: {"t":"clase", alumnos: [{alumno, nombre,
// metrica, figura (the menu items' captions), estado: "dibujando" (an order
// in the last 2 s), "quieto" or "desconectado"}], pausada, mostrando
// (alumno or -1), mirando (alumno or -1)} whenever any of it changed, at
// most at each refresh; {"t":"lecturas", alumno, coordenadas, distancia,
// radioBola, informacion} the readouts of the student looked at.
// To students' pages: {"t":"pausa", si, texto} the class paused ("mira a la
// pizarra") or resumed: the page takes no input meanwhile and the server
// drops it; {"t":"pizarra", activa, nombre} a surface shown to the class
// (nombre empty when anonymous) starts or stops; {"t":"aviso"...}.
//
// Server to page, binary, little-endian:
//   pixels: u8 1, u8 0, u16 count, u32 n (the echo, modulo 2^32), then count
//           rectangles, each u16 x, y, w, h and w*h pixels row by row, 4 bytes
//           R, G, B, A each (the order of a canvas's ImageData), opaque.
//           One frame ends every batch of orders carried out, even with no
//           rectangle, so it also says "done up to n".
//   packed pixels: u8 3, u8 0, u16 count, u32 n, then u32 big-endian L and a
//           zlib stream (deflate, level 1) of the L bytes that follow the
//           header of a pixels frame. Frames with rectangles go packed: about
//           60 times fewer bytes than raw, and 6 times faster to make than PNG
//           of the same rectangles for a third of its bytes; the page unpacks
//           them with the browser's DecompressionStream("deflate").
//   thumbnails (teacher only): u8 4, u8 0, u16 count (1 to
//           MiniaturasPorTrama), u32 0, u32 big-endian
//           L and the zlib stream of L bytes: count times u32 alumno and
//           128 x 128 pixels R, G, B, A, row by row. Pixel (i, j) is the
//           average of the surface's 4 x 4 block (4i..4i+3, 4j..4j+3), each
//           channel's sum s of 16 giving s / 16 rounded to nearest, halves
//           to even (web/thumbnail.h). Each student's thumbnail goes only
//           when it changed, every 250 ms at most.
//   panel:  u8 5, u8 panel (1: the teacher's "look closer"; 2: the surface
//           shown to the class, on a student's page), u16 0, u32 alumno
//           (0: the teacher's), then a pixels frame (kind 1 or 3) of that
//           surface: the first one whole, then what changed.
//   file:   u8 2, u8 destination (0 a download, 1 the clipboard, 2 the
//           teacher's gallery: a snapshot's PNG to show), u16 name
//           length, the name (UTF-8), then the file's bytes (a PNG, or a
//           lesson file: the name ends in .zelvano).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plane/types.h"
#include "session/command.h"
#include "session/lesson_file.h"
#include "web/thumbnail.h"

// One order of the page, checked: every field present, of its type and in
// its range.
struct TOrden {
    enum TTipo {
        Pisar, Mover, Soltar, Metrica, Figura, Radio, Conservar, BorrarFiguras, Mapa, Cuadricula,
        Deshacer, Rehacer, Color, Guardar, Hoja, Copiar, Puntos, Idioma, Codigo, Ejemplo, Nombre,
        Trozo, AbrirLeccion, AbrirEnlace, TextosLeccion, NuevaLeccion, Notas, GuardarLeccion, Enlace,
        // The teacher's.
        Clave, Mirar, Mostrar, Pausar, EnviarLeccion, Instantanea, Galeria, TrozoLeccion,
        // The server's own, never read from a page: a lesson's bytes (texto)
        // the teacher sent, opened on a student's session.
        LeccionEnviada,
    } tipo = Mover;
    TPoint p{};            // Pisar, Mover, Soltar
    bool boton = false;    // Mover
    int valor = 0;         // Metrica (TMetrica), Figura (TTipoFigura), Color (TModoColor), Guardar and Hoja (scale),
                           // Idioma (TIdioma), Ejemplo (its place in the catalogue), Trozo (k),
                           // AbrirLeccion, AbrirEnlace and TextosLeccion (trozos),
                           // Mirar, Mostrar and Instantanea (the student), Galeria (1: as lessons)
    bool si = false;       // Conservar, Mapa, Cuadricula, Notas, Pausar; Mostrar: anonymous; TrozoLeccion: the last
    // Radio, Codigo, Trozo, Ejemplo, Nombre, Clave, LeccionEnviada; TrozoLeccion: the bytes
    // (decoded); AbrirLeccion, AbrirEnlace and TextosLeccion: their pieces
    // joined, put there by the connection (empty as LeeOrden reads them)
    std::string texto;
    std::string titulo;    // TextosLeccion: the title; AbrirLeccion: the file's name
    std::vector<std::string> textos;  // Puntos: x1, y1, x2, y2
    bool dibujar = false;  // Puntos
    TColor32 color = 0;    // Color with "elegido"
    std::int64_t n = -1;   // the page's count, -1 when it sent none
};

// Whether the order carries a lesson's pieces once the connection joined them.
inline bool LlevaTrozos(const TOrden& o)
{
    return o.tipo == TOrden::AbrirLeccion || o.tipo == TOrden::AbrirEnlace || o.tipo == TOrden::TextosLeccion;
}

// The longest message the server ever reads (a server may set a lower
// limit); a radius text, a class code and a typed coordinate at most these.
inline constexpr int LongitudMaximaMensaje = 4096;
inline constexpr int LongitudMaximaRadio = 256;
inline constexpr int LongitudMaximaCoordenada = 64;
inline constexpr int LongitudMaximaCodigo = 256;
// A piece of a lesson, and all the pieces of one (the base64 of the largest
// lesson file, which is longer than the notes' and a link's).
inline constexpr int LongitudMaximaTrozo = 3072;
inline constexpr int TextoLeccionMaximo = static_cast<int>(4 * ((TamanoMaximoLeccion + 2) / 3));
static_assert(EnlaceMaximo <= TextoLeccionMaximo && 4 * (4 * NotasMaximas + 2) / 3 <= TextoLeccionMaximo);
inline constexpr int TrozosMaximos = (TextoLeccionMaximo + LongitudMaximaTrozo - 1) / LongitudMaximaTrozo;
// The name of a lesson file, as a refusal quotes it.
inline constexpr int LongitudMaximaNombre = 255;
// A student's name.
inline constexpr int LongitudMaximaNombreAlumno = 64;
inline constexpr int AlumnoMaximo = 1 << 30;
// Snapshots a class's gallery keeps (the oldest go first).
inline constexpr int GaleriaMaxima = 24;
// The bytes of a lesson file one trozoLeccion carries at most (its base64
// fits a message).
inline constexpr int TrozoLeccionMaximo = 2400;
// Teacher orders a second (a burst of twice as many passes): a click each.
inline constexpr int OrdenesProfesorPorSegundo = 10;

// Whether an order is the teacher's alone.
inline bool EsDelProfesor(const TOrden& o)
{
    return o.tipo == TOrden::Clave || o.tipo == TOrden::Mirar || o.tipo == TOrden::Mostrar ||
           o.tipo == TOrden::Pausar || o.tipo == TOrden::EnviarLeccion || o.tipo == TOrden::Instantanea ||
           o.tipo == TOrden::Galeria || o.tipo == TOrden::TrozoLeccion;
}

// The order of a text message, or a one-line reason (in Spanish, for the
// page) why it is refused.
std::variant<TOrden, std::string> LeeOrden(QByteArrayView mensaje);

// The session's command an order is (session/command.h), or nullopt for
// what the page asks of the server itself: pictures, "Puntos exactos..."
// (whose drag is a command once its texts are read), the class code, an
// example lesson (a command once its file is read), the lesson's file and
// link, its pieces. The lesson's orders read texto as the connection joined
// it (base64 that is no base64: an empty file).
std::optional<TComando> ComandoDeOrden(const TOrden& o);
// The bytes of base64 text, or empty when it is none.
std::string DeBase64(const std::string& texto);

// Whether b may take the place of a waiting order a: both moves with the
// same button state, so that only the newest position need be drawn.
bool SeFunden(const TOrden& a, const TOrden& b);

// A pixels frame for rectangles of superficie (clipped to it), echoing n:
// packed when there is any rectangle, unless crudo.
QByteArray TramaPixeles(const class TBitmap32& superficie, const std::vector<TRect>& zona, std::int64_t n,
                        bool crudo = false);
// A thumbnails frame (empty if zlib failed), and read back.
struct TMiniaturaAlumno {
    int alumno = 0;
    std::array<TColor32, LadoMiniatura * LadoMiniatura> pixeles{};
};
QByteArray TramaMiniaturas(const std::vector<TMiniaturaAlumno>& miniaturas);
bool LeeTramaMiniaturas(QByteArrayView trama, std::vector<TMiniaturaAlumno>& miniaturas);
// The thumbnails one frame carries at most: a worker's task packs so many, so
// that none holds a worker long while the class drags (and a reader never
// unpacks more than half a megabyte).
inline constexpr int MiniaturasPorTrama = 8;
// A panel frame: trama (a pixels frame of alumno's surface) for that panel.
inline constexpr std::uint8_t PanelMirar = 1, PanelPizarra = 2;
QByteArray TramaPanel(std::uint8_t panel, int alumno, const QByteArray& trama);
// A file frame.
QByteArray TramaFichero(const std::string& nombre, const QByteArray& datos, bool portapapeles);
inline constexpr std::uint8_t DestinoGaleria = 2;
QByteArray TramaGaleria(const std::string& nombre, const QByteArray& png);
// What TramaPixeles wrote, packed or not, read back (for tests and the
// benchmark): false on a malformed frame.
struct TRectPixeles {
    TRect r;
    std::vector<std::uint8_t> rgba;
};
bool LeeTramaPixeles(QByteArrayView trama, std::uint32_t& n, std::vector<TRectPixeles>& rects);

// A JSON object as one compact text message.
QByteArray Json(const QJsonObject& o);
QJsonObject Aviso(const std::string& titulo, const std::string& texto);
QJsonObject Error(const std::string& texto);
// {"t":"fin", motivo, texto}: why the server closes this connection.
QJsonObject Fin(const char* motivo, const std::string& texto);
