#pragma once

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

} // namespace Twips
