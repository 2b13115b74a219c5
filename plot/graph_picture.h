#pragma once

#include "lesson/function.h"
#include "platform/figure_ink.h"
#include "plot/kept_curve.h"
#include "plot/combined_wave.h"
#include "plot/wave.h"

#include <QList>
#include <QRectF>
#include <QtGlobal>

class QPainter;

// The whole figure of the graph window — the unit circle with its arm at the left, the curve
// of the function over θ at the right, the traced path and the current point — drawn from
// the state alone into an area of any painter: the window, an image, an SVG file or a
// printer. The area is filled with paper first; the painter's state is left as it was.
// The options move the curve as y = a·f(bθ + c) + d, draw other functions beside it, and in
// true scale (「実寸」) make a radian on the θ axis as long as the circle's radius, keep
// earlier curves on it and say when the curve lies on another one drawn. Mono ink
// draws it in black and greys for paper.
struct GraphOptions {
    // Graph paper for a worksheet: the curve's plot alone, without the circle or anything that
    // moves with the angle, its θ axis over two periods (GraphGeometry::paperLayout) with a
    // tick and a grid line at every π/6. Blank leaves the plot empty, under the formula, for
    // the student to plot; Key draws the curve with its marks.
    enum class Paper { None, Blank, Key };

    Wave wave;
    QList<Function> alongside; // the chosen function among them is drawn once, as itself
    bool trueScale = false;
    bool boldLines = false; // 「太線」: the circle, curve, trace, arm and values twice as heavy
    Paper paper = Paper::None;
    // The curves kept with 「残す」, drawn thin in their colours with a legend of their own.
    QList<KeptCurve> kept;
    // The functions side by side drawn plain, y = cos θ beside the moved y = sin(θ + π/2),
    // instead of moved with the wave.
    bool unshifted = false;
    // 「合成」: the figure of y = p sin θ + q cos θ (drawCombinedGraph) in place of the wave's;
    // the wave and the functions beside it are kept for when the mode is left.
    bool combining = false;
    CombinedWave combined;
    friend bool operator==(const GraphOptions &, const GraphOptions &) = default;
};
void drawGraph(QPainter &painter, const QRectF &area, Function function, qint16 angle,
               const GraphOptions &options = {}, FigureInk ink = {});

// The same figure in layers, for a view that keeps the first in a buffer. The backdrop
// depends only on the area, the function and the view's turns (viewRange(angle, trueScale,
// wave)): paper, grid, axes, labels, the circle, the curve and the tangent's asymptotes. The
// trace is the curve over the span travelled; the overlay is what moves with the angle: the
// arm, the values and the point. GraphComposition puts them together, and drawGraph() is its
// figure without the letters.
void drawGraphBackdrop(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                       const GraphOptions &options = {}, FigureInk ink = {});
// With parts, in each only what of the trace reaches it, clipped to it: for a repaint of
// those parts alone.
void drawGraphTrace(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                    const GraphOptions &options = {}, FigureInk ink = {},
                    const QList<QRectF> &parts = {});
void drawGraphOverlay(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                      const GraphOptions &options = {}, FigureInk ink = {});
