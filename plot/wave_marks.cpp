#include "wave_marks.h"

#include "plot/curve_overlap.h"
#include "plot/kept_curves.h"
#include "plot/wave_text.h"
#include "platform/colours.h"
#include "platform/gothic_font.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QStringList>

#include <cmath>
#include <numbers>

namespace {

// Sizes at scale 1, in logical pixels.
constexpr double kMarkWidth = 1.3;
constexpr double kCurveWidth = 1.6;
constexpr double kKeptWidth = 1.2;   // a kept curve, thinner than the one drawn now
constexpr double kArrowHead = 7.0;
constexpr double kBracketTick = 5.0;
constexpr double kGap = 6.0;        // between a mark and the curve it measures
constexpr double kPointRadius = 5.0;
constexpr double kStartRadius = 3.0; // the ends of the shift arrow
constexpr double kSwatch = 22.0;     // the legend's sample of a curve
constexpr double kPatch = 2.0;       // the paper either side of a text
// The axes' ticks reach this far left of the y scale (as the figure draws them).
constexpr double kMajorTick = 6.0;
// The second legend's type shrinks by these steps, no smaller than the last, to fit its line.
constexpr double kShrinkStep = 0.9;
constexpr double kSmallestType = 0.6;
// How far from its mark, in lines of type, a text is looked for a place before it goes aside.
constexpr double kSearchLines = 12;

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
                     const GraphOptions &options, bool circle, bool curve)
    : m_p(painter)
    , m_l(layout)
    , m_function(function)
    , m_options(options)
    , m_circle(circle)
    , m_curve(curve)
    , m_placement(layout.area)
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
        if (function != m_function && m_options.alongside.contains(function))
            list.append(function);
    }
    return list;
}

Wave WaveMarks::othersWave() const
{
    return m_options.unshifted ? Wave{} : m_l.wave;
}

QList<qsizetype> WaveMarks::keptShown() const
{
    QStringList drawn{WaveText::formula(m_function, m_l.wave)};
    for (Function other : others())
        drawn << WaveText::formula(other, othersWave());
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < m_options.kept.size(); ++i) {
        const KeptCurve &kept = m_options.kept[i];
        if (!drawn.contains(WaveText::formula(kept.function, kept.wave)))
            shown.append(i);
    }
    return shown;
}

