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
#include "session/session.h"
#include "tests/unit/state_cases.h"
#include "texts/recursoscadenas.h"

namespace {

// Every state of the shared table, with a title and notes: written, read
// back (from the file and from a link) to the same value, and a session
// opened on it draws the same pixels and readouts as the session saved.
TEST(LeccionTest, CadaEstadoVuelveIgualDelFicheroYDelEnlace)
{
    // Both sessions of a case come from the shared table, so a state added there is tested here
    // with no change. The index i also picks the texts below, so the order of the table decides
    // which case gets which title and notes.
    const std::vector<casos_estado::TCaso>& casos = casos_estado::Casos();
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + ": " + casos[i].nombre);
        TSesion s;
        casos_estado::ColoresPorPixel(s);
        casos[i].hace(s);
        // The two remainders give each mix of texts within six cases: 0 has neither, 1 has both, 2
        // only notes, 3 only a title. The notes hold a newline, a tab, quotes and letters outside
        // ASCII, which JSON must escape or encode and give back unchanged.
        TLeccion l{i % 2 ? "Círculos del taxi" : "", i % 3 ? "Mide el perímetro:\n¿cuánto vale π?\t\"sí\"" : "", s.Estado()};

        const QByteArray fichero = EscribeLeccion(l);
        // Pins the first bytes of the file: "formato" and then "version", one field a line,
        // indented by four spaces. A QJsonObject sorts its keys, which would put a field such as
        // "conservar" before them.
        EXPECT_TRUE(fichero.startsWith("{\n    \"formato\": \"zelvano-leccion\",\n    \"version\": 1,\n"))
            << fichero.left(80).data();
        const TLecturaLeccion leida = LeeLeccion(fichero);
        // ASSERT rather than EXPECT, because the next lines dereference the optional. The reader's
        // own message is printed if it is empty.
        ASSERT_TRUE(leida.leccion) << leida.error;
        EXPECT_EQ(*leida.leccion, l);
        const std::string enlace = EnlaceLeccion(l);
        ASSERT_FALSE(enlace.empty());
        // These are the 64 characters of URL-safe base64, without the "=" padding, so the link can
        // sit in a web address with nothing escaped.
        EXPECT_EQ(enlace.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        const TLecturaLeccion delEnlace = LeccionDeEnlace(enlace);
        ASSERT_TRUE(delEnlace.leccion) << delEnlace.error;
        EXPECT_EQ(*delEnlace.leccion, l);

        // This session gets no colours or commands of its own. Whatever the case changed in s can
        // only reach it through the state that was read, so a field the writer drops shows up as a
        // difference in EsComo.
        TSesion abierta;
        abierta.Restablece(leida.leccion->estado);
        casos_estado::EsComo(abierta, s);
    }
}

TEST(LeccionTest, UnPuntoDadoSoloEnElPlanoVaAlPixelQueLeToca)
{
    // Each field tests one reading rule: p has only plane coordinates, q has a pixel that
    // disagrees with its plane point, "radio" is false on purpose, and "futuro" is a field the
    // reader doesn't know and must pass over.
    const QByteArray f = R"({"formato": "zelvano-leccion", "version": 1, "metrica": "taxi", "figura": "segmento",
        "dibujo": {"figura": "segmento", "p": {"plano": [1, 2]}, "q": {"plano": [0, 0], "pixel": [10, 20]}, "radio": 99},
        "futuro": {"campo": [1, 2, 3]}})";
    const TLecturaLeccion r = LeeLeccion(f);
    ASSERT_TRUE(r.leccion) << r.error;
    const TEstadoSesion& e = r.leccion->estado;
    EXPECT_EQ(e.muestra, msFigura);
    // The window spans 10 units in 512 pixels, 51.2 a unit, with the origin at pixel (256, 256)
    // and rows growing downwards. So x = 256 + 51.2 = 307.2 gives 307, and y = 256 - 102.4 = 153.6
    // gives 154.
    EXPECT_EQ(e.inicial, (TPoint{307, 154}));
    EXPECT_EQ(e.final, (TPoint{10, 20}));  // the pixel, when both are given
    // The 99 in the file must not survive: the radius of a segment follows from its two pixels,
    // and the expected value is measured with the taxi metric between the pixels actually chosen.
    EXPECT_EQ(e.radio, ContextoDeMetrica(mTaxi).DistanciaPixelActual(e.inicial, e.final));  // computed again
    EXPECT_EQ(e.textoRadio, "1");           // what is missing takes the start's value
    EXPECT_FALSE(e.mapa);
}

