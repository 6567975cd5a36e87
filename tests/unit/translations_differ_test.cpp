// Every English text differs from its Spanish source, but for the few that
// read the same in both languages: a name, a label of symbols, an address,
// and the formulas with no word in them. A text left as its source would
// show Spanish in the English interface.
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Traducciones, CadaTextoInglesDifiereDelEspanolSalvoLosMismosEnAmbos)
{
    static const std::set<QString> iguales = {
        "Radial", "General", "Zelvano", "x=", "y=", "x =", "y =", "Calle del Compás 7, 28000 Madrid",
    };
    QFile ts(ZELVANO_FUENTES "/translations/zelvano_en.ts");
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString contexto, fuente;
    int mensajes = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") contexto = xml.readElementText();
        if (xml.name() == u"source") fuente = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (xml.name() != u"translation") continue;
        const QString traduccion = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        ++mensajes;
        if (iguales.count(fuente) || fuente.startsWith("d(p,q):=") || fuente.startsWith("if   p = q    then")) continue;
        EXPECT_NE(traduccion, fuente) << contexto.toStdString() << ": " << fuente.toStdString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(mensajes, 200);
}

}  // namespace
