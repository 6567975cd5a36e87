// Damage tracking: a redraw that restores only what the previous figure wrote
// must leave exactly the picture of a redraw from scratch, and the zone it
// reports as changed must hold every pixel that changed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "plane/context.h"
#include "plane/marker.h"
#include "plane/surface.h"
#include "plane/zone.h"
#include "session/catalogue.h"
#include "session/redraw.h"
#include "surface_fixture.h"

namespace {

constexpr std::size_t kPixeles = 512 * 512;
__extension__ typedef __int128 Entero128;

// The pixels of a surface, read without counting as a write.
const std::uint32_t* Pixeles(const TBitmap32& s) { return s.Bits(); }

// The first few pixels where a and b differ, "" when none.
std::string Distintos(const TBitmap32& a, const TBitmap32& b)
{
    std::ostringstream r;
    int n = 0;
    for (std::size_t i = 0; i < kPixeles; ++i)
        if (Pixeles(a)[i] != Pixeles(b)[i] && n++ < 4)
            r << " (" << i % 512 << "," << i / 512 << ")=" << std::hex << Pixeles(a)[i] << "/" << Pixeles(b)[i]
              << std::dec;
    if (n > 0) r << " of " << n;
    return r.str();
}

TEST(ZonaFilas, AnotaRecortaYDaBandasDeFilasIguales)
{
    TZonaFilas z;
    EXPECT_TRUE(z.EstaVacia());
    EXPECT_EQ(z.Rectangulos().size(), 0u);
    z.AnotaRectangulo(-5, 10, 20, 13);  // clipped on the left
    z.AnotaRectangulo(600, 0, 700, 512);  // off the surface: nothing
    z.Anota(13, 7, 9);
    z.Anota(20, 500, 512);
    z.Anota(20, 3, 4);  // one span per row: 3..511
    EXPECT_EQ(z.Tramo(11), (TTramo{0, 20}));
    EXPECT_EQ(z.Tramo(20), (TTramo{3, 512}));
    EXPECT_TRUE(z.Tramo(14).Vacio());
    const std::vector<TRect> r = z.Rectangulos();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ((std::vector<std::int32_t>{r[0].Left, r[0].Top, r[0].Right, r[0].Bottom}),
              (std::vector<std::int32_t>{0, 10, 20, 13}));
    EXPECT_EQ(r[1].Top, 13);
    EXPECT_EQ(r[2].Left, 3);
    EXPECT_EQ(z.Area(), 60 + 2 + 509);
    const TRect l = z.Limites();
    EXPECT_EQ((std::vector<std::int32_t>{l.Left, l.Top, l.Right, l.Bottom}), (std::vector<std::int32_t>{0, 10, 512, 21}));

    TZonaFilas otra;
    otra.Anota(14, 1, 2);
    z.Une(otra);
    EXPECT_EQ(z.Tramo(14), (TTramo{1, 2}));
    z.Llena();
    EXPECT_TRUE(z.EstaLlena());
    EXPECT_EQ(z.Area(), 512 * 512);
}

// The line rule in the closed form the surface once evaluated at every step:
// step k of M along the major axis moves floor((2mk + M) / 2M) along the
// minor one, end left out. The surface now carries the quotient from step to
// step.
void LineaDeReferencia(std::vector<std::uint32_t>& p, std::int64_t x0, std::int64_t y0, std::int64_t x, std::int64_t y,
                       std::uint32_t color)
{
    const std::int64_t dx = x - x0, dy = y - y0;
    if (dx == 0 && dy == 0) return;
    const bool xMayor = std::abs(dx) >= std::abs(dy);
    const std::int64_t M = xMayor ? std::abs(dx) : std::abs(dy), m = xMayor ? std::abs(dy) : std::abs(dx);
    const std::int64_t sMayor = (xMayor ? dx : dy) > 0 ? 1 : -1, sMenor = (xMayor ? dy : dx) >= 0 ? 1 : -1;
    // Only the steps whose major coordinate is on the surface.
    const std::int64_t inicio = xMayor ? x0 : y0;
    const std::int64_t desde = std::max<std::int64_t>(0, sMayor > 0 ? -inicio : inicio - 511);
    const std::int64_t hasta = std::min<std::int64_t>(M - 1, sMayor > 0 ? 511 - inicio : inicio);
    for (std::int64_t k = desde; k <= hasta; ++k) {
        const std::int64_t mayor = inicio + sMayor * k;
        const std::int64_t menor =
            (xMayor ? y0 : x0) + sMenor * static_cast<std::int64_t>((static_cast<Entero128>(2 * m) * k + M) / (2 * M));
        const std::int64_t px = xMayor ? mayor : menor, py = xMayor ? menor : mayor;
        if (px >= 0 && px < 512 && py >= 0 && py < 512) p[static_cast<std::size_t>(py * 512 + px)] = color;
    }
}

TEST(LineaIncremental, SigueLaFormaCerradaYAnotaCadaPixelQueEscribe)
{
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::int32_t> cerca(-40, 551), lejos(-3000000, 3000000);
    std::uniform_int_distribution<int> clase(0, 3);
    TBitmap32 s;
    std::vector<std::uint32_t> esperado(kPixeles);
    for (int i = 0; i < 1500; ++i) {
        // Near the surface, far off it (the long walks that are skipped), and
        // at the 32-bit extremes.
        const auto punto = [&] {
            switch (clase(gen)) {
            case 0: return TPoint{lejos(gen), cerca(gen)};
            case 1: return TPoint{cerca(gen), i % 2 ? INT32_MIN : INT32_MAX};
            default: return TPoint{cerca(gen), cerca(gen)};
            }
        };
        const TPoint a = punto(), b = punto();
        s.Restaura(TFondo{});
        std::fill(esperado.begin(), esperado.end(), clBlanco32);
        s.PenColor = kColor;
        s.MoveTo(a.X, a.Y);
        s.LineTo(b.X, b.Y);
        LineaDeReferencia(esperado, a.X, a.Y, b.X, b.Y, kColor);
        ASSERT_EQ(std::memcmp(Pixeles(s), esperado.data(), kPixeles * 4), 0)
            << a.X << "," << a.Y << " -> " << b.X << "," << b.Y;
        for (std::int32_t y = 0; y < 512; ++y) {
            const TTramo t = s.ZonaEscrita().Tramo(y);
            const std::uint32_t* fila = esperado.data() + y * 512;
            // Every written pixel inside the row's span: none before it, none after.
            ASSERT_TRUE(std::find(fila, fila + std::clamp(t.Desde, 0, 512), kColor) == fila + std::clamp(t.Desde, 0, 512))
                << y << ": " << a.X << "," << a.Y << " -> " << b.X << "," << b.Y;
            ASSERT_TRUE(std::find(fila + std::max(t.Hasta, 0), fila + 512, kColor) == fila + 512)
                << y << ": " << a.X << "," << a.Y << " -> " << b.X << "," << b.Y;
        }
        EXPECT_TRUE(PlumaEn(s, b));
    }
}

// The metric's lines drawn as the program once drew them, one LineTo each.
void EjesConLineTo(TBitmap32& s, TMetrica metrica, const TMarco& marco)
{
    const std::int32_t C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    s.PenColor = clGrisEjes32;
    const auto horizontal = [&] { s.MoveTo(0, F); s.LineTo(512, F); };
    const auto vertical = [&] { s.MoveTo(C, 0); s.LineTo(C, 512); };
    switch (metrica) {
    case mCorreos: case mRadial: case mPuerta: horizontal(); vertical(); break;
    case mAscensor: case mTierraMar: horizontal(); break;
    case mTiraPerdida: vertical(); break;
    case mMeseta:
        s.MoveTo(C - 51, F - 51);
        s.LineTo(C - 51, F + 51);
        s.LineTo(C + 51, F + 51);
        s.LineTo(C + 51, F - 51);
        s.LineTo(C - 51, F - 51);
        break;
    default: break;
    }
}

TEST(EjesMetrica, LosRectangulosSonLasLineasDeSiempreYLaPlumaAcabaDondeEllas)
{
    TMarco marco = MarcoPorDefecto;
    for (bool semiplano : {false, true}) {
        for (int i = 0; i < NumeroDeMetricas; ++i) {
            const TMetrica m = static_cast<TMetrica>(i);
            marco = MarcoPorDefecto;
            if (semiplano) marco = MarcoSemiplano;
            TBitmap32 a, b;
            a.MoveTo(-7, 9);
            b.MoveTo(-7, 9);
            EjesConLineTo(a, m, marco);
            PintaEjesMetrica(b, m, marco);
            EXPECT_EQ(Distintos(a, b), "") << m << " " << semiplano;
            EXPECT_TRUE(MismaPluma(a, b)) << m << " " << semiplano;
            EXPECT_EQ(b.PenColor, clGrisEjes32);
        }
    }
}

// A redraw from scratch, as the program always did it: the background (or
// white) over the whole surface, the axes line by line, the figure, the
// markers.
void EscenaDesdeCero(const TContexto& contexto, TBitmap32& r, TMetrica m, TDibujaFigura dibuja, TTipoFigura tipo, TPoint inicial, TPoint final,
                     double radio, bool soloInicio, const TBitmap32* fondo)
{
    if (fondo)
        std::memcpy(r.Bits(), Pixeles(*fondo), kPixeles * 4);
    else
        r.Clear(clBlanco32);
    EjesConLineTo(r, m, contexto.marco);
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfSegmento:
        if (!soloInicio) dibuja(contexto.Sobre(r), inicial, final, tipo, radio);
        MarcaPunto(r, inicial);
        if (!soloInicio) MarcaPunto(r, final);
        break;
    case tfBolaFijadoRadio:
        if (radio > 0) dibuja(contexto.Sobre(r), final, final, tipo, radio);
        MarcaPunto(r, final);
        break;
    case tfLinea:
        if (!soloInicio) {
            dibuja(contexto.Sobre(r), inicial, final, tipo, radio);
            MarcaPunto(r, inicial);
            MarcaPunto(r, final);
        }
        break;
    }
}

