#include "plane/surface.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "plane/fill.h"

namespace {

constexpr std::int64_t kLado = 512;
__extension__ typedef __int128 Entero128;  // 2m*k may pass 2^63 for 32-bit coordinates

// Clamps a half-open range [a, b) of columns or rows to the surface.
void RecortaRango(std::int64_t& a, std::int64_t& b)
{
    a = std::clamp<std::int64_t>(a, 0, kLado);
    b = std::clamp<std::int64_t>(b, 0, kLado);
}

// Spans this wide or wider wait to be restored (see TBitmap32::Restaura).
constexpr std::int32_t kTramoQueEspera = 64;

// The counter every surface's version is drawn from.
std::atomic<std::uint64_t> UltimaVersion{0};

// Antialiased edges reach half a pixel past a vertex and a mitred corner of
// the one-pixel outline at most two (Qt's default miter limit is twice the
// width); four pixels of margin hold both.
constexpr std::int64_t kMargenPoligono = 4;

// A vertex in whole pixels.
struct TVerticeEntero {
    std::int64_t x, y;
};

// Antialiased fills cost QPainter time for the whole length of the edges, on
// the surface or not, while what it leaves on the surface depends only on
// the edges there and on how many edges lie to their left. So a convex
// polygon reaching far off the surface is filled as its part inside the box
// [-8, 520]^2, when that part is exact: the polygon's vertices are whole
// pixels and its edges run at 45 degrees or along an axis, so the box cuts
// them at whole pixels too, on the same lines, which the rasterizer walks as
// it walks the whole edges. (Eight pixels keep the box's own edges away from
// everything the surface shows.) Fills *recortado and returns true when it
// does so; false leaves the polygon as it is.
constexpr std::int64_t kCajaRelleno = 8;

bool RellenoRecortado(const std::vector<TVerticeEntero>& poligono, std::vector<TVerticeEntero>& recortado)
{
    const std::size_t n = poligono.size();
    if (n < 3) return false;
    const std::int64_t bajo = -kCajaRelleno, alto = kLado + kCajaRelleno;
    bool sale = false;
    std::int64_t signo = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TVerticeEntero& a = poligono[i];
        const TVerticeEntero& b = poligono[(i + 1) % n];
        const TVerticeEntero& c = poligono[(i + 2) % n];
        const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
        if (dx != 0 && dy != 0 && std::llabs(dx) != std::llabs(dy)) return false;
        // Convex: every turn the same way (straight on allowed).
        const Entero128 giro = static_cast<Entero128>(dx) * (c.y - b.y) - static_cast<Entero128>(dy) * (c.x - b.x);
        if (giro != 0) {
            const std::int64_t s = giro > 0 ? 1 : -1;
            if (signo != 0 && s != signo) return false;
            signo = s;
        }
        sale = sale || a.x < bajo || a.x > alto || a.y < bajo || a.y > alto;
    }
    if (signo == 0 || !sale) return false;  // flat, or nothing to gain

    // Sutherland-Hodgman against the four sides; a 45-degree or axis-parallel
    // edge meets them at whole pixels, so every division is exact.
    recortado = poligono;
    const auto lado = [&](auto dentro, auto corte) {
        std::vector<TVerticeEntero> r;
        for (std::size_t i = 0; i < recortado.size(); ++i) {
            const TVerticeEntero a = recortado[i], b = recortado[(i + 1) % recortado.size()];
            if (dentro(a)) r.push_back(a);
            if (dentro(a) != dentro(b)) r.push_back(corte(a, b));
        }
        recortado = r;
    };
    const auto enX = [](TVerticeEntero a, TVerticeEntero b, std::int64_t x) {
        return TVerticeEntero{x, a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x)};
    };
    const auto enY = [](TVerticeEntero a, TVerticeEntero b, std::int64_t y) {
        return TVerticeEntero{a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), y};
    };
    lado([&](TVerticeEntero v) { return v.x >= bajo; }, [&](TVerticeEntero a, TVerticeEntero b) { return enX(a, b, bajo); });
    lado([&](TVerticeEntero v) { return v.x <= alto; }, [&](TVerticeEntero a, TVerticeEntero b) { return enX(a, b, alto); });
    lado([&](TVerticeEntero v) { return v.y >= bajo; }, [&](TVerticeEntero a, TVerticeEntero b) { return enY(a, b, bajo); });
    lado([&](TVerticeEntero v) { return v.y <= alto; }, [&](TVerticeEntero a, TVerticeEntero b) { return enY(a, b, alto); });
    return recortado.size() >= 3;
}