void WaveMarks::drawBehind()
{
    if (m_l.unit <= 0 || !m_curve)
        return;
    drawMidline();
    for (qsizetype i : keptShown()) {
        const KeptCurve &kept = m_options.kept[i];
        m_p.setPen(markPen(KeptCurves::colour(i), s(kKeptWidth)));
        for (const QPolygonF &piece : GraphGeometry::curvePieces(
                 kept.function, m_l.range.first, m_l.range.last, kept.wave)) {
            m_p.drawPolyline(m_l.toPlot(piece));
        }
    }
    for (Function other : others()) {
        m_p.setPen(markPen(colour(other), s(kCurveWidth)));
        for (const QPolygonF &piece : GraphGeometry::curvePieces(
                 other, m_l.range.first, m_l.range.last, othersWave())) {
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
        drawSecondLegend();
        return;
    }
    avoidCurves();
    drawLegend();
    drawSecondLegend();
    // The window marks only a moved wave; graph paper's key marks the plain curve too.
    if (!m_l.wave.isPlain() || !m_circle) {
        drawPeriod();
        drawAmplitude();
        drawShift();
        if (m_circle)
            drawCircleAngle();
    }
    drawQuarterTurn();
    placeRequests();
}

void WaveMarks::avoidCurves()
{
    // Every curve drawn, at its heaviest (「太線」 doubles the chosen one).
    const double heavy = s(kCurveWidth) * (m_options.boldLines ? 2 : 1) / 2;
    const auto avoid = [this](Function function, const Wave &wave, double halfWidth) {
        for (const QPolygonF &piece :
             GraphGeometry::curvePieces(function, m_l.range.first, m_l.range.last, wave)) {
            m_placement.avoid(m_l.toPlot(piece), halfWidth);
        }
    };
    avoid(m_function, m_l.wave, heavy);
    if (!m_l.wave.isPlain())
        avoid(m_function, Wave{}, s(kCurveWidth) / 2);
    for (Function other : others())
        avoid(other, othersWave(), s(kCurveWidth) / 2);
    for (qsizetype i : keptShown())
        avoid(m_options.kept[i].function, m_options.kept[i].wave, s(kKeptWidth) / 2);
    // The circle, whose angle is written under it; graph paper has none.
    if (m_circle) {
        QPolygonF circle;
        for (int degrees = 0; degrees <= 360; degrees += 5) {
            const double a = degrees * std::numbers::pi / 180;
            circle << m_l.toCircle(std::cos(a), std::sin(a));
        }
        m_placement.avoid(circle, s(kCurveWidth) * (m_options.boldLines ? 2 : 1) / 2);
    }

    // The axes' own texts: the degrees and radians under the plot, the units left of it and
    // the axes' names.
    setLabelFont();
    const double line = QFontMetricsF(m_p.font()).height();
    const double under = m_l.bottom() + 0.5 * m_l.labelPixels;
    m_placement.block(QRectF(QPointF(m_l.plotLeft - 3 * line, under),
                             QPointF(m_l.plotRight + 3 * line, under + 2 * line)));
    m_placement.block(QRectF(QPointF(m_l.plotLeft - s(kMajorTick) - 4 * line, m_l.top() - line / 2),
                             QPointF(m_l.plotLeft, m_l.bottom() + line / 2)));
    m_placement.block(QRectF(m_l.plotLeft + 0.4 * line, m_l.top() - 0.2 * line, line, line));
    m_placement.block(QRectF(m_l.plotRight + 0.3 * line, m_l.centre.y() - line, line, line));
}

void WaveMarks::drawPoints(qint16 angle)
{
    if (m_l.unit <= 0)
        return;
    for (Function other : others()) {
        if (!GraphGeometry::pointInView(other, angle, othersWave()))
            continue;
        m_p.setPen(markPen(Colours::kPaper, s(1.5)));
        m_p.setBrush(QColor(colour(other)));
        m_p.drawEllipse(m_l.toPlot(angle, othersWave().value(other, angle)), s(kPointRadius),
                        s(kPointRadius));
    }
    m_p.setBrush(Qt::NoBrush);
}

void WaveMarks::setLabelFont(double factor)
{
    m_p.setFont(gothicFont(GothicFace::Proportional, factor * m_l.labelPixels * 72.0 / 96.0));
}

QRectF WaveMarks::textBox(const QPointF &at, Qt::Alignment alignment, const QString &text) const
{
    const QFontMetricsF metrics(m_p.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * s(kPatch), metrics.height());
    return MarkPlacement::boxAt(at, alignment, size);
}

void WaveMarks::drawText(const QRectF &box, QRgb colour, const QString &text)
{
    // On a patch of paper, so that the grid or an axis behind it does not cross the letters.
    m_p.fillRect(box, QColor(Colours::kPaper));
    m_p.setPen(QColor(colour));
    m_p.drawText(box, Qt::AlignCenter, text);
}

void WaveMarks::line(const QPointF &from, const QPointF &to)
{
    m_p.drawLine(from, to);
    m_placement.avoid(QLineF(from, to), s(kMarkWidth) / 2);
}

void WaveMarks::arrow(const QPointF &from, const QPointF &to, bool bothEnds)
{
    line(from, to);
    const QLineF shaft(from, to);
    if (shaft.length() <= 0)
        return;
    const auto head = [this](const QPointF &tip, double angle) {
        for (double side : {-25.0, 25.0}) {
            QLineF barb = QLineF::fromPolar(s(kArrowHead), angle + 180 + side);
            barb.translate(tip);
            line(barb.p1(), barb.p2());
        }
    };
    head(to, shaft.angle());
    if (bothEnds)
        head(from, shaft.angle() + 180);
}

void WaveMarks::placeRequests()
{
    setLabelFont();
    const double line = QFontMetricsF(m_p.font()).height();
    const double step = line / 2;
    // Where no curve runs: the lines of the legends above the plot, and above and under the
    // circle; each scanned from the right.
    QList<double> rows{m_l.area.top() + 0.15 * m_l.labelPixels,
                       m_l.area.top() + 0.15 * m_l.labelPixels + line,
                       m_l.toCircle(0, -1).y() + s(kGap), m_l.toCircle(0, 1).y() - s(kGap) - line};
    for (const Request &request : m_requests) {
        // Beside its mark where there is room; else the nearest room around it; else aside.
        std::optional<QRectF> box =
            m_placement.place(request.text, request.candidates, step, kSearchLines * line);
        if (!box && !m_placement.written(request.text)) {
            const QSizeF size = request.candidates.constFirst().size();
            QList<QRectF> aside;
            for (double top : rows) {
                for (double left = m_l.area.right() - size.width(); left >= m_l.area.left();
                     left -= step) {
                    aside << QRectF(QPointF(left, top), size);
                }
            }
            box = m_placement.place(request.text, aside);
        }
        if (box)
            drawText(*box, request.colour, request.text);
    }
    m_requests.clear();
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
    setLabelFont();
    const double line = QFontMetricsF(m_p.font()).height();
    double y = m_l.bottom() - line - s(kGap);
    if (m_function != Function::Tangent) {
        // Under the lowest point of the wave.
        const double trough = m_l.toPlot(0, m_l.wave.d - m_l.wave.amplitude()).y();
        y = std::min(trough + s(kGap), m_l.bottom() - s(kBracketTick));
    }
    const double x1 = m_l.toPlot(start, 0).x();
    const double x2 = m_l.toPlot(start + period, 0).x();
    m_p.setPen(markPen(Colours::kWaveMark, s(kMarkWidth)));
    this->line(QPointF(x1, y), QPointF(x2, y));
    this->line(QPointF(x1, y - s(kBracketTick)), QPointF(x1, y));
    this->line(QPointF(x2, y - s(kBracketTick)), QPointF(x2, y));
    const QString text = WaveText::periodLabel(m_function, m_l.wave);
    const double middle = (x1 + x2) / 2;
    m_requests.append({text,
                       {textBox(QPointF(middle, y + s(2)), Qt::AlignHCenter | Qt::AlignTop, text),
                        textBox(QPointF(middle, y - s(2)), Qt::AlignHCenter | Qt::AlignBottom,
                                text)},
                       Colours::kWaveMark});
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
    setLabelFont();
    const QString text = WaveText::amplitudeLabel(m_l.wave);
    // Beside the arrow, at half its height and then lower, where the hump leaves more room.
    QList<QRectF> candidates;
    for (double share : {0.5, 0.3, 0.7, 0.15}) {
        const double y = from.y() + share * (to.y() - from.y());
        candidates << textBox(QPointF(from.x() + s(kGap), y), Qt::AlignLeft | Qt::AlignVCenter,
                              text)
                   << textBox(QPointF(from.x() - s(kGap), y), Qt::AlignRight | Qt::AlignVCenter,
                              text);
    }
    m_requests.append({text, candidates, Colours::kWaveMark});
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
    double y = to.y();
    if (m_function != Function::Tangent || branchCentre) {
        if (plain != from) {
            QPen dotted = markPen(Colours::kWaveMark, s(kMarkWidth));
            dotted.setDashPattern({1.5, 2.5});
            m_p.setPen(dotted);
            line(plain, from);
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
        y = m_l.bottom() - 3 * m_l.labelPixels;
        arrow(QPointF(from.x(), y), QPointF(to.x(), y), false);
    }
    setLabelFont();
    m_shiftText = WaveText::shiftLabel(m_l.wave);
    const double middle = (from.x() + to.x()) / 2;
    m_requests.append({m_shiftText,
                       {textBox(QPointF(middle, y - s(4)), Qt::AlignHCenter | Qt::AlignBottom,
                                m_shiftText),
                        textBox(QPointF(middle, y + s(4)), Qt::AlignHCenter | Qt::AlignTop,
                                m_shiftText)},
                       Colours::kWaveMark});
}

void WaveMarks::drawCircleAngle()
{
    if (m_l.wave.b == 1 && m_l.wave.c == 0)
        return;
    setLabelFont();
    //: Under the circle: the angle its arm is turned to, bθ + c, as a formula (%1).
    const QString text = tr("円の角 %1").arg(WaveText::argument(m_l.wave));
    m_requests.append(
        {text,
         {textBox(m_l.toCircle(0, -1) + QPointF(0, s(kGap)), Qt::AlignHCenter | Qt::AlignTop,
                  text),
          textBox(m_l.toCircle(0, 1) - QPointF(0, s(kGap)), Qt::AlignHCenter | Qt::AlignBottom,
                  text)},
         Colours::kArm});
}

void WaveMarks::drawLegend()
{
    QList<Function> curves{m_function};
    curves += others();
    const bool swatches = curves.size() > 1;
    // The formulas' type grows with the figure; side by side they may need it smaller again to
    // stay within the figure, down to the labels' size.
    const double least = std::min(m_l.formulaPixels, m_l.labelPixels);
    double pixels = m_l.formulaPixels;
    for (;; pixels = std::max(least, pixels * kShrinkStep)) {
        m_p.setFont(gothicFont(GothicFace::Proportional, pixels * 72.0 / 96.0));
        const QFontMetricsF metrics(m_p.font());
        const double line = metrics.height();
        double width = 0;
        for (Function function : curves) {
            width += (swatches ? s(kSwatch + 6) : 0) + 2 * line
                     + metrics.horizontalAdvance(WaveText::formula(
                         function, function == m_function ? m_l.wave : othersWave()));
        }
        if (pixels <= least || m_l.plotLeft - 3 * line + width <= m_l.area.right())
            break;
    }
    const QFontMetricsF metrics(m_p.font());
    const double line = metrics.height();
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
        const QString formula =
            WaveText::formula(function, function == m_function ? m_l.wave : othersWave());
        const QRectF box = textBox(at, Qt::AlignLeft | Qt::AlignTop, formula);
        m_placement.reserve(formula, box);
        drawText(box, ink, formula);
        at.rx() += box.width() + 2 * line;
    }
}

void WaveMarks::drawSecondLegend()
{
    if (!m_l.secondLegend)
        return;
    const QList<qsizetype> kept = keptShown();
    const QString note = CurveOverlap::note(m_function, m_options);
    // The kept curves, each after a sample of its colour, then the note; in smaller type when
    // the line would run past the figure.
    setLabelFont();
    const double firstLine = QFontMetricsF(m_p.font()).height();
    const double left = m_l.plotLeft - 3 * firstLine;
    const double room = m_l.area.right() - s(kPatch) - left;
    double factor = 1;
    double line = firstLine;
    for (;; factor *= kShrinkStep) {
        setLabelFont(factor);
        const QFontMetricsF metrics(m_p.font());
        line = metrics.height();
        double width = 0;
        for (qsizetype i : kept) {
            const KeptCurve &curve = m_options.kept[i];
            width += s(kSwatch + 6) + metrics.horizontalAdvance(
                                          WaveText::formula(curve.function, curve.wave))
                     + 2 * s(kPatch) + 1.5 * line;
        }
        if (!note.isEmpty())
            width += metrics.horizontalAdvance(note) + 2 * s(kPatch);
        if (width <= room || factor * kShrinkStep < kSmallestType)
            break;
    }
    // Under the first line, whose type grows with the figure faster than the labels'.
    const double formulaLine =
        QFontMetricsF(gothicFont(GothicFace::Proportional, m_l.formulaPixels * 72.0 / 96.0))
            .height();
    QPointF at(left, m_l.area.top() + 0.15 * m_l.labelPixels + formulaLine);
    for (qsizetype i : kept) {
        const KeptCurve &curve = m_options.kept[i];
        const QRgb ink = KeptCurves::colour(i);
        m_p.setPen(markPen(ink, s(kKeptWidth) * 1.5));
        m_p.drawLine(QPointF(at.x(), at.y() + line / 2),
                     QPointF(at.x() + s(kSwatch), at.y() + line / 2));
        at.rx() += s(kSwatch + 6);
        const QString formula = WaveText::formula(curve.function, curve.wave);
        const QRectF box = textBox(at, Qt::AlignLeft | Qt::AlignTop, formula);
        m_placement.reserve(formula, box);
        drawText(box, ink, formula);
        at.rx() += box.width() + 1.5 * line;
    }
    if (!note.isEmpty()) {
        const QRectF box = textBox(at, Qt::AlignLeft | Qt::AlignTop, note);
        m_placement.reserve(note, box);
        drawText(box, Colours::kWaveMark, note);
    }
}

void WaveMarks::drawQuarterTurn()
{
    const QList<Function> curves = QList<Function>{m_function} + others();
    if (!curves.contains(Function::Sine) || !curves.contains(Function::Cosine))
        return;
    // Drawn unshifted, the other curve is not the moved one's quarter turn away.
    if (m_options.unshifted && !m_l.wave.isPlain())
        return;
    // cos θ = sin(θ + π/2): the cosine's peak is the sine's moved by −90° / b along θ. Shown
    // at the rightmost pair of peaks in view, away from the legend at the left.
    const double move = -90.0 / m_l.wave.b;
    //: The arrow from a sine peak to the cosine's peak: how far along the θ axis it moves.
    const QString text = tr("θ 方向に %1").arg(WaveText::radians(move * std::numbers::pi / 180.0));
    // The shift's arrow says the same already.
    if (text == m_shiftText)
        return;
    const double flip = m_l.wave.a < 0 ? 180.0 : 0.0;
    const double period = m_l.wave.periodDegrees(Function::Sine);
    const double cosinePeak = (flip - m_l.wave.circleDegrees(0)) / m_l.wave.b;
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
    setLabelFont();
    const double middle = (from.x() + to.x()) / 2;
    m_requests.append({text,
                       {textBox(QPointF(middle, top - s(2)), Qt::AlignHCenter | Qt::AlignBottom,
                                text)},
                       Colours::kWaveMark});
}
