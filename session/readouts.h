// The number format of the readouts, with "." as the decimal separator
// whatever the user's locale, and the reading of numbers: the program's own
// with ".", the user's typed ones with "." or ",".
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Fixed point with three decimals: "-" for negatives, no thousands separator.
// The double's decimal expansion is first rounded to 17 significant digits
// (halves to even), then to three decimals with halves away from zero, where
// a dropped part 4999...9x (the digit before the last may be 8) counts as a
// half. So 4.98046875 gives 4.980, -4.0625 gives -4.063 and the double
// nearest 0.1235, just below it, gives 0.124.
std::string FormatoLectura(double v);

// A decimal number with optional sign, "." separator and optional exponent,
// blanks around it ignored. Anything else (empty, a comma, letters, "inf",
// "nan") is nullopt. Numbers beyond the double range become +-infinity.
std::optional<double> LeeNumero(std::string_view texto);
// A number as the user types it into a field: LeeNumero's grammar, except
// that its one decimal separator may be "." or "," (so "1,5" is 1.5, while
// "1,5,0", "1.5,0", "1,,5", "," and "1.000,5" are nullopt).
std::optional<double> LeeNumeroEscrito(std::string_view texto);

// The outcome of checking the radius field for the fixed-radius ball.
struct TComprobacionRadio {
    bool erroneo = false;           // pointer events must be refused
    double radio = 0;               // the radius to use (when the text was a number)
    bool radioLeido = false;        // false: the previous radius stays
    const char* mensaje = nullptr;  // text for the information box, or none
    bool ponDiez = false;           // the field must now read the largest value, campo
    const char* campo = "10";
};
// Reads texto with LeeNumeroEscrito.
TComprobacionRadio ComprobacionRadio(std::string_view texto);
// The constant of a locus (the sum or difference of two distances), read the
// same way with its own upper limit: ConstanteMaxima, above every sum of two
// distances between pixels of the surface in any metric.
inline constexpr double ConstanteMaxima = 100;
TComprobacionRadio ComprobacionConstante(std::string_view texto);
