// The surface as a Qt image, for saving, copying and composing pictures.
#pragma once

#include <QImage>

class TBitmap32;

// A copy of the 512 x 512 surface, opaque 32-bit RGB: the exact pixels.
QImage ImagenDeSuperficie(const TBitmap32& superficie);
