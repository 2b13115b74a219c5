/*
 * Paints the combined-wave figure: a header with the formula, r and α, then the plane with the
 * point (p, q) on its circle, then the curves over one turn of θ. drawCombinedGraph runs one
 * CombinedPainter between a save and a restore of the painter, so the pens, brushes, fonts and
 * hints set while drawing go no further. The painter works out one scale from the area, and every
 * length given at scale 1 goes through s or heavy. m_reach, the whole units each axis shows, sets
 * the unit of the plane's axes and the curves' y axis alike.
 */
#include "combined_picture.h"

#include "platform/colours.h"
#include "platform/gothic_font.h"
#include "plot/wave_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Line widths at scale 1, in logical pixels, as the wave's figure draws its own.
constexpr double kAxisWidth = 1.0;
constexpr double kPartWidth = 1.2;
constexpr double kSumWidth = 3.0;
constexpr double kRadiusWidth = 2.4;
constexpr double kPointRadius = 5.0;
// The figure's size at scale 1: the wave's window at its first size.
constexpr double kBaseHeight = 440;
// How many samples draw a curve over the turn.
constexpr int kSamples = 360;

class CombinedPainter
{
public:
    // The scale is the smaller of height / 440 and width / 900 × 1.1, kept within 0.4 to 4: 900 ×
    // 440 gives 1, 1800 × 880 gives 2, 200 × 100 gives about 0.23, raised to 0.4. The reach is r ×
    // 1.1 rounded up, at least 1: r = 2 gives 3, r = 0.5 gives 1.
    CombinedPainter(QPainter &painter, const QRectF &area, const CombinedWave &wave,
                    FigureInk ink, bool bold)
        : m_p(painter)
        , m_area(area)
        , m_wave(wave)
        , m_ink(ink)
        , m_bold(bold)
        , m_scale(std::clamp(std::min(area.height() / kBaseHeight, area.width() / 900 * 1.1),
                             0.4, 4.0))
        // Whole units on both sides reach past r, so that the curve's top has room.
        , m_reach(std::max(1.0, std::ceil(wave.r() * 1.1)))
    {
    }

    void draw()
    {
        // Paper covers the whole area before the size test, so an area too small to draw in still
        // comes out blank.
        m_p.fillRect(m_area, QColor(Colours::kPaper));
        if (m_area.width() < 40 || m_area.height() < 40)
            return;
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setRenderHint(QPainter::TextAntialiasing);
        const double margin = s(14);
        const double headerBottom = drawHeader(margin);
        const QRectF below(m_area.left() + margin, headerBottom + margin,
                           m_area.width() - 2 * margin,
                           m_area.bottom() - headerBottom - 2 * margin);
        // At small sizes the header can leave too little room below it; then only the header
        // shows.
        if (below.height() < 30)
            return;
        // The plane is a square of at most 36% of the width, centred vertically in the space under
        // the header.
        const double side = std::min(below.height(), below.width() * 0.36);
        drawPlane(QRectF(below.left(), below.top() + (below.height() - side) / 2, side, side));
        // The gap holds the curves' y-scale labels, which are right-aligned to the left of the
        // plot's left edge.
        const double gap = s(20) + labelPixels() * 2.5;
        drawCurves(QRectF(below.left() + side + gap, below.top(), below.width() - side - gap,
                          below.height()));
    }

private:
    double s(double atScaleOne) const { return atScaleOne * m_scale; }
    // Bold doubles only the lines drawn with heavy: the circle, the angle arc, the radius and the
    // sum.
    double heavy(double atScaleOne) const { return s(atScaleOne) * (m_bold ? 2 : 1); }
    double labelPixels() const { return std::max(10.0, s(14)); }
    QFont font(double pixels, bool italic = false) const
    {
        // Pixel sizes become points at 96 per inch: 14 pixels give 10.5 points.
        return gothicFont(GothicFace::Proportional, pixels * 72.0 / 96.0, false, italic);
    }
    QColor inked(QRgb colour) const
    {
        if (!m_ink.mono)
            return QColor(colour);
        // In mono ink the radius and the angle arc turn black, and every other colour turns into
        // its own grey level.
        if (colour == Colours::kArm || colour == Colours::kAngleArc)
            return Qt::black;
        const int grey = qGray(colour);
        return QColor(grey, grey, grey);
    }
    QPen pen(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine) const
    {
        // Every width is multiplied by the ink's weight, on top of the scale the caller has
        // already applied.
        QPen result(inked(colour), width * m_ink.weight, style, Qt::FlatCap, Qt::BevelJoin);
        return result;
    }

