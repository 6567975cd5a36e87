// The user's actions as values, and the one entry point that applies them to
// a session (TSesion::Ejecuta, session/command.cpp). Every front end turns
// its input into these: the window's handlers build them, the web protocol
// decodes its JSON orders into them, and tests and tools write them as they
// stand. What a front end then shows is worked out in session/view.h.
//
// Map of the kinds: the pointer (coPisar, coMover, coSoltar), the choices
// (coMetrica, coFigura, coRadio), the layers and kept figures (coConservar,
// coBorrarFiguras, coMapa, coCuadricula), the colours (coColores), the
// history (coDeshacer, coRehacer), the drag typed as exact points
// (coArrastre), the language (coIdioma), and what only some front ends send:
// an erase (coBorrar) and the taking of a map computed in the background
// (coRecogeMapa); and the lesson's (coAbrirLeccion from a file's bytes,
// coAbrirEnlace from a link's fragment, coNuevaLeccion, coTextosLeccion,
// coNotas), where a file or link the reader refuses is a refused command
// whose motivo says why, and nothing changes. The view's scale is the window's own affair: no command.
#pragma once

#include <cstdint>
#include <string>

#include "plane/types.h"
#include "session/figure_colours.h"
#include "session/idioma.h"

enum TTipoComando : std::int32_t {
    coPisar,          // p: a press of any button
    coMover,          // p, boton: a move, with or without the left button held
    coSoltar,         // p: a release
    coMetrica,        // metrica
    coFigura,         // figura: the figure kind for the next press
    coRadio,          // texto: the radius field as typed
    coConservar,      // si: "Conservar figuras"
    coBorrarFiguras,  // "Borrar figuras"
    coMapa,           // si: the distance map
    coCuadricula,     // si: the grid
    coColores,        // modoColor; with conColor, color is the chosen colour too
    coDeshacer,
    coRehacer,
    coArrastre,       // p, q: press on p, move to q with the left button, release on q
    coIdioma,         // idioma
    coBorrar,         // an erase down to the layers and the axes
    coRecogeMapa,     // takes the map computed in the background, when it is done
    coAbrirLeccion,   // texto: a lesson file's bytes
    coAbrirEnlace,    // texto: the value of a link's #leccion= fragment
    coNuevaLeccion,
    coTextosLeccion,  // texto: the title; notas
    coNotas,          // si: the information box shows the lesson's notes, else the formula
};

struct TComando {
    TTipoComando tipo = coMover;
    TPoint p{};
    TPoint q{};
    bool boton = false;
    bool si = false;
    TMetrica metrica = mEuclidea;
    TTipoFigura figura = FiguraInicial;
    std::string texto;
    std::string notas;
    TModoColor modoColor = mcAleatorio;
    bool conColor = false;
    TColor32 color = 0;
    TIdioma idioma = idEspanol;
    friend bool operator==(const TComando&, const TComando&) = default;

    // Each kind with its fields.
    static TComando De(TTipoComando tipo)
    {
        TComando c;
        c.tipo = tipo;
        return c;
    }
    static TComando Pisar(TPoint p) { return De(coPisar).En(p); }
    static TComando Mover(TPoint p, bool boton)
    {
        TComando c = De(coMover).En(p);
        c.boton = boton;
        return c;
    }
    static TComando Soltar(TPoint p) { return De(coSoltar).En(p); }
    static TComando Metrica(TMetrica m)
    {
        TComando c = De(coMetrica);
        c.metrica = m;
        return c;
    }
    static TComando Figura(TTipoFigura t)
    {
        TComando c = De(coFigura);
        c.figura = t;
        return c;
    }
    static TComando Radio(std::string texto)
    {
        TComando c = De(coRadio);
        c.texto = std::move(texto);
        return c;
    }
    static TComando Conservar(bool si) { return De(coConservar).Si(si); }
    static TComando BorrarFiguras() { return De(coBorrarFiguras); }
    static TComando Mapa(bool si) { return De(coMapa).Si(si); }
    static TComando Cuadricula(bool si) { return De(coCuadricula).Si(si); }
    static TComando Colores(TModoColor modo)
    {
        TComando c = De(coColores);
        c.modoColor = modo;
        return c;
    }
    static TComando Colores(TModoColor modo, TColor32 elegido)
    {
        TComando c = Colores(modo);
        c.conColor = true;
        c.color = elegido;
        return c;
    }
    static TComando Deshacer() { return De(coDeshacer); }
    static TComando Rehacer() { return De(coRehacer); }
    static TComando Arrastre(TPoint p, TPoint q)
    {
        TComando c = De(coArrastre).En(p);
        c.q = q;
        return c;
    }
    static TComando Idioma(TIdioma idioma)
    {
        TComando c = De(coIdioma);
        c.idioma = idioma;
        return c;
    }
    static TComando Borrar() { return De(coBorrar); }
    static TComando RecogeMapa() { return De(coRecogeMapa); }
    static TComando AbreLeccion(std::string bytes)
    {
        TComando c = De(coAbrirLeccion);
        c.texto = std::move(bytes);
        return c;
    }
    static TComando AbreEnlace(std::string fragmento)
    {
        TComando c = De(coAbrirEnlace);
        c.texto = std::move(fragmento);
        return c;
    }
    static TComando NuevaLeccion() { return De(coNuevaLeccion); }
    static TComando TextosLeccion(std::string titulo, std::string notas)
    {
        TComando c = De(coTextosLeccion);
        c.texto = std::move(titulo);
        c.notas = std::move(notas);
        return c;
    }
    static TComando Notas(bool si) { return De(coNotas).Si(si); }

private:
    TComando En(TPoint punto) const
    {
        TComando c = *this;
        c.p = punto;
        return c;
    }
    TComando Si(bool valor) const
    {
        TComando c = *this;
        c.si = valor;
        return c;
    }
};

// What a command did.
struct TResultadoComando {
    unsigned cambios = 0;  // TCambio bits: what to show again
    // A press (or the press of a drag) refused, because the radius field
    // holds a value the fixed-radius ball cannot use: the window beeps, and
    // motivo is the information text that says why. A lesson refused: motivo
    // is the reader's message (the front end puts the file's name first).
    bool rechazado = false;
    std::string motivo;
};
