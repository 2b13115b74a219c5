#include "wave_marks.h"

#include "plot/wave_text.h"
#include "platform/colours.h"
#include "platform/gothic_font.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// Sizes at scale 1, in logical pixels.
constexpr double kMarkWidth = 1.3;
constexpr double kCurveWidth = 1.6;
constexpr double kArrowHead = 7.0;
constexpr double kBracketTick = 5.0;
constexpr double kGap = 6.0;        // between a mark and the curve it measures
constexpr double kPointRadius = 5.0;
constexpr double kStartRadius = 3.0; // the ends of the shift arrow
constexpr double kSwatch = 22.0;     // the legend's sample of a curve

QPen markPen(QRgb colour, double width)
{
    QPen pen{QColor(colour), width};
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

// The circle's angle, in degrees, where a period of the function starts: sine and cosine at
// 0, the tangent at its asymptote −90°, so that the bracket spans one whole branch.
double periodStartAngle(Function function)
{
    return function == Function::Tangent ? -90.0 : 0.0;
}

} // namespace

WaveMarks::WaveMarks(QPainter &painter, const GraphGeometry::Layout &layout, Function function,
                     const QList<Function> &alongside, bool circle, bool curve)
    : m_p(painter)
    , m_l(layout)
    , m_function(function)
    , m_alongside(alongside)
    , m_circle(circle)
    , m_curve(curve)
{
}

QRgb WaveMarks::colour(Function function)
{
    switch (function) {
    case Function::Sine:
        return Colours::kAlongsideSine;
    case Function::Cosine:
        return Colours::kAlongsideCosine;
    case Function::Tangent:
        return Colours::kAlongsideTangent;
    }
    return Colours::kAxes;
}

QList<Function> WaveMarks::others() const
{
    QList<Function> list;
    for (Function function : kFunctions) {
        if (function != m_function && m_alongside.contains(function))
            list.append(function);
    }
    return list;
}

void WaveMarks::drawBehind()
{
    if (m_l.unit <= 0 || !m_curve)
        return;
    drawMidline();
    for (Function other : others()) {
        m_p.setPen(markPen(colour(other), s(kCurveWidth)));
        for (const QPolygonF &piece :
             GraphGeometry::curvePieces(other, m_l.range.first, m_l.range.last, m_l.wave)) {
            m_p.drawPolyline(m_l.toPlot(piece));
        }
    }
}

void WaveMarks::drawAbove()
{
    if (m_l.unit <= 0)
        return;
    if (!m_curve) {
        drawLegend();
        return;
    }
    // The window marks only a moved wave; graph paper's key marks the plain curve too.
    if (!m_l.wave.isPlain() || !m_circle) {
        drawPeriod();
        drawAmplitude();
        drawShift();
        if (m_circle)
            drawCircleAngle();
    }
    drawQuarterTurn();
    drawLegend();
}

void WaveMarks::drawPoints(qint16 angle)
{
    if (m_l.unit <= 0)
        return;
    for (Function other : others()) {
        if (!GraphGeometry::pointInView(other, angle, m_l.wave))
            continue;
        m_p.setPen(markPen(Colours::kPaper, s(1.5)));
        m_p.setBrush(QColor(colour(other)));
        m_p.drawEllipse(m_l.toPlot(angle, m_l.wave.value(other, angle)), s(kPointRadius),
                        s(kPointRadius));
    }
    m_p.setBrush(Qt::NoBrush);
}

void WaveMarks::setLabelFont()
{
    m_p.setFont(gothicFont(GothicFace::Proportional, m_l.labelPixels * 72.0 / 96.0));
}

void WaveMarks::label(const QPointF &at, Qt::Alignment alignment, const QString &text)
{
    setLabelFont();
    const QFontMetricsF metrics(m_p.font());
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    QPointF corner = at;
    if (alignment & Qt::AlignRight)
        corner.rx() -= size.width();
    else if (alignment & Qt::AlignHCenter)
        corner.rx() -= size.width() / 2;
    if (alignment & Qt::AlignBottom)
        corner.ry() -= size.height();
    else if (alignment & Qt::AlignVCenter)
        corner.ry() -= size.height() / 2;
    const QRectF box(corner, size);
    // On a patch of paper, so that a curve or the grid behind it does not cross the letters.
    m_p.fillRect(box.adjusted(-s(2), 0, s(2), 0), QColor(Colours::kPaper));
    m_p.drawText(box, Qt::AlignCenter, text);
}

void WaveMarks::arrow(const QPointF &from, const QPointF &to, bool bothEnds)
{
    m_p.drawLine(from, to);
    const QLineF line(from, to);
    if (line.length() <= 0)
        return;
    const auto head = [this](const QPointF &tip, double angle) {
        for (double side : {-25.0, 25.0}) {
            QLineF barb = QLineF::fromPolar(s(kArrowHead), angle + 180 + side);
            barb.translate(tip);
            m_p.drawLine(barb);
        }
    };
    head(to, line.angle());
    if (bothEnds)
        head(from, line.angle() + 180);
}

