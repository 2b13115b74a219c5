/*
 * Maps a key event to a signed step in degrees. The keypad modifier is allowed, and any other
 * modifier makes the key no step.
 */
#include "step_keys.h"

#include <QKeyEvent>

namespace StepKeys {

int degrees(const QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Up:
        return +1;
    case Qt::Key_PageUp:
        return +kPageDegrees;
    case Qt::Key_PageDown:
        return -kPageDegrees;
    default:
        return 0;
    }
}

} // namespace StepKeys