bool MismasLineas(const TFondo& a, const TFondo& b)
{
    if (a.numLineas != b.numLineas || a.colorLineas != b.colorLineas) return false;
    for (int i = 0; i < a.numLineas; ++i) {
        const TRect &r = a.lineas[i], &t = b.lineas[i];
        if (r.Left != t.Left || r.Top != t.Top || r.Right != t.Right || r.Bottom != t.Bottom) return false;
    }
    return true;
}

}  // namespace

TBitmap32::TBitmap32()
    : pixels_(static_cast<std::size_t>(Ancho) * Alto, clBlanco32), scratchRow_(Ancho, clBlanco32)
{
    escrita_.Llena();
    modificada_.Llena();
}

TBitmap32::TBitmap32(const TBitmap32& otra)
    : PenColor(otra.PenColor), pixels_((otra.Asienta(), otra.pixels_)), scratchRow_(otra.scratchRow_),
      pen_(otra.pen_)
{
    escrita_.Llena();
    modificada_.Llena();
}

TBitmap32& TBitmap32::operator=(const TBitmap32& otra)
{
    if (this == &otra) return *this;
    PenColor = otra.PenColor;
    otra.Asienta();
    SinPendiente();  // every pixel is overwritten
    OlvidaSolidos();
    pixels_ = otra.pixels_;
    scratchRow_ = otra.scratchRow_;
    pen_ = otra.pen_;
    AnotaTodo();
    return *this;
}

void TBitmap32::Clear(TColor32 color)
{
    SinPendiente();  // every pixel is overwritten
    OlvidaSolidos();
    LlenaPixeles(pixels_.data(), pixels_.size(), color);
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
    if (HayPendiente())
        for (std::int64_t y = c; y < d; ++y)
            Cubre(static_cast<std::int32_t>(y), static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
    escrita_.AnotaRectangulo(a, c, b, d);
    tocada_ = true;
    const TTramo nuevo{static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)};
    const bool sinSolidos = d <= solidoDesde_ || c >= solidoHasta_;
    const bool enBloque = sinSolidos && a == 0 && b == kLado;  // whole rows, none known: one run
    if (enBloque)
        LlenaPixeles(pixels_.data() + c * kLado, static_cast<std::size_t>((d - c) * kLado), color);
    for (std::int64_t y = c; y < d; ++y) {
        TColor32* fila = pixels_.data() + y * kLado;
        TTramo& s = solido_[y];
        if (!sinSolidos && !s.Vacio() && colorSolido_[y] == color && s.Desde <= b && s.Hasta >= a) {
            // Already this colour, or next to it: only the rest is written.
            if (a < s.Desde) LlenaPixeles(fila + a, static_cast<std::size_t>(s.Desde - a), color);
            if (s.Hasta < b) LlenaPixeles(fila + s.Hasta, static_cast<std::size_t>(b - s.Hasta), color);
            if (a < s.Desde || s.Hasta < b)
                modificada_.Anota(static_cast<std::int32_t>(y), a < s.Desde ? nuevo.Desde : s.Hasta,
                                  s.Hasta < b ? nuevo.Hasta : s.Desde);
            s = {std::min(s.Desde, nuevo.Desde), std::max(s.Hasta, nuevo.Hasta)};
            continue;
        }
        if (!enBloque) LlenaPixeles(fila + a, static_cast<std::size_t>(b - a), color);
        modificada_.Anota(static_cast<std::int32_t>(y), nuevo.Desde, nuevo.Hasta);
        s = nuevo;
        colorSolido_[y] = color;
    }
    if (!HaySolidos()) {
        solidoDesde_ = static_cast<std::int32_t>(c);
        solidoHasta_ = static_cast<std::int32_t>(d);
    } else {
        solidoDesde_ = std::min(solidoDesde_, static_cast<std::int32_t>(c));
        solidoHasta_ = std::max(solidoHasta_, static_cast<std::int32_t>(d));
    }
}

