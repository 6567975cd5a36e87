#include "plane/surface.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "plane/fill.h"
#include "plane/polygon.h"

namespace {

constexpr std::int64_t kLado = 512;
__extension__ typedef __int128 Entero128;  // 2m*k may pass 2^63 for 32-bit coordinates

// Clamps a half-open range [a, b) of columns or rows to the surface.
void RecortaRango(std::int64_t& a, std::int64_t& b)
{
    a = std::clamp<std::int64_t>(a, 0, kLado);
    b = std::clamp<std::int64_t>(b, 0, kLado);
}

}  // namespace

TBitmap32::TBitmap32() : scratchRow_(Ancho, clBlanco32) {}

namespace {

// The bit of a colour among TBitmap32::kBitsColores (14 bits of a
// multiplicative hash: the ~260 colours of a map picture leave ~1.6% of
// the others looking present).
[[gnu::always_inline]] inline std::uint32_t BitDeColor(TColor32 c) { return (c * 2654435761u) >> 18; }

}  // namespace

bool TBitmap32::PuedeTenerColor(TColor32 color) const
{
    static_assert(kBitsColores == 1 << 14);
    const TColor32* p = Bits();  // settled first: the version is the pixels'
    const std::uint64_t version = Version();
    if (!colores_) colores_ = std::make_unique<TColoresPresentes>(TColoresPresentes{{}, 0});
    if (colores_->version != version) {
        std::uint64_t* bits = colores_->bits;
        std::fill(bits, bits + kBitsColores / 64, std::uint64_t{0});
        for (std::size_t i = 0; i < TRaster::Pixeles; ++i) {
            const std::uint32_t b = BitDeColor(p[i]);
            bits[b >> 6] |= std::uint64_t{1} << (b & 63);
        }
        colores_->version = version;
    }
    const std::uint32_t b = BitDeColor(color);
    return (colores_->bits[b >> 6] >> (b & 63) & 1) != 0;
}

TBitmap32::TBitmap32(const TBitmap32& otra)
    : PenColor(otra.PenColor), raster_((otra.Asienta(), otra.raster_)), scratchRow_(otra.scratchRow_), pen_(otra.pen_)
{
}

TBitmap32& TBitmap32::operator=(const TBitmap32& otra)
{
    if (this == &otra) return *this;
    PenColor = otra.PenColor;
    otra.Asienta();
    restaurador_.SinPendiente();  // every pixel is overwritten
    solidos_.Olvida();
    std::memcpy(raster_.Datos(), otra.raster_.Datos(), TRaster::Pixeles * sizeof(TColor32));
    scratchRow_ = otra.scratchRow_;
    pen_ = otra.pen_;
    AnotaTodo();
    return *this;
}

void TBitmap32::Clear(TColor32 color)
{
    restaurador_.SinPendiente();  // every pixel is overwritten
    solidos_.Olvida();
    LlenaPixeles(raster_.Datos(), TRaster::Pixeles, color);
    AnotaTodo();
}

void TBitmap32::FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor32 color)
{
    assert((x1 >= x2 || y1 >= y2 || (x1 >= 0 && y1 >= 0 && x2 <= Ancho && y2 <= Alto)) &&
           "FillRect outside the surface");
    FillRectS(x1, y1, x2, y2, color);
}

void TBitmap32::FillRectS(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor32 color)
{
    std::int64_t a = x1, b = x2, c = y1, d = y2;
    RecortaRango(a, b);
    RecortaRango(c, d);
    if (a >= b || c >= d) return;
    // What waits beside the rectangle may go on waiting.
    if (restaurador_.HayPendiente())
        for (std::int64_t y = c; y < d; ++y)
            restaurador_.Cubre(static_cast<std::int32_t>(y), static_cast<std::int32_t>(a), static_cast<std::int32_t>(b),
                               Piezas());
    libros_.EscribeSinCambio(a, c, b, d);
    libros_.Toca();
    const TTramo nuevo{static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)};
    const bool sinSolidos = solidos_.Ninguno(c, d);
    const bool enBloque = sinSolidos && a == 0 && b == kLado;  // whole rows, none known: one run
    if (enBloque) LlenaPixeles(raster_.Fila(static_cast<std::int32_t>(c)), static_cast<std::size_t>((d - c) * kLado), color);
    for (std::int64_t y = c; y < d; ++y) {
        TColor32* fila = raster_.Fila(static_cast<std::int32_t>(y));
        TTramo& s = solidos_.Tramo(y);
        if (!sinSolidos && !s.Vacio() && solidos_.Color(y) == color && s.Desde <= b && s.Hasta >= a) {
            // Already this colour, or next to it: only the rest is written.
            if (a < s.Desde) LlenaPixeles(fila + a, static_cast<std::size_t>(s.Desde - a), color);
            if (s.Hasta < b) LlenaPixeles(fila + s.Hasta, static_cast<std::size_t>(b - s.Hasta), color);
            if (a < s.Desde || s.Hasta < b)
                libros_.Cambia(static_cast<std::int32_t>(y), a < s.Desde ? nuevo.Desde : s.Hasta,
                               s.Hasta < b ? nuevo.Hasta : s.Desde);
            s = {std::min(s.Desde, nuevo.Desde), std::max(s.Hasta, nuevo.Hasta)};
            continue;
        }
        if (!enBloque) LlenaPixeles(fila + a, static_cast<std::size_t>(b - a), color);
        libros_.Cambia(static_cast<std::int32_t>(y), nuevo.Desde, nuevo.Hasta);
        s = nuevo;
        solidos_.Color(y) = color;
    }
    solidos_.Incluye(static_cast<std::int32_t>(c), static_cast<std::int32_t>(d));
}

