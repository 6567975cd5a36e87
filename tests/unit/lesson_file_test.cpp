// Lesson files: every lasting state written and read back the same, in the
// file and in a link; and the files a reader must refuse, each with its one
// message, giving nothing.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "session/catalogue.h"
#include "session/lesson_file.h"

namespace {

TLeccion Leccion(TMetrica m, TTipoFigura t)
{
    TLeccion l;
    l.metrica = m;
    l.tipo = t;
    l.iniciado = true;
    l.inicial = {200, 300};
    l.final = t == tfBolaFijadoRadio ? TPoint{200, 300} : TPoint{310, 180};
    l.colorFigura = 0xFF123456u;
    l.radioBola = "2,5";
    return l;
}

TEST(LeccionTest, CadaEstadoVuelveIgualDelFicheroYDelEnlace)
{
    std::vector<TLeccion> casos;
    for (const TDescriptorMetrica& m : CatalogoMetricas)
        for (const TEntradaFigura& f : CatalogoFiguras) casos.push_back(Leccion(m.indice, f.tipo));
    TLeccion llena = Leccion(mTaxi, tfSegmento);
    llena.titulo = "Círculos del taxi";
    llena.notas = "Dibuja la bola de radio 2.\nMide su perímetro: ¿cuánto vale π?\t\"comillas\"";
    llena.conservar = true;
    llena.conservadas = {{mTaxi, tfBolaCentroPunto, {256, 256}, {300, 256}, 0, 0xFF3366CCu},
                         {mEuclidea, tfBolaFijadoRadio, {100, 100}, {100, 100}, 1.7, 0xFF2E7D32u},
                         {mToro, tfLinea, {10, 500}, {500, 10}, 0, 0xFFC05800u}};
    for (TFiguraConservada& f : llena.conservadas)
        if (f.tipo != tfBolaFijadoRadio) f.radio = ContextoDeMetrica(f.metrica).DistanciaPixelActual(f.inicial, f.final);
    llena.mapa = true;
    llena.pasoMapa = 0.1;
    llena.cuadricula = true;
    llena.modoColor = mcElegido;
    llena.colorElegido = 0xFFAD1457u;
    casos.push_back(llena);
    TLeccion vacia;  // before any press
    casos.push_back(vacia);
    TLeccion hiperbolica = Leccion(mHiperbolica, tfBolaCentroPunto);
    hiperbolica.conservadas = {{mHiperbolica, tfSegmento, {0, 0}, {511, 511}, 0, 0xFF000000u}};
    hiperbolica.conservadas[0].radio = ContextoDeMetrica(mHiperbolica).DistanciaPixelActual({0, 0}, {511, 511});
    casos.push_back(hiperbolica);

    for (const TLeccion& l : casos) {
        SCOPED_TRACE(std::string(CatalogoMetricas[l.metrica].nombre) + " " + EntradaFigura(l.tipo).nombre);
        const QByteArray fichero = EscribeLeccion(l);
        EXPECT_TRUE(fichero.startsWith("{\n    \"formato\": \"zelvano-leccion\",\n    \"version\": 1,\n")) << fichero.left(80).data();
        const TLecturaLeccion leida = LeeLeccion(fichero);
        ASSERT_TRUE(leida.leccion) << leida.error;
        EXPECT_EQ(*leida.leccion, l);
        const std::string enlace = EnlaceLeccion(l);
        ASSERT_FALSE(enlace.empty());
        EXPECT_EQ(enlace.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), std::string::npos);
        const TLecturaLeccion delEnlace = LeccionDeEnlace(enlace);
        ASSERT_TRUE(delEnlace.leccion) << delEnlace.error;
        EXPECT_EQ(*delEnlace.leccion, l);
    }
}

