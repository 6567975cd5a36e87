// Esc closes the About window, wherever its focus is, and leaves the main
// window as it was.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "plane/frame.h"
#include "window/about.h"
#include "window/main_window.h"

namespace {

TEST(AboutEscape, EscCierraSobreZelvano)
{
    auto v = std::make_unique<TVentanaPrincipal>();
    v->show();
    for (const bool enElTexto : {false, true}) {
        v->findChild<QAction*>("SobreZelvano1")->trigger();
        ASSERT_NE(v->About(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(v->About()));
        QWidget* foco = v->About();
        if (enElTexto) {
            v->About()->Memo1()->setFocus();
            foco = v->About()->Memo1();
        }
        QTest::keyClick(foco, Qt::Key_Escape);
        EXPECT_FALSE(v->About()->isVisible()) << (enElTexto ? "focus in the text" : "focus on the window");
    }
    EXPECT_TRUE(v->isVisible());

    // Esc in the main window does not close it.
    v->activateWindow();
    QApplication::setActiveWindow(v.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QTest::keyClick(v.get(), Qt::Key_Escape);
    EXPECT_TRUE(v->isVisible());
    v.reset();
}

}  // namespace
