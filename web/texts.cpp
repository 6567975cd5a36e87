#include "web/texts.h"

#include <QJsonArray>
#include <QString>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/map_picture.h"
#include "session/pixel_scale.h"
#include "session/sheet.h"
#include "texts/menus.h"
#include "texts/recursoscadenas.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

QString ColorCss(TColor32 c) { return QString("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0')); }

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
QJsonArray Escalas(QSize tamano, bool soloHojasQueCaben)
{
    QJsonArray a;
    for (int e : EscalasPermitidas) {
        if (soloHojasQueCaben && !CabeHoja(NumeroDeMetricas, e)) continue;
        a.append(QJsonObject{{"escala", e},
                             {"titulo", U(eopcionescala).arg(e).arg(e * tamano.width()).arg(e * tamano.height())}});
    }
    return a;
}

}  // namespace

QJsonObject TextosDeLaPagina()
{
    QJsonArray general{Item("SobreZelvano1", U(eitemsobre), "sobre")};

    QJsonArray preferencias;
    for (const TEntradaFigura& f : CatalogoFiguras) {
        QJsonObject o = Item(f.item, U(f.titulo), "figura", {f.atajo}, "figura");
        o["valor"] = f.tipo;
        preferencias.append(o);
    }

    QJsonArray metricas;
    for (TMetrica m : OrdenMenuMetricas) {
        QJsonObject o = Item(CatalogoMetricas[m].item, U(CatalogoMetricas[m].titulo), "metrica", {}, "metrica");
        o["valor"] = m;
        metricas.append(o);
    }

    // In the window's order.
    const QJsonArray imagen{
        Item("Deshacer1", U(edeshacer), "deshacer", {atajodeshacer}),
        Item("Rehacer1", U(erehacer), "rehacer", {atajorehacer, atajorehacer2}),
        Separador(),
        Item("GuardarImagen1", U(eitemguardarimagen), "guardar", {atajoguardarimagen}),
        Item("CopiarImagen1", U(eitemcopiarimagen), "copiar", {atajocopiarimagen}),
        Item("HojaDeMetricas1", U(eitemhoja), "hoja"),
        Separador(),
        Item("ConservarFiguras1", U(eitemconservar), "conservar", {atajoconservar}, "conservar"),
        Item("BorrarFiguras1", U(eitemborrarfiguras), "borrarFiguras", {atajoborrarfiguras}),
        Separador(),
        Item("MapaDeDistancias1", U(emapadistancias), "mapa", {atajomapa}, "mapa"),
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
                                 {"version", U(eversion)},
                                 {"autores", QJsonArray{U(eautor1), U(eautor2)}},
                                 {"lineas", acercaDe}}},
        {"mapa", QJsonObject{{"titulo", U(emapadistancias)},
                             {"paso", U(emapapaso)},
                             {"sinFinita", U(emapasinfinita)},
                             {"calculando", U(emapacalculando)},
                             {"pulse", U(emapapulse)},
                             {"escala", escalaMapa},
                             {"lineaNivel", ColorCss(clLineaNivel)},
                             {"neutro", ColorCss(clNeutroMapa)}}},
        {"dialogos", QJsonObject{{"guardar", U(etituloguardarimagen)},
                                 {"hoja", U(etitulohoja)},
                                 {"color", U(etitulocolorfigura)},
                                 {"escala", U(eescala)},
                                 {"escalasImagen", Escalas(QSize(LadoSuperficie, LadoSuperficie), false)},
                                 {"escalasHoja", Escalas(TamanoHoja(NumeroDeMetricas, 1), true)},
                                 {"puntos", U(etitulopuntosexactos)},
                                 {"puntoX", U(eetiquetapuntox)},
                                 {"puntoY", U(eetiquetapuntoy)},
                                 {"botonDibujar", U(edibujar)},
                                 {"botonGuardar", U(eguardar)},
                                 {"botonCancelar", U(ecancelar)},
                                 {"botonAceptar", U(eaceptar)},
                                 {"conexionPerdida", U(econexionperdida)},
                                 {"reconectando", U(ereconectando)},
                                 {"nuevaSesion", U(enuevasesion)},
                                 {"portapapeles", U(eportapapeles)}}},
    };
}
