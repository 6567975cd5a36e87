#include "web/page_session.h"

#include <QJsonArray>
#include <QUndoStack>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/exact_points.h"
#include "session/file_names.h"
#include "session/image_file.h"
#include "session/kept_figures.h"
#include "session/pixel_scale.h"
#include "session/readouts.h"
#include "session/sheet.h"
#include "session/surface_image.h"
#include "texts/menus.h"
#include "texts/recursoscadenas.h"
#include "web/texts.h"

namespace {

constexpr unsigned kTodo = cCoordenadas | cDistancia | cRadioBola | cInformacion | cMenus | cDibujo | cConservadas |
                           cMapa | cColores;
// Everything the "estado" message says in words: what a change of language
// sends again.
constexpr unsigned kTextos = cInformacion | cConservadas;

QString U(const std::string& s) { return QString::fromStdString(s); }

bool Png(const QImage& imagen, QByteArray& datos, std::string& motivo)
{
    return !imagen.isNull() && CodificaImagen(imagen, "PNG", datos, motivo);
}

}  // namespace

TSesionPagina::TSesionPagina()
{
    sesion_.AlCambiar = [this](unsigned cambios) { cambios_ |= cambios; };
}

TRespuesta TSesionPagina::Inicio()
{
    cambios_ = 0;
    return Cierra({}, kTodo, ultimoN_);
}

TRespuesta TSesionPagina::Ejecuta(const std::vector<TOrden>& ordenes)
{
    TRespuesta r;
    cambios_ = 0;
    for (const TOrden& o : ordenes) {
        Aplica(o, r);
        if (o.n >= 0) ultimoN_ = o.n;
    }
    const unsigned cambios = cambios_;
    cambios_ = 0;
    return Cierra(std::move(r), cambios, ultimoN_);
}

void TSesionPagina::Aplica(const TOrden& o, TRespuesta& r)
{
    switch (o.tipo) {
    case TOrden::Pisar:
        sesion_.AlPisar(o.p);  // a refused press says why in the information box
        break;
    case TOrden::Mover:
        sesion_.AlMover(o.p, o.boton);
        break;
    case TOrden::Soltar:
        sesion_.AlSoltar(o.p);
        break;
    case TOrden::Metrica:
        sesion_.CambiaMetrica(static_cast<TMetrica>(o.valor));
        break;
    case TOrden::Figura:
        sesion_.Peticion(static_cast<TTipoFigura>(o.valor));
        break;
    case TOrden::Radio:
        sesion_.PonTextoRadioBola(o.texto);
        break;
    case TOrden::Conservar:
        sesion_.PonConservar(o.si);
        break;
    case TOrden::BorrarFiguras:
        sesion_.BorraConservadas();
        break;
    case TOrden::Mapa:
        sesion_.PonMapa(o.si);
        break;
    case TOrden::Cuadricula:
        sesion_.PonCuadricula(o.si);
        break;
    case TOrden::Deshacer:
        sesion_.Historia().undo();
        break;
    case TOrden::Rehacer:
        sesion_.Historia().redo();
        break;
    case TOrden::Color:
        if (o.valor == mcElegido) sesion_.PonColorElegido(o.color);
        sesion_.PonModoColor(static_cast<TModoColor>(o.valor));
        break;
    case TOrden::Guardar:
    case TOrden::Copiar: {
        // The same picture the window saves and copies.
        const int escala = o.tipo == TOrden::Copiar ? 1 : o.valor;
        QByteArray datos;
        std::string motivo;
        if (!Png(AmpliaPorPixeles(ImagenDeSuperficie(sesion_.Superficie()), escala), datos, motivo)) {
            r.textos.push_back(
                Json(Aviso(Menu(etituloguardarimagen), motivo.empty() ? Menu(esinmemoriaampliada) : motivo)));
            break;
        }
        const std::string nombre = NombreFicheroImagen(sesion_.Metrica(), sesion_.TipoFigura(), sesion_.Idioma());
        r.binarios.push_back(TramaFichero(nombre, datos, o.tipo == TOrden::Copiar));
        break;
    }
    case TOrden::Puntos:
        r.textos.push_back(Json(PuntosExactos(o)));
        break;
    case TOrden::Idioma:
        sesion_.PonIdioma(static_cast<TIdioma>(o.valor));
        r.textos.push_back(Json(TextosDeLaPagina(sesion_.Idioma())));
        cambios_ |= kTextos;
        break;
    case TOrden::Codigo:  // read by the connection before the session starts; later, nothing to do
        break;
    case TOrden::Hoja: {
        // Refused as the window refuses it: a radius a press would refuse, a
        // sheet too large.
        std::string motivo = RechazoDeHoja(sesion_);
        QImage hoja;
        QByteArray datos;
        if (motivo.empty() && !HojaDeMetricas(sesion_, MetricasDelMenu(), o.valor, hoja, motivo))
            motivo = Rellena(Menu(ehojafallida), {motivo});
        if (motivo.empty() && !Png(hoja, datos, motivo))
            motivo = Rellena(Menu(ehojafallida), {motivo});
        if (!motivo.empty()) {
            r.textos.push_back(Json(Aviso(Menu(etitulohoja), motivo)));
            break;
        }
        r.binarios.push_back(
            TramaFichero(NombreFicheroHoja(sesion_.TipoFigura(), sesion_.Idioma()), datos, false));
        break;
    }
    }
}

