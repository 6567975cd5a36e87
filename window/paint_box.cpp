#include "window/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
// The pixel under the pointer: the one whose square contains the position.
int Pixel(double v) { return static_cast<int>(std::floor(v)); }

QImage Envoltura(const TBitmap32& b)
{
    return QImage(reinterpret_cast<const uchar*>(b.Bits()), TBitmap32::Ancho, TBitmap32::Alto,
                  TBitmap32::Ancho * 4, QImage::Format_ARGB32);
}
}  // namespace

TPaintBox32::TPaintBox32(QWidget* parent) : QWidget(parent)
{
    setFixedSize(TBitmap32::Ancho, TBitmap32::Alto);
    setMouseTracking(true);            // moves without a button update the readouts
    setFocusPolicy(Qt::ClickFocus);    // a click takes the keyboard focus
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage TPaintBox32::Imagen() const { return superficie_ ? Envoltura(*superficie_).copy() : QImage(); }

void TPaintBox32::paintEvent(QPaintEvent* event)
{
    if (!superficie_) return;
    QPainter pintor(this);
    pintor.drawImage(event->rect(), Envoltura(*superficie_), event->rect());
}

void TPaintBox32::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) OnMouseDown(event->button(), event->buttons(), Pixel(event->position().x()), Pixel(event->position().y()));
}

void TPaintBox32::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove) OnMouseMove(event->buttons(), Pixel(event->position().x()), Pixel(event->position().y()));
}

void TPaintBox32::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp) OnMouseUp(event->button(), event->buttons(), Pixel(event->position().x()), Pixel(event->position().y()));
}
