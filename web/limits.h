// What one zelvano-web server allows its clients, each with a default and an
// option of the command line (web/options.h). Every limit protects the other
// pages of the class from one client: the server's memory, its descriptors,
// its workers and its network thread stay bounded whatever a client sends,
// holds open or fails to read. Per connection, per address and in total:
//
//   HTTP request    line, header and body sizes; time to send it; idle keep-alive
//   connections     per address, in total; descriptors run out: accepting pauses
//   WebSocket       message (and so frame) size; messages and pings a second;
//                   bytes waiting to go; time a write may wait for the page
//   class           seats (pages let in), time to give the class code, and
//                   wrong codes slowed per address
//   costly orders   (sheets, pictures to save, maps) waiting per page, and
//                   running at once in the whole server
//   lessons         the pieces of lessons being sent (a lesson's largest per
//                   page), per address and in total
#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

struct TLimitesWeb {
    // Pages connected at once; one more gets "aula completa" and is closed.
    // Only pages let in (the class code given, or none asked) hold a seat.
    int maxSesiones = 100;
    // A page that orders nothing for this long is closed (the page says so
    // and offers a new session); its language and the class code are no
    // orders. 0: never.
    qint64 msInactiva = 30 * 60 * 1000;
    // The longest text message read; a longer one closes the connection
    // (WebSocket's "message too big"). A frame is at most a message.
    int bytesMensaje = 4096;
    // Messages a second one page may send, on average; a burst of twice as
    // many passes. A dragging pointer sends about 60. Pings count too: a
    // page past the limit with pings is closed (1008), as nothing answers them.
    int mensajesPorSegundo = 240;
    // The class code a page must send before its session starts; empty: none.
    std::string codigo;
    // A ping every this often; a page that has sent nothing (its pong
    // included) for two periods is gone (a half-open connection) and is closed.
    qint64 msLatido = 15000;
    // Bytes waiting to go to one page past which its answers wait: the
    // session keeps merging its changes, so a page that stops reading
    // holds at most this plus one answer. Eight times this, or a write that
    // waits msEscritura, closes the page.
    qint64 bytesPendientes = 4 * 1024 * 1024;
    qint64 msEscritura = 60 * 1000;
    // Orders queued for one page that cannot be merged (not moves) past
    // which the page is closed: a page that floods faster than it is drawn.
    int ordenesEnCola = 256;

    // HTTP: the request line (414), the whole header (431) and the body
    // (413; the page's files take none, but a small one is read and dropped).
    int bytesLinea = 4096;
    int bytesCabecera = 16 * 1024;
    int bytesCuerpo = 1024;
    // The time a client has to send a whole request once it starts (headers
    // and body: a slow sender is cut off), and an idle connection between
    // requests is kept.
    qint64 msPeticion = 10 * 1000;
    qint64 msEspera = 15 * 1000;
    // TCP connections, HTTP and WebSocket alike, from one address and in
    // total; one more is closed as it comes.
    int conexionesPorDireccion = 64;
    int maxConexiones = 512;
    // A page not let in (the class code not given) is closed after this.
    qint64 msCodigo = 60 * 1000;
    // Costly orders (sheets, pictures to save or copy, maps) waiting for one
    // page: one more is refused with a notice. At once in the whole server:
    // 0 for half the workers, at least one, so that drags always find one free.
    int costosasPorSesion = 4;
    int costosasALaVez = 0;
    // Bytes of lessons' pieces held for the pages of one address and for
    // all (--lecciones-por-direccion, --lecciones-a-la-vez, in MiB): a piece
    // past either is refused with a notice, and that page's lesson dropped.
    // A page holds at most one lesson's (web/protocol.h).
    qint64 bytesLeccionesPorDireccion = 8 * 1024 * 1024;
    qint64 bytesLeccionesEnTotal = 64 * 1024 * 1024;
    // Host names the server answers for besides the addresses it listens on
    // and localhost (--origen): any other Host gets 421, so that a page of
    // another site reaching this server by a name of its own (DNS
    // rebinding) gets neither the page nor a session.
    std::vector<std::string> nombres;
    // The site's public origins, "https://host:443" (--origen URL): a page
    // from one is this server's own whatever Host the proxy passes on.
    std::vector<std::string> origenes;
    // This instance's class (--clase, or the code picked at start,
    // web/links.h): the class of a page whose address names none.
    std::string clase;
    // Proxies (nginx on this machine, say) trusted to name the student of
    // each WebSocket in X-Forwarded-For (its last address): the limits per
    // address and the class code's throttle then fall on the student, not
    // on the proxy (--proxy-de-confianza).
    std::vector<std::string> proxies;
    // The teacher key, which lets a page at /profesor see the class; empty:
    // no teacher's page (every key is wrong). Never in an address's query,
    // never logged (--clave-profesor; a random one at start otherwise).
    std::string claveProfesor;
};
