#include "window/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

namespace {
// Rounds towards minus infinity, so that -1 / 2 is -1 and a position just
// left of the widget stays off the surface.
int DivideHaciaAbajo(int a, int n) { return a >= 0 ? a / n : -((n - 1 - a) / n); }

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

void TPaintBox32::PonAmpliacion(int n)
{
    if (n < 1 || n == ampliacion_) return;
    ampliacion_ = n;
    setFixedSize(n * TBitmap32::Ancho, n * TBitmap32::Alto);
    update();
}

QRect TPaintBox32::ZonaEnPantalla(const QRect& s) const
{
    const int n = ampliacion_;
    return {n * s.x(), n * s.y(), n * s.width(), n * s.height()};
}

QRect TPaintBox32::ZonaEnSuperficie(const QRect& p) const
{
    // Every pixel a block touches, the partly covered ones at the edges too.
    const int n = ampliacion_;
    const int izquierda = DivideHaciaAbajo(p.left(), n), arriba = DivideHaciaAbajo(p.top(), n);
    return QRect(QPoint(izquierda, arriba), QPoint(DivideHaciaAbajo(p.right(), n), DivideHaciaAbajo(p.bottom(), n)));
}

QPoint TPaintBox32::PixelEn(const QPointF& posicion) const
{
    // The widget's pixel first (the one whose square holds the position),
    // then its block, in integers: no rounding of a division in between.
    return {DivideHaciaAbajo(static_cast<int>(std::floor(posicion.x())), ampliacion_),
            DivideHaciaAbajo(static_cast<int>(std::floor(posicion.y())), ampliacion_)};
}

void TPaintBox32::ActualizaZona(const std::vector<TRect>& rectangulos)
{
    // One rectangle per band of rows, sorted as QRegion keeps them; scaling
    // keeps the order.
    std::vector<QRect> q;
    q.reserve(rectangulos.size());
    for (const TRect& r : rectangulos)
        q.push_back(ZonaEnPantalla(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top)));
    QRegion region;
    region.setRects(q.data(), static_cast<int>(q.size()));
    update(region);
}

void TPaintBox32::paintEvent(QPaintEvent* event)
{
    if (!superficie_) return;
    QPainter pintor(this);
    // No smoothing (the painter's default): each pixel becomes a flat block.
    pintor.scale(ampliacion_, ampliacion_);
    const QImage imagen = Envoltura(*superficie_);
    const QRect todo = imagen.rect();
    for (const QRect& r : event->region()) {
        const QRect s = ZonaEnSuperficie(r) & todo;
        pintor.drawImage(s, imagen, s);
    }
}

void TPaintBox32::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelEn(event->position());
    if (OnMouseDown) OnMouseDown(event->button(), event->buttons(), p.x(), p.y());
}

void TPaintBox32::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelEn(event->position());
    if (OnMouseMove) OnMouseMove(event->buttons(), p.x(), p.y());
}

void TPaintBox32::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = PixelEn(event->position());
    if (OnMouseUp) OnMouseUp(event->button(), event->buttons(), p.x(), p.y());
}
