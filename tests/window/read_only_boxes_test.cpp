// The readouts and the information box are for reading: text can be selected
// with the mouse or the keyboard and copied, never typed over, cut or pasted
// into. The radius field stays a field to type in.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "plane/frame.h"
#include "window/main_window.h"

namespace {

struct CajasSoloLecturaTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;
    QAction *cortar = nullptr, *copiar = nullptr, *pegar = nullptr;

    void SetUp() override
    {
        v = std::make_unique<TVentanaPrincipal>();
        v->Sesion().EligeColor = [] { return 0xFF3366CCu; };
        v->show();
        v->activateWindow();
        QApplication::setActiveWindow(v.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
        cortar = v->findChild<QAction*>("EditCut1");
        copiar = v->findChild<QAction*>("EditCopy1");
        pegar = v->findChild<QAction*>("EditPaste1");
    }
    void TearDown() override
    {
        v.reset();
    }
};

TEST_F(CajasSoloLecturaTest, SeSeleccionanYCopianPeroNoSeEscriben)
{
    // A drag fills both readouts.
    v->AlPisar(Qt::LeftButton, Qt::LeftButton, 100, 100);
    v->AlMover(Qt::LeftButton, 200, 150);
    v->AlSoltar(Qt::LeftButton, {}, 200, 150);

    for (QPlainTextEdit* caja : {v->Coordenadas(), v->Distancia(), v->Informacion()}) {
        const std::string nombre = caja->objectName().toStdString();
        const QString texto = caja->toPlainText();
        ASSERT_FALSE(texto.isEmpty()) << nombre;
        EXPECT_TRUE(caja->isReadOnly()) << nombre;
        QGuiApplication::clipboard()->setText("pegado");
        caja->setFocus();
        ASSERT_TRUE(caja->hasFocus()) << nombre;

        // Typing, deleting and pasting change nothing.
        QTest::keyClicks(caja, "9x");
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClick(caja, Qt::Key_Return);
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(caja->toPlainText(), texto) << nombre;

        // The keyboard selects: the whole text, or from the start to the end of a line.
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(caja->textCursor().selectedText(), caja->document()->toPlainText().replace('\n', QChar::ParagraphSeparator))
            << nombre;
        QTest::keyClick(caja, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_End, Qt::ShiftModifier);
        const QString primera = texto.section('\n', 0, 0);
        EXPECT_EQ(caja->textCursor().selectedText(), primera) << nombre;

        // Editar: copy only.
        EXPECT_TRUE(copiar->isEnabled()) << nombre;
        EXPECT_FALSE(cortar->isEnabled()) << nombre;
        EXPECT_FALSE(pegar->isEnabled()) << nombre;
        copiar->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), primera) << nombre;
        cortar->trigger();
        pegar->trigger();
        EXPECT_EQ(caja->toPlainText(), texto) << nombre;

        // The mouse selects too: a double click takes a word.
        caja->moveCursor(QTextCursor::Start);
        const QRect inicio = caja->cursorRect();
        QTest::mouseDClick(caja->viewport(), Qt::LeftButton, {}, inicio.center() + QPoint(4, 0));
        EXPECT_TRUE(caja->textCursor().hasSelection()) << nombre;
        EXPECT_TRUE(copiar->isEnabled()) << nombre;
    }

    // The radius field is still typed in, cut and pasted.
    QLineEdit* radio = v->RadioBola();
    EXPECT_FALSE(radio->isReadOnly());
    radio->setFocus();
    radio->selectAll();
    QTest::keyClicks(radio, "2,5");
    EXPECT_EQ(radio->text(), "2,5");
    radio->selectAll();
    EXPECT_TRUE(cortar->isEnabled());
    EXPECT_TRUE(pegar->isEnabled());
}

}  // namespace