using DanoTest = SuperficieTest<nullptr, nullptr>;

// Random sessions: presses and drags of every figure kind across the
// metrics, now and then a change of metric, an erase, a change of
// background or a write to it. After every redraw the surface must be the
// picture from scratch, and every pixel that changed since the previous
// redraw must lie in the zone the surface reports.
TEST_F(DanoTest, NingunPixelDeUnaFiguraAnteriorQuedaAtras)
{
    TBitmap32 fondos[2];
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            fondos[0].SetPixelClipped(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 0x10203 + y * 0x30201));
            fondos[1].SetPixelClipped(x, y, (x / 32 + y / 32) % 2 ? 0xFFEEDDCCu : 0xFF102030u);
        }
    std::vector<TMetrica> metricas;
    for (const TDescriptorMetrica& e : CatalogoMetricas)
        metricas.push_back(e.indice);

    for (std::uint32_t semilla : {1u, 2u, 3u, 4u}) {
        std::mt19937 gen(semilla);
        const auto azar = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
        TBitmap32 s, r;
        contexto.superficie = &s;
        TBitmap32 visto = s;  // the picture when the changed zone was last taken
        s.TomaZonaCambiada();
        // Seed 1 keeps to white; the others change background now and then.
        const TBitmap32* fondo = semilla == 1 ? nullptr : &fondos[0];
        TMetrica m = metricas[static_cast<std::size_t>(azar(static_cast<int>(metricas.size())))];
        TPoint p{256, 256}, q{256, 256};
        TTipoFigura tipo = tfSegmento;
        for (int paso = 0; paso < 70; ++paso) {
            std::ostringstream que;
            const int accion = azar(20);
            if (accion == 0) {
                m = metricas[static_cast<std::size_t>(azar(static_cast<int>(metricas.size())))];
                que << "metric ";
            } else if (accion == 1) {
                s.Clear(clBlanco32);  // the window's erase
                PintaEjesMetrica(s, m, marco);
                que << "erase ";
            } else if (accion == 2 && semilla != 1) {
                fondo = azar(3) == 0 ? nullptr : &fondos[azar(2)];
                que << "background ";
            } else if (accion == 3 && semilla != 1) {
                fondos[0].FillRectS(azar(512), azar(512), azar(512) + 40, azar(512) + 40, 0xFF808000u + paso);
                que << "background written ";
            }
            const TDescriptorMetrica& e = CatalogoMetricas[m];
            contexto = ContextoDeMetrica(e.indice, contexto.ColorFigura, contexto.superficie);

            // A press, or a move: mostly short, as in a drag, now and then anywhere.
            bool soloInicio = false;
            if (azar(6) == 0) {
                p = q = {azar(512), azar(512)};
                tipo = static_cast<TTipoFigura>(azar(4));
                contexto.ColorFigura = 0xFF000000u | static_cast<std::uint32_t>(gen() & 0xFEFEFEu);
                soloInicio = true;
            } else if (azar(4) == 0) {
                q = {azar(512), azar(512)};
            } else {
                q = {std::clamp(q.X + azar(41) - 20, 0, 511), std::clamp(q.Y + azar(41) - 20, 0, 511)};
            }
            const double radio = tipo == tfBolaFijadoRadio ? 0.25 * azar(12) : e.distanciaPixel(marco, p, q);
            que << "metric " << m << " kind " << tipo << " p " << p.X << "," << p.Y << " q " << q.X << "," << q.Y
                << " r " << radio << (soloInicio ? " press" : "") << (fondo ? " over a raster" : "");

            TPoint inicial = p;
            DibujaEscena(contexto, m, e.dibuja, tipo, inicial, q, radio, soloInicio, fondo);
            EscenaDesdeCero(contexto, r, m, e.dibuja, tipo, p, q, radio, soloInicio, fondo);
            ASSERT_EQ(Distintos(s, r), "") << "seed " << semilla << " step " << paso << ": " << que.str();

            const TZonaFilas cambiada = s.TomaZonaCambiada();
            for (std::size_t k = 0; k < kPixeles; ++k) {
                if (Pixeles(s)[k] == Pixeles(visto)[k]) continue;
                const TTramo t = cambiada.Tramo(static_cast<std::int32_t>(k / 512));
                const std::int32_t x = static_cast<std::int32_t>(k % 512);
                ASSERT_TRUE(x >= t.Desde && x < t.Hasta)
                    << "changed outside the zone at " << x << "," << k / 512 << ", seed " << semilla << " step "
                    << paso << ": " << que.str();
            }
            std::memcpy(visto.Bits(), Pixeles(s), kPixeles * 4);
        }
    }
}