void TBitmap32::Descubre(std::int64_t y1, std::int64_t y2, std::int64_t x1, std::int64_t x2) const
{
    y1 = std::max<std::int64_t>(y1, solidoDesde_);
    y2 = std::min<std::int64_t>(y2, solidoHasta_);
    for (std::int64_t y = y1; y < y2; ++y) {
        TTramo& s = solido_[y];
        if (s.Vacio() || x2 <= s.Desde || x1 >= s.Hasta) continue;
        const std::int64_t izquierda = x1 - s.Desde, derecha = s.Hasta - x2;
        if (izquierda <= 0 && derecha <= 0)
            s = {};
        else if (izquierda >= derecha)
            s.Hasta = static_cast<std::int32_t>(x1);
        else
            s.Desde = static_cast<std::int32_t>(x2);
    }
}

void TBitmap32::OlvidaSolidos() const
{
    for (std::int32_t y = solidoDesde_; y < solidoHasta_; ++y) solido_[y] = {};
    solidoDesde_ = solidoHasta_ = 0;
}

TColor32* TBitmap32::PixelRow(std::int32_t y)
{
    assert(y >= 0 && y < Alto && "PixelRow outside the surface");
    if (y < 0 || y >= Alto) return scratchRow_.data();
    Anota(0, y, kLado, std::int64_t{y} + 1);
    return pixels_.data() + static_cast<std::size_t>(y) * Ancho;
}

TColor32* TBitmap32::PixelRow(std::int32_t y, std::int32_t desde, std::int32_t hasta)
{
    assert(y >= 0 && y < Alto && "PixelRow outside the surface");
    if (y < 0 || y >= Alto) return scratchRow_.data();
    Anota(desde, y, hasta, std::int64_t{y} + 1);
    return pixels_.data() + static_cast<std::size_t>(y) * Ancho;
}

const TColor32* TBitmap32::PixelRow(std::int32_t y) const
{
    assert(y >= 0 && y < Alto && "PixelRow outside the surface");
    if (y < 0 || y >= Alto) return scratchRow_.data();
    if (HayPendiente()) AsientaFila(y);
    return pixels_.data() + static_cast<std::size_t>(y) * Ancho;
}

inline void TBitmap32::EscribePixel(std::int32_t x, std::int32_t y, TColor32 color)
{
    if (x >= 0 && x < Ancho && y >= 0 && y < Alto) {
        if (HayPendiente()) AsientaFila(y);
        if (HaySolidos()) Descubre(y, std::int64_t{y} + 1, x, std::int64_t{x} + 1);
        pixels_[static_cast<std::size_t>(y) * Ancho + x] = color;
        escrita_.Anota(y, x, x + 1);
        modificada_.Anota(y, x, x + 1);
        tocada_ = true;
    }
}

void TBitmap32::SetPixelClipped(std::int32_t x, std::int32_t y, TColor32 color) { EscribePixel(x, y, color); }

void TBitmap32::SetPixelsClipped(const TPoint* pixeles, std::size_t n, TColor32 color)
{
    for (std::size_t i = 0; i < n; ++i) EscribePixel(pixeles[i].X, pixeles[i].Y, color);
}

std::uint32_t* TBitmap32::Bits()
{
    AnotaTodo();
    return pixels_.data();
}

