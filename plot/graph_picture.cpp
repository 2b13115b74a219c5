#include "graph_picture.h"

#include "combined_picture.h"
#include "graph_composition.h"
#include "graph_geometry.h"
#include "wave_marks.h"
#include "platform/colours.h"
#include "platform/gothic_font.h"
#include "trig/angle_math.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

using GraphGeometry::Layout;

namespace {

// Line widths and sizes at scale 1, in logical pixels.
constexpr double kGridWidth = 1.0;
constexpr double kAxisWidth = 1.0;
constexpr double kCurveWidth = 1.6;
constexpr double kTraceWidth = 3.4;
constexpr double kArmWidth = 2.4;
constexpr double kValueWidth = 2.6;
constexpr double kGuideWidth = 1.2;
constexpr double kMinorTick = 3.5;  // half the length of a tick every 30°
constexpr double kMajorTick = 6.0;  // every 90°, and at the whole units
constexpr double kPointRadius = 5.0;
constexpr double kMarkRadius = 3.2; // the arm's end on the circle and T
constexpr double kGridApart = 20;   // graph paper's closest grid lines, 4 mm on the page

// Straight lines along the axes land on whole device pixels, so that a one-pixel axis stays
// one sharp pixel at any device pixel ratio instead of two grey ones.
class Crisp
{
public:
    explicit Crisp(const QPainter &painter)
        : m_toDevice(painter.deviceTransform())
        , m_toLogical(m_toDevice.inverted())
        , m_exact(m_toDevice.type() <= QTransform::TxScale)
        , m_scale(std::abs(m_toDevice.m11()) > 0 ? std::abs(m_toDevice.m11()) : 1.0)
    {
    }

    // The width rounded to whole device pixels, at least one.
    double width(double logical) const
    {
        return deviceWidth(logical) / m_scale;
    }
    double x(double x, double width) const
    {
        if (!m_exact)
            return x;
        const double device = snap(m_toDevice.map(QPointF(x, 0)).x(), width);
        return m_toLogical.map(QPointF(device, 0)).x();
    }
    double y(double y, double width) const
    {
        if (!m_exact)
            return y;
        const double device = snap(m_toDevice.map(QPointF(0, y)).y(), width);
        return m_toLogical.map(QPointF(0, device)).y();
    }

private:
    double deviceWidth(double logical) const
    {
        return std::max(1.0, std::round(logical * m_scale));
    }
    // An odd number of pixels is centred on a pixel's middle, an even one on its edge.
    double snap(double device, double logicalWidth) const
    {
        const double pixels = deviceWidth(logicalWidth);
        return std::fmod(pixels, 2.0) == 1.0 ? std::floor(device) + 0.5 : std::round(device);
    }