TEST_F(DanoTest, UnRedibujoPequenoSoloTocaSuZonaYLaAnterior)
{
    contexto = ContextoDeMetrica(mEuclidea, contexto.ColorFigura, contexto.superficie);
    const TDibujaFigura dibuja = CatalogoMetricas[mEuclidea].dibuja;
    TPoint p{100, 100};
    DibujaEscena(contexto, mCorreos, dibuja, tfSegmento, p, {140, 130}, 1, false);
    s.TomaZonaCambiada();
    DibujaEscena(contexto, mCorreos, dibuja, tfSegmento, p, {150, 100}, 1, false);
    const TZonaFilas z = s.TomaZonaCambiada();
    // The old segment's rows and the markers', nothing more: the axes were
    // never touched.
    EXPECT_EQ(z.Limites().Top, 97);
    EXPECT_EQ(z.Limites().Bottom, 133);
    EXPECT_LE(z.Limites().Right, 153);
    EXPECT_LT(z.Area(), 2000);
    s.Restaura(FondoMetrica(mCorreos, marco));
    EXPECT_TRUE(s.ZonaEscrita().EstaVacia());
    EXPECT_EQ(s.Pixel(120, 100), clBlanco32);
    EXPECT_EQ(s.Pixel(256, 100), clGrisEjes32);
}

