#include "metrics/land_sea/routes.h"

#include <algorithm>
#include <cmath>

#include "metrics/euclidean_raster.h"
#include "plane/context.h"
#include "plane/pixel.h"
#include "plane/span_writer.h"
#include "plane/surface.h"

namespace {

// Pixel differences are exact integers; named reals are doubles, and the
// products by sqrt 3 or 1/sqrt 3 are formed in 80-bit extended.

// Horizontal run of a 30-degree leg from height h (in rows) down to the shore.
long double Carrera30(std::int64_t h) { return static_cast<long double>(h) * InversaRaiz3; }

// The shore route from a to b: down to the shore at 30 degrees, along it, up
// at 30 degrees; when the two routes tie, back to a straight as well.
void CaminoPorOrilla(const TContexto& contexto, TPoint a, TPoint b, bool empate)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const std::int64_t F = marco.FilaOrigen;
    std::int32_t x1, x2;  // feet of the two legs
    if (a.X < b.X) {
        x1 = RedondeaExtendido(a.X + Carrera30(F - a.Y));
        x2 = RedondeaExtendido(b.X - Carrera30(F - b.Y));
    } else {
        x1 = RedondeaExtendido(a.X - Carrera30(F - a.Y));
        x2 = RedondeaExtendido(b.X + Carrera30(F - b.Y));
    }
    s.MoveTo(a.X, a.Y);
    s.LineTo(x1, marco.FilaOrigen);
    s.LineTo(x2, marco.FilaOrigen);
    s.LineTo(b.X, b.Y);
    if (empate) s.LineTo(a.X, a.Y);
}

// How far (as a multiple of the segment) a direct sea route may be continued
// beyond its far point: the larger of the root of the squared equal-time
// equation B1 l^2 + A1 l + w = 0 and the start t1 of the shore route, capped
// at u1 where the ray reaches the shore.
double AlcanceDirecto(double t1, double u1, double w, double A1, double B1)
{
    const double disc = std::sqrt(A1 * A1 - 4 * w * B1);
    const double r1 = (-A1 + disc) / (2 * B1);
    const double r2 = (-A1 - disc) / (2 * B1);
    double pick;
    if (r1 > 1 && r2 > 1)
        pick = std::min(r1, r2);
    else if (r2 > 1)
        pick = r2;
    else
        pick = r1;
    double lambda = pick > t1 ? pick : t1;
    if (u1 < lambda) lambda = u1;
    return lambda;
}

// Rounded end of the extension o + l (v - o), l > 1. An end too far for 32-bit
// pixel coordinates is brought back along the ray to 2^30 from the origin:
// it is off the surface either way, and keeping only the low 32 bits would
// turn the ray around.
TPoint ExtremoDeProlongacion(TPoint o, TPoint v, double l)
{
    const double dx = static_cast<double>(std::int64_t{v.X} - o.X);
    const double dy = static_cast<double>(std::int64_t{v.Y} - o.Y);
    double X = o.X + dx * l, Y = o.Y + dy * l;
    if (std::max(std::fabs(X), std::fabs(Y)) > 2147483647.0) {
        const double origen = std::max(std::fabs(static_cast<double>(o.X)), std::fabs(static_cast<double>(o.Y)));
        const double k = (0x1p30 - origen) / std::max(std::fabs(dx), std::fabs(dy));
        X = o.X + dx * k;
        Y = o.Y + dy * k;
    }
    return {Redondea(X), Redondea(Y)};
}

// The two 30-degree runs and feet of a pair of sea pixels, A left of B: e and
// g from A and from B down to the shore, xa and xb the feet facing each other.
struct TPiesOrilla {
    TPoint A, B;
    double e, g, xa, xb;
};

TPiesOrilla PiesOrilla(const TMarco& marco, TPoint a, TPoint b)
{
    TPiesOrilla p;
    p.A = a.X <= b.X ? a : b;
    p.B = a.X <= b.X ? b : a;
    const std::int64_t F = marco.FilaOrigen;
    p.e = static_cast<double>(Carrera30(F - p.A.Y));
    p.g = static_cast<double>(Carrera30(F - p.B.Y));
    p.xa = p.A.X + p.e;
    p.xb = p.B.X - p.g;
    return p;
}

