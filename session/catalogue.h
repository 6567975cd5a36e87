// The metrics and figure kinds the program offers, fixed at build time: each
// metric's descriptor (metrics/descriptor.h: its index, menu item, caption,
// routines, grey lines, map rows and formula text), and each figure kind's
// (session/figure_kind.h: its item, caption, shortcut, points, fields,
// markers, legend and generic drawer). The only place that names every metric
// and every figure kind. Captions are Spanish sources marked for translation
// in the context "Catalogo", formulas and explanations in "Textos"
// (session/idioma.h).
//
// A figure catalogue is a list of kind descriptors in menu order; the
// program's is CatalogoFiguras. A session is given the one it offers (a test
// may give its own, with kinds the program does not have); the lasting state
// names a kind by its tipo, looked up in that catalogue.
//
// A new figure kind: its own file in session/figures/ defining its
// descriptor (with a tipo no other kind has and a generic drawer, usually a
// rule on distances through session/figure_rows.h), one line in the list of
// catalogue.cpp, and its texts in texts/recursoscadenas.h with their
// translations. A metric that can draw it better adds it to its own kinds
// (metrics/descriptor.h) and draws it in its drawer.
#pragma once

#include <cstddef>
#include <span>

#include "metrics/descriptor.h"
#include "plane/context.h"
#include "plane/types.h"
#include "session/figure_kind.h"

// The descriptors in index order, CatalogoMetricas[m].indice == m, and
// iterable in that order.
class TCatalogoMetricas {
public:
    class iterator {
    public:
        explicit constexpr iterator(const TDescriptorMetrica* const* p) : p_(p) {}
        const TDescriptorMetrica& operator*() const { return **p_; }
        iterator& operator++()
        {
            ++p_;
            return *this;
        }
        friend bool operator==(const iterator&, const iterator&) = default;

    private:
        const TDescriptorMetrica* const* p_;
    };

    explicit constexpr TCatalogoMetricas(const TDescriptorMetrica* const (&lista)[NumeroDeMetricas]) : lista_(lista) {}
    const TDescriptorMetrica& operator[](std::size_t m) const { return *lista_[m]; }
    iterator begin() const { return iterator(lista_); }
    iterator end() const { return iterator(lista_ + NumeroDeMetricas); }

private:
    const TDescriptorMetrica* const* lista_;
};
extern const TCatalogoMetricas CatalogoMetricas;
// The order of the "Métricas" menu, which is not the index order.
extern const TMetrica OrdenMenuMetricas[NumeroDeMetricas];

// Figure kinds in the order of the "Preferencias" menu, each tipo once.
class TCatalogoFiguras {
public:
    class iterator {
    public:
        explicit constexpr iterator(const TDescriptorFigura* const* p) : p_(p) {}
        const TDescriptorFigura& operator*() const { return **p_; }
        iterator& operator++()
        {
            ++p_;
            return *this;
        }
        friend bool operator==(const iterator&, const iterator&) = default;

    private:
        const TDescriptorFigura* const* p_;
    };

    // lista must outlive the catalogue; it is not empty.
    explicit constexpr TCatalogoFiguras(std::span<const TDescriptorFigura* const> lista) : lista_(lista) {}
    std::size_t size() const { return lista_.size(); }
    const TDescriptorFigura& operator[](std::size_t i) const { return *lista_[i]; }
    iterator begin() const { return iterator(lista_.data()); }
    iterator end() const { return iterator(lista_.data() + lista_.size()); }
    // The kind of that tipo or short name ("segmento"), or nullptr.
    const TDescriptorFigura* Busca(TTipoFigura tipo) const;
    const TDescriptorFigura* Busca(const char* nombre) const;
    // The kind of that tipo; one not in the catalogue gives the kind a
    // session starts with, or else the first.
    const TDescriptorFigura& De(TTipoFigura tipo) const;

private:
    std::span<const TDescriptorFigura* const> lista_;
};
// The program's figure kinds.
extern const TCatalogoFiguras CatalogoFiguras;
// The name the figure entries had before they were whole descriptors.
using TEntradaFigura = TDescriptorFigura;

// The entry of a short name ("taxi", "segmento"), or nullptr; the figure
// kinds are the program's.
const TDescriptorMetrica* BuscaMetrica(const char* nombre);
const TDescriptorFigura* BuscaFigura(const char* nombre);
const TDescriptorFigura& EntradaFigura(TTipoFigura tipo);

// Whether metric draws kind tipo with its own drawer (the kinds its
// descriptor lists), rather than by the kind's generic drawer.
bool DibujoPropio(const TDescriptorMetrica& metrica, TTipoFigura tipo);
// Draws the figure of kind figura through p and q with the radius, in the
// context's colour on its surface, the context being metrica's: with the
// drawer propio (the metric's own, or one standing in for it) when the metric
// draws the kind itself, else with the kind's generic drawer; a kind of
// sites draws sitios.
void DibujaFigura(const TContexto& contexto, const TDescriptorMetrica& metrica, const TDescriptorFigura& figura,
                  TPoint p, TPoint q, double radio, TDibujaFigura propio, std::span<const TPoint> sitios = {});
inline void DibujaFigura(const TContexto& contexto, const TDescriptorMetrica& metrica, const TDescriptorFigura& figura,
                         TPoint p, TPoint q, double radio)
{
    DibujaFigura(contexto, metrica, figura, p, q, radio, metrica.dibuja);
}

// The world frame of metric m (the upper half-plane for the hyperbolic
// metric, the default for every other), and whether a and b share theirs:
// a pixel names the same point in both.
const TMarco& MarcoDeMetrica(TMetrica m);
bool MismoMarco(TMetrica a, TMetrica b);
// A context for drawing in metric m: its frame and its two distances (as
// DistanciaActual and DistanciaPixelActual), figures in colour on superficie.
TContexto ContextoDeMetrica(TMetrica m, TColor32 color = 0xFF000000u, TBitmap32* superficie = nullptr);