std::uint32_t* TBitmap32::BitsZona(const TRect& r)
{
    Anota(r.Left, r.Top, r.Right, r.Bottom);
    return pixels_.data();
}

// The restores, small and called for every short span: inline.
inline void TBitmap32::RestauraFondo(std::size_t inicio, std::size_t n) const
{
    // The block's rows, whole when there are several; the lines restored
    // after it lie within the same span.
    if (n == 0) return;
    const std::int64_t y = static_cast<std::int64_t>(inicio / Ancho), x = static_cast<std::int64_t>(inicio % Ancho);
    const bool unaFila = x + static_cast<std::int64_t>(n) <= Ancho;
    const std::int64_t yHasta = unaFila ? y + 1 : static_cast<std::int64_t>((inicio + n - 1) / Ancho) + 1;
    const std::int64_t desde = unaFila ? x : 0, hasta = unaFila ? x + static_cast<std::int64_t>(n) : Ancho;
    if (HaySolidos()) Descubre(y, yHasta, desde, hasta);
    if (unaFila)
        modificada_.Anota(static_cast<std::int32_t>(y), static_cast<std::int32_t>(desde), static_cast<std::int32_t>(hasta));
    else
        modificada_.AnotaRectangulo(desde, y, hasta, yHasta);
    if (fondo_.raster)
        std::memcpy(pixels_.data() + inicio, fondo_.raster->Bits() + inicio, n * sizeof(TColor32));
    else
        LlenaPixeles(pixels_.data() + inicio, n, clBlanco32);
}

inline void TBitmap32::RestauraTramo(std::int32_t y, TTramo t) const
{
    RestauraFondo(static_cast<std::size_t>(y) * Ancho + static_cast<std::size_t>(t.Desde),
                  static_cast<std::size_t>(t.Hasta - t.Desde));
    RestauraLineas(fondo_, y, t);
}

inline void TBitmap32::RestauraLineas(const TFondo& fondo, std::int32_t y, TTramo t) const
{
    TColor32* fila = pixels_.data() + static_cast<std::size_t>(y) * Ancho;
    for (int i = 0; i < fondo.numLineas; ++i) {
        const TRect& r = fondo.lineas[i];
        if (y < r.Top || y >= r.Bottom) continue;
        const std::int32_t a = std::max({t.Desde, r.Left, 0}), b = std::min({t.Hasta, r.Right, Ancho});
        if (a < b) LlenaPixeles(fila + a, static_cast<std::size_t>(b - a), fondo.colorLineas);
    }
}

void TBitmap32::Restaura(const TFondo& fondo)
{
    assert(fondo.raster != this && "a surface cannot be its own background");
    const std::uint64_t version = fondo.raster ? fondo.raster->Version() : 0;
    const bool mismo = hayFondo_ && fondo.raster == fondo_.raster && version == versionFondo_ && MismasLineas(fondo, fondo_);
    fondo_ = fondo;
    versionFondo_ = version;
    hayFondo_ = true;
    tocada_ = true;
    if (!mismo) {
        pendiente_.Llena();
        pendienteDesde_ = 0;
        pendienteHasta_ = Alto;
        escrita_.Vacia();
        return;
    }
    // What still waits goes back to the same picture: it joins the spans.
    for (std::int32_t y = pendienteDesde_; y < pendienteHasta_; ++y) {
        const TTramo t = pendiente_.Tramo(y);
        if (!t.Vacio()) escrita_.Anota(y, t.Desde, t.Hasta);
    }
    SinPendiente();
    // A short span is restored now: waiting would save little and cost a
    // check at every write on its row.
    for (std::int32_t y = 0; y < Alto; ++y) {
        const TTramo t = escrita_.Tramo(y);
        if (t.Vacio()) continue;
        if (t.Hasta - t.Desde < kTramoQueEspera) {
            RestauraTramo(y, t);
            continue;
        }
        pendiente_.Fija(y, t);
        if (!HayPendiente()) pendienteDesde_ = y;
        pendienteHasta_ = y + 1;
    }
    escrita_.Vacia();
}