QJsonObject TSesionPagina::PuntosExactos(const TOrden& o)
{
    const TMarco& marco = sesion_.Contexto().marco;
    const TTipoFigura tipo = sesion_.TipoFigura();
    const int n = PuntosDeFigura(tipo);
    const TIdioma idioma = sesion_.Idioma();
    QString nota = TraduceQ(idioma, "Menus", enotapuntos).arg(U(LimitesDelMarco(marco, idioma)));
    if (n == 1) nota += TraduceQ(idioma, "Menus", enotaradiofijo);
    QJsonObject r{{"t", "puntos"}, {"nota", nota}, {"cuantos", n}};
    // The half-plane has no y = 0 on the surface: heights inside it.
    if (o.textos[1].empty() && o.textos[3].empty()) {
        const bool semiplano = marco.FilaOrigen >= LadoSuperficie;
        r["propuesta"] = QJsonArray{semiplano ? "5" : "0", semiplano ? "6" : "1"};
    }
    QJsonArray nombres, pixeles;
    std::optional<TPoint> pixel[2];
    std::string fallo;
    for (int i = 0; i < 2; ++i) {
        const QString nombre = TraduceQ(idioma, "Puntos", NombrePuntoDeFigura(tipo, i));
        nombres.append(nombre + ":");
        if (i >= n) {
            pixeles.append("");
            continue;
        }
        const TPuntoEscrito p = LeePuntoEscrito(marco, o.textos[2 * i], o.textos[2 * i + 1], nombre.toLower().toStdString(),
                                                  idioma);
        pixel[i] = p.pixel;
        pixeles.append(p.pixel ? QString::fromUtf8("→ ") + U(DescribePixel(marco, *p.pixel, idioma)) : QString());
        if (!p.pixel && fallo.empty()) fallo = p.mensaje;
    }
    bool dibujado = false;
    if (o.dibujar && fallo.empty()) {
        // The drag the mouse would make through those pixels.
        const TPoint p = *pixel[0], q = n == 2 ? *pixel[1] : p;
        if (sesion_.AlPisar(p)) {
            sesion_.AlMover(q, true);
            sesion_.AlSoltar(q);
            dibujado = true;
        } else {
            fallo = sesion_.TextoInformacion();
        }
    }
    r["nombres"] = nombres;
    r["pixeles"] = pixeles;
    r["mensaje"] = U(fallo);
    r["dibujado"] = dibujado;
    return r;
}

QJsonObject TSesionPagina::Estado(unsigned cambios)
{
    QJsonObject e;
    if (cambios & cCoordenadas) e["coordenadas"] = U(sesion_.TextoCoordenadas());
    if (cambios & cDistancia) e["distancia"] = U(sesion_.TextoDistancia());
    if (cambios & cRadioBola) e["radioBola"] = U(sesion_.TextoRadioBola());
    if (cambios & cInformacion) e["informacion"] = U(sesion_.TextoInformacion());
    if (cambios & cMenus) {
        e["metrica"] = sesion_.Metrica();
        e["figura"] = sesion_.TipoFigura();
        e["cuadricula"] = sesion_.Cuadricula();
    }
    if (cambios & (cMenus | cConservadas)) {
        e["conservar"] = sesion_.Conservando();
        QJsonArray figuras;
        for (const TFiguraConservada& f : sesion_.FigurasConservadas())
            figuras.append(QJsonObject{{"color", ColorCss(f.color)},
                                       {"metrica", TraduceQ(sesion_.Idioma(), "Catalogo", CatalogoMetricas[f.metrica].titulo)},
                                       {"rotulo", U(RotuloFigura(f, sesion_.Idioma()))}});
        e["conservadas"] = figuras;
    }
    if (cambios & cMapa) {
        QJsonObject m{{"activo", sesion_.MapaActivo()},
                      {"pendiente", sesion_.MapaPendiente()},
                      {"progreso", sesion_.ProgresoMapa()},
                      {"paso", sesion_.PasoMapa()},
                      {"textoPaso", U(FormatoLectura(sesion_.PasoMapa()))},
                      {"textoCero", U(FormatoLectura(0))}};
        if (const TMapaDistancias* mapa = sesion_.Mapa()) {
            m["maximo"] = mapa->rango.maximo;
            m["textoMaximo"] = U(FormatoLectura(mapa->rango.maximo));
        }
        e["mapa"] = m;
    }
    if (cambios & cColores) {
        e["modoColor"] = NombreModoColor(sesion_.ModoColor());
        e["colorElegido"] = ColorCss(sesion_.ColorElegido());
    }
    // The undo items follow the history, which any call may have changed;
    // captioned as Qt's undo actions caption them in the window.
    QUndoStack& h = sesion_.Historia();
    const auto titulo = [this](const char* prefijo, const QString& paso) {
        const QString palabra = TraduceQ(sesion_.Idioma(), "Textos", prefijo);
        return paso.isEmpty() ? palabra : palabra + " " + paso;
    };
    const QJsonObject historia{{"puedeDeshacer", h.canUndo()},
                               {"deshacer", titulo(edeshacer, h.undoText())},
                               {"puedeRehacer", h.canRedo()},
                               {"rehacer", titulo(erehacer, h.redoText())}};
    if (historia != historiaEnviada_) {
        e["historia"] = historia;
        historiaEnviada_ = historia;
    }
    return e;
}

TRespuesta TSesionPagina::Cierra(TRespuesta r, unsigned cambios, std::int64_t n)
{
    const QJsonObject e = Estado(cambios);
    if (!e.isEmpty()) {
        QJsonObject m = e;
        m["t"] = "estado";
        r.textos.insert(r.textos.begin(), Json(m));
    }
    r.binarios.push_back(TramaPixeles(sesion_.Superficie(), copia_.Distintos(sesion_.Superficie(), sesion_.TomaZonaCambiada()), n));
    return r;
}
