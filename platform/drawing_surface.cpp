#include "drawing_surface.h"

#include "colours.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Dots and gaps of a dotted line, in logical pixels.
constexpr int kDotLength = 2;
// Far beyond any canvas, small enough that products of two coordinates fit in 64 bits.
constexpr double kCoordinateLimit = 1.0e6;

// A coordinate goes to the nearest device pixel, halves upward. Points a fraction of a twip
// apart can still land on neighbouring pixels: whatever is erased by drawing over must be
// drawn over through the same coordinates it was drawn through.
int toDevice(double device)
{
    if (!std::isfinite(device))
        return device < 0 ? int(-kCoordinateLimit) : int(kCoordinateLimit);
    return int(std::floor(std::clamp(device, -kCoordinateLimit, kCoordinateLimit) + 0.5));
}

// p / n rounded to the nearest, for p >= 0 and n > 0.
qint64 roundedQuotient(qint64 p, qint64 n)
{
    return (2 * p + n) / (2 * n);
}

} // namespace

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
{
    // The canvas is made when first drawn on or shown, at the size and resolution then.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The inner size in layout pixels is the nearest whole number: the owner rounds the scaled
// size to whole pixels of the screen, and the twips must not change with the scale.
float DrawingSurface::scaleWidth() const
{
    return float(std::floor(width() / m_layoutScale + 0.5) * Twips::kPerPixel);
}

float DrawingSurface::scaleHeight() const
{
    return float(std::floor(height() / m_layoutScale + 0.5) * Twips::kPerPixel);
}

void DrawingSurface::setLayoutScale(double scale)
{
    if (!(scale > 0) || scale == m_layoutScale)
        return;
    m_layoutScale = scale;
    // The canvas is made afresh at the next drawing or paint; the owner resizes the area right
    // after, which draws the picture again once.
    m_stamps.clear();
    update();
}

int DrawingSurface::deviceX(float x) const
{
    return toDevice((double(x) - m_scaleLeft) / Twips::kPerPixel * m_devicePerPixel);
}

int DrawingSurface::deviceY(float y) const
{
    return toDevice((double(y) - m_scaleTop) / Twips::kPerPixel * m_devicePerPixel);
}

QPoint DrawingSurface::devicePixel(float x, float y) const
{
    return QPoint(deviceX(x), deviceY(y));
}

QRgb DrawingSurface::pixel(float x, float y) const
{
    const QPoint p = devicePixel(x, y);
    return m_image.valid(p) ? m_image.pixel(p) : 0;
}

int DrawingSurface::penWidth() const
{
    return qMax(1, int(std::lround(drawWidth() * m_devicePerPixel)));
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2, QRgb colour)
{
    ensureImage();
    // A wide line is always solid: that is what lets a wide white line erase a dotted one.
    rasteriseLine(devicePixel(x1, y1), devicePixel(x2, y2), penWidth(), dotted(), colour);
}

void DrawingSurface::Circle(float x, float y, float radius, QRgb colour)
{
    ensureImage();
    const double deviceRadius = std::clamp(
        double(radius) / Twips::kPerPixel * m_devicePerPixel, 0.0, kCoordinateLimit);
    if (!std::isfinite(deviceRadius))
        return;
    rasteriseCircle(devicePixel(x, y), int(std::lround(deviceRadius)), penWidth(), dotted(),
                    colour);
}

void DrawingSurface::Cls()
{
    ensureImage();
    m_image.fill(Colours::kPaper);
    update();
}

DrawingSurface::Stamp DrawingSurface::renderText(const QString &text) const
{
    QFont canvasFont = font();
    canvasFont.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(canvasFont);
    // A margin of a line's height on every side keeps overhanging glyphs whole; it is a whole
    // number of device pixels, so the text lands on the device grid exactly as when it is
    // drawn straight onto the canvas.
    const int margin = int(std::ceil(metrics.height() * m_dpr));
    const QSizeF logical(metrics.horizontalAdvance(text) + metrics.maxWidth(), metrics.height());
    QImage mask(QSize(int(std::ceil(logical.width() * m_dpr)) + 2 * margin,
                      int(std::ceil(logical.height() * m_dpr)) + 2 * margin),
                QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(m_dpr);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(canvasFont);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin / m_dpr, margin / m_dpr + metrics.ascent()), text);
    painter.end();

    Stamp stamp;
    stamp.box = logical;
    stamp.size = QSizeF(metrics.horizontalAdvance(text), metrics.height());
    for (int y = 0; y < mask.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                stamp.pixels.push_back(QPoint(x - margin, y - margin));
        }
    }
    return stamp;
}

const DrawingSurface::Stamp &DrawingSurface::stampOf(const QString &text)
{
    // Text is drawn without antialiasing, so it is a set of pixels: each text is laid out once
    // for the font and resolution and then stamped; a change of either clears the stamps.
    // Stamped again in white, the same text at the same place is gone.
    auto found = m_stamps.constFind(text);
    if (found == m_stamps.constEnd()) {
        if (m_stamps.size() >= 64)
            m_stamps.clear();
        found = m_stamps.insert(text, renderText(text));
    }
    return *found;
}

