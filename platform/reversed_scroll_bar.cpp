/*
 * Gives a marked scroll bar an accessible interface whose value, range and steps are turned round,
 * so a screen reader hears the quantity rise as the bar's own value falls. install marks the bar
 * with a dynamic property and registers a factory, and the factory builds a ReversedScrollBar only
 * for a QScrollBar carrying that mark. Every other object is left to Qt's own interfaces.
 */
#include "reversed_scroll_bar.h"

#include <QScrollBar>

namespace {

// The dynamic property that marks a bar read turned round.
constexpr char kReversedProperty[] = "amberlinReversed";

QAccessibleInterface *reversedFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QScrollBar"))
        return nullptr;
    auto *bar = qobject_cast<QScrollBar *>(object);
    if (!bar || !bar->property(kReversedProperty).toBool())
        return nullptr;
    return new ReversedScrollBar(bar);
}

} // namespace

ReversedScrollBar::ReversedScrollBar(QScrollBar *bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar)
{
}

void ReversedScrollBar::install(QScrollBar *bar)
{
    bar->setProperty(kReversedProperty, true);
    // Installing the same factory again adds nothing.
    QAccessible::installFactory(reversedFactory);
}

QScrollBar *ReversedScrollBar::bar() const
{
    return static_cast<QScrollBar *>(widget());
}

// Answers the value interface with this object, so a reader's value queries go through the
// negating methods below.
void *ReversedScrollBar::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ReversedScrollBar::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return QString::number(-bar()->value());
    return QAccessibleWidget::text(kind);
}

QVariant ReversedScrollBar::currentValue() const
{
    return -bar()->value();
}

void ReversedScrollBar::setCurrentValue(const QVariant &value)
{
    bool ok = false;
    // A wanted 30 sets the bar to -30; a value that is not an integer is ignored.
    const int wanted = value.toInt(&ok);
    // The bar keeps what it cannot hold within its range, as its own setter does.
    if (ok)
        bar()->setValue(-wanted);
}

// A bar ranging from -100 to 0 reads as 0 to 100, so the bar's minimum becomes the top.
QVariant ReversedScrollBar::maximumValue() const
{
    return -bar()->minimum();
}

QVariant ReversedScrollBar::minimumValue() const
{
    return -bar()->maximum();
}

// The step is a size, not a direction, so it is not negated.
QVariant ReversedScrollBar::minimumStepSize() const
{
    return bar()->singleStep();
}

QStringList ReversedScrollBar::actionNames() const
{
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void ReversedScrollBar::doAction(const QString &actionName)
{
    // Increasing the quantity lowers the bar's own value, and the thumb moves up.
    if (actionName == increaseAction())
        bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (actionName == decreaseAction())
        bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList ReversedScrollBar::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == increaseAction())
        return {QStringLiteral("Up")};
    if (actionName == decreaseAction())
        return {QStringLiteral("Down")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
