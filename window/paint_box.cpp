#include "window/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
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

void TPaintBox32::ActualizaZona(const std::vector<TRect>& rectangulos)
{
    // One rectangle per band of rows, sorted as QRegion keeps them.
    std::vector<QRect> q;
    q.reserve(rectangulos.size());
    for (const TRect& r : rectangulos) q.emplace_back(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    QRegion region;
    region.setRects(q.data(), static_cast<int>(q.size()));
    update(region);
}

void TPaintBox32::paintEvent(QPaintEvent* event)
{
    if (!superficie_) return;
    QPainter pintor(this);
    const QImage imagen = Envoltura(*superficie_);
    for (const QRect& r : event->region()) pintor.drawImage(r, imagen, r);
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