QSizeF DrawingSurface::textSize(const QString &text)
{
    ensureImage();
    // The font grows with the layout scale and the twips do not: the size in twips stays.
    return stampOf(text).size * (Twips::kPerPixel / m_imageScale);
}

void DrawingSurface::Print(const QString &text)
{
    ensureImage();
    const Stamp &found = stampOf(text);
    const QPoint origin(deviceX(currentX()), deviceY(currentY()));
    beginShape();
    for (const QPoint &offset : found.pixels)
        plot(origin.x() + offset.x(), origin.y() + offset.y(), 1, textColour());

    const QSize box = (found.box * m_dpr).toSize();
    touch(QRect(origin, box).adjusted(-2, -2, 2, 2));
}

void DrawingSurface::beginShape()
{
    // bits() detaches, and width() and height() are calls into the library: all three are
    // taken once per shape rather than once per pixel.
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    m_bitsWidth = m_image.width();
    m_bitsHeight = m_image.height();
}

inline void DrawingSurface::plot(int x, int y, int width, QRgb colour)
{
    if (width == 1) {
        if (unsigned(x) < unsigned(m_bitsWidth) && unsigned(y) < unsigned(m_bitsHeight))
            reinterpret_cast<QRgb *>(m_bits + y * m_stride)[x] = colour;
        return;
    }
    const int low = -(width - 1) / 2;
    const int left = std::max(x + low, 0);
    const int right = std::min(x + low + width, m_bitsWidth);
    const int top = std::max(y + low, 0);
    const int bottom = std::min(y + low + width, m_bitsHeight);
    if (left >= right)
        return;
    for (int row = top; row < bottom; ++row) {
        auto *line = reinterpret_cast<QRgb *>(m_bits + row * m_stride);
        std::fill(line + left, line + right, colour);
    }
}

void DrawingSurface::rasteriseLine(QPoint from, QPoint to, int width, bool dotted,
                                   QRgb colour)
{
    // The pixels of a line do not depend on the direction it is drawn in; only the phase of
    // its dots starts at its first point.
    QPoint a = from;
    QPoint b = to;
    const bool reversed = b.x() < a.x() || (b.x() == a.x() && b.y() < a.y());
    if (reversed)
        std::swap(a, b);
    const qint64 dx = qint64(b.x()) - a.x();
    const qint64 dy = qint64(b.y()) - a.y();
    const qint64 ady = std::abs(dy);
    const int ySign = dy < 0 ? -1 : 1;
    const qint64 steps = std::max(dx, ady);

    // Only the steps whose pixel can reach the image are walked, so a line far outside the
    // area costs no more than one across it.
    qint64 first = 0;
    qint64 last = steps;
    const qint64 margin = width;
    if (steps > 0 && dx == steps) {
        first = std::max(first, -margin - a.x());
        last = std::min(last, m_image.width() + margin - a.x());
    } else if (steps > 0) {
        const qint64 start = ySign > 0 ? -margin - a.y() : a.y() - m_image.height() - margin;
        first = std::max(first, start);
        last = std::min(last, start + m_image.height() + 2 * margin);
    }
    if (first > last)
        return;

    const int dotLength = std::max(1, int(std::lround(kDotLength * m_devicePerPixel)));
    // Step k lies at a + round(k * d / steps), halves rounded up: (2 k d + steps) / (2 steps).
    // The quotient and remainder are carried from one step to the next instead of divided
    // afresh; 2 d never exceeds 2 steps, so one carry a step is enough.
    const qint64 twoSteps = 2 * std::max<qint64>(steps, 1);
    qint64 qx = 0, rx = 0, qy = 0, ry = 0;
    if (steps > 0) {
        const qint64 nx = 2 * first * dx + steps;
        const qint64 ny = 2 * first * ady + steps;
        qx = nx / twoSteps;
        rx = nx % twoSteps;
        qy = ny / twoSteps;
        ry = ny % twoSteps;
    }
    // Where in its dot-and-gap period the first step falls; dots start at the line's first point.
    const qint64 period = 2 * dotLength;
    qint64 phase = (reversed ? steps - first : first) % period;
    const int phaseStep = reversed ? -1 : 1;
    beginShape();
    if (width == 1 && (dx == 0 || dy == 0)) {
        // Upright and level lines, most of every picture: step k is simply a + k.
        const int stepX = dy == 0 ? 1 : 0;
        const int stepY = dy == 0 ? 0 : ySign;
        for (qint64 k = first; k <= last; ++k) {
            if (!dotted || phase < dotLength)
                plot(int(a.x() + stepX * k), int(a.y() + stepY * k), 1, colour);
            phase += phaseStep;
            if (phase == period)
                phase = 0;
            else if (phase < 0)
                phase = period - 1;
        }
    } else {
        for (qint64 k = first; k <= last; ++k) {
            if (!dotted || phase < dotLength)
                plot(int(a.x() + qx), int(a.y() + ySign * qy), width, colour);
            rx += 2 * dx;
            if (rx >= twoSteps) {
                rx -= twoSteps;
                ++qx;
            }
            ry += 2 * ady;
            if (ry >= twoSteps) {
                ry -= twoSteps;
                ++qy;
            }
            phase += phaseStep;
            if (phase == period)
                phase = 0;
            else if (phase < 0)
                phase = period - 1;
        }
    }
    auto pointAt = [&](qint64 k) {
        if (steps == 0)
            return a;
        return QPoint(int(a.x() + roundedQuotient(k * dx, steps)),
                      int(a.y() + ySign * roundedQuotient(k * ady, steps)));
    };
    touch(QRect(pointAt(first), pointAt(last)).normalized().adjusted(-width, -width, width,
                                                                      width));
}

