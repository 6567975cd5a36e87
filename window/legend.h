// The legend of the kept figures, beside the surface: for each, in the order
// they were kept, a swatch of its colour, its metric's caption and its
// figure, so that a projected picture can be read. Hidden while none is kept.
#pragma once

#include <QListWidget>
#include <vector>

#include "session/view.h"

class TLeyenda : public QListWidget {
    Q_OBJECT
public:
    explicit TLeyenda(QWidget* parent = nullptr);

    // Shows these entries (session/view.h: LeyendaDeFiguras) and nothing else.
    void PonEntradas(const std::vector<TEntradaLeyenda>& entradas);
};
