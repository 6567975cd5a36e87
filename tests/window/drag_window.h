// A main window for comparing drags made in different ways: each starts
// fresh with the metric, figure kind and "Conservar figuras" given and a
// fixed figure colour, and Lee() takes everything a drag leaves behind.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <memory>
#include <string>
#include <vector>

#include "plane/frame.h"
#include "window/main_window.h"
#include "window/paint_box.h"

namespace arrastre {

constexpr TColor32 kColor = 0xFF3366CCu;

// What a drag leaves in the window.
struct Estado {
    std::vector<TColor32> superficie;
    QString coordenadas, distancia, radio, informacion;
    std::vector<TFiguraConservada> conservadas;
    friend bool operator==(const Estado&, const Estado&) = default;
};

struct Ventana {
    std::unique_ptr<TVentanaPrincipal> v = std::make_unique<TVentanaPrincipal>();

    explicit Ventana(TMetrica m, TTipoFigura tipo, bool conservar)
    {
        v->Sesion().EligeColor = [] { return kColor; };
        v->show();
        v->ItemMetrica(m)->trigger();
        v->ItemFigura(tipo)->trigger();
        if (conservar) v->ItemConservar()->trigger();
    }
    ~Ventana() = default;

    TPaintBox32* Dibujo() const { return v->Dibujo(); }
    void Raton(QEvent::Type tipo, TPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) const
    {
        const QPointF local(p.X + 0.5, p.Y + 0.5);
        QMouseEvent e(tipo, local, Dibujo()->mapToGlobal(local), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(Dibujo(), &e);
    }
    // The mouse pressed on the first pixel, moved along the others, released on the last.
    void Arrastra(const std::vector<TPoint>& camino) const
    {
        Raton(QEvent::MouseButtonPress, camino.front(), Qt::LeftButton, Qt::LeftButton);
        for (std::size_t i = 1; i < camino.size(); ++i)
            Raton(QEvent::MouseMove, camino[i], Qt::NoButton, Qt::LeftButton);
        Raton(QEvent::MouseButtonRelease, camino.back(), Qt::LeftButton, Qt::NoButton);
    }
    Estado Lee() const
    {
        const TBitmap32& s = v->Sesion().Superficie();
        return {std::vector<TColor32>(s.Bits(), s.Bits() + 512 * 512), TVentanaPrincipal::Texto(v->Coordenadas()),
                TVentanaPrincipal::Texto(v->Distancia()), v->RadioBola()->text(),
                TVentanaPrincipal::Texto(v->Informacion()), v->Sesion().FigurasConservadas()};
    }
};

inline std::string Diferencia(const Estado& a, const Estado& b)
{
    if (a == b) return "";
    int pixeles = 0;
    for (std::size_t i = 0; i < a.superficie.size(); ++i) pixeles += a.superficie[i] != b.superficie[i];
    return std::to_string(pixeles) + " pixels differ; coordinates '" + a.coordenadas.toStdString() + "' / '" +
           b.coordenadas.toStdString() + "', distance '" + a.distancia.toStdString() + "' / '" +
           b.distancia.toStdString() + "', radius '" + a.radio.toStdString() + "' / '" + b.radio.toStdString() +
           "', kept " + std::to_string(a.conservadas.size()) + " / " + std::to_string(b.conservadas.size());
}

}  // namespace arrastre
