/*
 * The default beep passes straight to the application's system beep.
 */
#include "beeper.h"

#include <QApplication>

void Beeper::beep()
{
    QApplication::beep();
}
