#pragma once

#include "lesson/function.h"
#include "plot/graph_geometry.h"
#include "plot/graph_picture.h"
#include "plot/mark_placement.h"

#include <QCoreApplication>
#include <QList>
#include <QRgb>
#include <QtGlobal>

class QPainter;

// What the graph window draws for a wave and for the functions side by side, beside the plain
// figure: the marks of the textbook (the dashed midline y = d, the bracket of one period with
// 「周期 π」, the amplitude's arrow with 「振幅 2」, the start of a period moved from the plain
// curve to the wave with 「θ 方向に π/6」), the circle's angle bθ + c, the formula above the
// graph, the other functions' curves (moved with the wave, or plain when drawn unshifted),
// their legend and their points, with sine and cosine together the move of π/2 between them,
// the kept curves with their legend, and the note that the curve lies on another one drawn.
// Every text is placed by MarkPlacement: clear of the others, of every curve and of the marks'
// lines, and written once.
class WaveMarks
{
    Q_DECLARE_TR_FUNCTIONS(WaveMarks)

public:
    // The layout and the painter must outlive the marks. Without the circle there is no
    // circle's angle to write under it; without the curve (blank graph paper) only the
    // formula is written, and none of the marks that would give the curve away.
    WaveMarks(QPainter &painter, const GraphGeometry::Layout &layout, Function function,
              const GraphOptions &options, bool circle = true, bool curve = true);

    // Under the chosen curve: the midline, the kept curves and the other functions' curves.
    void drawBehind();
    // Over the curves and the trace: the marks, the circle's angle, the formula and legends.
    void drawAbove();
    // The current point on each of the other functions' curves.
    void drawPoints(qint16 angle);

    // The functions drawn beside the chosen one, in the order sin, cos, tan.
    QList<Function> others() const;
    // How a function drawn beside the chosen one is drawn: with the wave, or plain.
    Wave othersWave() const;
    // The kept curves drawn, by their place in the kept list: all but those lying exactly
    // under the chosen curve or a function beside it, written the same way.
    QList<qsizetype> keptShown() const;
    // The colour of a function drawn beside the chosen one.
    static QRgb colour(Function function);

    // The texts drawAbove wrote and where.
    const QList<MarkPlacement::Mark> &written() const { return m_placement.marks(); }

private:
    struct Request {
        QString text;
        QList<QRectF> candidates;
        QRgb colour;
    };

    double s(double atScaleOne) const { return atScaleOne * m_l.scale; }
    void setLabelFont(double factor = 1);
    // The box a text takes with its patch of paper, its corner at the point as aligned.
    QRectF textBox(const QPointF &at, Qt::Alignment alignment, const QString &text) const;
    void drawText(const QRectF &box, QRgb colour, const QString &text);
    void arrow(const QPointF &from, const QPointF &to, bool bothEnds);
    void line(const QPointF &from, const QPointF &to);
    void avoidCurves();

    void drawMidline();
    void drawPeriod();
    void drawAmplitude();
    void drawShift();
    void drawCircleAngle();
    void drawLegend();
    void drawSecondLegend();
    void drawQuarterTurn();
    void placeRequests();

    // The start of the first period whose whole lies in view, if any.
    bool periodInView(double *start) const;

    QPainter &m_p;
    const GraphGeometry::Layout &m_l;
    Function m_function;
    GraphOptions m_options;
    bool m_circle;
    bool m_curve;
    MarkPlacement m_placement;
    QList<Request> m_requests;
    QString m_shiftText;
};
