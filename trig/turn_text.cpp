#include "turn_text.h"

#include <cstdlib>

QString TurnText::format(qint16 angle)
{
    const QString theta = QStringLiteral("θ");
    const int turns = std::abs(wholeTurns(angle));
    if (turns == 0)
        return theta;
    const QChar minus(0x2212);
    const QString degree = QStringLiteral("°");
    //: The whole turns beside the angle's arc: %1 is their count, 2 or more.
    const QString whole = turns == 1 ? QStringLiteral("360°")
                                     : tr("360° × %1").arg(turns);
    const int rest = lastPart(angle);
    if (rest == 0)
        return QStringLiteral("%1 = %2%3").arg(theta, angle < 0 ? QString(minus) : QString(), whole);
    // −390 is −30° − 360°: the part within the turn keeps the angle's sign, as its arc does.
    return QStringLiteral("%1 = %2%3%4 %5 %6")
        .arg(theta, rest < 0 ? QString(minus) : QString(), QString::number(std::abs(rest)),
             degree, QString(angle < 0 ? minus : QChar(u'+')), whole);
}

int TurnText::arcSweep(qint16 angle)
{
    const int rest = lastPart(angle);
    if (rest == 0 && angle != 0)
        return angle < 0 ? -360 : 360;
    return rest;
}