TEST_F(DanoTest, UnCuadranteQueSeMueveUnPixelCambiaPocoMasQueUnaColumna)
{
    // A taxi line fills about half the surface; a move of one pixel moves
    // one edge of its quadrants. Only that column and the markers change.
    contexto = ContextoDeMetrica(mTaxi, contexto.ColorFigura, contexto.superficie);
    const TDibujaFigura dibuja = CatalogoMetricas[mTaxi].dibuja;
    TPoint p{200, 180};
    DibujaEscena(contexto, mTaxi, dibuja, tfLinea, p, {214, 190}, contexto.DistanciaPixelActual(p, {214, 190}), false);
    s.TomaZonaCambiada();
    DibujaEscena(contexto, mTaxi, dibuja, tfLinea, p, {215, 190}, contexto.DistanciaPixelActual(p, {215, 190}), false);
    EXPECT_GT(Cuenta(kColor), 100000);
    EXPECT_LT(s.TomaZonaCambiada().Area(), 3000);
}

TEST_F(DanoTest, UnFondoNuevoOEscritoSeRestauraEntero)
{
    TBitmap32 fondo;
    fondo.Clear(0xFF112233u);
    s.Restaura(TFondo{&fondo});
    EXPECT_EQ(Cuenta(0xFF112233u), 512 * 512);
    fondo.SetPixelClipped(5, 5, 0xFF445566u);  // written: its version changes
    s.Restaura(TFondo{&fondo});
    EXPECT_EQ(s.Pixel(5, 5), 0xFF445566u);
    EXPECT_TRUE(s.TomaZonaCambiada().EstaLlena());
    const std::uint64_t v = fondo.Version();
    EXPECT_EQ(fondo.Version(), v);  // reading does not change it
    EXPECT_EQ(fondo.Pixel(5, 5), 0xFF445566u);
    EXPECT_EQ(fondo.Version(), v);
    TBitmap32 copia = fondo;
    EXPECT_NE(copia.Version(), v);
}

