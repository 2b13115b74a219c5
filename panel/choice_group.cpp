/*
 * Mirrors an exclusive action group as a frame of checkable, auto-exclusive buttons, where
 * m_buttons[i] stands for m_actions[i]. A check travels both ways: checking a button checks its
 * action, and an action's toggled signal runs showChecked, which updates the buttons.
 * m_justChecked lets a click tell whether it made a new choice or hit the button that was already
 * chosen. Arrow keys reach the group through an event filter on each button.
 */
#include "choice_group.h"

#include "action_button.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <utility>

ChoiceGroup::ChoiceGroup(QActionGroup *actions, QWidget *parent)
    : QGroupBox(parent)
    , m_actions(actions->actions())
{
    for (QAction *action : std::as_const(m_actions)) {
        auto *button = new QPushButton(this);
        m_buttons.push_back(button);
        button->setAutoDefault(false);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setChecked(action->isChecked());
        button->installEventFilter(this);
        ActionButton::follow(button, action);
        // A screen reader may check a button without clicking it: the check alone chooses.
        connect(button, &QPushButton::toggled, this, [this, action](bool checked) {
            // This ignores unchecks and the echo of showChecked checking a button whose action is
            // already checked.
            if (!checked || action->isChecked())
                return;
            // During a click, toggled arrives before clicked, so the clicked handler finds this
            // mark and clears it.
            m_justChecked = action;
            action->setChecked(true);
        });
        connect(button, &QPushButton::clicked, this, [this, action] {
            // A click on the button already chosen checks nothing, so the mark is not this action
            // and the click is reported as chosen again.
            if (std::exchange(m_justChecked, nullptr) != action)
                emit chosenAgain(action);
        });
        connect(action, &QAction::toggled, this, &ChoiceGroup::showChecked);
    }
    showChecked();
}

void ChoiceGroup::showChecked()
{
    for (qsizetype i = 0; i < m_actions.size(); ++i) {
        const bool checked = m_actions.at(i)->isChecked();
        QPushButton *button = m_buttons.at(i);
        // Only the check is set: auto-exclusivity unchecks the other buttons.
        if (checked)
            button->setChecked(true);
        // Tab stops at the chosen button only; a click still takes the keyboard.
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void ChoiceGroup::moveBy(int step)
{
    // The buttons as they stand in the frame, from the top.
    QList<QPushButton *> shown = m_buttons;
    // The sort is stable, so buttons at the same height keep the actions' order.
    std::stable_sort(shown.begin(), shown.end(), [](const QPushButton *a, const QPushButton *b) {
        return a->y() < b->y();
    });
    const auto chosen = std::find_if(shown.cbegin(), shown.cend(),
                                     [](const QPushButton *button) { return button->isChecked(); });
    if (chosen == shown.cend())
        return;
    const qsizetype next = (chosen - shown.cbegin()) + step;
    // The arrows stop at the first and last buttons; they do not wrap around.
    if (next < 0 || next >= shown.size())
        return;
    shown.at(next)->setFocus(Qt::TabFocusReason);
    // A click goes through the same toggled and clicked handlers as the mouse, so the action is
    // chosen.
    shown.at(next)->click();
}

bool ChoiceGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            moveBy(-1);
            // The arrow key is consumed here, so the button itself never handles it.
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            moveBy(+1);
            return true;
        default:
            break;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
