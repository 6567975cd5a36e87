// A lesson file (.zelvano): what a session must bring back to show the same
// picture, readouts and texts, with the teacher's title and notes, as
// UTF-8 JSON. docs/lesson-format.md is its written description; this is
// the one reader and the one writer.
//
//   EscribeLeccion  TLeccion -> the file's bytes (always a valid lesson)
//   LeeLeccion      bytes -> TLeccion, or one message saying what is wrong
//   EnlaceLeccion / LeccionDeEnlace   the same bytes deflated and base64url,
//                   for the fragment of a link (#leccion=...)
//
// The reader trusts nothing: sizes are bounded before parsing, every field is
// checked for its type and range, names for the catalogue, and a lesson it
// refuses gives no partial result. Unknown fields are ignored; a newer
// version is refused with a message that says so. Points are pixels (the
// world coordinates written beside them are for people and other tools; a
// point given only in world coordinates is rounded to its pixel as the exact
// points dialog rounds it). A figure's radius is written as the session
// holds it; for a kind whose radius is the distance of its pixels, a drawn
// or kept figure's is computed again on reading, so it never disagrees
// with them.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "plane/types.h"
#include "session/figure_colours.h"
#include "session/idioma.h"
#include "session/kept_figures.h"
#include "session/state.h"

// The name in the "formato" field and the version this program writes.
inline constexpr const char* FormatoLeccion = "zelvano-leccion";
inline constexpr int VersionLeccion = 1;
// Bounds of what a reader takes: the file, the texts, the kept figures (as
// many as a legend can list), a link's fragment (what chat programs and
// mail pass on whole).
inline constexpr qsizetype TamanoMaximoLeccion = 1 << 20;
inline constexpr int TituloMaximo = 200;       // characters
inline constexpr int NotasMaximas = 20000;     // characters
inline constexpr int ConservadasMaximas = 500;
inline constexpr int EnlaceMaximo = 8000;      // characters of the fragment's value

// A lesson: the session's lasting state (session/state.h) and the teacher's
// title and notes.
struct TLeccion {
    std::string titulo;  // UTF-8, may be empty
    std::string notas;   // UTF-8, may be empty: shown in the information box
    TEstadoSesion estado;
    friend bool operator==(const TLeccion&, const TLeccion&) = default;
};

// The lesson as a file: indented JSON, the format and version first.
QByteArray EscribeLeccion(const TLeccion& l);

struct TLecturaLeccion {
    std::optional<TLeccion> leccion;
    std::string error;  // one line in the reader's language, when leccion is empty
};
// Reads a lesson file's bytes. The error names what is wrong (the field, the
// value's fault, the limit) but not the file: the caller puts its name first.
TLecturaLeccion LeeLeccion(const QByteArray& bytes, TIdioma idioma = idEspanol);

// The lesson for a link's fragment (deflated, base64url without padding),
// and back. An empty result: the lesson is longer than EnlaceMaximo.
std::string EnlaceLeccion(const TLeccion& l);
TLecturaLeccion LeccionDeEnlace(std::string_view fragmento, TIdioma idioma = idEspanol);