// A rectangle filled over rows that wait to be restored needs none of what
// it covers restored; what it leaves uncovered, beside it, above and below,
// must come back exactly. Each case fills a new rectangle over an old one in
// another relation; the background is a pattern and the axes cross both.
TEST_F(DanoTest, UnRectanguloSobreFilasPorRestaurarDejaElRestoLimpio)
{
    TBitmap32 fondo;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) fondo.PixelRow(y)[x] = 0xFF000000u | static_cast<TColor32>(x * 977 + y * 131);
    const TFondo limpio = FondoMetrica(mCorreos, marco, &fondo);  // lines on row and column 256
    const TRect viejo{100, 240, 300, 270};
    struct TCaso {
        const char* nombre;
        TRect nuevo;
    };
    const TCaso casos[] = {
        {"lo cubre", {50, 230, 350, 280}},   {"por la izquierda", {50, 240, 200, 270}},
        {"por la derecha", {200, 250, 350, 260}}, {"dentro", {150, 245, 250, 265}},
        {"aparte", {400, 240, 450, 270}},    {"filas a medias", {120, 260, 400, 300}},
        {"una columna", {256, 0, 257, 512}}, {"nada", {10, 10, 10, 20}},
    };
    const auto esperado = [&](const TRect& r, int x, int y) {
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return 0xFF00AA00u;
        if (x == 256 || y == 256) return clGrisEjes32;
        return Pixeles(fondo)[y * 512 + x];
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TBitmap32 t;
        t.Restaura(limpio);
        t.FillRectS(viejo, 0xFFAA0000u);
        t.MoveTo(0, 300);
        t.LineTo(511, 250);  // an old line across the rows below and beside
        t.Restaura(limpio);
        t.FillRectS(c.nuevo, 0xFF00AA00u);
        const TBitmap32 copia = t;  // a copy reads what waits, restored
        int malos = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                malos += t.Pixel(x, y) != esperado(c.nuevo, x, y);
                malos += copia.Pixel(x, y) != esperado(c.nuevo, x, y);
            }
        EXPECT_EQ(malos, 0);
    }
}

