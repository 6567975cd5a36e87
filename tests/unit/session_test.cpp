// The drawing session's protocol, driven without any window.
#include <gtest/gtest.h>

#include <vector>

#include "plane/context.h"
#include "session/session.h"
#include "texts/recursoscadenas.h"

namespace {

// Drives one session through its calls alone and checks the end points, text readouts, pixels and
// change notices it leaves. The fixture answers the session's request for a colour with a fixed
// one, so that painted pixels can be recognised, and stores the notices in the order they come. A
// press opens a drag, a move with the button held draws, and a release ends it; after a refused
// press the move and the release change nothing. The frame spans 10 units over 512 pixels, with
// the origin at (256, 256) until the hyperbolic metric moves it down to row 512.
constexpr TColor32 kColor = 0xFF3366CCu;

struct SesionTest : ::testing::Test {
    TSesion s;
    std::vector<unsigned> avisos;

    void SetUp() override
    {
        s.EligeColor = [] { return kColor; };
        // Notices are sets of bits, stored one by one so that a test can check both how many came
        // and what each covers.
        s.AlCambiar = [this](unsigned c) { avisos.push_back(c); };
    }

    int Cuenta(TColor32 c) const
    {
        int n = 0;
        // A pixel counts only when all 32 bits match, alpha included.
        for (int y = 0; y < LadoSuperficie; ++y)
            for (int x = 0; x < LadoSuperficie; ++x) n += s.Superficie().Pixel(x, y) == c;
        return n;
    }
    // The text is not judged here: the tests read its outcome from the next press.
    void RadioFijo(const char* texto)
    {
        s.EligeFigura(tfBolaFijadoRadio);
        s.PonTextoRadioBola(texto);
    }
};

TEST_F(SesionTest, EmpiezaEuclideaConBolaCentroPuntoYSuperficieBlanca)
{
    EXPECT_EQ(s.Metrica(), mEuclidea);
    EXPECT_EQ(s.TipoFigura(), tfBolaCentroPunto);
    EXPECT_TRUE(s.Iniciado());
    EXPECT_EQ(s.Radio(), 1.0);
    // One past the last column and row, 511, so it matches no pixel of the surface.
    EXPECT_EQ(s.PuntoInicial(), (TPoint{512, 512}));
    EXPECT_EQ(s.TextoInformacion(), einicial);
    EXPECT_EQ(s.TextoRadioBola(), "1");
    EXPECT_EQ(s.TextoCoordenadas(), "");
    EXPECT_EQ(Cuenta(clBlanco32), 512 * 512);
}

TEST_F(SesionTest, PulsarMoverYSoltar)
{
    ASSERT_TRUE(s.AlPisar({256, 256}));
    EXPECT_EQ(s.TextoCoordenadas(), "0.000\r\n0.000");
    EXPECT_EQ(s.TextoRadioBola(), "0.000");
    EXPECT_EQ(s.Superficie().Pixel(256, 256), clRojo32);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], cCoordenadas | cRadioBola | cDibujo);  // one notice per call, all it changed

    s.AlMover({307, 256}, true);  // 51 pixels: 0.99609375 units
    EXPECT_EQ(s.Radio(), 0.99609375);
    EXPECT_EQ(s.TextoDistancia(), "0.996");
    EXPECT_EQ(s.TextoRadioBola(), "0.996");
    // 46 rows above the centre, inside the radius of 51 pixels, so the ball covers it.
    EXPECT_EQ(s.Superficie().Pixel(256, 210), kColor);

    s.AlSoltar({400, 400});
    EXPECT_EQ(s.PuntoFinal(), (TPoint{400, 400}));
    EXPECT_EQ(s.Superficie().Pixel(256, 210), kColor);  // the figure stays
}

TEST_F(SesionTest, MovimientosFueraDeLaSuperficieYSinBotonNoDibujan)
{
    ASSERT_TRUE(s.AlPisar({100, 100}));
    s.AlMover({150, 100}, true);
    // Bits() points at the live surface, so the pixels are copied to have something to compare
    // with later.
    const std::vector<TColor32> antes(s.Superficie().Bits(), s.Superficie().Bits() + 512 * 512);
    const std::string coordenadas = s.TextoCoordenadas();
    // -1 and 512 are the nearest values outside 0..511; the INT32 extremes would overflow 32-bit
    // arithmetic done before the bounds check.
    for (TPoint fuera : {TPoint{-1, 5}, TPoint{5, 512}, TPoint{512, 0}, TPoint{INT32_MIN, INT32_MAX}}) {
        s.AlMover(fuera, true);
        EXPECT_EQ(s.PuntoFinal(), (TPoint{150, 100}));
        EXPECT_EQ(s.TextoCoordenadas(), coordenadas);
    }
    s.AlMover({200, 200}, false);  // no button: coordinates only
    EXPECT_EQ(s.PuntoFinal(), (TPoint{200, 200}));
    EXPECT_EQ(s.PuntoFinalDibujado(), (TPoint{150, 100}));  // the figure on the surface still ends there
    EXPECT_NE(s.TextoCoordenadas(), coordenadas);
    EXPECT_TRUE(std::equal(antes.begin(), antes.end(), s.Superficie().Bits()));
    s.AlSoltar({600, 600});  // released off the surface
    EXPECT_EQ(s.PuntoFinalDibujado(), (TPoint{150, 100}));
}

