/*
 * Shrinks a font by one step, keeping the unit, pixels or points, it was sized in.
 */
#include "font_steps.h"

bool FontSteps::smaller(QFont &font)
{
    const bool inPixels = font.pixelSize() > 0;
    // A fractional point size is rounded first, so 9.5 points becomes 10 and then 9.
    const int size = inPixels ? font.pixelSize() : qRound(font.pointSizeF());
    if (size <= kSmallestSize)
        return false;
    if (inPixels)
        font.setPixelSize(size - 1);
    else
        font.setPointSize(size - 1);
    return true;
}
