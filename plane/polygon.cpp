#include "plane/polygon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "plane/surface.h"

namespace {

constexpr std::int64_t kLado = 512;
__extension__ typedef __int128 Entero128;  // turns of 64-bit edges may pass 2^63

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
// everything the surface shows.) PiezasDeRelleno, below, makes the cut.
constexpr std::int64_t kCajaRelleno = 8;

// The antialiased rasterizer works a tall fill in bands of a few dozen rows,
// and walks every edge whole for each band: its time grows with the square
// of the height (a long 45-degree segment of the chess metric, 500 rows: 84%
// of the redraw). Each row's coverage comes from the edges within that row
// alone, so a polygon of the kind above, cut at whole rows into strips of
// kFranja rows, fills each row as the whole polygon does; the cuts add only
// horizontal edges, which cover nothing. 64 rows: one band each.
constexpr std::int64_t kFranja = 64;

// Whole-pixel vertices, every edge at 45 degrees or along an axis, convex,
// and not flat: the polygons whose cuts at whole pixels are exact.
bool CortableEnEnteros(const std::vector<TVerticeEntero>& poligono)
{
    const std::size_t n = poligono.size();
    if (n < 3) return false;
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
    }
    return signo != 0;
}

// Sutherland-Hodgman against the box [x1, x2] x [y1, y2]; a 45-degree or
// axis-parallel edge meets its sides at whole pixels, so every division is
// exact.
std::vector<TVerticeEntero> RecortaEnCaja(const std::vector<TVerticeEntero>& poligono, std::int64_t x1, std::int64_t x2,
                                          std::int64_t y1, std::int64_t y2)
{
    std::vector<TVerticeEntero> recortado = poligono;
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
    lado([&](TVerticeEntero v) { return v.x >= x1; }, [&](TVerticeEntero a, TVerticeEntero b) { return enX(a, b, x1); });
    lado([&](TVerticeEntero v) { return v.x <= x2; }, [&](TVerticeEntero a, TVerticeEntero b) { return enX(a, b, x2); });
    lado([&](TVerticeEntero v) { return v.y >= y1; }, [&](TVerticeEntero a, TVerticeEntero b) { return enY(a, b, y1); });
    lado([&](TVerticeEntero v) { return v.y <= y2; }, [&](TVerticeEntero a, TVerticeEntero b) { return enY(a, b, y2); });
    return recortado;
}

// The fill of a cuttable polygon as pieces that fill the same pixels the
// same way: cut to the box first when it reaches past it, then into strips
// of kFranja rows when taller than one. Empty when the polygon is not
// cuttable or nothing is to be gained: it is then filled whole.
std::vector<std::vector<TVerticeEntero>> PiezasDeRelleno(const std::vector<TVerticeEntero>& poligono)
{
    std::vector<std::vector<TVerticeEntero>> piezas;
    if (!CortableEnEnteros(poligono)) return piezas;
    const std::int64_t bajo = -kCajaRelleno, alto = kLado + kCajaRelleno;
    std::int64_t x1 = poligono[0].x, x2 = x1, y1 = poligono[0].y, y2 = y1;
    for (const TVerticeEntero& v : poligono) {
        x1 = std::min(x1, v.x);
        x2 = std::max(x2, v.x);
        y1 = std::min(y1, v.y);
        y2 = std::max(y2, v.y);
    }
    const bool sale = x1 < bajo || x2 > alto || y1 < bajo || y2 > alto;
    const std::int64_t desde = std::max(y1, bajo), hasta = std::min(y2, alto);
    if (!sale && hasta - desde <= kFranja) return piezas;
    for (std::int64_t y = desde; y < hasta; y += kFranja) {
        std::vector<TVerticeEntero> pieza =
            RecortaEnCaja(poligono, std::max(x1, bajo), std::min(x2, alto), y, std::min(y + kFranja, hasta));
        if (pieza.size() >= 3) piezas.push_back(std::move(pieza));
    }
    return piezas;
}

}  // namespace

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
        std::vector<TVerticeEntero> enteros;
        bool entero = Antialiased;
        for (const Vertice& v : puntos_) {
            entero = entero && v.x % 65536 == 0 && v.y % 65536 == 0;
            enteros.push_back({v.x / 65536, v.y / 65536});
        }

        // The stamp, for a polygon of whole pixels whose zone is all on the surface.
        TSelloPoligono* sello = nullptr;
        if (entero && zona.Left >= 0 && zona.Top >= 0 && zona.Right <= kLado && zona.Bottom <= kLado) {
            std::vector<std::int64_t> relativos;
            for (const TVerticeEntero& v : enteros) {
                relativos.push_back(v.x - zona.Left);
                relativos.push_back(v.y - zona.Top);
            }
            TSelloPoligono& s = superficie.Sello();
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

        // The fill of a polygon reaching far off the surface, or tall, in
        // pieces that fill the same (see PiezasDeRelleno); the outline stays whole.
        std::vector<QPainterPath> rellenos;
        if (entero)
            for (const std::vector<TVerticeEntero>& pieza : PiezasDeRelleno(enteros)) {
                QPainterPath c;
                c.setFillRule(Qt::OddEvenFill);
                c.moveTo(static_cast<double>(pieza[0].x), static_cast<double>(pieza[0].y));
                for (std::size_t i = 1; i < pieza.size(); ++i)
                    c.lineTo(static_cast<double>(pieza[i].x), static_cast<double>(pieza[i].y));
                c.closeSubpath();
                rellenos.push_back(std::move(c));
            }
        if (rellenos.empty()) rellenos.push_back(camino);

        {
            QPainter pintor(&imagen);
            pintor.setRenderHint(QPainter::Antialiasing, Antialiased);
            pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
            if ((relleno >> 24) != 0)
                for (const QPainterPath& c : rellenos) pintor.fillPath(c, QColor::fromRgba(relleno));
            if ((contorno >> 24) != 0) {
                QPen pluma(QColor::fromRgba(contorno), 1.0);
                pluma.setJoinStyle(Qt::MiterJoin);
                pintor.strokePath(camino, pluma);
            }
        }  // the painter has finished with the pixels
        if (sello) CopiaDeZona(bits, zona, sello->despues);
    }
}
