#include "graph_geometry.h"

#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "plot/curve_overlap.h"
#include "plot/graph_picture.h"
#include "trig/radian_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GraphGeometry {

namespace {

// A view's unit, with the steps of its labels and ticks: the first whose unit holds the period.
struct ViewStep {
    int unit;
    int labelStep;
    int tickStep;
};
constexpr ViewStep kViewSteps[] = {
    {45, 15, 5},     {60, 15, 5},      {90, 30, 10},     {120, 30, 10},    {180, 45, 15},
    {270, 90, 30},   {360, 90, 30},    {540, 90, 30},    {720, 180, 60},   {1080, 270, 90},
    {1440, 360, 120}, {2160, 540, 180}, {2880, 720, 240}, {3600, 900, 300},
};

const ViewStep &viewStep(const Wave &wave)
{
    // The tangent's period is half the others': its view is the same as theirs, four periods.
    const double period = wave.periodDegrees(Function::Sine);
    for (const ViewStep &step : kViewSteps) {
        if (period <= step.unit + 1e-9)
            return step;
    }
    return kViewSteps[std::size(kViewSteps) - 1];
}

double sampleStep(Function function, const Wave &wave)
{
    const double step = function == Function::Tangent ? kTangentSampleStep : kSampleStep;
    return step * viewStep(wave).unit / kTurn;
}

// Samples from lo to hi (lo < hi): both ends, and the multiples of the step between them, so
// that a trace drawn over the curve passes through the curve's own points.
QPolygonF sampled(Function function, double lo, double hi, const Wave &wave, double reach)
{
    const double step = sampleStep(function, wave);
    QPolygonF points;
    points.append({lo, wave.value(function, lo)});
    for (double k = std::floor(lo / step) + 1; k * step < hi; ++k)
        points.append({k * step, wave.value(function, k * step)});
    points.append({hi, wave.value(function, hi)});
    if (function == Function::Tangent) {
        // The ends of a branch are computed to lie on the edge; rounding must not take them
        // past it.
        for (QPointF &p : points)
            p.setY(std::clamp(p.y(), -reach, reach));
    }
    return points;
}

QPolygonF reversed(QPolygonF points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

} // namespace

int viewUnit(const Wave &wave)
{
    return viewStep(wave).unit;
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

ThetaRange viewRange(qint16 angle, bool trueScale, const Wave &wave)
{
    return trueScale ? trueScaleRange(angle) : thetaRange(angle, wave);
}

ThetaRange thetaRange(qint16 angle, const Wave &wave)
{
    const ViewStep &step = viewStep(wave);
    const int unit = step.unit;
    const int span = kShownTurns * unit;
    int first = -unit;
    const auto unitsToCover = [unit](int degrees) { return (degrees + unit - 1) / unit; };
    if (angle > first + span)
        first += unitsToCover(angle - (first + span)) * unit;
    else if (angle < first)
        first -= unitsToCover(first - angle) * unit;
    return {first, first + span, step.labelStep, step.tickStep};
}

double reach(Function function, const Wave &wave)
{
    if (function == Function::Tangent)
        return kTangentReach + std::abs(wave.d);
    return kTrigReach * std::max(1.0, wave.amplitude() + std::abs(wave.d));
}

int yStep(double reach)
{
    return reach <= 5 ? 1 : reach <= 12 ? 2 : 5;
}

double value(Function function, double theta)
{
    const double radians = theta * std::numbers::pi / 180.0;
    return facts(function).value(radians);
}

bool isDefined(Function function, qint16 angle)
{
    return FunctionValue::isDefined(function, angle);
}

bool pointInView(Function function, qint16 angle, const Wave &wave)
{
    if (wave.isPlain())
        return isDefined(function, angle) && std::abs(value(function, angle)) <= reach(function);
    return wave.isDefined(function, angle)
           && std::abs(wave.value(function, angle)) <= reach(function, wave);
}

QList<int> asymptotes(const ThetaRange &range)
{
    QList<int> thetas;
    // The first 90° + 180°k at or after the range's start; the start is a whole turn.
    for (int theta = range.first + 90; theta <= range.last; theta += 180)
        thetas.append(theta);
    return thetas;
}

QList<QPolygonF> curvePieces(Function function, double from, double to, const Wave &wave)
{
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    const double edge = reach(function, wave);
    QList<QPolygonF> pieces;
    if (!(lo < hi))
        return pieces;
    if (function != Function::Tangent) {
        pieces.append(sampled(function, lo, hi, wave, edge));
    } else {
        // Branch k runs over the circle's angles u from 180°k − 90° to 180°k + 90°; within
        // the view a·tan u + d lies between −edge and edge, that is tan u between these two.
        const double t1 = (-edge - wave.d) / wave.a;
        const double t2 = (edge - wave.d) / wave.a;
        const double uLow = std::atan(std::min(t1, t2)) * 180.0 / std::numbers::pi;
        const double uHigh = std::atan(std::max(t1, t2)) * 180.0 / std::numbers::pi;
        const double cDegrees = wave.circleDegrees(0);
        const double u1 = wave.circleDegrees(lo);
        const double u2 = wave.circleDegrees(hi);
        for (double k = std::floor(std::min(u1, u2) / 180.0) - 1;
             180.0 * k - 90.0 < std::max(u1, u2); ++k) {
            const double e1 = (180.0 * k + uLow - cDegrees) / wave.b;
            const double e2 = (180.0 * k + uHigh - cDegrees) / wave.b;
            const double start = std::max(lo, std::min(e1, e2));
            const double end = std::min(hi, std::max(e1, e2));
            if (start < end)
                pieces.append(sampled(function, start, end, wave, edge));
        }
        if (wave.b < 0)
            std::reverse(pieces.begin(), pieces.end());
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

QList<QPolygonF> tracePieces(Function function, qint16 angle, const ThetaRange &range,
                             const Wave &wave, double from, double to)
{
    Span span = traceSpan(angle, range);
    const double step = sampleStep(function, wave);
    span.lo = std::max(span.lo, std::floor(from / step) * step);
    span.hi = std::min(span.hi, std::ceil(to / step) * step);
    if (span.isEmpty())
        return {};
    return angle > 0 ? curvePieces(function, span.lo, span.hi, wave)
                     : curvePieces(function, span.hi, span.lo, wave);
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

namespace {

Layout layoutOf(const QRectF &area, Function function, qint16 angle, const Wave &wave,
                bool trueScale, double keptReach, bool secondLegend)
{
    Layout l;
    l.area = area;
    l.range = viewRange(angle, trueScale, wave);
    l.yReach = reach(function);
    l.wave = wave;
    l.scale = std::min(area.width() / Layout::kDefaultWidth,
                       area.height() / Layout::kDefaultHeight);
    l.labelPixels = Layout::kLabelPixels * l.scale;

    // Above the plot, a line for the formula and room for half the top label; below it, two
    // lines of labels under the θ axis's marks.
    const double label = l.labelPixels;
    l.formulaPixels = label * std::clamp(l.scale, 1.0, Layout::kFormulaGrowth);
    // The formula's line is as much taller as its type is larger; a second line of legend
    // goes under it.
    const double above =
        (Layout::kFormulaLines + (secondLegend ? Layout::kSecondLegendLines : 0)) * label
        + 1.3 * (l.formulaPixels - label);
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
    // The circle keeps its size; a wave that reaches further is drawn in the same height.
    l.yUnit = l.unit;
    if (const double waveReach = std::max(reach(function, wave), keptReach);
        waveReach != l.yReach) {
        l.yUnit = l.unit * l.yReach / waveReach;
        l.yReach = waveReach;
    }
    l.yStep = yStep(l.yReach);
    l.plotRight = trueScale ? l.plotLeft + std::max(1.0, turn * l.unit)
                            : std::max(l.plotLeft + 1, area.right() - right);
    l.secondLegend = secondLegend;
    return l;
}

} // namespace

Layout layout(const QRectF &area, Function function, qint16 angle, const Wave &wave,
              bool trueScale)
{
    return layoutOf(area, function, angle, wave, trueScale, 0, false);
}

Layout layout(const QRectF &area, Function function, qint16 angle, const GraphOptions &options)
{
    double keptReach = 0;
    for (const KeptCurve &kept : options.kept)
        keptReach = std::max(keptReach, reach(kept.function, kept.wave));
    const bool secondLegend =
        !options.kept.isEmpty() || CurveOverlap::lyingUnder(function, options).has_value();
    return layoutOf(area, function, angle, options.wave, options.trueScale, keptReach,
                    secondLegend);
}


ThetaRange paperRange(Function function, const Wave &wave)
{
    constexpr int kStep = 30; // π/6
    // Past this many labels a line of them would run together.
    constexpr int kMostLabels = 14;
    const double period = wave.periodDegrees(function);
    // The start of the period nearest 0: the shift moved by whole periods into (−P/2, P/2].
    double start = wave.shiftDegrees();
    start -= std::ceil(start / period - 0.5) * period;
    const double from = std::min(0.0, start);
    const double to = std::max(0.0, start + 2 * period);
    ThetaRange range;
    range.first = int(std::floor(from / kStep + 1e-9)) * kStep;
    range.last = int(std::ceil(to / kStep - 1e-9)) * kStep;
    range.tickStep = kStep;
    for (const int multiple : {1, 3, 6, 12, 24, 48}) {
        range.labelStep = kStep * multiple;
        if ((range.last - range.first) / range.labelStep <= kMostLabels)
            break;
    }
    return range;
}

Layout paperLayout(const QRectF &area, Function function, const Wave &wave)
{
    Layout l;
    l.area = area;
    l.range = paperRange(function, wave);
    l.wave = wave;
    l.scale = std::min(area.width() / Layout::kDefaultWidth,
                       area.height() / Layout::kDefaultHeight);
    l.labelPixels = Layout::kLabelPixels * l.scale;
    const double label = l.labelPixels;
    // Above the plot the formula's line, below it one line of labels in radians; the y
    // scale's labels at the left.
    const double above = Layout::kFormulaLines * label;
    const double below = 2.2 * label;
    l.yReach = reach(function, wave);
    l.yStep = yStep(l.yReach);
    const double height = std::max(0.0, area.height() - above - below);
    l.unit = height / (2 * l.yReach);
    l.yUnit = l.unit;
    l.plotLeft = area.left() + 4 * label;
    l.plotRight = std::max(l.plotLeft + 1, area.right() - 1.8 * label);
    l.centre = QPointF(l.toPlot(0, 0).x(), area.top() + above + l.yReach * l.unit);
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
    if (l.wave.keepsHeight() && pointInView(function, angle, l.wave)) {
        const double y = l.toPlot(angle, l.wave.value(function, angle)).y();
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
