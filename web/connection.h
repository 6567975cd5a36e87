// One page's connection: its WebSocket and its drawing session. Orders are
// read and checked on the network thread as they arrive and queued; the
// session carries them out on a task of the server's workers (web/workers.h),
// one batch at a time, and the answers are sent back from the network thread.
// While a batch is being drawn, a move that arrives takes the place of a
// waiting move (same button state), so the queue never grows with the
// pointer: the page always gets the newest position drawn, never a backlog.
//
// Costly orders (sheets, pictures to save or copy, maps) go alone, one task
// each, when the class has a costly place free (TAula): the moves before them
// go first, and the moves of every other page never wait behind them. A page
// holds a few of them waiting at most; a page that leaves takes its waiting
// ones with it.
//
// The connection also holds the page to the server's limits (web/limits.h):
// the class code before the session starts (wrong codes slowed for the whole
// address), a seat only once let in, the size and rate of messages and pings,
// idleness, a ping that finds half-open connections, and the bytes waiting
// to be sent: while a page does not read, no batch starts, so its changes
// merge in the session's changed zone instead of piling up here; a page that
// reads nothing at all for long, or lets far too much pile up, is cut off.
//
// A teacher's connection (/profesor) is let in by the teacher key instead of
// the class code, holds no seat, and may watch the students' surfaces
// (web/teacher.cpp): a connection whose surface is watched sends each
// watcher a whole picture first, then the same changed rectangles its own
// page gets; a watcher that falls behind gets a whole picture again once it
// has read what waits, never a backlog.
//
// Everything here runs on the network thread; the WebSocket itself (over TCP
// or TLS) is the server's (web/server.cpp), behind the few calls below.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <QByteArray>
#include <QImage>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/idioma.h"
#include "web/limits.h"
#include "web/page_session.h"
#include "web/protocol.h"
#include "web/thumbnail.h"

class TTrabajadores;
class TConexion;

// Whose page a connection is.
enum class TRol { Alumno, Profesor };

// Wrong class codes or teacher keys by address: the next one from it is
// checked no sooner than proximo, which doubles with each wrong one.
struct TFrenos {
    struct TFreno {
        int fallos = 0;
        std::chrono::steady_clock::time_point proximo{};
    };
    std::map<std::string, TFreno> porDireccion;
    std::chrono::steady_clock::duration Espera(const std::string& direccion) const;
    void Erroneo(const std::string& direccion);
    void Bueno(const std::string& direccion) { porDireccion.erase(direccion); }
};

// What the pages of one server share, on the network thread: seats, the
// costly places, and each address's wrong class codes.
struct TAula {
    TAula(boost::asio::io_context& red, TTrabajadores& trabajadores, const TLimitesWeb& limites, int hilos);

    boost::asio::io_context& red;
    TTrabajadores& trabajadores;
    const TLimitesWeb& limites;
    // Seats held; published for other threads, each change told.
    int sesiones = 0;
    std::atomic<int> sesionesPublicadas{0};
    std::function<void(int)> alCambiarSesiones;
    std::atomic<qint64> bytesPorEnviar{0};
    // What /metricas counts, on the network thread: orders read, bytes
    // written to pages, and pages turned away, by the motive they were told.
    std::uint64_t ordenes = 0;
    std::uint64_t bytesEnviados = 0;
    std::map<std::string, std::uint64_t> despedidas;
    // Told of each page turned away (its motive, as above, and address).
    std::function<void(const char* motivo, const std::string& direccion)> alDespedir;

    // Costly tasks running, their most, and the pages waiting for a place
    // (in the order they asked).
    int costosasEnCurso = 0;
    int costosasALaVez = 1;
    std::deque<std::weak_ptr<TConexion>> esperandoCostosa;
    void LiberaCostosa();

    // Wrong class codes, and wrong teacher keys, by address.
    TFrenos frenos, frenosClave;

    // The class as the teacher's page sees it (web/teacher.cpp): every
    // student by joining number, those gone kept (marked) while there is room.
    struct TAlumno {
        std::weak_ptr<TConexion> conexion;
        std::string nombre;  // as typed; empty: "Estudiante N"
        int metrica = -1, figura = -1;
        std::chrono::steady_clock::time_point ultimaOrden{};
        bool conectado = true;
        std::shared_ptr<TMiniatura> miniatura;
    };

    // Bytes of lessons' pieces held, by address and in all (TLimitesWeb).
    std::map<std::string, qint64> leccionesPorDireccion;
    qint64 bytesLecciones = 0;
    bool CabeLeccion(const std::string& direccion, qint64 bytes) const;
    void CuentaLeccion(const std::string& direccion, qint64 bytes);  // negative: let go

