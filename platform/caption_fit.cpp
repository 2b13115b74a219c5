/*
 * Measures whether a control's caption fits the width its style leaves it in a given font, and
 * shrinks the font until it does. fits picks the measurement by kind of control. Buttons and group
 * box titles ask the style for their content or label rectangle with the candidate font's metrics.
 * Labels use their contents rectangle less margin and indent. fitted calls fits repeatedly while
 * FontSteps can still make the font smaller.
 */
#include "caption_fit.h"

#include "font_steps.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

// What is drawn of a text with mnemonics: "&&" is one ampersand, a lone '&' marks a key.
QString shownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            // A trailing lone '&' draws nothing, so it is dropped; "Save&" shows as "Save".
            if (i + 1 >= text.size())
                break;
            // Skips the marker so the following character is kept: "&&" yields one '&', "&Open"
            // yields "Open".
            ++i;
        }
        shown.append(text.at(i));
    }
    return shown;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

bool buttonFits(const QAbstractButton &button, const QFont &font)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.fontMetrics = QFontMetrics(font);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // A caption of several lines fits when its widest line fits; "OK\nCancel" is measured by
    // "Cancel".
    return widestLine(option.fontMetrics, shownText(button.text())) <= room.width();
}

bool labelFits(const QLabel &label, const QFont &font)
{
    // Wrapped or rich text is not measured and counts as fitting.
    if (label.wordWrap() || label.textFormat() == Qt::RichText)
        return true;
    const int margin = label.margin();
    const int room = label.contentsRect().width() - 2 * margin - qMax(0, label.indent());
    return widestLine(QFontMetrics(font), label.text()) <= room;
}

bool titleFits(const QGroupBox &box, const QFont &font)
{
    if (box.title().isEmpty())
        return true;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.fontMetrics = QFontMetrics(font);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                    QStyle::SC_GroupBoxLabel, &box);
    // The title keeps the same margin from the frame's right edge as from its left.
    return title.right() + title.left() < box.width();
}

} // namespace

bool CaptionFit::fits(const QWidget &control, const QFont &font)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return buttonFits(*button, font);
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return labelFits(*label, font);
    if (const auto *box = qobject_cast<const QGroupBox *>(&control))
        return titleFits(*box, font);
    return true;
}

QFont CaptionFit::fitted(const QWidget &control, const QFont &font)
{
    QFont smaller = font;
    // Stops at the first size that fits or when FontSteps gives no smaller one, returning the last
    // size tried.
    while (!fits(control, smaller) && FontSteps::smaller(smaller)) { }
    return smaller;
}