// Both on the shore: the whole shore, and the sea beyond the 30-degree lines
// rising away from the two points.
void LineaPorLaOrilla(const TContexto& contexto, TPoint a, TPoint b)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    if (a.X > b.X) std::swap(a, b);
    const std::int32_t F = marco.FilaOrigen;
    const TEscritorTramos escritor(contexto);
    for (std::int32_t i = 0; i < F; ++i) {
        const TFilaEscrita fila = escritor.Fila(i);
        const long double corrida = Carrera30(std::int64_t{F} - i);
        const std::int32_t xl = RedondeaExtendido(a.X - corrida);
        if (xl >= 0) fila.Tramo(0, std::min(xl, 511) + 1);
        const std::int32_t xr = RedondeaExtendido(b.X + corrida);
        if (xr <= 511) fila.Tramo(std::max(xr, 0), 512);
    }
    s.MoveTo(0, F);
    s.LineTo(511, F);
}

}  // namespace

void SegmentoTierraMar(const TContexto& contexto, TPoint a, TPoint b)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    s.PenColor = contexto.ColorFigura;
    TCaminoTierraMar tipo = ctMismoPunto;
    double cruce = 0, seno = 0;
    ClasificaCamino(marco, a, b, tipo, cruce, seno);
    const std::int32_t F = marco.FilaOrigen;
    switch (tipo) {
    case ctEnTierra:
    case ctMarEmpinado:
    case ctMarDirecto:
        s.MoveTo(a.X, a.Y);
        s.LineTo(b.X, b.Y);
        break;
    case ctRefractado:
        s.MoveTo(a.X, a.Y);
        s.LineTo(Redondea(cruce), F);
        s.LineTo(b.X, b.Y);
        break;
    case ctDesdeOrilla:
        if (2 * std::fabs(seno) <= 1) {
            s.MoveTo(a.X, a.Y);
            s.LineTo(b.X, b.Y);
        } else {  // along the shore to the foot of b's leg, then up at 30 degrees
            s.MoveTo(a.X, F);
            s.LineTo(Redondea(cruce), F);
            s.LineTo(b.X, b.Y);
        }
        break;
    case ctPorOrilla:
    case ctEmpate:
        CaminoPorOrilla(contexto, a, b, tipo == ctEmpate);
        break;
    case ctMismoPunto:
        break;
    }
}

void ProlongacionesMarDirecto(const TContexto& contexto, TPoint a, TPoint b)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const TPiesOrilla p = PiesOrilla(marco, a, b);
    const double e = p.e, g = p.g, xa = p.xa, xb = p.xb;
    const TPoint A = p.A, B = p.B;

    // Beyond B, X(l) = A + l (B - A).
    {
        const double den = 2 * e - xa + xb;
        const double t1 = den > 0 ? 2 * e / den : -1;  // from here a shore route from A exists
        const double u1 = e - g > 0 ? e / (e - g) : 1e20;  // the ray reaches the shore
        const double e3 = 3 * e;
        const double w = e3 * e3;
        const double A1 = (4 * g + xb - xa - 2 * e) * e3;
        const double B1 = (xa - xb) * (xa - xb) * (-3) / 4 + (xa - xb - e) * e3;
        const double l = AlcanceDirecto(t1, u1, w, A1, B1);
        if (l > 1) {
            const TPoint fin = ExtremoDeProlongacion(A, B, l);
            s.MoveTo(B.X, B.Y);
            s.LineTo(fin.X, fin.Y);
        }
    }
    // Beyond A, X(m) = B + m (A - B).
    {
        const double den = 2 * g - xa + xb;
        const double t1 = den > 0 ? 2 * g / den : -1;
        const double u1 = g - e > 0 ? g / (g - e) : 1e20;
        const double g3 = 3 * g;
        const double w = g3 * g3;
        const double A1 = (4 * e + xb - xa - 2 * g) * g3;
        const double h = g - (xa - xb) / 2;
        const double B1 = h * h * (-3);
        const double m = AlcanceDirecto(t1, u1, w, A1, B1);
        if (m > 1) {
            const TPoint fin = ExtremoDeProlongacion(B, A, m);
            s.MoveTo(A.X, A.Y);
            s.LineTo(fin.X, fin.Y);
        }
    }
}

