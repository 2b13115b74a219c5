#include "arm_triangle.h"

#include "tangent.h"
#include "unit_circle.h"
#include "platform/colours.h"
#include "trig/angle_math.h"

#include <cmath>

namespace {

// The right angle's mark at the foot, and the gap between the hypotenuse and its texts, as
// fractions of the unit; the ratio stands a line further out than the 1.
constexpr double kRightMark = 0.055;
constexpr double kTextGap = 0.05;
// The ratio's gap from the x axis, past its ticks, and from the tangent's circle.
constexpr double kAxisTextGap = 60;
// The angle at O is written inside the triangle, this far out along the middle of its angle.
constexpr double kAngleTextRadius = 0.5;

int normalized(qint16 angle)
{
    return ((int(angle) % 360) + 360) % 360;
}

double sign(double v)
{
    return v < 0 ? -1.0 : 1.0;
}

Qt::Alignment awayAlong(double dx, double dy)
{
    // dx, dy with the surface's downward y: the box lies on that side of its point.
    const Qt::Alignment horizontal = std::abs(dx) < 1e-9 ? Qt::AlignHCenter
                                     : dx > 0            ? Qt::AlignLeft
                                                         : Qt::AlignRight;
    const Qt::Alignment vertical = std::abs(dy) < 1e-9 ? Qt::AlignVCenter
                                   : dy > 0            ? Qt::AlignTop
                                                       : Qt::AlignBottom;
    return horizontal | vertical;
}

} // namespace

int ArmTriangle::angleAtO(qint16 angle)
{
    const int a = normalized(angle) % 180;
    if (a % 90 == 0)
        return 0;
    return a < 90 ? a : 180 - a;
}

QString ArmTriangle::ratio(qint16 angle)
{
    switch (angleAtO(angle)) {
    case 30:
    case 60: return QStringLiteral("1 : 2 : √3");
    case 45: return QStringLiteral("1 : 1 : √2");
    default: return QString();
    }
}

Overlay::Items ArmTriangle::items(Function function, qint16 angle)
{
    Overlay::Items items;
    const int atO = angleAtO(angle);
    if (atO == 0)
        return items;
    using AngleMath::roundHalfEven;
    const double unit = function == Function::Tangent ? Tangent::kUnitTwips
                                                      : UnitCircle::kUnitTwips;
    const double a = AngleMath::radians(angle);
    // P as the construction puts it, and the foot straight below or above it on the x axis.
    const QPointF P(roundHalfEven(unit * std::cos(a)), roundHalfEven(-unit * std::sin(a)));
    const QPointF foot(P.x(), 0);
    const QPointF O(0, 0);

    items.lines.push_back({O, foot, Colours::kTriangle});
    // In the cosine picture the value line is the upright leg already.
    if (function != Function::Cosine)
        items.lines.push_back({foot, P, Colours::kTriangle});
    const double mark = roundHalfEven(kRightMark * unit);
    if (std::abs(P.x()) >= 2 * mark && std::abs(P.y()) >= 2 * mark) {
        const double inX = P.x() - sign(P.x()) * mark;
        const double inY = sign(P.y()) * mark;
        items.lines.push_back({QPointF(inX, 0), QPointF(inX, inY), Colours::kTriangle});
        items.lines.push_back({QPointF(inX, inY), QPointF(P.x(), inY), Colours::kTriangle});
    }

    // The hypotenuse's 1 and the ratio on its outer side, away from the foot.
    const double length = std::hypot(P.x(), P.y());
    double nx = -P.y() / length;
    double ny = P.x() / length;
    const QPointF middle(P.x() / 2, P.y() / 2);
    if (nx * (foot.x() - middle.x()) + ny * (foot.y() - middle.y()) > 0) {
        nx = -nx;
        ny = -ny;
    }
    const double gap = kTextGap * unit;
    const Qt::Alignment outward = awayAlong(nx, ny);
    items.texts.push_back({QStringLiteral("1"),
                           QPointF(roundHalfEven(middle.x() + nx * gap),
                                   roundHalfEven(middle.y() + ny * gap)),
                           outward, Colours::kTriangleText});
    // The ratio across the x axis from the triangle, where neither the arm nor the value line
    // runs: under the middle of the base, which on the unit circle is longer than the ratio;
    // in the tangent's small circle, whose base is shorter, beyond the circle on its side.
    const QString sides = ratio(angle);
    if (!sides.isEmpty()) {
        const double across = P.y() < 0 ? kAxisTextGap : -kAxisTextGap;
        const Qt::Alignment vertical = P.y() < 0 ? Qt::AlignTop : Qt::AlignBottom;
        const double side = sign(P.x());
        const QPointF at = function == Function::Tangent
                               ? QPointF(side * (unit + kAxisTextGap), across)
                               : QPointF(roundHalfEven(P.x() / 2), across);
        const Qt::Alignment horizontal = function == Function::Tangent
                                             ? (side > 0 ? Qt::AlignLeft : Qt::AlignRight)
                                             : Qt::AlignHCenter;
        items.texts.push_back({sides, at, horizontal | vertical, Colours::kTriangleText});
    }

    // The angle at O, centred inside the triangle on the middle of its angle.
    const double base = P.x() >= 0 ? 0.0 : M_PI;
    const double toArm = std::atan2(-P.y(), P.x());
    double middleAngle = (base + toArm) / 2;
    if (std::abs(toArm - base) > M_PI)
        middleAngle += M_PI;
    const double r = kAngleTextRadius * unit;
    items.texts.push_back({QStringLiteral("%1°").arg(atO),
                           QPointF(roundHalfEven(r * std::cos(middleAngle)),
                                   roundHalfEven(-r * std::sin(middleAngle))),
                           Qt::AlignHCenter | Qt::AlignVCenter, Colours::kTriangleText});
    return items;
}
