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
    //: The angle beside its arc: θ, then the whole turns made, signed as %2.
    QString text = tr("%1 = %2%n回転", nullptr, std::abs(turns)).arg(theta, sign);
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
