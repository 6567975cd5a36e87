// The page in both languages: a page that asks for English gets every text
// again in English and a session that speaks it; asking for Spanish brings
// back the very texts a page starts with. The language field is checked like
// every other, and zelvano-web's own messages follow --idioma.
#include <QJsonArray>
#include <gtest/gtest.h>

#include "session/catalogue.h"
#include "session/kept_figures.h"
#include "session/session.h"
#include "web/options.h"
#include "web/texts.h"
#include "web_client.h"

namespace {

class IdiomaPaginaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        puerto_ = servidor_.Escucha(QHostAddress::LocalHost, 0);
        ASSERT_NE(puerto_, 0);
        cliente_ = std::make_unique<TClientePrueba>(puerto_);
        ASSERT_TRUE(cliente_->AlDia()) << "no first picture";
    }
    void Pide(const char* idioma)
    {
        cliente_->Envia({{"t", "idioma"}, {"idioma", idioma}});
        ASSERT_TRUE(cliente_->AlDia());
    }
    // The captions of the menu bar and of the items of menu i.
    static QStringList Titulos(const QJsonObject& textos, int i = -1)
    {
        QStringList r;
        const QJsonArray menus = textos.value("menus").toArray();
        const QJsonArray lista = i < 0 ? menus : menus[i].toObject().value("items").toArray();
        for (const QJsonValue& v : lista)
            if (!v.toObject().contains("separador")) r << v.toObject().value("titulo").toString();
        return r;
    }
    // What the page's orders above do, on a session of its own.
    static void Arrastra(TSesion& s, TIdioma idioma)
    {
        s.PonIdioma(idioma);
        s.PonConservar(true);
        for (int x : {200, 260}) {
            s.AlPisar({x, 200});
            s.AlMover({x + 40, 230}, true);
            s.AlSoltar({x + 40, 230});
        }
    }
    TServidorWeb servidor_;
    quint16 puerto_ = 0;
    std::unique_ptr<TClientePrueba> cliente_;
};

TEST_F(IdiomaPaginaTest, EnInglesLlegaOtraVezCadaTextoYLaSesionLoHabla)
{
    const QJsonObject espanol = cliente_->De("textos").front();
    EXPECT_EQ(espanol.value("idioma").toString(), "es");
    // Kept figures, so that their legend has words to change.
    cliente_->Envia({{"t", "conservar"}, {"si", true}});
    for (int x : {200, 260}) {
        cliente_->Envia({{"t", "pisar"}, {"x", x}, {"y", 200}});
        cliente_->Envia({{"t", "mover"}, {"x", x + 40}, {"y", 230}, {"boton", true}});
        cliente_->Envia({{"t", "soltar"}, {"x", x + 40}, {"y", 230}});
    }
    ASSERT_TRUE(cliente_->AlDia());
    const std::vector<std::uint32_t> dibujo = cliente_->lienzo;

    Pide("en");
    ASSERT_EQ(cliente_->De("textos").size(), 2u);
    const QJsonObject ingles = cliente_->De("textos").back();
    EXPECT_EQ(ingles.value("idioma").toString(), "en");
    EXPECT_EQ(Titulos(ingles), QStringList({"General", "Figure", "Metrics", "Picture", "View"}));
    EXPECT_EQ(Titulos(ingles, 0),
              QStringList({"About Zelvano", "New Lesson", "Open Lesson...", "Taxicab Circles and Their Perimeter",
                           "The Same Radius in All Thirteen Metrics", "Post Office Against Radial",
                           "The Segment That Fills a Rectangle", "Balls of the Hyperbolic Half-Plane", "A Taxicab Bisector",
                           "Save Lesson", "Copy Link", "Title and Notes...", "Lesson Notes", QString::fromUtf8("Español"),
                           "English"}));
    EXPECT_EQ(Titulos(ingles, 2)[1], "Euclidean");
    // Each metric item carries its other names, for the page's tooltip.
    const QJsonObject correos = ingles.value("menus").toArray()[2].toObject().value("items").toArray()[3].toObject();
    EXPECT_EQ(correos.value("id").toString(), "MetricadeCorreos1");
    EXPECT_TRUE(correos.value("pista").toString().contains("British Rail"));
    EXPECT_EQ(ingles.value("etiquetas").toObject().value("radio").toString(), "Ball Radius");
    EXPECT_EQ(ingles.value("mapa").toObject().value("titulo").toString(), "Distance Map");
    EXPECT_EQ(ingles, TextosDeLaPagina(idIngles));
    // A picture saved from the English page is named in English.
    cliente_->Envia({{"t", "guardar"}, {"escala", 1}});
    ASSERT_TRUE(cliente_->AlDia());
    ASSERT_FALSE(cliente_->ficheros.empty());
    const QByteArray f = cliente_->ficheros.back();
    const int largo = static_cast<unsigned char>(f[2]) | (static_cast<unsigned char>(f[3]) << 8);
    EXPECT_EQ(f.mid(4, largo), QByteArray("euclidean-ball-through-point.png"));
    // Every caption of the dialogs and notices is said in English (the
    // points' "x"/"y" labels are the same in both).
    const QJsonObject dialogosEs = espanol.value("dialogos").toObject(), dialogosEn = ingles.value("dialogos").toObject();
    for (auto it = dialogosEn.begin(); it != dialogosEn.end(); ++it) {
        if (!it.value().isString() || it.key() == "puntoX" || it.key() == "puntoY") continue;
        EXPECT_NE(it.value().toString(), dialogosEs.value(it.key()).toString()) << it.key().toStdString();
    }
    // The information box, the legend and the undo items, as a session in English says them.
    TSesion directa;
    Arrastra(directa, idIngles);
    EXPECT_EQ(cliente_->Ultimo("informacion").toString().toStdString(), directa.TextoInformacion());
    const QJsonArray conservadas = cliente_->Ultimo("conservadas").toArray();
    ASSERT_EQ(conservadas.size(), static_cast<int>(directa.FigurasConservadas().size()));
    ASSERT_FALSE(conservadas.isEmpty());
    const QJsonObject figura = conservadas[0].toObject();
    EXPECT_EQ(figura.value("metrica").toString(), "Euclidean");
    EXPECT_EQ(figura.value("rotulo").toString().toStdString(), RotuloFigura(directa.FigurasConservadas()[0], idIngles));
    EXPECT_TRUE(cliente_->Ultimo("historia").toObject().value("deshacer").toString().startsWith("Undo"));
    // The picture is the same in both languages.
    EXPECT_EQ(cliente_->lienzo, dibujo);

    Pide("es");
    EXPECT_EQ(cliente_->De("textos").back(), espanol);
    TSesion enEspanol;
    Arrastra(enEspanol, idEspanol);
    EXPECT_EQ(cliente_->Ultimo("informacion").toString().toStdString(), enEspanol.TextoInformacion());
    EXPECT_EQ(cliente_->Ultimo("conservadas").toArray()[0].toObject().value("metrica").toString(),
              QString::fromUtf8(CatalogoMetricas[mEuclidea].titulo));
    EXPECT_TRUE(cliente_->De("error").empty());
}

