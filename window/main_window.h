// The main window: the surface on the left, the readouts and the radius field
// on the right, the information box along the bottom, and the menus. It shows
// a drawing session and passes the user's pointer events, menu choices and
// typing to it; the session holds the state and does the drawing.
#pragma once

#include <QMainWindow>
#include <array>

#include "plane/types.h"
#include "session/session.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class TLeyendaMapa;
class TPaintBox32;

class TVentanaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TVentanaPrincipal(QWidget* parent = nullptr);
    ~TVentanaPrincipal() override;

    // The handlers of the window, public so that the tests drive exactly what
    // the user drives.
    void AlPisar(Qt::MouseButton boton, Qt::MouseButtons botones, int X, int Y);
    void AlMover(Qt::MouseButtons botones, int X, int Y);
    void AlSoltar(Qt::MouseButton boton, Qt::MouseButtons botones, int X, int Y);
    void AbreAbout();
    void AlCerrar();
    void CambiaMetrica(QAction* sender);
    void Peticion(QAction* sender);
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
    QAction* ItemFigura(TTipoFigura t) const { return itemsFigura_[t]; }
    QAction* ItemMapa() const { return itemMapa_; }
    TLeyendaMapa* LeyendaMapa() const { return leyendaMapa_; }

    // The text a box shows, with its line breaks as CR LF.
    static QString Texto(const QPlainTextEdit* caja);

private:
    void CreaControles();
    void CreaMenus();
    void ActualizaEdicion();
    // The distance map's item in "Imagen", its legend, and the timer that
    // takes a map computed in the background.
    void CreaMapaDeDistancias();
    void MuestraMapa();
    // Brings the widgets in line with what the session says changed.
    void Muestra(unsigned cambios);
    static void PonTexto(QPlainTextEdit* caja, const std::string& texto);

    TSesion sesion_;
    TPaintBox32* dibujo_ = nullptr;
    QPlainTextEdit* coordenadas_ = nullptr;
    QPlainTextEdit* distancia_ = nullptr;
    QPlainTextEdit* informacion_ = nullptr;
    QLineEdit* radioBola_ = nullptr;
    std::array<QAction*, NumeroDeMetricas> itemsMetrica_{};
    std::array<QAction*, 4> itemsFigura_{};
    QAction* editCut_ = nullptr;
    QAction* editCopy_ = nullptr;
    QAction* editPaste_ = nullptr;
    QMenu* imagen_ = nullptr;  // "Imagen": what the program adds to the classic four menus
    QAction* itemMapa_ = nullptr;
    TLeyendaMapa* leyendaMapa_ = nullptr;
    QTimer* recogeMapa_ = nullptr;
};

extern TVentanaPrincipal* VentanaPrincipal;