void TBitmap32::SinPendiente() const
{
    for (std::int32_t y = pendienteDesde_; y < pendienteHasta_; ++y) pendiente_.Fija(y, {});
    pendienteDesde_ = pendienteHasta_ = 0;
}

void TBitmap32::Cubre(std::int32_t y, std::int32_t desde, std::int32_t hasta)
{
    if (y < pendienteDesde_ || y >= pendienteHasta_) return;
    const TTramo t = pendiente_.Tramo(y);
    if (t.Vacio() || hasta <= t.Desde || desde >= t.Hasta) return;
    const TTramo izquierda{t.Desde, desde}, derecha{hasta, t.Hasta};
    if (!izquierda.Vacio() && !derecha.Vacio()) {
        RestauraTramo(y, izquierda);
        pendiente_.Fija(y, derecha);
    } else {
        pendiente_.Fija(y, izquierda.Vacio() ? derecha : izquierda);
    }
}

void TBitmap32::AsientaFila(std::int32_t y) const
{
    if (y < pendienteDesde_ || y >= pendienteHasta_) return;
    const TTramo t = pendiente_.Tramo(y);
    if (t.Vacio()) return;
    RestauraTramo(y, t);
    pendiente_.Fija(y, {});
}

void TBitmap32::AsientaFilas(std::int64_t y1, std::int64_t y2) const
{
    y1 = std::max<std::int64_t>(y1, pendienteDesde_);
    y2 = std::min<std::int64_t>(y2, pendienteHasta_);
    for (std::int64_t y = y1; y < y2; ++y) AsientaFila(static_cast<std::int32_t>(y));
}

void TBitmap32::Asienta() const
{
    for (std::int32_t y = pendienteDesde_; y < pendienteHasta_;) {
        const TTramo t = pendiente_.Tramo(y);
        if (t.Vacio()) {
            ++y;
            continue;
        }
        // A run of whole rows is one block of memory: one fill or copy.
        std::int32_t hasta = y + 1;
        if (t.Desde == 0 && t.Hasta == Ancho)
            while (hasta < pendienteHasta_ && pendiente_.Tramo(hasta) == t) ++hasta;
        const std::size_t inicio = static_cast<std::size_t>(y) * Ancho + static_cast<std::size_t>(t.Desde);
        RestauraFondo(inicio, static_cast<std::size_t>(hasta - y - 1) * Ancho + static_cast<std::size_t>(t.Hasta - t.Desde));
        if (fondo_.numLineas == 0) {  // most metrics have no lines: no call per row
            y = hasta;
            continue;
        }
        for (; y < hasta; ++y) RestauraLineas(fondo_, y, t);
    }
    SinPendiente();
}

TZonaFilas TBitmap32::TomaZonaCambiada()
{
    Asienta();
    TZonaFilas r = modificada_;
    modificada_.Vacia();
    return r;
}

std::uint64_t TBitmap32::Version() const
{
    if (tocada_) {
        version_ = UltimaVersion.fetch_add(1, std::memory_order_relaxed) + 1;
        tocada_ = false;
    }
    return version_;
}

void TBitmap32::MoveTo(std::int32_t x, std::int32_t y) { pen_ = {x, y}; }

