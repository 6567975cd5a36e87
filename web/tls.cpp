#include "web/tls.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

namespace {

// A PEM certificate or key is a few kilobytes; a chain a few more.
constexpr qint64 kBytesPem = 1 << 20;

bool LeeFichero(const std::string& ruta, const char* que, QByteArray& datos, std::string& error)
{
    QFile f(QString::fromStdString(ruta));
    if (!f.open(QIODevice::ReadOnly)) {
        error = std::string("no se puede leer ") + que + " '" + ruta + "': " + f.errorString().toStdString();
        return false;
    }
    datos = f.read(kBytesPem + 1);
    if (datos.size() > kBytesPem) {
        error = std::string(que) + " '" + ruta + "' es demasiado grande para ser PEM";
        return false;
    }
    return true;
}

}  // namespace

std::optional<QSslConfiguration> LeeTls(const std::string& certificado, const std::string& clave, std::string& error)
{
    if (!QSslSocket::supportsSsl()) {
        error = "este sistema no tiene TLS para --certificado y --clave";
        return std::nullopt;
    }
    QByteArray pemCertificado, pemClave;
    if (!LeeFichero(certificado, "el certificado", pemCertificado, error) ||
        !LeeFichero(clave, "la clave", pemClave, error))
        return std::nullopt;
    // The first certificate is the server's; any others, its chain.
    const QList<QSslCertificate> cadena = QSslCertificate::fromData(pemCertificado, QSsl::Pem);
    if (cadena.isEmpty() || cadena.front().isNull()) {
        error = "el certificado '" + certificado + "' no es un certificado PEM";
        return std::nullopt;
    }
    // PEM names its algorithm inside, but Qt asks for it: each in turn.
    QSslKey k;
    for (const QSsl::KeyAlgorithm a : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa})
        if (k = QSslKey(pemClave, a, QSsl::Pem, QSsl::PrivateKey); !k.isNull()) break;
    if (k.isNull()) {
        error = "la clave '" + clave + "' no es una clave privada PEM sin contraseña";
        return std::nullopt;
    }
    if (k.algorithm() != cadena.front().publicKey().algorithm()) {
        error = "la clave '" + clave + "' no es la del certificado '" + certificado + "'";
        return std::nullopt;
    }
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setLocalCertificateChain(cadena);
    c.setPrivateKey(k);
    c.setPeerVerifyMode(QSslSocket::VerifyNone);  // students' browsers bring no certificate
    return c;
}
