// Nothing Spanish in the English page: every text the page is sent in
// English, and zelvano-web's help and messages, carry none of the Spanish
// words of tests/i18n/spanish_words.h.
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "session/idioma.h"
#include "tests/i18n/spanish_words.h"
#include "web/options.h"
#include "web/texts.h"

namespace {

// Every string a user reads in v: the fields that name things for the
// program (ids, actions, marks, values, colours, the orders menu items send)
// aside.
void Textos(const QJsonValue& v, const QString& clave, QStringList& r)
{
    static const QStringList internas = {"id",     "accion",     "marca",  "valor", "t",    "idioma",
                                         "escala", "lineaNivel", "neutro", "modo",  "alterna", "nombre"};
    if (v.isString() && !internas.contains(clave)) r << v.toString();
    if (v.isArray())
        for (const QJsonValue& x : v.toArray()) Textos(x, clave, r);
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) Textos(it.value(), it.key(), r);
    }
}

TEST(SinEspanolEnIngles, LaPaginaYLaAyudaDeZelvanoWeb)
{
    QStringList textos;
    Textos(TextosDeLaPagina(idIngles), {}, textos);
    ASSERT_GT(textos.size(), 60);
    textos << QString::fromStdString(Traduce(idIngles, "Web", UsoWeb));
    for (const std::vector<std::string>& mal : {std::vector<std::string>{"--puerto", "x"}, {"--nada"}, {"--max-sesiones"},
                                                {"--idioma", "en", "--idioma", "en"}, {"--certificado", "a.pem"}})
        textos << QString::fromStdString(LeeOpcionesWeb(mal, idIngles).error);
    for (const QString& t : textos) {
        const QStringList halladas = PalabrasEspanolasEn(t);
        EXPECT_TRUE(halladas.isEmpty()) << halladas.join(", ").toStdString() << " in\n" << t.toStdString();
    }
    // And the same check does find the Spanish page's.
    QStringList espanol;
    Textos(TextosDeLaPagina(idEspanol), {}, espanol);
    EXPECT_FALSE(PalabrasEspanolasEn(espanol.join('\n')).isEmpty());
}

}  // namespace
