// Every text the program writes into its windows at run time, in Spanish,
// UTF-8. Lines are separated by CR LF with none after the last; every space
// counts (the formulas are laid out for a fixed-width font).
//
// Each is marked for translation in the context "Textos" and translated
// where it is shown (session/idioma.h); the constants themselves are the
// Spanish source, and their translations keep the formulas' mathematics and
// layout, translating only the words.
#pragma once

#include <QtGlobal>

#include "texts/version.h"

// The compiler joins these adjacent literals, so ZELVANO_VERSION has to be a macro for a string
// literal. The joined text changes with the version and is not marked for translation;
// eversionplantilla carries the same words with %1, and the two have to be edited together.
inline constexpr const char eversion[] =
    "versión " ZELVANO_VERSION " (Marzo 2014)";
// The same line for translation: %1 is ZELVANO_VERSION.
inline constexpr const char eversionplantilla[] = QT_TRANSLATE_NOOP("Textos", "versión %1 (Marzo 2014)");

// The Spanish source is also the key its translation is found by, so mending a word or an accent
// loses the translation until the catalogue has the new text. An example of the definition, with
// the euclidean distance: p = (0,0), q = (2,0) and x = (1,0) give 1 + 1 = 2, so x is in the
// segment.
inline constexpr const char einicial[] =
    QT_TRANSLATE_NOOP("Textos", "Sea  d: R^2 --> R una funcion distancia. Si  p, q son dos puntos de R^2,\r\n"
    "decimos que un punto  x de R^2 pertenece al segmento definido por p  y  q si\r\n"
    "d(p,x) + d(x,q) = d(p,q). Y, si p <> q, decimos que  x pertenece a la linea\r\n"
    "definida por p y q si  x pertenece al segmento definido por p y q; o bien p\r\n"
    "pertenece al definido por x y q; o bien q pertenece al definido por x  y  p.");

// With this distance a third point x gives 1 + 1 = 2 and not 1, so the segment of two different
// points is just its two ends.
inline constexpr const char emetricadiscreta[] =
    QT_TRANSLATE_NOOP("Textos", "if   p = q    then\r\n"
    "  d(p,q):= 0\r\n"
    "else\r\n"
    "  d(p,q):= 1");

// The formulas below that mention e mean this distance: (0,0) and (3,4) give sqrt(9 + 16) = 5.
inline constexpr const char emetricaeuclidea[] =
    QT_TRANSLATE_NOOP("Textos", "e(p,q) = sqrt( (p1-q1)^2 + (p2-q2)^2 )");

// For p = (1,2) and q = (4,3) this gives 2 + 3 + 3 = 8. The first case is needed because (1,2) and
// (1,3) are 1 apart, while the sum would say 2 + 0 + 3 = 5.
inline constexpr const char emetricaascensor[] =
    QT_TRANSLATE_NOOP("Textos", "if  p1 = q1  then\r\n"
    "  d(p,q):= | p2 - q2 |\r\n"
    "else \r\n"
    "  d(p,q):= | p2 | + | q1 - p1 | + | q2 |");

// Without the first case a point away from the origin would be at distance 2 e(0,p) from itself.
// Two points on one ray still add up: (3,4) and (6,8) give 5 + 10 = 15, where emetricaradial gives
// 5.
inline constexpr const char emetricacorreos[] =
    QT_TRANSLATE_NOOP("Textos", "if   p = q  then\r\n"
    "  d(p,q):= 0\r\n"
    "else\r\n"
    "  d(p,q):= e(0,p) + e(0,q)\r\n"
    "( e  denota la distancia euclidiana )");

inline constexpr const char emetricataxi[] =
    QT_TRANSLATE_NOOP("Textos", "d(p,q):= | p1 - q1 | + | p2 - q2 |");

// (0,0) and (3,1) give sqrt(2) * 3, about 4.24. The factor makes the diagonal step (1,1) cost its
// euclidean length, and the step (1,0) cost as much.
inline constexpr const char emetricaajedrez[] =
    QT_TRANSLATE_NOOP("Textos", "d(p,q):= sqrt(2) * Max ( |p1 - q1| , |p2 - q2| )");

