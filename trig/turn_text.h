#pragma once

#include <QCoreApplication>
#include <QString>

// An angle as the mark beside its arc reads it, as the textbook writes a general angle: 「θ」
// within a turn, 「θ = 30° + 360°」 past one turn, 「θ = 30° + 360° × 2」 past two, 「θ = −30° −
// 360°」 the other way, 「θ = 360° × 2」 at a whole number of turns ("θ = 30° + 2 × 360°" in
// English). The part within the last turn is signed as the angle, as the arc sweeps it.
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
