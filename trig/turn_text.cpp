#include "turn_text.h"

#include <cstdlib>

QString TurnText::format(qint16 angle)
{
    const QString theta = QStringLiteral("θ");
    const int turns = wholeTurns(angle);
    if (turns == 0)
        return theta;
    const QChar minus(0x2212);
    const QString sign = angle < 0 ? QString(minus) : QString();
    // The count goes in as %2 with its sign, not as %n: "%2%n" would become "%21" once the
    // count is in, which .arg() takes for one placeholder. The count still picks the plural.
    //: The angle beside its arc: %1 is θ, %2 the whole turns made, with their sign.
    QString text = tr("%1 = %2回転", nullptr, std::abs(turns))
                       .arg(theta, sign + QString::number(std::abs(turns)));
    if (const int rest = lastPart(angle); rest != 0)
        text += QStringLiteral(" %1 %2°").arg(angle < 0 ? minus : QChar(u'+')).arg(std::abs(rest));
    return text;
}

int TurnText::arcSweep(qint16 angle)
{
    const int rest = lastPart(angle);
    if (rest == 0 && angle != 0)
        return angle < 0 ? -360 : 360;
    return rest;
}
