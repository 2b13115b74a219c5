#include "action_button.h"

#include <QAbstractButton>
#include <QAction>
#include <QToolButton>

namespace ActionButton {

void follow(QAbstractButton *button, QAction *action)
{
    const auto show = [button, action] {
        const bool enabled = action->isEnabled();
        const QString why = enabled ? QString() : action->statusTip();
        // A change of check or text leaves an enabled button's description alone: the narrator
        // may be speaking through it.
        if (enabled && button->isEnabled())
            return;
        button->setEnabled(enabled);
        // A tool button shows its own action's tool tip already.
        const auto *tool = qobject_cast<QToolButton *>(button);
        if ((!tool || tool->defaultAction() != action) && button->toolTip() != why)
            button->setToolTip(why);
        if (button->accessibleDescription() != why)
            button->setAccessibleDescription(why);
    };
    QObject::connect(action, &QAction::changed, button, show);
    QObject::connect(action, &QAction::enabledChanged, button, show);
    show();
}

} // namespace ActionButton
