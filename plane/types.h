// The small plain types every part of the plane model shares: world points,
// pixels, rectangles of pixels, colours, figure kinds, metric indices and
// the routine types a metric's descriptor holds.
#pragma once

#include <cstdint>

struct TPuntoReal {  // a point of the plane, world coordinates
    double x = 0;
    double y = 0;
};

struct TPoint {  // a pixel: column X (left to right), row Y (top to bottom)
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle of pixels: columns Left..Right-1, rows Top..Bottom-1. It is
// empty (holds no pixel) when Left >= Right or Top >= Bottom, whatever the
// values; every empty rectangle is the same set, though not equal as values.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    constexpr bool Vacio() const { return Left >= Right || Top >= Bottom; }
    constexpr bool Contiene(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    // Every pixel of r lies in this one (an empty r lies in any rectangle).
    constexpr bool Contiene(const TRect& r) const
    {
        return r.Vacio() || (r.Left >= Left && r.Right <= Right && r.Top >= Top && r.Bottom <= Bottom);
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// The pixels a and b share: their overlap, empty when they do not meet.
constexpr TRect Interseccion(const TRect& a, const TRect& b)
{
    return {a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top, a.Right < b.Right ? a.Right : b.Right,
            a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
}

// The whole 512 x 512 surface, the clip of a writer that may write anywhere.
inline constexpr TRect RectSuperficie{0, 0, 512, 512};

using TColor32 = std::uint32_t;  // $AARRGGBB

inline constexpr TColor32 clBlanco32 = 0xFFFFFFFFu;
inline constexpr TColor32 clRojo32 = 0xFFFF0000u;
inline constexpr TColor32 clGrisEjes32 = 0xFFCCCCCCu;

enum TTipoFigura : std::int32_t {
    tfBolaCentroPunto = 0,  // ball centred at the press pixel through the pointer
    tfBolaFijadoRadio = 1,  // ball of the typed radius centred at the pointer
    tfSegmento = 2,         // points x with d(p,x) + d(x,q) = d(p,q)
    tfLinea = 3,            // the segment and its two extensions
};
// The kind a session starts with. Further kinds take other values; the
// figure catalogue (session/catalogue.h) describes each.
inline constexpr TTipoFigura FiguraInicial = tfBolaCentroPunto;

enum TMetrica : std::int32_t {
    mCorreos = 0,
    mRadial = 1,
    mAscensor = 2,
    mEuclidea = 3,
    mTaxi = 4,
    mAjedrez = 5,
    mDiscreta = 6,
    mHiperbolica = 7,
    mTierraMar = 8,
    mMeseta = 9,
    mToro = 10,
    mPuerta = 11,
    mTiraPerdida = 12,
};
inline constexpr int NumeroDeMetricas = 13;

class TBitmap32;
struct TMarco;
struct TContexto;

// The routines a metric's descriptor (metrics/descriptor.h) holds beside
// its names, frame, grey lines and map rows: the exact distance of two world
// points, the distance of two pixels in world units (pixels of the given
// frame), and the drawer of its figures on the context's surface, in its
// colour and frame.
using TDistanciaReal = double (*)(const TPuntoReal& p, const TPuntoReal& q);
using TDistanciaPixel = double (*)(const TMarco& marco, TPoint p, TPoint q);
using TDibujaFigura = void (*)(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo,
                               double radio);
