// The page's figure menu is the menu model's, from the catalogue: a kind
// registered only in a test's catalogue is an item of "Preferencias", behind
// its separator, whose order names its tipo.
#include <QJsonArray>
#include <gtest/gtest.h>

#include "session/catalogue.h"
#include "tests/unit/test_figure_kind.h"
#include "web/texts.h"

namespace {

QJsonArray ItemsDePreferencias(const QJsonObject& textos)
{
    for (const QJsonValue& m : textos.value("menus").toArray())
        if (m.toObject().value("id").toString() == "Preferencias1") return m.toObject().value("items").toArray();
    return {};
}

TEST(MenuDeFigurasDeLaPagina, LaFiguraDelCatalogoDePruebaTieneSuItem)
{
    const QJsonArray programa = ItemsDePreferencias(TextosDeLaPagina(idEspanol));
    const QJsonArray prueba = ItemsDePreferencias(TextosDeLaPagina(idEspanol, CatalogoDePrueba));
    qsizetype items = 0;
    for (const QJsonValue& i : programa) items += !i.toObject().value("separador").toBool();
    ASSERT_EQ(items, static_cast<qsizetype>(CatalogoFiguras.size()));
    ASSERT_EQ(prueba.size(), programa.size() + 2);
    for (qsizetype i = 0; i < programa.size(); ++i) EXPECT_EQ(prueba[i], programa[i]);
    EXPECT_TRUE(prueba[programa.size()].toObject().value("separador").toBool());
    const QJsonObject lente = prueba[programa.size() + 1].toObject();
    EXPECT_EQ(lente.value("id").toString(), "LentePrueba1");
    EXPECT_EQ(lente.value("titulo").toString(), "Lente de prueba");
    // Choosing it sends the order of its kind.
    const QJsonObject orden = lente.value("orden").toObject();
    EXPECT_EQ(orden.value("t").toString(), "figura");
    EXPECT_EQ(orden.value("f").toInt(), tfLentePrueba);
}

}  // namespace
