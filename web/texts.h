// Every caption the page shows, as the one "textos" message the server sends
// when a page connects: the menus with their items, shortcuts and check
// marks, the labels, the About box, the map legend's words and colours, the
// dialogs' titles and buttons. The page holds no text of its own: these are
// the window's texts (texts/menus.h, texts/recursoscadenas.h and the
// catalogue), so both front ends say the same.
//
// "menus" is the menu model (session/menu_model.h) as the page shows it:
// [{id, titulo, items}], the page's items only, a submenu's items inline
// after a separator. An item is {id, titulo[, atajos][, marcable][, muestra]
// [, pista] and either orden[, alterna] or accion[, valor][, local]}: atajos
// its shortcuts in Qt's portable form (the first shown); marcable, it has a
// check mark; muestra, the chosen colour is shown beside it; pista its
// tooltip; orden the order the page sends as it stands, with the field
// alterna (if any) set to the check mark turned over; accion a routine of
// the page's own ("sobre", "guardar", "copiar", "hoja", "puntos",
// "colorFigura", "ampliacion" with valor the scale, "ampliar", "reducir",
// "idioma" with valor the language's code, "abrirLeccion", "guardarLeccion",
// "enlace", "textosLeccion"); local, the item follows the
// page's own zoom: [{marcado, activo}] at 1x, 2x, 3x. {separador: true} is a
// separator. "idioma" is the language the texts are in ("es", "en").
#pragma once

#include <QJsonObject>
#include <QString>

#include "plane/types.h"
#include "session/idioma.h"
#include "session/menu_model.h"

class TCatalogoFiguras;
extern const TCatalogoFiguras CatalogoFiguras;

// The figure kinds of the "Preferencias" menu are those of figuras.
QJsonObject TextosDeLaPagina(TIdioma idioma = idEspanol, const TCatalogoFiguras& figuras = CatalogoFiguras);

// What the menus show of the moment, for the "estado" message: {marcados:
// [ids checked], inactivos: [ids disabled], titulos: {id: caption}} for the
// items whose caption differs from the "textos" message's (the undo items
// naming their steps); the page's local items are left out.
QJsonObject EstadoDeMenus(const TVistaMenus& vista, TIdioma idioma);

// A colour as the page's CSS writes it, "#rrggbb" (the alpha left out).
QString ColorCss(TColor32 c);

// What the server tells a page it closes or holds back, one line each.
inline constexpr char eaulacompleta[] =
    QT_TRANSLATE_NOOP("Web", "Aula completa: el servidor ya atiende a todas las sesiones que admite. Pruebe de nuevo más tarde.");
inline constexpr char esesioninactiva[] =
    QT_TRANSLATE_NOOP("Web", "La sesión se cerró tras %1 minutos sin actividad.");
inline constexpr char eservidorparado[] = QT_TRANSLATE_NOOP("Web", "El servidor se ha detenido.");
inline constexpr char epidecodigo[] = QT_TRANSLATE_NOOP("Web", "Escriba el código de la clase:");
inline constexpr char ecodigoerroneo[] = QT_TRANSLATE_NOOP("Web", "El código no es el de la clase. Escríbalo de nuevo:");
inline constexpr char ecodigoagotado[] = QT_TRANSLATE_NOOP("Web", "Demasiados códigos erróneos: la conexión se cierra.");
inline constexpr char edemasiadosmensajes[] =
    QT_TRANSLATE_NOOP("Web", "mensaje no válido: demasiados mensajes por segundo (se admiten %1); se descartan");
inline constexpr char edemasiadasordenes[] =
    QT_TRANSLATE_NOOP("Web", "Demasiadas órdenes sin dibujar: la página envía más de lo que el servidor puede atender.");
inline constexpr char enuevasesion[] = QT_TRANSLATE_NOOP("Web", "Nueva sesión");
inline constexpr char ereconectando[] = QT_TRANSLATE_NOOP("Web", "Se perdió la conexión con el servidor; reintentando…");
inline constexpr char edemasiadascostosas[] =
    QT_TRANSLATE_NOOP("Web", "Espere: la página tiene ya %1 hojas o imágenes por hacer.");
inline constexpr char ecodigotarde[] =
    QT_TRANSLATE_NOOP("Web", "No se dio el código de la clase a tiempo: la conexión se cierra.");
// The page's lesson dialogs.
inline constexpr char eenlacelargo[] = QT_TRANSLATE_NOOP(
    "Web", "La lección es demasiado larga para un enlace (pasa de %1 caracteres): guárdela como fichero y compártalo.");
inline constexpr char eenlacecopiado[] = QT_TRANSLATE_NOOP("Web", "Enlace copiado al portapapeles.");
inline constexpr char ecopieenlace[] = QT_TRANSLATE_NOOP("Web", "Copie este enlace:");
inline constexpr char edescargarleccion[] = QT_TRANSLATE_NOOP("Web", "Descargar la lección");
inline constexpr char etitulo[] = QT_TRANSLATE_NOOP("Web", "Título");
inline constexpr char enotas[] = QT_TRANSLATE_NOOP("Web", "Notas");
inline constexpr char eleccionmuygrande[] =
    QT_TRANSLATE_NOOP("Web", "'%1': el fichero pasa de %2 bytes, el máximo de una lección");