// A minimal valid lesson with one field replaced (or removed, with nullptr),
// and kept figures when given.
QByteArray Con(const char* campo, const char* valor, const char* conservadas = nullptr)
{
    // The base lesson must itself be valid, so that the one field changed is the only reason for a
    // refusal. It has "conservar" set to true, which lets a case add kept figures without breaking
    // that rule as well.
    QJsonObject o = QJsonDocument::fromJson(R"({"formato": "zelvano-leccion", "version": 1, "metrica": "taxi",
        "figura": "segmento", "conservar": true,
        "dibujo": {"figura": "segmento", "p": {"pixel": [1, 2]}, "q": {"pixel": [3, 4]}}})").object();
    // Goes in before the field is replaced, so one call can combine the two, as the case with kept
    // figures and "conservar" false does.
    if (conservadas) o.insert("conservadas", QJsonDocument::fromJson(conservadas).array());
    // QJsonDocument holds an array or an object at its top level, so a bare value such as 2 is
    // parsed as [2] and taken out again. Text that doesn't parse gives an undefined value, and
    // inserting that removes the field: a typo in a case would test a missing field instead.
    if (valor)
        o.insert(campo, QJsonDocument::fromJson(QByteArray("[") + valor + "]").array().at(0));
    else
        o.remove(campo);
    return QJsonDocument(o).toJson();
}

// The same with one field of the figure drawn replaced.
QByteArray Dibujo(const char* campo)
{
    // The base has no field "x", so removing it returns the lesson unchanged.
    QJsonObject o = QJsonDocument::fromJson(Con("x", nullptr)).object();
    QJsonObject d = o.value("dibujo").toObject();
    const QJsonObject nuevo = QJsonDocument::fromJson(QByteArray("{") + campo + "}").object();
    // campo is the text of one or more members without braces, such as "q": {"pixel": [0, -1]}.
    // Each one replaces the member of the same name and leaves the rest of the figure valid.
    for (auto i = nuevo.begin(); i != nuevo.end(); ++i) d.insert(i.key(), i.value());
    // value() returned a copy, so the changed figure has to be put back or the lesson would keep
    // the old one.
    o.insert("dibujo", d);
    return QJsonDocument(o).toJson();
}

