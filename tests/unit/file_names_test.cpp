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

}  // namespace
