/*
 * Places each row's widget at its twip rectangle and scale-1 font, multiplied by one scale, and
 * keeps that scale in step with the window. m_rows keeps the rows in order and owns their layout
 * items. A window that follows its size gets its scale and centring offset in setGeometry, from
 * the rectangle it is given and the largest screen. A fixed window is placed once at its starting
 * scale, then again on each setScale, which also resizes it. scaleChanged fires for each new scale
 * before any widget moves.
 */
#include "twip_layout.h"

#include "caption_fit.h"
#include "layout_scale.h"
#include "screen_bounds.h"
#include "twips.h"

#include <QWidget>

#include <algorithm>

TwipLayout::TwipLayout(QWidget *window, Sizing sizing, QSize windowTwips)
    : QLayout(window)
    , m_sizing(sizing)
    , m_windowTwips(windowTwips)
{
    // The window's size is set by its owner, never by what the layout would like.
    setSizeConstraint(sizing == Sizing::Fixed ? SetFixedSize : SetNoConstraint);
    setContentsMargins(0, 0, 0, 0);
}

TwipLayout::~TwipLayout()
{
    // Every row's item is owned here, whether addRow made it or addItem was handed it; an item
    // given out by takeAt has left the list and is not deleted.
    for (const Row &row : std::as_const(m_rows))
        delete row.item;
}

void TwipLayout::addRow(QWidget *widget, const QRect &twips, const QFont &font, Fit fit)
{
    m_rows.push_back({new QWidgetItem(widget), twips, font, fit});
    // Placed at once, at the scale and offset the layout holds now, so a row added late needs no
    // new scale.
    placeRow(m_rows.last());
    invalidate();
}

void TwipLayout::setScale(double scale)
{
    // Ignored for the window-following kind, for the scale already in use, and for a zero,
    // negative or NaN scale, since !(scale > 0) is true for NaN.
    if (m_sizing != Sizing::Fixed || !(scale > 0) || scale == m_scale)
        return;
    emit scaleChanged(scale);
    place(scale, QPoint());
    // sizeHint reads m_scale, which place has just set, so the window's fixed size matches the new
    // scale.
    if (QWidget *window = parentWidget())
        window->setFixedSize(sizeHint());
}

void TwipLayout::addItem(QLayoutItem *item)
{
    // Rows come through addRow, with their place; anything else has no place here.
    m_rows.push_back({item, QRect(), QFont(), Fit::Place});
}

QLayoutItem *TwipLayout::itemAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).item : nullptr;
}

QLayoutItem *TwipLayout::takeAt(int index)
{
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    return m_rows.takeAt(index).item;
}

int TwipLayout::count() const
{
    return int(m_rows.size());
}

QSize TwipLayout::sizeHint() const
{
    if (m_sizing == Sizing::Fixed)
        return Twips::rect(0, 0, m_windowTwips.width(), m_windowTwips.height(), m_scale).size();
    return LayoutScale::sizeAt(m_scale);
}

QSize TwipLayout::minimumSize() const
{
    return m_sizing == Sizing::Fixed ? sizeHint() : LayoutScale::kBaseSize;
}

void TwipLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (m_sizing == Sizing::Fixed) {
        // Only setScale changes a fixed window's scale, so here it is placed only the first time.
        if (!m_placed)
            place(m_scale, QPoint());
        return;
    }
    // A caption changed since (回転 and 停止) is measured again: a change of a widget's text
    // asks its window's layout for a new geometry.
    for (const Row &row : std::as_const(m_rows)) {
        if (row.fit == Fit::Caption)
            fitCaption(row);
    }
    // No larger than the largest screen needs: beyond it the contents stay centred.
    const double scale = std::min(LayoutScale::fit(rect.size()),
                                  LayoutScale::needed(ScreenBounds::sizes()));
    const QPoint offset = LayoutScale::offset(rect.size(), scale);
    if (m_placed && scale == m_scale && offset == m_offset)
        return;
    if (scale != m_scale)
        emit scaleChanged(scale);
    place(scale, offset);
}

void TwipLayout::place(double scale, QPoint offset)
{
    m_scale = scale;
    m_offset = offset;
    m_placed = true;
    for (const Row &row : std::as_const(m_rows))
        placeRow(row);
}

void TwipLayout::placeRow(const Row &row) const
{
    QWidget *widget = row.item->widget();
    if (!widget)
        return;
    const QFont scaled = LayoutScale::scaled(row.font, m_scale);
    widget->setFont(scaled);
    QRect at = Twips::rect(row.twips.x(), row.twips.y(), row.twips.width(), row.twips.height(),
                           m_scale);
    // Only the window's direct children take the centring offset; a widget inside a frame keeps
    // its place relative to that frame.
    if (widget->parentWidget() == parentWidget())
        at.translate(m_offset);
    widget->setGeometry(at);
    if (row.fit == Fit::Content)
        widget->adjustSize();
    else if (row.fit == Fit::Caption)
        fitCaption(row);
}

void TwipLayout::fitCaption(const Row &row) const
{
    QWidget *widget = row.item->widget();
    if (!widget)
        return;
    // Fitted from the scaled row font each time, not from the widget's present font, so a caption
    // that becomes shorter gets its larger size back; the font is set only when it differs.
    const QFont fitted = CaptionFit::fitted(*widget, LayoutScale::scaled(row.font, m_scale));
    if (widget->font() != fitted)
        widget->setFont(fitted);
}