void ProlongacionesPorOrilla(const TContexto& contexto, TPoint a, TPoint b)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const TPiesOrilla p = PiesOrilla(marco, a, b);
    const std::int32_t F = marco.FilaOrigen;
    const std::int32_t P1 = Redondea(p.A.X + p.e), P2 = Redondea(p.B.X - p.g);
    // Each leg, measured from its foot, may grow to mu times its length before
    // the straight route from the other pixel is as fast.
    const double mu = (p.xa - p.xb) * (p.xa - p.xb) / (16 * p.g * p.e);
    if (!(mu > 1)) return;
    s.MoveTo(p.B.X, p.B.Y);
    s.LineTo(Redondea(P2 + (p.B.X - P2) * mu), Redondea(F + (p.B.Y - F) * mu));
    s.MoveTo(p.A.X, p.A.Y);
    s.LineTo(Redondea(P1 + (p.A.X - P1) * mu), Redondea(F + (p.A.Y - F) * mu));
}

void RectaRefractada(const TContexto& contexto, TPoint a, TPoint b)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const std::int32_t F = marco.FilaOrigen;
    const double dX = static_cast<double>(std::int64_t{b.X} - a.X);
    const double dY = static_cast<double>(std::int64_t{b.Y} - a.Y);
    const double inv = 1 / dY;
    // Column where the straight line through a and b meets row r.
    const auto x = [&](double r) { return a.X + dX * ((r - a.Y) * inv); };
    const double len = std::sqrt(dX * dX + dY * dY);

    if (b.Y >= F) {  // both on land: up to the shore, then into the sea
        s.MoveTo(Redondea(x(511)), 511);
        const double xF = x(F);
        s.LineTo(Redondea(xF), F);
        const double sen = dX / (2 * len);  // sine of the sea angle
        const double c = std::sqrt(1 - sen * sen);
        const double L = -F / c;
        if (F > 0) s.LineTo(Redondea(xF - L * sen), Redondea(L * c + F));  // row 0
    } else if (a.Y > F) {  // land to sea through the refracted crossing
        const TPuntoReal C{ColumnaDeCruce(marco, a, b), static_cast<double>(F)};
        RectaRecortadaReal(s, TPuntoReal{static_cast<double>(a.X), static_cast<double>(a.Y)}, C, 0, 511, F, 511);
        RectaRecortadaReal(s, C, TPuntoReal{static_cast<double>(b.X), static_cast<double>(b.Y)}, 0, 511, 0, F);
    } else if (a.Y == F) {  // from the shore: straight in the sea, bent into land
        const double s2 = 2 * dX / len;  // sine of the land angle
        if (std::fabs(s2) > 1) return;
        s.MoveTo(Redondea(x(0)), 0);
        s.LineTo(a.X, F);
        const double c = std::sqrt(std::fabs(1 - s2 * s2));
        const double L = (511 - F) / c;
        s.LineTo(Redondea(a.X - L * s2), 511);
    } else {  // both at sea: down through both to the shore, bent into land
        s.MoveTo(Redondea(x(0)), 0);
        const std::int32_t iF = Redondea(x(F));
        if (F > 0)
            s.LineTo(iF, F);
        else
            s.MoveTo(iF, F);
        const double s2 = 2 * dX / len;
        const double q = 1 - s2 * s2;
        if (q < 0) return;
        const double c = std::sqrt(q);
        const double L = 512 / c;
        if (F >= 512) return;
        s.LineTo(Redondea(iF - L * s2), Redondea(L * c + F));
    }
}