TEST(LeccionTest, UnFicheroMaloDiceQueTieneYNoDaNada)
{
    // The brackets balance, so the text is well formed and only its depth can have it refused.
    const QByteArray profundo = QByteArray(5000, '[') + QByteArray(5000, ']');
    QByteArray muchas = R"({"formato": "zelvano-leccion", "version": 1, "metrica": "taxi", "figura": "segmento", "conservadas": [)";
    // Running up to and including the limit writes one figure too many, 501 where 500 are read.
    // Each figure is valid alone, so only the count is at fault.
    for (int i = 0; i <= ConservadasMaximas; ++i)
        muchas += QByteArray(i ? "," : "") + R"({"metrica": "taxi", "figura": "segmento", "p": {"pixel": [1, 1]}, "q": {"pixel": [2, 2]}})";
    muchas += "]}";
    std::string sitios65 = "[";
    // The same step past the limit: 65 sites where 64 are read.
    for (int i = 0; i <= SitiosMaximos; ++i) sitios65 += std::string(i ? "," : "") + R"({"pixel": [1, 1]})";
    sitios65 += "]";
    // dice is a fragment of the Spanish message, enough to show which check refused the file and,
    // for nested fields, the path to the fault, such as conservadas[0].q. Many cases sit just past
    // a limit: pixel 512 where 511 is the last, or a file one byte too long. That file is all
    // spaces, so its message also shows that the size is checked before the JSON is parsed.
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
        {"píxel fuera", Dibujo("\"p\": {\"pixel\": [512, 0]}"), "\"dibujo.p\": el píxel debe ser [X, Y]"},
        {"píxel negativo", Dibujo("\"q\": {\"pixel\": [0, -1]}"), "\"dibujo.q\": el píxel debe ser [X, Y]"},
        {"píxel con decimales", Dibujo("\"q\": {\"pixel\": [1.5, 0]}"), "\"dibujo.q\": el píxel debe ser [X, Y]"},
        {"píxel enorme", Dibujo("\"q\": {\"pixel\": [1e300, 0]}"), "\"dibujo.q\": el píxel debe ser [X, Y]"},
        {"punto fuera", Dibujo("\"p\": {\"plano\": [7, 1]}"), "\"dibujo.p\": el punto queda fuera del dibujo (x de -5 a 5"},
        {"punto texto", Dibujo("\"p\": {\"plano\": [\"1\", \"2\"]}"), "\"dibujo.p\" debe ser un objeto con"},
        {"punto lista", Dibujo("\"p\": [1, 2]"), "\"dibujo.p\" debe ser un objeto con"},
        {"sin q", Con("dibujo", R"({"figura": "segmento", "p": {"pixel": [1, 1]}})"), "falta el campo \"dibujo.q\""},
        {"muestra rara", Dibujo("\"muestra\": \"media\""), "\"dibujo.muestra\" debe ser \"figura\" o \"inicio\""},
        {"bola sin radio", Con("dibujo", R"({"figura": "bolafijadoradio", "p": {"pixel": [1, 1]}, "q": {"pixel": [1, 1]}})"),
         "falta el campo \"dibujo.radio\""},
        {"conservada sin conservadas", Dibujo("\"conservada\": true"), "\"dibujo.conservada\" necesita figuras conservadas"},
        {"conservadas sin conservar", Con("conservar", "false", R"([{"metrica": "taxi", "figura": "segmento", "p": {"pixel": [1, 1]}, "q": {"pixel": [2, 2]}}])"),
         "tiene figuras conservadas con \"conservar\": false"},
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
         "\"conservadas[0].radio\" debe ser un número de 0 a 10"},
        {"radio nulo", Con("conservadas", R"([{"metrica": "taxi", "figura": "bolafijadoradio", "p": {"pixel": [1, 1]}, "q": {"pixel": [1, 1]}, "radio": null}])"),
         "\"conservadas[0].radio\" debe ser un número"},
        {"color malo", Con("conservadas", R"([{"metrica": "taxi", "figura": "segmento", "p": {"pixel": [1, 1]}, "q": {"pixel": [1, 1]}, "color": "rojo"}])"),
         "\"conservadas[0].color\" debe ser un color"},
        {"demasiadas conservadas", muchas, "tiene 501 figuras conservadas; se leen 500 como mucho"},
        {"paso cero", Con("mapa", R"({"activo": true, "paso": 0})"), "\"mapa.paso\" debe ser mayor que 0"},
        {"centro fuera", Con("mapa", R"({"activo": true, "centro": {"pixel": [600, 1]}})"), "\"mapa.centro\": el píxel"},
        {"modo raro", Con("colores", R"({"modo": "arcoíris"})"), "\"colores.modo\" debe ser"},
        {"sitios objeto", Con("sitios", "{}"), "\"sitios\" debe ser una lista de puntos"},
        {"sitio fuera", Con("sitios", R"([{"pixel": [1, 1]}, {"pixel": [512, 1]}])"), "\"sitios[1]\": el píxel debe ser [X, Y]"},
        {"sitio lista", Con("sitios", "[[1, 2]]"), "\"sitios[0]\" debe ser un objeto con"},
        {"65 sitios", Con("sitios", sitios65.c_str()), "\"sitios\" tiene 65 sitios; se leen 64 como mucho"},
        {"Voronoi dibujado sin sitios", Con("dibujo", R"({"figura": "voronoi", "p": {"pixel": [1, 1]}, "q": {"pixel": [1, 1]}})"),
         "\"sitios\" necesita al menos un sitio"},
        {"Voronoi conservado sin sitios", Con("conservadas", R"([{"metrica": "taxi", "figura": "voronoi", "p": {"pixel": [1, 1]}, "q": {"pixel": [1, 1]}}])"),
         "\"conservadas[0].sitios\" necesita al menos un sitio"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const TLecturaLeccion r = LeeLeccion(c.fichero);
        EXPECT_FALSE(r.leccion);
        EXPECT_NE(r.error.find(c.dice), std::string::npos) << r.error;
        // Messages may quote text from the file, so this checks that each stays on one line. The
        // metric name ending in the control character U+0007 is quoted as 'mesa?'.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
    // In English too.
    const TLecturaLeccion en = LeeLeccion(Con("version", "2"), idIngles);
    EXPECT_NE(en.error.find("newer version"), std::string::npos) << en.error;
}

