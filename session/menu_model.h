// The menus of every front end, described once: the menu bar's menus in
// order, each item with its id (the window's QAction objectName and the
// page's element id), its caption in the session's language, its shortcuts,
// its check group, whether it is checked and enabled now, and an optional
// tooltip. The window builds its QMenus from this tree and the page its
// drop-downs (sent as data, web/texts.h); a new item here shows in both.
//
//   TVistaMenus      what the items show of the session (session/view.h)
//   TVistaFrente     and of the front end: its language, its view scale
//   ModeloMenus()    the tree for a view, every caption translated
//   ItemsDelModelo() its items in menu order, submenus flattened (for lookups)
//
// Invariants: every id is unique; the metric and figure items follow the
// catalogues' menu orders; an item of a check group is checked exactly when
// the view says so, and exactly one item of a group is checked. Some items
// belong to one front end only (frentes): "Salir" and "Editar" act on the
// window's process and text boxes, the page has the browser's own; a
// lesson's recent files are the window's, its link the page's.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plane/types.h"
#include "session/figure_colours.h"
#include "session/idioma.h"
#include "session/view.h"

// What choosing an item does; the front end carries it out.
enum class TAccionMenu {
    Sobre, Idioma, Salir,
    NuevaLeccion, AbrirLeccion, GuardarLeccion, GuardarLeccionComo, CopiarEnlace, TextosLeccion, NotasLeccion,
    LeccionReciente, LeccionEjemplo,
    Cortar, Copiar, Pegar,
    Figura, Metrica,
    Deshacer, Rehacer, GuardarImagen, CopiarImagen, Hoja, Conservar, BorrarFiguras, Mapa, PuntosExactos,
    ColorFigura, Aleatorio, ColoresFijos, Cuadricula,
    Ampliacion, Ampliar, Reducir,
    Separador, Submenu,
};

enum TFrente : unsigned { feVentana = 1u << 0, fePagina = 1u << 1, feTodos = feVentana | fePagina };

// The view scales of both front ends ("Ver"): 1x to this.
inline constexpr int AmpliacionMaximaMenu = 3;

struct TItemMenu {
    TAccionMenu accion = TAccionMenu::Separador;
    std::string id;                  // "" for an anonymous separator
    std::string titulo;              // in the view's language; "" for a separator
    std::vector<std::string> atajos; // Qt's portable form, the first the one shown
    int valor = 0;                   // Figura: TTipoFigura; Metrica: TMetrica; Idioma: TIdioma; Ampliacion: scale;
                                     // LeccionReciente: its place in the list; LeccionEjemplo: in the catalogue
    std::string grupo;               // exclusive check group ("figura", "metrica", ...), "" none
    bool marcable = false;           // has a check mark (in a group, or a toggle on its own)
    bool marcado = false;
    bool activo = true;
    std::string pista;               // tooltip, "" none (the caption)
    bool rotuloDeQt = false;         // titulo is the source of the toolkit's own caption (its text
                                     // fields' context menu), which the front end translates
    std::optional<TColor32> muestra; // a colour swatch beside the caption
    unsigned frentes = feTodos;
    std::vector<TItemMenu> items;    // a Submenu's
};

struct TMenu {
    std::string id;
    std::string titulo;
    std::vector<TItemMenu> items;
    unsigned frentes = feTodos;
};

// What the menus show of the front end: the language of the captions (the
// session's), its view scale and which scales fit its screen, and the
// lessons it last opened or saved (the window's files, newest first: each
// shown by its file name, the whole path as its tooltip).
struct TVistaFrente {
    TIdioma idioma = idEspanol;
    int ampliacion = 1;
    std::array<bool, AmpliacionMaximaMenu> cabe{true, true, true};
    std::vector<std::string> recientes;
};

std::vector<TMenu> ModeloMenus(const TVistaMenus& sesion, const TVistaFrente& frente);

// Every item of menus (separators and submenus included), depth first.
std::vector<const TItemMenu*> ItemsDelModelo(const std::vector<TMenu>& menus);
