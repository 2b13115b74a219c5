/*
 * Measures each visible caption of a window against the width its control has for text and reports
 * the lines that do not fit. captionOverflows walks every descendant widget visible within the
 * window and gathers captionOverflow's report for each. A control that is not a button, label or
 * group box keeps an empty text and zero room, and so is never reported.
 */
#include "caption_overflow.h"

#include "readout/value_label.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

// Each line of a text as drawn, its mnemonic marks taken out.
QStringList shownLines(QString text)
{
    // "&&" shows a real ampersand, so it is parked as \x01 while single marks are removed: "Save
    // && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.split(QLatin1Char('\n'));
}

} // namespace

QString captionOverflow(const QWidget *control)
{
    QString text;
    int room = 0;
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        text = button->text();
        // The frame width is taken off both sides of the contents.
        room = button->contentsRect().width()
               - 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
        // The value labels draw their values a size smaller themselves.
        if (qobject_cast<const ValueLabel *>(label) || label->wordWrap())
            return QString();
        text = label->text();
        // The label's margin is taken off both sides.
        room = label->contentsRect().width() - 2 * label->margin();
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The title's margin on the left is kept on the right.
        const int margin = frame->style()
                               ->subControlRect(QStyle::CC_GroupBox, &option,
                                                QStyle::SC_GroupBoxLabel, frame)
                               .left();
        text = frame->title();
        room = frame->contentsRect().width() - 2 * margin;
    }
    // Each line is measured on its own, and only the first line that is too wide is reported, as
    // in "closeButton: Close window (92 > 80)".
    for (const QString &line : shownLines(text)) {
        const int width = control->fontMetrics().horizontalAdvance(line);
        if (width > room)
            return QStringLiteral("%1: %2 (%3 > %4)")
                .arg(control->objectName(), line)
                .arg(width)
                .arg(room);
    }
    return QString();
}

QStringList captionOverflows(const QWidget &window)
{
    QStringList found;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&window))
            continue;
        const QString cut = captionOverflow(control);
        if (!cut.isEmpty())
            found.push_back(cut);
    }
    return found;
}

