// The legend of the kept figures, beside the surface: for each, in the order
// they were kept, a swatch of its colour, its metric's caption and its
// figure, so that a projected picture can be read. Hidden while none is kept.
#pragma once

#include <QListWidget>
#include <vector>

#include "session/kept_figures.h"

class TLeyenda : public QListWidget {
    Q_OBJECT
public:
    explicit TLeyenda(QWidget* parent = nullptr);

    // Shows these figures (the session's list) and nothing else, named in
    // idioma (the session's).
    void Muestra(const std::vector<TFiguraConservada>& figuras, TIdioma idioma = idEspanol,
                 const TCatalogoFiguras& catalogo = CatalogoFiguras);
};
