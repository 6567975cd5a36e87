#include "plane/surface.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cassert>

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

TBitmap32::TBitmap32()
    : pixels_(static_cast<std::size_t>(Ancho) * Alto, clBlanco32), scratchRow_(Ancho, clBlanco32)
{
}

void TBitmap32::Clear(TColor32 color)
{
    std::fill(pixels_.begin(), pixels_.end(), color);
    Changed();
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
    if (a >= b) return;
    for (std::int64_t y = c; y < d; ++y) {
        TColor32* fila = pixels_.data() + y * kLado;
        std::fill(fila + a, fila + b, color);
    }
}

TColor32* TBitmap32::PixelRow(std::int32_t y)
{
    assert(y >= 0 && y < Alto && "PixelRow outside the surface");
    if (y < 0 || y >= Alto) return scratchRow_.data();
    return pixels_.data() + static_cast<std::size_t>(y) * Ancho;
}

const TColor32* TBitmap32::PixelRow(std::int32_t y) const
{
    assert(y >= 0 && y < Alto && "PixelRow outside the surface");
    if (y < 0 || y >= Alto) return scratchRow_.data();
    return pixels_.data() + static_cast<std::size_t>(y) * Ancho;
}

void TBitmap32::SetPixelClipped(std::int32_t x, std::int32_t y, TColor32 color)
{
    if (x >= 0 && x < Ancho && y >= 0 && y < Alto) pixels_[static_cast<std::size_t>(y) * Ancho + x] = color;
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

    for (std::int64_t k = kDesde; k <= kHasta; ++k) {
        const Entero128 n = (static_cast<Entero128>(2 * m) * k + M) / (2 * M);
        const std::int64_t menor = inicioMenor + sMenor * static_cast<std::int64_t>(n);
        if (menor < 0 || menor >= kLado) continue;
        const std::int64_t mayor = inicioMayor + sMayor * k;
        const std::int64_t px = xMayor ? mayor : menor;
        const std::int64_t py = xMayor ? menor : mayor;
        pixels_[static_cast<std::size_t>(py * kLado + px)] = PenColor;
    }
}

void TBitmap32::Changed()
{
    if (updateCount_ == 0 && OnChange) OnChange();
}

void TPolygon32::Draw(TBitmap32& superficie, TColor32 contorno, TColor32 relleno) const
{
    superficie.BeginUpdate();
    if (puntos_.size() >= 2) {
        // Every pixel of the surface is opaque, so its ARGB32 words read the
        // same as premultiplied ones and QPainter can work on them in place.
        QImage imagen(reinterpret_cast<uchar*>(superficie.Bits()), TBitmap32::Ancho, TBitmap32::Alto,
                      TBitmap32::Ancho * 4, QImage::Format_ARGB32_Premultiplied);
        QPainterPath camino;
        camino.setFillRule(Qt::OddEvenFill);
        camino.moveTo(puntos_[0].x / 65536.0, puntos_[0].y / 65536.0);
        for (std::size_t i = 1; i < puntos_.size(); ++i)
            camino.lineTo(puntos_[i].x / 65536.0, puntos_[i].y / 65536.0);
        camino.closeSubpath();

        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing, Antialiased);
        pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if ((relleno >> 24) != 0) pintor.fillPath(camino, QColor::fromRgba(relleno));
        if ((contorno >> 24) != 0) {
            QPen pluma(QColor::fromRgba(contorno), 1.0);
            pluma.setJoinStyle(Qt::MiterJoin);
            pintor.strokePath(camino, pluma);
        }
    }
    superficie.EndUpdate();
    superficie.Changed();
}
