/*
 * Drives one sweep at a time from a repeating timer. start stops any sweep before it, stores the
 * path and callback, and moves to the first step at once. Each tick reads the clock, so a late
 * tick jumps to the step that is due. Only a changed step reaches the callback.
 */
#include "sweep.h"

#include <QTimer>

Sweep::Sweep(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("sweepTimer"));
    m_timer->setInterval(kTickMs);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &Sweep::tick);
    m_steady.start();
    // The default clock is the steady timer started just above; setClock replaces it.
    m_clock = [this] { return m_steady.elapsed(); };
}

void Sweep::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

void Sweep::start(QObject *owner, const SweepPath &path, std::function<void(int, int)> move)
{
    // Stopping first lets the previous owner hear that its sweep ended before the new one begins.
    stop();
    m_owner = owner;
    m_path = path;
    m_move = std::move(move);
    m_started = m_clock();
    m_last = m_path.stepAt(0);
    // The start itself is a step: a value outside the span goes to its nearer end at once.
    m_move(m_last, m_path.directionAt(0));
    m_timer->start();
    emit sweepingChanged(owner, true);
}

void Sweep::stop()
{
    if (m_owner.isNull())
        return;
    QObject *owner = m_owner;
    // The owner is cleared before the signal, so handlers already see isSweeping() as false.
    m_owner = nullptr;
    m_timer->stop();
    m_move = nullptr;
    emit sweepingChanged(owner, false);
}

void Sweep::tick()
{
    if (m_owner.isNull()) {
        // Its row went away while it swept.
        m_timer->stop();
        return;
    }
    const qint64 elapsed = m_clock() - m_started;
    const int step = m_path.stepAt(elapsed);
    // Several ticks can fall within one step; only a new step is passed on.
    if (step == m_last)
        return;
    m_last = step;
    m_move(step, m_path.directionAt(elapsed));
}