inline constexpr char eleccionesllenas[] =
    QT_TRANSLATE_NOOP("Web", "El servidor recibe ya todas las lecciones que admite: pruebe de nuevo en un momento.");
inline constexpr char eleccionlarga[] =
    QT_TRANSLATE_NOOP("Web", "mensaje no válido: la lección pasa de %1 caracteres; se descarta");
inline constexpr char etrozosdesordenados[] =
    QT_TRANSLATE_NOOP("Web", "mensaje no válido: faltan trozos de la lección (llegaron %1, se esperaban %2); se descarta");
inline constexpr char eclaveerronea[] = QT_TRANSLATE_NOOP("Web", "La clave del profesor no es esa.");
inline constexpr char eclaveagotada[] =
    QT_TRANSLATE_NOOP("Web", "Demasiadas claves del profesor erróneas: la conexión se cierra.");
inline constexpr char eclavetarde[] =
    QT_TRANSLATE_NOOP("Web", "No se dio la clave del profesor a tiempo: la conexión se cierra.");
inline constexpr char emiraalapizarra[] = QT_TRANSLATE_NOOP("Web", "mira a la pizarra");
inline constexpr char eestudiante[] = QT_TRANSLATE_NOOP("Web", "Estudiante %1");
inline constexpr char eprofesor[] = QT_TRANSLATE_NOOP("Web", "Profesor");
inline constexpr char edemasiadasdelprofesor[] =
    QT_TRANSLATE_NOOP("Web", "Demasiadas órdenes del profesor por segundo (se admiten %1); se descartan.");
inline constexpr char enohayalumno[] = QT_TRANSLATE_NOOP("Web", "No hay ningún estudiante %1 conectado.");
// The class: the student's line, the board, the teacher's panel.
inline constexpr char eavisoprofesor[] = QT_TRANSLATE_NOOP("Web", "El profesor puede ver tu dibujo.");
inline constexpr char etunombre[] = QT_TRANSLATE_NOOP("Web", "Tu nombre (opcional):");
inline constexpr char eenlapizarra[] = QT_TRANSLATE_NOOP("Web", "En la pizarra");
inline constexpr char elaclase[] = QT_TRANSLATE_NOOP("Web", "La clase");
inline constexpr char emostrarclase[] = QT_TRANSLATE_NOOP("Web", "Mostrar a la clase");
inline constexpr char emostrarmia[] = QT_TRANSLATE_NOOP("Web", "Mostrar mi superficie");
inline constexpr char edejarmostrar[] = QT_TRANSLATE_NOOP("Web", "Dejar de mostrar");
inline constexpr char eanonimo[] = QT_TRANSLATE_NOOP("Web", "Anónimo");
inline constexpr char epausarclase[] = QT_TRANSLATE_NOOP("Web", "Pausar la clase");
inline constexpr char ereanudarclase[] = QT_TRANSLATE_NOOP("Web", "Reanudar la clase");
inline constexpr char eenviaratodos[] = QT_TRANSLATE_NOOP("Web", "Enviar a todos");
inline constexpr char ecerrar[] = QT_TRANSLATE_NOOP("Web", "Cerrar");
inline constexpr char eordenarpor[] = QT_TRANSLATE_NOOP("Web", "Ordenar por:");
inline constexpr char eordenllegada[] = QT_TRANSLATE_NOOP("Web", "llegada");
inline constexpr char eordennombre[] = QT_TRANSLATE_NOOP("Web", "nombre");
inline constexpr char edibujando[] = QT_TRANSLATE_NOOP("Web", "dibujando");
inline constexpr char equieto[] = QT_TRANSLATE_NOOP("Web", "quieto");
inline constexpr char edesconectado[] = QT_TRANSLATE_NOOP("Web", "desconectado");
inline constexpr char epideclave[] = QT_TRANSLATE_NOOP("Web", "Escriba la clave del profesor:");
inline constexpr char eclasevacia[] = QT_TRANSLATE_NOOP("Web", "Aún no hay estudiantes.");
inline constexpr char egaleriavacia[] = QT_TRANSLATE_NOOP("Web", "La galería está vacía: haga antes una instantánea.");
inline constexpr char esinmemoriagaleria[] = QT_TRANSLATE_NOOP("Web", "No se pudo hacer la hoja de la galería.");
inline constexpr char einstantanea[] = QT_TRANSLATE_NOOP("Web", "Instantánea");
inline constexpr char egaleria[] = QT_TRANSLATE_NOOP("Web", "Galería");
inline constexpr char edescargarhoja[] = QT_TRANSLATE_NOOP("Web", "Descargar como una imagen");
inline constexpr char edescargarlecciones[] = QT_TRANSLATE_NOOP("Web", "Descargar como lecciones");
inline constexpr char eficheroleccionlargo[] = QT_TRANSLATE_NOOP("Web", "El fichero de lección pasa de %1 bytes: no se envía.");
inline constexpr char eleccionmala[] = QT_TRANSLATE_NOOP("Web", "No se envía el fichero de lección: %1");
inline constexpr char eenviarfichero[] = QT_TRANSLATE_NOOP("Web", "Enviar un fichero de lección a todos");
inline constexpr char edemasiadospings[] =
    QT_TRANSLATE_NOOP("Web", "Demasiados pings por segundo: la conexión se cierra.");
