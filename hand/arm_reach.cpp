/*
 * Finds the part of the drawn arm that the pointer may take and measures a press against it.
 * armEnd gives the arm's end as the constructions draw it, and grip cuts that segment to start
 * kInnerUnits from the origin. distance measures to the nearest point of that segment in logical
 * pixels. grabs adds a check that the press, projected onto the arm, lies beyond the inner limit.
 */
#include "arm_reach.h"

#include "construction/tangent.h"
#include "construction/unit_circle.h"
#include "platform/twips.h"
#include "trig/angle_math.h"

#include <algorithm>
#include <cmath>

namespace ArmReach {

namespace {

// The far end of the drawn arm, as the constructions draw it.
QPointF armEnd(Function function, qint16 angle)
{
    if (function != Function::Tangent)
        return UnitCircle::geometry(angle).A;
    const double a = AngleMath::radians(angle);
    if (AngleMath::isUpright(angle)) {
        const double end = Tangent::kYAxisHalfLength;
        // An upright tangent arm lies on the y axis; y grows downward, so a positive sine points
        // to negative y.
        return QPointF(0, std::sin(a) > 0 ? -end : end);
    }
    const QPointF E = Tangent::geometry(angle).E;
    // Pointing into the left half, the solid arm is the mirror of E through the origin.
    return std::cos(a) < 0 ? -E : E;
}

double unitTwips(Function function)
{
    return function == Function::Tangent ? Tangent::kUnitTwips : UnitCircle::kUnitTwips;
}

} // namespace

QLineF grip(Function function, qint16 angle)
{
    const QPointF end = armEnd(function, angle);
    const double length = std::hypot(end.x(), end.y());
    const double inner = kInnerUnits * unitTwips(function);
    if (length <= inner)
        return QLineF(end, end);
    return QLineF(end * (inner / length), end);
}

double distance(Function function, qint16 angle, QPointF twips, double layoutScale)
{
    const QLineF part = grip(function, angle);
    const QPointF d = part.p2() - part.p1();
    const double lengthSquared = QPointF::dotProduct(d, d);
    double t = 0;
    // A zero-length grip leaves t at 0, so the distance is to its single point.
    if (lengthSquared > 0)
        t = std::clamp(QPointF::dotProduct(twips - part.p1(), d) / lengthSquared, 0.0, 1.0);
    const QPointF nearest = part.p1() + t * d;
    return std::hypot(twips.x() - nearest.x(), twips.y() - nearest.y()) / Twips::kPerPixel
           * layoutScale;
}

bool grabs(Function function, qint16 angle, QPointF twips, double layoutScale)
{
    const QLineF part = grip(function, angle);
    const QPointF along = part.p2();
    const double length = std::hypot(along.x(), along.y());
    if (length == 0)
        return false;
    // The press projected onto the arm's direction, measured from the origin, and negative behind
    // it.
    const double reach = QPointF::dotProduct(twips, along) / length;
    return reach >= kInnerUnits * unitTwips(function)
           && distance(function, angle, twips, layoutScale) <= kGrabPixels;
}

} // namespace ArmReach