// c is the centre, on the x axis, of the circle through p and q, and r its radius; the first case
// avoids dividing by q1 - p1 = 0. For p = (0,1) and q = (1,1): c = 0.5, r is about 1.118 and d =
// |ln(0.618 / 1.618)|, about 0.96.
inline constexpr const char emetricahiperbolica[] =
    QT_TRANSLATE_NOOP("Textos", "if  p1 = q1   then\r\n"
    "  d(p,q):= | ln(p2/q2) |\r\n"
    "else begin\r\n"
    "  c := (q2^2 - p2^2 + q1^2 - p1^2) / (2 (q1 -p1));\r\n"
    "  r := sqrt((p1-c)^2 + p2^2);\r\n"
    "  d(p,q):= | ln(q2(p1-c+r)/(p2(q1-c+r)))|\r\n"
    "end;");

// The xor adds the 2 only when exactly one point is in the square: (0,0) and (3,4) give 5 + 2 = 7.
// The edge counts as inside.
inline constexpr const char emetricameseta[] =
    QT_TRANSLATE_NOOP("Textos", "if  ( |p1|<= 1 and |p2|<= 1 )  xor  ( |q1|<= 1 and |q2|<= 1 )  then\r\n"
    "  d(p,q):= e(p,q)+2\r\n"
    "else \r\n"
    "  d(p,q):= e(p,q)\r\n"
    "( e  denota la distancia euclidiana )");

// From (0,-2) to (0,1) the time is 2/2 + 1/1 = 2.
inline constexpr const char emetricatierramar[] =
    QT_TRANSLATE_NOOP("Textos", "Tiempo minimo para ir de un punto a otro, siendo 2 la velocidad para y<=0, y 1 para y>0\r\n"
    "Esas velocidades podrian ser las de ir por tierra o por mar.");

// In the square [-5,5] x [-5,5], (-4,0) and (4,0) are 2 apart across the joined sides, not 8.
inline constexpr const char emetricatoro[] =
    QT_TRANSLATE_NOOP("Textos", "Se supone que el rectangulo fijado tiene sus lados paralelos identificados para formar un toro llano.");

// (-3,4) and (3,4) are 5 + 5 = 10 apart, not 6. The >= puts the points of the y axis itself on the
// right-hand side.
inline constexpr const char emetricapuerta[] =
    QT_TRANSLATE_NOOP("Textos", "if (p1<0 and q1>=0) or (q1<0 and p1>=0)  then\r\n"
    "  d(p,q):= e(p,0) + e(q,0) \r\n"
    "else\r\n"
    "  d(p,q):=e(p,q)\r\n"
    "( e  denota la metrica euclidiana )");

// (-0.5,0) and (0.5,4) give sqrt((1 + 2)^2 + 4^2) = 5.
inline constexpr const char emetricatiraperdida[] =
    QT_TRANSLATE_NOOP("Textos", "if  (p1<0 and q1>=0) or (q1 <0 and p1>=0) then\r\n"
    "  d(p,q):= sqrt((|q1-p1|+2)^2 + (p2-q2)^2)\r\n"
    "else \r\n"
    "  d(p,q):= e(p,q)\r\n"
    "( e  denota la metrica euclidiana )");

// p||q means that both lie on one line through the origin: (3,4) and (6,8) give 5, but (3,4) and
// (-4,3) give 5 + 5 = 10.
inline constexpr const char emetricaradial[] =
    QT_TRANSLATE_NOOP("Textos", "if   p||q  then\r\n"
    "  d(p,q):= e(p,q)\r\n"
    "else\r\n"
    "  d(p,q) = e(p,0) + e(0,q)\r\n"
    "( e  denota la metrica euclidiana )");

inline constexpr const char ebolafijadoradio[] =
    QT_TRANSLATE_NOOP("Textos", "Se dibuja la bola cuyo radio es el fijado en la ventana 'Radio Bola' y centrada en el punto donde se suelta el raton.");

inline constexpr const char ebolacentropunto[] =
    QT_TRANSLATE_NOOP("Textos", "Se dibuja la bola centrada en el punto donde se pique el raton por primera vez y cuyo radio es la distancia hasta el punto donde se suelte.");

inline constexpr const char esegmento[] =
    QT_TRANSLATE_NOOP("Textos", "Se dibuja el segmento que une el punto donde se aprieta el raton con el punto donde se suelta.");

