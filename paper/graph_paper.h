#pragma once

#include "figure.h"
#include "worksheet.h"
#include "lesson/function.h"
#include "platform/figure_ink.h"
#include "plot/graph_geometry.h"
#include "plot/wave.h"

#include <QPointF>
#include <QRectF>

class QPainter;

// The graph paper a student plots a wave on: under the worksheet's header, the plot of
// y = a·f(bθ + c) + d as the graph window draws it (its formula above, its θ axis over two
// periods with a tick and a grid line at every π/6, the y grid), empty, or for the key with
// the curve and its marks (period, amplitude, shift). The plot is the graph window's own
// figure, drawn through Figure into its frame. Lengths in millimetres from the page's corner.
class GraphPaper
{
public:
    static constexpr qreal kWidth = Worksheet::kPageWidth - 2 * Worksheet::kMargin;
    static constexpr qreal kHeight = 150;
    // The figure's width in the graph window's logical pixels: its type and lines at the
    // window's first size, 0.2 mm to a pixel.
    static constexpr int kFigureWidth = 900;

    GraphPaper(Function function, const Wave &wave, FigureInk ink = {}, bool boldLines = false);

    // The frame the plot is drawn in, on the page.
    static QRectF frame();
    // The plot, empty or the key's.
    Figure figure(bool key) const;
    // Where a point (θ in degrees, y) of the plot stands on the page.
    QPointF at(double theta, double y) const;
    // The θ axis: its ends, its ticks and its labels.
    GraphGeometry::ThetaRange range() const;
    // The step between the y grid's lines, in units of y, and how far the grid reaches.
    int yStep() const;
    double yReach() const;

    // The plot on a page, on a painter of perMm device units to the millimetre.
    void drawPage(QPainter &painter, bool key, qreal perMm) const;

private:
    QSize figureSize() const;
    GraphGeometry::Layout layout() const;

    Function m_function;
    Wave m_wave;
    FigureInk m_ink;
    bool m_boldLines;
};