void WaveMarks::drawMidline()
{
    if (m_l.wave.d == 0)
        return;
    m_p.setPen([this] {
        QPen pen = markPen(Colours::kWaveMark, s(kMarkWidth));
        pen.setDashPattern({6, 4});
        return pen;
    }());
    const double y = m_l.toPlot(0, m_l.wave.d).y();
    m_p.drawLine(QPointF(m_l.plotLeft, y), QPointF(m_l.plotRight, y));
}

bool WaveMarks::periodInView(double *start) const
{
    const double period = m_l.wave.periodDegrees(m_function);
    const double first = (periodStartAngle(m_function) - m_l.wave.circleDegrees(0)) / m_l.wave.b;
    // The first start at or after 0 whose period ends in view, else the leftmost one.
    for (double from : {0.0, double(m_l.range.first)}) {
        const double candidate = first + std::ceil((from - first) / period - 1e-9) * period;
        if (candidate >= m_l.range.first && candidate + period <= m_l.range.last + 1e-9) {
            *start = candidate;
            return true;
        }
    }
    return false;
}

void WaveMarks::drawPeriod()
{
    double start = 0;
    if (!periodInView(&start))
        return;
    const double period = m_l.wave.periodDegrees(m_function);
    const double line = QFontMetricsF(gothicFont(GothicFace::Proportional,
                                                 m_l.labelPixels * 72.0 / 96.0))
                            .height();
    double y = m_l.bottom() - line - s(kGap);
    if (m_function != Function::Tangent) {
        // Under the lowest point of the wave.
        const double trough = m_l.toPlot(0, m_l.wave.d - m_l.wave.amplitude()).y();
        y = std::min(trough + s(kGap), m_l.bottom() - s(kBracketTick));
    }
    const double x1 = m_l.toPlot(start, 0).x();
    const double x2 = m_l.toPlot(start + period, 0).x();
    m_p.setPen(markPen(Colours::kWaveMark, s(kMarkWidth)));
    m_p.drawLine(QPointF(x1, y), QPointF(x2, y));
    m_p.drawLine(QPointF(x1, y - s(kBracketTick)), QPointF(x1, y));
    m_p.drawLine(QPointF(x2, y - s(kBracketTick)), QPointF(x2, y));
    const bool below = y + s(2) + line <= m_l.bottom() + 0.5 * m_l.labelPixels;
    m_p.setPen(QColor(Colours::kWaveMark));
    label(QPointF((x1 + x2) / 2, below ? y + s(2) : y - s(2)),
          Qt::AlignHCenter | (below ? Qt::AlignTop : Qt::AlignBottom),
          WaveText::periodLabel(m_function, m_l.wave));
}

void WaveMarks::drawAmplitude()
{
    double start = 0;
    if (m_function == Function::Tangent || !periodInView(&start))
        return;
    // The circle's angle where a·f reaches its top, +|a|.
    const double peakAngle = (m_function == Function::Sine ? 90.0 : 0.0)
                             + (m_l.wave.a < 0 ? 180.0 : 0.0);
    const double period = m_l.wave.periodDegrees(m_function);
    double peak = (peakAngle - m_l.wave.circleDegrees(0)) / m_l.wave.b;
    peak += std::ceil((start - peak) / period - 1e-9) * period;
    const QPointF from = m_l.toPlot(peak, m_l.wave.d);
    const QPointF to = m_l.toPlot(peak, m_l.wave.d + m_l.wave.amplitude());
    m_p.setPen(markPen(Colours::kWaveMark, s(kMarkWidth)));
    arrow(from, to, true);
    m_p.setPen(QColor(Colours::kWaveMark));
    label(QPointF(from.x() + s(kGap), (from.y() + to.y()) / 2), Qt::AlignLeft | Qt::AlignVCenter,
          WaveText::amplitudeLabel(m_l.wave));
}