inline constexpr const char elinea[] =
    QT_TRANSLATE_NOOP("Textos", "Se dibuja la linea determinada por el punto donde se aprieta el raton y el punto donde se suelta.");

inline constexpr const char eradioinvalido[] =
    QT_TRANSLATE_NOOP("Textos", "Falta o no es valido el valor para el Radio de la bola.");

// The limit is written into the text, with no placeholder, so another limit needs a new source
// text and new translations.
inline constexpr const char eradioinutilmentegrande[] =
    QT_TRANSLATE_NOOP("Textos", "10 es el máximo valor permitido para el radio");

inline constexpr const char econstanteinutilmentegrande[] =
    QT_TRANSLATE_NOOP("Textos", "100 es el máximo valor permitido para la constante, más que cualquier suma de dos distancias en el dibujo");

inline constexpr const char ermayorquecero[] =
    QT_TRANSLATE_NOOP("Textos", "El radio de la bola debe ser mayor o igual que cero.");

// The 64 is spelled out here, while tools/render_args.cpp fills its own message from
// SitiosMaximos. A change of limit has to reach this text, enotasitio and UsoRender by hand.
inline constexpr const char esitiosmaximos[] =
    QT_TRANSLATE_NOOP("Textos", "64 es el máximo número de sitios: Borrar figuras los quita, Deshacer quita el último.");
inline constexpr const char efigurasborradasmarco[] =
    QT_TRANSLATE_NOOP("Textos", "Figuras conservadas borradas: en el otro marco sus coordenadas serían otros puntos.");

inline constexpr const char eleyendabola[] = QT_TRANSLATE_NOOP("Textos", "bola r=");

inline constexpr const char eleyendasegmento[] = QT_TRANSLATE_NOOP("Textos", "segmento");

inline constexpr const char eleyendalinea[] = QT_TRANSLATE_NOOP("Textos", "línea");
// The distance map: its menu item and its legend.
inline constexpr const char emapadistancias[] = QT_TRANSLATE_NOOP("Textos", "Mapa de distancias");
inline constexpr const char emapapaso[] = QT_TRANSLATE_NOOP("Textos", "paso");
inline constexpr const char emapasinfinita[] = QT_TRANSLATE_NOOP("Textos", "sin distancia finita");
inline constexpr const char emapacalculando[] = QT_TRANSLATE_NOOP("Textos", "calculando");
inline constexpr const char emapapulse[] = QT_TRANSLATE_NOOP("Textos", "pulse en el dibujo");
// The undo history: its two items, and the steps they name after
// "Deshacer " or "Rehacer " (%1 in epasometrica and epasofigura is the
// metric's or the figure kind's caption).
inline constexpr const char edeshacer[] = QT_TRANSLATE_NOOP("Textos", "Deshacer");
inline constexpr const char erehacer[] = QT_TRANSLATE_NOOP("Textos", "Rehacer");
// The steps from here on begin in lower case because they follow the verb: "Deshacer conservar
// figura".
inline constexpr const char epasoconservar[] = QT_TRANSLATE_NOOP("Textos", "conservar figura");
inline constexpr const char epasoborrar[] = QT_TRANSLATE_NOOP("Textos", "borrar figuras");
inline constexpr const char epasositio[] = QT_TRANSLATE_NOOP("Textos", "añadir sitio");
inline constexpr const char epasoconservarsi[] = QT_TRANSLATE_NOOP("Textos", "activar Conservar figuras");
inline constexpr const char epasoconservarno[] = QT_TRANSLATE_NOOP("Textos", "desactivar Conservar figuras");
inline constexpr const char epasometrica[] = QT_TRANSLATE_NOOP("Textos", "métrica %1");
inline constexpr const char epasofigura[] = QT_TRANSLATE_NOOP("Textos", "figura %1");
inline constexpr const char epasomapasi[] = QT_TRANSLATE_NOOP("Textos", "mostrar el mapa de distancias");
inline constexpr const char epasomapano[] = QT_TRANSLATE_NOOP("Textos", "quitar el mapa de distancias");
// Steps that bring back the whole state: a lesson opened, a new lesson.
inline constexpr const char epasoleccion[] = QT_TRANSLATE_NOOP("Textos", "abrir lección");
inline constexpr const char epasoleccionnueva[] = QT_TRANSLATE_NOOP("Textos", "lección nueva");
