// The small plain types every part of the plane model shares: world points,
// pixels, colours, figure kinds, metric indices and the three routine types
// that make up a metric.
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

struct TRect {  // Left, Top inclusive; Right, Bottom one past the last
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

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

// A metric is three routines: the exact distance of two world points, the
// distance of two pixels in world units (pixels of the given frame), and the
// drawer of its figures on the context's surface, in its colour and frame.
using TDistanciaReal = double (*)(const TPuntoReal& p, const TPuntoReal& q);
using TDistanciaPixel = double (*)(const TMarco& marco, TPoint p, TPoint q);
using TDibujaFigura = void (*)(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo,
                               double radio);