// Random writes of every kind, restores and reads against a plain array of
// pixels: a rectangle filled again in the colour it already has must still
// come out right after any write or restore that touched it in between, and
// every pixel that changed must lie in the zone reported as changed.
// Rectangles repeat, move by a pixel or cover whole rows, in two colours, so
// that refills of the same colour are common.
TEST_F(DanoTest, RellenarOtraVezDelMismoColorDaLoMismoQueUnaMatrizSencilla)
{
    TBitmap32 fondo;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) fondo.PixelRow(y)[x] = 0xFF000000u | static_cast<TColor32>(x * 977 + y * 131);
    const TFondo limpios[] = {FondoMetrica(mCorreos, marco, &fondo), FondoMetrica(mCorreos, marco, nullptr), TFondo{}};
    const auto limpio = [&](const TFondo& f, int x, int y) {
        TColor32 c = f.raster ? Pixeles(*f.raster)[y * 512 + x] : clBlanco32;
        for (int i = 0; i < f.numLineas; ++i) {
            const TRect& r = f.lineas[i];
            if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) c = f.colorLineas;
        }
        return c;
    };
    constexpr TColor32 kColores[] = {0xFF00AA00u, 0xFFAA0000u};
    std::mt19937 azar(20261215);
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    for (int sesion = 0; sesion < 40; ++sesion) {
        SCOPED_TRACE(sesion);
        TBitmap32 t;
        std::vector<TColor32> m(kPixeles, clBlanco32);
        t.TomaZonaCambiada();
        std::vector<TColor32> visto = m;  // the picture when the changed zone was last taken
        const auto rellena = [&](TRect r, TColor32 c) {
            for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, 512); ++y)
                for (int x = std::max(r.Left, 0); x < std::min(r.Right, 512); ++x) m[y * 512 + x] = c;
        };
        const TFondo* f = &limpios[sesion % 3];
        TRect ultimo{100, 100, 300, 300};
        std::string traza;
        for (int paso = 0; paso < 150; ++paso) {
            const int op = entre(0, 9);
            traza += std::to_string(op) + " ";
            if (op <= 3) {  // a rectangle: the last one, moved by a pixel, whole rows or anywhere
                TRect r = ultimo;
                switch (entre(0, 4)) {
                case 0: break;
                case 1: r.Left += entre(-1, 1), r.Right += entre(-1, 1), r.Top += entre(-1, 1); break;
                case 2: r = {0, entre(-5, 300), 512, entre(200, 520)}; break;
                case 3: r = {entre(-10, 500), entre(-10, 500), entre(0, 530), entre(0, 530)}; break;
                case 4: r = {entre(0, 511), entre(0, 511), 0, 0}, r.Right = r.Left + entre(0, 3), r.Bottom = r.Top + entre(0, 200); break;
                }
                ultimo = r;
                const TColor32 c = kColores[entre(0, 1)];
                t.FillRectS(r, c);
                rellena(r, c);
            } else if (op == 4) {  // a redraw begins: back to the clean picture
                if (entre(0, 9) == 0) f = &limpios[entre(0, 2)];
                t.Restaura(*f);
                for (int y = 0; y < 512; ++y)
                    for (int x = 0; x < 512; ++x) m[y * 512 + x] = limpio(*f, x, y);
            } else if (op == 5) {  // a few pixels through a row
                const int y = entre(0, 511), a = entre(0, 511), b = std::min(512, a + entre(1, 40));
                TColor32* fila = t.PixelRow(y, a, b);
                for (int x = a; x < b; x += entre(1, 8)) fila[x] = m[y * 512 + x] = 0xFF0000FFu;
            } else if (op == 6) {
                const int x = entre(-2, 513), y = entre(-2, 513);
                t.SetPixelClipped(x, y, 0xFF00FFFFu);
                if (x >= 0 && x < 512 && y >= 0 && y < 512) m[y * 512 + x] = 0xFF00FFFFu;
            } else if (op == 7) {  // a line; its pixels taken from the same line on a blank surface
                const TPoint a{entre(-50, 560), entre(-50, 560)}, b{entre(-50, 560), entre(-50, 560)};
                TBitmap32 sola;
                for (TBitmap32* u : {&t, &sola}) {
                    u->PenColor = 0xFF123456u;
                    u->MoveTo(a.X, a.Y);
                    u->LineTo(b.X, b.Y);
                }
                for (std::size_t i = 0; i < kPixeles; ++i)
                    if (Pixeles(sola)[i] == 0xFF123456u) m[i] = 0xFF123456u;
            } else if (op == 8) {  // a zone of the raster
                const TRect r{entre(0, 500), entre(0, 500), 0, 0};
                const TRect z{r.Left, r.Top, std::min(512, r.Left + entre(1, 30)), std::min(512, r.Top + entre(1, 30))};
                std::uint32_t* bits = t.BitsZona(z);
                for (int y = z.Top; y < z.Bottom; ++y)
                    for (int x = z.Left; x < z.Right; x += 3) bits[y * 512 + x] = m[y * 512 + x] = 0xFFFF00FFu;
            } else {  // a look at what changed, then at the picture
                const TZonaFilas cambiada = t.TomaZonaCambiada();
                for (std::size_t k = 0; k < kPixeles; ++k) {
                    const TTramo z = cambiada.Tramo(static_cast<std::int32_t>(k / 512));
                    const std::int32_t x = static_cast<std::int32_t>(k % 512);
                    ASSERT_TRUE(m[k] == visto[k] || (x >= z.Desde && x < z.Hasta))
                        << "changed outside the zone at " << x << "," << k / 512 << " after " << traza;
                }
                visto = m;
                ASSERT_EQ(std::memcmp(Pixeles(t), m.data(), kPixeles * 4), 0) << "after " << traza;
            }
        }
        ASSERT_EQ(std::memcmp(Pixeles(t), m.data(), kPixeles * 4), 0) << "after " << traza;
        const TBitmap32 copia = t;
        ASSERT_EQ(std::memcmp(Pixeles(copia), m.data(), kPixeles * 4), 0);
    }
}

