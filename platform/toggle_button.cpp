#include "toggle_button.h"

#include <QAbstractButton>

namespace {

// The dynamic property that marks a checkable button read as a toggle button.
constexpr char kToggleProperty[] = "amberlinToggle";

QAccessibleInterface *toggleFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QPushButton"))
        return nullptr;
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button || !button->property(kToggleProperty).toBool())
        return nullptr;
    return new ToggleButton(button);
}

} // namespace

ToggleButton::ToggleButton(QAbstractButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

void ToggleButton::install(QAbstractButton *button)
{
    button->setProperty(kToggleProperty, true);
    // Installing the same factory again adds nothing.
    QAccessible::installFactory(toggleFactory);
}

QAbstractButton *ToggleButton::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QString ToggleButton::text(QAccessible::Text kind) const
{
    // The caption names the button when no name was given, as for any button; its mnemonic
    // marks are not read.
    if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
        return QString(button()->text()).remove(QLatin1Char('&'));
    return QAccessibleWidget::text(kind);
}

QAccessible::State ToggleButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    // Held down: pressed while it is on, as a toggle button is read.
    state.pressed = button()->isChecked() || button()->isDown();
    return state;
}

QStringList ToggleButton::actionNames() const
{
    return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ToggleButton::doAction(const QString &actionName)
{
    if (actionName == toggleAction() || actionName == pressAction())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}
