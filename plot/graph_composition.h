#pragma once

#include "lesson/function.h"
#include "platform/figure_ink.h"
#include "plot/graph_picture.h"

#include <QList>
#include <QRectF>

#include <functional>

class QPainter;

// What the graph window shows of its figure, composed in this one place for the window's
// paint and for the figure that leaves it (copied, saved, printed, exported): the backdrop,
// the trace over the span travelled, the moving parts (the arm, the values, the point) and,
// with 「ラベル」, the drawing area's letters on the circle. Only where the backdrop comes from
// differs: the window copies it from its buffer, a figure draws it afresh.
class GraphComposition
{
public:
    // Puts the backdrop on the painter; the painter is clipped to the part asked for, a
    // rectangle of the area.
    using Backdrop = std::function<void(QPainter &painter, const QRectF &part)>;

    GraphComposition(const QRectF &area, Function function, qint16 angle,
                     const GraphOptions &options, bool labels = false, FigureInk ink = {});

    // The backdrop drawn afresh, in the composition's ink.
    Backdrop drawnBackdrop() const;
    // The backdrop in each part (each clipped to itself; the whole area when there are
    // none), then everything over it, all clipped to the area. The painter's state is left
    // as it was.
    void paint(QPainter &painter, const Backdrop &backdrop, const QList<QRectF> &parts = {}) const;
    // The whole figure with its backdrop drawn afresh.
    void paint(QPainter &painter) const { paint(painter, drawnBackdrop()); }

private:
    QRectF m_area;
    Function m_function;
    qint16 m_angle;
    GraphOptions m_options;
    bool m_labels;
    FigureInk m_ink;
};
