#pragma once

#include <QAccessibleWidget>

class QScrollBar;

// What a screen reader reads of a scroll bar whose thumb runs against its value: the bar holds
// the negative of the quantity it sets, so that the largest stands at the top. The bar is read,
// set, increased and decreased in that quantity, while the bar itself keeps its own values.
class ReversedScrollBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ReversedScrollBar(QScrollBar *bar);

    // Marks the bar and makes sure the accessibility framework asks for this interface for it.
    // Must run before anything asks for the bar's interface.
    static void install(QScrollBar *bar);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QScrollBar *bar() const;
};
