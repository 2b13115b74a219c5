#include "layout_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LayoutScale {

namespace {

// A scale computed from a window's size lands a hair off a quarter it means; this much is
// taken as the quarter itself.
constexpr double kSlack = 1e-9;

} // namespace

int scaled(int pixels, double scale)
{
    return int(std::floor(pixels * scale + 0.5));
}

QRect scaled(const QRect &pixels, double scale)
{
    return QRect(scaled(pixels.x(), scale), scaled(pixels.y(), scale),
                 scaled(pixels.width(), scale), scaled(pixels.height(), scale));
}

QFont scaled(const QFont &font, double scale)
{
    QFont result = font;
    if (font.pixelSize() > 0)
        result.setPixelSize(std::max(1, scaled(font.pixelSize(), scale)));
    else if (font.pointSizeF() > 0)
        result.setPointSizeF(font.pointSizeF() * scale);
    return result;
}

double fit(QSize area)
{
    const double across = double(area.width()) / kBaseSize.width();
    const double down = double(area.height()) / kBaseSize.height();
    const double scale = std::max(1.0, std::min(across, down));
    // The size of a quarter step is rounded to whole pixels; a window within a pixel of it is
    // at that step, so that the steps of Ctrl++ and Ctrl+- come back to the same scales.
    const double quarter = std::round(scale / kStep) * kStep;
    return std::abs(scale - quarter) * kBaseSize.height() <= 1.0 ? quarter : scale;
}

double needed(const QList<QSize> &screens)
{
    if (screens.isEmpty())
        return std::numeric_limits<double>::infinity();
    double largest = 1.0;
    for (const QSize &screen : screens)
        largest = std::max(largest, fit(screen));
    return largest;
}

double largestWithin(QSize area)
{
    return std::min(double(area.width()) / kBaseSize.width(),
                    double(area.height()) / kBaseSize.height());
}

QPoint offset(QSize area, double scale)
{
    const auto margin = [scale](int length, int base) {
        return std::max(0, int(std::floor((length - base * scale) / 2 + 0.5)));
    };
    return QPoint(margin(area.width(), kBaseSize.width()),
                  margin(area.height(), kBaseSize.height()));
}

QSize sizeAt(double scale)
{
    return QSize(scaled(kBaseSize.width(), scale), scaled(kBaseSize.height(), scale));
}

double stepUp(double scale, double largest)
{
    const double next = (std::floor(scale / kStep + kSlack) + 1) * kStep;
    return std::max(scale, std::min(next, largest));
}

double stepDown(double scale)
{
    const double next = (std::ceil(scale / kStep - kSlack) - 1) * kStep;
    return std::max(1.0, next);
}

} // namespace LayoutScale
