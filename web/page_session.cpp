#include "web/page_session.h"

#include <QJsonArray>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/example_lessons.h"
#include "session/exact_points.h"
#include "session/file_names.h"
#include "session/image_file.h"
#include "session/kept_figures.h"
#include "session/lesson_file.h"
#include "session/pixel_scale.h"
#include "session/readouts.h"
#include "session/sheet.h"
#include "session/surface_image.h"
#include "session/view.h"
#include "texts/menus.h"
#include "texts/recursoscadenas.h"
#include "web/texts.h"

namespace {

constexpr unsigned kTodo = cCoordenadas | cDistancia | cRadioBola | cInformacion | cMenus | cDibujo | cConservadas |
                           cMapa | cColores;
// Everything the "estado" message says in words: what a change of language
// sends again.
constexpr unsigned kTextos = cInformacion | cConservadas | cMapa;  // the map legend's step and progress lines

QString U(const std::string& s) { return QString::fromStdString(s); }

// A menu item's caption without the dots that say it opens a dialog.
std::string SinPuntos(std::string s)
{
    while (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

bool Png(const QImage& imagen, QByteArray& datos, std::string& motivo)
{
    return !imagen.isNull() && CodificaImagen(imagen, "PNG", datos, motivo);
}

}  // namespace

TSesionPagina::TSesionPagina(std::shared_ptr<TMiniatura> miniatura) : miniatura_(std::move(miniatura))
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
        // An order without a number (n below 0) is carried out but leaves the last one standing:
        // after 7, -1 and -1 the frame still carries 7.
        if (o.n >= 0) ultimoN_ = o.n;
    }
    const unsigned cambios = cambios_;
    cambios_ = 0;
    return Cierra(std::move(r), cambios, ultimoN_);
}

void TSesionPagina::Aplica(const TOrden& o, TRespuesta& r)
{
    // What the session does itself (a refused press says why in the
    // information box).
    if (const std::optional<TComando> c = ComandoDeOrden(o)) {
        const TResultadoComando hecho = sesion_.Ejecuta(*c);
        // A link the reader refuses: a notice, and the session as it was.
        if (hecho.rechazado && o.tipo == TOrden::AbrirEnlace)
            r.textos.push_back(Json(Aviso(SinPuntos(Menu(eitemabrirleccion)), hecho.motivo)));
        if (o.tipo == TOrden::Idioma) {
            r.textos.push_back(Json(TextosDeLaPagina(sesion_.Idioma())));
            cambios_ |= kTextos;
        }
        return;
    }
    switch (o.tipo) {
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
        r.binarios.push_back(TramaFichero(NombreImagen(sesion_), datos, o.tipo == TOrden::Copiar));
        break;
    }
    case TOrden::Puntos:
        r.textos.push_back(Json(PuntosExactos(o)));
        break;
    case TOrden::EnviarLeccion:  // the teacher's: the connection hands it to every student
        r.leccion = EscribeLeccion(sesion_.Leccion());
        break;
    case TOrden::Instantanea: {  // for the teacher's gallery: the picture, its PNG and the lesson
        r.instantanea = ImagenDeSuperficie(sesion_.Superficie());
        std::string motivo;
        if (!Png(r.instantanea, r.pngInstantanea, motivo)) r.instantanea = {};
        else r.leccionInstantanea = EscribeLeccion(sesion_.Leccion());
        break;
    }
    case TOrden::Codigo:  // read by the connection before the session starts; later, nothing to do
        break;
    case TOrden::AbrirLeccion: {
        // The file's bytes; a refusal names the file, and nothing changes.
        const TResultadoComando hecho = sesion_.Ejecuta(TComando::AbreLeccion(DeBase64(o.texto)));
        if (hecho.rechazado)
            r.textos.push_back(Json(Aviso(SinPuntos(Menu(eitemabrirleccion)),
                                          "'" + RutaVisible(o.titulo) + "': " + hecho.motivo)));
        break;
    }
    case TOrden::GuardarLeccion:
        // The download is the save: what is kept from now on differs from it.
        r.binarios.push_back(TramaFichero(NombreLeccion(sesion_), EscribeLeccion(sesion_.Leccion()), false));
        sesion_.MarcaGuardada();
        break;
    case TOrden::Enlace: {
        const std::string fragmento = EnlaceLeccion(sesion_.Leccion());
        if (fragmento.empty())
            r.textos.push_back(Json({{"t", "enlace"}, {"largo", true}, {"texto", U(Rellena(Traduce(sesion_.Idioma(), "Web", eenlacelargo), {std::to_string(EnlaceMaximo)}))}}));
        else
            r.textos.push_back(Json({{"t", "enlace"}, {"fragmento", U(fragmento)}}));
        break;
    }
    case TOrden::Ejemplo: {
        // The installed file of the session's language, opened as a lesson
        // file the page had sent; a fault is told as the window tells it.
        std::string bytes, motivo;
        if (LeeEjemplo(o.valor, sesion_.Idioma(), bytes, motivo)) {
            const TResultadoComando hecho = sesion_.Ejecuta(TComando::AbreLeccion(std::move(bytes)));
            if (hecho.rechazado) motivo = ArchivoEjemplo(o.valor, sesion_.Idioma()) + ": " + hecho.motivo;
        }
        if (!motivo.empty()) r.textos.push_back(Json(Aviso(Menu(eitemleccionesejemplo), motivo)));
        break;
    }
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
        r.binarios.push_back(TramaFichero(NombreHoja(sesion_), datos, false));
        break;
    }
    default:  // the session's commands, above
        break;
    }
}

