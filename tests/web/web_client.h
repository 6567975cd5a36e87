// A page's side of the protocol for the tests: a QWebSocket client of a
// TServidorWeb on 127.0.0.1 that keeps what it receives and paints the
// pixel frames onto its own copy of the surface, as the page does.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWebSocket>
#include <array>
#include <map>
#include <vector>

#include "plane/surface.h"
#include "web/protocol.h"
#include "web/server.h"

struct TClientePrueba {
    QWebSocket socket;
    std::vector<QJsonObject> textos;  // every text message, in order
    std::vector<QByteArray> ficheros;  // every file frame
    int tramasPixeles = 0;
    std::uint32_t hecho = 0;           // the last echo
    std::int64_t enviado = 0;
    std::vector<std::uint32_t> lienzo = std::vector<std::uint32_t>(512 * 512, 0);  // $AARRGGBB, as the surface
    bool tramaMala = false;
    // The teacher's and the students' panels: the thumbnails by student, the
    // surface looked at or shown (panel 1 or 2) as its frames leave it.
    std::map<int, std::array<TColor32, LadoMiniatura * LadoMiniatura>> miniaturas;
    int tramasMiniaturas = 0;
    std::map<int, std::vector<std::uint32_t>> paneles;
    std::map<int, int> tramasPanel, alumnoPanel;

    static void Pinta(const std::vector<TRectPixeles>& rects, std::vector<std::uint32_t>& lienzo)
    {
        for (const TRectPixeles& r : rects)
            for (int y = r.r.Top; y < r.r.Bottom; ++y)
                for (int x = r.r.Left; x < r.r.Right; ++x) {
                    const std::uint8_t* p = &r.rgba[((y - r.r.Top) * (r.r.Right - r.r.Left) + (x - r.r.Left)) * 4];
                    lienzo[y * 512 + x] = (std::uint32_t(p[3]) << 24) | (p[0] << 16) | (p[1] << 8) | p[2];
                }
    }

    explicit TClientePrueba(quint16 puerto, const char* ruta = RutaSesion)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& t) {
            textos.push_back(QJsonDocument::fromJson(t.toUtf8()).object());
        });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& b) {
            if (!b.isEmpty() && b[0] == 2) {
                ficheros.push_back(b);
                return;
            }
            if (!b.isEmpty() && b[0] == 4) {
                std::vector<TMiniaturaAlumno> m;
                if (!LeeTramaMiniaturas(b, m)) tramaMala = true;
                for (const TMiniaturaAlumno& x : m) miniaturas[x.alumno] = x.pixeles;
                ++tramasMiniaturas;
                return;
            }
            if (b.size() >= 8 && b[0] == 5) {
                const int panel = b[1];
                std::uint32_t n = 0;
                std::vector<TRectPixeles> rects;
                if (!LeeTramaPixeles(QByteArrayView(b).sliced(8), n, rects)) tramaMala = true;
                auto& l = paneles[panel];
                if (l.empty()) l.assign(512 * 512, 0);
                Pinta(rects, l);
                ++tramasPanel[panel];
                alumnoPanel[panel] = static_cast<unsigned char>(b[4]) | (static_cast<unsigned char>(b[5]) << 8);
                return;
            }
            std::vector<TRectPixeles> rects;
            if (!LeeTramaPixeles(b, hecho, rects)) tramaMala = true;
            ++tramasPixeles;
            Pinta(rects, lienzo);
        });
        socket.open(QUrl(QString("ws://127.0.0.1:%1%2").arg(puerto).arg(ruta)));
    }

    // Sends an order, numbered; with numerar false, as it is.
    void Envia(QJsonObject o, bool numerar = true)
    {
        if (numerar) o["n"] = static_cast<double>(++enviado);
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }
    // Waits until the server has carried out everything numbered.
    bool AlDia(int ms = 20000)
    {
        return QTest::qWaitFor([this] { return tramasPixeles > 0 && hecho == enviado; }, ms);
    }
    // The text messages of kind t received so far.
    std::vector<QJsonObject> De(const char* t) const
    {
        std::vector<QJsonObject> r;
        for (const QJsonObject& o : textos)
            if (o.value("t").toString() == QLatin1String(t)) r.push_back(o);
        return r;
    }
    // The last value of a field of "estado".
    QJsonValue Ultimo(const char* campo) const
    {
        QJsonValue v;
        for (const QJsonObject& o : De("estado"))
            if (o.contains(campo)) v = o.value(campo);
        return v;
    }
};

inline std::vector<std::uint32_t> Pixeles(const TBitmap32& s)
{
    return std::vector<std::uint32_t>(s.Bits(), s.Bits() + 512 * 512);
}
