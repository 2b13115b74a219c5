/*
 * Unmodified or keypad up and down arrows become stepRequested(+1 or −1) instead of moving the
 * cursor; every other key reaches QLineEdit.
 */
#include "parameter_box.h"

#include <QKeyEvent>

ParameterBox::ParameterBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void ParameterBox::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up) {
            emit stepRequested(1);
            return;
        }
        if (event->key() == Qt::Key_Down) {
            emit stepRequested(-1);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