TEST_F(IdiomaPaginaTest, UnIdiomaQueNoEsEsNiEnSeRechazaSinCambiarNada)
{
    for (const char* malo : {R"({"t":"idioma"})", R"({"t":"idioma","idioma":"fr"})", R"({"t":"idioma","idioma":"EN"})",
                             R"({"t":"idioma","idioma":1})", R"({"t":"idioma","idioma":"en_US"})"})
        cliente_->socket.sendTextMessage(QString::fromUtf8(malo));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cliente_->De("error").size() >= 5; }, 5000));
    cliente_->Envia({{"t", "radio"}, {"texto", "2"}});
    ASSERT_TRUE(cliente_->AlDia());
    EXPECT_EQ(cliente_->De("error").size(), 5u);
    for (const QJsonObject& e : cliente_->De("error"))
        EXPECT_TRUE(e.value("texto").toString().contains("'idioma'")) << e.value("texto").toString().toStdString();
    EXPECT_EQ(cliente_->De("textos").size(), 1u);
}

TEST(OpcionesWebIdioma, ElUsoYLosMensajesSiguenAIdiomaOElEntorno)
{
    EXPECT_EQ(LeeOpcionesWeb({"--puerto", "1"}).idioma, idEspanol);
    EXPECT_EQ(LeeOpcionesWeb({"--puerto", "1"}, idIngles).idioma, idIngles);
    const TOpcionesWeb ingles = LeeOpcionesWeb({"--idioma", "en", "--puerto", "1"});
    EXPECT_EQ(ingles.peticion, TOpcionesWeb::Servir);
    EXPECT_EQ(ingles.idioma, idIngles);
    EXPECT_EQ(LeeOpcionesWeb({"--puerto", "x", "--idioma", "en"}).error, "--puerto: expected a number from 0 to 65535, not 'x'");
    EXPECT_EQ(LeeOpcionesWeb({"--puerto", "x", "--idioma", "es"}, idIngles).error,
              "--puerto: se esperaba un número de 0 a 65535, no 'x'");
    EXPECT_EQ(LeeOpcionesWeb({"--idioma", "fr"}).error, "--idioma: se esperaba es o en, no 'fr'");
    EXPECT_EQ(LeeOpcionesWeb({"--idioma", "en", "--idioma", "en"}).error, "--idioma: given more than once");
    const std::string uso = Traduce(idIngles, "Web", UsoWeb);
    EXPECT_EQ(uso.rfind("usage: zelvano-web", 0), 0u) << uso;
    EXPECT_NE(uso.find("--idioma es|en"), std::string::npos);
}

}  // namespace
