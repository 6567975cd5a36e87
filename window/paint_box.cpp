#include "window/paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace {
// Rounds towards minus infinity, so that -1 / 2 is -1 and a position just
// left of the widget stays off the surface.
int DivideHaciaAbajo(int a, int n) { return a >= 0 ? a / n : -((n - 1 - a) / n); }
bool EnSuperficie(QPoint p) { return p.x() >= 0 && p.y() >= 0 && p.x() < TBitmap32::Ancho && p.y() < TBitmap32::Alto; }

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
    setFocusPolicy(Qt::StrongFocus);   // a click or Tab takes the keyboard focus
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
    if (MuestraPunteroTeclado()) PintaPunteroTeclado(pintor);
}

void TPaintBox32::PintaPunteroTeclado(QPainter& pintor) const
{
    // Two square rings around the pointer's pixel, dark outside and light
    // inside so that they show on any colour, leaving the 7 x 7 pixels around
    // it (the marker's cross) uncovered. The inner ring turns orange while
    // Space holds the button. Whole pixels of the surface, drawn with the
    // painter's transform like the surface under them.
    auto anillo = [&](int r, QColor color) {
        const int x = punteroTeclado_.x(), y = punteroTeclado_.y(), lado = 2 * r + 1;
        pintor.fillRect(x - r, y - r, lado, 1, color);
        pintor.fillRect(x - r, y + r, lado, 1, color);
        pintor.fillRect(x - r, y - r + 1, 1, lado - 2, color);
        pintor.fillRect(x + r, y - r + 1, 1, lado - 2, color);
    };
    anillo(5, QColor(0, 0, 0));
    anillo(4, pulsadoTeclado_ ? QColor(0xFF, 0x8C, 0x00) : QColor(0xFF, 0xFF, 0xFF));
}

void TPaintBox32::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelEn(event->position());
    // The mouse takes over: the keyboard goes on from where it pressed.
    if (EnSuperficie(p)) punteroTeclado_ = p;
    pulsadoTeclado_ = false;
    if (tecladoEnUso_) update();
    tecladoEnUso_ = false;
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
    if (EnSuperficie(p)) punteroTeclado_ = p;
    if (OnMouseUp) OnMouseUp(event->button(), event->buttons(), p.x(), p.y());
}

void TPaintBox32::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int tecla = event->key();
    const bool flecha = tecla == Qt::Key_Left || tecla == Qt::Key_Right || tecla == Qt::Key_Up || tecla == Qt::Key_Down;
    if ((!flecha && tecla != Qt::Key_Space) || (mods != Qt::NoModifier && mods != Qt::ShiftModifier))
        return QWidget::keyPressEvent(event);
    if (!tecladoEnUso_) {
        tecladoEnUso_ = true;
        update();
    }
    const int paso = mods == Qt::ShiftModifier ? 10 : 1;
    switch (tecla) {
    case Qt::Key_Left: MuevePunteroTeclado(-paso, 0); break;
    case Qt::Key_Right: MuevePunteroTeclado(paso, 0); break;
    case Qt::Key_Up: MuevePunteroTeclado(0, -paso); break;
    case Qt::Key_Down: MuevePunteroTeclado(0, paso); break;
    default:  // Space
        if (!event->isAutoRepeat() && mods == Qt::NoModifier) CambiaPulsadoTeclado();
    }
}

void TPaintBox32::MuevePunteroTeclado(int dx, int dy)
{
    const QPoint antes = punteroTeclado_;
    punteroTeclado_.setX(std::clamp(antes.x() + dx, 0, TBitmap32::Ancho - 1));
    punteroTeclado_.setY(std::clamp(antes.y() + dy, 0, TBitmap32::Alto - 1));
    if (punteroTeclado_ == antes) return;  // at the edge: the mouse would not move either
    update();
    if (OnMouseMove)
        OnMouseMove(pulsadoTeclado_ ? Qt::LeftButton : Qt::NoButton, punteroTeclado_.x(), punteroTeclado_.y());
}

void TPaintBox32::CambiaPulsadoTeclado()
{
    pulsadoTeclado_ = !pulsadoTeclado_;
    update();
    const int x = punteroTeclado_.x(), y = punteroTeclado_.y();
    if (pulsadoTeclado_) {
        if (OnMouseDown) OnMouseDown(Qt::LeftButton, Qt::LeftButton, x, y);
    } else if (OnMouseUp) {
        OnMouseUp(Qt::LeftButton, Qt::NoButton, x, y);
    }
}

void TPaintBox32::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) tecladoEnUso_ = true;
    update();
    QWidget::focusInEvent(event);
}

void TPaintBox32::focusOutEvent(QFocusEvent* event)
{
    // A menu opened over the box gives the focus back when it closes: the
    // drag goes on. Any other loss of focus ends it.
    if (pulsadoTeclado_ && event->reason() != Qt::PopupFocusReason) CambiaPulsadoTeclado();
    update();
    QWidget::focusOutEvent(event);
}
