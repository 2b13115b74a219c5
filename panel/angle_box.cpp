#include "angle_box.h"

#include "platform/font_steps.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

// QLineEdit leaves this many pixels free at each side of its contents, and needs one pixel
// more than the text's advance for the cursor, before it starts to scroll.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;

} // namespace

AngleBox::AngleBox(QWidget *parent) : QLineEdit(parent), m_baseFont(font())
{
    setMaxLength(kMaxLength);
    connect(this, &QLineEdit::textChanged, this, &AngleBox::fitText);
}

bool AngleBox::event(QEvent *e)
{
    // Every key press, Tab included, before the box (or the focus chain) takes it.
    if (e->type() != QEvent::KeyPress)
        return QLineEdit::event(e);
    const auto *event = static_cast<QKeyEvent *>(e);
    // Passing through the box on the way to another control is no act in it.
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
        emit acting();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit entered();
        break;
    case Qt::Key_Up:
        emit stepRequested(+1);
        break;
    case Qt::Key_Down:
        emit stepRequested(-1);
        break;
    default:
        break;
    }
    emit keyPressed();
    return QLineEdit::event(e);
}

void AngleBox::mousePressEvent(QMouseEvent *event)
{
    // Before the press places the cursor or starts a selection, which the turning's next step
    // would otherwise write over.
    emit acting();
    QLineEdit::mousePressEvent(event);
}

void AngleBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The word selected stays selected.
    emit acting();
    QLineEdit::mouseDoubleClickEvent(event);
}

void AngleBox::inputMethodEvent(QInputMethodEvent *event)
{
    // A character composed by an input method edits the text as a key does.
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        emit acting();
    QLineEdit::inputMethodEvent(event);
}

void AngleBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_baseFont = font();
        fitText();
    } else if (event->type() == QEvent::StyleChange) {
        fitText();
    }
}

void AngleBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

// The width the text may take before the box scrolls it, as QLineEdit lays it out.
int AngleBox::textWidth() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    return contents.width() - 2 * kLineEditMargin - kCursorWidth;
}

void AngleBox::fitText()
{
    if (m_fitting)
        return;
    const int width = textWidth();
    const QString shown = displayText();
    QFont fitted = m_baseFont;
    // The advance in fractions of a pixel, rounded up: the line edit lays the text out so. A
    // text too long even at the smallest size scrolls as before.
    const auto fits = [&] {
        return std::ceil(QFontMetricsF(fitted).horizontalAdvance(shown)) <= width;
    };
    while (!fits() && FontSteps::smaller(fitted)) { }
    if (fitted != font()) {
        m_fitting = true;
        setFont(fitted);
        m_fitting = false;
    }
}
