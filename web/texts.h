// Every caption the page shows, as the one "textos" message the server sends
// when a page connects: the menus with their items, shortcuts and check
// marks, the labels, the About box, the map legend's words and colours, the
// dialogs' titles and buttons. The page holds no text of its own: these are
// the window's texts (texts/menus.h, texts/recursoscadenas.h and the
// catalogue), so both front ends say the same.
//
// A menu item is {id, titulo, accion[, valor][, atajos][, marca]}: accion
// names what the page does with it (web/page/zelvano.js), valor its metric,
// figure kind or scale, atajos its shortcuts in Qt's portable form, marca
// what its check mark follows; {separador: true} is a separator. "idioma"
// is the language the texts are in ("es", "en"); General offers the choice
// of it (items whose accion is "idioma" and valor the language's code).
#pragma once

#include <QJsonObject>

#include "session/idioma.h"

QJsonObject TextosDeLaPagina(TIdioma idioma = idEspanol);
