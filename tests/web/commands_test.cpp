// The web protocol decodes its orders into the session's commands: the
// lesson of tests/command_script.h, sent as the page's JSON orders to a
// page's session, leaves it where a bare session applying the commands
// goes, after every step; and the "estado" messages carry the session's view.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <charconv>
#include <variant>

#include "plane/frame.h"
#include "session/readouts.h"
#include "session/view.h"
#include "tests/command_script.h"
#include "web/page_session.h"
#include "web/protocol.h"

namespace {

QJsonObject Punto(const char* t, TPoint p) { return {{"t", t}, {"x", p.X}, {"y", p.Y}}; }

// A world coordinate as the shortest text that reads back as itself.
QString Numero(double v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
}

// What the page sends for command c, with s the page's session so far.
QJsonObject Orden(const TComando& c, const TSesion& s)
{
    switch (c.tipo) {
    case coPisar: return Punto("pisar", c.p);
    case coMover: {
        QJsonObject o = Punto("mover", c.p);
        o["boton"] = c.boton;
        return o;
    }
    case coSoltar: return Punto("soltar", c.p);
    case coMetrica: return {{"t", "metrica"}, {"m", c.metrica}};
    case coFigura: return {{"t", "figura"}, {"f", c.figura}};
    case coRadio: return {{"t", "radio"}, {"texto", QString::fromStdString(c.texto)}};
    case coConservar: return {{"t", "conservar"}, {"si", c.si}};
    case coBorrarFiguras: return {{"t", "borrarFiguras"}};
    case coMapa: return {{"t", "mapa"}, {"si", c.si}};
    case coCuadricula: return {{"t", "cuadricula"}, {"si", c.si}};
    case coColores: {
        QJsonObject o{{"t", "color"}, {"modo", NombreModoColor(c.modoColor)}};
        if (c.conColor) o["rgb"] = QString("#%1").arg(c.color & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
        return o;
    }
    case coDeshacer: return {{"t", "deshacer"}};
    case coRehacer: return {{"t", "rehacer"}};
    case coArrastre: {
        // "Puntos exactos...": the pixels' own world points, typed.
        const TMarco& marco = s.Contexto().marco;
        const TPuntoReal p = marco.PixelAPunto(c.p), q = marco.PixelAPunto(c.q);
        return {{"t", "puntos"},
                {"textos", QJsonArray{Numero(p.x), Numero(p.y), Numero(q.x), Numero(q.y)}},
                {"dibujar", true}};
    }
    case coIdioma: return {{"t", "idioma"}, {"idioma", CodigoIdioma(c.idioma)}};
    case coBorrar:
    case coRecogeMapa:
    case coAbrirLeccion:
    case coAbrirEnlace:
    case coNuevaLeccion:
    case coTextosLeccion:
    case coNotas: break;
    }
    ADD_FAILURE() << "not an order of the page";
    return {};
}

TEST(ComandosWeb, LasOrdenesDeLaPaginaSonLosComandosDeLaSesion)
{
    TSesionPagina pagina;
    pagina.Inicio();
    TSesion directa;
    int paso = 0;
    for (const TComando& c : guion::Comandos()) {
        SCOPED_TRACE("step " + std::to_string(paso++) + ", command " + std::to_string(c.tipo));
        const QByteArray json = QJsonDocument(Orden(c, pagina.Sesion())).toJson(QJsonDocument::Compact);
        const auto lectura = LeeOrden(json);
        ASSERT_TRUE(std::holds_alternative<TOrden>(lectura)) << json.toStdString();
        const TOrden& orden = std::get<TOrden>(lectura);
        if (c.tipo != coArrastre) {
            EXPECT_TRUE(ComandoDeOrden(orden) == c);
        }
        const TRespuesta r = pagina.Ejecuta({orden});
        directa.Ejecuta(c);
        guion::EsComo(pagina.Sesion(), directa);

        // The undo items and the map legend's lines an "estado" carries are
        // the view's; a new language sends the legend's words again.
        const TVistaMenus vista = VistaDeMenus(directa);
        bool conMapa = false;
        for (const QByteArray& t : r.textos) {
            const QJsonObject m = QJsonDocument::fromJson(t).object();
            if (m.value("t") != "estado") continue;
            if (m.contains("mapa")) {
                conMapa = true;
                const QJsonObject mapa = m.value("mapa").toObject();
                EXPECT_EQ(mapa.value("rotuloPaso").toString().toStdString(), VistaDelMapa(directa).rotuloPaso);
                EXPECT_EQ(mapa.value("estado").toString().toStdString(), VistaDelMapa(directa).estado);
            }
            if (!m.contains("historia")) continue;
            const QJsonObject h = m.value("historia").toObject();
            EXPECT_EQ(h.value("deshacer").toString().toStdString(), vista.deshacer);
            EXPECT_EQ(h.value("rehacer").toString().toStdString(), vista.rehacer);
            EXPECT_EQ(h.value("puedeDeshacer").toBool(), vista.puedeDeshacer);
        }
        if (c.tipo == coIdioma && directa.MapaActivo()) {
            EXPECT_TRUE(conMapa);
        }
    }
}

}  // namespace
