// A drawing session: the surface, the chosen metric and figure kind, the
// press and pointer pixels, the radius field and the texts of the readouts,
// and the protocol that changes them (press, move, release, choice of metric
// or figure kind, erase, redraw), with the undo history of what lasts of it.
// Front ends send the user's actions as commands (session/command.h) through
// Ejecuta and show what session/view.h works out; the lasting state is one
// value (session/state.h: Estado, Restablece). The main window, the web
// page's sessions and the command-line renderer all drive one this way.
//
// A session is self-contained: it owns its drawing context (the chosen
// metric's frame and distances, the figure colour, its surface) and its
// colour generator, and shares nothing mutable with any other. Any number of
// sessions may live in one process, each used from one thread at a time.
#pragma once

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "plane/context.h"
#include "plane/marker.h"
#include "plane/surface.h"
#include "plane/types.h"
#include "session/figure_colours.h"
#include "session/command.h"
#include "session/history.h"
#include "session/idioma.h"
#include "session/kept_figures.h"
#include "session/lesson_file.h"
#include "session/map_job.h"
#include "session/state.h"
class TCatalogoFiguras;
struct TDescriptorFigura;
extern const TCatalogoFiguras CatalogoFiguras;

// What a call changed, so that observers refresh only that (a bit set).
enum TCambio : unsigned {
    cCoordenadas = 1u << 0,  // TextoCoordenadas
    cDistancia = 1u << 1,    // TextoDistancia
    cRadioBola = 1u << 2,    // TextoRadioBola
    cInformacion = 1u << 3,  // TextoInformacion
    cMenus = 1u << 4,        // the chosen metric or figure kind
    cDibujo = 1u << 5,       // the surface
    cConservadas = 1u << 6,  // FigurasConservadas
    cMapa = 1u << 7,         // the distance map: on or off, computing, shown, its step
    cColores = 1u << 8,      // ModoColor, ColorElegido
    cLeccion = 1u << 9,      // the lesson's title or notes, or the mark of what was saved
};

class TSesion {
public:
    // The state at start: the default frame, the Euclidean metric, the ball of
    // centre and point, the introduction text and a white surface. The
    // figure kinds offered are those of figuras, which must outlive the
    // session.
    explicit TSesion(const TCatalogoFiguras& figuras = CatalogoFiguras);
    // The default colour chooser refers to the session that owns it.
    TSesion(const TSesion&) = delete;
    TSesion& operator=(const TSesion&) = delete;
    ~TSesion();

    // The one entry point of the user's actions (session/command.h): applies
    // c by the operations below and returns what changed, which observers
    // also hear through AlCambiar. Front ends send every action this way;
    // the operations stay public for tools and tests that drive a session
    // step by step.
    TResultadoComando Ejecuta(const TComando& c);

    // A press of any button on pixel p. False when the radius field holds a
    // value the fixed-radius ball cannot use, or a kind of sites has
    // SitiosMaximos already: the press is refused and nothing changes but
    // the information text (the window beeps).
    bool AlPisar(TPoint p);
    // A pointer move to pixel p, with or without the left button held. Moves
    // off the surface, and every move while the radius is refused, are ignored.
    // A drag of a kind that can be empty (the ellipse, the hyperbola) says
    // why in the information box while the figure is, and gives the kind's
    // explanation back once it is not.
    void AlMover(TPoint p, bool botonIzquierdo);
    // The release of a button on pixel p: the figure stays as drawn, and
    // while figures are kept it joins them.
    void AlSoltar(TPoint p);

    // Installs metric m (its routines, its frame, its formula text) and erases
    // the surface down to the kept figures and the new metric's axes. Kept
    // figures do not survive a change of frame (into or out of the
    // hyperbolic half-plane): they are dropped and the information box says
    // so on a line before the formula.
    void CambiaMetrica(TMetrica m);
    // Chooses the figure kind for the next press and shows its explanation.
    // A kind the session's catalogue lacks changes nothing.
    void EligeFigura(TTipoFigura tipo);
    // The text of the radius field as the user typed it; read at the next
    // press or erase.
    void PonTextoRadioBola(std::string texto);

    // Reads the radius field when the kind takes a constant from it (the
    // fixed-radius ball: clamps a value above 10, refuses one that is not a
    // number or negative).
    void CompruebaRadio();
    // Clears the surface and draws the current metric's axes (none while the
    // radius is refused).
    void Borra();
    // Redraws the whole picture of the current drag; with soloInicio only the
    // press marker (or nothing, for the line).
    void DibujaTodo(bool soloInicio);

