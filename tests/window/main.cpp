// The window tests drive real windows on Qt's offscreen platform.
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of the run's own: the test mode's data folder (a lesson written
    // aside for a crash) lies under it, so runs side by side never share one.
    QTemporaryDir casa;
    qputenv("HOME", QFile::encodeName(casa.path()));
    QApplication app(argc, argv);
    // Settings (the folder pictures were last saved in) go to a folder of
    // the run's own, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir ajustes;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
