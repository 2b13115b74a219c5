#pragma once

#include <QPointF>
#include <QtGlobal>

#include <optional>

// The arm taken by the pointer: from the press on, the angle follows the direction from the
// origin to the pointer, in whole degrees, and keeps counting over whole turns. Points are in
// the drawing area's twips: origin at the centre, y growing downward.
class ArmDrag
{
public:
    ArmDrag(qint16 pressAngle, QPointF pressTwips);

    // The angle for the pointer at a point; none while the pointer has not yet gone
    // startDistance logical pixels (Manhattan length) from the press, on an area drawn at a
    // layout scale.
    std::optional<qint16> moveTo(QPointF twips, int startDistance, double layoutScale = 1.0);

    qint16 pressAngle() const { return m_pressAngle; }
    bool started() const { return m_started; }

    // The direction from the origin to a point, counter-clockwise from the positive x axis,
    // rounded to whole degrees: 0 to 359. The origin itself gives 0.
    static int direction(QPointF twips);
    // The turn of that direction nearest to the previous one: a step of at most half a turn
    // either way, so that dragging on past 360 degrees keeps counting. Half a turn exactly
    // goes counter-clockwise.
    static qint64 follow(qint64 previous, QPointF twips);
    // A count of degrees within the range of an angle: beyond a limit it stays at the limit.
    static qint16 limited(qint64 degrees);

private:
    qint16 m_pressAngle;
    QPointF m_press;
    // The pointer's turn, counted on beyond the range of an angle by less than a whole turn,
    // so that the arm waits at a limit until the pointer comes back to it.
    qint64 m_turn;
    bool m_started = false;
};
