#include "beeper.h"

#include <QApplication>

void Beeper::Beep()
{
    QApplication::beep();
}