    std::map<int, TAlumno> alumnos;
    int ultimoAlumno = 0;
    std::vector<std::weak_ptr<TConexion>> profesores;
    bool pausada = false;
    // The surface shown to the class: its student (0: a teacher's own), or -1.
    int mostrando = -1;
    bool anonima = false;
    std::weak_ptr<TConexion> mostrada;
    // Made with the first teacher (the class is made before its network's loop).
    std::optional<boost::asio::steady_timer> refresco;
    bool refrescando = false;

    int AlumnoEntra(const std::shared_ptr<TConexion>& c);
    void AlumnoSale(int alumno);
    void ProfesorEntra(const std::shared_ptr<TConexion>& c);
    void ProfesorSale(TConexion* c);
    // Shows alumno's surface (0: profesor's own) to every student; -1 stops.
    void Muestra(int alumno, bool anonima, const std::shared_ptr<TConexion>& profesor);
    void Pausa(bool si);
    // A lesson's bytes opened on every student's session (each its own undo step).
    void EnviaLeccion(const QByteArray& leccion);
    // The gallery: snapshots with no name, numbered, the last GaleriaMaxima;
    // each new one shown on every teacher's page.
    struct TInstantanea {
        int numero;
        QImage imagen;
        QByteArray leccion;
    };
    std::deque<TInstantanea> galeria;
    int ultimaInstantanea = 0;
    void AnadeInstantanea(const QImage& imagen, const QByteArray& png, const QByteArray& leccion);
    // Every so often while a teacher is in: the class list and the
    // thumbnails that changed to each teacher's page.
    void Refresca();
    // What the students' pages show of the shown surface's name, in idioma.
    std::string NombreMostrado(TIdioma idioma) const;
    std::string NombreDe(int alumno, TIdioma idioma) const;
};

class TConexion : public std::enable_shared_from_this<TConexion> {
    friend struct TAula;

public:
    // textos: the "textos" message in idioma, the language its own notices
    // start in; direccion: the page's address, as the throttles know it.
    TConexion(TAula& aula, std::string textos, TIdioma idioma, std::string direccion, TRol rol = TRol::Alumno);
    virtual ~TConexion();
    TConexion(const TConexion&) = delete;
    TConexion& operator=(const TConexion&) = delete;

    // Starts reading; makes and starts the session (its first answer: the
    // whole state and surface), or first asks for the class code. A page
    // turned away is never started.
    void Empieza();
    // Tells the page why ({"t":"fin"}) and closes.
    void Termina(const char* motivo, const std::string& texto);
    // A notice of the server's (web/texts.h) in the page's language.
    std::string Dice(const char* texto) const;
    // Once, when the connection is gone (the server lets it go).
    std::function<void()> AlCerrar;
    // A costly place came free for this page.
    void Arranca();
    // quien's page shows this connection's surface in panel (PanelMirar,
    // PanelPizarra): a whole picture first, then what changes; or no longer.
    void Observa(const std::shared_ptr<TConexion>& quien, std::uint8_t panel);
    void DejaDeObservar(const TConexion* quien, std::uint8_t panel);
    TRol Rol() const { return rol_; }
    int Alumno() const { return alumno_; }
    bool Admitida() const { return admitida_ && !terminada_; }

protected:
    // The WebSocket, given by the server. One write at a time; hecho on
    // completion (false: the connection is gone). CierraCanal sends a close
    // (going away, with the motive); AbortaCanal cuts the TCP connection.
    virtual void LeeCanal() = 0;
    virtual void EscribeCanal(QByteArray datos, bool texto, std::function<void(bool)> hecho) = 0;
    virtual void CierraCanal(const std::string& motivo) = 0;
    virtual void AbortaCanal() = 0;
    // What the WebSocket read.
    void AlTexto(const std::string& texto);
    void AlBinario();
    // A ping came: false when the page is past its rate (it is being cut off).
    bool AlPing();
    // The read failed or the close was answered: the connection is gone.
    void AlPerderse();

private:
    void AlOrdenProfesor(const TOrden& o);
    void EnviaClase();
    void PideMiniaturas();
    void EnviaHoja();
    bool ClaveBuena(const std::string& clave) const;
    void Encola(const TOrden& o);
    bool EsCostosa(const TOrden& o) const;
    void Admite();
    void AlCodigo(const std::string& codigo);
    // A lesson's piece, and the order that takes the pieces so far.
    void AlTrozo(const TOrden& o);
    bool JuntaTrozos(TOrden& o);
    void SueltaLeccion(qint64 bytes);
    void PruebaCodigos();
    void Envia(const QByteArray& json);
    void Pon(const QByteArray& datos, bool texto);
    void Escribe();
    bool DentroDelRitmo(bool ping);
    void ReiniciaInactividad();
    void Vigila();
    // One task's work: the session (made by the first), its orders and
    // what they answered.
    struct TTanda {
        std::shared_ptr<TSesionPagina> sesion;
        std::shared_ptr<TMiniatura> miniatura;
        std::vector<TOrden> ordenes;
        TRespuesta respuesta;
        bool foto = false, lecturas = false;  // asked for the watchers
        QByteArray fotoCompleta, textoLecturas;
    };
    void Encarga(std::vector<TOrden> lote, bool inicio, bool costosa);
    void Entrega(const TTanda& t);
    void Reparte(const TTanda& t);

