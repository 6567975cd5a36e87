/*
 * Builds a window of fixed size with its children placed by hand, and keeps the translated texts
 * apart from the building. The constructor makes the widgets once and ends in AlCrear, which
 * writes the texts into them. changeEvent calls AlCrear again when the language changes, so it
 * must be fit to run any number of times.
 */
#include "window/about.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>

#include "texts/recursoscadenas.h"
#include "texts/menus.h"
#include "window/mosaic.h"
#include "window/translators.h"

namespace {

// The families are tried in order, the second serving where the first is not installed. The size
// is in pixels, not points, so the text keeps to its fixed boxes whatever the screen's resolution.
QFont Fuente(const QStringList& familias, int pixeles, bool negrita)
{
    QFont f;
    f.setFamilies(familias);
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}

}  // namespace

QImage TAbout1::Mosaico() { return DibujaMosaico(); }

TAbout1::TAbout1(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("About1");
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window ends the program
    setFixedSize(384, 168);
    move(257, 291);

    auto* imagen = new QLabel(this);
    imagen->setObjectName("Image1");
    imagen->setGeometry(20, 8, 64, 64);
    imagen->setPixmap(QPixmap::fromImage(Mosaico()));

    auto* nombre = new QLabel(enombreprograma, this);
    nombre->setObjectName("Label1");
    nombre->setGeometry(112, 12, 85, 19);
    nombre->setFont(Fuente({"Arial", "Liberation Sans"}, 16, true));

    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    label2_->setGeometry(217, 16, 156, 15);

    const QFont autores = Fuente({"Times New Roman", "Liberation Serif"}, 13, true);
    autor1_ = new QLabel(this);
    autor1_->setObjectName("Label3");
    autor1_->setGeometry(113, 41, 153, 15);
    autor1_->setFont(autores);
    autor2_ = new QLabel(this);
    autor2_->setObjectName("Label4");
    autor2_->setGeometry(112, 60, 178, 15);
    autor2_->setFont(autores);

    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName("Memo1");
    memo1_->setGeometry(1, 88, 375, 73);
    memo1_->setReadOnly(true);
    memo1_->setFrameShape(QFrame::NoFrame);
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Five short lines fill the box exactly: no scroll bars over them.
    memo1_->setFont(Fuente({"Arial", "Liberation Sans"}, 11, false));
    memo1_->document()->setDocumentMargin(2);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette p = memo1_->palette();
    p.setColor(QPalette::Base, QColor(0xB4, 0xB4, 0xB4));  // clActiveBorder
    memo1_->setPalette(p);

    // Esc closes it, wherever the focus is inside it.
    auto* cerrar = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing only hides the window, as it is not set to be deleted on close: the same object can
    // be shown again.
    connect(cerrar, &QShortcut::activated, this, &QWidget::close);

    // Last, because it writes into the labels and the box made above.
    AlCrear();
}

void TAbout1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) AlCrear();
    QWidget::changeEvent(event);
}

void TAbout1::AlCrear()
{
    setWindowTitle(TextoMenu(etituloacercade));
    autor1_->setText(TextoMenu(eautor1));
    autor2_->setText(TextoMenu(eautor2));
    label2_->setText(QCoreApplication::translate("Textos", eversionplantilla).arg(QLatin1String(ZELVANO_VERSION)));
    // appendPlainText only adds: without this, a change of language would leave the old lines
    // above the new ones.
    memo1_->clear();
    for (const char* linea : eacercade) memo1_->appendPlainText(TextoMenu(linea));
    memo1_->moveCursor(QTextCursor::Start);  // show the first line, not the last one added
}
