// The paint box: a widget that shows a drawing surface as it is at every
// repaint and passes the pointer events on. The surface is shown at a whole
// scale n (1 by default): each of its pixels an n x n block of the widget,
// never smoothed, and the widget 512n pixels square. Pointer positions are
// divided back, so the handlers always get pixels of the surface.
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

protected:
    // Paints with the painter scaled to the surface: whatever is drawn after
    // the surface, in its coordinates, is enlarged with it.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const TBitmap32* superficie_ = nullptr;
    int ampliacion_ = 1;
};
