// A page's side of the protocol for the tests: a QWebSocket client of a
// TServidorWeb on 127.0.0.1 that keeps what it receives and paints the
// pixel frames onto its own copy of the surface, as the page does.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWebSocket>
#include <array>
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

    explicit TClientePrueba(quint16 puerto)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& t) {
            textos.push_back(QJsonDocument::fromJson(t.toUtf8()).object());
        });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& b) {
            if (!b.isEmpty() && b[0] == 2) {
                ficheros.push_back(b);
                return;
            }
            std::vector<TRectPixeles> rects;
            if (!LeeTramaPixeles(b, hecho, rects)) tramaMala = true;
            ++tramasPixeles;
            for (const TRectPixeles& r : rects)
                for (int y = r.r.Top; y < r.r.Bottom; ++y)
                    for (int x = r.r.Left; x < r.r.Right; ++x) {
                        const std::uint8_t* p = &r.rgba[((y - r.r.Top) * (r.r.Right - r.r.Left) + (x - r.r.Left)) * 4];
                        lienzo[y * 512 + x] = (std::uint32_t(p[3]) << 24) | (p[0] << 16) | (p[1] << 8) | p[2];
                    }
        });
        socket.open(QUrl(QString("ws://127.0.0.1:%1%2").arg(puerto).arg(RutaSesion)));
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
