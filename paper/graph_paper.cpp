/*
 * Lays the graph window's figure onto a page: the figure is built 900 logical pixels wide in the
 * frame's proportions, and the same layout turns plot coordinates into pixels and then, at 0.2 mm
 * a pixel, into millimetres on the page.
 */
#include "graph_paper.h"

#include <QPainter>

#include <cmath>

GraphPaper::GraphPaper(Function function, const Wave &wave, FigureInk ink, bool boldLines)
    : m_function(function)
    , m_wave(wave)
    , m_ink(ink)
    , m_boldLines(boldLines)
{
}

QRectF GraphPaper::frame()
{
    return QRectF(Worksheet::kMargin, Worksheet::kGridTop, kWidth, kHeight);
}

QSize GraphPaper::figureSize() const
{
    // The frame's shape, so that the figure is not stretched into it.
    return QSize(kFigureWidth, int(std::lround(kFigureWidth * kHeight / kWidth)));
}

Figure GraphPaper::figure(bool key) const
{
    GraphOptions options;
    options.wave = m_wave;
    options.paper = key ? GraphOptions::Paper::Key : GraphOptions::Paper::Blank;
    Figure figure = Figure::ofGraph(figureSize(), m_function, 0, options);
    figure.setInk(m_ink);
    FigureAids aids;
    aids.boldLines = m_boldLines;
    figure.setAids(aids);
    return figure;
}

GraphGeometry::Layout GraphPaper::layout() const
{
    return GraphGeometry::paperLayout(QRectF(QPointF(0, 0), figureSize()), m_function, m_wave);
}

QPointF GraphPaper::at(double theta, double y) const
{
    // 180 mm over 900 pixels gives 0.2 mm a pixel, one scale for both axes because the figure has
    // the frame's shape.
    const qreal mmPerPixel = kWidth / figureSize().width();
    return frame().topLeft() + layout().toPlot(theta, y) * mmPerPixel;
}

GraphGeometry::ThetaRange GraphPaper::range() const
{
    return layout().range;
}

int GraphPaper::yStep() const
{
    return layout().yStep;
}

double GraphPaper::yReach() const
{
    return layout().yReach;
}

void GraphPaper::drawPage(QPainter &painter, bool key, qreal perMm) const
{
    const QRectF target = frame();
    // The save and restore keep the antialiasing hint from staying on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    figure(key).drawInto(painter, QRectF(target.topLeft() * perMm, target.size() * perMm));
    painter.restore();
}