QJsonObject TSesionPagina::PuntosExactos(const TOrden& o)
{
    const TMarco& marco = sesion_.Contexto().marco;
    std::array<std::string, 4> textos{o.textos[0], o.textos[1], o.textos[2], o.textos[3]};
    // With both heights empty (the first opening) the heights proposed, and
    // the points read with them, as the page will show them.
    const bool proponer = textos[1].empty() && textos[3].empty();
    if (proponer) {
        const std::array<const char*, 2> alturas = AlturasPropuestas(marco);
        textos[1] = alturas[0];
        textos[3] = alturas[1];
    }
    const TLecturaPuntos l = LeePuntosExactos(marco, sesion_.Figura(), textos, sesion_.Idioma());
    QJsonObject r{{"t", "puntos"}, {"nota", U(l.nota)}, {"cuantos", l.cuantos}};
    if (proponer) r["propuesta"] = QJsonArray{U(textos[1]), U(textos[3])};
    std::string fallo = l.mensaje;
    bool dibujado = false;
    if (o.dibujar && fallo.empty()) {
        const TResultadoComando hecho = sesion_.Ejecuta(TComando::Arrastre(l.Desde(), l.Hasta()));
        dibujado = !hecho.rechazado;
        fallo = hecho.motivo;
    }
    r["nombres"] = QJsonArray{U(l.nombres[0]), U(l.nombres[1])};
    r["pixeles"] = QJsonArray{U(l.lecturas[0]), U(l.lecturas[1])};
    r["mensaje"] = U(fallo);
    r["dibujado"] = dibujado;
    return r;
}

