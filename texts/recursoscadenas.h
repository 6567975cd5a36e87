// Every text the program writes into its windows at run time, in Spanish,
// UTF-8. Lines are separated by CR LF with none after the last; every space
// counts (the formulas are laid out for a fixed-width font).
#pragma once

#include "texts/version.h"

inline constexpr const char eversion[] =
    "versión " ZELVANO_VERSION " (Marzo 2014)";

inline constexpr const char einicial[] =
    "Sea  d: R^2 --> R una funcion distancia. Si  p, q son dos puntos de R^2,\r\n"
    "decimos que un punto  x de R^2 pertenece al segmento definido por p  y  q si\r\n"
    "d(p,x) + d(x,q) = d(p,q). Y, si p <> q, decimos que  x pertenece a la linea\r\n"
    "definida por p y q si  x pertenece al segmento definido por p y q; o bien p\r\n"
    "pertenece al definido por x y q; o bien q pertenece al definido por x  y  p.";

inline constexpr const char emetricadiscreta[] =
    "if   p = q    then\r\n"
    "  d(p,q):= 0\r\n"
    "else\r\n"
    "  d(p,q):= 1";

inline constexpr const char emetricaeuclidea[] =
    "e(p,q) = sqrt( (p1-q1)^2 + (p2-q2)^2 )";

inline constexpr const char emetricaascensor[] =
    "if  p1 = q1  then\r\n"
    "  d(p,q):= | p2 - q2 |\r\n"
    "else \r\n"
    "  d(p,q):= | p2 | + | q1 - p1 | + | q2 |";

inline constexpr const char emetricacorreos[] =
    "if   p = q  then\r\n"
    "  d(p,q):= 0\r\n"
    "else\r\n"
    "  d(p,q):= e(0,p) + e(0,q)\r\n"
    "( e  denota la distancia euclidiana )";

inline constexpr const char emetricataxi[] =
    "d(p,q):= | p1 - q1 | + | p2 - q2 |";

inline constexpr const char emetricaajedrez[] =
    "d(p,q):= sqrt(2) * Max ( |p1 - q1| , |p2 - q2| )";

inline constexpr const char emetricahiperbolica[] =
    "if  p1 = q1   then\r\n"
    "  d(p,q):= ln(p2/q2) |\r\n"
    "else begin\r\n"
    "  c := (q2^2 - p2^2 + q1^2 - p1^2) / (2 (q1 -p1));\r\n"
    "  r := sqrt((p1-c)^2 + p2^2);\r\n"
    "  d(p,q):= | ln(q2(p1-c+r)/(p2(q1-c+r)))|\r\n"
    "end;";

inline constexpr const char emetricameseta[] =
    "if  ( |p1|<= 1 and |p2|<= 1 )  xor  ( |q1|<= 1 and |q2|<= 1 )  then\r\n"
    "  d(p,q):= e(p,q)+2\r\n"
    "else \r\n"
    "  d(p,q):= e(p,q)\r\n"
    "( e  denota la distancia euclidiana )";

inline constexpr const char emetricatierramar[] =
    "Tiempo minimo para ir de un punto a otro, siendo 2 la velocidad para y<=0, y 1 para y>0\r\n"
    "Esas velocidades podrian ser las de ir por tierra o por mar.";

inline constexpr const char emetricatoro[] =
    "Se supone que el rectangulo fijado tiene sus lados paralelos identificados para formar un toro llano.";

inline constexpr const char emetricapuerta[] =
    "if (p1<0 and q1>=0) or (q1<0 and p1>=0)  then\r\n"
    "  d(p,q):= e(p,0) + e(q,0) \r\n"
    "else\r\n"
    "  d(p,q):=e(p,q)\r\n"
    "( e  denota la metrica euclidiana )";

inline constexpr const char emetricatiraperdida[] =
    "if  (p1<0 and q1>=0) or (q1 <0 and p1>=0) then\r\n"
    "  d(p,q):= sqrt((|q1-p1|+2)^2 + (p2-q2)^2)\r\n"
    "else \r\n"
    "  d(p,q):= e(p,q)\r\n"
    "( e  denota la metrica euclidiana )";

inline constexpr const char emetricaradial[] =
    "if   p||q  then\r\n"
    "  d(p,q):= e(p,q)\r\n"
    "else\r\n"
    "  d(p,q) = e(p,0) + e(0,q)\r\n"
    "( e  denota la metrica euclidiana )";

inline constexpr const char ebolafijadoradio[] =
    "Se dibuja la bola cuyo radio es el fijado en la ventana 'Radio Bola' y centrada en el punto donde se suelta el raton.";

inline constexpr const char ebolacentropunto[] =
    "Se dibuja la bola centrada en el punto donde se pique el raton por primera vez y cuyo radio es la distancia hasta el punto donde se suelte.";

inline constexpr const char esegmento[] =
    "Se dibuja el segmento que une el punto donde se aprieta el raton con el punto donde se suelta.";

inline constexpr const char elinea[] =
    "Se dibuja la linea determinada por el punto donde se aprieta el raton y el punto donde se suelta.";

inline constexpr const char eradioinvalido[] =
    "Falta o no es valido el valor para el Radio de la bola.";

inline constexpr const char eradioinutilmentegrande[] =
    "10 es el máximo valor permitido para el radio";

inline constexpr const char ermayorquecero[] =
    "El radio de la bola debe ser mayor o igual que cero.";

inline constexpr const char efigurasborradasmarco[] =
    "Figuras conservadas borradas: en el otro marco sus coordenadas serían otros puntos.";

inline constexpr const char eleyendabola[] = "bola r=";

inline constexpr const char eleyendasegmento[] = "segmento";

inline constexpr const char eleyendalinea[] = "línea";
// The distance map: its menu item and its legend.
inline constexpr const char emapadistancias[] = "Mapa de distancias";
inline constexpr const char emapapaso[] = "paso";
inline constexpr const char emapasinfinita[] = "sin distancia finita";
inline constexpr const char emapacalculando[] = "calculando";
inline constexpr const char emapapulse[] = "pulse en el dibujo";
// The undo history: its two items, and the steps they name after
// "Deshacer " or "Rehacer " (a metric's or a figure kind's caption follows
// epasometrica and epasofigura).
inline constexpr const char edeshacer[] = "Deshacer";
inline constexpr const char erehacer[] = "Rehacer";
inline constexpr const char epasoconservar[] = "conservar figura";
inline constexpr const char epasoborrar[] = "borrar figuras";
inline constexpr const char epasoconservarsi[] = "activar Conservar figuras";
inline constexpr const char epasoconservarno[] = "desactivar Conservar figuras";
inline constexpr const char epasometrica[] = "métrica ";
inline constexpr const char epasofigura[] = "figura ";
inline constexpr const char epasomapasi[] = "mostrar el mapa de distancias";
inline constexpr const char epasomapano[] = "quitar el mapa de distancias";