TEST_F(SesionTest, UnRadioInvalidoRechazaLaPulsacionSinCambiarNada)
{
    // This accepted press sets both end points to (10, 10), which the refusals below must leave in
    // place.
    ASSERT_TRUE(s.AlPisar({10, 10}));
    const std::vector<TColor32> antes(s.Superficie().Bits(), s.Superficie().Bits() + 512 * 512);
    struct Caso { const char* texto; const char* mensaje; };
    for (const Caso& c : {Caso{"abc", eradioinvalido}, Caso{"", eradioinvalido}, Caso{"2,5,0", eradioinvalido},
                          Caso{"-0.5", ermayorquecero}}) {
        RadioFijo(c.texto);
        EXPECT_FALSE(s.AlPisar({300, 300})) << c.texto;
        EXPECT_TRUE(s.EntornoErroneo());
        EXPECT_EQ(s.TextoInformacion(), c.mensaje);
        EXPECT_EQ(s.PuntoInicial(), (TPoint{10, 10}));
        s.AlMover({320, 300}, true);
        EXPECT_EQ(s.PuntoFinal(), (TPoint{10, 10}));
        s.AlSoltar({330, 300});
        EXPECT_EQ(s.PuntoFinal(), (TPoint{10, 10}));
        EXPECT_TRUE(std::equal(antes.begin(), antes.end(), s.Superficie().Bits())) << c.texto;
    }
    // Blanks around the number are accepted, and a good press works straight after the refused
    // ones.
    s.PonTextoRadioBola(" 2.5 ");
    EXPECT_TRUE(s.AlPisar({300, 300}));
    EXPECT_EQ(s.Radio(), 2.5);
}

TEST_F(SesionTest, UnRadioMayorQue10SeRecortaYSeSabe)
{
    RadioFijo("10.5");
    ASSERT_TRUE(s.AlPisar({0, 0}));
    EXPECT_TRUE(s.RadioRecortado());
    EXPECT_EQ(s.Radio(), 10);
    EXPECT_EQ(s.TextoRadioBola(), "10");
    EXPECT_EQ(s.TextoInformacion(), eradioinutilmentegrande);
    // 511 pixels from the centre (0, 0) are 511 * 10 / 512 = 9.98 units, just inside the clamped
    // radius.
    EXPECT_EQ(s.Superficie().Pixel(511, 0), kColor);
    s.PonTextoRadioBola("1e1");  // exactly 10: not clamped
    ASSERT_TRUE(s.AlPisar({0, 0}));
    EXPECT_FALSE(s.RadioRecortado());
}

TEST_F(SesionTest, ElSemiplanoEntraYSaleConLaMetricaHiperbolica)
{
    s.CambiaMetrica(mHiperbolica);
    EXPECT_EQ(s.Contexto().marco.Ymin, 0);
    EXPECT_EQ(s.Contexto().marco.Ymax, 10);
    EXPECT_EQ(s.Contexto().marco.FilaOrigen, 512);
    EXPECT_EQ(s.TextoInformacion(), emetricahiperbolica);
    // Choosing the same metric again must not shift the frame a second time.
    s.CambiaMetrica(mHiperbolica);
    EXPECT_EQ(s.Contexto().marco.FilaOrigen, 512);
    ASSERT_TRUE(s.AlPisar({256, 511}));
    // Row 511 is one row above the origin row 512: 10 / 512 = 0.0195 units, shown as 0.020.
    EXPECT_EQ(s.TextoCoordenadas(), "0.000\r\n0.020");
    s.CambiaMetrica(mCorreos);
    EXPECT_EQ(s.Contexto().marco.Ymin, -5);
    EXPECT_EQ(s.Contexto().marco.Ymax, 5);
    EXPECT_EQ(s.Contexto().marco.FilaOrigen, 256);
    EXPECT_EQ(s.TextoCoordenadas(), "0.000\r\n0.020");  // readouts keep their values
    EXPECT_EQ(Cuenta(clGrisEjes32), 512 + 511);          // erased down to the post-office axes
}

TEST_F(SesionTest, ElegirBolaDeRadioFijoVaciaLaDistanciaYNoDibuja)
{
    ASSERT_TRUE(s.AlPisar({100, 100}));
    s.AlMover({120, 100}, true);
    ASSERT_FALSE(s.TextoDistancia().empty());
    // Drops the notices of the press and the move, leaving only those of the choice below.
    avisos.clear();
    s.EligeFigura(tfBolaFijadoRadio);
    EXPECT_EQ(s.TextoDistancia(), "");
    EXPECT_EQ(s.TextoInformacion(), ebolafijadoradio);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], cDistancia | cInformacion | cMenus);
}

}  // namespace