void WaveMarks::drawShift()
{
    if (m_l.wave.c == 0)
        return;
    // The start of the period at θ = 0 on the plain curve, and where the wave has it. Graph
    // paper, whose axis starts at θ = 0, moves the tangent's branch through its midline, as
    // the sine's start moves.
    const bool branchCentre = m_function == Function::Tangent && !m_circle;
    const double plainStart = branchCentre ? 0.0 : periodStartAngle(m_function);
    const double moved = (plainStart - m_l.wave.circleDegrees(0)) / m_l.wave.b;
    if (!m_l.range.contains(moved) || !m_l.range.contains(plainStart))
        return;
    const double height = m_function == Function::Cosine ? m_l.wave.a + m_l.wave.d : m_l.wave.d;
    const QPointF to = m_l.toPlot(moved, height);
    const QPointF from(m_l.toPlot(plainStart, 0).x(), to.y());
    const QPointF plain = m_l.toPlot(plainStart, m_function == Function::Cosine ? 1.0 : 0.0);
    m_p.setPen(markPen(Colours::kWaveMark, s(kMarkWidth)));
    if (m_function != Function::Tangent || branchCentre) {
        if (plain != from) {
            QPen dotted = markPen(Colours::kWaveMark, s(kMarkWidth));
            dotted.setDashPattern({1.5, 2.5});
            m_p.setPen(dotted);
            m_p.drawLine(plain, from);
            m_p.setPen(markPen(Colours::kWaveMark, s(kMarkWidth)));
        }
        arrow(from, to, false);
        m_p.setBrush(QColor(Colours::kPaper));
        m_p.drawEllipse(plain, s(kStartRadius), s(kStartRadius));
        m_p.setBrush(QColor(Colours::kWaveMark));
        m_p.drawEllipse(to, s(kStartRadius), s(kStartRadius));
        m_p.setBrush(Qt::NoBrush);
    } else {
        // The tangent's period starts at an asymptote: the arrow runs from the plain one to
        // the moved one, low in the plot where the branches leave room.
        const double y = m_l.bottom() - 3 * m_l.labelPixels;
        arrow(QPointF(from.x(), y), QPointF(to.x(), y), false);
    }
    const double y = m_function == Function::Tangent && !branchCentre
                         ? m_l.bottom() - 3 * m_l.labelPixels
                         : to.y();
    m_p.setPen(QColor(Colours::kWaveMark));
    label(QPointF((from.x() + to.x()) / 2, y - s(4)), Qt::AlignHCenter | Qt::AlignBottom,
          WaveText::shiftLabel(m_l.wave));
}

void WaveMarks::drawCircleAngle()
{
    if (m_l.wave.b == 1 && m_l.wave.c == 0)
        return;
    m_p.setPen(QColor(Colours::kArm));
    label(m_l.toCircle(0, -1) + QPointF(0, s(kGap)), Qt::AlignHCenter | Qt::AlignTop,
          //: Under the circle: the angle its arm is turned to, bθ + c, as a formula (%1).
          tr("円の角 %1").arg(WaveText::argument(m_l.wave)));
}

void WaveMarks::drawLegend()
{
    QList<Function> curves{m_function};
    curves += others();
    m_p.setFont(gothicFont(GothicFace::Proportional, m_l.formulaPixels * 72.0 / 96.0));
    const QFontMetricsF metrics(m_p.font());
    const double line = metrics.height();
    const bool swatches = curves.size() > 1;
    // In one line above the plot, from over the y scale on; side by side, each formula
    // after a sample of its curve.
    QPointF at(m_l.plotLeft - 3 * line, m_l.area.top() + 0.15 * m_l.labelPixels);
    for (Function function : curves) {
        const QRgb ink = function == m_function ? Colours::kAxes : colour(function);
        if (swatches) {
            m_p.setPen(markPen(ink, s(2.5)));
            m_p.drawLine(QPointF(at.x(), at.y() + line / 2),
                         QPointF(at.x() + s(kSwatch), at.y() + line / 2));
            at.rx() += s(kSwatch + 6);
        }
        m_p.setPen(QColor(ink));
        const QString formula = WaveText::formula(function, m_l.wave);
        label(at, Qt::AlignLeft | Qt::AlignTop, formula);
        at.rx() += metrics.horizontalAdvance(formula) + 2 * line;
    }
}

void WaveMarks::drawQuarterTurn()
{
    const QList<Function> curves = QList<Function>{m_function} + others();
    if (!curves.contains(Function::Sine) || !curves.contains(Function::Cosine))
        return;
    // cos θ = sin(θ + π/2): the cosine's peak is the sine's moved by −90° / b along θ. Shown
    // at the rightmost pair of peaks in view, away from the legend at the left.
    const double flip = m_l.wave.a < 0 ? 180.0 : 0.0;
    const double period = m_l.wave.periodDegrees(Function::Sine);
    const double cosinePeak = (flip - m_l.wave.circleDegrees(0)) / m_l.wave.b;
    const double move = -90.0 / m_l.wave.b;
    double peak = cosinePeak + std::floor((m_l.range.last - cosinePeak) / period) * period;
    while (peak >= m_l.range.first && !m_l.range.contains(peak - move))
        peak -= period;
    if (!m_l.range.contains(peak) || !m_l.range.contains(peak - move))
        return;
    const double top = m_l.toPlot(0, m_l.wave.d + m_l.wave.amplitude()).y() - s(kGap);
    const QPointF from(m_l.toPlot(peak - move, 0).x(), top);
    const QPointF to(m_l.toPlot(peak, 0).x(), top);
    m_p.setPen(markPen(Colours::kWaveMark, s(kMarkWidth)));
    arrow(from, to, false);
    m_p.setPen(QColor(Colours::kWaveMark));
    label(QPointF((from.x() + to.x()) / 2, top - s(2)), Qt::AlignHCenter | Qt::AlignBottom,
          //: The arrow from a sine peak to the cosine's peak: how far along the θ axis it moves.
          tr("θ 方向に %1").arg(WaveText::radians(move * std::numbers::pi / 180.0)));
}
