/*
 * Formats a value to four decimals and drops the sign of a negative zero.
 */
#include "value_format.h"

QString formatValue(double value)
{
    QString text = QString::number(value, 'f', 4);
    if (text == QLatin1String("-0.0000"))
        text.remove(0, 1);
    return text;
}
