#include "session/surface_image.h"

#include "plane/surface.h"

QImage ImagenDeSuperficie(const TBitmap32& superficie)
{
    // The surface's $AARRGGBB words are what Qt's 32-bit formats hold; every
    // pixel is opaque, so RGB32 keeps them all and saves without alpha.
    const QImage vista(reinterpret_cast<const uchar*>(superficie.Bits()), TBitmap32::Ancho, TBitmap32::Alto,
                       TBitmap32::Ancho * 4, QImage::Format_RGB32);
    return vista.copy();
}