    // The formula, then r and α; returns where the header ends.
    double drawHeader(double margin)
    {
        const double formulaPixels = labelPixels() * 1.6;
        m_p.setPen(inked(Colours::kText));
        m_p.setFont(font(formulaPixels));
        const QRectF line(m_area.left() + margin, m_area.top() + margin,
                          m_area.width() - 2 * margin, QFontMetricsF(m_p.font()).height());
        m_p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, m_wave.formula());
        m_p.setFont(font(labelPixels() * 1.2));
        const QRectF second(line.left(), line.bottom() + s(4), line.width(),
                            QFontMetricsF(m_p.font()).height());
        m_p.drawText(second, Qt::AlignLeft | Qt::AlignVCenter,
                     m_wave.rText() + QStringLiteral(",  ") + m_wave.alphaText());
        return second.bottom();
    }

    void text(const QPointF &at, Qt::Alignment alignment, const QString &words)
    {
        const QFontMetricsF metrics(m_p.font());
        const double width = metrics.horizontalAdvance(words) + 2;
        const double height = metrics.height();
        // With no horizontal or vertical flag, at is the box's left or top edge; AlignRight puts
        // the right edge on at and AlignHCenter centres the box on it, and the bottom and
        // vertical-centre flags work the same way.
        QRectF box(at, QSizeF(width, height));
        if (alignment & Qt::AlignRight)
            box.moveRight(at.x());
        else if (alignment & Qt::AlignHCenter)
            box.moveLeft(at.x() - width / 2);
        if (alignment & Qt::AlignBottom)
            box.moveBottom(at.y());
        else if (alignment & Qt::AlignVCenter)
            box.moveTop(at.y() - height / 2);
        m_p.drawText(box, Qt::AlignCenter, words);
    }

    void drawPlane(const QRectF &square)
    {
        const QPointF centre = square.center();
        // The axes reach 1.1 × m_reach on each side, and the 1.12 leaves room for their labels: a
        // 300-pixel square with a reach of 3 gives a unit of 150 / 3.36, about 44.6 pixels.
        const double unit = square.width() / 2 / (m_reach * 1.12);
        // Plane y is negated because the painter's y grows downward.
        const auto at = [&](double x, double y) {
            return QPointF(centre.x() + x * unit, centre.y() - y * unit);
        };
        const double p = m_wave.p().value;
        const double q = m_wave.q().value;
        const double r = m_wave.r();

        m_p.setPen(pen(Colours::kAxes, s(kAxisWidth)));
        m_p.drawLine(at(-m_reach * 1.1, 0), at(m_reach * 1.1, 0));
        m_p.drawLine(at(0, -m_reach * 1.1), at(0, m_reach * 1.1));
        m_p.setFont(font(labelPixels(), true));
        m_p.setPen(inked(Colours::kGraphLabel));
        text(at(m_reach * 1.1, 0) + QPointF(s(3), 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("x"));
        text(at(0, m_reach * 1.1) + QPointF(s(4), 0), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("y"));
        m_p.setFont(font(labelPixels()));
        text(centre + QPointF(-s(3), s(2)), Qt::AlignRight | Qt::AlignTop, QStringLiteral("O"));

        // The circle of radius r through the point.
        m_p.setPen(pen(Colours::kAxes, heavy(kPartWidth)));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawEllipse(centre, r * unit, r * unit);

        // The point's feet on the axes, dotted, with p and q written at them.
        const QPointF point = at(p, q);
        m_p.setPen(pen(Colours::kValueLine, s(kPartWidth), Qt::DotLine));
        m_p.drawLine(point, at(p, 0));
        m_p.drawLine(point, at(0, q));
        m_p.setPen(inked(Colours::kValueLine));
        if (p != 0) {
            // p's label goes on the side of the x axis away from the point, and q's on the side of
            // the y axis away from it, so neither lies over its dotted line.
            text(at(p, 0) + QPointF(0, q >= 0 ? s(3) : -s(3)),
                 Qt::AlignHCenter | (q >= 0 ? Qt::AlignTop : Qt::AlignBottom),
                 CombinedWave::valueText(m_wave.p()));
        }
        if (q != 0) {
            text(at(0, q) + QPointF(p >= 0 ? -s(4) : s(4), 0),
                 (p >= 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                 CombinedWave::valueText(m_wave.q()));
        }

        // The angle α from the x axis to the radius.
        const double alphaDegrees = m_wave.alphaDegrees();
        // At most 0.35 of r, so the arc stays inside the circle, and never larger than 34 at scale
        // 1.
        const double arcRadius = std::min(r * unit * 0.35, s(34));
        m_p.setPen(pen(Colours::kAngleArc, heavy(kPartWidth)));
        m_p.drawArc(QRectF(centre.x() - arcRadius, centre.y() - arcRadius, 2 * arcRadius,
                           2 * arcRadius),
                    0, int(std::lround(alphaDegrees * 16)));
        const double middle = m_wave.alpha() / 2;
        m_p.setPen(inked(Colours::kAngleArc));
        m_p.setFont(font(labelPixels(), true));
        text(centre + QPointF(std::cos(middle), -std::sin(middle)) * (arcRadius + s(9)),
             Qt::AlignCenter, QStringLiteral("α"));

        // The radius r to the point, and the point.
        m_p.setPen(pen(Colours::kArm, heavy(kRadiusWidth)));
        m_p.drawLine(centre, point);
        // At right angles to the radius as drawn on screen, along (cos α, −sin α); at α = 0 it
        // points straight up, so r is written above the radius.
        const QPointF normal(-std::sin(m_wave.alpha()), -std::cos(m_wave.alpha()));
        m_p.setPen(inked(Colours::kArm));
        text((centre + point) / 2 + normal * s(12), Qt::AlignCenter, QStringLiteral("r"));
        m_p.setPen(pen(Colours::kPaper, s(1.5)));
        m_p.setBrush(inked(Colours::kArm));
        m_p.drawEllipse(point, s(kPointRadius), s(kPointRadius));
        m_p.setBrush(Qt::NoBrush);
        m_p.setFont(font(labelPixels()));
        m_p.setPen(inked(Colours::kText));
        const QString name = QStringLiteral("(%1, %2)")
                                 .arg(CombinedWave::valueText(m_wave.p()),
                                      CombinedWave::valueText(m_wave.q()));
        // In the first quadrant the coordinates go to the right of and above the point; a negative
        // p or q moves them to the other side, always away from the origin.
        text(point + QPointF(p >= 0 ? s(6) : -s(6), q >= 0 ? -s(4) : s(4)),
             (p >= 0 ? Qt::AlignLeft : Qt::AlignRight) | (q >= 0 ? Qt::AlignBottom : Qt::AlignTop),
             name);
    }

    // One entry of the legend: a short stretch of the pen, then its words; returns where the
    // entry ends.
    double legendEntry(QPointF at, const QPen &line, const QString &words)
    {
        const double length = s(26);
        m_p.setPen(line);
        m_p.drawLine(at, at + QPointF(length, 0));
        m_p.setPen(inked(Colours::kGraphLabel));
        text(at + QPointF(length + s(5), 0), Qt::AlignLeft | Qt::AlignVCenter, words);
        // The next entry starts after this one's words plus a gap of 18 at scale 1.
        return at.x() + length + s(5) + QFontMetricsF(m_p.font()).horizontalAdvance(words) + s(18);
    }

    void drawCurves(const QRectF &area)
    {
        if (area.width() < 40)
            return;
        // A row for the legend above, and the θ labels under the plot.
        const double line = QFontMetricsF(font(labelPixels())).height();
        // The top keeps 1.6 text lines for the legend, the bottom 1.4 lines for the θ labels, and
        // the right s(16) for the θ axis's overshoot.
        const QRectF plot = area.adjusted(0, 1.6 * line, -s(16), -1.4 * line);
        const double yUnit = plot.height() / 2 / m_reach;
        const double axisY = plot.center().y();
        const auto at = [&](double theta, double y) {
            return QPointF(plot.left() + theta / 360.0 * plot.width(), axisY - y * yUnit);
        };
        // The grid and the scales: every 90° across, the whole units up, in steps that leave
        // at most five labels each way.
        const int step = std::max(1, int(std::ceil(m_reach / 5)));
        m_p.setFont(font(labelPixels()));
        for (int u = -int(m_reach); u <= int(m_reach); u += 1) {
            if (u % step != 0)
                continue;
            m_p.setPen(pen(Colours::kGraphGrid, s(kAxisWidth)));
            // The zero line is left to the θ axis, which is drawn later, over the grid.
            if (u != 0)
                m_p.drawLine(at(0, u), at(360, u));
            m_p.setPen(inked(Colours::kGraphLabel));
            const QString label = u < 0 ? QChar(0x2212) + QString::number(-u) : QString::number(u);
            text(at(0, u) - QPointF(s(6), 0), Qt::AlignRight | Qt::AlignVCenter, label);
        }
        for (int theta = 0; theta <= 360; theta += 90) {
            m_p.setPen(pen(Colours::kGraphGrid, s(kAxisWidth)));
            if (theta != 0)
                m_p.drawLine(at(theta, m_reach), at(theta, -m_reach));
            m_p.setPen(inked(Colours::kGraphLabel));
            // 0 stands on the y scale already.
            if (theta != 0) {
                text(at(theta, -m_reach) + QPointF(0, s(3)), Qt::AlignHCenter | Qt::AlignTop,
                     WaveText::radians(theta * std::numbers::pi / 180.0));
            }
        }
        m_p.setPen(pen(Colours::kAxes, s(kAxisWidth)));
        // The θ axis runs s(10) past 360°, ending under its θ label.
        m_p.drawLine(at(0, 0), at(360, 0) + QPointF(s(10), 0));
        m_p.drawLine(at(0, -m_reach), at(0, m_reach));
        m_p.setFont(font(labelPixels(), true));
        m_p.setPen(inked(Colours::kGraphLabel));
        text(at(360, 0) + QPointF(s(6), -s(2)), Qt::AlignLeft | Qt::AlignBottom,
             QStringLiteral("θ"));
        text(at(0, m_reach) + QPointF(s(5), 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("y"));

        // The two parts thin and grey (the cosine's dashed, to tell them apart), the sum bold;
        // the legend names each.
        const CombinedWave::Coefficient zero;
        // Each part becomes a wave of its own with the other coefficient a default Coefficient, so
        // its curve and its sumText come from the same code as the sum's.
        const CombinedWave sine(m_wave.p(), zero);
        const CombinedWave cosine(zero, m_wave.q());
        const auto curve = [&](const CombinedWave &wave) {
            QPolygonF points;
            // kSamples + 1 points, one for each degree from 0° to 360° inclusive.
            for (int i = 0; i <= kSamples; ++i) {
                const double theta = 360.0 * i / kSamples;
                points << at(theta, wave.value(theta));
            }
            return points;
        };
        const QPen sinePen = pen(Colours::kWaveBase, s(kPartWidth));
        const QPen cosinePen = pen(Colours::kWaveBase, s(kPartWidth), Qt::DashLine);
        const QPen sumPen = pen(Colours::kAxes, heavy(kSumWidth));
        m_p.setFont(font(labelPixels()));
        QPointF legend(area.left(), area.top() + 0.6 * line);
        // A part whose coefficient is zero gets no curve and no legend entry, so the next entry
        // takes its place.
        if (m_wave.p().value != 0) {
            m_p.setPen(sinePen);
            m_p.drawPolyline(curve(sine));
            legend.setX(legendEntry(legend, sinePen, QStringLiteral("y = ") + sine.sumText()));
        }
        if (m_wave.q().value != 0) {
            m_p.setPen(cosinePen);
            m_p.drawPolyline(curve(cosine));
            legend.setX(legendEntry(legend, cosinePen, QStringLiteral("y = ") + cosine.sumText()));
        }
        // The sum is drawn after the parts, so its bold line lies on top where they cross.
        m_p.setPen(sumPen);
        m_p.drawPolyline(curve(m_wave));
        legendEntry(legend, sumPen, QStringLiteral("y = ") + m_wave.sumText());
        // The sum's top, r at θ = 90° − α, marked on the curve.
        double top = 90.0 - m_wave.alphaDegrees();
        top -= 360.0 * std::floor(top / 360.0);
        m_p.setPen(pen(Colours::kPaper, s(1.5)));
        m_p.setBrush(inked(Colours::kArm));
        m_p.drawEllipse(at(top, m_wave.r()), s(kPointRadius * 0.8), s(kPointRadius * 0.8));
        m_p.setBrush(Qt::NoBrush);
    }

    QPainter &m_p;
    QRectF m_area;
    // Held by reference, so the wave must outlive the painter, as it does within
    // drawCombinedGraph.
    const CombinedWave &m_wave;
    FigureInk m_ink;
    bool m_bold;
    double m_scale;
    double m_reach;
};

} // namespace

void drawCombinedGraph(QPainter &painter, const QRectF &area, const CombinedWave &wave,
                       FigureInk ink, bool boldLines)
{
    painter.save();
    CombinedPainter(painter, area, wave, ink, boldLines).draw();
    painter.restore();
}
