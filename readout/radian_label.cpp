/*
 * Paints a cached picture of the parent's background under the label's area before ValueLabel
 * draws the text. The cache is dropped whenever the label moves or resizes, or when its palette or
 * style changes.
 */
#include "radian_label.h"

#include <QEvent>
#include <QPainter>

RadianLabel::RadianLabel(QWidget *parent) : ValueLabel(parent) { }

void RadianLabel::paintEvent(QPaintEvent *event)
{
    {
        // Scoped so this painter ends before ValueLabel opens its own on the same widget.
        QPainter painter(this);
        painter.drawPixmap(0, 0, backdrop());
    }
    ValueLabel::paintEvent(event);
}

void RadianLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        m_backdrop = QPixmap();
    ValueLabel::changeEvent(event);
}

void RadianLabel::moveEvent(QMoveEvent *event)
{
    m_backdrop = QPixmap();
    ValueLabel::moveEvent(event);
}

void RadianLabel::resizeEvent(QResizeEvent *event)
{
    m_backdrop = QPixmap();
    ValueLabel::resizeEvent(event);
}

const QPixmap &RadianLabel::backdrop()
{
    const qreal ratio = devicePixelRatioF();
    // A change of the screen's pixel ratio also redraws it.
    if (!m_backdrop.isNull() && m_backdrop.devicePixelRatio() == ratio)
        return m_backdrop;
    m_backdrop = QPixmap(size() * ratio);
    m_backdrop.setDevicePixelRatio(ratio);
    m_backdrop.fill(palette().color(QPalette::Window));
    if (QWidget *behind = parentWidget())
        behind->render(&m_backdrop, QPoint(), QRegion(geometry()),
                       QWidget::DrawWindowBackground);
    return m_backdrop;
}
