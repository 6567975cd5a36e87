// The captions of the menus, items, labels and dialogs, and the menu
// shortcuts, in Spanish, UTF-8: what both front ends show, the window
// (window/*.cpp) and the page that zelvano-web serves (web/texts.cpp). The
// menus themselves, their items in order with these captions and
// shortcuts, are the menu model (session/menu_model.h). The metrics' and
// figure kinds' captions live in session/catalogue.cpp, the texts the
// session writes in texts/recursoscadenas.h.
//
// A shortcut is in Qt's portable text form ("Ctrl+Shift+C"); "" for none.
// The captions are the Spanish sources, marked for translation in the
// context "Menus" and translated where they are shown (session/idioma.h);
// shortcuts are the same in every language.
#pragma once

#include <QtGlobal>

// The labels of the readouts and the radius field.
inline constexpr const char eetiquetax[] = QT_TRANSLATE_NOOP("Menus", "x=");
inline constexpr const char eetiquetay[] = QT_TRANSLATE_NOOP("Menus", "y=");
inline constexpr const char eetiquetadistancia[] = QT_TRANSLATE_NOOP("Menus", "Distancia");
inline constexpr const char eetiquetaradio[] = QT_TRANSLATE_NOOP("Menus", "Radio Bola");
inline constexpr const char eetiquetainformacion[] = QT_TRANSLATE_NOOP("Menus", "Información");

// The menus, in the order of the menu bar.
inline constexpr const char emenugeneral[] = QT_TRANSLATE_NOOP("Menus", "General");
inline constexpr const char emenupreferencias[] = QT_TRANSLATE_NOOP("Menus", "Preferencias");
inline constexpr const char emenumetricas[] = QT_TRANSLATE_NOOP("Menus", "Métricas");
inline constexpr const char emenuimagen[] = QT_TRANSLATE_NOOP("Menus", "Imagen");
inline constexpr const char emenuver[] = QT_TRANSLATE_NOOP("Menus", "Ver");

// "General".
inline constexpr const char eitemsobre[] = QT_TRANSLATE_NOOP("Menus", "Sobre Zelvano");
inline constexpr const char eitemsalir[] = QT_TRANSLATE_NOOP("Menus", "Salir");
// The lesson's items in General. Ctrl+S is already "Guardar imagen...":
// the lesson is saved with G, its Spanish initial.
inline constexpr const char eitemnuevaleccion[] = QT_TRANSLATE_NOOP("Menus", "Nueva lección");
inline constexpr const char atajonuevaleccion[] = "Ctrl+N";
inline constexpr const char eitemabrirleccion[] = QT_TRANSLATE_NOOP("Menus", "Abrir lección...");
inline constexpr const char atajoabrirleccion[] = "Ctrl+O";
inline constexpr const char eitemleccionesrecientes[] = QT_TRANSLATE_NOOP("Menus", "Lecciones recientes");
inline constexpr const char eitemguardarleccion[] = QT_TRANSLATE_NOOP("Menus", "Guardar lección");
inline constexpr const char atajoguardarleccion[] = "Ctrl+G";
inline constexpr const char eitemguardarleccioncomo[] = QT_TRANSLATE_NOOP("Menus", "Guardar lección como...");
inline constexpr const char atajoguardarleccioncomo[] = "Ctrl+Shift+G";
inline constexpr const char eitemcopiarenlace[] = QT_TRANSLATE_NOOP("Menus", "Copiar enlace");
inline constexpr const char eitemtextosleccion[] = QT_TRANSLATE_NOOP("Menus", "Título y notas...");
inline constexpr const char eitemnotasleccion[] = QT_TRANSLATE_NOOP("Menus", "Notas de la lección");
inline constexpr const char eitemleccionesejemplo[] = QT_TRANSLATE_NOOP("Menus", "Lecciones de ejemplo");
inline constexpr const char atajosalir[] = "Ctrl+Q";

// "Imagen", in its order (Deshacer and Rehacer are in recursoscadenas.h).
inline constexpr const char atajodeshacer[] = "Ctrl+Z";
inline constexpr const char atajorehacer[] = "Ctrl+Y";
inline constexpr const char atajorehacer2[] = "Ctrl+Shift+Z";
inline constexpr const char eitemguardarimagen[] = QT_TRANSLATE_NOOP("Menus", "Guardar imagen...");
inline constexpr const char atajoguardarimagen[] = "Ctrl+S";
inline constexpr const char eitemcopiarimagen[] = QT_TRANSLATE_NOOP("Menus", "Copiar imagen");
inline constexpr const char atajocopiarimagen[] = "Ctrl+Shift+C";
inline constexpr const char eitemhoja[] = QT_TRANSLATE_NOOP("Menus", "Hoja de métricas...");
inline constexpr const char eitemconservar[] = QT_TRANSLATE_NOOP("Menus", "Conservar figuras");
inline constexpr const char atajoconservar[] = "Ctrl+R";
inline constexpr const char eitemborrarfiguras[] = QT_TRANSLATE_NOOP("Menus", "Borrar figuras");
inline constexpr const char atajoborrarfiguras[] = "Ctrl+L";
inline constexpr const char atajomapa[] = "Ctrl+M";  // its caption: emapadistancias
inline constexpr const char eitempuntosexactos[] = QT_TRANSLATE_NOOP("Menus", "Puntos exactos...");
inline constexpr const char atajopuntosexactos[] = "Ctrl+E";
inline constexpr const char eitemcolorfigura[] = QT_TRANSLATE_NOOP("Menus", "Color de figura...");
inline constexpr const char eitemaleatorio[] = QT_TRANSLATE_NOOP("Menus", "Aleatorio");
inline constexpr const char eitemcoloresfijos[] = QT_TRANSLATE_NOOP("Menus", "Colores fijos");
inline constexpr const char eitemcuadricula[] = QT_TRANSLATE_NOOP("Menus", "Cuadrícula");

