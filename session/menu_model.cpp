#include "session/menu_model.h"

#include <functional>
#include <tuple>

#include "session/catalogue.h"
#include "session/example_lessons.h"
#include "session/metric_names.h"
#include "texts/menus.h"
#include "texts/recursoscadenas.h"

namespace {

// The window's own captions, in the context Qt's tr() gives them there.
constexpr char kVentana[] = "TVentanaPrincipal";
constexpr const char eeditar[] = QT_TRANSLATE_NOOP("TVentanaPrincipal", "Editar");
constexpr const char eidioma[] = QT_TRANSLATE_NOOP("TVentanaPrincipal", "Idioma");
constexpr const char enocabe[] = QT_TRANSLATE_NOOP("TVentanaPrincipal", "No cabe en esta pantalla");

TItemMenu Item(TAccionMenu accion, std::string id, std::string titulo, std::vector<std::string> atajos = {})
{
    TItemMenu i;
    i.accion = accion;
    i.id = std::move(id);
    i.titulo = std::move(titulo);
    for (std::string& a : atajos)
        if (!a.empty()) i.atajos.push_back(std::move(a));
    return i;
}

TItemMenu Separador(std::string id = {})
{
    TItemMenu s;
    s.id = std::move(id);
    return s;
}

// A checkable item: in grupo or, with grupo "", a toggle.
TItemMenu Marcable(TItemMenu i, std::string grupo, bool marcado)
{
    i.marcable = true;
    i.grupo = std::move(grupo);
    i.marcado = marcado;
    return i;
}

}  // namespace

