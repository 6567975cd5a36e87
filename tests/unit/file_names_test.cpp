// The names a save proposes: the command line's in Spanish, English ones in
// English, one for every metric and figure kind, none alike.
#include <gtest/gtest.h>

#include <set>

#include "session/catalogue.h"
#include "session/file_names.h"

namespace {

TEST(NombresDeFichero, EnCadaIdiomaUnoPorMetricaYFigura)
{
    EXPECT_EQ(NombreFicheroImagen(mTaxi, tfSegmento, idEspanol), "taxi-segmento.png");
    EXPECT_EQ(NombreFicheroImagen(mTaxi, tfSegmento, idIngles), "taxicab-segment.png");
    EXPECT_EQ(NombreFicheroImagen(mHiperbolica, tfBolaCentroPunto, idEspanol), "hiperbolica-bolacentropunto.png");
    EXPECT_EQ(NombreFicheroImagen(mHiperbolica, tfBolaCentroPunto, idIngles), "hyperbolic-ball-through-point.png");
    EXPECT_EQ(NombreFicheroImagen(mPuerta, tfBolaFijadoRadio, idIngles), "wall-with-door-fixed-radius-ball.png");
    EXPECT_EQ(NombreFicheroHoja(tfSegmento, idEspanol), "hoja-segmento.png");
    EXPECT_EQ(NombreFicheroHoja(tfLinea, idIngles), "metrics-sheet-line.png");

    for (TIdioma idioma : {idEspanol, idIngles}) {
        std::set<std::string> nombres;
        for (const TDescriptorMetrica& m : CatalogoMetricas)
            for (const TEntradaFigura& f : CatalogoFiguras) {
                const std::string n = NombreFicheroImagen(m.indice, f.tipo, idioma);
                EXPECT_TRUE(nombres.insert(n).second) << n;
                // A plain name on every system: lower-case ASCII letters and hyphens.
                for (char c : n.substr(0, n.size() - 4))
                    EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-') << n;
                if (idioma == idEspanol)
                    EXPECT_EQ(n, std::string(m.nombre) + "-" + f.nombre + ".png");
                else
                    EXPECT_NE(n, NombreFicheroImagen(m.indice, f.tipo, idEspanol)) << n;
            }
        for (const TEntradaFigura& f : CatalogoFiguras) EXPECT_TRUE(nombres.insert(NombreFicheroHoja(f.tipo, idioma)).second);
    }
}

// A lesson's file: its title made a plain name, else the picture's.
TEST(NombresDeFichero, LaLeccionSeLlamaComoSuTituloOComoLaImagen)
{
    const struct {
        const char* titulo;
        TIdioma idioma;
        const char* nombre;
    } casos[] = {
        {"Bolas del taxi", idEspanol, "bolas-del-taxi.zelvano"},
        {"  ¡Ñandú y Ø-pingüino!  ", idEspanol, "nandu-y-pinguino.zelvano"},  // Ø has no decomposition: dropped
        {"Ejercicio 3: la mediatriz", idEspanol, "ejercicio-3-la-mediatriz.zelvano"},
        {"", idEspanol, "taxi-segmento.zelvano"},
        {"¿?", idIngles, "taxicab-segment.zelvano"},
        {"\xce\xb1\xce\xb2", idEspanol, "taxi-segmento.zelvano"},  // no Latin letter left
    };
    for (const auto& c : casos)
        EXPECT_EQ(NombreFicheroLeccion(c.titulo, mTaxi, EntradaFigura(tfSegmento), c.idioma), c.nombre) << c.titulo;
    // At most 60 characters before the extension, never ending in a hyphen.
    const std::string largo = NombreFicheroLeccion(std::string(59, 'a') + " bcd", mTaxi, EntradaFigura(tfSegmento), idEspanol);
    EXPECT_EQ(largo, std::string(59, 'a') + ".zelvano");
    EXPECT_EQ(NombreFicheroLeccion(std::string(70, 'x'), mTaxi, EntradaFigura(tfSegmento), idEspanol),
              std::string(60, 'x') + ".zelvano");
}

}  // namespace
