// The undo history of a drawing session: what of a session lasts beyond a
// drag (its picture's lasting state), and the steps between two such states
// kept on a Qt undo stack.
//
// A step holds the state before and the state after one user action that
// changed it (a figure kept, "Borrar figuras", "Conservar figuras" on or off,
// a change of metric or figure kind, the distance map on or off). Undoing
// restores the state before, redoing the state after, through the restorer
// the session gives; pushing a step does not restore anything, since the
// session is already in its state after. Consecutive steps share their
// states: the state after one is the state before the next.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plane/types.h"
#include "session/idioma.h"
#include "session/kept_figures.h"

class QUndoStack;

// What lasts of a session between drags: the pointer, the readouts and the
// figure being drawn are not part of it.
struct TEstadoDibujo {
    TMetrica metrica = mEuclidea;
    TTipoFigura tipo = FiguraInicial;
    bool conservar = false;
    bool mapa = false;
    std::vector<TFiguraConservada> conservadas;
    friend bool operator==(const TEstadoDibujo&, const TEstadoDibujo&) = default;
};

using TRestauraEstado = std::function<void(const TEstadoDibujo&)>;

// Pushes the step from antes to despues (which must differ) on pila, named
// by NombrePaso in idioma. Its undo and redo call restaura with antes and
// despues.
void AnotaPaso(QUndoStack& pila, std::shared_ptr<const TEstadoDibujo> antes,
               std::shared_ptr<const TEstadoDibujo> despues, TRestauraEstado restaura, TIdioma idioma = idEspanol);
// Names again every step of pila (pushed by AnotaPaso) in idioma.
void RenombraPasos(QUndoStack& pila, TIdioma idioma);

// What a step did, for the "Deshacer ..." and "Rehacer ..." items, UTF-8, in
// idioma: "conservar figura", "borrar figuras", "métrica Del Taxi"...
std::string NombrePaso(const TEstadoDibujo& antes, const TEstadoDibujo& despues, TIdioma idioma = idEspanol);

// How many steps back the history goes: a state holds its kept figures, so
// the history's memory grows with this times their number.
inline constexpr int PasosDeHistoria = 100;
