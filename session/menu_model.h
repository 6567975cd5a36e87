// The menus of every front end, described once: the menu bar's menus in
// order, each item with its id (the window's QAction objectName and the
// page's element id), its caption in the session's language, its shortcuts,
// its check group, whether it is checked and enabled now, and an optional
// tooltip. The window builds its QMenus from this tree and the page its
// drop-downs (sent as data, web/texts.h); a new item here shows in both.
//
//   TVistaMenus      what the items show of the moment: the session's
//                    choices (VistaMenus) and the front end's own view scale
//   ModeloMenus()    the tree for a view, every caption translated
//   ItemsDelModelo() its items in menu order, submenus flattened (for lookups)
//
// Invariants: every id is unique; the metric and figure items follow the
// catalogues' menu orders; an item of a check group is checked exactly when
// the view says so, and exactly one item of a group is checked. Some items
// belong to one front end only (frentes): "Salir" and "Editar" act on the
// window's process and text boxes, the page has the browser's own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plane/types.h"
#include "session/figure_colours.h"
#include "session/idioma.h"

class TSesion;

// What choosing an item does; the front end carries it out.
enum class TAccionMenu {
    Sobre, Idioma, Salir,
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
    int valor = 0;                   // Figura: TTipoFigura; Metrica: TMetrica; Idioma: TIdioma; Ampliacion: scale
    std::string grupo;               // check group ("figura", "metrica", ...): one item checked, "" none
    bool exclusivo = false;          // the group's items keep the check among themselves when chosen
                                     // (a toolkit's exclusive group); else plain flags the state sets
    bool marcable = false;           // has a check mark (in a group, or a toggle on its own)
    bool marcado = false;
    bool activo = true;
    std::string pista;               // tooltip, "" none (the caption)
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

struct TVistaMenus {
    TIdioma idioma = idEspanol;
    TMetrica metrica = mEuclidea;
    TTipoFigura figura = tfBolaCentroPunto;
    bool conservar = false;
    bool hayConservadas = false;
    bool mapa = false;
    bool cuadricula = false;
    TModoColor modoColor = mcAleatorio;
    TColor32 colorElegido = 0xFF000000u;
    bool puedeDeshacer = false, puedeRehacer = false;
    std::string pasoDeshacer, pasoRehacer;  // the steps' names, "" none
    // The front end's: its view scale, and which scales fit its screen.
    int ampliacion = 1;
    std::array<bool, AmpliacionMaximaMenu> cabe{true, true, true};
};

// The session's part of the view (the scale fields keep their defaults).
TVistaMenus VistaMenus(const TSesion& sesion);

std::vector<TMenu> ModeloMenus(const TVistaMenus& vista);

// Every item of menus (separators and submenus included), depth first.
std::vector<const TItemMenu*> ItemsDelModelo(const std::vector<TMenu>& menus);