    // "Conservar figuras": while on, the figure on the surface at each
    // release is kept, and every redraw and erase starts from the kept
    // figures, each drawn in its own metric. Turning it on keeps the figure
    // already drawn, if its button is up; turning it off drops them all.
    void PonConservar(bool si);
    // "Borrar figuras": drops the kept figures and the sites, and erases the
    // surface down to the axes. Nothing happens when there are neither.
    void BorraConservadas();
    bool Conservando() const { return conservar_; }
    // The kept figures, the first kept first (drawn lowest).
    const std::vector<TFiguraConservada>& FigurasConservadas() const { return conservadas_; }
    // The sites of the kinds of sites (session/figure_kind.h), the first
    // placed first. A press of such a kind adds one (refused, with a
    // message, past SitiosMaximos), its drag moves it until the release,
    // and that is one step of the history; they last until "Borrar figuras".
    // The diagram takes its colour at its first site and keeps it. While
    // figures are kept, a press that adds a site to the last kept diagram
    // takes that diagram out of them, so that its release keeps it whole
    // again: one kept figure that grows with its sites.
    const std::vector<TPoint>& Sitios() const { return sitios_; }
    // The distance map. While it is on, the surface shows under the axes and
    // the figures the distance from the last accepted press pixel to every
    // pixel in the current metric, with level lines every PasoMapa(); it
    // follows each press and each change of metric or step; where a figure,
    // kept or not, lacks contrast against it, a halo outlines the figure
    // (session/map_halo.h). Off (as at the start) nothing of it is drawn.
    void PonMapa(bool activo);
    bool MapaActivo() const { return mapaActivo_; }
    // The map shown, nullptr while there is none: off, no press yet, or
    // being computed.
    const TMapaDistancias* Mapa() const { return mapaActivo_ ? mapa_.get() : nullptr; }
    // The level step: the number last typed into the radius field when it
    // is above 0, else 1. The session's own writes to the field (the drag's
    // radius, the clamp to 10) leave it as it is.
    double PasoMapa() const { return pasoMapa_; }
    // False (the default): a call that needs a new map computes it before it
    // returns, on every processor. True: it waits a few tens of
    // milliseconds at most and leaves the rest running; MapaPendiente() then
    // holds until RecogeMapa() takes the finished map and shows it.
    bool MapaEnSegundoPlano = false;
    bool MapaPendiente() const { return calculoMapa_.Pendiente(); }
    double ProgresoMapa() const { return calculoMapa_.Progreso(); }
    void RecogeMapa();
    // "Cuadrícula": while on (off at the start), the grid of whole units
    // with its numbered ticks (session/grid.h) lies under the kept figures,
    // the metric's grey lines and the figure, over the distance map; it
    // follows the frame. A change redraws the picture of the moment.
    void PonCuadricula(bool si);
    bool Cuadricula() const { return cuadricula_; }

    const TBitmap32& Superficie() const { return superficie_; }
    // What the session draws with: the current metric's frame and
    // distances, the figure colour of the last accepted press, its surface.
    const TContexto& Contexto() const { return contexto_; }
    // The generator behind the default colour chooser.
    TGeneradorColores& Colores() { return colores_; }
    // The rectangles of the surface that may have changed since the last
    // call (all of it at the first): what a widget showing it must repaint.
    std::vector<TRect> TomaZonaCambiada() { return superficie_.TomaZonaCambiada().Rectangulos(); }
    TMetrica Metrica() const { return metrica_; }
    TTipoFigura TipoFigura() const { return tipoFigura_; }
    // The figure kinds the session offers, and the one chosen.
    const TCatalogoFiguras& Figuras() const { return figuras_; }
    const TDescriptorFigura& Figura() const;
    TPoint PuntoInicial() const { return puntoInicial_; }
    TPoint PuntoFinal() const { return puntoFinal_; }
    // The pointer pixel of the figure on the surface: PuntoFinal at the last
    // redraw. Moves without the button change PuntoFinal, not this.
    TPoint PuntoFinalDibujado() const { return finalDibujado_; }
    double Radio() const { return radio_; }
    bool Iniciado() const { return iniciado_; }
    bool EntornoErroneo() const { return entornoErroneo_; }
    // The last radius check found a value above 10 and used 10.
    bool RadioRecortado() const { return radioRecortado_; }

    // The language of the session's texts (the information box, the names
    // of the undo steps): Spanish at the start. A change writes them again
    // in the new language at once (observers hear cInformacion; the
    // history's texts change without a signal); numbers and pictures do not.
    void PonIdioma(TIdioma idioma);
    TIdioma Idioma() const { return idioma_; }

