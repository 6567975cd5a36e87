// The main window: the surface on the left, the readouts and the radius field
// on the right, the information box along the bottom, and the menus. It shows
// a drawing session and passes the user's pointer events, menu choices and
// typing to it; the session holds the state and does the drawing.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plane/types.h"
#include "session/idioma.h"
#include "session/lesson_file.h"
#include "session/menu_model.h"
#include "session/session.h"

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QLineEdit;
class QLockFile;
class QMenu;
class QPlainTextEdit;
class TLeyenda;
class QTimer;
class TLeyendaMapa;
class TPaintBox32;
class TDialogoPuntosExactos;
class TAbout1;

class TVentanaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TVentanaPrincipal(QWidget* parent = nullptr);
    // A window offering the figure kinds of figuras (which must outlive it)
    // in its "Preferencias" menu.
    explicit TVentanaPrincipal(const TCatalogoFiguras& figuras, QWidget* parent = nullptr);
    ~TVentanaPrincipal() override;

    // The handlers of the window, public so that the tests drive exactly what
    // the user drives.
    void AlPisar(Qt::MouseButton boton, Qt::MouseButtons botones, int X, int Y);
    void AlMover(Qt::MouseButtons botones, int X, int Y);
    void AlSoltar(Qt::MouseButton boton, Qt::MouseButtons botones, int X, int Y);
    void AbreAbout();
    // The About window, made the first time it is opened; nullptr before.
    TAbout1* About() const { return about_.get(); }
    void AlCerrar();
    void CambiaMetrica(QAction* sender);
    void EligeFigura(QAction* sender);
    // Brings every menu item in line with the menu model of the moment.
    void GestionaMenus();
    void AlMapa(bool activo);

    TSesion& Sesion() { return sesion_; }
    const TSesion& Sesion() const { return sesion_; }

    TPaintBox32* Dibujo() const { return dibujo_; }
    QPlainTextEdit* Coordenadas() const { return coordenadas_; }
    QPlainTextEdit* Distancia() const { return distancia_; }
    QPlainTextEdit* Informacion() const { return informacion_; }
    QLineEdit* RadioBola() const { return radioBola_; }
    QAction* ItemMetrica(TMetrica m) const { return itemsMetrica_[m]; }
    // The item of a kind the session offers, nullptr for any other.
    QAction* ItemFigura(TTipoFigura t) const;
    QAction* ItemConservar() const { return conservar_; }
    QAction* ItemBorrarFiguras() const { return borrarFiguras_; }
    TLeyenda* Leyenda() const { return leyenda_; }
    QAction* ItemMapa() const { return itemMapa_; }
    QAction* ItemDeshacer() const { return deshacer_; }
    QAction* ItemRehacer() const { return rehacer_; }
    TLeyendaMapa* LeyendaMapa() const { return leyendaMapa_; }
    QAction* ItemCuadricula() const { return itemCuadricula_; }

    // General > Idioma (window/language_menu.cpp): the language of every
    // text of the window and of its session, changed at once and
    // remembered for the next run; Qt's own texts follow (window/translators.h).
    void PonIdioma(TIdioma idioma);
    TIdioma Idioma() const { return sesion_.Idioma(); }
    QAction* ItemIdioma(TIdioma idioma) const { return itemsIdioma_[idioma]; }
    // Writes every caption of the window again in the current language.
    void Retraduce();

    // The text a box shows, with its line breaks as CR LF.
    static QString Texto(const QPlainTextEdit* caja);

    // The "Imagen" menu's saving and copying of the picture
    // (window/picture_menu.cpp). Each action asks where to save through
    // PideDestino and reports a failure through AvisaFallo: a file dialog and
    // a message box unless tests put their own.
    struct TDestino {
        QString ruta;  // empty: the user cancelled
        int escala = 1;
    };
    struct TPregunta {
        QString titulo;     // of the dialog
        QString propuesta;  // the file proposed: the folder last used and NombreImagen()
        QSize tamano;       // of the picture at 1x
        QList<int> escalas; // offered
        int escala = 1;     // proposed: the last one used
    };
    std::function<TDestino(const TPregunta&)> PideDestino;
    std::function<void(const QString& titulo, const QString& texto)> AvisaFallo;
    void GuardaImagen();  // "Guardar imagen..."
    void CopiaImagen();   // "Copiar imagen"
    void GuardaHoja();    // "Hoja de métricas..."
    // What the actions do once they know where: the surface (or the sheet of
    // the current drag in every metric) at escala, as PNG or, for a .ppm
    // name, PPM, written whole or not at all. Empty, or why it failed; the
    // surface and the session are untouched either way.
    QString GuardaImagenEn(const QString& ruta, int escala);
    QString GuardaHojaEn(const QString& ruta, int escala);
    // The file name proposed: the metric and the figure kind ("taxi-segmento.png").
    QString NombreImagen() const;

    // The figure colours of "Imagen" (window/colour_menu.cpp): "Color de
    // figura..." asks for a colour through PideColor (Qt's colour dialog
    // unless tests put their own; an invalid colour is a cancel), "Aleatorio"
    // and "Colores fijos" choose the other two ways.
    std::function<QColor(const QColor& actual)> PideColor;
    void EligeColorFigura();  // "Color de figura..."
    QAction* ItemColorFigura() const { return colorFigura_; }
    QAction* ItemAleatorio() const { return aleatorio_; }
    QAction* ItemColoresFijos() const { return coloresFijos_; }

    // "Puntos exactos..." (window/exact_points_menu.cpp): the dialog where
    // the drag's points are typed in world coordinates, opened window-modal
    // and kept, texts and all, for the next time; nullptr until first opened.
    void AbrePuntosExactos();
    TDialogoPuntosExactos* PuntosExactos() const { return puntosExactos_; }
    QAction* ItemPuntosExactos() const { return itemPuntosExactos_; }
    // The drag the dialog asks for, through the pointer handlers: press on p,
    // move to q with the left button held, release on q. "" or, when the
    // press is refused, the information text that says why.
    std::string ArrastraEntre(TPoint p, TPoint q);
    // The "Ver" menu (window/zoom_view.cpp): the surface shown at 1x, 2x or
    // 3x, by whole pixels, with the window laid out and sized around it. A
    // scale whose window would not fit the screen is not offered (its item
    // is disabled); the last one chosen is taken up again at the next run
    // when it fits.
    static constexpr int AmpliacionMaxima = AmpliacionMaximaMenu;
    QAction* ItemAmpliacion(int n) const { return itemsAmpliacion_.at(n - 1); }
    QAction* ItemAmpliar() const { return ampliar_; }
    QAction* ItemReducir() const { return reducir_; }
    int Ampliacion() const;
    // Whether the window at scale n fits AreaDisponible().
    bool CabeAmpliacion(int n) const;
    // Shows the surface at n and lays the window out for it; false, and
    // nothing changes, when n is not 1 to AmpliacionMaxima or does not fit.
    bool PonAmpliacion(int n);
    // The part of the screen the window must fit in: its screen's available
    // geometry unless tests put their own.
    std::function<QRect()> AreaDisponible;

    // The lesson of General (window/lesson_menu.cpp): new, open, save, save
    // as, the recent files and the title and notes. The file the lesson was
    // last opened from or saved to ("" for none) names it in the title bar,
    // with the unsaved-changes mark. Every question goes through a hook that
    // tests replace: the file dialogs (an empty answer is a cancel), the
    // title and notes dialog, and the question of what to do with unsaved
    // changes before they would be lost.
    enum class TRespuestaCambios { Guardar, Descartar, Cancelar };
    std::function<TRespuestaCambios()> PreguntaCambios;
    std::function<QString(const QString& carpeta)> PideLeccionAbrir;
    std::function<QString(const QString& propuesta)> PideLeccionGuardar;
    struct TTextosLeccion {
        QString titulo, notas;
    };
    std::function<std::optional<TTextosLeccion>(const TTextosLeccion& actuales)> PideTextos;
    void NuevaLeccion();     // "Nueva lección"
    void AbreLeccion();      // "Abrir lección..."
    bool GuardaLeccion();    // "Guardar lección": false when nothing was saved
    bool GuardaLeccionComo();  // "Guardar lección como..."
    void EditaTextosLeccion();  // "Título y notas..."
    // Opens the lesson of a file (asking first about unsaved changes):
    // false, with a message that names the file, when it is unreadable or
    // refused, and the lesson on the surface stays as it was.
    bool AbreLeccionDe(const QString& ruta);
    // Writes the lesson whole to ruta and makes it the lesson's file:
    // "" or the message that says why nothing was written.
    QString GuardaLeccionEn(const QString& ruta);
    // Whether the lesson may go: true when it has no unsaved changes, or
    // the user saves them or lets them go; false on a cancel.
    bool PuedeDejarLeccion();
    const QString& RutaLeccion() const { return rutaLeccion_; }
    // The name the title bar shows: the file's base name, else the
    // lesson's title, else "Sin título".
    QString NombreLeccion() const;
    // The lessons last opened or saved, newest first, as kept between runs;
    // those no longer there are dropped when the menu is shown.
    QStringList LeccionesRecientes() const;
    void AbreReciente(int n);
    // General > "Lecciones de ejemplo": the example lesson n of the
    // catalogue (session/example_lessons.h) in the window's language.
    void AbreEjemplo(int n);

    // Crash recovery: a second after a lasting change the lesson is written
    // aside (ArchivoRecuperacion(), with the name of the file it belongs to
    // beside it); a clean close removes it. OfreceRecuperacion, at the
    // start, asks through PreguntaRecuperar whether to bring back a lesson
    // left there, and restores it marked unsaved, or removes it.
    //
    // Each window holds one place aside (recuperacion.zelvano,
    // recuperacion-2.zelvano, ... in the application's data folder) under a
    // lock file for as long as it lives, so windows running at once never
    // write, offer or remove each other's copy; the lock of a window that
    // died goes stale with it, and the next window takes that place (one
    // with a copy left in it first) and offers the copy. "" when no place
    // could be taken (nothing is then written aside).
    std::function<bool(const QString& deArchivo)> PreguntaRecuperar;
    const QString& ArchivoRecuperacion() const { return archivoRecuperacion_; }
    void GuardaRecuperacion();  // now, without waiting for the timer
    bool OfreceRecuperacion();
    // The start of a run (window/main.cpp): the recovery offered, then the
    // lesson file among the arguments (the first that is no option), if any,
    // opened. False when that file could not be opened (its message shown).
    bool Arranca(const QStringList& argumentos);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A window of its own (not a child of this one), which goes with it.
    std::unique_ptr<TAbout1> about_;
    // Sets a caption now and again at every change of language: pon writes
    // it with tr(), so each caption is written in one place.
    void Rotula(std::function<void()> pon);
    void CreaControles();
    // The menu bar from the menu model (window/menus.cpp): its QMenus and
    // QActions, what each choice does, and the items shown as the model
    // says for the view of the moment.
    void CreaMenus();
    void CreaItems(QMenu* menu, const std::vector<TItemMenu>& items);
    void Elige(TAccionMenu accion, int valor, bool si, QAction* item);
    void MuestraMenus();
    void RehaceSubmenu(QMenu* menu, const std::vector<TItemMenu>& items);
    std::vector<TMenu> Modelo() const;  // the menu model of this moment
    void ApuntaVista();                 // notes the session's view the menus now show
    // The save and warning dialogs of "Imagen" (window/picture_menu.cpp).
    void PreparaDialogosImagen();
    void PideYGuarda(TPregunta pregunta, const char* claveEscala,
                     const std::function<QString(const QString&, int)>& guarda);
    void ActualizaEdicion();
    // The legend of kept figures.
    void CreaLeyenda();
    void MuestraLeyenda();
    // The distance map's legend, and the timer that takes a map computed in
    // the background.
    void CreaLeyendaMapa();
    void MuestraMapa();
    // The figure colours last chosen (window/colour_menu.cpp).
    void RecuperaColores();
    void EligeModoColor(TModoColor modo);
    void GuardaColores() const;
    // Places the legends of kept figures and of the map so that they never overlap.
    void ColocaLeyendas();
    // Where the controls sit at 1x, for the other scales (window/zoom_view.cpp).
    void PreparaAmpliacion();
    void EligeAmpliacion(int n);  // the user's choice: set, and remembered
    // Places the controls around a surface of the current scale, and the
    // window's size around them.
    void ColocaControles();
    int Crecimiento() const;  // how much wider and taller the surface is than at 1x
    // Brings the widgets in line with what the session says changed.
    void PresentaCambios(unsigned cambios);
    void Pita();  // a refused press
    // The lesson's dialogs, the title bar and the recovery timer (window/lesson_menu.cpp).
    void PreparaLeccion();
    void MuestraTitulo();
    bool AbreBytesLeccion(const QByteArray& bytes, const QString& nombre, const QString& ruta);
    void ApuntaReciente(const QString& ruta);
    void QuitaRecuperacion();
    void ProgramaRecuperacion();
    void TomaRecuperacion();
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    static void PonTexto(QPlainTextEdit* caja, const std::string& texto);

    TSesion sesion_;
    TPaintBox32* dibujo_ = nullptr;
    QPlainTextEdit* coordenadas_ = nullptr;
    QPlainTextEdit* distancia_ = nullptr;
    QPlainTextEdit* informacion_ = nullptr;
    QLineEdit* radioBola_ = nullptr;
    std::array<QAction*, NumeroDeMetricas> itemsMetrica_{};
    std::vector<std::pair<TTipoFigura, QAction*>> itemsFigura_;  // the session's kinds, in menu order
    QAction* editCut_ = nullptr;
    QAction* editCopy_ = nullptr;
    QAction* editPaste_ = nullptr;
    QAction* deshacer_ = nullptr;
    QAction* rehacer_ = nullptr;
    QAction* conservar_ = nullptr;
    QAction* borrarFiguras_ = nullptr;
    TLeyenda* leyenda_ = nullptr;
    QAction* itemMapa_ = nullptr;
    TLeyendaMapa* leyendaMapa_ = nullptr;
    QTimer* recogeMapa_ = nullptr;
    std::array<QAction*, AmpliacionMaxima> itemsAmpliacion_{};
    QAction* ampliar_ = nullptr;
    QAction* reducir_ = nullptr;
    struct TColocacion {  // a control and where it sits at 1x
        QWidget* control;
        QRect base;
        bool derecha;  // right of the surface: moves right with its edge
        bool abajo;    // the information box and its label: move down with the surface's bottom
    };
    std::vector<TColocacion> colocacion_;
    bool ampliacionRecuperada_ = false;  // the remembered scale is taken up at the first show
    QAction* itemCuadricula_ = nullptr;
    QAction* itemPuntosExactos_ = nullptr;
    TDialogoPuntosExactos* puntosExactos_ = nullptr;
    QAction* colorFigura_ = nullptr;
    QAction* aleatorio_ = nullptr;
    QAction* coloresFijos_ = nullptr;
    std::array<QAction*, NumeroDeIdiomas> itemsIdioma_{};
    std::vector<std::function<void()>> rotulos_;
    std::map<std::string, QMenu*> menus_;      // by the model's ids
    std::map<std::string, QAction*> acciones_;
    TVistaMenus vistaMostrada_;  // the session's part of what the menus show now
    QString rutaLeccion_;
    QTimer* recuperacion_ = nullptr;
    QString archivoRecuperacion_;
    std::unique_ptr<QLockFile> cerrojo_;  // holds archivoRecuperacion_ for this window
    std::optional<TLeccion> recuperada_;  // what was last written aside
};

