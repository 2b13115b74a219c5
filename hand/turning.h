#pragma once

#include "turning_clock.h"

#include <QElapsedTimer>
#include <QObject>

class Lesson;
class QTimer;

// The angle turning on by itself, counter-clockwise at 60 degrees a second, one degree a step,
// counted from the clock so that late ticks take the steps they missed. It stops by itself at
// the top of the range, and whenever anything else changes the angle. While stopped no timer
// runs.
class Turning : public QObject
{
    Q_OBJECT

public:
    explicit Turning(Lesson *lesson, QObject *parent = nullptr);

    bool isTurning() const { return m_turning; }
    // Whether the change of angle in progress is one of its own steps, not the user's.
    bool isStepping() const { return m_stepping; }

    // Starts turning; false, and nothing starts, at the top of the range, where there is
    // nowhere to turn to.
    bool start();
    void stop();

signals:
    void turningChanged(bool turning);
    // A step changed the lesson's angle.
    void stepped();

private:
    void onTick();

    Lesson *m_lesson;
    QTimer *m_timer;
    TurningClock m_clock;
    QElapsedTimer m_since;
    bool m_turning = false;
    bool m_stepping = false;
};
