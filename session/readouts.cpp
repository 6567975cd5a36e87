#include "session/readouts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "texts/recursoscadenas.h"

namespace {

// Adds one unit in the last place to a string of decimal digits.
void SumaUno(std::string& digitos)
{
    for (std::size_t i = digitos.size(); i-- > 0;) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return;
        }
        digitos[i] = '0';
    }
    digitos.insert(digitos.begin(), '1');
}

bool CuentaComoMitad(std::string_view caida)
{
    if (caida.empty()) return false;
    if (caida[0] >= '5') return true;
    // 4 then nines up to the digit before the last, which may also be 8.
    const std::size_t k = caida.size();
    if (caida[0] != '4' || k < 3) return false;
    for (std::size_t i = 1; i + 2 < k; ++i)
        if (caida[i] != '9') return false;
    return caida[k - 2] == '9' || caida[k - 2] == '8';
}

}  // namespace

std::string FormatoLectura(double v)
{
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
    const bool negativo = v < 0;
    if (v == 0) return "0.000";

    // 17 significant digits, correctly rounded (halves to even), and the
    // decimal exponent: |v| = d.dddddddddddddddd x 10^e.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 16);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t posE = sci.find('e');
    std::string digitos;
    digitos += sci[0];
    digitos += sci.substr(2, posE - 2);
    const int e = std::atoi(std::string(sci.substr(posE + 1)).c_str());

    // Digits kept: those before the point plus three decimals.
    const long conservar = static_cast<long>(e) + 1 + 3;
    std::string kept;  // the value times 1000, as decimal digits
    if (conservar >= static_cast<long>(digitos.size())) {
        kept = digitos + std::string(static_cast<std::size_t>(conservar) - digitos.size(), '0');
    } else if (conservar <= 0) {
        // Everything is dropped; the dropped part starts with the digits only
        // when nothing but the point separates them from the kept places.
        kept = "0";
        if (conservar == 0 && CuentaComoMitad(digitos)) kept = "1";
    } else {
        kept = digitos.substr(0, static_cast<std::size_t>(conservar));
        if (CuentaComoMitad(std::string_view(digitos).substr(static_cast<std::size_t>(conservar))))
            SumaUno(kept);
    }
    while (kept.size() < 4) kept.insert(kept.begin(), '0');
    std::string salida = negativo ? "-" : "";
    salida += kept.substr(0, kept.size() - 3);
    salida += '.';
    salida += kept.substr(kept.size() - 3);
    return salida;
}

std::optional<double> LeeNumero(std::string_view texto)
{
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);

    // sign? digits [. digits] ([eE] sign? digits)?, with at least one mantissa digit.
    std::size_t i = 0;
    const std::size_t n = texto.size();
    auto digito = [&](std::size_t k) { return k < n && texto[k] >= '0' && texto[k] <= '9'; };
    if (i < n && (texto[i] == '+' || texto[i] == '-')) ++i;
    std::size_t cifras = 0;
    while (digito(i)) { ++i; ++cifras; }
    if (i < n && texto[i] == '.') {
        ++i;
        while (digito(i)) { ++i; ++cifras; }
    }
    if (cifras == 0) return std::nullopt;
    if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
        ++i;
        if (i < n && (texto[i] == '+' || texto[i] == '-')) ++i;
        if (!digito(i)) return std::nullopt;
        while (digito(i)) ++i;
    }
    if (i != n) return std::nullopt;

    // The text is now a plain C-locale number; strtod_l with the C locale
    // reads it correctly rounded whatever the user's locale, saturating to
    // infinity or zero outside the double range.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string copia(texto);
    return strtod_l(copia.c_str(), nullptr, c);
}

std::optional<double> LeeNumeroEscrito(std::string_view texto)
{
    // A comma can only stand where LeeNumero takes the point; a second
    // separator of either kind still makes the text no number.
    std::string conPunto(texto);
    std::replace(conPunto.begin(), conPunto.end(), ',', '.');
    return LeeNumero(conPunto);
}

TComprobacionRadio ComprobacionConstante(std::string_view texto)
{
    TComprobacionRadio r = ComprobacionRadio(texto);
    if (!r.ponDiez) return r;
    // Read again without the ball's limit of 10.
    r.radio = *LeeNumeroEscrito(texto);
    r.ponDiez = false;
    r.mensaje = nullptr;
    if (r.radio > ConstanteMaxima) {
        r.radio = ConstanteMaxima;
        r.ponDiez = true;
        r.campo = "100";
        r.mensaje = econstanteinutilmentegrande;
    }
    return r;
}

TComprobacionRadio ComprobacionRadio(std::string_view texto)
{
    TComprobacionRadio r;
    const std::optional<double> valor = LeeNumeroEscrito(texto);
    if (!valor) {
        r.erroneo = true;
        r.mensaje = eradioinvalido;
        return r;
    }
    r.radioLeido = true;
    r.radio = *valor;
    if (r.radio > 10) {
        r.radio = 10;
        r.ponDiez = true;
        r.mensaje = eradioinutilmentegrande;
    }
    if (!(r.radio >= 0)) {
        r.mensaje = ermayorquecero;
        r.erroneo = true;
    }
    return r;
}