// A polygon drawn as the surface always drew it: the whole path filled and
// outlined by QPainter.
void PoligonoEntero(TBitmap32& s, const std::vector<TPoint>& v, TColor32 contorno, TColor32 relleno)
{
    QImage imagen(reinterpret_cast<uchar*>(s.Bits()), 512, 512, 2048, QImage::Format_ARGB32_Premultiplied);
    QPainterPath camino;
    camino.setFillRule(Qt::OddEvenFill);
    camino.moveTo(v[0].X, v[0].Y);
    for (std::size_t i = 1; i < v.size(); ++i) camino.lineTo(v[i].X, v[i].Y);
    camino.closeSubpath();
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.fillPath(camino, QColor::fromRgba(relleno));
    QPen pluma(QColor::fromRgba(contorno), 1.0);
    pluma.setJoinStyle(Qt::MiterJoin);
    pintor.strokePath(camino, pluma);
}

// Polygons reaching far off the surface have their fill cut to a box round
// it: diamonds of every size and place (the taxi and elevator balls), cut or
// not, and shapes the cut must leave alone, over a background that shows the
// blending, must come out as the whole path drew them.
TEST(Poligono, ElRellenoRecortadoEsElDelCaminoEntero)
{
    std::mt19937 gen(31);
    std::uniform_int_distribution<std::int32_t> c(-300, 811), h(0, 1200), u(0, 511);
    TBitmap32 s, r;
    std::vector<std::uint32_t> fondo(kPixeles);  // a background that shows the blending
    for (std::size_t i = 0; i < kPixeles; ++i) fondo[i] = 0xFF000000u | static_cast<std::uint32_t>((i % 512) * 977 + (i / 512) * 131);
    for (int k = 0; k < 700; ++k) {
        const TPoint p{c(gen), c(gen)};
        const std::int32_t hx = h(gen), hy = k % 5 == 0 ? h(gen) : hx;
        std::vector<TPoint> v = {{p.X + hx, p.Y}, {p.X, p.Y + hy}, {p.X - hx, p.Y}, {p.X, p.Y - hy}};
        if (k % 7 == 0) v = {{u(gen), u(gen)}, {c(gen), c(gen)}, {c(gen), c(gen)}};  // any triangle
        if (k % 11 == 0) v = {{p.X - hx, p.Y}, {p.X + hx, p.Y}, {p.X + hx + 3, p.Y + 2}};  // a flat side
        const TColor32 color = 0xFF000000u | static_cast<std::uint32_t>(gen() & 0xFFFFFFu);
        for (TBitmap32* t : {&s, &r}) std::copy(fondo.begin(), fondo.end(), t->Bits());
        TPolygon32 poligono(true);
        for (const TPoint& q : v) poligono.AddPixel(q);
        poligono.Draw(s, color, color);
        PoligonoEntero(r, v, color, color);
        ASSERT_EQ(Distintos(s, r), "") << "polygon " << k << " centre " << p.X << "," << p.Y << " " << hx << "x" << hy;
    }
}

// Tall polygons of 45-degree and axis-parallel edges have their fill drawn
// in strips of whole rows: the chess segments (parallelograms p, p + (o, o),
// q, q - (o, o)) from corner to corner, along the edges and the axes, short
// and long, with the sum of the offsets odd (not 45 degrees: filled whole)
// and even, over a background that shows the blending, in opaque, translucent
// and two-colour paints, must come out as the whole path drew them, every pixel.
TEST(Poligono, ElRellenoEnFranjasEsElDelCaminoEntero)
{
    struct TPar {
        TPoint p, q;
    };
    std::vector<TPar> pares = {{{3, 500}, {508, 8}}, {{3, 500}, {509, 8}}, {{0, 511}, {511, 0}}, {{0, 0}, {511, 511}},
                               {{511, 0}, {0, 511}}, {{40, 470}, {480, 60}}, {{100, 256}, {256, 420}},
                               {{256, 0}, {256, 511}}, {{0, 256}, {511, 256}}, {{5, 5}, {5, 500}},
                               {{200, 180}, {214, 190}}, {{0, 63}, {64, 0}}, {{0, 64}, {64, 0}}, {{0, 65}, {65, 0}},
                               {{10, 10}, {140, 140}}, {{511, 511}, {0, 0}}};
    std::mt19937 gen(37);
    std::uniform_int_distribution<std::int32_t> u(0, 511);
    for (int k = 0; k < 120; ++k) pares.push_back({{u(gen), u(gen)}, {u(gen), u(gen)}});
    struct TPintura {
        TColor32 contorno, relleno;
    };
    const TPintura pinturas[] = {{0xFF3366CCu, 0xFF3366CCu}, {0xFF000000u, 0x80FF0000u}, {0x00000000u, 0xFF00AA00u}};
    TBitmap32 s, r;
    std::vector<std::uint32_t> fondo(kPixeles);
    for (std::size_t i = 0; i < kPixeles; ++i) fondo[i] = 0xFF000000u | static_cast<std::uint32_t>((i % 512) * 977 + (i / 512) * 131);
    for (const TPar& par : pares)
        for (const TPintura& c : pinturas) {
            const TPoint p = par.p, q = par.q;
            const std::int32_t o = static_cast<std::int32_t>(((std::int64_t{q.X} + q.Y) - p.X - p.Y) / 2);
            const std::vector<TPoint> v = {p, {p.X + o, p.Y + o}, q, {q.X - o, q.Y - o}};
            for (TBitmap32* t : {&s, &r}) std::copy(fondo.begin(), fondo.end(), t->Bits());
            TPolygon32 poligono(true);
            for (const TPoint& w : v) poligono.AddPixel(w);
            poligono.Draw(s, c.contorno, c.relleno);
            PoligonoEntero(r, v, c.contorno, c.relleno);
            ASSERT_EQ(Distintos(s, r), "") << "p " << p.X << "," << p.Y << " q " << q.X << "," << q.Y << " fill "
                                           << std::hex << c.relleno;
        }
}

