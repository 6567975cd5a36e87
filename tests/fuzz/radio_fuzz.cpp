// Fuzz target for the radius field: any text typed into *Radio Bola* is read
// by LeeNumeroEscrito and judged by ComprobacionRadio. Whatever the bytes,
// nothing crashes, and an accepted radius is a real number from 0 to 10 (a
// larger one is cut to 10, never NaN or infinite). The typed reading takes
// all the point-only LeeNumero takes, the same, and a comma only in the
// point's place. The readout format of every number read comes back to
// within half its last decimal.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "session/readouts.h"

namespace {

[[noreturn]] void Rompe(const char* condicion, std::string_view texto)
{
    std::fprintf(stderr, "no se cumple %s con el texto '%.*s'\n", condicion, int(texto.size()), texto.data());
    std::abort();
}

#define EXIGE(c) ((c) ? (void)0 : Rompe(#c, texto))

bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const std::optional<double> v = LeeNumero(texto);

    // A number is digits, a sign, a point, an exponent and blanks around: no
    // comma, no letter but the exponent's, and never NaN.
    if (v) {
        EXIGE(!std::isnan(*v));
        EXIGE(texto.find_first_of("0123456789") != std::string_view::npos);
        EXIGE(texto.find_first_not_of("0123456789+-.eE \t\r\n\f\v") == std::string_view::npos);
    }
    // Blanks around the text change nothing; a minus before an unsigned number negates it.
    const std::string texto_ = std::string(texto);
    EXIGE(LeeNumero(" \t" + texto_ + "\r\n") == v);
    std::string_view recortado = texto;
    while (!recortado.empty() && Blanco(recortado.front())) recortado.remove_prefix(1);
    if (v && recortado[0] != '+' && recortado[0] != '-') EXIGE(LeeNumero("-" + std::string(recortado)) == -*v);

    // As typed: what LeeNumero reads, read the same; a comma stands alone,
    // in a text of digits, signs, one separator, an exponent and blanks.
    const std::optional<double> w = LeeNumeroEscrito(texto);
    if (v) EXIGE(w == v);
    if (w) {
        EXIGE(!std::isnan(*w));
        EXIGE(texto.find_first_not_of("0123456789+-.,eE \t\r\n\f\v") == std::string_view::npos);
        const auto separadores = std::count(texto.begin(), texto.end(), '.') + std::count(texto.begin(), texto.end(), ',');
        EXIGE(separadores <= 1);
        if (!v) EXIGE(separadores == 1 && texto.find(',') != std::string_view::npos);
    }

    const TComprobacionRadio r = ComprobacionRadio(texto);
    EXIGE(r.radioLeido == w.has_value());
    EXIGE(r.erroneo == !(w && *w >= 0));
    EXIGE(r.ponDiez == (w && *w > 10));
    EXIGE((r.mensaje != nullptr) == (r.erroneo || r.ponDiez));
    if (!r.erroneo) {
        EXIGE(std::isfinite(r.radio));
        EXIGE(r.radio >= 0 && r.radio <= 10);
        EXIGE(r.radio == (r.ponDiez ? 10 : *w));
    }

    // Three decimals, rounded: back within half a thousandth (where a double
    // still has that resolution) plus the 17-digit rounding that comes first.
    // A dropped part 48x or 4 9...9 x also counts as a half, so the readout
    // may move up to 0.00052 (from 0.00048) rather than 0.0005.
    if (v && std::isfinite(*v)) {
        const std::optional<double> leido = LeeNumero(FormatoLectura(*v));
        EXIGE(leido.has_value());
        if (std::fabs(*v) < 1e12) EXIGE(std::fabs(*leido - *v) <= 0.00052 * (1 + 1e-9) + std::fabs(*v) * 1e-15);
    }
    return 0;
}
