#include "graph_labels.h"

#include "graph_geometry.h"
#include "platform/colours.h"
#include "platform/gothic_font.h"
#include "trig/angle_math.h"
#include "trig/turn_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// In units of the circle's radius: the arc, θ beside it, and P's letter inside the circle a
// little behind the arm, where neither the arm nor the value line runs.
constexpr double kArcRadius = 0.18;
constexpr double kAngleTextRadius = 0.34;
constexpr double kPRadius = 0.86;
constexpr double kPBehindDegrees = 9;
constexpr double kArcWidth = 1.2;

QPointF onCircle(const GraphGeometry::Layout &l, double radius, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return l.toCircle(radius * std::cos(a), radius * std::sin(a));
}

void drawCentred(QPainter &painter, QPointF at, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    painter.drawText(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size),
                     Qt::AlignCenter, text);
}

} // namespace

void drawGraphLabels(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                     const GraphOptions &options)
{
    const GraphGeometry::Layout l =
        GraphGeometry::layout(area, function, angle, options);
    if (l.unit <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(gothicFont(GothicFace::Proportional, l.labelPixels * 72.0 / 96.0));
    const double line = QFontMetricsF(painter.font()).height();

    // The arc from the positive x axis, the last turn's part of the angle.
    const double circleDegrees = options.wave.circleDegrees(angle);
    const int sweep = TurnText::arcSweep(qint16(std::clamp(std::round(circleDegrees), -32768.0,
                                                           32767.0)));
    if (sweep != 0) {
        QPen arc(QColor(Colours::kAngleArc), kArcWidth * l.scale);
        painter.setPen(arc);
        const double r = kArcRadius * l.unit;
        painter.drawArc(QRectF(l.centre - QPointF(r, r), QSizeF(2 * r, 2 * r)), 0, sweep * 16);
        painter.setPen(QColor(Colours::kText));
        const double middle = sweep % 360 == 0 ? 45 : sweep / 2.0;
        // θ alone: the circle is small beside the curve, whose θ axis shows the turns.
        if (options.wave.isPlain())
            drawCentred(painter, onCircle(l, kAngleTextRadius, middle), QStringLiteral("θ"));
    }
    painter.setPen(QColor(Colours::kText));
    drawCentred(painter, l.centre + QPointF(-0.6 * line, 0.6 * line), QStringLiteral("O"));
    drawCentred(painter, onCircle(l, kPRadius, circleDegrees - kPBehindDegrees),
                QStringLiteral("P"));
    if (function == Function::Tangent)
        drawCentred(painter, l.toCircle(1, 0) + QPointF(0.6 * line, 0.6 * line),
                    QStringLiteral("A"));
    painter.restore();
}