    // The readouts, with "." as the decimal separator; the two coordinate
    // lines and the lines of every text are separated by CR LF.
    const std::string& TextoCoordenadas() const { return coordenadas_; }
    const std::string& TextoDistancia() const { return distancia_; }
    const std::string& TextoRadioBola() const { return radioBola_; }
    const std::string& TextoInformacion() const { return informacion_; }

    // The lasting state (session/state.h), and the one way back to one:
    // the metric and figure kind, the kept figures, the layers, the radius
    // field, the colours and the figure on the surface become e's, and the
    // surface is drawn again only as far as they changed (an erase when e
    // shows one and the metric, the kept figures or the surface's figure
    // changed, with or without grey lines as e says, the radius field not
    // read again; e's figure redrawn, with its readouts, when it is another;
    // what the surface showed, over the new layers, when only the map or
    // grid changed). The information box then shows the figure kind's
    // explanation if the kind changed and the metric did not, else the
    // metric's formula (after the note that kept figures went with the
    // frame, when they did). Undo, redo and opening a lesson all restore
    // through this; it adds no step to the history.
    TEstadoSesion Estado() const;
    void Restablece(const TEstadoSesion& e);

    // The lesson (session/lesson_file.h): the lasting state with the
    // teacher's title and notes. Opening one restores its state (as
    // Restablece does) as one whole step of the history, which an undo
    // takes back entirely; its title and notes become the session's, and
    // its notes, when it has some, show in the information box instead of
    // the formula (MuestraNotas goes back and forth). Undo and redo bring
    // back the picture, not the title and notes. A new lesson is the
    // starting state, without title or notes, a whole step too.
    TLeccion Leccion() const;
    void AbreLeccion(const TLeccion& l);
    void NuevaLeccion();
    // The title and notes as the teacher writes them (cut to the lengths a
    // lesson file holds, at a whole character); the box follows new notes
    // while it shows them.
    void PonTextosLeccion(std::string titulo, std::string notas);
    const std::string& TituloLeccion() const { return titulo_; }
    const std::string& NotasLeccion() const { return notas_; }
    // The information box shows the notes (when there are any), or the text
    // it showed before them.
    void MuestraNotas(bool si);
    bool NotasMostradas() const { return notasMostradas_; }
    // What was last saved or opened: the lesson now differs from it (a new
    // session, a new lesson and an opened one are where it starts).
    void MarcaGuardada();
    bool SinGuardar() const;
    // The lesson counts as unsaved until it is next saved, whatever it
    // shows (a lesson brought back after a crash).
    void OlvidaGuardada();

    // The undo history. Every public call that changes the undoable part
    // of the lasting state (EstadoDibujo) adds one step when it ends;
    // undoing or redoing a step brings that part back through Restablece
    // (EstadoAlDeshacer says how), and adds no step of its own. A change of
    // the history is told with whatever else the call changed: an observer
    // compares the history's items with what it shows.
    const THistoria& Historia() const { return historia_; }
    void Deshaz();
    void Rehaz();
    // Forgets every step: the state now is where the history starts.
    void OlvidaHistoria();
    TEstadoDibujo EstadoDibujo() const;


    // How each accepted press chooses the figure's colour: at random (as at
    // the start), the fixed sequence, or the colour chosen. The random and
    // fixed colours are readable on white and unlike the kept figures'
    // colours; the fixed ones follow the number of figures kept, so that
    // the same worksheet gets the same colours and starts again at the first
    // when the kept figures are cleared. The figure on the surface keeps its
    // colour; the next press takes the new way.
    void PonModoColor(TModoColor modo);
    // The chosen way with colour c (made opaque), used as it is.
    void PonColorElegido(TColor32 c);
    TModoColor ModoColor() const { return modoColor_; }
    // The colour of the chosen way, also while another way is in use.
    TColor32 ColorElegido() const { return colorElegido_; }

    // The figure colour chosen at each accepted press: by ModoColor(), unless
    // replaced (the command-line renderer fixes it).
    std::function<TColor32()> EligeColor;
    // Called after every call that changed something, with what changed.
    std::function<void(unsigned cambios)> AlCambiar;

private:
    void EscribeCoordenadasYDistancia(TPoint p, bool conDistancia, double d);
    // Shows the Spanish source text in the session's language; with
    // antes, that text on a line before it.
    void PonInformacion(const char* texto, const char* antes = nullptr);
    struct TLlamada;  // tells the observer when the outermost call ends
    // At the end of each outermost call: a step from the last state to the
    // current one, if their undoable parts differ.
    void AnotaPasoSiCambio();
    // What a change of metric and of figure kind install, shared by the
    // user's choices and Restablece.
    void InstalaMetrica(TMetrica m);
    void InstalaFigura(TTipoFigura tipo);
    // The lasting state, with or without its kept figures.
    TEstadoSesion Estado(bool conConservadas) const;
    // Builds the information box from the notes, while they are shown, or
    // from fuentesInformacion_.
    void EscribeInformacion();
    // Undoes (deshacer) or redoes one step of the history.
    void RecorreHistoria(bool deshacer);

