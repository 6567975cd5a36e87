// What one zelvano-web server allows its pages, each with a default and an
// option of the command line (web/options.h). Every limit protects the other
// pages of the class from one page: the server's memory, its threads and
// its network thread stay bounded whatever a client sends or fails to read.
#pragma once

#include <QtGlobal>
#include <string>

struct TLimitesWeb {
    // Pages connected at once; one more gets "aula completa" and is closed.
    int maxSesiones = 100;
    // A page that sends nothing for this long is closed (the page says so
    // and offers a new session). 0: never.
    qint64 msInactiva = 30 * 60 * 1000;
    // The longest text message read; a longer one closes the connection
    // (WebSocket's "message too big").
    int bytesMensaje = 4096;
    // Messages a second one page may send, on average; a burst of twice as
    // many passes. A dragging pointer sends about 60.
    int mensajesPorSegundo = 240;
    // The class code a page must send before its session starts; empty: none.
    std::string codigo;
    // A ping every this often; a page that has not answered the one before
    // is gone (a half-open connection) and is closed.
    qint64 msLatido = 15000;
    // Bytes waiting to go to one page past which its answers wait: the
    // session keeps merging its changes, so a page that stops reading
    // holds at most this plus one answer.
    qint64 bytesPendientes = 4 * 1024 * 1024;
    // Orders queued for one page that cannot be merged (not moves) past
    // which the page is closed: a page that floods faster than it is drawn.
    int ordenesEnCola = 256;
};