TEST(LeccionTest, UnPuntoDadoSoloEnElPlanoVaAlPixelQueLeToca)
{
    const QByteArray f = R"({"formato": "zelvano-leccion", "version": 1, "metrica": "taxi", "figura": "segmento",
        "p": {"plano": [1, 2]}, "q": {"plano": [0, 0], "pixel": [10, 20]}, "futuro": {"campo": [1, 2, 3]}})";
    const TLecturaLeccion r = LeeLeccion(f);
    ASSERT_TRUE(r.leccion) << r.error;
    EXPECT_EQ(r.leccion->inicial, (TPoint{307, 154}));
    EXPECT_EQ(r.leccion->final, (TPoint{10, 20}));  // the pixel, when both are given
    EXPECT_EQ(r.leccion->radioBola, "1");           // what is missing takes the start's value
    EXPECT_FALSE(r.leccion->mapa);
}

// A minimal valid lesson with one field replaced (or removed, with nullptr).
QByteArray Con(const char* campo, const char* valor)
{
    QJsonObject o = QJsonDocument::fromJson(R"({"formato": "zelvano-leccion", "version": 1, "metrica": "taxi",
        "figura": "segmento", "p": {"pixel": [1, 2]}, "q": {"pixel": [3, 4]}})").object();
    if (valor)
        o.insert(campo, QJsonDocument::fromJson(QByteArray("[") + valor + "]").array().at(0));
    else
        o.remove(campo);
    return QJsonDocument(o).toJson();
}

