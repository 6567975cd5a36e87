// The page's menus are the menu model: the "textos" message lists the
// model's page items in its order with their ids, captions and shortcuts,
// in each language, and the "estado" message checks and disables what the
// model of the session checks and disables.
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "session/menu_model.h"
#include "session/session.h"
#include "texts/menus.h"
#include "web/page_session.h"
#include "web/texts.h"

namespace {

// id, caption and shortcuts of each item, "-" for a separator.
QStringList Items(const std::vector<TItemMenu>& items)
{
    // Flattens the model into the form the JSON overload gives, so that two lists of strings can
    // be compared. Items without the page's bit go first, before their kind is looked at, so a
    // hidden submenu takes its contents with it.
    QStringList r;
    for (const TItemMenu& i : items) {
        if (!(i.frentes & fePagina)) continue;
        if (i.accion == TAccionMenu::Submenu) {
            // The submenu's own caption is not listed: A, a submenu of B and C, then D gives A, -,
            // B, C, D.
            r << "-" << Items(i.items);
        } else if (i.accion == TAccionMenu::Separador) {
            r << "-";
        } else {
            QString s = QString::fromStdString(i.id + " " + i.titulo);
            for (const std::string& a : i.atajos) s += QString::fromStdString(" " + a);
            r << s;
        }
    }
    // No separator at either end or twice in a row.
    QStringList limpio;
    // Skipped items can leave separators side by side or at the ends: -, A, -, -, B, - becomes A,
    // -, B.
    for (const QString& s : r)
        if (s != "-" || (!limpio.isEmpty() && limpio.last() != "-")) limpio << s;
    while (!limpio.isEmpty() && limpio.last() == "-") limpio.removeLast();
    return limpio;
}

// The same list from the message's items. Separators are not tidied here, so a stray one sent to
// the page shows up as a difference.
QStringList Items(const QJsonArray& items)
{
    QStringList r;
    for (const QJsonValue& v : items) {
        const QJsonObject o = v.toObject();
        if (o.contains("separador")) {
            r << "-";
            continue;
        }
        QString s = o.value("id").toString() + " " + o.value("titulo").toString();
        for (const QJsonValue& a : o.value("atajos").toArray()) s += " " + a.toString();
        r << s;
    }
    return r;
}

// Menus and items go into one flat list on both sides, so a single comparison covers order, ids,
// captions and shortcuts.
TEST(MenuModeloPagina, LosTextosSonLosItemsDelModeloEnCadaIdioma)
{
    for (TIdioma idioma : {idEspanol, idIngles}) {
        TVistaFrente frente;
        frente.idioma = idioma;
        QStringList esperado, visto;
        for (const TMenu& m : ModeloMenus({}, frente))
            if (m.frentes & fePagina) esperado << QString::fromStdString(m.id + " " + m.titulo) << Items(m.items);
        for (const QJsonValue& m : TextosDeLaPagina(idioma).value("menus").toArray())
            visto << m.toObject().value("id").toString() + " " + m.toObject().value("titulo").toString()
                  << Items(m.toObject().value("items").toArray());
        EXPECT_EQ(visto, esperado) << CodigoIdioma(idioma);
        // Named items keep the test from passing on two lists that are equal but empty or equally
        // wrong.
        EXPECT_TRUE(visto.contains(QString("GuardarImagen1 %1 Ctrl+S").arg(TraduceQ(idioma, "Menus", eitemguardarimagen))));
        EXPECT_FALSE(visto.join('\n').contains("Salir1"));  // the window's only
    }
}

// The menus of the last "estado" message that carries them. A state message may come without
// menus, and then previo, what the page already had, still holds.
QJsonObject UltimoEstadoDeMenus(const TRespuesta& r, QJsonObject previo)
{
    for (const QByteArray& t : r.textos) {
        const QJsonObject o = QJsonDocument::fromJson(t).object();
        if (o.value("t") == "estado" && o.contains("menus")) previo = o.value("menus").toObject();
    }
    return previo;
}

// Drives a page's session with orders and a plain session with the matching calls, then expects
// the same menu state from both, at the start and after a drag.
TEST(MenuModeloPagina, ElEstadoMarcaLoQueMarcaElModeloDeLaSesion)
{
    TSesionPagina pagina;
    TSesion directa;
    QJsonObject menus = UltimoEstadoDeMenus(pagina.Inicio(), {});
    EXPECT_EQ(menus, EstadoDeMenus(VistaDeMenus(directa), idEspanol));
    EXPECT_TRUE(menus.value("marcados").toArray().contains("MetricaEuclidea1"));
    EXPECT_TRUE(menus.value("inactivos").toArray().contains("Deshacer1"));

    // boton is set on every order, to match the true that AlMover gets below.
    const auto orden = [](TOrden::TTipo tipo, int valor = 0, bool si = false, TPoint p = {}) {
        TOrden o;
        o.tipo = tipo;
        o.valor = valor;
        o.si = si;
        o.p = p;
        o.boton = true;
        return o;
    };
    // One batch holds the whole drag; the menus from the start are passed on in case the answer
    // brings none.
    menus = UltimoEstadoDeMenus(pagina.Ejecuta({orden(TOrden::Metrica, mTaxi), orden(TOrden::Conservar, 0, true),
                                                orden(TOrden::Pisar, 0, false, {100, 100}),
                                                orden(TOrden::Mover, 0, false, {150, 130}),
                                                orden(TOrden::Soltar, 0, false, {150, 130}),
                                                orden(TOrden::Cuadricula, 0, true)}),
                                menus);
    // The calls follow the batch step by step; a different order could leave another undo step or
    // other kept figures.
    directa.CambiaMetrica(mTaxi);
    directa.PonConservar(true);
    directa.AlPisar({100, 100});
    directa.AlMover({150, 130}, true);
    directa.AlSoltar({150, 130});
    directa.PonCuadricula(true);
    EXPECT_EQ(menus, EstadoDeMenus(VistaDeMenus(directa), idEspanol));
    // After the space comes what would be undone, so this caption changes with the session and
    // travels with the state.
    EXPECT_TRUE(menus.value("titulos").toObject().value("Deshacer1").toString().startsWith("Deshacer "));
    EXPECT_FALSE(menus.value("inactivos").toArray().contains("BorrarFiguras1"));
}

}  // namespace
