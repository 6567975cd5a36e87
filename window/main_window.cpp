#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLockFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUndoStack>
#include <cstdio>

#include "session/catalogue.h"
#include "session/view.h"
#include "texts/recursoscadenas.h"
#include "texts/menus.h"
#include "window/about.h"
#include "window/legend.h"
#include "window/map_legend.h"
#include "window/paint_box.h"
#include "window/translators.h"


namespace {

QFont FuenteEtiquetas()
{
    QFont f;
    f.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

QFont FuenteInformacion()
{
    QFont f;
    f.setFamilies({"Courier New", "Liberation Mono"});
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(11);
    return f;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int w, int h)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setGeometry(x, y, w, h);
    l->setFont(FuenteEtiquetas());
    return l;
}

// A text box whose text may be set off from its frame on one side only.
class TCaja : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    using QPlainTextEdit::setViewportMargins;
};

TCaja* Caja(QWidget* padre, const char* nombre, int x, int y, int w, int h, const QColor& fondo)
{
    auto* c = new TCaja(padre);
    c->setObjectName(nombre);
    c->setGeometry(x, y, w, h);
    c->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The session writes these boxes; the user only reads, selects and
    // copies, with the mouse or the keyboard.
    c->setReadOnly(true);
    c->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, fondo);
    c->setPalette(p);
    return c;
}

}  // namespace

TVentanaPrincipal::TVentanaPrincipal(QWidget* parent) : TVentanaPrincipal(CatalogoFiguras, parent) {}

TVentanaPrincipal::TVentanaPrincipal(const TCatalogoFiguras& figuras, QWidget* parent)
    : QMainWindow(parent), sesion_(figuras)
{
    setObjectName("VentanaPrincipal");
    // Qt's own texts (the Edit menu's, the dialogs') in the session's
    // language from the start, as General > Idioma installs them.
    InstalaTraductores(sesion_.Idioma());
    PreparaLeccion();
    Rotula([this] { MuestraTitulo(); });
    CreaControles();
    PreparaDialogosImagen();
    CreaLeyenda();
    CreaLeyendaMapa();
    RecuperaColores();
    PreparaAmpliacion();
    CreaMenus();
    move(211, 20);
    sesion_.AlCambiar = [this](unsigned cambios) { PresentaCambios(cambios); };
    PresentaCambios(cCoordenadas | cDistancia | cRadioBola | cInformacion | cMenus | cDibujo);
    // The colours taken up from last time are no change of the user's.
    sesion_.MarcaGuardada();
    MuestraTitulo();
}

TVentanaPrincipal::~TVentanaPrincipal()
{
    // Hiding a closing window moves the focus, and the application would tell
    // a half-destroyed window about it: stop listening first.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
    sesion_.AlCambiar = nullptr;
}

void TVentanaPrincipal::CreaControles()
{
    auto* cliente = new QWidget(this);
    cliente->setFixedSize(663, 637);
    setCentralWidget(cliente);

    dibujo_ = new TPaintBox32(cliente);
    dibujo_->setObjectName("Dibujo");
    dibujo_->move(0, 0);
    dibujo_->Muestra(&sesion_.Superficie());
    dibujo_->OnMouseDown = [this](Qt::MouseButton b, Qt::MouseButtons bs, int x, int y) { AlPisar(b, bs, x, y); };
    dibujo_->OnMouseMove = [this](Qt::MouseButtons bs, int x, int y) { AlMover(bs, x, y); };
    dibujo_->OnMouseUp = [this](Qt::MouseButton b, Qt::MouseButtons bs, int x, int y) { AlSoltar(b, bs, x, y); };

    // cl3DLight and clInactiveBorder of the classic desktop palette.
    const QColor luz3D(0xE3, 0xE3, 0xE3), bordeInactivo(0xF4, 0xF7, 0xFC);
    Etiqueta(cliente, "Label1", eetiquetax, 540, 30, 19, 17);
    Etiqueta(cliente, "Label2", eetiquetay, 540, 44, 19, 17);
    coordenadas_ = Caja(cliente, "Coordenadas", 560, 28, 77, 33, luz3D);
    QLabel* etiquetaDistancia = Etiqueta(cliente, "Label3", {}, 564, 88, 68, 17);
    Rotula([etiquetaDistancia] { etiquetaDistancia->setText(TextoMenu(eetiquetadistancia)); });
    distancia_ = Caja(cliente, "Distancia", 560, 108, 77, 21, luz3D);
    QLabel* etiquetaRadio = Etiqueta(cliente, "Label7", {}, 560, 248, 78, 17);
    Rotula([etiquetaRadio] { etiquetaRadio->setText(TextoMenu(eetiquetaradio)); });
    radioBola_ = new QLineEdit("1", cliente);
    radioBola_->setObjectName("RadioBola");
    radioBola_->setGeometry(568, 268, 61, 25);
    connect(radioBola_, &QLineEdit::textChanged, this,
            [this](const QString& t) { sesion_.Ejecuta(TComando::Radio(t.toStdString())); });
    QLabel* etiquetaInformacion = Etiqueta(cliente, "Label6", {}, 544, 500, 88, 17);
    Rotula([etiquetaInformacion] { etiquetaInformacion->setText(TextoMenu(eetiquetainformacion)); });
    TCaja* informacion = Caja(cliente, "Informacion", 8, 521, 653, 108, bordeInactivo);
    informacion_ = informacion;
    informacion_->setFont(FuenteInformacion());
    // Long lines wrap at the box's width, at a space where there is one, so
    // every text reads without scrolling sideways; the formulas' lines fit
    // the box and keep their fixed-width layout.
    informacion_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    informacion_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Its longest text, the hyperbolic formula after the notice that the kept
    // figures went, is eight lines of 13 pixels: with a margin of 1 pixel
    // above them, none below and 3 on the left, all eight fit the box's
    // height, without a scroll bar.
    informacion_->document()->setDocumentMargin(0);
    informacion->setViewportMargins(3, 1, 0, 0);

    // The two small readouts hold a line or two: no scroll bars over them.
    for (QPlainTextEdit* c : {coordenadas_, distancia_}) {
        c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c->document()->setDocumentMargin(1);
    }
    setTabOrder(dibujo_, coordenadas_);
    setTabOrder(coordenadas_, distancia_);
    setTabOrder(distancia_, radioBola_);
    setTabOrder(radioBola_, informacion_);
    // A lesson dropped on a text box is the window's (window/lesson_menu.cpp).
    radioBola_->installEventFilter(this);
    for (QPlainTextEdit* c : {coordenadas_, distancia_, informacion_}) c->viewport()->installEventFilter(this);
}

