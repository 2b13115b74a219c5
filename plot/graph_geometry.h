#pragma once

#include "lesson/function.h"
#include "plot/wave.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <limits>

struct GraphOptions;

// The figure of the graph window in its own coordinates, apart from any painter: θ in
// degrees along the θ axis, y in units of the circle's radius. A curve is a list of pieces,
// each a polyline of (θ, y) points; the tangent breaks into one piece per branch.
namespace GraphGeometry {

inline constexpr int kTurn = 360;
// The θ axis shows two turns: −360° to 360° while the angle is within them.
inline constexpr int kShownTurns = 2;
inline constexpr int kTickStep = 30;  // degrees between ticks on the θ axis
inline constexpr int kLabelStep = 90; // degrees between labelled ticks
// How far up and down the y axis reaches, in units.
inline constexpr double kTrigReach = 1.2;
inline constexpr double kTangentReach = 4.2;
// Degrees between samples of a curve. The tangent bends sharply near its clipped ends, so
// it is sampled more finely.
inline constexpr double kSampleStep = 1.0;
inline constexpr double kTangentSampleStep = 0.25;

// The part of the θ axis in view, in whole degrees.
struct ThetaRange {
    int first = -kTurn;
    int last = kTurn;
    // Degrees between labelled ticks and between ticks: 90° and 30° over two turns, closer
    // or wider as the view follows a wave's period.
    int labelStep = kLabelStep;
    int tickStep = kTickStep;

    bool contains(double theta) const { return theta >= first && theta <= last; }
    friend bool operator==(const ThetaRange &, const ThetaRange &) = default;
};

// −360° to 360° while the angle is within them; beyond, moved by the fewest whole turns that
// bring the angle into view. For a wave the turn is the view's unit instead: the wave's period
// rounded up to a width whose ticks fall on whole degrees, so that at least two periods and
// the angle are in view.
ThetaRange thetaRange(qint16 angle, const Wave &wave = {});
// The view's unit, half its width, in degrees: 360° for the plain functions.
int viewUnit(const Wave &wave);

// In true scale (「実寸」) the θ axis shows one turn: 0° to 360° at 0°, then the turn the angle
// is in, counted so that a whole turn's end stays in its own turn (360° is in 0° to 360°,
// −360° in −360° to 0°), so that the trace is never empty at the end of a turn.
ThetaRange trueScaleRange(qint16 angle);
// The range in view for the angle, in true scale or not.
ThetaRange viewRange(qint16 angle, bool trueScale, const Wave &wave = {});

// How far the y axis reaches each way for the function: 1.2 or 4.2, and for a wave as far as
// its curve and the plain curve reach, with the same room to spare.
double reach(Function function, const Wave &wave = {});
// The step between the y axis's labelled units: 1, or more when the reach is large.
int yStep(double reach);

// The function's value at theta degrees, with π taken as the program takes it.
double value(Function function, double theta);

// Whether the function has a point at the angle: everywhere but the tangent's upright angles.
bool isDefined(Function function, qint16 angle);

// The point (θ, value) of the angle, when it is defined and within the y axis's reach.
bool pointInView(Function function, qint16 angle, const Wave &wave = {});

// The tangent's asymptotes 90° + 180°k within the range, left to right.
QList<int> asymptotes(const ThetaRange &range);

// The curve over θ from `from` to `to` (either way round: the points run from `from` towards
// `to`), clipped to the y axis's reach. Sine and cosine give one piece; the tangent gives a
// piece for each branch that meets the interval, each ending exactly on the edge ±4.2 where
// the branch leaves the view, so that no piece ever joins +∞ to −∞.
// With a wave, the curve of a·f(bθ + c) + d, its tangent branches between its own asymptotes.
QList<QPolygonF> curvePieces(Function function, double from, double to, const Wave &wave = {});

// The θ interval the point has travelled from 0° to the angle, as far as it lies within the
// range; empty at 0°. The trace is the curve over it, whatever the function.
struct Span {
    double lo = 0;
    double hi = 0;
    bool isEmpty() const { return !(lo < hi); }
};
Span traceSpan(qint16 angle, const ThetaRange &range);

// The path the point has travelled from 0° to the angle, in the sense it travelled, as far
// as it lies within the range and, when given, between from and to. Those are widened to
// the curve's own samples, so that the pieces are the whole path's points there: a part of the
// window repainted with them shows the same pixels as the whole.
QList<QPolygonF> tracePieces(Function function, qint16 angle, const ThetaRange &range,
                             const Wave &wave = {},
                             double from = -std::numeric_limits<double>::infinity(),
                             double to = std::numeric_limits<double>::infinity());

// The θ axis's label of a degree: "90°", "0°", "−180°" (a true minus sign).
QString degreeLabel(int theta);
// Its label in radians, on the line under: "π/2", "π", "−3π/2", "0".
QString radianLabel(int theta);

// Where the figure's parts stand in an area of the paint device, in its logical pixels.
// Everything scales with the area: the unit, the type and the line widths.
struct Layout {
    // The area the layout was made for at this size is drawn at scale 1.
    static constexpr double kDefaultWidth = 900;
    static constexpr double kDefaultHeight = 485;
    static constexpr double kLabelPixels = 14; // the labels' type at scale 1
    // Label heights above the plot: the formula's line over half the top label.
    static constexpr double kFormulaLines = 2.3;
    // On a larger figure the formula grows faster than the labels, up to this much larger,
    // so that it is read from the back of a room as the window's header is.
    static constexpr double kFormulaGrowth = 1.6;
    // And, with kept curves or a note that two curves lie on each other, a second line of
    // legend under the first.
    static constexpr double kSecondLegendLines = 1.5;
    // The circle's panel reaches this many units either side of its centre: the circle,
    // the tangent line x = 1 and the room for its letter T.
    static constexpr double kCircleReach = 1.35;
    // The panel stays within this share of the width, leaving the curve room to spread.
    static constexpr double kCircleShare = 0.4;

