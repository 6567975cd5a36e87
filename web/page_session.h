// The drawing session of one page: a TSesion, driven by the page's orders
// (the session's commands, as ComandoDeOrden reads them, and the page's own
// requests for files and "Puntos exactos...") and answered with the messages that bring the page up to date (what
// changed of the readouts and choices, the changed rectangles of the
// surface, files asked for). Used from one thread at a time (a pool task of
// the server), never from the network thread, and touching nothing shared.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <memory>
#include <string>
#include <vector>

#include "session/session.h"
#include "session/view.h"
#include "web/page_copy.h"
#include "web/protocol.h"
#include "web/thumbnail.h"

// What one batch of orders gives the page, in the order to send it: text
// messages, then binary frames (files, then the pixels frame that ends it).
struct TRespuesta {
    std::vector<QByteArray> textos;
    std::vector<QByteArray> binarios;
    // For the teacher's panel: the session's metric and figure kind now, and
    // whether the readouts changed.
    int metrica = -1, figura = -1;
    bool lecturas = false;
    // The session's lesson as a file, when the teacher sends it to all.
    QByteArray leccion;
    // A snapshot for the teacher's gallery: the surface, as a picture and as a PNG.
    QImage instantanea;
    QByteArray pngInstantanea, leccionInstantanea;
};

class TSesionPagina {
public:
    // miniatura, if given, follows the surface after every answer.
    explicit TSesionPagina(std::shared_ptr<TMiniatura> miniatura = nullptr);
    TSesionPagina(const TSesionPagina&) = delete;
    TSesionPagina& operator=(const TSesionPagina&) = delete;

    // The first answer: the whole state and the whole surface.
    TRespuesta Inicio();
    // Carries out the orders in turn and answers with what changed.
    TRespuesta Ejecuta(const std::vector<TOrden>& orden);

    const TSesion& Sesion() const { return sesion_; }
    // The whole surface as a pixels frame, echoing the last n; the readouts
    // as {"t":"lecturas", alumno, ...} (web/protocol.h).
    QByteArray Foto() const;
    QByteArray Lecturas(int alumno) const;

private:
    void Aplica(const TOrden& o, TRespuesta& r);
    // "Puntos exactos...", as the window's dialog: {"t":"puntos", nota,
    // cuantos (points the figure takes), nombres, pixeles (what each point's
    // text rounds to, "" when wrong), mensaje (the first fault, or why the
    // press was refused), dibujado (the drag was made), and propuesta (the
    // heights to propose when both y texts are empty)}.
    QJsonObject PuntosExactos(const TOrden& o);
    // The "estado" message of what cambios says changed, and of the undo
    // items when they differ from what was last sent; empty when nothing did.
    QJsonObject MensajeEstado(unsigned cambios);
    TRespuesta Cierra(TRespuesta r, unsigned cambios, std::int64_t n);
    // A caption of texts/menus.h in the session's language.
    std::string Menu(const char* fuente) const { return Traduce(sesion_.Idioma(), "Menus", fuente); }

    TSesion sesion_;
    std::shared_ptr<TMiniatura> miniatura_;
    TCopiaPagina copia_;  // what the page shows
    unsigned cambios_ = 0;  // told by the session since the last answer
    std::int64_t ultimoN_ = -1;
    QJsonObject historiaEnviada_;
    TVistaMenus vistaEnviada_;   // the menus' view when their state was last worked out
    QJsonObject menusEnviados_;
};