TColor32* TBitmap32::PixelRow(std::int32_t y)
{
    assert(y >= 0 && y < Alto && "PixelRow outside the surface");
    if (y < 0 || y >= Alto) return scratchRow_.data();
    AnotaFila(y, 0, Ancho);
    return raster_.Fila(y);
}

TColor32* TBitmap32::PixelRow(std::int32_t y, std::int32_t desde, std::int32_t hasta)
{
    assert(y >= 0 && y < Alto && "PixelRow outside the surface");
    if (y < 0 || y >= Alto) return scratchRow_.data();
    AnotaFila(y, desde, hasta);
    return raster_.Fila(y);
}

const TColor32* TBitmap32::PixelRow(std::int32_t y) const
{
    assert(y >= 0 && y < Alto && "PixelRow outside the surface");
    if (y < 0 || y >= Alto) return scratchRow_.data();
    if (restaurador_.HayPendiente()) restaurador_.AsientaFila(y, Piezas());
    return raster_.Fila(y);
}

[[gnu::always_inline]] inline void TBitmap32::EscribePixel(std::int32_t x, std::int32_t y, TColor32 color)
{
    if (x >= 0 && x < Ancho && y >= 0 && y < Alto) {
        if (restaurador_.HayPendiente()) restaurador_.AsientaFila(y, Piezas());
        if (solidos_.Hay()) solidos_.Descubre(y, std::int64_t{y} + 1, x, std::int64_t{x} + 1);
        raster_.Fila(y)[x] = color;
        libros_.EscribePixel(x, y);
        libros_.Toca();
    }
}

void TBitmap32::SetPixelClipped(std::int32_t x, std::int32_t y, TColor32 color)
{
    libros_.EscribeSueltos();
    EscribePixel(x, y, color);
}

void TBitmap32::SetPixelsClipped(const TPoint* pixeles, std::size_t n, TColor32 color)
{
    libros_.EscribeSueltos();
    for (std::size_t i = 0; i < n; ++i) EscribePixel(pixeles[i].X, pixeles[i].Y, color);
}

void TBitmap32::SetPixelsFila(std::int32_t y, const std::int32_t* x, std::size_t n, TColor32 color)
{
    assert(y >= 0 && y < Alto && (n == 0 || (x[0] >= 0 && x[n - 1] < Ancho)) && "SetPixelsFila outside the surface");
    if (n == 0) return;
    if (restaurador_.HayPendiente()) restaurador_.AsientaFila(y, Piezas());
    TColor32* fila = raster_.Fila(y);
    if (solidos_.Hay() && !solidos_.Ninguno(y, std::int64_t{y} + 1)) {
        // Each pixel cuts the row's one-colour span as its own write would.
        for (std::size_t i = 0; i < n; ++i) {
            const TTramo& t = solidos_.Tramo(y);
            if (x[i] >= t.Desde && x[i] < t.Hasta) solidos_.Descubre(y, std::int64_t{y} + 1, x[i], std::int64_t{x[i]} + 1);
        }
    }
    for (std::size_t i = 0; i < n; ++i) fila[x[i]] = color;
    libros_.EscribePixelesFila(y, x, n);
}

std::uint32_t* TBitmap32::Bits()
{
    AnotaTodo();
    return raster_.Datos();
}

std::uint32_t* TBitmap32::BitsZona(const TRect& r)
{
    Anota(r.Left, r.Top, r.Right, r.Bottom);
    return raster_.Datos();
}

void TBitmap32::Restaura(const TFondo& fondo)
{
    assert(fondo.raster != this && "a surface cannot be its own background");
    const std::uint64_t version = fondo.raster ? fondo.raster->Version() : 0;
    // The background's pixels, settled now: it stays unwritten while this
    // surface restores from it.
    const TColor32* pixelesFondo = fondo.raster ? fondo.raster->Bits() : nullptr;
    libros_.Toca();
    restaurador_.Restaura(fondo, version, pixelesFondo, Piezas());
    libros_.VaciaBloques();  // the restorer took the written zone; its blocks go with it
}

void TBitmap32::Asienta() const { restaurador_.Asienta(Piezas()); }