    TAula& aula_;
    const TLimitesWeb& limites_;
    TRol rol_;
    int alumno_ = 0;  // a student's joining number, once let in
    std::shared_ptr<TMiniatura> miniatura_ = std::make_shared<TMiniatura>();
    // Who watches this surface, and whether each waits for a whole picture.
    struct TEspectador {
        std::weak_ptr<TConexion> c;
        std::uint8_t panel;
        bool foto;
    };
    std::vector<TEspectador> espectadores_;
    bool FotoPendiente() const;
    // The teacher's: the student looked at, what was last sent of the
    // class and each thumbnail's version sent, and its orders' bucket.
    int mirando_ = -1;
    std::string claseEnviada_;
    std::map<int, std::uint64_t> versiones_;
    int miniaturasEnCurso_ = 0;  // thumbnail tasks on their way
    bool hojaEnCurso_ = false;   // the gallery's sheet being made
    QByteArray leccionRecibida_; // the pieces of a lesson file so far
    double fichasProfesor_ = 2.0 * OrdenesProfesorPorSegundo;
    std::chrono::steady_clock::time_point recargaProfesor_ = std::chrono::steady_clock::now();
    std::string textos_;
    TIdioma idioma_;  // the page's: from its address, then from its idioma orders
    std::string direccion_;
    // Made by the first task once the page is let in (none for a page turned
    // away). Shared with the running task, which may outlive the connection.
    std::shared_ptr<TSesionPagina> sesion_;
    std::vector<TOrden> pendientes_;
    std::vector<bool> costosas_;  // which of pendientes_ are costly
    int costosasEnCola_ = 0;  // of pendientes_
    int rechazosCostosas_ = 0;  // refused in a row
    // The costly orders' own bucket: so many a second, twice that in a burst.
    double fichasCostosas_ = 0;
    std::chrono::steady_clock::time_point recargaCostosas_;
    bool mapa_ = false;       // the map is on, as the page last asked (or may be, after a lesson)
    // The pieces of a lesson so far, each kept as it came (no string grown
    // by doubling: what is held is what is counted), their bytes, and the
    // bytes of lessons this page holds (those and the lessons' orders
    // waiting), counted in the class.
    std::vector<std::string> trozos_;
    qint64 bytesTrozos_ = 0;
    qint64 bytesLeccion_ = 0;
    void SueltaTrozos();
    std::chrono::steady_clock::time_point desde_;  // when the oldest of pendientes_ came
    bool ocupada_ = false;
    bool costosa_ = false;            // the running task holds a costly place
    bool esperaCostosa_ = false;      // in the class's queue for one
    bool iniciada_ = false;
    bool admitida_ = false;  // the class code given (or none asked)
    bool plaza_ = false;     // holds a seat
    bool terminada_ = false;
    bool perdida_ = false;
    bool empezada_ = false;
    int codigosErroneos_ = 0;
    std::deque<std::string> codigos_;  // waiting for the address's throttle
    bool probando_ = false;
    // What waits to be written, the first being written when escribiendo_.
    struct TSalida {
        QByteArray datos;
        bool texto;
    };
    std::deque<TSalida> salida_;
    qint64 bytesEnSalida_ = 0;
    bool escribiendo_ = false;
    bool cerrar_ = false;  // close once what waits is written
    std::string motivo_;
    std::chrono::steady_clock::time_point inicioEscritura_;
    // The rate limit, a token bucket: fichas_ messages may come now; it
    // refills at the allowed rate up to twice that.
    double fichas_ = 0;
    std::chrono::steady_clock::time_point ultimaRecarga_;
    std::chrono::steady_clock::time_point ultimoAvisoRitmo_{};
    boost::asio::steady_timer inactiva_, plazoCodigo_, freno_, vigia_, cierre_;
};