TEST(LeccionTest, UnEnlaceMaloNoLlevaNada)
{
    TSesion s;
    casos_estado::Arrastra(s, {100, 100}, {200, 150});
    const std::string bueno = EnlaceLeccion(TLeccion{"", "", s.Estado()});
    // A deflated bomb: an empty lesson claiming to inflate to 1 GiB.
    QByteArray bomba = qCompress(QByteArray("{}"));
    // qCompress puts the unpacked size in front of the data as four bytes, the highest first. For
    // "{}" they are 00 00 00 02, and this makes them 40 00 00 02, or 1073741826 bytes, while the
    // data still unpacks to two.
    bomba[0] = 0x40;
    // In order: nothing at all, characters outside the alphabet, a good link cut in half, one
    // character past the longest link allowed, and the false size. Only the presence of a message
    // is checked, not its wording.
    for (const std::string& malo : {std::string(""), std::string("!!!!"), bueno.substr(0, bueno.size() / 2),
                                    std::string(EnlaceMaximo + 1, 'A'),
                                    bomba.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString()}) {
        const TLecturaLeccion r = LeccionDeEnlace(malo);
        EXPECT_FALSE(r.leccion) << malo;
        EXPECT_FALSE(r.error.empty());
    }
}


// Opening a lesson in a session: through the one command, as one whole
// step that undo takes back entirely (picture, layers, radius field,
// colours), with its notes in the information box until the user goes back
// to the formula; a bad file or link changes nothing and says why; the mark
// of unsaved changes follows what was opened or saved.
TEST(LeccionTest, AbrirUnaLeccionEsUnPasoEnteroConSusNotas)
{
    const std::vector<casos_estado::TCaso>& casos = casos_estado::Casos();
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + ": " + casos[i].nombre);
        TSesion guardada;
        casos_estado::ColoresPorPixel(guardada);
        casos[i].hace(guardada);
        const TLeccion l{"Lección", "Primera línea\nsegunda", guardada.Estado()};

        // The session it opens in already holds a different picture.
        TSesion s;
        casos_estado::ColoresPorPixel(s);
        casos_estado::Arrastra(s, {100, 300}, {140, 330});
        // Keeping is switched on between the two drags, so the session has kept figures as well as
        // a drawing, and undo has layers to bring back.
        s.Ejecuta(TComando::Conservar(true));
        casos_estado::Arrastra(s, {300, 100}, {260, 60});
        // A second session holds the picture from before the opening, because s itself is about to
        // change. Undo is compared with it both by state and by pixels.
        TSesion antes;
        casos_estado::ColoresPorPixel(antes);
        antes.Restablece(s.Estado());
        const std::string informacionAntes = s.TextoInformacion();

        const TResultadoComando r = s.Ejecuta(TComando::AbreLeccion(EscribeLeccion(l).toStdString()));
        EXPECT_FALSE(r.rechazado) << r.motivo;
        EXPECT_TRUE(r.cambios & cLeccion);
        casos_estado::EsComo(s, guardada);
        EXPECT_EQ(s.TituloLeccion(), "Lección");
        // The box shows line ends as "\r\n", but the lesson keeps the "\n" it was written with:
        // the comparison of s.Leccion() with l below would fail if the converted text were stored.
        EXPECT_EQ(s.TextoInformacion(), "Primera línea\r\nsegunda");
        EXPECT_TRUE(s.NotasMostradas());
        EXPECT_FALSE(s.SinGuardar());
        EXPECT_EQ(s.Leccion(), l);

        // The way back to the formula, and to the notes again.
        s.Ejecuta(TComando::Notas(false));
        EXPECT_FALSE(s.NotasMostradas());
        EXPECT_FALSE(s.TextoInformacion().empty());
        EXPECT_EQ(s.TextoInformacion().find("Primera"), std::string::npos);
        s.Ejecuta(TComando::Notas(true));
        EXPECT_EQ(s.TextoInformacion(), "Primera línea\r\nsegunda");
        s.Ejecuta(TComando::Idioma(idIngles));
        EXPECT_EQ(s.TextoInformacion(), "Primera línea\r\nsegunda");  // the teacher's words stay as written
        // The name of the step follows the language in use when it is asked for, not the one in
        // which the step was made. It also shows that the notes and language commands added no
        // steps of their own, so the single undo below reaches the lesson.
        EXPECT_EQ(s.Historia().TextoDeshacer(), "Open Lesson");
        s.Ejecuta(TComando::Idioma(idEspanol));
        EXPECT_EQ(s.Historia().TextoDeshacer(), "abrir lección");

        // Undo takes the whole lesson back, redo brings it again.
        s.Ejecuta(TComando::Deshacer());
        EXPECT_EQ(s.Estado(), antes.Estado());
        EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Pixeles(antes.Superficie())), "");
        // The opened lesson is what counts as saved, so going back to the earlier picture is an
        // unsaved change, and redo clears the mark again.
        EXPECT_TRUE(s.SinGuardar());
        s.Ejecuta(TComando::Rehacer());
        casos_estado::EsComo(s, guardada);
        EXPECT_FALSE(s.SinGuardar());
        EXPECT_NE(s.TextoInformacion(), informacionAntes);
    }
}

