#include "graph_drag.h"

#include "hand/arm_reach.h"
#include "platform/twips.h"
#include "trig/angle_math.h"
#include "trig/angle_snap.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    double t = 0;
    if (lengthSquared > 0)
        t = std::clamp(QPointF::dotProduct(p - a, d) / lengthSquared, 0.0, 1.0);
    return QLineF(p, a + t * d).length();
}

// ArmDrag reads directions in twips, y downward, from the centre; a pixel of the figure is
// taken as a pixel of an area at its first size.
QPointF asTwips(const GraphGeometry::Layout &layout, QPointF at)
{
    return (at - layout.centre) * Twips::kPerPixel;
}

} // namespace

GraphDrag::Handle GraphDrag::handleAt(const GraphGeometry::Layout &layout, Function function,
                                      qint16 angle, QPointF at)
{
    if (layout.unit <= 0)
        return Handle::None;
    const double grab = ArmReach::kGrabPixels;
    const double a = AngleMath::radians(angle);
    const QPointF end = layout.toCircle(std::cos(a), std::sin(a));
    // The arm from where it can be told from the others near the centre out to its point.
    const QPointF inner = layout.toCircle(ArmReach::kInnerUnits * std::cos(a),
                                          ArmReach::kInnerUnits * std::sin(a));
    // Where the wave turns the circle's arm to bθ + c, a direction on the circle no longer
    // names one θ: only the curve's point is taken.
    const bool armAtTheta = layout.wave.b == 1 && layout.wave.c == 0;
    if (armAtTheta && distanceToSegment(at, inner, end) <= grab)
        return Handle::Circle;

    // The curve's point, or anywhere on its column over the plot, so that the tangent's
    // upright angles, which have no point, can be taken too.
    if (!layout.range.contains(angle))
        return Handle::None;
    const double x = layout.toPlot(angle, 0).x();
    if (GraphGeometry::pointInView(function, angle, layout.wave)
        && QLineF(at, layout.toPlot(angle, layout.wave.value(function, angle))).length()
               <= grab) {
        return Handle::Curve;
    }
    if (std::abs(at.x() - x) <= grab && at.y() >= layout.top() && at.y() <= layout.bottom())
        return Handle::Curve;
    return Handle::None;
}

GraphDrag::GraphDrag(Handle handle, const GraphGeometry::Layout &layout, qint16 pressAngle,
                     QPointF press)
    : m_handle(handle)
    , m_layout(layout)
    , m_press(press)
    , m_arm(pressAngle, asTwips(layout, press))
{
}

qint16 GraphDrag::thetaAt(const GraphGeometry::Layout &layout, double x)
{
    const double theta = layout.range.first + (x - layout.plotLeft) / layout.degreeWidth();
    return qint16(std::clamp<double>(AngleMath::roundHalfEven(theta), layout.range.first,
                                     layout.range.last));
}

std::optional<qint16> GraphDrag::moveTo(QPointF at, bool snapped, int startDistance)
{
    std::optional<qint16> angle;
    switch (m_handle) {
    case Handle::None:
        return std::nullopt;
    case Handle::Circle:
        angle = m_arm.moveTo(asTwips(m_layout, at), startDistance);
        break;
    case Handle::Curve:
        if (!m_started && (at - m_press).manhattanLength() < startDistance)
            return std::nullopt;
        angle = thetaAt(m_layout, at.x());
        break;
    }
    if (!angle)
        return std::nullopt;
    m_started = true;
    return snapped ? AngleSnap::nearest(*angle) : *angle;
}
