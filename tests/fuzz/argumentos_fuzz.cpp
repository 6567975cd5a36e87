// Fuzz target for the render tool's command line: the bytes, cut at NUL and
// newline, are the arguments. Whatever they are, reading them does not crash,
// a fault is one short line, and a drawing request names an available metric,
// a figure kind, pixels on the surface, an opaque colour and a .png or .ppm
// (or a lesson file instead of figures; a .zelvano instead of the picture).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "session/catalogue.h"
#include "tools/render_args.h"

namespace {

[[noreturn]] void Rompe(const char* condicion)
{
    std::fprintf(stderr, "no se cumple %s\n", condicion);
    std::abort();
}

#define EXIGE(c) ((c) ? (void)0 : Rompe(#c))

bool EnSuperficie(TPoint p) { return p.X >= 0 && p.Y >= 0 && p.X < 512 && p.Y < 512; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < tamano; ++i) {
        const char c = static_cast<char>(datos[i]);
        if (c == '\0' || c == '\n')
            args.emplace_back();
        else
            args.back() += c;
    }
    const TLecturaArgumentos r = LeeArgumentosRender(args);
    switch (r.peticion) {
    case TLecturaArgumentos::Error:
        EXIGE(!r.error.empty());
        // Every echoed value is cut: a fault stays a short line, whatever was typed.
        EXIGE(r.error.size() < 200);
        for (char c : r.error) EXIGE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        break;
    case TLecturaArgumentos::Dibujar: {
        const TArgumentosRender& a = r.argumentos;
        EXIGE(a.salida == "-" || a.salida.size() > 4 || (a.salida.empty() && a.guardaLeccion.size() > 8));
        if (!a.leccion.empty()) {  // the lesson brings the figures
            EXIGE(!a.metrica && !a.figura && a.siguientes.empty());
            EXIGE(a.hoja != a.metricas.empty());
            break;
        }
        // A sheet names its metrics and draws one figure; a picture, one metric a figure.
        EXIGE(a.hoja ? !a.metricas.empty() && !a.metrica && a.siguientes.empty()
                     : a.metricas.empty() && a.metrica != nullptr);
        EXIGE(a.escala == 1 || a.escala == 2 || a.escala == 4 || a.escala == 8);
        for (std::size_t n = 0; n <= a.siguientes.size(); ++n) {
            const TFiguraRender& f = n == 0 ? a : a.siguientes[n - 1];
            EXIGE(a.hoja || f.metrica != nullptr);
            EXIGE(f.figura);
            EXIGE(EnSuperficie(f.p));
            EXIGE(!f.q || EnSuperficie(*f.q));
            EXIGE((f.color >> 24) == 0xFF);
        }
        break;
    }
    case TLecturaArgumentos::Ayuda:
    case TLecturaArgumentos::Version: break;
    }
    return 0;
}