void TBitmap32::LineTo(std::int32_t x, std::int32_t y)
{
    const std::int64_t x0 = pen_.X, y0 = pen_.Y;
    pen_ = {x, y};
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
    tocada_ = true;
    if (HayPendiente()) {  // the rows the steps can reach, restored first
        const std::int64_t a = xMayor ? inicioMenor : inicioMayor + sMayor * kDesde;
        const std::int64_t b = xMayor ? std::int64_t{y} : inicioMayor + sMayor * kHasta;
        AsientaFilas(std::min(a, b), std::max(a, b) + 1);
    }
    if (HaySolidos())  // the box of the line holds every pixel it writes
        Descubre(std::min(y0, std::int64_t{y}), std::max(y0, std::int64_t{y}) + 1, std::min(x0, std::int64_t{x}),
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
    const auto recorre = [&](auto xEsMayor) {
        std::int64_t mayor = inicioMayor + sMayor * kDesde, menor = inicioMenor + sMenor * n;
        for (std::int64_t k = kDesde; k <= kHasta; ++k, mayor += sMayor) {
            if (menor >= 0 && menor < kLado) {
                const std::int32_t px = static_cast<std::int32_t>(xEsMayor ? mayor : menor);
                const std::int32_t py = static_cast<std::int32_t>(xEsMayor ? menor : mayor);
                pixels_[static_cast<std::size_t>(py) * Ancho + static_cast<std::size_t>(px)] = color;
                escrita_.Anota(py, px, px + 1);
                modificada_.Anota(py, px, px + 1);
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

// The last polygon drawn on a surface away from the surface's edges, as a
// stamp: its vertices relative to its zone's corner, its colours, and the
// zone's pixels before and after. Whole-pixel vertices move QPainter's
// antialiased rasterizer by whole steps of its fixed-point grid, so the same
// polygon over the same pixels anywhere inside the surface comes out the
// same (the polygon tests check this everywhere a stamp applies). The
// fixed-radius ball follows the pointer over a clean background: each move
// then copies the stamp instead of filling and outlining a path, which costs
// QPainter some 250,000 instructions for a ball of radius one.
struct TBitmap32::TSello {
    std::vector<std::int64_t> vertices;  // x, y, x, y, ... from the zone's corner
    TColor32 contorno = 0, relleno = 0;
    std::int32_t ancho = 0, alto = 0;
    std::vector<TColor32> antes, despues;
};

TBitmap32::~TBitmap32() = default;

TBitmap32::TSello& TBitmap32::Sello()
{
    if (!sello_) sello_ = std::make_unique<TSello>();
    return *sello_;
}

namespace {

void CopiaDeZona(const TColor32* bits, const TRect& z, std::vector<TColor32>& a)
{
    const std::size_t w = static_cast<std::size_t>(z.Right - z.Left);
    a.resize(w * static_cast<std::size_t>(z.Bottom - z.Top));
    for (std::int32_t y = z.Top; y < z.Bottom; ++y)
        std::memcpy(a.data() + (y - z.Top) * w, bits + static_cast<std::size_t>(y) * kLado + z.Left, w * sizeof(TColor32));
}

void CopiaAZona(const std::vector<TColor32>& a, const TRect& z, TColor32* bits)
{
    const std::size_t w = static_cast<std::size_t>(z.Right - z.Left);
    for (std::int32_t y = z.Top; y < z.Bottom; ++y)
        std::memcpy(bits + static_cast<std::size_t>(y) * kLado + z.Left, a.data() + (y - z.Top) * w, w * sizeof(TColor32));
}

bool ZonaIgual(const TColor32* bits, const TRect& z, const std::vector<TColor32>& a)
{
    const std::size_t w = static_cast<std::size_t>(z.Right - z.Left);
    for (std::int32_t y = z.Top; y < z.Bottom; ++y)
        if (std::memcmp(bits + static_cast<std::size_t>(y) * kLado + z.Left, a.data() + (y - z.Top) * w,
                        w * sizeof(TColor32)) != 0)
            return false;
    return true;
}

}  // namespace

void TPolygon32::Draw(TBitmap32& superficie, TColor32 contorno, TColor32 relleno) const
{
    if (puntos_.size() >= 2) {
        // The vertices' pixel bounds, widened by what the antialiased edges
        // and the outline's corners can reach: all QPainter may write.
        std::int64_t x1 = puntos_[0].x, x2 = x1, y1 = puntos_[0].y, y2 = y1;
        for (const Vertice& v : puntos_) {
            x1 = std::min(x1, v.x);
            x2 = std::max(x2, v.x);
            y1 = std::min(y1, v.y);
            y2 = std::max(y2, v.y);
        }
        const auto Acota = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -1, kLado + 1)); };
        const TRect zona{Acota((x1 >> 16) - kMargenPoligono), Acota((y1 >> 16) - kMargenPoligono),
                         Acota((x2 >> 16) + 1 + kMargenPoligono), Acota((y2 >> 16) + 1 + kMargenPoligono)};
        // Every pixel of the surface is opaque, so its ARGB32 words read the
        // same as premultiplied ones and QPainter can work on them in place.
        TColor32* bits = superficie.BitsZona(zona);
        std::vector<TVerticeEntero> enteros, recortado;
        bool entero = Antialiased;
        for (const Vertice& v : puntos_) {
            entero = entero && v.x % 65536 == 0 && v.y % 65536 == 0;
            enteros.push_back({v.x / 65536, v.y / 65536});
        }

        // The stamp, for a polygon of whole pixels whose zone is all on the surface.
        TBitmap32::TSello* sello = nullptr;
        if (entero && zona.Left >= 0 && zona.Top >= 0 && zona.Right <= kLado && zona.Bottom <= kLado) {
            std::vector<std::int64_t> relativos;
            for (const TVerticeEntero& v : enteros) {
                relativos.push_back(v.x - zona.Left);
                relativos.push_back(v.y - zona.Top);
            }
            TBitmap32::TSello& s = superficie.Sello();
            const std::int32_t ancho = zona.Right - zona.Left, alto = zona.Bottom - zona.Top;
            if (s.vertices == relativos && s.contorno == contorno && s.relleno == relleno && s.ancho == ancho &&
                s.alto == alto && ZonaIgual(bits, zona, s.antes)) {
                CopiaAZona(s.despues, zona, bits);
                return;
            }
            s.vertices = std::move(relativos);
            s.contorno = contorno;
            s.relleno = relleno;
            s.ancho = ancho;
            s.alto = alto;
            CopiaDeZona(bits, zona, s.antes);
            sello = &s;
        }

        QImage imagen(reinterpret_cast<uchar*>(bits), TBitmap32::Ancho, TBitmap32::Alto, TBitmap32::Ancho * 4,
                      QImage::Format_ARGB32_Premultiplied);
        QPainterPath camino;
        camino.setFillRule(Qt::OddEvenFill);
        camino.moveTo(puntos_[0].x / 65536.0, puntos_[0].y / 65536.0);
        for (std::size_t i = 1; i < puntos_.size(); ++i)
            camino.lineTo(puntos_[i].x / 65536.0, puntos_[i].y / 65536.0);
        camino.closeSubpath();

        // The fill of a polygon reaching far off the surface, cut to what the
        // surface can show (see RellenoRecortado); the outline stays whole.
        QPainterPath caminoRelleno = camino;
        if (entero && RellenoRecortado(enteros, recortado)) {
            caminoRelleno = QPainterPath();
            caminoRelleno.setFillRule(Qt::OddEvenFill);
            caminoRelleno.moveTo(static_cast<double>(recortado[0].x), static_cast<double>(recortado[0].y));
            for (std::size_t i = 1; i < recortado.size(); ++i)
                caminoRelleno.lineTo(static_cast<double>(recortado[i].x), static_cast<double>(recortado[i].y));
            caminoRelleno.closeSubpath();
        }

        {
            QPainter pintor(&imagen);
            pintor.setRenderHint(QPainter::Antialiasing, Antialiased);
            pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
            if ((relleno >> 24) != 0) pintor.fillPath(caminoRelleno, QColor::fromRgba(relleno));
            if ((contorno >> 24) != 0) {
                QPen pluma(QColor::fromRgba(contorno), 1.0);
                pluma.setJoinStyle(Qt::MiterJoin);
                pintor.strokePath(camino, pluma);
            }
        }  // the painter has finished with the pixels
        if (sello) CopiaDeZona(bits, zona, sello->despues);
    }
}
