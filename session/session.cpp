#include "session/session.h"

#include <algorithm>
#include <chrono>

#include "plane/marker.h"
#include "session/catalogue.h"
#include "session/grid.h"
#include "session/map_picture.h"
#include "session/readouts.h"
#include "session/redraw.h"
#include "texts/recursoscadenas.h"

// Every public call opens one of these; when the outermost one closes, the
// observer hears once about everything the call changed.
struct TSesion::TLlamada {
    TSesion& s;
    explicit TLlamada(TSesion& sesion) : s(sesion) { ++s.anidadas_; }
    ~TLlamada()
    {
        if (--s.anidadas_ > 0) return;
        s.AnotaPasoSiCambio();
        if (s.pendientes_ == 0) return;
        const unsigned cambios = s.pendientes_;
        s.pendientes_ = 0;
        s.cambiosDelComando_ |= cambios;
        if (s.AlCambiar) s.AlCambiar(cambios);
    }
    TLlamada(const TLlamada&) = delete;
    TLlamada& operator=(const TLlamada&) = delete;
};

TSesion::TSesion(const TCatalogoFiguras& figuras) : figuras_(figuras)
{
    EligeColor = [this] {
        if (modoColor_ == mcElegido) return colorElegido_;
        std::vector<TColor32> usados;
        for (const TFiguraConservada& f : conservadas_) usados.push_back(f.color);
        return modoColor_ == mcFijos ? ColorFijo(usados) : colores_.NuevoColorLegible(usados);
    };
    contexto_.superficie = &superficie_;
    TLlamada llamada(*this);
    CambiaMetrica(mEuclidea);  // not erased yet: Iniciado is still false
    PonInformacion(einicial);
    iniciado_ = true;
    tipoFigura_ = figuras_.De(FiguraInicial).tipo;
    entornoErroneo_ = false;
    radio_ = 1.0;
    puntoInicial_ = {512, 512};  // outside the surface until the first press
    superficie_.Clear(clBlanco32);
    pendientes_ |= cDibujo;
    colores_.SiembraColores(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    MarcaGuardada();
}

TSesion::~TSesion() = default;

const TDescriptorFigura& TSesion::Figura() const { return figuras_.De(tipoFigura_); }

bool TSesion::AlPisar(TPoint p)
{
    TLlamada llamada(*this);
    CompruebaRadio();
    if (entornoErroneo_) return false;
    const bool deSitios = Figura().puntos == TPuntosFigura::Sitios;
    if (deSitios) {
        if (sitios_.size() >= static_cast<std::size_t>(SitiosMaximos)) {
            PonInformacion(esitiosmaximos);
            return false;
        }
        // While figures are kept, the kept diagram of the sites before this
        // one leaves them for the drag: the release keeps it with this site.
        if (conservar_ && !conservadas_.empty()) {
            const TFiguraConservada& ultima = conservadas_.back();
            if (ultima.tipo == tipoFigura_ && ultima.metrica == metrica_ && ultima.sitios == sitios_) {
                conservadas_.pop_back();
                RecomponeFondo();
                pendientes_ |= cConservadas;
            }
        }
        sitios_.push_back(p);
        pendientes_ |= cMenus;
    }
    puntoInicial_ = p;
    puntoFinal_ = puntoInicial_;
    if (Figura().radioEnCampo) radio_ = 0;
    EscribeCoordenadasYDistancia(puntoInicial_, false, radio_);
    // A diagram keeps its colour as its sites are added.
    if (!deSitios || sitios_.size() == 1) contexto_.ColorFigura = EligeColor();
    pulsado_ = true;
    centroMapa_ = p;
    hayCentroMapa_ = true;
    if (mapaActivo_) {
        SolicitaMapa();
        RecomponeFondo();
    }
    DibujaTodo(!deSitios);  // the sites' figure shows with its new site
    return true;
}

void TSesion::AlMover(TPoint p, bool botonIzquierdo)
{
    TLlamada llamada(*this);
    if (entornoErroneo_) return;
    if (p.X < 0 || p.Y < 0 || p.X >= LadoSuperficie || p.Y >= LadoSuperficie) return;
    puntoFinal_ = p;
    const TDescriptorFigura& figura = Figura();
    const bool conDistancia = botonIzquierdo && figura.muestraDistancia;
    // A kind that takes a constant keeps it as its radius.
    const double d = conDistancia ? contexto_.DistanciaPixelActual(puntoInicial_, puntoFinal_) : radio_;
    if (conDistancia && !figura.leeConstante) radio_ = d;
    EscribeCoordenadasYDistancia(puntoFinal_, conDistancia, d);
    if (!botonIzquierdo) return;
    // Whether the figure is empty, and why, as the drag goes.
    if (figura.vacia) {
        const char* vacia = figura.vacia(contexto_.DistanciaPixelActual(puntoInicial_, puntoFinal_), radio_);
        if (vacia != avisoVacia_) {
            PonInformacion(vacia ? vacia : figura.texto);
            avisoVacia_ = vacia;
        }
    }
    if (figura.puntos == TPuntosFigura::Sitios) {
        // The drag moves the site its press placed, and only that one.
        if (!pulsado_ || sitios_.empty()) return;
        sitios_.back() = p;
        DibujaTodo(false);
        return;
    }
    DibujaTodo(puntoFinal_ == puntoInicial_);
}

void TSesion::AlSoltar(TPoint p)
{
    TLlamada llamada(*this);
    if (entornoErroneo_) return;
    puntoFinal_ = p;
    if (!pulsado_) return;
    pulsado_ = false;
    // Keeping waits for the release, so a drag adds one figure and not one per move. What is kept
    // is the last figure drawn; the release point p does not alter it.
    if (conservar_ && enSuperficie_) Conserva(*enSuperficie_);
}

void TSesion::CambiaMetrica(TMetrica m)
{
    TLlamada llamada(*this);
    const TDescriptorMetrica& e = CatalogoMetricas[m];
    {
        // Pixels of the half-plane are other points than the same pixels of
        // the default frame: kept figures would move.
        const bool otroMarco = !MismoMarco(metrica_, e.indice);
        const bool borradas = otroMarco && !conservadas_.empty();
        InstalaMetrica(e.indice);
        PonInformacion(e.texto, borradas ? efigurasborradasmarco : nullptr);
        if (borradas) {
            conservadas_.clear();
            RecomponeFondo();
            pendientes_ |= cConservadas;
        } else if (otroMarco && cuadricula_) {
            RecomponeFondo();  // the grid of the other frame
        }
    }
    if (mapaActivo_) {
        SolicitaMapa();
        RecomponeFondo();
    }
    if (iniciado_) Borra();
    pendientes_ |= cMenus;
}

void TSesion::InstalaMetrica(TMetrica m)
{
    metrica_ = m;
    dibujaFiguraActual_ = CatalogoMetricas[m].dibuja;
    contexto_ = ContextoDeMetrica(m, contexto_.ColorFigura, &superficie_);
    pendientes_ |= cMenus;
}

void TSesion::EligeFigura(TTipoFigura tipo)
{
    TLlamada llamada(*this);
    const TDescriptorFigura* figura = figuras_.Busca(tipo);
    if (!figura) return;
    InstalaFigura(tipo);
    PonInformacion(figura->texto);
}

void TSesion::InstalaFigura(TTipoFigura tipo)
{
    tipoFigura_ = tipo;
    // A kind with no distance readout (a constant typed is not the distance of a drag).
    if (!Figura().muestraDistancia) {
        distancia_.clear();
        pendientes_ |= cDistancia;
    }
    pendientes_ |= cMenus;
}

void TSesion::PonTextoRadioBola(std::string texto)
{
    TLlamada llamada(*this);
    if (texto == radioBola_) return;
    radioBola_ = std::move(texto);
    pendientes_ |= cRadioBola;
    const double paso = PasoDeTexto(radioBola_);
    // Different texts can give the same step: going from "2" to "2.0" changes the field but not
    // the level lines, and nothing is repainted.
    if (paso == pasoMapa_) return;
    pasoMapa_ = paso;
    if (!mapaActivo_) return;
    pendientes_ |= cMapa;
    // With the map still being computed the new step is just stored; ImagenDelMapa uses it once
    // the map arrives.
    if (!mapa_) return;
    RecomponeFondo();
    Repinta();
}

void TSesion::CompruebaRadio()
{
    TLlamada llamada(*this);
    entornoErroneo_ = false;
    radioRecortado_ = false;
    const TDescriptorFigura& figura = Figura();
    if (!figura.leeConstante) return;
    const TComprobacionRadio r = figura.leeConstante(radioBola_);
    if (r.radioLeido) radio_ = r.radio;
    if (r.ponDiez) {
        radioBola_ = r.campo;
        radioRecortado_ = true;
        pendientes_ |= cRadioBola;
    }
    if (r.mensaje) PonInformacion(r.mensaje);
    entornoErroneo_ = r.erroneo;
}

void TSesion::Borra()
{
    TLlamada llamada(*this);
    CompruebaRadio();
    PintaBorrado();
}

void TSesion::PintaBorrado()
{
    if (const TBitmap32* fondo = Fondo())
        std::copy(fondo->Bits(), fondo->Bits() + TBitmap32::Ancho * TBitmap32::Alto, superficie_.Bits());
    else
        superficie_.Clear(clBlanco32);
    if (!entornoErroneo_) PintaEjesMetrica(superficie_, metrica_, contexto_.marco);
    borradoSinEjes_ = entornoErroneo_;
    enSuperficie_.reset();
    pendientes_ |= cDibujo;
    ultimoBorrado_ = true;
    figuraYaConservada_ = false;
}

void TSesion::DibujaTodo(bool soloInicio)
{
    TLlamada llamada(*this);
    finalDibujado_ = puntoFinal_;
    tipoDibujado_ = tipoFigura_;
    radioDibujado_ = radio_;
    const TDescriptorFigura& figura = Figura();
    const bool deSitios = figura.puntos == TPuntosFigura::Sitios;
    const std::span<const TPoint> sitios = deSitios ? std::span<const TPoint>(sitios_) : std::span<const TPoint>();
    DibujaEscena(contexto_, metrica_, dibujaFiguraActual_, figura, puntoInicial_, puntoFinal_, radio_, soloInicio,
                 Fondo(), ImagenDelMapa(), sitios);
    if (RedibujoConFigura(figura, radio_, soloInicio, !sitios.empty()))
        enSuperficie_ = TFiguraConservada{metrica_,      tipoFigura_,           puntoInicial_,
                                          puntoFinal_,   radio_,                contexto_.ColorFigura,
                                          std::vector<TPoint>(sitios.begin(), sitios.end())};
    else
        enSuperficie_.reset();
    pendientes_ |= cDibujo;
    ultimoBorrado_ = false;
    ultimoSoloInicio_ = soloInicio;
    figuraYaConservada_ = false;
}

// Paints the last erase or scene again over the current background. Callers rebuild the background
// first and hold an open TLlamada, since the erase branch opens none.
void TSesion::Repinta()
{
    if (ultimoBorrado_) {
        PintaBorrado();
        return;
    }
    // The scene as it was drawn: a move without the button since has moved
    // PuntoFinal, not the figure.
    const TPoint puntero = puntoFinal_;
    puntoFinal_ = finalDibujado_;
    DibujaTodo(ultimoSoloInicio_);
    puntoFinal_ = puntero;
}

void TSesion::PonMapa(bool activo)
{
    TLlamada llamada(*this);
    if (activo == mapaActivo_) return;
    mapaActivo_ = activo;
    SolicitaMapa();
    RecomponeFondo();
    Repinta();
    pendientes_ |= cMapa;
}

void TSesion::PonCuadricula(bool si)
{
    TLlamada llamada(*this);
    if (si == cuadricula_) return;
    cuadricula_ = si;
    RecomponeFondo();
    Repinta();
    pendientes_ |= cMenus;
}

void TSesion::SolicitaMapa()
{
    pendientes_ |= cMapa;
    // The map can be on before the first press; with no centre to measure from, it stays absent
    // until AlPisar sets one.
    if (!mapaActivo_ || !hayCentroMapa_) {
        calculoMapa_.Cancela();
        mapa_ = nullptr;
        return;
    }
    // The window waits at most this long, then shows the press without the
    // map and takes the map when it is done: a few frames' time.
    constexpr std::chrono::milliseconds kEsperaVentana{40};
    mapa_ = calculoMapa_.Pide(PreparaPeticionMapa(metrica_, contexto_.marco, centroMapa_),
                              MapaEnSegundoPlano ? kEsperaVentana : TCalculoMapa::kSiempre);
}

void TSesion::RecogeMapa()
{
    TLlamada llamada(*this);
    std::shared_ptr<const TMapaDistancias> m = calculoMapa_.Recoge();
    // Nothing to collect, so the surface and the pending changes stay untouched.
    if (!m) return;
    mapa_ = std::move(m);
    RecomponeFondo();
    Repinta();
    pendientes_ |= cMapa;
}

const TBitmap32* TSesion::ImagenDelMapa()
{
    if (!mapaActivo_ || !mapa_) return nullptr;
    if (!imagenMapa_) imagenMapa_ = std::make_unique<TBitmap32>();
    // Each redraw of a drag comes through here, so the picture is repainted only for another map
    // or step. mapaPintado_ shares ownership of the painted map, so a new map cannot appear at the
    // same address and pass for the old one.
    if (mapaPintado_ != mapa_ || pasoPintado_ != pasoMapa_) {
        PintaFilasMapa(mapa_->distancias.data(), mapa_->rango, pasoMapa_, 0, TBitmap32::Alto, *imagenMapa_);
        mapaPintado_ = mapa_;
        pasoPintado_ = pasoMapa_;
    }
    return imagenMapa_.get();
}

void TSesion::PonModoColor(TModoColor modo)
{
    TLlamada llamada(*this);
    if (modo == modoColor_) return;
    modoColor_ = modo;
    pendientes_ |= cColores;
}

void TSesion::PonColorElegido(TColor32 c)
{
    TLlamada llamada(*this);
    // Made opaque before the comparison, so 0x00FF0000 and 0xFFFF0000 are the same choice.
    c |= 0xFF000000u;
    if (modoColor_ == mcElegido && c == colorElegido_) return;
    modoColor_ = mcElegido;
    colorElegido_ = c;
    pendientes_ |= cColores;
}

void TSesion::PonConservar(bool si)
{
    TLlamada llamada(*this);
    if (si == conservar_) return;
    conservar_ = si;
    pendientes_ |= cMenus;
    // Switching off drops the kept figures. Switching on keeps the figure already drawn, except in
    // mid-drag, when AlSoltar will keep it at the release.
    if (!si)
        BorraConservadas();
    else if (enSuperficie_ && !pulsado_)
        Conserva(*enSuperficie_);
}

void TSesion::BorraConservadas()
{
    TLlamada llamada(*this);
    if (conservadas_.empty() && sitios_.empty()) return;
    if (!sitios_.empty()) pendientes_ |= cMenus;
    sitios_.clear();
    conservadas_.clear();
    RecomponeFondo();
    Borra();
    pendientes_ |= cConservadas;
}

void TSesion::Conserva(const TFiguraConservada& f)
{
    // f may be the figure on the surface, which goes now: the copy kept is drawn.
    conservadas_.push_back(f);
    enSuperficie_.reset();  // now part of the background
    figuraYaConservada_ = true;
    pendientes_ |= cConservadas;
    // The background holds the earlier ones already: draw only the new one.
    if (hayFondo_)
        DibujaFigurasConservadas(*fondo_, {conservadas_.back()}, ImagenDelMapa(), figuras_);
    else
        RecomponeFondo();
}

void TSesion::EscribeCoordenadasYDistancia(TPoint p, bool conDistancia, double d)
{
    const TPuntoReal w = contexto_.marco.PixelAPunto(p);
    if (Figura().radioEnCampo) {
        radioBola_ = FormatoLectura(radio_);
        pendientes_ |= cRadioBola;
    }
    coordenadas_ = FormatoLectura(w.x) + "\r\n" + FormatoLectura(w.y);
    pendientes_ |= cCoordenadas;
    if (conDistancia) {
        distancia_ = FormatoLectura(d);
        pendientes_ |= cDistancia;
    }
}

void TSesion::PonInformacion(const char* texto, const char* antes)
{
    avisoVacia_ = nullptr;
    fuentesInformacion_.clear();
    if (antes) fuentesInformacion_.push_back(antes);
    fuentesInformacion_.push_back(texto);
    if (notasMostradas_) pendientes_ |= cMenus;
    notasMostradas_ = false;
    EscribeInformacion();
}

void TSesion::EscribeInformacion()
{
    informacion_.clear();
    if (notasMostradas_) {
        // The box's lines are separated by CR LF, as every other text.
        for (const char c : notas_) {
            if (c == '\n' && (informacion_.empty() || informacion_.back() != '\r')) informacion_ += '\r';
            informacion_ += c;
        }
    } else {
        for (const char* fuente : fuentesInformacion_) {
            if (!informacion_.empty()) informacion_ += "\r\n";
            informacion_ += Traduce(idioma_, "Textos", fuente);
        }
    }
    pendientes_ |= cInformacion;
}

void TSesion::PonIdioma(TIdioma idioma)
{
    TLlamada llamada(*this);
    if (idioma == idioma_) return;
    idioma_ = idioma;
    EscribeInformacion();
    historia_.Renombra(idioma_);
}

void TSesion::RecomponeFondo()
{
    // With no layer on every redraw starts from white. The base is the
    // distance map while it is on and ready, white otherwise; the grid goes
    // over it, then the kept figures, each in its own metric and with its
    // halo where it lies on the map.
    const TBitmap32* mapa = ImagenDelMapa();
    hayFondo_ = mapa != nullptr || !conservadas_.empty() || cuadricula_;
    if (!hayFondo_) return;
    if (!fondo_) fondo_ = std::make_unique<TBitmap32>();
    if (mapa)
        std::copy(mapa->Bits(), mapa->Bits() + TBitmap32::Ancho * TBitmap32::Alto, fondo_->Bits());
    else
        fondo_->Clear(clBlanco32);
    if (cuadricula_) PintaCuadricula(*fondo_, contexto_.marco);
    DibujaFigurasConservadas(*fondo_, conservadas_, mapa, figuras_);
}

TEstadoDibujo TSesion::EstadoDibujo() const
{
    return {metrica_, tipoFigura_, conservar_, mapaActivo_, conservadas_, sitios_};
}

TEstadoSesion TSesion::Estado() const { return Estado(true); }

TEstadoSesion TSesion::Estado(bool conConservadas) const
{
    TEstadoSesion e;
    e.metrica = metrica_;
    e.tipo = tipoFigura_;
    // An erased surface shows no figure: its fields keep their defaults.
    e.muestra = ultimoBorrado_ ? msBorrado : ultimoSoloInicio_ ? msInicio : msFigura;
    e.sinEjes = ultimoBorrado_ && borradoSinEjes_;
    if (e.muestra != msBorrado) {
        e.inicial = puntoInicial_;
        e.final = finalDibujado_;
        e.tipoDibujado = tipoDibujado_;
        e.radio = radioDibujado_;
        e.figuraYaConservada = figuraYaConservada_;
        e.colorFigura = contexto_.ColorFigura;
    }
    e.textoRadio = radioBola_;
    e.conservar = conservar_;
    if (conConservadas) e.conservadas = conservadas_;
    e.sitios = sitios_;
    e.mapa = mapaActivo_;
    if (hayCentroMapa_) e.centroMapa = centroMapa_;
    e.pasoMapa = pasoMapa_;
    e.cuadricula = cuadricula_;
    e.modoColor = modoColor_;
    e.colorElegido = colorElegido_;
    return e;
}

void TSesion::AnotaPasoSiCambio()
{
    // Every call ends here, every move of a drag too: compare in place
    // before copying anything.
    if (estado_ && estado_->metrica == metrica_ && estado_->tipo == tipoFigura_ && estado_->conservar == conservar_ &&
        estado_->mapa == mapaActivo_ && estado_->conservadas == conservadas_ && estado_->sitios == sitios_)
        return;
    // A site being dragged makes its step at the release, where it stays.
    if (estado_ && pulsado_ && Figura().puntos == TPuntosFigura::Sitios) return;
    auto ahora = std::make_shared<const TEstadoSesion>(Estado());
    // The state the constructor leaves is where the history starts.
    if (estado_) {
        historia_.Anota(estado_, ahora, idioma_);
    }
    estado_ = std::move(ahora);
}

void TSesion::Deshaz() { RecorreHistoria(true); }
void TSesion::Rehaz() { RecorreHistoria(false); }

void TSesion::RecorreHistoria(bool deshacer)
{
    TLlamada llamada(*this);
    const bool entero = deshacer ? historia_.DeshacerEntero() : historia_.RehacerEntero();
    const TEstadoSesion* paso = deshacer ? historia_.Deshaz() : historia_.Rehaz();
    if (!paso) return;
    if (entero) {
        Restablece(*paso);
        return;
    }
    const TEstadoSesion actual = Estado();
    Restablece(EstadoAlDeshacer(actual, *paso, figuras_));
    // An erase reads the radius field: its clamp to 10 and its message, as
    // EstadoAlDeshacer foresaw for the grey lines.
    if (BorraAlDeshacer(actual, *paso)) CompruebaRadio();
}

void TSesion::OlvidaHistoria()
{
    TLlamada llamada(*this);
    historia_.Vacia();
    estado_ = std::make_shared<const TEstadoSesion>(Estado());
}

void TSesion::Restablece(const TEstadoSesion& e)
{
    TLlamada llamada(*this);
    const TEstadoSesion antes = Estado();
    const bool otraMetrica = e.metrica != metrica_;
    const bool otroTipo = e.tipo != tipoFigura_;
    const bool otrasFiguras = e.conservadas != conservadas_;
    const bool otroMapa = e.mapa != mapaActivo_;
    const bool otroCentro = e.centroMapa != antes.centroMapa;
    const bool otroPaso = e.pasoMapa != pasoMapa_;
    const bool otraCuadricula = e.cuadricula != cuadricula_;
    const bool otraFigura = !MismaFiguraEnSuperficie(e, antes);
    // Figures that go with a change of frame, as CambiaMetrica drops them.
    const bool perdidas = !MismoMarco(metrica_, e.metrica) && !conservadas_.empty() && e.conservadas.empty();

    if (otroTipo) InstalaFigura(e.tipo);
    if (otraMetrica) InstalaMetrica(e.metrica);
    if (e.conservar != conservar_) {
        conservar_ = e.conservar;
        pendientes_ |= cMenus;
    }
    if (otrasFiguras) {
        conservadas_ = e.conservadas;
        pendientes_ |= cConservadas;
    }
    if (e.sitios != sitios_) {
        sitios_ = e.sitios;
        pendientes_ |= cMenus;
    }
    if (e.textoRadio != radioBola_) {
        radioBola_ = e.textoRadio;
        pendientes_ |= cRadioBola;
    }
    if (otraCuadricula) {
        cuadricula_ = e.cuadricula;
        pendientes_ |= cMenus;
    }
    if (e.modoColor != modoColor_ || e.colorElegido != colorElegido_) {
        modoColor_ = e.modoColor;
        colorElegido_ = e.colorElegido;
        pendientes_ |= cColores;
    }
    const char* formula = CatalogoMetricas[metrica_].texto;
    if (perdidas)
        PonInformacion(formula, efigurasborradasmarco);
    else
        PonInformacion(otroTipo && !otraMetrica ? Figura().texto : formula);

    mapaActivo_ = e.mapa;
    hayCentroMapa_ = e.centroMapa.has_value();
    if (hayCentroMapa_) centroMapa_ = *e.centroMapa;
    pasoMapa_ = e.pasoMapa;
    if (otroPaso && mapaActivo_) pendientes_ |= cMapa;
    if (otroMapa || ((otraMetrica || otroCentro) && mapaActivo_)) SolicitaMapa();

    // The layers first, then what lies over them: an erase, the figure of
    // e, or what the surface showed.
    const bool otrasCapas = otraMetrica || otrasFiguras || otroMapa || otraCuadricula ||
                            (mapaActivo_ && (otroCentro || otroPaso));
    if (otrasCapas) RecomponeFondo();
    pulsado_ = false;
    if (e.muestra == msBorrado) {
        if (otraFigura || otraMetrica || otrasFiguras) {
            // Without the grey lines where e's erase had found the radius
            // refused (and pointer events refused with it, until a press).
            entornoErroneo_ = e.sinEjes;
            PintaBorrado();
        }
        else if (otrasCapas)
            Repinta();
    } else if (otraFigura || otraMetrica || otrasFiguras) {
        puntoInicial_ = e.inicial;
        puntoFinal_ = e.final;
        radio_ = e.radio;
        contexto_.ColorFigura = e.colorFigura;
        // A figure kept as it was released was drawn over the figures kept
        // before it, and then joined them.
        const bool yaConservada = e.figuraYaConservada && !conservadas_.empty();
        if (yaConservada) {
            conservadas_.pop_back();
            RecomponeFondo();
        }
        // Drawn in its own kind, with the readouts of the drag that drew it;
        // then the kind chosen since, as it was chosen.
        tipoFigura_ = e.tipoDibujado;
        DibujaTodo(e.muestra == msInicio);
        const bool conDistancia = e.muestra == msFigura && Figura().muestraDistancia;
        const TPoint p = e.muestra == msFigura ? e.final : e.inicial;
        // A kind that takes a constant keeps it as its radius; the readout is d(p, q).
        const double d = conDistancia && Figura().leeConstante ? contexto_.DistanciaPixelActual(e.inicial, e.final)
                                                               : radio_;
        EscribeCoordenadasYDistancia(p, conDistancia, d);
        if (yaConservada) Conserva(e.conservadas.back());
        if (e.tipo != tipoFigura_) InstalaFigura(e.tipo);
        radioBola_ = e.textoRadio;  // the field reads as e has it
    } else if (otrasCapas) {
        Repinta();
    }
    // Where the history now stands: no new step from here.
    estado_ = std::make_shared<const TEstadoSesion>(Estado());
}

TLeccion TSesion::Leccion() const { return {titulo_, notas_, Estado()}; }

void TSesion::AbreLeccion(const TLeccion& l)
{
    TLlamada llamada(*this);
    auto antes = std::make_shared<const TEstadoSesion>(Estado());
    Restablece(l.estado);
    titulo_ = l.titulo;
    notas_ = l.notas;
    if (!notas_.empty()) MuestraNotas(true);
    if (*antes != *estado_) historia_.AnotaEntero(std::move(antes), estado_, epasoleccion, idioma_);
    MarcaGuardada();
    pendientes_ |= cLeccion | cMenus;
}

void TSesion::NuevaLeccion()
{
    TLlamada llamada(*this);
    auto antes = std::make_shared<const TEstadoSesion>(Estado());
    TEstadoSesion nuevo;
    nuevo.colorElegido = colorElegido_;  // the swatch the user picked is theirs, not the lesson's
    Restablece(nuevo);
    titulo_.clear();
    notas_.clear();
    if (notasMostradas_) MuestraNotas(false);
    if (*antes != *estado_) historia_.AnotaEntero(std::move(antes), estado_, epasoleccionnueva, idioma_);
    MarcaGuardada();
    pendientes_ |= cLeccion | cMenus;
}

namespace {
// s cut to at most n characters (code points), at a whole UTF-8 character.
std::string CortaUtf8(std::string s, int n)
{
    int caracteres = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (++caracteres > n) {
            s.resize(i);
            break;
        }
    }
    return s;
}
}  // namespace