void TVentanaPrincipal::CreaLeyenda()
{
    // The free part of the right column, between the radius field and the
    // "Información" label.
    leyenda_ = new TLeyenda(centralWidget());
    MuestraLeyenda();
}

void TVentanaPrincipal::MuestraLeyenda()
{
    leyenda_->PonEntradas(LeyendaDeFiguras(sesion_));
    ColocaLeyendas();
}

void TVentanaPrincipal::CreaLeyendaMapa()
{
    // In the free part of the right-hand column, between the radius field
    // and the information label.
    leyendaMapa_ = new TLeyendaMapa(centralWidget());
    leyendaMapa_->setObjectName("LeyendaMapa");
    leyendaMapa_->move(520, 300);
    leyendaMapa_->PonVista(VistaDelMapa(sesion_));
    leyendaMapa_->hide();

    // A slow map is computed while the window goes on; this takes it when
    // it is done (and moves the legend's progress on meanwhile).
    sesion_.MapaEnSegundoPlano = true;
    recogeMapa_ = new QTimer(this);
    recogeMapa_->setInterval(15);
    connect(recogeMapa_, &QTimer::timeout, this, [this] {
        sesion_.Ejecuta(TComando::RecogeMapa());
        if (!sesion_.MapaPendiente()) recogeMapa_->stop();
        leyendaMapa_->PonVista(VistaDelMapa(sesion_));  // the progress moves on
    });
}

void TVentanaPrincipal::AlMapa(bool activo) { sesion_.Ejecuta(TComando::Mapa(activo)); }

void TVentanaPrincipal::MuestraMapa()
{
    const TVistaMapa v = VistaDelMapa(sesion_);
    leyendaMapa_->setVisible(v.activo);
    leyendaMapa_->PonVista(v);
    ColocaLeyendas();
    if (sesion_.MapaPendiente() && !recogeMapa_->isActive()) recogeMapa_->start();
}

void TVentanaPrincipal::ColocaLeyendas()
{
    // Both go in the free part of the right column: the map's scale between
    // the radius field and the "Información" label; the kept figures there
    // too, or, while the map's scale is shown, between the distance and the
    // radius field.
    // A larger surface moves the column right and makes the lower part taller.
    if (!leyenda_) return;
    const int d = Crecimiento();
    if (leyendaMapa_) leyendaMapa_->move(520 + d, 300);
    leyenda_->setGeometry(leyendaMapa_ && sesion_.MapaActivo() ? QRect(520 + d, 133, 140, 112)
                                                              : QRect(520 + d, 304, 140, 190 + d));
}

