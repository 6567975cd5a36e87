// "Puntos exactos...": a small dialog where the points of a drag are typed
// in world coordinates (decimal point or comma). As the user types, each
// point shows the pixel it rounds to and that pixel's own world point, or a
// one-line message when it is not a number or falls off the surface.
// "Dibujar" then makes the drag through those pixels, as the mouse would;
// nothing is drawn while a point is wrong.
//
// The fixed-radius ball asks for its centre only (its radius is the radius
// field's). The texts stay between openings, so a worksheet's figures are
// typed one after another changing a number or two.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "plane/types.h"
#include "session/exact_points.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSesion;

class TDialogoPuntosExactos : public QDialog {
    Q_OBJECT
public:
    // dibuja makes the drag from the first pixel to the second (the centre
    // twice for the fixed-radius ball) and returns "" or why it was refused.
    TDialogoPuntosExactos(QWidget* padre, const TSesion& sesion,
                          std::function<std::string(TPoint, TPoint)> dibuja);

    // Reads the session's figure kind and frame again: call before showing.
    void Prepara();

    QLineEdit* X(int i) const { return x_[i]; }
    QLineEdit* Y(int i) const { return y_[i]; }
    QLabel* Nombre(int i) const { return nombre_[i]; }
    QLabel* Pixel(int i) const { return pixel_[i]; }
    QLabel* Mensaje() const { return mensaje_; }
    QPushButton* Dibujar() const { return dibujar_; }

protected:
    void changeEvent(QEvent* event) override;  // a new language: the texts again

private:
    // The fixed captions, in the current language.
    void Rotula();
    // The points' names and the note, for the figure kind and the frame.
    void Escribe();
    // Reads both points, shows their pixels or the first fault, and enables
    // "Dibujar" when every point the figure needs is on the surface.
    void Lee();
    void AlDibujar();
    // What the four texts read as, for the figure kind and the frame.
    TLecturaPuntos Lectura() const;

    const TSesion& sesion_;
    std::function<std::string(TPoint, TPoint)> dibuja_;
    TTipoFigura tipo_ = tfBolaCentroPunto;
    std::array<QLabel*, 2> nombre_{};
    std::array<QLineEdit*, 2> x_{}, y_{};
    std::array<QLabel*, 2> pixel_{};
    std::array<QWidget*, 2> fila_{};  // each point's row, so that one can be hidden
    QLabel* nota_ = nullptr;
    QLabel* mensaje_ = nullptr;
    QPushButton* dibujar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
};
