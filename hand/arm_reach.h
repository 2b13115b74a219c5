#pragma once

#include "lesson/function.h"

#include <QLineF>
#include <QPointF>
#include <QtGlobal>

// Where the arm of the picture can be taken by the pointer. Points are in the drawing area's
// twips: origin at the centre, y growing downward.
namespace ArmReach {

// A press this close to the arm, in logical pixels, takes it.
inline constexpr double kGrabPixels = 10;
// Near the origin every direction is close to the arm: the part that can be taken starts
// this far out, in units of the picture.
inline constexpr double kInnerUnits = 0.2;

// The part of the drawn arm that can be taken, from kInnerUnits out to its end. In the
// tangent picture this is the solid arm, never its dotted extension through the origin.
QLineF grip(Function function, qint16 angle);

// The distance in logical pixels from a point to that part, on an area drawn at a layout
// scale: a grown area has more pixels to a twip.
double distance(Function function, qint16 angle, QPointF twips, double layoutScale = 1.0);

// Within kGrabPixels of that part, and beside it rather than short of it: the point seen
// along the arm lies at least kInnerUnits out, so a press at or behind the origin takes
// nothing.
bool grabs(Function function, qint16 angle, QPointF twips, double layoutScale = 1.0);

} // namespace ArmReach
