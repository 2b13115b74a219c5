#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The window's contents grow with the window: every place, size and font of the layout is
// multiplied by one scale, the largest at which the contents of today's size fit, and the
// contents sit in the middle of the window.
namespace LayoutScale {

// The window's inner size at scale 1, in logical pixels: the smallest it gets.
inline constexpr QSize kBaseSize(590, 485);
// Ctrl++ and Ctrl+- step the window by a quarter of that size.
inline constexpr double kStep = 0.25;

// A whole number of logical pixels at the scale, to the nearest, halves up.
int scaled(int pixels, double scale);
QRect scaled(const QRect &pixels, double scale);
// The font at the scale: its pixel or point size multiplied by it.
QFont scaled(const QFont &font, double scale);

// The scale at which the contents fill an area as far as they can, never below 1; a size
// within a pixel of a quarter step's is at that step.
double fit(QSize area);
// The scale a full screen of the largest of the screens needs, and so the largest any window's
// contents take, however large the window; without screens, no limit.
double needed(const QList<QSize> &screens);
// The largest scale whose size fits within an area, exactly: the window's size at it, rounded
// to whole pixels, is no larger than the area.
double largestWithin(QSize area);
// Where the contents' top-left corner lies in an area, centred, at the scale.
QPoint offset(QSize area, double scale);
// The window's inner size at a scale.
QSize sizeAt(double scale);

// The next quarter above the scale, but no more than the largest; the next quarter below it,
// but no less than 1.
double stepUp(double scale, double largest);
double stepDown(double scale);

} // namespace LayoutScale
