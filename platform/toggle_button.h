#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What a screen reader reads of a checkable push button, such as 「ラベル」 and 「練習」: a
// button, pressed or not, as it is seen, rather than the check box Qt makes of every
// checkable button. The role is a button and its states carry checkable, checked and
// pressed. Qt 6.4's AT-SPI bridge gives no role a toggle button: a checkable QPushButton or
// QToolButton comes out as a check box, and a button of any kind (Button, ButtonMenu,
// ButtonDropDown, ButtonDropGrid), whatever its states, as a push button.
class ToggleButton : public QAccessibleWidget
{
public:
    explicit ToggleButton(QAbstractButton *button);

    // Marks the button and makes sure the accessibility framework asks for this interface for
    // it. Must run before anything asks for the button's interface.
    static void install(QAbstractButton *button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QAbstractButton *button() const;
};
