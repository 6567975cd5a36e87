// The undo history of a drawing session: a bounded list of its lasting
// states (session/state.h), one per user action that changed what undo
// tracks, each step named for the "Deshacer ..." and "Rehacer ..." items.
// A plain value, usable from any thread (one at a time), with no Qt object.
//
// A step holds the state before and the state after one user action that
// changed its undoable part (a figure kept, a site placed, "Borrar figuras",
// "Conservar figuras" on or off, a change of metric or figure kind, the
// distance map on or off). Undoing hands back the state before, redoing the state after;
// the session restores it (TSesion::Deshaz, Rehaz). A whole step (a lesson
// opened) brings back the whole state, not only its undoable part.
// Consecutive steps share
// their states: the state after one is the state before the next. A new
// step after an undo drops what could be redone; past PasosDeHistoria steps
// the oldest goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plane/types.h"
#include "session/idioma.h"
#include "session/kept_figures.h"
#include "session/state.h"

// The part of the lasting state that undo and redo bring back: the
// pointer, the readouts, the figure being drawn, the radius field, the grid
// and the colours are not part of it.
struct TEstadoDibujo {
    TMetrica metrica = mEuclidea;
    TTipoFigura tipo = FiguraInicial;
    bool conservar = false;
    bool mapa = false;
    std::vector<TFiguraConservada> conservadas;
    std::vector<TPoint> sitios{};
    friend bool operator==(const TEstadoDibujo&, const TEstadoDibujo&) = default;
};

TEstadoDibujo EstadoDibujo(const TEstadoSesion& e);
// Whether a and b differ in what undo brings back (compared in place).
bool OtroEstadoDibujo(const TEstadoSesion& a, const TEstadoSesion& b);

// The state an undo or redo of a step leads to from actual: actual with the
// undoable part of paso. A new metric or other kept figures erase the
// surface down to them; other sites redraw the figure of a kind of sites
// with paso's (an erase when it has none), and bring paso's figure of its
// sites back onto an erased surface; the rest keeps the figure on the
// surface.
// The erase reads the radius field as every erase does (the kind's
// constant, readouts.h: ComprobacionRadio for the fixed-radius ball): without
// grey lines when it refuses it. The kinds are those of figuras.
TEstadoSesion EstadoAlDeshacer(const TEstadoSesion& actual, const TEstadoSesion& paso,
                               const TCatalogoFiguras& figuras = CatalogoFiguras);
// Whether that erases the surface.
bool BorraAlDeshacer(const TEstadoSesion& actual, const TEstadoSesion& paso);

// What a step did, for the "Deshacer ..." and "Rehacer ..." items, UTF-8, in
// idioma: "conservar figura", "borrar figuras", "añadir sitio", "métrica Del Taxi"...
std::string NombrePaso(const TEstadoDibujo& antes, const TEstadoDibujo& despues, TIdioma idioma = idEspanol);

// How many steps back the history goes: a state holds its kept figures, so
// the history's memory grows with this times their number.
inline constexpr int PasosDeHistoria = 100;

class THistoria {
public:
    // Adds the step from antes to despues (which must differ in their
    // undoable part), named in idioma, after the steps done.
    void Anota(std::shared_ptr<const TEstadoSesion> antes, std::shared_ptr<const TEstadoSesion> despues,
               TIdioma idioma = idEspanol);
    // Adds a whole step, named by the Spanish source nombre (a lasting
    // text, translated now and again at each Renombra): antes and despues
    // may differ in any part.
    void AnotaEntero(std::shared_ptr<const TEstadoSesion> antes, std::shared_ptr<const TEstadoSesion> despues,
                     const char* nombre, TIdioma idioma = idEspanol);
    // Whether the step an undo (a redo) would take is a whole one.
    bool DeshacerEntero() const { return PuedeDeshacer() && pasos_[hechos_ - 1].fuente; }
    bool RehacerEntero() const { return PuedeRehacer() && pasos_[hechos_].fuente; }
    // Steps back (or forward) one step and returns the state to restore;
    // nullptr, and nothing moves, when there is none.
    const TEstadoSesion* Deshaz();
    const TEstadoSesion* Rehaz();
    // Names every step again in idioma.
    void Renombra(TIdioma idioma);
    void Vacia();

    bool PuedeDeshacer() const { return hechos_ > 0; }
    bool PuedeRehacer() const { return hechos_ < static_cast<int>(pasos_.size()); }
    // The name of the step an undo (a redo) would take back (bring back), "" when none.
    const std::string& TextoDeshacer() const;
    const std::string& TextoRehacer() const;
    int Cuantos() const { return static_cast<int>(pasos_.size()); }
    int Hechos() const { return hechos_; }  // steps done: the rest can be redone

private:
    struct TPaso {
        std::shared_ptr<const TEstadoSesion> antes, despues;
        std::string nombre;
        const char* fuente = nullptr;  // a whole step's name, untranslated
    };
    void Agrega(TPaso paso);
    std::vector<TPaso> pasos_;
    int hechos_ = 0;
};
