// The paint box: a 512 x 512 widget that shows a drawing surface as it is at
// every repaint and passes the pointer events on.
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

    // Pointer events in pixels of the surface: the button (press, release) or
    // the held buttons (move).
    std::function<void(Qt::MouseButton, Qt::MouseButtons, int, int)> OnMouseDown;
    std::function<void(Qt::MouseButtons, int, int)> OnMouseMove;
    std::function<void(Qt::MouseButton, Qt::MouseButtons, int, int)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const TBitmap32* superficie_ = nullptr;
};
