// The thirteen metrics and four figure kinds the program offers, fixed at
// build time: each metric's descriptor (metrics/descriptor.h: its index, menu
// item, caption, routines, grey lines, map rows and formula text), and each
// figure kind's item, caption, shortcut and explanation. The only place that
// names every metric. Captions are Spanish sources marked for translation in
// the context "Catalogo", formulas and explanations in "Textos"
// (session/idioma.h).
#pragma once

#include <cstddef>

#include "metrics/descriptor.h"
#include "plane/context.h"
#include "plane/types.h"

struct TEntradaFigura {
    TTipoFigura tipo;
    const char* item;
    const char* titulo;
    const char* atajo;   // keyboard shortcut in portable text form, "" for none
    const char* nombre;  // short lower-case name, for the command line
    const char* texto;   // its explanation, shown when it is chosen
};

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
// The "Preferencias" menu, in its order.
extern const TEntradaFigura CatalogoFiguras[4];

// The entry of a short name ("taxi", "segmento"), or nullptr.
const TDescriptorMetrica* BuscaMetrica(const char* nombre);
const TEntradaFigura* BuscaFigura(const char* nombre);
const TEntradaFigura& EntradaFigura(TTipoFigura tipo);

// The world frame of metric m (the upper half-plane for the hyperbolic
// metric, the default for every other), and whether a and b share theirs:
// a pixel names the same point in both.
const TMarco& MarcoDeMetrica(TMetrica m);
bool MismoMarco(TMetrica a, TMetrica b);
// A context for drawing in metric m: its frame and its two distances (as
// DistanciaActual and DistanciaPixelActual), figures in colour on superficie.
TContexto ContextoDeMetrica(TMetrica m, TColor32 color = 0xFF000000u, TBitmap32* superficie = nullptr);
