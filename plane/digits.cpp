#include "plane/digits.h"

#include <string>
#include <vector>

#include "plane/span_writer.h"
#include "plane/surface.h"

namespace {

// One glyph: its width and its rows top to bottom, bit ancho-1 the leftmost column.
struct TGlifo {
    int ancho;
    std::uint8_t filas[AltoCifras];
};

// Plain shapes, no slashed zero: a student reads them as the digits of a ruler.
constexpr TGlifo kCifras[10] = {
    {5, {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},  // 0
    {5, {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},  // 1
    {5, {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}},  // 2
    {5, {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}},  // 3
    {5, {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}},  // 4
    {5, {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}},  // 5
    {5, {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}},  // 6
    {5, {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}},  // 7
    {5, {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}},  // 8
    {5, {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}},  // 9
};
// Level with the middle row of the digits, so "-4" reads as one number.
constexpr TGlifo kMenos = {4, {0b0000, 0b0000, 0b0000, 0b1111, 0b0000, 0b0000, 0b0000}};

std::vector<const TGlifo*> Glifos(int n)
{
    std::vector<const TGlifo*> g;
    // Through long long, so that the most negative int has a magnitude too.
    const long long v = n;
    if (v < 0) g.push_back(&kMenos);
    for (char c : std::to_string(v < 0 ? -v : v)) g.push_back(&kCifras[c - '0']);
    return g;
}

}  // namespace

int AnchoNumero(int n)
{
    int ancho = -1;
    for (const TGlifo* g : Glifos(n)) ancho += g->ancho + 1;
    return ancho;
}

void PintaNumero(TBitmap32& s, int n, std::int32_t x, std::int32_t y, TColor32 color)
{
    std::vector<TPoint> pixeles;
    for (const TGlifo* g : Glifos(n)) {
        for (int fila = 0; fila < AltoCifras; ++fila)
            for (int col = 0; col < g->ancho; ++col)
                if (g->filas[fila] >> (g->ancho - 1 - col) & 1u) pixeles.push_back({x + col, y + fila});
        x += g->ancho + 1;
    }
    TEscritorTramos(s, color).Pixeles(pixeles.data(), pixeles.size());
}
