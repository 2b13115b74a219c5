#pragma once

#include <QCoreApplication>
#include <QString>

// An angle as the mark beside its arc reads it: 「θ」 within a turn, 「θ = 2回転 + 30°」 beyond
// it, 「θ = −1回転 − 30°」 the other way, 「θ = 1回転」 at a whole number of turns ("θ = 1 turn",
// "θ = 2 turns + 30°" in English).
class TurnText
{
    Q_DECLARE_TR_FUNCTIONS(TurnText)

public:
    static QString format(qint16 angle);
    // The turns made, and the angle within the last of them, both signed as the angle:
    // 390 is 1 turn and 30, −390 is −1 turn and −30, 720 is 2 turns and 0.
    static int wholeTurns(qint16 angle) { return int(angle) / 360; }
    static int lastPart(qint16 angle) { return int(angle) % 360; }
    // The arc's sweep in degrees: the last part, or a whole circle after whole turns; none at 0.
    static int arcSweep(qint16 angle);
};