    QRectF area;
    double scale = 1;         // of the type and lines against the default size
    double labelPixels = kLabelPixels;
    double formulaPixels = kLabelPixels; // the formula's type above the plot
    double unit = 0;          // pixels per unit on both the circle and the y axis
    QPointF centre;           // the circle's centre, on the θ axis
    double plotLeft = 0;      // x of the range's first degree
    double plotRight = 0;     // x of its last
    ThetaRange range;
    double yReach = kTrigReach;
    // The wave drawn, and the plot's own pixels per unit of y: the circle's unit while the
    // wave reaches no further than the plain curve, less when the plot must hold more units
    // in the same height.
    Wave wave;
    double yUnit = 0;
    int yStep = 1;
    // Whether the line under the formula's holds the kept curves' legend and the note.
    bool secondLegend = false;

    double top() const { return centre.y() - yReach * yUnit; }
    double bottom() const { return centre.y() + yReach * yUnit; }
    double degreeWidth() const { return (plotRight - plotLeft) / (range.last - range.first); }

    // A point of the curve's plot.
    QPointF toPlot(double theta, double y) const
    {
        return {plotLeft + (theta - range.first) * degreeWidth(), centre.y() - y * yUnit};
    }
    QPolygonF toPlot(const QPolygonF &graphPoints) const;
    // A point of the circle's plane, y up.
    QPointF toCircle(double x, double y) const
    {
        return {centre.x() + x * unit, centre.y() - y * unit};
    }
};

// In true scale one radian on the θ axis is as long as the circle's radius (a degree is
// unit·π/180 pixels), so that the arc on the circle and the distance along the axis are the
// same length; the circle is made small enough for a whole turn of the axis to fit.
Layout layout(const QRectF &area, Function function, qint16 angle, const Wave &wave = {},
              bool trueScale = false);
// The layout of the figure the options draw: their wave and scale, the y axis reaching as far
// as the kept curves do too, and the second line of legend when there is one.
Layout layout(const QRectF &area, Function function, qint16 angle, const GraphOptions &options);

// Graph paper's θ axis: two whole periods from the start of a period nearest θ = 0, and θ = 0
// itself, each end taken out to a multiple of π/6; a tick at every π/6, labelled at every one
// while the labels fit, else at every π/2, π, 2π, 4π.
ThetaRange paperRange(Function function, const Wave &wave);
// The layout of graph paper: the plot alone over paperRange, filling the area below the
// formula's line and above one line of labels, no circle beside it.
Layout paperLayout(const QRectF &area, Function function, const Wave &wave);

// How far, at scale 1, a mark that moves with the angle reaches beyond its geometric line or
// point: the point's radius and outline, the trace's half width, the lines' antialiasing.
inline constexpr double kMarkReach = 8;

// Where the parts that move with the angle stand, in the layout's pixels: the circle with its
// arm and value (the tangent's whole panel, with T and its letter), the column of the
// current θ, and the row that carries the height across. A change of angle within the same
// view and function repaints only these, for the old and the new angle, and the columns
// between them where the trace grows or shrinks.
QList<QRectF> movingParts(const Layout &layout, Function function, qint16 angle);
// The columns of the plot between two angles, where the trace changes.
QRectF traceChange(const Layout &layout, qint16 from, qint16 to);

} // namespace GraphGeometry