void DrawingSurface::rasteriseCircle(QPoint centre, int radius, int width, bool dotted,
                                     QRgb colour)
{
    // The midpoint circle, one octant walked and mirrored into the other seven; dots count
    // from the axes, so a dotted circle is symmetric and the same every time.
    const int dotLength = std::max(1, int(std::lround(kDotLength * m_devicePerPixel)));
    beginShape();
    int x = 0;
    int y = radius;
    int decision = 1 - radius;
    for (int k = 0; x <= y; ++k) {
        if (!dotted || (k / dotLength) % 2 == 0) {
            for (const QPoint offset : {QPoint(x, y), QPoint(y, x)}) {
                plot(centre.x() + offset.x(), centre.y() + offset.y(), width, colour);
                plot(centre.x() - offset.x(), centre.y() + offset.y(), width, colour);
                plot(centre.x() + offset.x(), centre.y() - offset.y(), width, colour);
                plot(centre.x() - offset.x(), centre.y() - offset.y(), width, colour);
            }
        }
        ++x;
        if (decision < 0) {
            decision += 2 * x + 1;
        } else {
            --y;
            decision += 2 * (x - y) + 1;
        }
    }
    const int reach = radius + width;
    touch(QRect(centre - QPoint(reach, reach), centre + QPoint(reach, reach)));
}

void DrawingSurface::touch(QRect deviceRect)
{
    const QRect clipped = deviceRect.intersected(m_image.rect());
    if (clipped.isEmpty())
        return;
    const QRectF logical(clipped.x() / m_dpr, clipped.y() / m_dpr, clipped.width() / m_dpr,
                         clipped.height() / m_dpr);
    // One rectangle for everything drawn before the next paint: the repaint then copies a
    // single block instead of clipping to a region of many small rectangles.
    const QRect rect = logical.toAlignedRect();
    if (m_pendingUpdate.contains(rect))
        return;
    m_pendingUpdate |= rect;
    update(m_pendingUpdate);
}

void DrawingSurface::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_stamps.clear();
    QWidget::changeEvent(event);
}

bool DrawingSurface::imageOutdated() const
{
    return m_dpr != devicePixelRatioF() || m_image.size() != size() * devicePixelRatioF()
           || m_imageScale != m_layoutScale;
}

void DrawingSurface::ensureImage()
{
    if (m_image.size() != size() * m_dpr || m_imageScale != m_layoutScale)
        rebuildImage();
}

void DrawingSurface::rebuildImage()
{
    m_stamps.clear();
    m_dpr = devicePixelRatioF();
    m_imageScale = m_layoutScale;
    m_devicePerPixel = m_imageScale * m_dpr;
    m_image = QImage(size() * m_dpr, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_dpr);
    m_image.fill(Colours::kPaper);
    update();
}

void DrawingSurface::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // What was drawn before the area was first shown is not kept: the origin may not have
    // been in place yet.
    if (!m_shown || imageOutdated())
        rebuildImage();
    m_shown = true;
    emit paintNeeded();
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    if (imageOutdated()) {
        // Moved to a screen of another resolution, or scaled: draw afresh at the new one.
        rebuildImage();
        emit paintNeeded();
    }
    m_pendingUpdate = QRect();
    QPainter painter(this);
    const QRect area = event->rect();
    const QRectF source(area.x() * m_dpr, area.y() * m_dpr, area.width() * m_dpr,
                        area.height() * m_dpr);
    painter.drawImage(QRectF(area), m_image, source);
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_shown) {
        rebuildImage();
        emit paintNeeded();
    }
}

QPointF DrawingSurface::twipsAt(QPointF logical) const
{
    return QPointF(m_scaleLeft + logical.x() / m_layoutScale * Twips::kPerPixel,
                   m_scaleTop + logical.y() / m_layoutScale * Twips::kPerPixel);
}

void DrawingSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event->position());
    emit mouseMoved(event->buttons(), event->modifiers(), float(at.x()), float(at.y()));
}

void DrawingSurface::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event->position());
    emit mousePressed(event->button(), event->modifiers(), float(at.x()), float(at.y()));
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event->position());
    emit mouseReleased(event->button(), event->modifiers(), float(at.x()), float(at.y()));
}
