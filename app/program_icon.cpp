/*
 * Paints the program icon pixel by pixel into an indexed image that uses the sixteen-colour table,
 * and bundles two sizes into a QIcon.
 */
#include "program_icon.h"

#include <QList>

#include <cmath>

namespace {

// The classic 16-colour palette.
const QList<QRgb> &sixteenColours()
{
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

// Positions in the table above: each pixel stores one of these indices rather than a colour.
enum Index : uchar { kBlack = 0, kRed = 9, kGreen = 10, kYellow = 11, kBlue = 12, kCyan = 14,
                     kWhite = 15 };

} // namespace

QImage drawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(sixteenColours());
    image.fill(kWhite);

    // For size 32: centre 15.5, radius 15, checks of 2 pixels, axis half-width 0 and arm width 1.
    const double centre = (size - 1) / 2.0;
    const double radius = size / 2.0 - 1;
    // Checks of two pixels at 32, larger in proportion at larger sizes.
    const int check = std::max(1, size / 16);
    const int axisHalfWidth = std::max(0, size / 64);
    const double armWidth = std::max(1.0, size / 32.0);

    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double distance = std::hypot(dx, dy);
            // Later tests overwrite earlier ones: checker first, then outline, then the blue
            // radius, then the axes.
            uchar colour = kWhite;
            if (distance <= radius) {
                const bool checked = ((x / check) + (y / check)) % 2 == 0;
                // Image y grows downward, so dy < 0 is the upper half.
                const uchar quadrant = dy < 0 ? (dx < 0 ? kRed : kCyan)
                                              : (dx < 0 ? kGreen : kYellow);
                colour = checked ? quadrant : uchar(kWhite);
                // The outline of the circle.
                if (distance > radius - std::max(1.0, size / 32.0))
                    colour = kBlack;
                // The radius at 45 degrees toward the upper right: close to the line y = -x.
                if (dx >= 0 && dy <= 0 && std::abs(dx + dy) / std::sqrt(2.0) < armWidth * 0.75)
                    colour = kBlue;
            }
            // This test sits outside the circle test, so the axes run to the image's edges. At
            // size 32 the bound 0.5 takes x = 15 and 16, a line two pixels wide.
            if (std::abs(dx) <= axisHalfWidth + 0.5 || std::abs(dy) <= axisHalfWidth + 0.5)
                colour = kBlack;
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is drawn on its own rather than scaled from the other.
    for (int size : {32, 64})
        icon.addPixmap(QPixmap::fromImage(drawProgramIcon(size)));
    return icon;
}
