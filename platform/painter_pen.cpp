#include "painter_pen.h"

#include "colours.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kTwipsPerPoint = 20.0;
// Dots and gaps of a dotted line, in line widths: two pixels each, as on the screen.
constexpr qreal kDotLength = 2;
// In mono ink: the arm twice the weight of the other lines, the value line in dashes of four
// widths with gaps of two.
constexpr qreal kMonoArmWeight = 2;
constexpr qreal kMonoDash = 4;
constexpr qreal kMonoGap = 2;

} // namespace

PainterPen::PainterPen(QPainter &painter, const QFont &areaFont, FigureInk ink)
    : m_painter(painter)
    , m_font(areaFont)
    , m_ink(ink)
{
    // The size goes over into twips. A size in pixels means the screen's pixels.
    const double points = areaFont.pointSizeF() > 0
                              ? areaFont.pointSizeF() * kTwipsPerPoint
                              : areaFont.pixelSize() * Twips::kPerPixel;
    m_font.setPixelSize(qMax(1, int(std::lround(points))));
    m_font.setStyleStrategy(QFont::PreferAntialias);
    m_ascent = QFontMetricsF(m_font).ascent();
    m_painter.setBrush(Qt::NoBrush);
}

QPen PainterPen::pen(QRgb colour) const
{
    const qreal width = drawWidth() * Twips::kPerPixel * m_ink.weight;
    QPen pen(QColor::fromRgb(colour), width);
    if (m_ink.mono) {
        const int grey = qGray(colour);
        pen.setColor(QColor(grey, grey, grey));
        if (colour == Colours::kArm) {
            pen.setColor(Qt::black);
            if (!dotted())
                pen.setWidthF(width * kMonoArmWeight);
        } else if (colour == Colours::kValueLine) {
            pen.setColor(Qt::black);
            pen.setDashPattern({kMonoDash, kMonoGap});
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            return pen;
        }
    }
    if (dotted()) {
        pen.setDashPattern({kDotLength, kDotLength});
        pen.setCapStyle(Qt::FlatCap);
    } else {
        // Square ends, as the screen's lines end on whole pixels; a line whose two ends
        // coincide is then a single dot.
        pen.setCapStyle(Qt::SquareCap);
    }
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void PainterPen::Line(float x1, float y1, float x2, float y2, QRgb colour)
{
    // A line whose two ends coincide is nothing, on an image as on a vector page.
    if (x1 == x2 && y1 == y2)
        return;
    m_painter.setPen(pen(colour));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterPen::Circle(float x, float y, float radius, QRgb colour)
{
    m_painter.setPen(pen(colour));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(QPointF(x, y), radius, radius);
}

void PainterPen::Print(const QString &text)
{
    const int grey = qGray(textColour());
    m_painter.setPen(m_ink.mono ? QColor(grey, grey, grey) : QColor::fromRgb(textColour()));
    m_painter.setFont(m_font);
    m_painter.drawText(QPointF(currentX(), currentY() + m_ascent), text);
}

QSizeF PainterPen::textSize(const QString &text)
{
    const QFontMetricsF metrics(m_font);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}