QJsonObject TSesionPagina::MensajeEstado(unsigned cambios)
{
    QJsonObject e;
    if (cambios & cCoordenadas) e["coordenadas"] = U(sesion_.TextoCoordenadas());
    if (cambios & cDistancia) e["distancia"] = U(sesion_.TextoDistancia());
    if (cambios & cRadioBola) e["radioBola"] = U(sesion_.TextoRadioBola());
    if (cambios & cInformacion) e["informacion"] = U(sesion_.TextoInformacion());
    const TVistaMenus v = VistaDeMenus(sesion_);
    if (cambios & cMenus) {
        e["metrica"] = v.metrica;
        e["figura"] = v.figura;
        e["cuadricula"] = v.cuadricula;
    }
    if (cambios & (cMenus | cConservadas)) {
        e["conservar"] = v.conservar;
        QJsonArray figuras;
        for (const TEntradaLeyenda& f : LeyendaDeFiguras(sesion_))
            figuras.append(QJsonObject{{"color", ColorCss(f.color)}, {"metrica", U(f.metrica)}, {"rotulo", U(f.rotulo)}});
        e["conservadas"] = figuras;
    }
    if (cambios & cMapa) {
        const TVistaMapa mapa = VistaDelMapa(sesion_);
        QJsonArray marcas;
        for (double f : mapa.marcas) marcas.append(f);
        QJsonObject m{{"activo", mapa.activo},
                      {"pendiente", mapa.pendiente},
                      {"progreso", mapa.progreso},
                      {"paso", mapa.paso},
                      {"textoPaso", U(mapa.textoPaso)},
                      {"rotuloPaso", U(mapa.rotuloPaso)},
                      {"textoCero", U(mapa.textoCero)},
                      {"marcas", marcas},
                      {"estado", U(mapa.estado)}};
        if (mapa.hayMaximo) {
            m["maximo"] = mapa.maximo;
            m["textoMaximo"] = U(mapa.textoMaximo);
        }
        e["mapa"] = m;
    }
    if (cambios & cLeccion) {
        e["leccion"] = QJsonObject{{"titulo", U(sesion_.TituloLeccion())},
                                   {"notas", U(sesion_.NotasLeccion())},
                                   {"sinGuardar", sesion_.SinGuardar()}};
    }
    if (cambios & cColores) {
        e["modoColor"] = NombreModoColor(v.modoColor);
        e["colorElegido"] = ColorCss(v.colorElegido);
    }
    // The undo items follow the history, which any call may have changed.
    const QJsonObject historia{{"puedeDeshacer", v.puedeDeshacer},
                               {"deshacer", U(v.deshacer)},
                               {"puedeRehacer", v.puedeRehacer},
                               {"rehacer", U(v.rehacer)}};
    if (historia != historiaEnviada_) {
        e["historia"] = historia;
        historiaEnviada_ = historia;
    }
    // The menus' checks, enabled items and undo captions, from the menu
    // model, when anything they follow changed.
    if (v != vistaEnviada_ || (cambios & (cMenus | cConservadas | cMapa | cColores))) {
        const QJsonObject menus = EstadoDeMenus(v, sesion_.Idioma());
        vistaEnviada_ = v;
        if (menus != menusEnviados_) {
            e["menus"] = menus;
            menusEnviados_ = menus;
        }
    }
    return e;
}

TRespuesta TSesionPagina::Cierra(TRespuesta r, unsigned cambios, std::int64_t n)
{
    const QJsonObject e = MensajeEstado(cambios);
    if (!e.isEmpty()) {
        QJsonObject m = e;
        m["t"] = "estado";
        r.textos.insert(r.textos.begin(), Json(m));
    }
    const std::vector<TRect> distintos = copia_.Distintos(sesion_.Superficie(), sesion_.TomaZonaCambiada());
    if (miniatura_) miniatura_->Actualiza(sesion_.Superficie(), distintos);
    r.binarios.push_back(TramaPixeles(sesion_.Superficie(), distintos, n));
    r.metrica = sesion_.Metrica();
    r.figura = sesion_.TipoFigura();
    r.lecturas = (cambios & (cCoordenadas | cDistancia | cRadioBola | cInformacion)) != 0;
    return r;
}

QByteArray TSesionPagina::Foto() const
{
    return TramaPixeles(sesion_.Superficie(), {TRect{0, 0, TBitmap32::Ancho, TBitmap32::Alto}}, ultimoN_);
}

QByteArray TSesionPagina::Lecturas(int alumno) const
{
    return Json({{"t", "lecturas"},
                 {"alumno", alumno},
                 {"coordenadas", U(sesion_.TextoCoordenadas())},
                 {"distancia", U(sesion_.TextoDistancia())},
                 {"radioBola", U(sesion_.TextoRadioBola())},
                 {"informacion", U(sesion_.TextoInformacion())}});
}
