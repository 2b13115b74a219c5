#include "graph_composition.h"

#include "graph_labels.h"

#include <QPainter>

GraphComposition::GraphComposition(const QRectF &area, Function function, qint16 angle,
                                   const GraphOptions &options, bool labels, FigureInk ink)
    : m_area(area)
    , m_function(function)
    , m_angle(angle)
    , m_options(options)
    , m_labels(labels)
    , m_ink(ink)
{
}

GraphComposition::Backdrop GraphComposition::drawnBackdrop() const
{
    return [*this](QPainter &painter, const QRectF &) {
        drawGraphBackdrop(painter, m_area, m_function, m_angle, m_options, m_ink);
    };
}

void GraphComposition::paint(QPainter &painter, const Backdrop &backdrop,
                             const QList<QRectF> &parts) const
{
    // Nothing is drawn outside the area, on the window or on a page.
    painter.save();
    painter.setClipRect(m_area, Qt::IntersectClip);
    // One rectangle at a time: clipped to a single rectangle a copy from a buffer takes the
    // engine's plain path, where a clip of many rectangles would slow every pixel. The trace
    // goes over each part only as far as it reaches it: a step of the angle repaints a few
    // narrow parts, and the trace may run over two turns.
    const QList<QRectF> each = parts.isEmpty() ? QList<QRectF>{m_area} : parts;
    for (const QRectF &part : each) {
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        backdrop(painter, part);
        painter.restore();
    }
    drawGraphTrace(painter, m_area, m_function, m_angle, m_options, m_ink, each);
    drawGraphOverlay(painter, m_area, m_function, m_angle, m_options, m_ink);
    if (m_labels && !m_options.combining)
        drawGraphLabels(painter, m_area, m_function, m_angle, m_options);
    painter.restore();
}
