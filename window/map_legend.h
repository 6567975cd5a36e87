// The distance map's legend, beside the surface while the map is on: the
// colour scale from 0 (bottom) to the largest distance on the surface (top)
// with a tick at every level step, the step beside a sample of the level
// lines, and the neutral colour of infinite distances. While the map is
// being computed it says so, with the share done.
#pragma once

#include <QWidget>

#include "session/view.h"

class TLeyendaMapa : public QWidget {
    Q_OBJECT
public:
    explicit TLeyendaMapa(QWidget* parent = nullptr);

    // Shows v (session/view.h: VistaDelMapa) from the next paint on.
    void PonVista(TVistaMapa v);

    // Where the colour bar is drawn, in the legend's pixels.
    static QRect Barra();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TVistaMapa vista_;
    bool hayVista_ = false;
};