    QTransform m_toDevice;
    QTransform m_toLogical;
    bool m_exact;
    double m_scale;
};

QPen solid(QRgb colour, double width)
{
    QPen pen{QColor(colour), width};
    pen.setCapStyle(Qt::FlatCap);
    // Round joins cost an arc at every sample of a curve; between samples this close a bevel
    // looks the same.
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

// The figure, one helper per part, each drawing from the layout.
class GraphPainter
{
public:
    GraphPainter(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                 const GraphOptions &options, FigureInk ink = {})
        : m_p(painter)
        , m_crisp(painter)
        , m_l(options.paper == GraphOptions::Paper::None
                  ? GraphGeometry::layout(area, function, angle, options)
                  : GraphGeometry::paperLayout(area, function, options.wave))
        , m_function(function)
        , m_angle(angle)
        , m_ink(ink)
        , m_bold(options.boldLines)
        , m_paper(options.paper)
        , m_marks(painter, m_l, function, options, !onPaper(),
                  m_paper != GraphOptions::Paper::Blank)
    {
    }

    void drawBackdrop()
    {
        m_p.fillRect(m_l.area, QColor(Colours::kPaper));
        if (m_l.unit <= 0)
            return;
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setRenderHint(QPainter::TextAntialiasing);
        drawGrid();
        drawAxes();
        drawLabels();
        if (!onPaper())
            drawCircle();
        m_marks.drawBehind();
        if (m_paper != GraphOptions::Paper::Blank)
            drawCurve();
        m_marks.drawAbove();
    }

    // Only the pieces that can reach the part of the area, when one is given.
    void drawTrace(const QRectF &part)
    {
        if (m_l.unit <= 0 || onPaper())
            return;
        m_p.setRenderHint(QPainter::Antialiasing);
        if (!part.isValid()) {
            drawTrace(GraphGeometry::tracePieces(m_function, m_angle, m_l.range, m_l.wave));
            return;
        }
        // Past the pen's half width and a pixel of smoothing, a piece leaves no mark.
        const double reach = tracePen().widthF() + 2;
        const auto thetaAt = [this](double x) {
            return m_l.range.first + (x - m_l.plotLeft) / m_l.degreeWidth();
        };
        const QList<QPolygonF> pieces = GraphGeometry::tracePieces(
            m_function, m_angle, m_l.range, m_l.wave, thetaAt(part.left() - reach),
            thetaAt(part.right() + reach));
        // Within those, only the runs of segments that come near the part: a band across the
        // plot (the cosine's carried height) would otherwise stroke the whole trace. A run is
        // cut at a sample farther than the pen reaches, so the part's pixels are the same.
        const QRectF near = part.adjusted(-reach, -reach, reach, reach);
        const auto isNear = [&near](QPointF a, QPointF b) {
            return std::max(a.x(), b.x()) >= near.left() && std::min(a.x(), b.x()) <= near.right()
                   && std::max(a.y(), b.y()) >= near.top()
                   && std::min(a.y(), b.y()) <= near.bottom();
        };
        QPen trace = tracePen();
        trace.setCapStyle(Qt::RoundCap);
        m_p.setPen(trace);
        for (const QPolygonF &piece : pieces) {
            const QPolygonF points = m_l.toPlot(piece);
            if (points.size() < 2) {
                m_p.drawPolyline(points);
                continue;
            }
            QPolygonF run;
            for (qsizetype i = 0; i + 1 < points.size(); ++i) {
                if (isNear(points[i], points[i + 1])) {
                    if (run.isEmpty())
                        run << points[i];
                    run << points[i + 1];
                } else if (!run.isEmpty()) {
                    m_p.drawPolyline(run);
                    run.clear();
                }
            }
            if (!run.isEmpty())
                m_p.drawPolyline(run);
        }
    }

    void drawOverlay()
    {
        if (m_l.unit <= 0 || onPaper())
            return;
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setRenderHint(QPainter::TextAntialiasing);
        drawValueSegment();
        drawCarryLine();
        drawArm();
        m_marks.drawPoints(m_angle);
        drawPoint();
    }

private:
    double s(double atScaleOne) const { return atScaleOne * m_l.scale; }
    bool onPaper() const { return m_paper != GraphOptions::Paper::None; }
    // The multiples of a step within the range, left to right.
    QList<int> multiplesInRange(int step) const
    {
        QList<int> thetas;
        const int first = m_l.range.first >= 0 ? (m_l.range.first + step - 1) / step * step
                                               : -(-m_l.range.first / step) * step;
        for (int theta = first; theta <= m_l.range.last; theta += step)
            thetas.append(theta);
        return thetas;
    }
    // 「太線」 doubles the circle, the curve, the trace, the arm and the value lines.
    double heavy(double atScaleOne) const { return s(atScaleOne) * (m_bold ? 2 : 1); }

    // The pens and fills through the ink: in mono, black and greys, the value lines dashed
    // and the trace (tracePen) solid and heaviest; every weight times the ink's.
    QColor inked(QRgb colour) const
    {
        if (!m_ink.mono)
            return QColor(colour);
        if (colour == Colours::kArm || colour == Colours::kValueLine)
            return Qt::black;
        const int grey = qGray(colour);
        return QColor(grey, grey, grey);
    }
    QPen solid(QRgb colour, double width) const
    {
        QPen pen = ::solid(colour, width * m_ink.weight);
        pen.setColor(inked(colour));
        if (m_ink.mono && colour == Colours::kValueLine)
            pen.setDashPattern({3, 1.5});
        return pen;
    }
    QPen patterned(QRgb colour, double width, QList<qreal> dashes) const
    {
        QPen pen = solid(colour, width);
        pen.setDashPattern(dashes);
        return pen;
    }
    QPen tracePen() const
    {
        QPen pen = ::solid(Colours::kValueLine, heavy(kTraceWidth) * m_ink.weight);
        pen.setColor(inked(Colours::kValueLine));
        return pen;
    }

    void horizontal(double y, double x1, double x2, double width)
    {
        const double cy = m_crisp.y(y, width);
        m_p.drawLine(QPointF(x1, cy), QPointF(x2, cy));
    }
    void vertical(double x, double y1, double y2, double width)
    {
        const double cx = m_crisp.x(x, width);
        m_p.drawLine(QPointF(cx, y1), QPointF(cx, y2));
    }

    void drawGrid()
    {
        const double width = m_crisp.width(s(kGridWidth));
        // Graph paper's grid prints dark enough to plot on, a line at every tick while the
        // ticks stand apart (a long period packs them), else at every label.
        m_p.setPen(solid(onPaper() ? Colours::kPaperGrid : Colours::kGraphGrid, width));
        const int thetaStep = onPaper() && m_l.degreeWidth() * m_l.range.tickStep >= s(kGridApart)
                                  ? m_l.range.tickStep
                                  : m_l.range.labelStep;
        for (int u : units()) {
            if (u != 0)
                horizontal(m_l.toPlot(0, u).y(), m_l.plotLeft, m_l.plotRight, width);
        }
        for (const int theta : multiplesInRange(thetaStep))
            vertical(m_l.toPlot(theta, 0).x(), m_l.top(), m_l.bottom(), width);
        if (onPaper())
            return;
        // The circle's own square of grid, to the same units.
        for (int u = -1; u <= 1; u += 2) {
            const QPointF a = m_l.toCircle(-Layout::kCircleReach + 0.15, u);
            const QPointF b = m_l.toCircle(Layout::kCircleReach - 0.15, u);
            horizontal(a.y(), a.x(), b.x(), width);
        }
    }

    void drawAxes()
    {
        const double width = m_crisp.width(s(kAxisWidth));
        m_p.setPen(solid(Colours::kAxes, width));
        const double axisY = m_l.centre.y();
        // The θ axis runs from the circle's left through its centre to the plot's right end;
        // on graph paper, along the plot alone.
        horizontal(axisY, onPaper() ? m_l.plotLeft : m_l.toCircle(-1.2, 0).x(), m_l.plotRight,
                   width);
        // The circle's vertical axis.
        if (!onPaper())
            vertical(m_l.centre.x(), m_l.top(), m_l.bottom(), width);
        // The y scale at the plot's left edge, and the y axis at θ = 0 when in view.
        vertical(m_l.plotLeft, m_l.top(), m_l.bottom(), width);
        if (m_l.range.contains(0) && m_l.range.first != 0)
            vertical(m_l.toPlot(0, 0).x(), m_l.top(), m_l.bottom(), width);

        for (int theta = m_l.range.first; theta <= m_l.range.last;
             theta += m_l.range.tickStep) {
            const double half = s(theta % m_l.range.labelStep == 0 ? kMajorTick : kMinorTick);
            vertical(m_l.toPlot(theta, 0).x(), axisY - half, axisY + half, width);
        }
        for (int u : units()) {
            const double y = m_l.toPlot(0, u).y();
            horizontal(y, m_l.plotLeft - s(kMajorTick), m_l.plotLeft, width);
        }

        // The asymptotes are the curve's, for the student to find on blank paper.
        if (m_function == Function::Tangent && m_paper != GraphOptions::Paper::Blank) {
            // The tangent line x = 1 beside the circle, and the asymptotes across the plot.
            m_p.setPen(solid(Colours::kTangentAxes, width));
            if (!onPaper())
                vertical(m_l.toCircle(1, 0).x(), m_l.top(), m_l.bottom(), width);
            m_p.setPen(patterned(Colours::kAxes, width, {5, 4}));
            for (double theta : m_l.wave.asymptotes(m_l.range.first, m_l.range.last))
                vertical(m_l.toPlot(theta, 0).x(), m_l.top(), m_l.bottom(), width);
        }
    }

    void drawLabels()
    {
        m_p.setFont(gothicFont(GothicFace::Proportional, m_l.labelPixels * 72.0 / 96.0));
        const QFontMetricsF metrics(m_p.font());
        m_p.setPen(QColor(Colours::kGraphLabel));

        // The degrees on the first of the two lines under the plot, radians on the second.
        const double line = metrics.height();
        const double firstLine = m_l.bottom() + 0.5 * m_l.labelPixels;
        if (onPaper()) {
            // Graph paper counts θ in radians, on one line.
            for (const int theta : multiplesInRange(m_l.range.labelStep)) {
                const double x = m_l.toPlot(theta, 0).x();
                m_p.drawText(QRectF(x - 3 * line, firstLine, 6 * line, line),
                             Qt::AlignHCenter | Qt::AlignTop, GraphGeometry::radianLabel(theta));
            }
        }
        for (int theta = m_l.range.first; !onPaper() && theta <= m_l.range.last;
             theta += m_l.range.labelStep) {
            const double x = m_l.toPlot(theta, 0).x();
            const QRectF box(x - 3 * line, firstLine, 6 * line, line);
            m_p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, GraphGeometry::degreeLabel(theta));
            m_p.drawText(box.translated(0, line), Qt::AlignHCenter | Qt::AlignTop,
                         GraphGeometry::radianLabel(theta));
        }
        // The whole units left of the y scale.
        for (int u : units()) {
            const double y = m_l.toPlot(0, u).y();
            const QRectF box(m_l.plotLeft - s(kMajorTick) - 4 * line, y - line / 2,
                             4 * line - 0.35 * m_l.labelPixels, line);
            const QString text = u < 0 ? QChar(0x2212) + QString::number(-u) : QString::number(u);
            m_p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
        }
        // The names of the axes: θ at the right end, y over the scale.
        m_p.setFont(gothicFont(GothicFace::Proportional, m_l.labelPixels * 72.0 / 96.0, false,
                               true));
        m_p.drawText(QRectF(m_l.plotRight + 0.3 * line, m_l.centre.y() - line, 2 * line, line),
                     Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("θ"));
        m_p.drawText(QRectF(m_l.plotLeft + 0.4 * line, m_l.top() - 0.2 * line, 2 * line, line),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("y"));
    }

    void drawCircle()
    {
        m_p.setPen(solid(Colours::kAxes, heavy(kCurveWidth)));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawEllipse(m_l.centre, m_l.unit, m_l.unit);
    }

    // The labelled units of the y axis, a multiple of the step.
    QList<int> units() const
    {
        QList<int> list;
        const int last = int(m_l.yReach) / m_l.yStep * m_l.yStep;
        for (int u = -last; u <= last; u += m_l.yStep)
            list.append(u);
        return list;
    }

    void drawCurve()
    {
        if (!m_l.wave.isPlain()) {
            // The curve the wave was made from, in light grey under it.
            m_p.setPen(solid(Colours::kWaveBase, s(kCurveWidth)));
            for (const QPolygonF &piece :
                 GraphGeometry::curvePieces(m_function, m_l.range.first, m_l.range.last)) {
                m_p.drawPolyline(m_l.toPlot(piece));
            }
        }
        m_p.setPen(solid(Colours::kAxes, heavy(kCurveWidth)));
        for (const QPolygonF &piece : GraphGeometry::curvePieces(
                 m_function, m_l.range.first, m_l.range.last, m_l.wave)) {
            m_p.drawPolyline(m_l.toPlot(piece));
        }
    }

    void drawTrace(const QList<QPolygonF> &pieces)
    {
        QPen trace = tracePen();
        trace.setCapStyle(Qt::RoundCap);
        m_p.setPen(trace);
        for (const QPolygonF &piece : pieces)
            m_p.drawPolyline(m_l.toPlot(piece));
    }

    // The value as a segment from (θ, 0) up or down to the point, cut at the plot's edge.
    void drawValueSegment()
    {
        if (!m_l.wave.isDefined(m_function, m_angle))
            return;
        const double y = std::clamp(m_l.wave.value(m_function, m_angle), -m_l.yReach,
                                    m_l.yReach);
        m_p.setPen(solid(Colours::kValueLine, heavy(kValueWidth)));
        m_p.drawLine(m_l.toPlot(m_angle, 0), m_l.toPlot(m_angle, y));
    }

    // The dotted line that carries a height on the circle's side across to the curve. The
    // cosine is a length along the x axis: a dotted quarter turn about the centre first stands
    // it up on the vertical axis, whence it is carried across as the sine is.
    void drawCarryLine()
    {
        // Only where the circle's height is the graph's: a moved or stretched wave has none
        // to carry.
        if (!m_l.wave.keepsHeight() || !GraphGeometry::pointInView(m_function, m_angle, m_l.wave))
            return;
        const double y = m_l.wave.value(m_function, m_angle);
        double fromX = 1.0;
        m_p.setPen(patterned(Colours::kAxes, m_crisp.width(s(kGuideWidth)), {1.5, 2.5}));
        switch (m_function) {
        case Function::Sine:
            fromX = std::cos(circleRadians());
            break;
        case Function::Cosine: {
            const double r = std::abs(y);
            fromX = 0;
            m_p.drawArc(QRectF(m_l.toCircle(-r, r), m_l.toCircle(r, -r)), y >= 0 ? 0 : 180 * 16,
                        90 * 16);
            break;
        }
        case Function::Tangent:
            break;
        }
        // On whole device pixels as the axes are, so that its dots are the same pixels
        // whatever part of the window is repainted.
        horizontal(m_l.toPlot(m_angle, y).y(), m_l.toCircle(fromX, y).x(),
                   m_l.toPlot(m_angle, y).x(), m_crisp.width(s(kGuideWidth)));
    }

    void drawArm()
    {
        const double c = std::cos(circleRadians());
        const double sn = std::sin(circleRadians());
        const QPointF origin = m_l.centre;
        const QPointF end = m_l.toCircle(c, sn);

        // The value on the circle's side, as the constructions show it.
        m_p.save();
        m_p.setClipRect(QRectF(QPointF(m_l.toCircle(-Layout::kCircleReach, 0).x(), m_l.top()),
                               QPointF(m_l.toCircle(Layout::kCircleReach, 0).x(), m_l.bottom())));
        m_p.setPen(solid(Colours::kValueLine, heavy(kValueWidth)));
        const bool tangentShown = m_function == Function::Tangent
                                  && m_l.wave.isDefined(m_function, m_angle);
        switch (m_function) {
        case Function::Sine:
            m_p.drawLine(m_l.toCircle(c, 0), end);
            break;
        case Function::Cosine:
            m_p.drawLine(origin, m_l.toCircle(c, 0));
            break;
        case Function::Tangent:
            if (tangentShown)
                m_p.drawLine(m_l.toCircle(1, 0), tangentPoint());
            break;
        }
        if (tangentShown) {
            // The arm extended through the origin to the tangent line.
            m_p.setPen(solid(Colours::kArm, s(kGuideWidth)));
            m_p.drawLine(end, tangentPoint());
        }
        m_p.restore();

        QPen arm = solid(Colours::kArm, heavy(kArmWidth));
        arm.setCapStyle(Qt::RoundCap);
        m_p.setPen(arm);
        m_p.drawLine(origin, end);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(inked(Colours::kArm));
        m_p.drawEllipse(end, s(kMarkRadius), s(kMarkRadius));
        if (tangentShown
            && (m_l.wave.isPlain()
                    ? GraphGeometry::pointInView(m_function, m_angle)
                    : std::abs(std::tan(circleRadians())) <= GraphGeometry::kTangentReach)) {
            const QPointF t = tangentPoint();
            m_p.drawEllipse(t, s(kMarkRadius), s(kMarkRadius));
            m_p.setPen(QColor(Colours::kText));
            m_p.setFont(gothicFont(GothicFace::Proportional, m_l.labelPixels * 72.0 / 96.0,
                                   false, true));
            const double line = QFontMetricsF(m_p.font()).height();
            m_p.drawText(QRectF(t.x() + 0.3 * line, t.y() - line, 2 * line, line),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("T"));
        }
        m_p.setBrush(Qt::NoBrush);
    }

    // The arm's angle: bθ + c, θ itself for the plain graph.
    double circleRadians() const
    {
        return m_l.wave.isPlain() ? AngleMath::radians(m_angle)
                                  : m_l.wave.circleDegrees(m_angle) * std::numbers::pi / 180.0;
    }

    QPointF tangentPoint() const
    {
        return m_l.toCircle(1, m_l.wave.isPlain()
                                   ? GraphGeometry::value(Function::Tangent, m_angle)
                                   : std::tan(circleRadians()));
    }

    void drawPoint()
    {
        if (!GraphGeometry::pointInView(m_function, m_angle, m_l.wave))
            return;
        const QPointF at = m_l.toPlot(m_angle, m_l.wave.value(m_function, m_angle));
        m_p.setPen(solid(Colours::kPaper, s(1.5)));
        m_p.setBrush(inked(Colours::kArm));
        m_p.drawEllipse(at, s(kPointRadius), s(kPointRadius));
        m_p.setBrush(Qt::NoBrush);
    }

    QPainter &m_p;
    Crisp m_crisp;
    Layout m_l;
    Function m_function;
    qint16 m_angle;
    FigureInk m_ink;
    bool m_bold = false;
    GraphOptions::Paper m_paper = GraphOptions::Paper::None;
    WaveMarks m_marks;
};

} // namespace

