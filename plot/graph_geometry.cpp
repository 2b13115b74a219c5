#include "graph_geometry.h"

#include "lesson/function_table.h"

#include "trig/radian_text.h"

#include "trig/angle_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GraphGeometry {

namespace {

// Whole turns, rounded up, needed to cover a distance in degrees.
int turnsToCover(int degrees)
{
    return (degrees + kTurn - 1) / kTurn;
}

// Where tangent branch k, the one through 180°k, meets the edge ±4.2: 180k ± atan(4.2) in
// degrees.
double branchEnd(double k, double side)
{
    return 180.0 * k + side * std::atan(kTangentReach) * 180.0 / std::numbers::pi;
}

// Samples from lo to hi (lo < hi): both ends, and the multiples of the step between them, so
// that a trace drawn over the curve passes through the curve's own points.
QPolygonF sampled(Function function, double lo, double hi)
{
    const double step = function == Function::Tangent ? kTangentSampleStep : kSampleStep;
    QPolygonF points;
    points.append({lo, value(function, lo)});
    for (double k = std::floor(lo / step) + 1; k * step < hi; ++k)
        points.append({k * step, value(function, k * step)});
    points.append({hi, value(function, hi)});
    if (function == Function::Tangent) {
        // The ends of a branch are computed to lie on the edge; rounding must not take them
        // past it.
        for (QPointF &p : points)
            p.setY(std::clamp(p.y(), -kTangentReach, kTangentReach));
    }
    return points;
}

QPolygonF reversed(QPolygonF points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

} // namespace

ThetaRange thetaRange(qint16 angle)
{
    const int span = kShownTurns * kTurn;
    int first = -kTurn;
    if (angle > first + span)
        first += turnsToCover(angle - (first + span)) * kTurn;
    else if (angle < first)
        first -= turnsToCover(first - angle) * kTurn;
    return {first, first + span};
}

ThetaRange trueScaleRange(qint16 angle)
{
    int first = 0;
    if (angle > 0)
        first = kTurn * ((angle - 1) / kTurn);
    else if (angle < 0)
        first = -kTurn * ((-int(angle) - 1) / kTurn) - kTurn;
    return {first, first + kTurn};
}

ThetaRange viewRange(qint16 angle, bool trueScale)
{
    return trueScale ? trueScaleRange(angle) : thetaRange(angle);
}

double reach(Function function)
{
    return function == Function::Tangent ? kTangentReach : kTrigReach;
}

double value(Function function, double theta)
{
    const double radians = theta * std::numbers::pi / 180.0;
    return facts(function).value(radians);
}

bool isDefined(Function function, qint16 angle)
{
    return function != Function::Tangent || !AngleMath::isUpright(angle);
}

bool pointInView(Function function, qint16 angle)
{
    return isDefined(function, angle) && std::abs(value(function, angle)) <= reach(function);
}

QList<int> asymptotes(const ThetaRange &range)
{
    QList<int> thetas;
    // The first 90° + 180°k at or after the range's start; the start is a whole turn.
    for (int theta = range.first + 90; theta <= range.last; theta += 180)
        thetas.append(theta);
    return thetas;
}

QList<QPolygonF> curvePieces(Function function, double from, double to)
{
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    QList<QPolygonF> pieces;
    if (!(lo < hi))
        return pieces;
    if (function != Function::Tangent) {
        pieces.append(sampled(function, lo, hi));
    } else {
        for (double k = std::floor(lo / 180.0) - 1; branchEnd(k, -1) < hi; ++k) {
            const double start = std::max(lo, branchEnd(k, -1));
            const double end = std::min(hi, branchEnd(k, 1));
            if (start < end)
                pieces.append(sampled(function, start, end));
        }
    }
    if (from > to) {
        std::reverse(pieces.begin(), pieces.end());
        for (QPolygonF &piece : pieces)
            piece = reversed(piece);
    }
    return pieces;
}

Span traceSpan(qint16 angle, const ThetaRange &range)
{
    return {double(std::max(std::min(0, int(angle)), range.first)),
            double(std::min(std::max(0, int(angle)), range.last))};
}

QList<QPolygonF> tracePieces(Function function, qint16 angle, const ThetaRange &range)
{
    const Span span = traceSpan(angle, range);
    if (span.isEmpty())
        return {};
    return angle > 0 ? curvePieces(function, span.lo, span.hi)
                     : curvePieces(function, span.hi, span.lo);
}

QString degreeLabel(int theta)
{
    const QString digits = QString::number(std::abs(theta)) + QChar(0x00B0);
    return theta < 0 ? QChar(0x2212) + digits : digits;
}

QString radianLabel(int theta)
{
    return RadianText::fraction(theta);
}

QPolygonF Layout::toPlot(const QPolygonF &graphPoints) const
{
    QPolygonF points;
    points.reserve(graphPoints.size());
    for (const QPointF &p : graphPoints)
        points.append(toPlot(p.x(), p.y()));
    return points;
}

Layout layout(const QRectF &area, Function function, qint16 angle, bool trueScale)
{
    Layout l;
    l.area = area;
    l.range = viewRange(angle, trueScale);
    l.yReach = reach(function);
    l.scale = std::min(area.width() / Layout::kDefaultWidth,
                       area.height() / Layout::kDefaultHeight);
    l.labelPixels = Layout::kLabelPixels * l.scale;

    // Above the plot, room for half the top label; below it, two lines of labels under the
    // θ axis's marks.
    const double label = l.labelPixels;
    const double above = label;
    const double below = 3.4 * label;
    const double left = label;
    const double right = 1.8 * label;
    const double scaleGap = 3.0 * label; // between the circle's panel and the plot: y labels

    const double height = std::max(0.0, area.height() - above - below);
    const double panelWidth = std::max(0.0, Layout::kCircleShare * area.width() - left);
    l.unit = std::min(height / (2 * l.yReach), panelWidth / (2 * Layout::kCircleReach));
    const double turn = 2 * std::numbers::pi; // a turn in radians, and so in units
    if (trueScale) {
        l.unit = std::min(height / (2 * l.yReach),
                          std::max(0.0, area.width() - left - right - scaleGap)
                              / (2 * Layout::kCircleReach + turn));
    }

    const double plotHeight = 2 * l.yReach * l.unit;
    l.centre = QPointF(area.left() + left + Layout::kCircleReach * l.unit,
                       area.top() + above + (height - plotHeight) / 2 + l.yReach * l.unit);
    l.plotLeft = l.centre.x() + Layout::kCircleReach * l.unit + scaleGap;
    l.plotRight = trueScale ? l.plotLeft + std::max(1.0, turn * l.unit)
                            : std::max(l.plotLeft + 1, area.right() - right);
    return l;
}


QList<QRectF> movingParts(const Layout &l, Function function, qint16 angle)
{
    const double reach = kMarkReach * l.scale + 1;
    QList<QRectF> parts;
    if (function == Function::Tangent) {
        // The arm's extension and T run up and down the panel; T's letter stands right of it.
        parts.append(QRectF(QPointF(l.toCircle(-1, 0).x() - reach, l.top() - reach),
                            QPointF(l.toCircle(1, 0).x() + 2.5 * l.labelPixels,
                                    l.bottom() + reach)));
    } else {
        parts.append(QRectF(l.toCircle(-1, 1), l.toCircle(1, -1))
                         .adjusted(-reach, -reach, reach, reach));
    }
    const double x = l.toPlot(angle, 0).x();
    parts.append(QRectF(QPointF(x - reach, l.top() - reach), QPointF(x + reach, l.bottom() + reach)));
    if (pointInView(function, angle)) {
        const double y = l.toPlot(angle, value(function, angle)).y();
        parts.append(QRectF(QPointF(l.centre.x(), y - reach), QPointF(x + reach, y + reach)));
    }
    return parts;
}

QRectF traceChange(const Layout &l, qint16 from, qint16 to)
{
    const double reach = kMarkReach * l.scale + 1;
    const double a = l.toPlot(std::clamp<int>(from, l.range.first, l.range.last), 0).x();
    const double b = l.toPlot(std::clamp<int>(to, l.range.first, l.range.last), 0).x();
    return QRectF(QPointF(std::min(a, b) - reach, l.top() - reach),
                  QPointF(std::max(a, b) + reach, l.bottom() + reach));
}

} // namespace GraphGeometry
