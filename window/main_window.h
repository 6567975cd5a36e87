// The main window: the surface on the left, the readouts and the radius field
// on the right, the information box along the bottom, and the menus. Pointer
// events on the surface draw the chosen metric's figures, redrawn whole at
// every move.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "plane/types.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class TPaintBox32;
class TBitmap32;

class TVentanaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TVentanaPrincipal(QWidget* parent = nullptr);
    ~TVentanaPrincipal() override;

    // Handlers and methods of the window, public so that the command-line
    // renderer and the tests drive exactly what the user drives.
    void AlPisar(Qt::MouseButton boton, Qt::MouseButtons botones, int X, int Y);
    void AlMover(Qt::MouseButtons botones, int X, int Y);
    void AlSoltar(Qt::MouseButton boton, Qt::MouseButtons botones, int X, int Y);
    void DibujaTodo(bool soloInicio);
    void Borra();
    void AbreAbout();
    void AlCerrar();
    void CambiaMetrica(QAction* sender);
    void Peticion(QAction* sender);
    void GestionaMenus();
    void CompruebaEntorno();
    void EscribeCoordenadasYDistancia(TPoint p, bool conDistancia, double d);
    void PintaEjes(bool opaco);

    // State, read-only from outside.
    TMetrica Metrica() const { return metrica_; }
    TTipoFigura TipoFigura() const { return tipoFigura_; }
    TPoint PuntoInicial() const { return puntoInicial_; }
    TPoint PuntoFinal() const { return puntoFinal_; }
    double Radio() const { return radio_; }
    bool Iniciado() const { return iniciado_; }
    bool EntornoErroneo() const { return entornoErroneo_; }
    TDibujaFigura DibujaFiguraActual() const { return dibujaFiguraActual_; }

    TPaintBox32* Dibujo() const { return dibujo_; }
    TBitmap32& Superficie() const;
    QPlainTextEdit* Coordenadas() const { return coordenadas_; }
    QPlainTextEdit* Distancia() const { return distancia_; }
    QPlainTextEdit* Informacion() const { return informacion_; }
    QLineEdit* RadioBola() const { return radioBola_; }
    QAction* ItemMetrica(TMetrica m) const { return itemsMetrica_[m]; }
    QAction* ItemFigura(TTipoFigura t) const { return itemsFigura_[t]; }

    // The choice of the figure colour at each accepted press; a random opaque
    // colour unless replaced (the command-line renderer fixes it).
    std::function<TColor32()> EligeColor;

    // The text a box shows, with its line breaks as CR LF.
    static QString Texto(const QPlainTextEdit* caja);

private:
    void AlEmpezar();
    void CreaControles();
    void CreaMenus();
    void ActualizaEdicion();
    static void PonTexto(QPlainTextEdit* caja, const QString& texto);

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

    // Zero until AlEmpezar runs, as the window's fields start.
    TDibujaFigura dibujaFiguraActual_ = nullptr;
    TPoint puntoInicial_{};
    TPoint puntoFinal_{};
    double radio_ = 0;
    TMetrica metrica_ = mCorreos;
    TTipoFigura tipoFigura_ = tfBolaCentroPunto;
    bool iniciado_ = false;
    bool entornoErroneo_ = false;
};

extern TVentanaPrincipal* VentanaPrincipal;