void TSesion::PonTextosLeccion(std::string titulo, std::string notas)
{
    TLlamada llamada(*this);
    titulo = CortaUtf8(std::move(titulo), TituloMaximo);
    notas = CortaUtf8(std::move(notas), NotasMaximas);
    if (titulo == titulo_ && notas == notas_) return;
    titulo_ = std::move(titulo);
    notas_ = std::move(notas);
    if (notasMostradas_) {
        if (notas_.empty())
            MuestraNotas(false);
        else
            EscribeInformacion();
    }
    pendientes_ |= cLeccion | cMenus;
}

void TSesion::MuestraNotas(bool si)
{
    TLlamada llamada(*this);
    si = si && !notas_.empty();
    if (si == notasMostradas_) return;
    notasMostradas_ = si;
    if (!si && fuentesInformacion_.empty()) fuentesInformacion_.push_back(CatalogoMetricas[metrica_].texto);
    EscribeInformacion();
    pendientes_ |= cMenus;
}

void TSesion::MarcaGuardada()
{
    TLlamada llamada(*this);
    guardada_ = std::make_shared<const TLeccion>(TLeccion{titulo_, notas_, Estado(false)});
    conservadasGuardadas_ = conservadas_;
    pendientes_ |= cLeccion;
}

void TSesion::OlvidaGuardada()
{
    TLlamada llamada(*this);
    guardada_.reset();
    pendientes_ |= cLeccion;
}

bool TSesion::SinGuardar() const
{
    // Asked at every view of the menus, each move of a drag too: the kept
    // figures, which may be hundreds, are compared in place.
    return !guardada_ || guardada_->titulo != titulo_ || guardada_->notas != notas_ ||
           conservadasGuardadas_ != conservadas_ || guardada_->estado != Estado(false);
}
