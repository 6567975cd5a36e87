/*
 * Builds the two JSON objects that give the page its menus: the full set of texts, and the short
 * state that later updates it. Both start from ModeloMenus, so an id in the state names an item
 * the page already has. AnadeItems flattens a menu's submenus and drops what is not for the page,
 * while PonAccion turns an item's action into a ready order or the name of a page routine. Zoom is
 * treated apart: its check marks are worked out beforehand for each scale, and the state leaves
 * them out.
 */
#include "web/texts.h"

#include <QJsonArray>
#include <QString>
#include <map>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/lesson_file.h"
#include "session/example_lessons.h"
#include "session/map_picture.h"
#include "session/menu_model.h"
#include "session/pixel_scale.h"
#include "session/sheet.h"
#include "texts/menus.h"
#include "texts/recursoscadenas.h"
#include "texts/version.h"

// The mask drops the alpha, and padding to six digits keeps the leading zeros CSS needs:
// 0xFF00200A gives "#00200a", not "#200a".
QString ColorCss(TColor32 c) { return QString("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0')); }

namespace {

// How the page carries out an item: "accion", a routine of its own (a
// dialog, its zoom, its language), or "orden", the order it sends as it
// stands; with "alterna", the order's field to set to the item's check
// mark turned over.
void PonAccion(QJsonObject& o, const TItemMenu& i)
{
    using A = TAccionMenu;
    // Writes into the caller's item by reference; "alterna" is left out altogether when the order
    // has no field to turn over.
    const auto orden = [&o](QJsonObject ord, const char* alterna = nullptr) {
        o["orden"] = ord;
        if (alterna) o["alterna"] = alterna;
    };
    // The last group of cases adds nothing, so such an item would reach the page with neither
    // "orden" nor "accion"; a new action that the page is to carry out needs a case that writes
    // one of them.
    switch (i.accion) {
    case A::Sobre: o["accion"] = "sobre"; break;
    // Here valor holds an enumerator; the page gets the language's code instead, as in the
    // message's own "idioma" field.
    case A::Idioma: o["accion"] = "idioma"; o["valor"] = CodigoIdioma(static_cast<TIdioma>(i.valor)); break;
    case A::GuardarImagen: o["accion"] = "guardar"; break;
    case A::CopiarImagen: o["accion"] = "copiar"; break;
    case A::Hoja: o["accion"] = "hoja"; break;
    case A::PuntosExactos: o["accion"] = "puntos"; break;
    case A::ColorFigura: o["accion"] = "colorFigura"; break;
    // The true is just a marker: AnadeItems finds the "local" field and puts the item's array of
    // states by zoom in its place.
    case A::Ampliacion: o["accion"] = "ampliacion"; o["valor"] = i.valor; o["local"] = true; break;
    case A::Ampliar: o["accion"] = "ampliar"; o["local"] = true; break;
    case A::Reducir: o["accion"] = "reducir"; o["local"] = true; break;
    case A::Figura: orden({{"t", "figura"}, {"f", i.valor}}); break;
    case A::Metrica: orden({{"t", "metrica"}, {"m", i.valor}}); break;
    case A::Deshacer: orden({{"t", "deshacer"}}); break;
    case A::Rehacer: orden({{"t", "rehacer"}}); break;
    // The order goes out without its "si" field; the page fills it in from the check mark, so a
    // checked item sends false and an unchecked one true.
    case A::Conservar: orden({{"t", "conservar"}}, "si"); break;
    case A::BorrarFiguras: orden({{"t", "borrarFiguras"}}); break;
    case A::Mapa: orden({{"t", "mapa"}}, "si"); break;
    case A::Aleatorio: orden({{"t", "color"}, {"modo", "aleatorio"}}); break;
    case A::ColoresFijos: orden({{"t", "color"}, {"modo", "fijos"}}); break;
    case A::Cuadricula: orden({{"t", "cuadricula"}}, "si"); break;
    // Here valor is an index into the example lessons, and the order carries the lesson's name
    // rather than its position.
    case A::LeccionEjemplo: orden({{"t", "ejemplo"}, {"nombre", LeccionesDeEjemplo().at(i.valor).nombre}}); break;
    case A::NuevaLeccion: orden({{"t", "nuevaLeccion"}}); break;
    case A::NotasLeccion: orden({{"t", "notas"}}, "si"); break;
    case A::AbrirLeccion: o["accion"] = "abrirLeccion"; break;
    case A::GuardarLeccion: o["accion"] = "guardarLeccion"; break;
    case A::CopiarEnlace: o["accion"] = "enlace"; break;
    case A::TextosLeccion: o["accion"] = "textosLeccion"; break;
    case A::GuardarLeccionComo:  // the window's: a download has no "as"
    case A::LeccionReciente:     // the window's recent files
    case A::Salir: case A::Cortar: case A::Copiar: case A::Pegar: case A::Separador: case A::Submenu: break;
    }
}

// A menu's items as the page shows them: the page's own, a submenu as its
// items set off by a separator (no fly-outs on a touch screen), and no
// separator at either end or twice in a row.
// The page's local items: their check mark and enabled state at each zoom,
// [{marcado, activo}] for 1x, 2x, ...
using TLocales = std::map<std::string, QJsonArray>;

// Recursion appends to the same lista, so the separator rule holds across submenu levels. An item
// marked "local" must have its id in locales, or at() throws. A separator may be left at the end
// of the list; the caller removes it.
void AnadeItems(QJsonArray& lista, const std::vector<TItemMenu>& items, const TLocales& locales)
{
    // Does nothing on an empty list or after another separator, so callers may ask for one freely:
    // separator, separator, A, separator, separator, B comes out as A, separator, B.
    const auto separa = [&lista] {
        if (!lista.isEmpty() && !lista.last().toObject().contains("separador"))
            lista.append(QJsonObject{{"separador", true}});
    };
    for (const TItemMenu& i : items) {
        // Tested before the kind of item, so a separator that is not for the page adds nothing,
        // and a submenu that is not takes its whole contents with it.
        if (!(i.frentes & fePagina)) continue;
        if (i.accion == TAccionMenu::Separador) {
            separa();
        } else if (i.accion == TAccionMenu::Submenu) {
            // The submenu's own caption is not sent, and no separator is added after its items: A,
            // a submenu of B and C, then D gives A, separator, B, C, D.
            separa();
            AnadeItems(lista, i.items, locales);
        } else {
            QJsonObject o{{"id", QString::fromStdString(i.id)}, {"titulo", QString::fromStdString(i.titulo)}};
            QJsonArray atajos;
            for (const std::string& a : i.atajos) atajos.append(QString::fromStdString(a));
            // Optional fields are left out rather than sent empty or false, so the page has to
            // take a missing field as "no".
            if (!atajos.isEmpty()) o["atajos"] = atajos;
            if (i.marcable) o["marcable"] = true;
            if (i.muestra) o["muestra"] = true;
            if (!i.pista.empty()) o["pista"] = QString::fromStdString(i.pista);
            PonAccion(o, i);
            // Has to follow PonAccion, which sets the marker this replaces.
            if (o.contains("local")) o["local"] = locales.at(i.id);
            lista.append(o);
        }
    }
}

// The scales a dialog offers, each with its caption.
QJsonArray Escalas(const QString& opcion, QSize tamano, bool soloHojasQueCaben)
{
    // tamano is the size at scale 1. The three arg calls fill the caption's places in order:
    // scale, width, height. A size of 512 by 512 at scale 2 gives 2, 1024 and 1024.
    QJsonArray a;
    for (int e : EscalasPermitidas) {
        // Applies to the sheet dialog alone, which must not offer a scale that CabeHoja turns down
        // for a sheet of NumeroDeMetricas metrics.
        if (soloHojasQueCaben && !CabeHoja(NumeroDeMetricas, e)) continue;
        a.append(QJsonObject{{"escala", e},
                             {"titulo", opcion.arg(e).arg(e * tamano.width()).arg(e * tamano.height())}});
    }
    return a;
}

}  // namespace

// Works out the zoom states first, since AnadeItems looks them up while the menus are built. The
// view has no state but the figure kinds, so the captions are those of a fresh session;
// EstadoDeMenus takes the same starting point to tell which have changed.
QJsonObject TextosDeLaPagina(TIdioma idioma, const TCatalogoFiguras& figuras)
{
    // A caption of texts/menus.h, of texts/recursoscadenas.h (the menus are the model's).
    const auto U = [idioma](const char* s) { return TraduceQ(idioma, "Menus", s); };
    // The strings of web/texts.h are marked for translation under "Web", so they have to be looked
    // up under that same context; a new caption needs the helper that matches its mark.
    const auto W = [idioma](const char* s) { return TraduceQ(idioma, "Web", s); };  // web/texts.h's own
    const auto T = [idioma](const char* s) { return TraduceQ(idioma, "Textos", s); };

    TVistaMenus vista;
    vista.figuras = &figuras;
    TVistaFrente frente;
    frente.idioma = idioma;
    TLocales locales;
    // The whole model is built once per zoom. Appending in rising order makes the position stand
    // for the scale: element 0 is 1x, element 1 is 2x, element n - 1 is nx.
    for (int n = 1; n <= AmpliacionMaximaMenu; ++n) {
        TVistaFrente f = frente;
        f.ampliacion = n;
        // Kept in a variable because the loop below works through pointers to its items, which
        // must stay alive until it ends.
        const std::vector<TMenu> modelo = ModeloMenus(vista, f);
        for (const TItemMenu* i : ItemsDelModelo(modelo))
            if (i->accion == TAccionMenu::Ampliacion || i->accion == TAccionMenu::Ampliar ||
                i->accion == TAccionMenu::Reducir)
                locales[i->id].append(QJsonObject{{"marcado", i->marcado}, {"activo", i->activo}});
    }
    QJsonArray menus;
    for (const TMenu& m : ModeloMenus(vista, frente)) {
        if (!(m.frentes & fePagina)) continue;
        QJsonArray items;
        // The loop after this call trims the end of the list: A, separator and an item for the
        // window alone would otherwise leave a separator with nothing below it. A menu left with
        // no items is still sent, with an empty list.
        AnadeItems(items, m.items, locales);
        while (!items.isEmpty() && items.last().toObject().contains("separador")) items.removeLast();
        menus.append(QJsonObject{{"id", QString::fromStdString(m.id)}, {"titulo", QString::fromStdString(m.titulo)},
                                 {"items", items}});
    }

    // The colours go out in the order of EscalaMapa, so their position in the array is kept.
    QJsonArray escalaMapa;
    for (TColor32 c : EscalaMapa) escalaMapa.append(ColorCss(c));
    QJsonArray acercaDe;
    for (const char* linea : eacercade) acercaDe.append(U(linea));

    // The version caption is filled in here, but "leccionMuyGrande" goes out with its %1 and %2
    // still in place, for the file's name and the limit sent as "bytesLeccion". The image scales
    // are listed unfiltered, the sheet scales only where the sheet fits.
    return {
        {"t", "textos"},
        {"idioma", CodigoIdioma(idioma)},
        {"menus", menus},
        {"etiquetas", QJsonObject{{"x", U(eetiquetax)},
                                  {"y", U(eetiquetay)},
                                  {"distancia", U(eetiquetadistancia)},
                                  {"radio", U(eetiquetaradio)},
                                  {"informacion", U(eetiquetainformacion)}}},
        {"acercaDe", QJsonObject{{"titulo", U(etituloacercade)},
                                 {"nombre", U(enombreprograma)},
                                 {"version", T(eversionplantilla).arg(QLatin1String(ZELVANO_VERSION))},
                                 {"autores", QJsonArray{U(eautor1), U(eautor2)}},
                                 {"lineas", acercaDe}}},
        {"mapa", QJsonObject{{"titulo", T(emapadistancias)},
                             {"paso", T(emapapaso)},
                             {"sinFinita", T(emapasinfinita)},
                             {"calculando", T(emapacalculando)},
                             {"pulse", T(emapapulse)},
                             {"escala", escalaMapa},
                             {"lineaNivel", ColorCss(clLineaNivel)},
                             {"neutro", ColorCss(clNeutroMapa)}}},
        {"dialogos", QJsonObject{{"guardar", U(etituloguardarimagen)},
                                 {"hoja", U(etitulohoja)},
                                 {"color", U(etitulocolorfigura)},
                                 {"escala", U(eescala)},
                                 {"escalasImagen", Escalas(U(eopcionescala), QSize(LadoSuperficie, LadoSuperficie), false)},
                                 {"escalasHoja", Escalas(U(eopcionescala), TamanoHoja(NumeroDeMetricas, 1), true)},
                                 {"puntos", U(etitulopuntosexactos)},
                                 {"puntoX", U(eetiquetapuntox)},
                                 {"puntoY", U(eetiquetapuntoy)},
                                 {"botonDibujar", U(edibujar)},
                                 {"botonGuardar", U(eguardar)},
                                 {"botonCancelar", U(ecancelar)},
                                 {"botonAceptar", U(eaceptar)},
                                 {"conexionPerdida", U(econexionperdida)},
                                 {"reconectando", W(ereconectando)},
                                 {"nuevaSesion", W(enuevasesion)},
                                 {"portapapeles", U(eportapapeles)},
                                 {"abrirLeccion", U(eitemabrirleccion)},
                                 {"textosLeccion", U(eitemtextosleccion)},
                                 {"enlace", U(eitemcopiarenlace)},
                                 {"titulo", W(etitulo)},
                                 {"notas", W(enotas)},
                                 {"enlaceCopiado", W(eenlacecopiado)},
                                 {"copieEnlace", W(ecopieenlace)},
                                 {"descargarLeccion", W(edescargarleccion)},
                                 {"leccionMuyGrande", W(eleccionmuygrande)},
                                 {"bytesLeccion", static_cast<qint64>(TamanoMaximoLeccion)},
                                 {"tituloMaximo", TituloMaximo},
                                 {"notasMaximas", NotasMaximas}}},
        {"clase", QJsonObject{{"aviso", W(eavisoprofesor)},
                              {"nombre", W(etunombre)},
                              {"pizarra", W(eenlapizarra)},
                              {"titulo", W(elaclase)},
                              {"mostrar", W(emostrarclase)},
                              {"mostrarMia", W(emostrarmia)},
                              {"dejar", W(edejarmostrar)},
                              {"anonimo", W(eanonimo)},
                              {"pausar", W(epausarclase)},
                              {"reanudar", W(ereanudarclase)},
                              {"enviar", W(eenviaratodos)},
                              {"cerrar", W(ecerrar)},
                              {"ordenar", W(eordenarpor)},
                              {"llegada", W(eordenllegada)},
                              {"porNombre", W(eordennombre)},
                              {"vacia", W(eclasevacia)},
                              {"clave", W(epideclave)},
                              {"instantanea", W(einstantanea)},
                              {"enviarFichero", W(eenviarfichero)},
                              {"galeria", W(egaleria)},
                              {"descargarHoja", W(edescargarhoja)},
                              {"descargarLecciones", W(edescargarlecciones)},
                              {"estados", QJsonObject{{"dibujando", W(edibujando)},
                                                      {"quieto", W(equieto)},
                                                      {"desconectado", W(edesconectado)}}}}},
    };
}

// Sends the complete state, not the change since the last one: an id missing from "marcados" is
// unchecked, one missing from "inactivos" is enabled, and one missing from "titulos" has its first
// caption again.
QJsonObject EstadoDeMenus(const TVistaMenus& vista, TIdioma idioma)
{
    TVistaFrente frente;
    frente.idioma = idioma;
    // The captions sent at the start are those of a first view of the same kinds.
    TVistaMenus inicial;
    // The figure kinds shape the menus, so both views must share them for their items to pair up
    // by position below.
    inicial.figuras = vista.figuras;
    // Both models use the same language and zoom, so a caption can differ only through what vista
    // holds.
    const std::vector<TMenu> ahora = ModeloMenus(vista, frente), antes = ModeloMenus(inicial, frente);
    const std::vector<const TItemMenu*> items = ItemsDelModelo(ahora), textos = ItemsDelModelo(antes);
    QJsonArray marcados, inactivos;
    QJsonObject titulos;
    // One index walks both lists and ids are not compared, so ModeloMenus must give the same items
    // in the same order whatever the state; an item that should not apply has to be disabled, not
    // left out.
    for (std::size_t k = 0; k < items.size(); ++k) {
        const TItemMenu& i = *items[k];
        // The page's own view (its zoom) is the page's to show.
        if (!(i.frentes & fePagina) || i.accion == TAccionMenu::Ampliacion || i.accion == TAccionMenu::Ampliar ||
            i.accion == TAccionMenu::Reducir)
            continue;
        const QString id = QString::fromStdString(i.id);
        if (i.marcado) marcados.append(id);
        if (!i.activo) inactivos.append(id);
        // An undo item that now names its step differs from its first caption and is listed; an
        // item whose caption stays the same costs nothing in the message.
        if (i.titulo != textos[k]->titulo) titulos[id] = QString::fromStdString(i.titulo);
    }
    return {{"marcados", marcados}, {"inactivos", inactivos}, {"titulos", titulos}};
}
