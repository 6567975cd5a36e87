// The optional https of zelvano-web: a certificate and its private key, PEM
// files, read into the TLS configuration of Qt's own TLS backend. Reading
// never exits; the first fault found becomes a one-line message.
#pragma once

#include <QSslConfiguration>
#include <optional>
#include <string>

#include "session/idioma.h"

// The server's TLS configuration from the two files, or nothing and error
// says why (a file that cannot be read, is not PEM, or a key that is not
// the certificate's; no TLS backend).
// The message is in idioma.
std::optional<QSslConfiguration> LeeTls(const std::string& certificado, const std::string& clave, std::string& error,
                                        TIdioma idioma = idEspanol);
