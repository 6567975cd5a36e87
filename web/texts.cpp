#include "web/texts.h"

#include <QJsonArray>
#include <QString>
#include <tuple>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/map_picture.h"
#include "session/metric_names.h"
#include "session/pixel_scale.h"
#include "session/sheet.h"
#include "texts/menus.h"
#include "texts/recursoscadenas.h"
#include "texts/version.h"

QString ColorCss(TColor32 c) { return QString("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0')); }

namespace {

QJsonObject Item(const char* id, const QString& titulo, const char* accion, QStringList atajos = {},
                 const char* marca = nullptr)
{
    QJsonObject o{{"id", id}, {"titulo", titulo}, {"accion", accion}};
    atajos.removeAll(QString());
    if (!atajos.isEmpty()) o["atajos"] = QJsonArray::fromStringList(atajos);
    if (marca) o["marca"] = marca;
    return o;
}

QJsonObject Separador() { return {{"separador", true}}; }

QJsonObject Menu(const char* id, const QString& titulo, const QJsonArray& items)
{
    return {{"id", id}, {"titulo", titulo}, {"items", items}};
}

// The scales a dialog offers, each with its caption.
QJsonArray Escalas(const QString& opcion, QSize tamano, bool soloHojasQueCaben)
{
    QJsonArray a;
    for (int e : EscalasPermitidas) {
        if (soloHojasQueCaben && !CabeHoja(NumeroDeMetricas, e)) continue;
        a.append(QJsonObject{{"escala", e},
                             {"titulo", opcion.arg(e).arg(e * tamano.width()).arg(e * tamano.height())}});
    }
    return a;
}

// The language choice, in "General": each language named in its own words,
// as the window's General > Idioma names them.
QJsonArray Idiomas()
{
    QJsonArray a;
    for (const auto& [id, idioma, titulo] : {std::tuple{"Espanol1", idEspanol, "Español"},
                                             std::tuple{"English1", idIngles, "English"}}) {
        QJsonObject o = Item(id, QString::fromUtf8(titulo), "idioma", {}, "idioma");
        o["valor"] = CodigoIdioma(idioma);
        a.append(o);
    }
    return a;
}

}  // namespace

QJsonObject TextosDeLaPagina(TIdioma idioma)
{
    // A caption of texts/menus.h, of the catalogue, of texts/recursoscadenas.h.
    const auto U = [idioma](const char* s) { return TraduceQ(idioma, "Menus", s); };
    const auto W = [idioma](const char* s) { return TraduceQ(idioma, "Web", s); };  // web/texts.h's own
    const auto C = [idioma](const char* s) { return TraduceQ(idioma, "Catalogo", s); };
    const auto T = [idioma](const char* s) { return TraduceQ(idioma, "Textos", s); };

    QJsonArray general{Item("SobreZelvano1", U(eitemsobre), "sobre"), Separador()};
    for (const QJsonValue& i : Idiomas()) general.append(i);

    QJsonArray preferencias;
    for (const TEntradaFigura& f : CatalogoFiguras) {
        QJsonObject o = Item(f.item, C(f.titulo), "figura", {f.atajo}, "figura");
        o["valor"] = f.tipo;
        preferencias.append(o);
    }

    QJsonArray metricas;
    for (TMetrica m : OrdenMenuMetricas) {
        QJsonObject o = Item(CatalogoMetricas[m].item, C(CatalogoMetricas[m].titulo), "metrica", {}, "metrica");
        o["valor"] = m;
        o["pista"] = T(PistaDeMetrica(m));  // its other names and what it measures
        metricas.append(o);
    }

    // In the window's order.
    const QJsonArray imagen{
        Item("Deshacer1", T(edeshacer), "deshacer", {atajodeshacer}),
        Item("Rehacer1", T(erehacer), "rehacer", {atajorehacer, atajorehacer2}),
        Separador(),
        Item("GuardarImagen1", U(eitemguardarimagen), "guardar", {atajoguardarimagen}),
        Item("CopiarImagen1", U(eitemcopiarimagen), "copiar", {atajocopiarimagen}),
        Item("HojaDeMetricas1", U(eitemhoja), "hoja"),
        Separador(),
        Item("ConservarFiguras1", U(eitemconservar), "conservar", {atajoconservar}, "conservar"),
        Item("BorrarFiguras1", U(eitemborrarfiguras), "borrarFiguras", {atajoborrarfiguras}),
        Separador(),
        Item("MapaDeDistancias1", T(emapadistancias), "mapa", {atajomapa}, "mapa"),
        Separador(),
        Item("PuntosExactos1", U(eitempuntosexactos), "puntos", {atajopuntosexactos}),
        Separador(),
        Item("ColorDeFigura1", U(eitemcolorfigura), "colorFigura", {}, "colorElegido"),
        Item("Aleatorio1", U(eitemaleatorio), "aleatorio", {}, "colorAleatorio"),
        Item("ColoresFijos1", U(eitemcoloresfijos), "fijos", {}, "coloresFijos"),
        Separador(),
        Item("Cuadricula1", U(eitemcuadricula), "cuadricula", {}, "cuadricula"),
    };

    // The page's zoom, by whole pixels like the window's.
    QJsonArray ver;
    for (int n = 1; n <= 3; ++n) {
        QJsonObject o = Item(qPrintable(QString("Ampliacion%1x1").arg(n)), U(eitemampliacion).arg(n), "ampliacion",
                             {}, "ampliacion");
        o["valor"] = n;
        ver.append(o);
    }
    ver.append(Separador());
    ver.append(Item("Ampliar1", U(eitemampliar), "ampliar", {atajoampliar, atajoampliar2}));
    ver.append(Item("Reducir1", U(eitemreducir), "reducir", {atajoreducir}));

    QJsonArray escalaMapa;
    for (TColor32 c : EscalaMapa) escalaMapa.append(ColorCss(c));
    QJsonArray acercaDe;
    for (const char* linea : eacercade) acercaDe.append(U(linea));

    return {
        {"t", "textos"},
        {"idioma", CodigoIdioma(idioma)},
        {"menus", QJsonArray{Menu("General", U(emenugeneral), general),
                             Menu("Preferencias1", U(emenupreferencias), preferencias),
                             Menu("Metricas1", U(emenumetricas), metricas),
                             Menu("Imagen1", U(emenuimagen), imagen), Menu("Ver1", U(emenuver), ver)}},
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
                                 {"portapapeles", U(eportapapeles)}}},
    };
}
