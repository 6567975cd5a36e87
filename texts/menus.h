// The captions of the menus, items, labels and dialogs, and the menu
// shortcuts, in Spanish, UTF-8: what both front ends show, the window
// (window/*.cpp) and the page that zelvano-web serves (web/texts.cpp). The
// metrics' and figure kinds' captions live in session/catalogue.cpp, the
// texts the session writes in texts/recursoscadenas.h.
//
// A shortcut is in Qt's portable text form ("Ctrl+Shift+C"); "" for none.
#pragma once

// The labels of the readouts and the radius field.
inline constexpr const char eetiquetax[] = "x=";
inline constexpr const char eetiquetay[] = "y=";
inline constexpr const char eetiquetadistancia[] = "Distancia";
inline constexpr const char eetiquetaradio[] = "Radio Bola";
inline constexpr const char eetiquetainformacion[] = "Información";

// The menus, in the order of the menu bar.
inline constexpr const char emenugeneral[] = "General";
inline constexpr const char emenupreferencias[] = "Preferencias";
inline constexpr const char emenumetricas[] = "Métricas";
inline constexpr const char emenuimagen[] = "Imagen";
inline constexpr const char emenuver[] = "Ver";

// "General".
inline constexpr const char eitemsobre[] = "Sobre Zelvano";
inline constexpr const char eitemsalir[] = "Salir";
inline constexpr const char atajosalir[] = "Ctrl+Q";

// "Imagen", in its order (Deshacer and Rehacer are in recursoscadenas.h).
inline constexpr const char atajodeshacer[] = "Ctrl+Z";
inline constexpr const char atajorehacer[] = "Ctrl+Y";
inline constexpr const char atajorehacer2[] = "Ctrl+Shift+Z";
inline constexpr const char eitemguardarimagen[] = "Guardar imagen...";
inline constexpr const char atajoguardarimagen[] = "Ctrl+S";
inline constexpr const char eitemcopiarimagen[] = "Copiar imagen";
inline constexpr const char atajocopiarimagen[] = "Ctrl+Shift+C";
inline constexpr const char eitemhoja[] = "Hoja de métricas...";
inline constexpr const char eitemconservar[] = "Conservar figuras";
inline constexpr const char atajoconservar[] = "Ctrl+R";
inline constexpr const char eitemborrarfiguras[] = "Borrar figuras";
inline constexpr const char atajoborrarfiguras[] = "Ctrl+L";
inline constexpr const char atajomapa[] = "Ctrl+M";  // its caption: emapadistancias
inline constexpr const char eitempuntosexactos[] = "Puntos exactos...";
inline constexpr const char atajopuntosexactos[] = "Ctrl+E";
inline constexpr const char eitemcolorfigura[] = "Color de figura...";
inline constexpr const char eitemaleatorio[] = "Aleatorio";
inline constexpr const char eitemcoloresfijos[] = "Colores fijos";
inline constexpr const char eitemcuadricula[] = "Cuadrícula";

// "Puntos exactos...": the dialog's title, labels, note ("%1" the part of
// the plane the surface shows) and button.
inline constexpr const char etitulopuntosexactos[] = "Puntos exactos";
inline constexpr const char eetiquetapuntox[] = "x =";
inline constexpr const char eetiquetapuntoy[] = "y =";
inline constexpr const char enotapuntos[] =
    "Coordenadas del plano, con punto o coma decimal. Cada punto se lleva al píxel más cercano (%1).";
inline constexpr const char enotaradiofijo[] =
    " La bola de radio fijo solo necesita su centro; el radio es el de Radio Bola.";
inline constexpr const char edibujar[] = "Dibujar";

// "Ver": "%1" is the scale.
inline constexpr const char eitemampliacion[] = "Ampliación %1x";
inline constexpr const char eitemampliar[] = "Ampliar";
inline constexpr const char atajoampliar[] = "Ctrl++";
inline constexpr const char atajoampliar2[] = "Ctrl+=";  // "+" needs Shift on many keyboards
inline constexpr const char eitemreducir[] = "Reducir";
inline constexpr const char atajoreducir[] = "Ctrl+-";

// The dialogs of "Imagen": their titles, the scale choice ("%1" the scale,
// "%2 x %3" the picture's size at it) and what a failure says.
inline constexpr const char etituloguardarimagen[] = "Guardar imagen";
inline constexpr const char etitulohoja[] = "Hoja de métricas";
inline constexpr const char etitulocolorfigura[] = "Color de figura";
inline constexpr const char eescala[] = "Escala:";
inline constexpr const char eopcionescala[] = "%1x  (%2 x %3 píxeles)";
inline constexpr const char esinmemoriaampliada[] = "No hay memoria para la imagen ampliada.";
inline constexpr const char ehojafallida[] = "No se pudo hacer la hoja de métricas:\n\n%1";

// "Sobre Zelvano": the About window's title, name, authors and the lines of
// its box (the version line is eversion).
inline constexpr const char etituloacercade[] = "Acerca de...";
inline constexpr const char enombreprograma[] = "Zelvano";
inline constexpr const char eautor1[] = "Equipo de Zelvano";
inline constexpr const char eautor2[] = "Colaboradores de Zelvano";
inline constexpr const char eacercade[][80] = {
    "Taller de Geometría Métrica Zelvano",
    "Calle del Compás 7, 28000 Madrid",
    "Madrid, España",
    "email: contacto@zelvano.example",
    "Zelvano se distribuye bajo la licencia GNU GPL, versión 3 o posterior.",
};

// The page that zelvano-web serves: its dialogs' buttons, and what it says
// when the connection to the server is gone.
inline constexpr const char eguardar[] = "Guardar";
inline constexpr const char ecancelar[] = "Cancelar";
inline constexpr const char eaceptar[] = "Aceptar";
inline constexpr const char econexionperdida[] = "Se perdió la conexión con el servidor: recargue la página para empezar de nuevo.";
inline constexpr const char eportapapeles[] = "Este navegador no deja copiar imágenes aquí: use Guardar imagen.";