// A polygon drawn again over the same pixels elsewhere on the surface is
// copied from the stamp of the last one: it must be what QPainter draws there,
// at every place a stamp applies (the zone, vertices plus four pixels, on
// the surface), for diamonds of the balls' sizes, other shapes, translucent
// fills, outlines of another colour, and two backgrounds.
TEST(Poligono, ElSelloEsElDibujoDeQPainterEnCadaSitio)
{
    struct TForma {
        std::vector<TPoint> v;  // around (0, 0)
        std::int32_t paso;      // every paso-th place in both directions
    };
    const TForma formas[] = {
        {{{51, 0}, {0, 51}, {-51, 0}, {0, -51}}, 4},  // the taxi ball of radius 1
        {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 11},
        {{{2, 0}, {0, 5}, {-2, 0}, {0, -5}}, 11},
        {{{128, 0}, {0, 128}, {-128, 0}, {0, -128}}, 9},
        {{{0, -9}, {17, 5}, {-6, 23}}, 13},
        {{{-20, -20}, {20, -20}, {0, 0}, {20, 20}, {-20, 20}}, 13},  // not convex
    };
    struct TColores {
        TColor32 contorno, relleno, fondo;
    };
    const TColores colores[] = {{0xFF3366CCu, 0xFF3366CCu, clBlanco32},
                                {0xFF3366CCu, 0xFF00AA00u, clBlanco32},  // only the fill differs
                                {0xFF000000u, 0x80FF0000u, 0xFF204060u},
                                {0x00000000u, 0xFF00AA00u, clBlanco32}};
    TBitmap32 s, r;
    for (const TForma& f : formas)
        for (const TColores& c : colores) {
            s.Clear(c.fondo);
            r.Clear(c.fondo);
            std::int32_t alcance = 0;
            for (const TPoint& q : f.v) alcance = std::max({alcance, std::abs(q.X), std::abs(q.Y)});
            const std::int32_t borde = alcance + 5;  // the zone on the surface, and a pixel more
            int malos = 0;
            for (std::int32_t y = borde; y < 512 - borde; y += f.paso)
                for (std::int32_t x = borde; x < 512 - borde; x += f.paso) {
                    std::vector<TPoint> v;
                    TPolygon32 poligono(true);
                    for (const TPoint& q : f.v) {
                        v.push_back({x + q.X, y + q.Y});
                        poligono.AddPixel(v.back());
                    }
                    poligono.Draw(s, c.contorno, c.relleno);
                    PoligonoEntero(r, v, c.contorno, c.relleno);
                    const TRect zona{x - borde, y - borde, x + borde + 1, y + borde + 1};
                    for (std::int32_t fila = zona.Top; fila < zona.Bottom; ++fila)
                        malos += std::memcmp(Pixeles(s) + fila * 512 + zona.Left, Pixeles(r) + fila * 512 + zona.Left,
                                             static_cast<std::size_t>(zona.Right - zona.Left) * 4) != 0;
                    s.FillRectS(zona, c.fondo);
                    r.FillRectS(zona, c.fondo);
                }
            EXPECT_EQ(malos, 0) << f.v.size() << " vertices, reaching " << alcance << ", fill " << std::hex << c.relleno;
        }
}

}  // namespace
