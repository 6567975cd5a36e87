// The paint box: a widget that shows a drawing surface as it is at every
// repaint and passes the pointer events on. The surface is shown at a whole
// scale n (1 by default): each of its pixels an n x n block of the widget,
// never smoothed, and the widget 512n pixels square. Pointer positions are
// divided back, so the handlers always get pixels of the surface.
//
// The keyboard drags too. The box takes the focus on a click or by Tab; then
// the arrows move a keyboard pointer over the surface (with Shift, 10 pixels
// at a time), clamped to it, and Space presses the left button and, pressed
// again, releases it: a toggle, so nobody has to hold two keys at once. Its
// moves reach the same handlers as the mouse's, with the left button held
// between the two presses of Space. While the box has the focus and the
// keyboard is in use (since a key moved or pressed, or Tab brought the focus)
// the pointer shows as a small square drawn over the surface, never into it
// (a saved picture does not have it); a mouse press hides it again, so that
// the mouse sees the surface as it always did. A click or a release of the
// mouse puts the keyboard pointer there; losing the focus to another widget
// or window releases a held Space, so no drag is left held.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "plane/surface.h"

class TPaintBox32 : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox32(QWidget* parent = nullptr);

    // The surface shown; it outlives the paint box.
    void Muestra(const TBitmap32* superficie) { superficie_ = superficie; }
    // Schedules a repaint of these rectangles of the surface only.
    void ActualizaZona(const std::vector<TRect>& rectangulos);
    // The surface as an image (a copy), for saving or inspecting.
    QImage Imagen() const;

    // The scale the surface is shown at; n below 1 is ignored. The widget
    // takes the new size and repaints whole.
    void PonAmpliacion(int n);
    int Ampliacion() const { return ampliacion_; }
    // The widget's pixels that show these pixels of the surface, and the
    // surface's pixels that a rectangle of the widget shows part of.
    QRect ZonaEnPantalla(const QRect& superficie) const;
    QRect ZonaEnSuperficie(const QRect& pantalla) const;
    // The surface pixel under a position in the widget: floor division, so
    // a position left of or above the widget gives a negative pixel.
    QPoint PixelEn(const QPointF& posicion) const;

    // Pointer events in pixels of the surface: the button (press, release) or
    // the held buttons (move).
    std::function<void(Qt::MouseButton, Qt::MouseButtons, int, int)> OnMouseDown;
    std::function<void(Qt::MouseButtons, int, int)> OnMouseMove;
    std::function<void(Qt::MouseButton, Qt::MouseButtons, int, int)> OnMouseUp;

    // The keyboard pointer's pixel, whether Space holds the button, and
    // whether the pointer is shown.
    QPoint PunteroTeclado() const { return punteroTeclado_; }
    bool PulsadoTeclado() const { return pulsadoTeclado_; }
    bool MuestraPunteroTeclado() const { return hasFocus() && tecladoEnUso_; }

protected:
    // Paints with the painter scaled to the surface: whatever is drawn after
    // the surface, in its coordinates, is enlarged with it.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const TBitmap32* superficie_ = nullptr;
    void MuevePunteroTeclado(int dx, int dy);
    void CambiaPulsadoTeclado();
    void PintaPunteroTeclado(QPainter& pintor) const;

    int ampliacion_ = 1;
    QPoint punteroTeclado_{256, 256};  // a pixel of the surface
    bool pulsadoTeclado_ = false;
    bool tecladoEnUso_ = false;  // a key drove the pointer since the last mouse press
};
