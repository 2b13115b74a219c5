/*
 * Drives the automatic turning. A single-shot timer calls onTick, which asks the clock how many
 * steps are due since the start, moves the lesson's angle by them and re-arms for the next step.
 * m_stepping marks its own setAngle calls so the angleChanged handler can tell them from outside
 * changes, which stop the turning.
 */
#include "turning.h"

#include "lesson/lesson.h"

#include <QTimer>

#include <algorithm>

Turning::Turning(Lesson *lesson, QObject *parent)
    : QObject(parent)
    , m_lesson(lesson)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("turningTimer"));
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &Turning::onTick);
    // Whoever else changes the angle takes it over from the turning.
    connect(m_lesson, &Lesson::angleChanged, this, [this] {
        if (!m_stepping)
            stop();
    });
    // A practice question holds the angle where it stands.
    connect(m_lesson, &Lesson::questionOpenChanged, this, [this](bool open) {
        if (open)
            stop();
    });
}

bool Turning::start()
{
    if (m_lesson->angle() == Lesson::kMaxAngle || m_lesson->questionOpen())
        return false;
    if (m_turning)
        return true;
    m_turning = true;
    // A fresh clock and a restarted m_since, so steps are reckoned from this start alone.
    m_clock = TurningClock();
    m_since.start();
    m_timer->start(int(m_clock.msToNextStep(0)));
    emit turningChanged(true);
    return true;
}

void Turning::stop()
{
    if (!m_turning)
        return;
    m_turning = false;
    m_timer->stop();
    emit turningChanged(false);
}

void Turning::onTick()
{
    if (const int steps = m_clock.take(m_since.elapsed())) {
        const int target = std::min(int(m_lesson->angle()) + steps, Lesson::kMaxAngle);
        // Set around the call so the angleChanged handler, run during it, does not stop the
        // turning.
        m_stepping = true;
        m_lesson->setAngle(target);
        m_stepping = false;
        emit stepped();
        if (target == Lesson::kMaxAngle) {
            stop();
            return;
        }
    }
    m_timer->start(int(m_clock.msToNextStep(m_since.elapsed())));
}
