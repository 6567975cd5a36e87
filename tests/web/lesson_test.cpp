// The lesson over the page's protocol: saved as a file frame, opened from
// the file's bytes and from a link's fragment sent in pieces, its title and
// notes; a bad file or link is a notice that changes nothing; the pieces
// are bounded per address and freed once carried out.
#include <QJsonArray>
#include <gtest/gtest.h>

#include "session/lesson_file.h"
#include "session/session.h"
#include "web/limits.h"
#include "web_client.h"

namespace {

QJsonObject Orden(const char* t, std::initializer_list<std::pair<QString, QJsonValue>> campos = {})
{
    QJsonObject o{{"t", t}};
    for (const auto& [k, v] : campos) o[k] = v;
    return o;
}

class LeccionWebTest : public ::testing::Test {
protected:
    void Arranca(const TLimitesWeb& l = {})
    {
        servidor_ = std::make_unique<TServidorWeb>(l);
        puerto_ = servidor_->Escucha(QHostAddress::LocalHost, 0);
        ASSERT_NE(puerto_, 0);
    }
    std::unique_ptr<TClientePrueba> Conecta()
    {
        auto c = std::make_unique<TClientePrueba>(puerto_);
        EXPECT_TRUE(c->AlDia()) << "no first picture";
        return c;
    }
    std::unique_ptr<TServidorWeb> servidor_;
    quint16 puerto_ = 0;
};

// texto as the page sends it: pieces, then the order that takes them.
void EnviaEnTrozos(TClientePrueba& c, const QByteArray& texto, QJsonObject orden)
{
    int k = 0;
    for (qsizetype i = 0; i < texto.size(); i += LongitudMaximaTrozo, ++k)
        c.Envia(Orden("trozo", {{"k", k}, {"texto", QString::fromLatin1(texto.mid(i, LongitudMaximaTrozo))}}));
    orden["trozos"] = k;
    c.Envia(orden);
}

// The name and bytes of a file frame.
std::pair<QByteArray, QByteArray> Fichero(const QByteArray& f)
{
    const int largo = static_cast<unsigned char>(f[2]) | (static_cast<unsigned char>(f[3]) << 8);
    return {f.mid(4, largo), f.mid(4 + largo)};
}

// A page draws, saves its lesson and copies its link; another page opens
// the file, a third the link: each shows the same picture and texts as a
// session opened on it.
TEST_F(LeccionWebTest, GuardadaEnUnaPaginaSeAbreEnOtraDesdeElFicheroYDesdeElEnlace)
{
    Arranca();
    auto autor = Conecta();
    autor->Envia(Orden("metrica", {{"m", mTaxi}}));
    autor->Envia(Orden("conservar", {{"si", true}}));
    for (int x : {150, 260}) {
        autor->Envia(Orden("pisar", {{"x", x}, {"y", 200}}));
        autor->Envia(Orden("mover", {{"x", x + 50}, {"y", 260}, {"boton", true}}));
        autor->Envia(Orden("soltar", {{"x", x + 50}, {"y", 260}}));
    }
    autor->Envia(Orden("mapa", {{"si", true}}));
    const QByteArray notas = QString::fromUtf8("¿Qué forma tiene la bola?\nMídala.").toUtf8();
    autor->Envia(Orden("trozo", {{"k", 0}, {"texto", QString::fromLatin1(notas.toBase64())}}));
    autor->Envia(Orden("textosLeccion", {{"titulo", QString::fromUtf8("Bolas del taxi, sí")}, {"trozos", 1}}));
    autor->Envia(Orden("notas", {{"si", true}}));
    autor->Envia(Orden("guardarLeccion"));
    autor->Envia(Orden("enlace"));
    ASSERT_TRUE(autor->AlDia());
    ASSERT_EQ(autor->ficheros.size(), 1u);
    const auto [nombre, bytes] = Fichero(autor->ficheros.back());
    EXPECT_EQ(nombre, "bolas-del-taxi-si.zelvano");
    const TLecturaLeccion leida = LeeLeccion(bytes);
    ASSERT_TRUE(leida.leccion) << leida.error;
    EXPECT_EQ(leida.leccion->titulo, "Bolas del taxi, sí");
    EXPECT_EQ(leida.leccion->notas, notas.toStdString());
    EXPECT_TRUE(leida.leccion->estado.mapa);
    EXPECT_EQ(autor->Ultimo("leccion").toObject().value("sinGuardar").toBool(), false) << "the download is the save";
    ASSERT_EQ(autor->De("enlace").size(), 1u);
    const QString fragmento = autor->De("enlace").back().value("fragmento").toString();
    EXPECT_EQ(fragmento.toStdString(), EnlaceLeccion(*leida.leccion));

    TSesion directa;
    ASSERT_FALSE(directa.Ejecuta(TComando::AbreLeccion(bytes.toStdString())).rechazado);
    EXPECT_EQ(Pixeles(directa.Superficie()), autor->lienzo);
    EXPECT_EQ(autor->Ultimo("informacion").toString().toStdString(), directa.TextoInformacion()) << "the notes show";

    auto delFichero = Conecta();
    EnviaEnTrozos(*delFichero, bytes.toBase64(), Orden("abrirLeccion", {{"nombre", "b.zelvano"}}));
    auto delEnlace = Conecta();
    EnviaEnTrozos(*delEnlace, fragmento.toLatin1(), Orden("abrirEnlace"));
    for (TClientePrueba* c : {delFichero.get(), delEnlace.get()}) {
        ASSERT_TRUE(c->AlDia());
        EXPECT_EQ(c->lienzo, autor->lienzo);
        EXPECT_EQ(c->Ultimo("informacion").toString().toStdString(), directa.TextoInformacion());
        EXPECT_EQ(c->Ultimo("leccion").toObject().value("titulo").toString(), QString::fromUtf8("Bolas del taxi, sí"));
        EXPECT_TRUE(c->De("aviso").empty());
        EXPECT_TRUE(c->De("error").empty());
        // The notes go back and forth; a new lesson is the starting state.
        c->Envia(Orden("notas", {{"si", false}}));
        ASSERT_TRUE(c->AlDia());
        EXPECT_NE(c->Ultimo("informacion").toString().toStdString(), directa.TextoInformacion());
        c->Envia(Orden("nuevaLeccion"));
        ASSERT_TRUE(c->AlDia());
        EXPECT_EQ(c->lienzo, Pixeles(TSesion().Superficie()));
    }
}

// A file or link the reader refuses: a notice that names the file, and the
// picture as it was; pieces out of order or too few: an error.
TEST_F(LeccionWebTest, UnaLeccionMalaEsUnAvisoYNoCambiaNada)
{
    Arranca();
    auto c = Conecta();
    c->Envia(Orden("pisar", {{"x", 200}, {"y", 200}}));
    ASSERT_TRUE(c->AlDia());
    const std::vector<std::uint32_t> antes = c->lienzo;
    EnviaEnTrozos(*c, QByteArray("no es una lección").toBase64(), Orden("abrirLeccion", {{"nombre", "mala.zelvano"}}));
    EnviaEnTrozos(*c, QByteArray("AAAA"), Orden("abrirEnlace"));
    EnviaEnTrozos(*c, QByteArray("%%%%"), Orden("abrirLeccion", {{"nombre", "x.zelvano"}}));  // not base64: refused as a piece
    c->Envia(Orden("trozo", {{"k", 3}, {"texto", "AAAA"}}));
    c->Envia(Orden("abrirLeccion", {{"trozos", 2}, {"nombre", "y.zelvano"}}));
    c->Envia(Orden("radio", {{"texto", "1"}}));  // refused orders are never done: one that is
    ASSERT_TRUE(c->AlDia());
    const std::vector<QJsonObject> avisos = c->De("aviso");
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_TRUE(avisos[0].value("texto").toString().startsWith("'mala.zelvano': ")) << avisos[0].value("texto").toString().toStdString();
    EXPECT_FALSE(avisos[1].value("texto").toString().isEmpty());
    EXPECT_EQ(c->lienzo, antes);
    const std::vector<QJsonObject> errores = c->De("error");
    ASSERT_EQ(errores.size(), 4u);  // the bad piece, its order, the piece out of turn, the order without them
    EXPECT_TRUE(errores[0].value("texto").toString().contains("base64"));
    for (const QJsonObject& e : errores) EXPECT_FALSE(e.value("texto").toString().contains('\n'));
}

// A lesson whose link would be too long says so; the file is still offered.
TEST_F(LeccionWebTest, UnaLeccionDemasiadoLargaParaUnEnlaceLoDice)
{
    Arranca();
    auto c = Conecta();
    // Notes no deflate can shrink: a pseudo-random text.
    QByteArray notas;
    std::uint32_t x = 12345;
    while (notas.size() < 15000) {
        x = x * 1103515245u + 12345u;
        notas += static_cast<char>('0' + (x >> 16) % 75);
    }
    EnviaEnTrozos(*c, notas.toBase64(), Orden("textosLeccion", {{"titulo", "Larga"}}));
    c->Envia(Orden("enlace"));
    c->Envia(Orden("guardarLeccion"));
    ASSERT_TRUE(c->AlDia());
    ASSERT_EQ(c->De("enlace").size(), 1u);
    EXPECT_TRUE(c->De("enlace").back().value("largo").toBool());
    EXPECT_TRUE(c->De("enlace").back().value("texto").toString().contains(QString::number(EnlaceMaximo)));
    ASSERT_EQ(c->ficheros.size(), 1u);
    EXPECT_EQ(LeeLeccion(Fichero(c->ficheros.back()).second).leccion->notas, notas.toStdString());
}

// Pieces held are bounded per address: past it a page is told to wait and
// its pieces dropped; what a page's order carried out frees its share.
TEST_F(LeccionWebTest, LosTrozosTienenUnTopePorDireccionQueSeLibera)
{
    TLimitesWeb l;
    l.bytesLeccionesPorDireccion = 10000;
    Arranca(l);
    TSesion s;
    s.PonTextosLeccion("Tope", std::string(4000, 'n'));
    const QByteArray base64 = EscribeLeccion(s.Leccion()).toBase64();
    ASSERT_GT(base64.size(), 5000);
    ASSERT_LT(base64.size(), 10000);
    auto una = Conecta();
    auto otra = Conecta();
    // The first holds its pieces (no order yet); the second's do not fit.
    una->Envia(Orden("trozo", {{"k", 0}, {"texto", QString::fromLatin1(base64.left(LongitudMaximaTrozo))}}));
    una->Envia(Orden("trozo", {{"k", 1}, {"texto", QString::fromLatin1(base64.mid(LongitudMaximaTrozo, LongitudMaximaTrozo))}}));
    una->Envia(Orden("radio", {{"texto", "1"}}));
    ASSERT_TRUE(una->AlDia());
    EnviaEnTrozos(*otra, base64, Orden("abrirLeccion", {{"nombre", "otra.zelvano"}}));
    otra->Envia(Orden("radio", {{"texto", "1"}}));
    ASSERT_TRUE(otra->AlDia());
    ASSERT_FALSE(otra->De("error").empty());
    EXPECT_TRUE(otra->De("error").front().value("texto").toString().contains("todas las lecciones"));
    EXPECT_EQ(otra->Ultimo("leccion").toObject().value("titulo").toString(), "");
    // The first page's lesson opens; then its share is free for the other.
    EnviaEnTrozos(*una, base64, Orden("abrirLeccion", {{"nombre", "una.zelvano"}}));
    ASSERT_TRUE(una->AlDia());
    EXPECT_EQ(una->Ultimo("leccion").toObject().value("titulo").toString(), "Tope");
    otra->textos.clear();
    EnviaEnTrozos(*otra, base64, Orden("abrirLeccion", {{"nombre", "otra.zelvano"}}));
    ASSERT_TRUE(otra->AlDia());
    EXPECT_TRUE(otra->De("error").empty());
    EXPECT_EQ(otra->Ultimo("leccion").toObject().value("titulo").toString(), "Tope");
}

}  // namespace
