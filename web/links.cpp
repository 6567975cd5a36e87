/*
 * Checks and makes class codes and builds the links that carry them; a public origin goes through
 * DireccionDeOrigen first, and EnlaceDeAlumnos then appends the query.
 */
#include "web/links.h"

#include <QRandomGenerator>
#include <algorithm>

bool ClaseValida(std::string_view clase)
{
    return !clase.empty() && clase.size() <= 32 && std::all_of(clase.begin(), clase.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::string ClaseAlAzar()
{
    static constexpr char kAlfabeto[] = "abcdefghjkmnpqrstuvwxyz23456789";
    std::string r;
    // sizeof counts the closing NUL, so one is taken off: bounded(31) gives 0 to 30.
    for (int i = 0; i < kLetrasClase; ++i) r += kAlfabeto[QRandomGenerator::system()->bounded(int(sizeof kAlfabeto - 1))];
    return r;
}

std::string DireccionDeOrigen(std::string_view origen)
{
    std::string r(origen);
    for (const std::string_view defecto : {std::string_view("https:443"), std::string_view("http:80")}) {
        const std::string_view esquema = defecto.substr(0, defecto.find(':'));
        const std::string puerto = ":" + std::string(defecto.substr(defecto.find(':') + 1));
        if (r.compare(0, esquema.size() + 3, std::string(esquema) + "://") == 0 && r.size() > puerto.size() &&
            r.compare(r.size() - puerto.size(), puerto.size(), puerto) == 0)
            r.resize(r.size() - puerto.size());
    }
    return r + "/";
}

std::string EnlaceDeAlumnos(std::string_view direccion, std::string_view clase)
{
    return std::string(direccion) + "?clase=" + std::string(clase);
}