    // What every redraw and erase starts from instead of white, when set.
    // RecomponeFondo builds it from the layers that are on.
    void RecomponeFondo();
    const TBitmap32* Fondo() const { return hayFondo_ ? fondo_.get() : nullptr; }
    // Adds f to the kept figures and draws it into the background.
    void Conserva(const TFiguraConservada& f);

    // The map's part: asks for the map of the press pixel in the current
    // metric (or drops it when off), and its picture for the current step.
    void SolicitaMapa();
    const TBitmap32* ImagenDelMapa();
    // Draws again what the surface shows (an erase or a scene) over the
    // current background.
    void Repinta();
    void PintaBorrado();

    const TCatalogoFiguras& figuras_;
    TBitmap32 superficie_;
    TContexto contexto_;
    TGeneradorColores colores_;
    // The background and the map's picture are made the first time they are
    // needed: a session that never has them saves two megabytes.
    std::unique_ptr<TBitmap32> fondo_;
    bool hayFondo_ = false;  // then fondo_ exists
    TDibujaFigura dibujaFiguraActual_ = nullptr;
    TPoint puntoInicial_{};
    TPoint puntoFinal_{};
    TPoint finalDibujado_{512, 512};
    // The kind and radius of the figure on the surface: a later choice of
    // kind, or a radius read at a refused press, leave it as it is.
    TTipoFigura tipoDibujado_ = FiguraInicial;
    double radioDibujado_ = 0;
    double radio_ = 0;
    TMetrica metrica_ = mCorreos;
    TTipoFigura tipoFigura_ = FiguraInicial;
    bool iniciado_ = false;
    bool entornoErroneo_ = false;
    bool radioRecortado_ = false;
    bool conservar_ = false;
    bool pulsado_ = false;  // an accepted press not yet released
    bool cuadricula_ = false;
    std::vector<TFiguraConservada> conservadas_;
    std::vector<TPoint> sitios_;
    // The figure the last redraw drew over the background, while it is shown.
    std::optional<TFiguraConservada> enSuperficie_;
    unsigned pendientes_ = 0;  // changes not yet told to the observer
    unsigned cambiosDelComando_ = 0;  // what the outermost calls told, for Ejecuta
    int anidadas_ = 0;         // public calls under way; the outermost one tells
    THistoria historia_;
    std::shared_ptr<const TEstadoSesion> estado_;  // the lasting state when the last step was made or undone

    bool mapaActivo_ = false;
    bool hayCentroMapa_ = false;  // a press was accepted: centroMapa_ holds it
    TPoint centroMapa_{};
    double pasoMapa_ = 1;
    TCalculoMapa calculoMapa_;
    std::shared_ptr<const TMapaDistancias> mapa_;       // for the metric and the press pixel
    std::shared_ptr<const TMapaDistancias> mapaPintado_;  // what imagenMapa_ shows
    double pasoPintado_ = 0;
    std::unique_ptr<TBitmap32> imagenMapa_;
    bool ultimoBorrado_ = true;  // the surface shows an erase, else a scene
    bool borradoSinEjes_ = false;
    bool figuraYaConservada_ = false;  // the figure drawn is the last kept one, kept since  // that erase left the grey lines out (the radius was refused)
    bool ultimoSoloInicio_ = false;

    TModoColor modoColor_ = mcAleatorio;
    TColor32 colorElegido_ = ColoresFijos[0];

    std::string coordenadas_;
    std::string distancia_;
    std::string radioBola_ = "1";
    std::string informacion_;
    TIdioma idioma_ = idEspanol;
    // The Spanish sources informacion_ shows, one per line: written again
    // in each new language.
    std::vector<const char*> fuentesInformacion_;
    // The kind's reason why the figure is empty, while the box shows it.
    const char* avisoVacia_ = nullptr;

    std::string titulo_;
    std::string notas_;
    bool notasMostradas_ = false;
    // What SinGuardar compares with: the lesson last saved or opened, its
    // kept figures apart.
    std::shared_ptr<const TLeccion> guardada_;
    std::vector<TFiguraConservada> conservadasGuardadas_;
};
