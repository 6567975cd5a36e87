#include "web/tls.h"

#include <QFile>
#include <cerrno>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

#include <openssl/pem.h>
#include <openssl/ssl.h>

#include "session/idioma.h"
#include "session/system_error.h"

namespace {

// Whether the PEM key is the private half of the PEM certificate's key (a
// key of the same kind may be another's).
bool ClaveDelCertificado(const QByteArray& certificado, const QByteArray& clave)
{
    BIO* bc = BIO_new_mem_buf(certificado.constData(), static_cast<int>(certificado.size()));
    BIO* bk = BIO_new_mem_buf(clave.constData(), static_cast<int>(clave.size()));
    X509* x = bc ? PEM_read_bio_X509(bc, nullptr, nullptr, nullptr) : nullptr;
    EVP_PKEY* k = bk ? PEM_read_bio_PrivateKey(bk, nullptr, nullptr, nullptr) : nullptr;
    const bool suya = x && k && X509_check_private_key(x, k) == 1;
    EVP_PKEY_free(k);
    X509_free(x);
    BIO_free(bk);
    BIO_free(bc);
    return suya;
}

// A PEM certificate or key is a few kilobytes; a chain a few more.
constexpr qint64 kBytesPem = 1 << 20;

std::string Dice(TIdioma idioma, const char* texto, std::initializer_list<std::string_view> valores = {})
{
    return Rellena(Traduce(idioma, "Web", texto), valores);
}

// A path as a message quotes it: whole, but with control characters as '?',
// so that a name with a line break in it still makes one line.
std::string Ruta(std::string ruta)
{
    for (char& c : ruta)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return ruta;
}

// que: "--certificado" or "--clave", the option that named the file.
bool LeeFichero(TIdioma idioma, const std::string& ruta, const char* que, QByteArray& datos, std::string& error)
{
    QFile f(QString::fromStdString(ruta));
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        // The system's reason in the server's language where the failed
        // call left one; Qt's own words otherwise.
        const int sistema = errno;
        const std::string razon = sistema != 0 ? RazonDelSistema(sistema, idioma) : f.errorString().toStdString();
        error = Dice(idioma, QT_TRANSLATE_NOOP("Web", "%1: no se puede leer '%2': %3"), {que, Ruta(ruta), razon});
        return false;
    }
    datos = f.read(kBytesPem + 1);
    if (datos.size() > kBytesPem) {
        error = Dice(idioma, QT_TRANSLATE_NOOP("Web", "%1: '%2' es demasiado grande para ser PEM"), {que, Ruta(ruta)});
        return false;
    }
    return true;
}

}  // namespace

std::optional<QSslConfiguration> LeeTls(const std::string& certificado, const std::string& clave, std::string& error,
                                        TIdioma idioma)
{
    if (!QSslSocket::supportsSsl()) {
        error = Dice(idioma, QT_TRANSLATE_NOOP("Web", "este sistema no tiene TLS para --certificado y --clave"));
        return std::nullopt;
    }
    QByteArray pemCertificado, pemClave;
    if (!LeeFichero(idioma, certificado, "--certificado", pemCertificado, error) ||
        !LeeFichero(idioma, clave, "--clave", pemClave, error))
        return std::nullopt;
    // The first certificate is the server's; any others, its chain.
    const QList<QSslCertificate> cadena = QSslCertificate::fromData(pemCertificado, QSsl::Pem);
    if (cadena.isEmpty() || cadena.front().isNull()) {
        error = Dice(idioma, QT_TRANSLATE_NOOP("Web", "el certificado '%1' no es un certificado PEM"), {Ruta(certificado)});
        return std::nullopt;
    }
    // PEM names its algorithm inside, but Qt asks for it: each in turn.
    QSslKey k;
    for (const QSsl::KeyAlgorithm a : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa})
        if (k = QSslKey(pemClave, a, QSsl::Pem, QSsl::PrivateKey); !k.isNull()) break;
    if (k.isNull()) {
        error = Dice(idioma, QT_TRANSLATE_NOOP("Web", "la clave '%1' no es una clave privada PEM sin contraseña"), {Ruta(clave)});
        return std::nullopt;
    }
    if (k.algorithm() != cadena.front().publicKey().algorithm() || !ClaveDelCertificado(cadena.front().toPem(), k.toPem())) {
        error = Dice(idioma, QT_TRANSLATE_NOOP("Web", "la clave '%1' no es la del certificado '%2'"), {Ruta(clave), Ruta(certificado)});
        return std::nullopt;
    }
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setLocalCertificateChain(cadena);
    c.setPrivateKey(k);
    c.setPeerVerifyMode(QSslSocket::VerifyNone);  // students' browsers bring no certificate
    return c;
}