void LineaDesdeOrilla(const TContexto& contexto, TPoint a, TPoint b)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const std::int32_t F = marco.FilaOrigen;
    const std::int32_t sigma = (a.X > b.X) - (a.X < b.X);  // a's side of b
    const std::int32_t xd = RedondeaExtendido(Carrera30(std::int64_t{F} - b.Y) * sigma + b.X);  // foot of b's leg

    s.PenColor = contexto.ColorFigura;
    s.MoveTo(xd, F);
    s.LineTo((sigma + 1) * marco.ColumnaOrigen, F);  // the shore on a's side, to column 0 or 512
    s.MoveTo(xd, F);
    s.LineTo(RedondeaExtendido(xd - Carrera30(std::int64_t{sigma} * 256)), 0);  // b's leg, up to row 0

    // Sea pixels beyond the 30-degree line through a, on a's side: on the line
    // when one of the three points lies on the segment of the other two.
    const double dAB = DistanciaPixelTierraMar(marco, a, b);
    const bool porFilas = HayDistanciasEnFila(marco, a, 0) && HayDistanciasEnFila(marco, b, 0);
    const TEscritorTramos escritor(contexto);
    for (std::int32_t i = 0; i < F; ++i) {
        const long double corrida = Carrera30(std::int64_t{F} - i);
        std::int32_t c1 = 0, c2 = 511;
        if (sigma > 0)
            c1 = RedondeaExtendido(corrida + a.X);
        else
            c2 = RedondeaExtendido(a.X - corrida);
        c1 = std::max(c1, 0);
        c2 = std::min(c2, 511);
        if (c1 > c2) continue;
        const TFilaEscrita fila = escritor.Fila(i, c1, c2 + 1);
        const auto pasa = [dAB](double dXA, double dXB) {
            return dXA + dXB < 1e-6 || dAB + dXA < dXB + 1e-6 || dAB + dXB < dXA + 1e-6;
        };
        if (porFilas) {  // the same distances, from the row's table and constants
            const TDistanciasEnFila desdeA = DistanciasEnFila(marco, a, i), desdeB = DistanciasEnFila(marco, b, i);
            for (std::int32_t j = c1; j <= c2; ++j)
                if (pasa(desdeA(std::abs(j - a.X)), desdeB(std::abs(j - b.X)))) fila.Pixel(j);
            continue;
        }
        for (std::int32_t j = c1; j <= c2; ++j) {
            const TPoint x{j, i};
            if (pasa(DistanciaPixelTierraMar(marco, x, a), DistanciaPixelTierraMar(marco, b, x))) fila.Pixel(j);
        }
    }
}

void LineaTierraMar(const TContexto& contexto, TPoint a, TPoint b)
{
    TBitmap32& s = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    TCaminoTierraMar tipo = ctMismoPunto;
    double cruce = 0, seno = 0;
    ClasificaCamino(marco, a, b, tipo, cruce, seno);
    s.PenColor = contexto.ColorFigura;
    switch (tipo) {
    case ctEnTierra:
        if (a.Y == marco.FilaOrigen && b.Y == marco.FilaOrigen) {
            LineaPorLaOrilla(contexto, a, b);
        } else if (a.Y == b.Y) {  // one row of land
            s.MoveTo(0, a.Y);
            s.LineTo(511, a.Y);
        } else {
            RectaRefractada(contexto, a, b);
        }
        break;
    case ctRefractado:
    case ctMarEmpinado:
        RectaRefractada(contexto, a, b);
        break;
    case ctDesdeOrilla:
        if (2 * std::fabs(seno) <= 1)
            RectaRefractada(contexto, a, b);
        else
            LineaDesdeOrilla(contexto, a, b);
        break;
    case ctMarDirecto:
        SegmentoTierraMar(contexto, a, b);
        ProlongacionesMarDirecto(contexto, a, b);
        break;
    case ctPorOrilla:
        SegmentoTierraMar(contexto, a, b);
        ProlongacionesPorOrilla(contexto, a, b);
        break;
    case ctEmpate:  // both routes, no extensions
        CaminoPorOrilla(contexto, a, b, true);
        break;
    case ctMismoPunto:
        break;
    }
}

void DibujaTierraMar(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        BolaTierraMar(contexto, p, radio);
        break;
    case tfSegmento:
        if (p.Y >= q.Y)
            SegmentoTierraMar(contexto, p, q);
        else
            SegmentoTierraMar(contexto, q, p);
        break;
    case tfLinea:
        if (p.Y >= q.Y)
            LineaTierraMar(contexto, p, q);
        else
            LineaTierraMar(contexto, q, p);
        break;
    }
}
