#pragma once

class QAbstractButton;
class QAction;

// A button that stands for an action follows its enabled state; while the action is disabled
// the button says why, as its tool tip and to a screen reader, in the action's status tip
// (which the action's tool tip says too).
namespace ActionButton {

void follow(QAbstractButton *button, QAction *action);

} // namespace ActionButton
