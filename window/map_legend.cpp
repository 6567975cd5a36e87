#include "window/map_legend.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

#include "session/map_picture.h"
#include "session/readouts.h"
#include "session/session.h"
#include "texts/recursoscadenas.h"

namespace {

QColor Color(TColor32 c) { return QColor::fromRgb(c); }

// More ticks than this would fill the bar: the scale alone says enough.
constexpr int kMarcasMaximas = 40;

}  // namespace

TLeyendaMapa::TLeyendaMapa(QWidget* parent) : QWidget(parent)
{
    setFixedSize(140, 195);
}

QRect TLeyendaMapa::Barra() { return {6, 24, 18, 118}; }

void TLeyendaMapa::paintEvent(QPaintEvent*)
{
    if (!sesion_) return;
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, width(), 18), Qt::AlignLeft | Qt::AlignVCenter, TraduceQ(sesion_->Idioma(), "Textos", emapadistancias));
    f.setBold(false);
    p.setFont(f);

    // The bar: the scale's colour of each row, far at the top.
    const QRect b = Barra();
    for (int y = 0; y < b.height(); ++y) {
        const int i = (b.height() - 1 - y) * ColoresEscalaMapa / b.height();
        p.setPen(Color(EscalaMapa[i]));
        p.drawLine(b.left(), b.top() + y, b.right(), b.top() + y);
    }
    p.setPen(Qt::black);
    p.drawRect(b.adjusted(-1, -1, 0, 0));

    const TMapaDistancias* m = sesion_->Mapa();
    const double paso = sesion_->PasoMapa();
    const int xTexto = b.right() + 6;
    if (m) {
        const double maximo = m->rango.maximo;
        p.drawText(QRect(xTexto, b.top() - 6, width() - xTexto, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(FormatoLectura(maximo)));
        p.drawText(QRect(xTexto, b.bottom() - 7, width() - xTexto, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(FormatoLectura(0)));
        // A tick at each multiple of the step: where the level lines fall.
        if (maximo > 0 && maximo / paso <= kMarcasMaximas) {
            p.setPen(Color(clLineaNivel));
            for (int k = 1; k * paso <= maximo; ++k) {
                const int y = b.bottom() - static_cast<int>(std::lround(k * paso / maximo * (b.height() - 1)));
                p.drawLine(b.right() + 1, y, b.right() + 4, y);
            }
        }
    }

    // The step, beside a piece of level line.
    const int yPaso = b.bottom() + 12;
    p.fillRect(QRect(b.left(), yPaso - 1, b.width(), 2), Color(clLineaNivel));
    p.setPen(Qt::black);
    p.drawText(QRect(xTexto, yPaso - 7, width() - xTexto, 14), Qt::AlignLeft | Qt::AlignVCenter,
               TraduceQ(sesion_->Idioma(), "Textos", emapapaso) + " " + QString::fromStdString(FormatoLectura(paso)));

    // The neutral colour and what it means.
    const int yNeutro = yPaso + 16;
    p.fillRect(QRect(b.left(), yNeutro - 5, b.width(), 10), Color(clNeutroMapa));
    p.drawText(QRect(xTexto, yNeutro - 7, width() - xTexto, 14), Qt::AlignLeft | Qt::AlignVCenter,
               TraduceQ(sesion_->Idioma(), "Textos", emapasinfinita));

    // What is going on when there is no map to read.
    if (!m) {
        QString estado = TraduceQ(sesion_->Idioma(), "Textos", emapapulse);
        if (sesion_->MapaPendiente())
            estado = TraduceQ(sesion_->Idioma(), "Textos", emapacalculando) + " " +
                     QString::number(static_cast<int>(sesion_->ProgresoMapa() * 100)) + " %";
        p.drawText(QRect(0, yNeutro + 10, width(), 16), Qt::AlignLeft | Qt::AlignVCenter, estado);
    }
}
