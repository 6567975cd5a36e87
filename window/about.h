// The About window: the program's name, version, a picture, its authors and
// a few lines about its maker. The main window makes it the first time it is
// opened and owns it; shown without blocking the main window; Esc closes it.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

class TAbout1 : public QWidget {
    Q_OBJECT
public:
    explicit TAbout1(QWidget* parent = nullptr);

    QLabel* Label2() const { return label2_; }
    QPlainTextEdit* Memo1() const { return memo1_; }
    // The 64 x 64 mosaic of bright patches shown at the top left.
    static QImage Mosaico();

protected:
    void changeEvent(QEvent* event) override;  // a new language: the texts again

private:
    void AlCrear();
    QLabel* label2_ = nullptr;
    QLabel* autor1_ = nullptr;
    QLabel* autor2_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
};
