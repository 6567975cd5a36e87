/*
 * Paints a small fixed-size legend from the last view it was handed. PonVista stores the view and
 * schedules a repaint; paintEvent then lays everything out downwards from Barra(), so moving that
 * rectangle shifts the rows below it too. Texts arrive ready-made in the view, and only tick
 * positions and bar colours are worked out here.
 */
#include "window/map_legend.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

#include "session/map_picture.h"
#include "texts/recursoscadenas.h"

namespace {

// fromRgb ignores the alpha byte, so the result is opaque.
QColor Color(TColor32 c) { return QColor::fromRgb(c); }

}  // namespace

TLeyendaMapa::TLeyendaMapa(QWidget* parent) : QWidget(parent)
{
    // The height just holds the last row: the status text starts at y = 179 and is 16 high, ending
    // at 194.
    setFixedSize(140, 195);
}

void TLeyendaMapa::PonVista(TVistaMapa v)
{
    vista_ = std::move(v);
    hayVista_ = true;
    update();
}

QRect TLeyendaMapa::Barra() { return {6, 24, 18, 118}; }

void TLeyendaMapa::paintEvent(QPaintEvent*)
{
    // Until the first PonVista there is nothing to show.
    if (!hayVista_) return;
    const TVistaMapa& v = vista_;
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, width(), 18), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(v.titulo));
    f.setBold(false);
    p.setFont(f);

    // The bar: the scale's colour of each row, far at the top.
    const QRect b = Barra();
    for (int y = 0; y < b.height(); ++y) {
        // The index stays below ColoresEscalaMapa: the bottom row (y = 117) gives 0, the top row
        // 117/118 of the count, rounded down.
        const int i = (b.height() - 1 - y) * ColoresEscalaMapa / b.height();
        p.setPen(Color(EscalaMapa[i]));
        p.drawLine(b.left(), b.top() + y, b.right(), b.top() + y);
    }
    p.setPen(Qt::black);
    p.drawRect(b.adjusted(-1, -1, 0, 0));

    const int xTexto = b.right() + 6;
    if (v.hayMaximo) {
        p.drawText(QRect(xTexto, b.top() - 6, width() - xTexto, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(v.textoMaximo));
        p.drawText(QRect(xTexto, b.bottom() - 7, width() - xTexto, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(v.textoCero));
        p.setPen(Color(clLineaNivel));
        for (double f : v.marcas) {
            // Marks are fractions of the bar's height: 0 lands on y = 141, 1 on 24, 0.5 on 82.
            const int y = b.bottom() - static_cast<int>(std::lround(f * (b.height() - 1)));
            p.drawLine(b.right() + 1, y, b.right() + 4, y);
        }
    }

    // The step, beside a piece of level line.
    const int yPaso = b.bottom() + 12;
    p.fillRect(QRect(b.left(), yPaso - 1, b.width(), 2), Color(clLineaNivel));
    // The ticks may have left the pen in the level-line colour.
    p.setPen(Qt::black);
    p.drawText(QRect(xTexto, yPaso - 7, width() - xTexto, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(v.rotuloPaso));

    // The neutral colour and what it means.
    const int yNeutro = yPaso + 16;
    p.fillRect(QRect(b.left(), yNeutro - 5, b.width(), 10), Color(clNeutroMapa));
    p.drawText(QRect(xTexto, yNeutro - 7, width() - xTexto, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(v.sinFinita));

    // What is going on when there is no map to read.
    if (!v.estado.empty())
        p.drawText(QRect(0, yNeutro + 10, width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(v.estado));
}
