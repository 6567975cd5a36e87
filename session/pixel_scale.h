// Enlarging a picture by whole pixels, for printing: every source pixel
// becomes an N x N block of the same colour (nearest neighbour), so the
// figures stay as sharp as on the screen. A smooth scaling would blur the
// pixel-exact boundaries that are the point of the pictures.
#pragma once

#include <QImage>

// The scales offered for saving: 1x, 2x, 4x and 8x.
inline constexpr int EscalasPermitidas[] = {1, 2, 4, 8};
inline constexpr bool EsEscalaPermitida(int n) { return n == 1 || n == 2 || n == 4 || n == 8; }

// imagen (any format) as opaque 32-bit RGB, n times as wide and as tall, each
// pixel an n x n block; n = 1 gives a copy. A null image when n < 1 or the
// result cannot be allocated.
QImage AmpliaPorPixeles(const QImage& imagen, int n);
