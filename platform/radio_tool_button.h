#pragma once

#include <QAccessibleWidget>

class QToolButton;

// What a screen reader reads of a tool button that is one of an exclusive choice: a radio
// button, checked or not, as the main window's choices are read. Qt reads every checkable
// tool button as a check box, whatever its exclusivity.
class RadioToolButton : public QAccessibleWidget
{
public:
    explicit RadioToolButton(QToolButton *button);

    // Makes the button exclusive among its sibling buttons, marks it and makes sure the
    // accessibility framework gives this interface for it, in place of one it made before.
    // Must run before a screen reader has met the button (before its window is shown).
    static void install(QToolButton *button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QToolButton *button() const;
};
