#include "session/idioma.h"

#include <QTranslator>
#include <array>
#include <cstdlib>
#include <memory>

namespace {

// The translators of every language but Spanish, loaded from the resources
// the build embeds (translations/zelvano_xx.ts compiled to .qm); the slot
// of Spanish, the source language, stays empty.
using TTraductores = std::array<std::unique_ptr<QTranslator>, NumeroDeIdiomas>;

TTraductores CargaTraductores()
{
    TTraductores t;
    for (int i = 0; i < NumeroDeIdiomas; ++i) {
        const auto idioma = static_cast<TIdioma>(i);
        if (idioma == idEspanol) continue;
        auto traductor = std::make_unique<QTranslator>();
        if (traductor->load(QStringLiteral(":/i18n/zelvano_%1.qm").arg(QLatin1String(CodigoIdioma(idioma)))))
            t[i] = std::move(traductor);
    }
    return t;
}

const QTranslator* Traductor(TIdioma idioma)
{
    // Built at the first call (C++ makes that thread-safe), read-only afterwards.
    static const TTraductores traductores = CargaTraductores();
    // Through int: a value off the enumeration (a caller's cast) is refused too.
    const int i = static_cast<int>(idioma);
    return i >= 0 && i < NumeroDeIdiomas ? traductores[i].get() : nullptr;
}

}  // namespace

const char* CodigoIdioma(TIdioma idioma) { return idioma == idIngles ? "en" : "es"; }

std::optional<TIdioma> IdiomaDeCodigo(std::string_view codigo)
{
    if (codigo == "es") return idEspanol;
    if (codigo == "en") return idIngles;
    return std::nullopt;
}

TIdioma IdiomaDeLocale(std::string_view valor)
{
    valor = valor.substr(0, valor.find(':'));  // LANGUAGE is a list, most wanted first
    const bool ingles = valor.size() >= 2 && valor.substr(0, 2) == "en" &&
                        (valor.size() == 2 || valor[2] == '_' || valor[2] == '.' || valor[2] == '@');
    return ingles ? idIngles : idEspanol;
}

TIdioma IdiomaDelEntorno()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valor = std::getenv(variable);
        if (valor && *valor) return IdiomaDeLocale(valor);
    }
    return idEspanol;
}

QString TraduceQ(TIdioma idioma, const char* contexto, const char* fuente)
{
    if (const QTranslator* t = Traductor(idioma)) {
        const QString traducido = t->translate(contexto, fuente);
        if (!traducido.isEmpty()) return traducido;
    }
    return QString::fromUtf8(fuente);
}

std::string Traduce(TIdioma idioma, const char* contexto, const char* fuente)
{
    if (idioma == idEspanol) return fuente;  // the source, untouched
    return TraduceQ(idioma, contexto, fuente).toStdString();
}

std::string Rellena(std::string_view plantilla, std::initializer_list<std::string_view> valores)
{
    std::string r;
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        const char c = plantilla[i];
        if (c == '%' && i + 1 < plantilla.size() && plantilla[i + 1] >= '1' && plantilla[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(plantilla[i + 1] - '1');
            if (n < valores.size()) {
                r += *(valores.begin() + n);
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}