// "Puntos exactos...": the dialog's title, labels, note ("%1" the part of
// the plane the surface shows) and button.
inline constexpr const char etitulopuntosexactos[] = QT_TRANSLATE_NOOP("Menus", "Puntos exactos");
inline constexpr const char eetiquetapuntox[] = QT_TRANSLATE_NOOP("Menus", "x =");
inline constexpr const char eetiquetapuntoy[] = QT_TRANSLATE_NOOP("Menus", "y =");
inline constexpr const char enotapuntos[] =
    QT_TRANSLATE_NOOP("Menus", "Coordenadas del plano, con punto o coma decimal. Cada punto se lleva al píxel más cercano (%1).");
inline constexpr const char enotaradiofijo[] =
    QT_TRANSLATE_NOOP("Menus", " La bola de radio fijo solo necesita su centro; el radio es el de Radio Bola.");
inline constexpr const char enotasitio[] =
    QT_TRANSLATE_NOOP("Menus", " El punto es un sitio más del diagrama de Voronoi (hasta 64).");
inline constexpr const char edibujar[] = QT_TRANSLATE_NOOP("Menus", "Dibujar");

// "Ver": "%1" is the scale.
inline constexpr const char eitemampliacion[] = QT_TRANSLATE_NOOP("Menus", "Ampliación %1x");
inline constexpr const char eitemampliar[] = QT_TRANSLATE_NOOP("Menus", "Ampliar");
inline constexpr const char atajoampliar[] = "Ctrl++";
inline constexpr const char atajoampliar2[] = "Ctrl+=";  // "+" needs Shift on many keyboards
inline constexpr const char eitemreducir[] = QT_TRANSLATE_NOOP("Menus", "Reducir");
inline constexpr const char atajoreducir[] = "Ctrl+-";

// The dialogs of "Imagen": their titles, the scale choice ("%1" the scale,
// "%2 x %3" the picture's size at it) and what a failure says.
inline constexpr const char etituloguardarimagen[] = QT_TRANSLATE_NOOP("Menus", "Guardar imagen");
inline constexpr const char etitulohoja[] = QT_TRANSLATE_NOOP("Menus", "Hoja de métricas");
inline constexpr const char etitulocolorfigura[] = QT_TRANSLATE_NOOP("Menus", "Color de figura");
inline constexpr const char eescala[] = QT_TRANSLATE_NOOP("Menus", "Escala:");
inline constexpr const char eopcionescala[] = QT_TRANSLATE_NOOP("Menus", "%1x  (%2 x %3 píxeles)");
inline constexpr const char esinmemoriaampliada[] = QT_TRANSLATE_NOOP("Menus", "No hay memoria para la imagen ampliada.");
inline constexpr const char ehojafallida[] = QT_TRANSLATE_NOOP("Menus", "No se pudo hacer la hoja de métricas:\n\n%1");

// "Sobre Zelvano": the About window's title, name, authors and the lines of
// its box (the version line is eversion).
inline constexpr const char etituloacercade[] = QT_TRANSLATE_NOOP("Menus", "Acerca de...");
inline constexpr const char enombreprograma[] = QT_TRANSLATE_NOOP("Menus", "Zelvano");
inline constexpr const char eautor1[] = QT_TRANSLATE_NOOP("Menus", "Equipo de Zelvano");
inline constexpr const char eautor2[] = QT_TRANSLATE_NOOP("Menus", "Colaboradores de Zelvano");
inline constexpr const char eacercade[][80] = {
    QT_TRANSLATE_NOOP("Menus", "Taller de Geometría Métrica Zelvano"),
    QT_TRANSLATE_NOOP("Menus", "Calle del Compás 7, 28000 Madrid"),
    QT_TRANSLATE_NOOP("Menus", "Madrid, España"),
    QT_TRANSLATE_NOOP("Menus", "email: contacto@zelvano.example"),
    QT_TRANSLATE_NOOP("Menus", "Zelvano se distribuye bajo la licencia GNU GPL, versión 3 o posterior."),
};

// The page that zelvano-web serves: its dialogs' buttons, and what it says
// when the connection to the server is gone.
inline constexpr const char eguardar[] = QT_TRANSLATE_NOOP("Menus", "Guardar");
inline constexpr const char ecancelar[] = QT_TRANSLATE_NOOP("Menus", "Cancelar");
inline constexpr const char eaceptar[] = QT_TRANSLATE_NOOP("Menus", "Aceptar");
inline constexpr const char econexionperdida[] = QT_TRANSLATE_NOOP("Menus", "Se perdió la conexión con el servidor: recargue la página para empezar de nuevo.");
inline constexpr const char eportapapeles[] = QT_TRANSLATE_NOOP("Menus", "Este navegador no deja copiar imágenes aquí: use Guardar imagen.");