void TVentanaPrincipal::ActualizaEdicion()
{
    QWidget* foco = QApplication::focusWidget();
    bool seleccion = false, soloLectura = true;
    if (auto* l = qobject_cast<QLineEdit*>(foco)) {
        seleccion = l->hasSelectedText();
        soloLectura = l->isReadOnly();
    } else if (auto* c = qobject_cast<QPlainTextEdit*>(foco)) {
        seleccion = c->textCursor().hasSelection();
        soloLectura = c->isReadOnly();
    } else {
        foco = nullptr;
    }
    const bool hayTexto = foco && !QGuiApplication::clipboard()->text().isEmpty();
    editCut_->setEnabled(seleccion && !soloLectura);
    editCopy_->setEnabled(seleccion);
    editPaste_->setEnabled(hayTexto && !soloLectura);
}

void TVentanaPrincipal::AlPisar(Qt::MouseButton, Qt::MouseButtons, int X, int Y)
{
    if (sesion_.Ejecuta(TComando::Pisar({X, Y})).rechazado) Pita();
}

void TVentanaPrincipal::Pita()
{
    // A refused press beeps: the bell character on standard output.
    std::fputc(7, stdout);
    std::fflush(stdout);
    QApplication::beep();
}

void TVentanaPrincipal::AlMover(Qt::MouseButtons botones, int X, int Y)
{
    sesion_.Ejecuta(TComando::Mover({X, Y}, botones.testFlag(Qt::LeftButton)));
}

void TVentanaPrincipal::AlSoltar(Qt::MouseButton, Qt::MouseButtons, int X, int Y)
{
    sesion_.Ejecuta(TComando::Soltar({X, Y}));
}

void TVentanaPrincipal::AbreAbout()
{
    if (!about_) about_ = std::make_unique<TAbout1>();
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void TVentanaPrincipal::AlCerrar() { close(); }

void TVentanaPrincipal::CambiaMetrica(QAction* sender)
{
    for (int i = 0; i < NumeroDeMetricas; ++i)
        if (sender == itemsMetrica_[i]) sesion_.Ejecuta(TComando::Metrica(static_cast<TMetrica>(i)));
}

QAction* TVentanaPrincipal::ItemFigura(TTipoFigura t) const
{
    for (const auto& [tipo, a] : itemsFigura_)
        if (tipo == t) return a;
    return nullptr;
}

void TVentanaPrincipal::EligeFigura(QAction* sender)
{
    for (const auto& [tipo, a] : itemsFigura_)
        if (sender == a) sesion_.Ejecuta(TComando::Figura(tipo));
}

void TVentanaPrincipal::PresentaCambios(unsigned cambios)
{
    if (cambios & cCoordenadas) PonTexto(coordenadas_, sesion_.TextoCoordenadas());
    if (cambios & cDistancia) PonTexto(distancia_, sesion_.TextoDistancia());
    if (cambios & cInformacion) PonTexto(informacion_, sesion_.TextoInformacion());
    if ((cambios & cRadioBola) && radioBola_->text().toStdString() != sesion_.TextoRadioBola())
        radioBola_->setText(QString::fromStdString(sesion_.TextoRadioBola()));
    // The menus follow the session's view, which any call may have changed
    // (the undo history among it).
    if ((cambios & (cMenus | cConservadas | cMapa | cColores)) || VistaDeMenus(sesion_) != vistaMostrada_)
        MuestraMenus();
    if (cambios & (cMenus | cConservadas)) MuestraLeyenda();
    if (cambios & cMapa) MuestraMapa();
    if (cambios & cDibujo) dibujo_->ActualizaZona(sesion_.TomaZonaCambiada());
    if (cambios) {
        MuestraTitulo();
        ProgramaRecuperacion();
    }
}

void TVentanaPrincipal::PonTexto(QPlainTextEdit* caja, const std::string& texto)
{
    // The texts break their lines with CR LF; the box keeps lines as blocks.
    QString lineas = QString::fromStdString(texto);
    lineas.replace("\r\n", "\n");
    caja->setPlainText(lineas);
}

QString TVentanaPrincipal::Texto(const QPlainTextEdit* caja)
{
    QString t = caja->toPlainText();
    t.replace("\n", "\r\n");
    return t;
}

void TVentanaPrincipal::Rotula(std::function<void()> pon)
{
    pon();
    rotulos_.push_back(std::move(pon));
}

void TVentanaPrincipal::Retraduce()
{
    for (const std::function<void()>& pon : rotulos_) pon();
    MuestraMenus();
    MuestraLeyenda();  // the legend names metrics and figures
    leyendaMapa_->PonVista(VistaDelMapa(sesion_));
}

void TVentanaPrincipal::changeEvent(QEvent* event)
{
    // Installing a translator tells every window; PonIdioma has already
    // written this one's captions, but a translator installed by anyone
    // else is followed too.
    if (event->type() == QEvent::LanguageChange && !rotulos_.empty()) Retraduce();
    QMainWindow::changeEvent(event);
}