std::vector<TMenu> ModeloMenus(const TVistaMenus& v, const TVistaFrente& f)
{
    const TIdioma l = f.idioma;
    const auto U = [l](const char* s) { return Traduce(l, "Menus", s); };
    const auto C = [l](const char* s) { return Traduce(l, "Catalogo", s); };
    const auto T = [l](const char* s) { return Traduce(l, "Textos", s); };
    const auto V = [l](const char* s) { return Traduce(l, kVentana, s); };
    using A = TAccionMenu;
    std::vector<TMenu> menus;

    // General: About, the language (each named in its own words, never
    // translated), Quit.
    TItemMenu idioma = Item(A::Submenu, "Idioma1", V(eidioma));
    for (const auto& [id, cual, titulo] : {std::tuple{"Espanol1", idEspanol, "Español"},
                                           std::tuple{"English1", idIngles, "English"}}) {
        TItemMenu i = Marcable(Item(A::Idioma, id, titulo), "idioma", l == cual);
        i.valor = cual;
        idioma.items.push_back(std::move(i));
    }
    TItemMenu salir = Item(A::Salir, "Salir1", U(eitemsalir), {atajosalir});
    salir.frentes = feVentana;
    TItemMenu n3 = Separador("N3");
    n3.frentes = feVentana;
    // The lesson: new, open (and the recent files), save, its link, its
    // title and notes, and whether the information box shows the notes.
    TItemMenu recientes = Item(A::Submenu, "LeccionesRecientes1", U(eitemleccionesrecientes));
    recientes.frentes = feVentana;
    recientes.activo = !f.recientes.empty();
    for (size_t n = 0; n < f.recientes.size(); ++n) {
        const std::string& ruta = f.recientes[n];
        // "1 circulos.zelvano": the number is the item's mnemonic.
        TItemMenu r = Item(A::LeccionReciente, "Reciente" + std::to_string(n + 1),
                           (n < 9 ? "&" : "") + std::to_string(n + 1) + " " + ruta.substr(ruta.rfind('/') + 1));
        r.valor = static_cast<int>(n);
        r.pista = ruta;
        r.frentes = feVentana;
        recientes.items.push_back(std::move(r));
    }
    // The example lessons installed with the program, by their titles.
    TItemMenu ejemplos = Item(A::Submenu, "LeccionesEjemplo1", U(eitemleccionesejemplo));
    for (size_t n = 0; n < LeccionesDeEjemplo().size(); ++n) {
        TItemMenu e = Item(A::LeccionEjemplo, std::string("Ejemplo-") + LeccionesDeEjemplo()[n].nombre,
                           TituloEjemplo(static_cast<int>(n), l));
        e.valor = static_cast<int>(n);
        ejemplos.items.push_back(std::move(e));
    }
    TItemMenu guardarComo = Item(A::GuardarLeccionComo, "GuardarLeccionComo1", U(eitemguardarleccioncomo),
                                 {atajoguardarleccioncomo});
    guardarComo.frentes = feVentana;
    TItemMenu enlace = Item(A::CopiarEnlace, "CopiarEnlace1", U(eitemcopiarenlace));
    enlace.frentes = fePagina;
    TItemMenu notas = Marcable(Item(A::NotasLeccion, "NotasLeccion1", U(eitemnotasleccion)), "", v.notasMostradas);
    notas.activo = v.hayNotas;
    std::vector<TItemMenu> general;
    general.push_back(Item(A::Sobre, "SobreZelvano1", U(eitemsobre)));
    general.push_back(Separador("NLeccion1"));
    general.push_back(Item(A::NuevaLeccion, "NuevaLeccion1", U(eitemnuevaleccion), {atajonuevaleccion}));
    general.push_back(Item(A::AbrirLeccion, "AbrirLeccion1", U(eitemabrirleccion), {atajoabrirleccion}));
    general.push_back(std::move(recientes));
    general.push_back(std::move(ejemplos));
    general.push_back(Item(A::GuardarLeccion, "GuardarLeccion1", U(eitemguardarleccion), {atajoguardarleccion}));
    general.push_back(std::move(guardarComo));
    general.push_back(std::move(enlace));
    general.push_back(Item(A::TextosLeccion, "TextosLeccion1", U(eitemtextosleccion)));
    general.push_back(std::move(notas));
    general.push_back(Separador("NLeccion2"));
    general.push_back(std::move(idioma));
    general.push_back(std::move(n3));
    general.push_back(std::move(salir));
    menus.push_back({"General", U(emenugeneral), std::move(general)});

    // Editar: the standard actions on the focused text box; their enabled
    // state is the window's (focus, selection, clipboard). Their captions are
    // the toolkit's own, those of the text fields' context menu, so that both
    // say the same in the chosen language.
    TMenu editar{"Editar1", V(eeditar), {}, feVentana};
    for (const auto& [accion, id, titulo, atajo] : {std::tuple{A::Cortar, "EditCut1", "Cu&t", "Ctrl+X"},
                                                   std::tuple{A::Copiar, "EditCopy1", "&Copy", "Ctrl+C"},
                                                   std::tuple{A::Pegar, "EditPaste1", "&Paste", "Ctrl+V"}}) {
        TItemMenu i = Item(accion, id, titulo, {atajo});
        i.rotuloDeQt = true;
        editar.items.push_back(std::move(i));
    }
    menus.push_back(std::move(editar));

    // Preferencias: the figure kinds, in the catalogue's order. Every
    // exclusive choice (the figure, the metric, the colours, the language,
    // the zoom) is an exclusive group: one look; a check mark is for what is
    // on or off.
    TMenu preferencias{"Preferencias1", U(emenupreferencias), {}};
    for (const TDescriptorFigura& f : *v.figuras) {
        if (f.separadorAntes) preferencias.items.push_back(Separador());
        TItemMenu i = Marcable(Item(A::Figura, f.item, C(f.titulo), {f.atajo}), "figura", v.figura == f.tipo);
        i.valor = f.tipo;
        preferencias.items.push_back(std::move(i));
    }
    preferencias.items.push_back(Separador("NL1"));
    menus.push_back(std::move(preferencias));

    // Métricas, in the menu's order, each with its other names and what it
    // measures as its tooltip.
    TMenu metricas{"Metricas1", U(emenumetricas), {}};
    for (TMetrica m : OrdenMenuMetricas) {
        const TDescriptorMetrica& e = CatalogoMetricas[m];
        TItemMenu i = Marcable(Item(A::Metrica, e.item, C(e.titulo)), "metrica", v.metrica == m);
        i.valor = m;
        i.pista = PistaDeMetrica(m, l);
        metricas.items.push_back(std::move(i));
    }
    menus.push_back(std::move(metricas));

    // Imagen: what the program adds to the classic menus.
    TMenu imagen{"Imagen1", U(emenuimagen), {}};
    auto& im = imagen.items;
    TItemMenu deshacer = Item(A::Deshacer, "Deshacer1", v.deshacer.empty() ? T(edeshacer) : v.deshacer, {atajodeshacer});
    deshacer.activo = v.puedeDeshacer;
    TItemMenu rehacer =
        Item(A::Rehacer, "Rehacer1", v.rehacer.empty() ? T(erehacer) : v.rehacer, {atajorehacer, atajorehacer2});
    rehacer.activo = v.puedeRehacer;
    im.push_back(std::move(deshacer));
    im.push_back(std::move(rehacer));
    im.push_back(Separador());
    im.push_back(Item(A::GuardarImagen, "GuardarImagen1", U(eitemguardarimagen), {atajoguardarimagen}));
    im.push_back(Item(A::CopiarImagen, "CopiarImagen1", U(eitemcopiarimagen), {atajocopiarimagen}));
    im.push_back(Item(A::Hoja, "HojaDeMetricas1", U(eitemhoja)));
    im.push_back(Separador());
    im.push_back(Marcable(Item(A::Conservar, "ConservarFiguras1", U(eitemconservar), {atajoconservar}), "",
                          v.conservar));
    TItemMenu borrar = Item(A::BorrarFiguras, "BorrarFiguras1", U(eitemborrarfiguras), {atajoborrarfiguras});
    borrar.activo = v.puedeBorrarFiguras;
    im.push_back(std::move(borrar));
    im.push_back(Separador());
    im.push_back(Marcable(Item(A::Mapa, "MapaDeDistancias1", T(emapadistancias), {atajomapa}), "", v.mapa));
    im.push_back(Separador());
    im.push_back(Item(A::PuntosExactos, "PuntosExactos1", U(eitempuntosexactos), {atajopuntosexactos}));
    im.push_back(Separador());
    TItemMenu color = Marcable(Item(A::ColorFigura, "ColorDeFigura1", U(eitemcolorfigura)), "color",
                               v.modoColor == mcElegido);
    color.muestra = v.colorElegido;
    im.push_back(std::move(color));
    im.push_back(Marcable(Item(A::Aleatorio, "Aleatorio1", U(eitemaleatorio)), "color", v.modoColor == mcAleatorio));
    im.push_back(Marcable(Item(A::ColoresFijos, "ColoresFijos1", U(eitemcoloresfijos)), "color", v.modoColor == mcFijos));
    im.push_back(Separador());
    im.push_back(Marcable(Item(A::Cuadricula, "Cuadricula1", U(eitemcuadricula)), "", v.cuadricula));
    menus.push_back(std::move(imagen));

    // Ver: the surface at 1x, 2x or 3x by whole pixels. A scale that does
    // not fit the screen is disabled and says why.
    TMenu ver{"Ver1", U(emenuver), {}};
    for (int n = 1; n <= AmpliacionMaximaMenu; ++n) {
        TItemMenu i = Marcable(Item(A::Ampliacion, "Ampliacion" + std::to_string(n) + "x1",
                                    Rellena(U(eitemampliacion), {std::to_string(n)})),
                               "ampliacion", f.ampliacion == n);
        i.valor = n;
        i.activo = n <= f.ampliacion || f.cabe[n - 1];
        if (!i.activo) i.pista = V(enocabe);
        ver.items.push_back(std::move(i));
    }
    ver.items.push_back(Separador());
    TItemMenu ampliar = Item(A::Ampliar, "Ampliar1", U(eitemampliar), {atajoampliar, atajoampliar2});
    ampliar.activo = f.ampliacion < AmpliacionMaximaMenu;
    TItemMenu reducir = Item(A::Reducir, "Reducir1", U(eitemreducir), {atajoreducir});
    reducir.activo = f.ampliacion > 1;
    ver.items.push_back(std::move(ampliar));
    ver.items.push_back(std::move(reducir));
    menus.push_back(std::move(ver));
    return menus;
}

std::vector<const TItemMenu*> ItemsDelModelo(const std::vector<TMenu>& menus)
{
    std::vector<const TItemMenu*> r;
    const std::function<void(const std::vector<TItemMenu>&)> recorre = [&](const std::vector<TItemMenu>& items) {
        for (const TItemMenu& i : items) {
            r.push_back(&i);
            recorre(i.items);
        }
    };
    for (const TMenu& m : menus) recorre(m.items);
    return r;
}