void drawGraph(QPainter &painter, const QRectF &area, Function function, qint16 angle,
               const GraphOptions &options, FigureInk ink)
{
    GraphComposition(area, function, angle, options, false, ink).paint(painter);
}

void drawGraphBackdrop(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                       const GraphOptions &options, FigureInk ink)
{
    if (options.combining) {
        drawCombinedGraph(painter, area, options.combined, ink, options.boldLines);
        return;
    }
    painter.save();
    GraphPainter(painter, area, function, angle, options, ink).drawBackdrop();
    painter.restore();
}

void drawGraphTrace(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                    const GraphOptions &options, FigureInk ink, const QList<QRectF> &parts)
{
    // The combined figure has no angle of its own to trace or point at.
    if (options.combining)
        return;
    painter.save();
    GraphPainter picture(painter, area, function, angle, options, ink);
    if (parts.isEmpty())
        picture.drawTrace(QRectF());
    for (const QRectF &part : parts) {
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        picture.drawTrace(part);
        painter.restore();
    }
    painter.restore();
}

void drawGraphOverlay(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                      const GraphOptions &options, FigureInk ink)
{
    if (options.combining)
        return;
    painter.save();
    GraphPainter(painter, area, function, angle, options, ink).drawOverlay();
    painter.restore();
}
