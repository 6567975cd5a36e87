// A sheet of metrics: one drag drawn in several metrics side by side, as one
// picture. Each cell is the metric's menu caption over its 512 x 512 picture,
// the very pixels the window shows after choosing that metric and making the
// same drag (the hyperbolic cell in its own half-plane frame); captions and
// frames lie in the white margins between the pictures, never on them.
//
// Cells run left to right, top to bottom, in a grid of about as many columns
// as rows (all thirteen metrics: 4 x 4, the last row with one cell).
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "plane/types.h"

class TSesion;

// A drag as the window's user makes it.
struct TArrastre {
    TTipoFigura tipo = FiguraInicial;
    std::optional<TPoint> p;  // the press pixel; none before the first press
    std::optional<TPoint> q;  // the pixel the pointer was dragged to, if it was
    std::vector<TPoint> sitios;  // a kind of sites: its sites, each pressed in turn (p and q unused)
    std::string radio = "1";  // the text of the radius field
    TColor32 color = 0xFF000000u;
    bool cuadricula = false;  // the grid under the figure
};

// The drag of a session: the press pixel and the pointer pixel of its last
// redraw (not where the pointer hovers now), with the figure kind and radius
// text chosen now, the session's figure colour (ColorFigura) and whether the
// grid is on; for a kind of sites, the sites.
TArrastre ArrastreDeSesion(const TSesion& sesion);

// Empty, or why a sheet of the session's drag is refused: the message a press
// gives when the radius field holds a value the chosen kind cannot use
// (the same in every metric). Cheap, to check before asking for a file name.
std::string RechazoDeHoja(const TSesion& sesion);

// Every metric, in the order of the "Métricas" menu.
std::vector<TMetrica> MetricasDelMenu();

// The sheet of n cells at scale escala (every length times escala): its
// size, and where the picture of cell i lies (a 512·escala square; the
// caption is in the band just above it).
QSize TamanoHoja(int n, int escala);
QRect CeldaDeHoja(int i, int n, int escala);
// Sheets are kept within 64 million pixels (256 MiB in memory): all thirteen
// metrics fit at 1x and 2x.
inline constexpr long long PixelesMaximosHoja = 1LL << 26;
bool CabeHoja(int n, int escala);

// The sheet of the session's drag in the given metrics, at scale escala (1,
// 2, 4 or 8): every cell drawn by a new session of its own with the figure
// colour fixed, so the session given, its colours and their generator are not
// touched. False,
// with a one-line reason in motivo, when the radius field holds a value a
// press would refuse (the press's own message), when a metric is not
// available, the list is empty, the sheet too large, or there is no
// QGuiApplication to draw the captions with.
bool HojaDeMetricas(const TSesion& sesion, const std::vector<TMetrica>& metricas, int escala, QImage& hoja,
                    std::string& motivo);
