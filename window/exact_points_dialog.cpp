/*
 * Lets the points of a drag be typed, and judges them at every keystroke. Prepara takes the figure
 * kind from the session and sets out the rows; from then on each change of text goes through Lee,
 * which gets its verdict from Lectura and shows it. AlDibujar reads once more and hands the two
 * pixels to dibuja_, closing the dialog only if that returns an empty string. The session is held
 * by reference, so it must outlive the dialog.
 */
#include "window/exact_points_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plane/frame.h"
#include "session/exact_points.h"
#include "session/session.h"
#include "texts/menus.h"
#include "window/translators.h"

TDialogoPuntosExactos::TDialogoPuntosExactos(QWidget* padre, const TSesion& sesion,
                                             std::function<std::string(TPoint, TPoint)> dibuja)
    : QDialog(padre), sesion_(sesion), dibuja_(std::move(dibuja))
{
    setObjectName("PuntosExactos");
    auto* columna = new QVBoxLayout(this);

    nota_ = new QLabel(this);
    nota_->setWordWrap(true);
    columna->addWidget(nota_);

    for (int i = 0; i < 2; ++i) {
        fila_[i] = new QWidget(this);
        auto* rejilla = new QGridLayout(fila_[i]);
        rejilla->setContentsMargins(0, 4, 0, 4);
        nombre_[i] = new QLabel(fila_[i]);
        nombre_[i]->setMinimumWidth(80);
        x_[i] = new QLineEdit(fila_[i]);
        y_[i] = new QLineEdit(fila_[i]);
        x_[i]->setObjectName(QString("X%1").arg(i + 1));
        y_[i]->setObjectName(QString("Y%1").arg(i + 1));
        pixel_[i] = new QLabel(fila_[i]);
        pixel_[i]->setObjectName(QString("Pixel%1").arg(i + 1));
        rejilla->addWidget(nombre_[i], 0, 0);
        rejilla->addWidget(new QLabel(eetiquetapuntox, fila_[i]), 0, 1);
        rejilla->addWidget(x_[i], 0, 2);
        rejilla->addWidget(new QLabel(eetiquetapuntoy, fila_[i]), 0, 3);
        rejilla->addWidget(y_[i], 0, 4);
        // Under the two boxes, across columns 2 to 4.
        rejilla->addWidget(pixel_[i], 1, 2, 1, 3);
        for (QLineEdit* e : {x_[i], y_[i]}) {
            e->setMaximumWidth(110);
            connect(e, &QLineEdit::textChanged, this, [this] { Lee(); });
        }
        columna->addWidget(fila_[i]);
    }
    mensaje_ = new QLabel(this);
    mensaje_->setObjectName("Mensaje");
    mensaje_->setWordWrap(true);
    QPalette p = mensaje_->palette();
    p.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    mensaje_->setPalette(p);
    columna->addWidget(mensaje_);

    auto* botones = new QDialogButtonBox(this);
    dibujar_ = botones->addButton(QString(), QDialogButtonBox::AcceptRole);
    dibujar_->setObjectName("Dibujar");
    dibujar_->setDefault(true);
    cancelar_ = botones->addButton(QString(), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, [this] { AlDibujar(); });
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    columna->addWidget(botones);
    // The dialog keeps to its layout's size, so it shrinks when Prepara hides the second row.
    columna->setSizeConstraint(QLayout::SetFixedSize);

    // A first opening proposes the frame's centre and a point beside it
    // (Prepara picks their heights); later ones keep what was typed.
    x_[0]->setText("0");
    // Setting a text fires textChanged and so Lee, which writes to mensaje_ and dibujar_: both
    // must exist by now.
    x_[1]->setText("1");
    Rotula();
}

void TDialogoPuntosExactos::Rotula()
{
    setWindowTitle(TextoMenu(etitulopuntosexactos));
    dibujar_->setText(TextoMenu(edibujar));
    cancelar_->setText(TextoMenu(ecancelar));
}

void TDialogoPuntosExactos::changeEvent(QEvent* event)
{
    // The captions, the note and the points' readings, for the figure kind
    // the dialog was prepared for; what was typed stays.
    if (event->type() == QEvent::LanguageChange && cancelar_) {
        Rotula();
        Escribe();
        Lee();
    }
    QDialog::changeEvent(event);
}

void TDialogoPuntosExactos::Prepara()
{
    tipo_ = sesion_.TipoFigura();
    const int n = PuntosDeFigura(tipo_);
    for (int i = 0; i < 2; ++i) fila_[i]->setVisible(i < n);
    // Heights are proposed only while both boxes are empty. With one typed and the other blank,
    // both stay as they are.
    if (y_[0]->text().isEmpty() && y_[1]->text().isEmpty()) {
        const std::array<const char*, 2> alturas = AlturasPropuestas(sesion_.Contexto().marco);
        y_[0]->setText(alturas[0]);
        y_[1]->setText(alturas[1]);
    }
    Escribe();
    mensaje_->clear();
    // Needed even when no text has changed, since then no textChanged comes: the same numbers may
    // read otherwise with another kind or frame.
    Lee();
    x_[0]->setFocus();
    x_[0]->selectAll();
}

// The texts go in the order X1, Y1, X2, Y2: row i fills places 2i and 2i + 1, so the second row
// takes 2 and 3. A hidden row's texts go too, and tipo_ goes with them.
TLecturaPuntos TDialogoPuntosExactos::Lectura() const
{
    std::array<std::string, 4> textos;
    for (int i = 0; i < 2; ++i) {
        textos[2 * i] = x_[i]->text().toStdString();
        textos[2 * i + 1] = y_[i]->text().toStdString();
    }
    return LeePuntosExactos(sesion_.Contexto().marco, tipo_, textos, sesion_.Idioma());
}

void TDialogoPuntosExactos::Escribe()
{
    const TLecturaPuntos l = Lectura();
    for (int i = 0; i < 2; ++i) nombre_[i]->setText(QString::fromStdString(l.nombres[i]));
    nota_->setText(QString::fromStdString(l.nota));
}

void TDialogoPuntosExactos::Lee()
{
    const TLecturaPuntos l = Lectura();
    for (int i = 0; i < 2; ++i) {
        pixel_[i]->setText(QString::fromStdString(l.lecturas[i]));
    }
    mensaje_->setText(QString::fromStdString(l.mensaje));
    dibujar_->setEnabled(l.mensaje.empty());
}

void TDialogoPuntosExactos::AlDibujar()
{
    // Also clears the refusal of an earlier try, which no keystroke may have replaced.
    Lee();
    const TLecturaPuntos l = Lectura();
    if (!l.mensaje.empty()) return;  // the message says why
    const std::string rechazo = dibuja_(l.Desde(), l.Hasta());
    if (!rechazo.empty()) {
        mensaje_->setText(QString::fromStdString(rechazo));
        // The dialog stays open with the reason in view, so the numbers can be put right and tried
        // again.
        return;
    }
    accept();
}
