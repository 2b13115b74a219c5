#include "radio_tool_button.h"

#include <QToolButton>

namespace {

// The dynamic property that marks a tool button of an exclusive choice.
constexpr char kRadioProperty[] = "amberlinRadio";

QAccessibleInterface *radioFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QToolButton"))
        return nullptr;
    auto *button = qobject_cast<QToolButton *>(object);
    if (!button || !button->property(kRadioProperty).toBool())
        return nullptr;
    return new RadioToolButton(button);
}

} // namespace

RadioToolButton::RadioToolButton(QToolButton *button)
    : QAccessibleWidget(button, QAccessible::RadioButton)
{
}

void RadioToolButton::install(QToolButton *button)
{
    // Exclusive among its siblings as the actions are in their group, so that the arrow
    // keys choose among them as they do among radio buttons.
    button->setAutoExclusive(true);
    button->setProperty(kRadioProperty, true);
    // Installing the same factory again adds nothing.
    QAccessible::installFactory(radioFactory);
    // Qt makes a button's interface at its first change of text or name, before this could
    // run: the check box made then gives way to this one.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(button);
    if (made && made->role() != QAccessible::RadioButton)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QToolButton *RadioToolButton::button() const
{
    return static_cast<QToolButton *>(widget());
}

QString RadioToolButton::text(QAccessible::Text kind) const
{
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty())
        text = button()->text().remove(QLatin1Char('&'));
    return text;
}

QAccessible::State RadioToolButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
}

QStringList RadioToolButton::actionNames() const
{
    return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void RadioToolButton::doAction(const QString &actionName)
{
    // Choosing is a click, which triggers the button's action; a disabled one refuses.
    if (actionName == toggleAction() || actionName == pressAction()) {
        if (button()->isEnabled())
            button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
