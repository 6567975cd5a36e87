// Fuzz target for the lesson reader, from a file and from a link: whatever
// the bytes, nothing crashes; a refusal is one line; an accepted lesson has
// every field in its range and is written and read back the same.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "plane/pixel.h"
#include "session/lesson_file.h"

namespace {

[[noreturn]] void Rompe(const char* condicion)
{
    std::fprintf(stderr, "no se cumple %s\n", condicion);
    std::abort();
}

#define EXIGE(c) ((c) ? (void)0 : Rompe(#c))

void Comprueba(const TLecturaLeccion& r)
{
    if (!r.leccion) {
        EXIGE(!r.error.empty());
        EXIGE(r.error.find('\n') == std::string::npos);
        EXIGE(r.error.size() < 600);
        return;
    }
    const TLeccion& l = *r.leccion;
    const TEstadoSesion& e = l.estado;
    EXIGE(e.metrica >= 0 && e.metrica < NumeroDeMetricas);
    EXIGE(e.muestra == msBorrado || (EnLaSuperficie(e.inicial) && EnLaSuperficie(e.final)));
    EXIGE(e.conservadas.size() <= static_cast<std::size_t>(ConservadasMaximas));
    EXIGE(e.conservar || e.conservadas.empty());
    for (const TFiguraConservada& f : e.conservadas) EXIGE(EnLaSuperficie(f.inicial) && EnLaSuperficie(f.final));
    EXIGE(!e.centroMapa || EnLaSuperficie(*e.centroMapa));
    EXIGE(e.pasoMapa > 0);
    const TLecturaLeccion otra = LeeLeccion(EscribeLeccion(l));
    EXIGE(otra.leccion && *otra.leccion == l);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const QByteArray bytes(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
    Comprueba(LeeLeccion(bytes));
    Comprueba(LeccionDeEnlace(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    return 0;
}