TZonaFilas TBitmap32::TomaZonaCambiada()
{
    Asienta();
    return libros_.TomaCambiada();
}

void TBitmap32::MoveTo(std::int32_t x, std::int32_t y) { pen_ = {x, y}; }

void TBitmap32::LineTo(std::int32_t x, std::int32_t y)
{
    const std::int64_t x0 = pen_.X, y0 = pen_.Y;
    pen_ = {x, y};
    libros_.EscribeSueltos();
    const std::int64_t dx = std::int64_t{x} - x0, dy = std::int64_t{y} - y0;
    if (dx == 0 && dy == 0) return;

    // Bresenham from the pen towards (x, y): the major axis is the longer one
    // (x on a tie); M steps are written, k = 0..M-1, the end pixel being step M.
    // The error term e = 2m - M, tested e >= 0 before each minor advance, gives
    // after k steps the minor offset floor((2mk + M) / 2M), which lets the
    // steps off the surface be skipped instead of walked (coordinates may be
    // anywhere in 32 bits). Straight runs are the case m = 0 of the same rule.
    const bool xMayor = std::abs(dx) >= std::abs(dy);
    const std::int64_t M = xMayor ? std::abs(dx) : std::abs(dy);
    const std::int64_t m = xMayor ? std::abs(dy) : std::abs(dx);
    const std::int64_t sMayor = (xMayor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t sMenor = (xMayor ? dy : dx) >= 0 ? 1 : -1;
    const std::int64_t inicioMayor = xMayor ? x0 : y0;
    const std::int64_t inicioMenor = xMayor ? y0 : x0;

    // Steps whose major coordinate lies in 0..511.
    std::int64_t kDesde, kHasta;  // inclusive
    if (sMayor > 0) {
        kDesde = -inicioMayor;
        kHasta = kLado - 1 - inicioMayor;
    } else {
        kDesde = inicioMayor - (kLado - 1);
        kHasta = inicioMayor;
    }
    kDesde = std::max<std::int64_t>(kDesde, 0);
    kHasta = std::min<std::int64_t>(kHasta, M - 1);

    if (kDesde > kHasta) return;
    libros_.Toca();
    if (restaurador_.HayPendiente()) {  // the rows the steps can reach, restored first
        const std::int64_t a = xMayor ? inicioMenor : inicioMayor + sMayor * kDesde;
        const std::int64_t b = xMayor ? std::int64_t{y} : inicioMayor + sMayor * kHasta;
        restaurador_.AsientaFilas(std::min(a, b), std::max(a, b) + 1, Piezas());
    }
    if (solidos_.Hay())  // the box of the line holds every pixel it writes
        solidos_.Descubre(std::min(y0, std::int64_t{y}), std::max(y0, std::int64_t{y}) + 1, std::min(x0, std::int64_t{x}),
                 std::max(x0, std::int64_t{x}) + 1);

    // The quotient n and remainder r of (2mk + M) / 2M, worked out once at
    // kDesde (the product may need 128 bits; at k = 0, the usual start on the
    // surface, they are 0 and M) and then carried from step to step: each
    // step adds 2m <= 2M to the dividend, so n grows by at most one. Every
    // quantity is non-negative and below 2^35 after the start.
    const std::int64_t dosM = 2 * M, dosm = 2 * m;
    std::int64_t n = 0, r = M;
    if (kDesde > 0) {
        const Entero128 dividendo = static_cast<Entero128>(dosm) * kDesde + M;
        n = static_cast<std::int64_t>(dividendo / dosM);
        r = static_cast<std::int64_t>(dividendo - static_cast<Entero128>(n) * dosM);
    }
    // One loop for each major axis, so that neither asks at every step which
    // coordinate is which.
    const TColor32 color = PenColor;
    TColor32* const pixeles = raster_.Datos();
    const auto recorre = [&](auto xEsMayor) {
        std::int64_t mayor = inicioMayor + sMayor * kDesde, menor = inicioMenor + sMenor * n;
        for (std::int64_t k = kDesde; k <= kHasta; ++k, mayor += sMayor) {
            if (menor >= 0 && menor < kLado) {
                const std::int32_t px = static_cast<std::int32_t>(xEsMayor ? mayor : menor);
                const std::int32_t py = static_cast<std::int32_t>(xEsMayor ? menor : mayor);
                pixeles[static_cast<std::size_t>(py) * Ancho + static_cast<std::size_t>(px)] = color;
                libros_.EscribePixel(px, py);
            }
            r += dosm;
            if (r >= dosM) {
                r -= dosM;
                menor += sMenor;
            }
        }
    };
    if (xMayor)
        recorre(std::true_type{});
    else
        recorre(std::false_type{});
}

TBitmap32::~TBitmap32() = default;

TSelloPoligono& TBitmap32::Sello()
{
    if (!sello_) sello_ = std::make_unique<TSelloPoligono>();
    return *sello_;
}
