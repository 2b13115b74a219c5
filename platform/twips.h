#pragma once

#include "layout_scale.h"

#include <QRect>

// Places and sizes of the layout are given in twips; the screen has 15 of them to a logical pixel.
namespace Twips {

inline constexpr double kPerPixel = 15.0;

constexpr int toPixels(double twips)
{
    return int(twips / kPerPixel + (twips < 0 ? -0.5 : 0.5));
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// At a layout scale, the place of scale 1 grows by it: each of its numbers is rounded to the
// nearest pixel first, as at scale 1, and then multiplied, so that at scale 2 every control
// is exactly twice what it is at 1.
inline QRect rect(int left, int top, int width, int height, double scale)
{
    return LayoutScale::scaled(rect(left, top, width, height), scale);
}

} // namespace Twips
