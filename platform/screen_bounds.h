#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// What the screens attached need at most. Nothing a window draws is worth more pixels than a
// full screen of the largest of them shows: a window made larger than every screen (a window
// manager allows it) keeps its contents at that size, centred, instead of canvases and buffers
// the size of the window.
namespace ScreenBounds {

// The sizes of the screens attached now, in logical pixels.
QList<QSize> sizes();
// The smallest size that holds a full screen of each of them; empty when there is none.
QSize holding(const QList<QSize> &screens);
// The area, or, where it is larger than the bound, a rectangle of the bound's size at its
// centre (halves of a pixel to the left and up). An empty bound bounds nothing.
QRect centred(const QRect &area, QSize bound);

} // namespace ScreenBounds