TEST(LeccionTest, UnFicheroOEnlaceMaloNoCambiaNadaYDiceQue)
{
    TSesion s;
    casos_estado::Arrastra(s, {100, 300}, {140, 330});
    s.Ejecuta(TComando::TextosLeccion("Mía", "Notas mías"));
    const TLeccion antes = s.Leccion();
    const std::vector<std::uint32_t> pixeles = Pixeles(s.Superficie());
    // With the lesson and the pixels, the number of steps completes the picture of "nothing
    // changed": a refused command must not leave an empty step for the user to undo.
    const int pasos = s.Historia().Cuantos();
    // The four cover both ways in: text that isn't JSON, a version too new, a link with characters
    // outside its alphabet and an empty link.
    for (const TComando& c : {TComando::AbreLeccion("no es json"),
                              TComando::AbreLeccion(R"({"formato": "zelvano-leccion", "version": 2})"),
                              TComando::AbreEnlace("!!"), TComando::AbreEnlace("")}) {
        SCOPED_TRACE(c.texto);
        const TResultadoComando r = s.Ejecuta(c);
        EXPECT_TRUE(r.rechazado);
        EXPECT_FALSE(r.motivo.empty());
        EXPECT_EQ(r.motivo.find('\n'), std::string::npos);
        EXPECT_EQ(s.Leccion(), antes);
        EXPECT_EQ(Pixeles(s.Superficie()), pixeles);
        EXPECT_EQ(s.Historia().Cuantos(), pasos);
    }
    s.Ejecuta(TComando::Idioma(idIngles));
    EXPECT_NE(s.Ejecuta(TComando::AbreLeccion("{")).motivo, s.Ejecuta(TComando::Idioma(idEspanol)).motivo);
}

TEST(LeccionTest, LaMarcaDeCambiosSinGuardarYLaLeccionNueva)
{
    TSesion s;
    EXPECT_FALSE(s.SinGuardar());  // nothing to lose at the start
    casos_estado::Arrastra(s, {100, 300}, {140, 330});
    EXPECT_TRUE(s.SinGuardar());
    s.MarcaGuardada();
    EXPECT_FALSE(s.SinGuardar());
    s.Ejecuta(TComando::TextosLeccion("Título", ""));
    EXPECT_TRUE(s.SinGuardar());
    s.MarcaGuardada();
    s.Ejecuta(TComando::Mapa(true));
    EXPECT_TRUE(s.SinGuardar());
    s.Ejecuta(TComando::Deshacer());
    // The mark depends on whether the lesson equals the saved one, not on whether commands have
    // run since: the map was switched on and undone, and nothing is left to save.
    EXPECT_FALSE(s.SinGuardar()) << "back where it was saved";

    // A title and notes past what a file holds are cut at a whole character.
    s.Ejecuta(TComando::TextosLeccion(std::string(TituloMaximo - 1, 'a') + "ñño", "x"));
    // The limit counts characters, not bytes. With 200 allowed, 199 letters and one "ñ" fit,
    // though they take 201 bytes in UTF-8; a cut at byte 200 would split the "ñ".
    EXPECT_EQ(s.TituloLeccion(), std::string(TituloMaximo - 1, 'a') + "ñ");
    // The reader refuses a title past the limit, so the session has to cut it for its own files to
    // open again.
    EXPECT_TRUE(LeeLeccion(EscribeLeccion(s.Leccion())).leccion);

    s.Ejecuta(TComando::Conservar(true));
    casos_estado::Arrastra(s, {200, 200}, {220, 240});
    s.Ejecuta(TComando::NuevaLeccion());
    EXPECT_EQ(s.TituloLeccion(), "");
    EXPECT_EQ(s.NotasLeccion(), "");
    // A new lesson becomes the saved state at once, even though the figures drawn before it were
    // never saved.
    EXPECT_FALSE(s.SinGuardar());
    EXPECT_EQ(s.Metrica(), mEuclidea);
    EXPECT_TRUE(s.FigurasConservadas().empty());
    EXPECT_EQ(s.Historia().TextoDeshacer(), "lección nueva");
    // Starting a new lesson is a single step like opening one, so one undo brings back the kept
    // figures it cleared.
    s.Ejecuta(TComando::Deshacer());
    EXPECT_EQ(s.FigurasConservadas().size(), 2u);  // the one drawn when keeping began, and the next
}

}  // namespace
