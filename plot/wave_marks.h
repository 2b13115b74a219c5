#pragma once

#include "lesson/function.h"
#include "plot/graph_geometry.h"

#include <QCoreApplication>
#include <QList>
#include <QRgb>
#include <QtGlobal>

class QPainter;

// What the graph window draws for a wave and for the functions side by side, beside the plain
// figure: the marks of the textbook (the dashed midline y = d, the bracket of one period with
// 「周期 π」, the amplitude's arrow with 「振幅 2」, the start of a period moved from the plain
// curve to the wave with 「θ 方向に π/6」), the circle's angle bθ + c, the formula above the
// graph, the other functions' curves, their legend and their points, and with sine and cosine
// together the move of π/2 between them.
class WaveMarks
{
    Q_DECLARE_TR_FUNCTIONS(WaveMarks)

public:
    // The layout and the painter must outlive the marks. Without the circle there is no
    // circle's angle to write under it; without the curve (blank graph paper) only the
    // formula is written, and none of the marks that would give the curve away.
    WaveMarks(QPainter &painter, const GraphGeometry::Layout &layout, Function function,
              const QList<Function> &alongside, bool circle = true, bool curve = true);

    // Under the chosen curve: the midline and the other functions' curves.
    void drawBehind();
    // Over the curves and the trace: the marks, the circle's angle, the formula and legend.
    void drawAbove();
    // The current point on each of the other functions' curves.
    void drawPoints(qint16 angle);

    // The functions drawn beside the chosen one, in the order sin, cos, tan.
    QList<Function> others() const;
    // The colour of a function drawn beside the chosen one.
    static QRgb colour(Function function);

private:
    double s(double atScaleOne) const { return atScaleOne * m_l.scale; }
    void setLabelFont();
    void label(const QPointF &at, Qt::Alignment alignment, const QString &text);
    void arrow(const QPointF &from, const QPointF &to, bool bothEnds);

    void drawMidline();
    void drawPeriod();
    void drawAmplitude();
    void drawShift();
    void drawCircleAngle();
    void drawLegend();
    void drawQuarterTurn();

    // The start of the first period whose whole lies in view, if any.
    bool periodInView(double *start) const;

    QPainter &m_p;
    const GraphGeometry::Layout &m_l;
    Function m_function;
    QList<Function> m_alongside;
    bool m_circle;
    bool m_curve;
};