TEST(LeccionTest, UnFicheroMaloDiceQueTieneYNoDaNada)
{
    const QByteArray profundo = QByteArray(5000, '[') + QByteArray(5000, ']');
    QByteArray muchas = R"({"formato": "zelvano-leccion", "version": 1, "metrica": "taxi", "figura": "segmento", "conservadas": [)";
    for (int i = 0; i <= ConservadasMaximas; ++i)
        muchas += QByteArray(i ? "," : "") + R"({"metrica": "taxi", "figura": "segmento", "p": {"pixel": [1, 1]}, "q": {"pixel": [2, 2]}})";
    muchas += "]}";
    const struct {
        const char* nombre;
        QByteArray fichero;
        const char* dice;
    } casos[] = {
        {"vacío", "", "no es JSON válido"},
        {"no JSON", "\x89PNG\r\n\x1a\n", "no es JSON válido"},
        {"cortado", Con("metrica", "\"taxi\"").left(60), "no es JSON válido"},
        {"otro formato", R"({"formato": "otro", "version": 1})", "le falta \"formato\""},
        {"una lista", "[1, 2]", "le falta \"formato\""},
        {"anidado sin fin", profundo, "no es JSON válido"},
        {"demasiado grande", QByteArray(TamanoMaximoLeccion + 1, ' '), "pasa de 1048576 bytes"},
        {"versión más nueva", Con("version", "2"), "versión más nueva del formato (2)"},
        {"versión rara", Con("version", "1.5"), "\"version\" debe ser un número entero"},
        {"versión texto", Con("version", "\"1\""), "\"version\" debe ser un número entero"},
        {"sin métrica", Con("metrica", nullptr), "falta el campo \"metrica\""},
        {"métrica desconocida", Con("metrica", "\"mesa\\u0007\""), "métrica desconocida 'mesa?'"},
        {"figura desconocida", Con("figura", "\"círculo\""), "figura desconocida 'círculo'"},
        {"figura número", Con("figura", "3"), "\"figura\" debe ser un texto"},
        {"píxel fuera", Con("p", R"({"pixel": [512, 0]})"), "\"p\": el píxel debe ser [X, Y]"},
        {"píxel negativo", Con("q", R"({"pixel": [0, -1]})"), "\"q\": el píxel debe ser [X, Y]"},
        {"píxel con decimales", Con("q", R"({"pixel": [1.5, 0]})"), "\"q\": el píxel debe ser [X, Y]"},
        {"píxel enorme", Con("q", R"({"pixel": [1e300, 0]})"), "\"q\": el píxel debe ser [X, Y]"},
        {"punto fuera", Con("p", R"({"plano": [7, 1]})"), "\"p\": el punto queda fuera del dibujo (x de -5 a 5"},
        {"punto texto", Con("p", R"({"plano": ["1", "2"]})"), "\"p\" debe ser un objeto con"},
        {"punto lista", Con("p", "[1, 2]"), "\"p\" debe ser un objeto con"},
        {"título largo", Con("titulo", ("\"" + std::string(TituloMaximo + 1, 'a') + "\"").c_str()), "\"titulo\" pasa de 200 caracteres"},
        {"notas número", Con("notas", "7"), "\"notas\" debe ser un texto"},
        {"conservar texto", Con("conservar", "\"sí\""), "\"conservar\" debe ser true o false"},
        {"conservadas objeto", Con("conservadas", "{}"), "\"conservadas\" debe ser una lista"},
        {"conservada número", Con("conservadas", "[7]"), "\"conservadas[0]\" debe ser un objeto"},
        {"conservada sin q", Con("conservadas", R"([{"metrica": "taxi", "figura": "segmento", "p": {"pixel": [1, 1]}}])"),
         "falta el campo \"conservadas[0].q\""},
        {"conservada de otro marco", Con("conservadas", R"([{"metrica": "hiperbolica", "figura": "segmento", "p": {"pixel": [1, 1]}, "q": {"pixel": [2, 2]}}])"),
         "\"conservadas[0].metrica\": el semiplano hiperbólico"},
        {"radio de más", Con("conservadas", R"([{"metrica": "taxi", "figura": "bolafijadoradio", "p": {"pixel": [1, 1]}, "q": {"pixel": [1, 1]}, "radio": 11}])"),
         "\"conservadas[0].radio\" debe ser un número mayor que 0 y hasta 10"},
        {"radio nulo", Con("conservadas", R"([{"metrica": "taxi", "figura": "bolafijadoradio", "p": {"pixel": [1, 1]}, "q": {"pixel": [1, 1]}, "radio": null}])"),
         "\"conservadas[0].radio\" debe ser un número"},
        {"color malo", Con("conservadas", R"([{"metrica": "taxi", "figura": "segmento", "p": {"pixel": [1, 1]}, "q": {"pixel": [1, 1]}, "color": "rojo"}])"),
         "\"conservadas[0].color\" debe ser un color"},
        {"demasiadas conservadas", muchas, "tiene 501 figuras conservadas; se leen 500 como mucho"},
        {"paso cero", Con("mapa", R"({"activo": true, "paso": 0})"), "\"mapa.paso\" debe ser un número mayor que 0"},
        {"modo raro", Con("colores", R"({"modo": "arcoíris"})"), "\"colores.modo\" debe ser"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const TLecturaLeccion r = LeeLeccion(c.fichero);
        EXPECT_FALSE(r.leccion);
        EXPECT_NE(r.error.find(c.dice), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
    // In English too.
    const TLecturaLeccion en = LeeLeccion(Con("version", "2"), idIngles);
    EXPECT_NE(en.error.find("newer version"), std::string::npos) << en.error;
}

TEST(LeccionTest, UnEnlaceMaloNoLlevaNada)
{
    const std::string bueno = EnlaceLeccion(Leccion(mTaxi, tfSegmento));
    // A deflated bomb: an empty lesson claiming to inflate to 1 GiB.
    QByteArray bomba = qCompress(QByteArray("{}"));
    bomba[0] = 0x40;
    for (const std::string& malo : {std::string(""), std::string("!!!!"), bueno.substr(0, bueno.size() / 2),
                                    std::string(EnlaceMaximo + 1, 'A'),
                                    bomba.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString()}) {
        const TLecturaLeccion r = LeccionDeEnlace(malo);
        EXPECT_FALSE(r.leccion) << malo;
        EXPECT_FALSE(r.error.empty());
    }
}

}  // namespace
