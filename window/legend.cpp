#include "window/legend.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>


namespace {

constexpr int kLadoMuestra = 12;  // the swatch, in pixels

QIcon Icono(TColor32 color)
{
    QPixmap p(kLadoMuestra, kLadoMuestra);
    p.fill(QColor::fromRgb(color));
    QPainter pintor(&p);
    pintor.setPen(Qt::black);  // a frame, so that any colour stands out from the list's white
    pintor.drawRect(0, 0, kLadoMuestra - 1, kLadoMuestra - 1);
    return QIcon(p);
}

}  // namespace

TLeyenda::TLeyenda(QWidget* parent) : QListWidget(parent)
{
    setObjectName("Leyenda");
    QFont f;
    f.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
    f.setPixelSize(11);
    setFont(f);
    setIconSize(QSize(kLadoMuestra, kLadoMuestra));
    setFocusPolicy(Qt::NoFocus);  // the tab order of the classic boxes stays as it is
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    hide();
}

void TLeyenda::PonEntradas(const std::vector<TEntradaLeyenda>& entradas)
{
    clear();
    for (const TEntradaLeyenda& e : entradas)
        addItem(new QListWidgetItem(Icono(e.color), QString::fromStdString(e.metrica + "\n" + e.rotulo)));
    setVisible(!entradas.empty());
    scrollToBottom();
}
