// The tooltip of each metric's menu item: the other names the literature
// gives it, so that a student who met one of them finds the metric, and what
// it measures, in one line each (the second line alone where it has no other
// common name). In Spanish, UTF-8, lines separated by "\n"; marked for
// translation in the context "Textos" like the formulas, and shown by every
// front end (session/metric_names.h gives each metric's).
#pragma once

#include <QtGlobal>

inline constexpr const char epistadiscreta[] = QT_TRANSLATE_NOOP("Textos",
    "También llamada métrica trivial.\n"
    "Cada punto está a distancia 1 de cualquier otro.");
inline constexpr const char epistaeuclidea[] = QT_TRANSLATE_NOOP("Textos",
    "También llamada distancia usual o en línea recta (la norma L2).\n"
    "La longitud del segmento recto que une los dos puntos.");
inline constexpr const char epistaascensor[] = QT_TRANSLATE_NOOP("Textos",
    "También llamada métrica del río de la selva (\"jungle river\").\n"
    "Se baja por la vertical de p hasta el eje x, se sigue el eje y se sube por la de q; en una misma vertical, recto.");
inline constexpr const char epistacorreos[] = QT_TRANSLATE_NOOP("Textos",
    "También llamada métrica del ferrocarril francés o de British Rail.\n"
    "Todo viaje entre dos puntos distintos pasa por el origen (la oficina de correos).");
inline constexpr const char epistataxi[] = QT_TRANSLATE_NOOP("Textos",
    "También llamada métrica de Manhattan o de las manzanas (la norma L1).\n"
    "La suma de las diferencias de las coordenadas, como por calles en cuadrícula.");
inline constexpr const char epistaajedrez[] = QT_TRANSLATE_NOOP("Textos",
    "También llamada métrica del máximo, de Chebyshov o del rey (la norma del máximo, aquí por sqrt(2)).\n"
    "La mayor de las diferencias de las coordenadas: las jugadas del rey.");
inline constexpr const char epistahiperbolica[] = QT_TRANSLATE_NOOP("Textos",
    "También llamada semiplano de Poincaré.\n"
    "La geometría hiperbólica en el semiplano superior, y > 0.");
inline constexpr const char epistatierramar[] = QT_TRANSLATE_NOOP("Textos",
    "También llamada métrica del socorrista o del tiempo de viaje (la refracción de Snell).\n"
    "El menor tiempo de viaje, a velocidad 2 donde y <= 0 y a velocidad 1 donde y > 0.");
inline constexpr const char epistameseta[] = QT_TRANSLATE_NOOP("Textos",
    "La euclídea, más 2 entre un punto del cuadrado [-1,1] x [-1,1] y uno de fuera.");
inline constexpr const char epistatoro[] = QT_TRANSLATE_NOOP("Textos",
    "También llamado toro plano.\n"
    "La longitud del camino más corto en el cuadrado [-5,5] x [-5,5] con sus lados opuestos pegados.");
inline constexpr const char epistapuerta[] = QT_TRANSLATE_NOOP("Textos",
    "Un muro a lo largo del eje y con una puerta en el origen.\n"
    "La euclídea a cada lado del muro; para cruzarlo hay que pasar por la puerta.");
inline constexpr const char epistatiraperdida[] = QT_TRANSLATE_NOOP("Textos",
    "Una franja invisible de anchura 2 a lo largo del eje y.\n"
    "La euclídea a cada lado; un camino que cruza el eje y recorre además 2 en horizontal.");
inline constexpr const char epistaradial[] = QT_TRANSLATE_NOOP("Textos",
    "También llamada métrica del ferrocarril francés (SNCF) o de París.\n"
    "Sobre una misma recta por el origen, la euclídea; si no, el viaje pasa por el origen.");
