#pragma once

#include "plot/sweep_path.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;

// A slider's value going back and forth by itself, about four seconds each way, until stopped,
// so that a class watches the curve breathe. One sweep at a time: starting one stops the one
// before. Its steps are taken from a clock (a steady one, or one a test gives), so that late
// ticks skip to where the value should be; while stopped no timer runs.
class Sweep : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMsPerWay = 4000;
    // A tick a frame: a step is taken when the clock says one is due.
    static constexpr int kTickMs = 16;

    explicit Sweep(QObject *parent = nullptr);

    // Milliseconds from any fixed moment; the steady clock when none is given.
    void setClock(std::function<qint64()> clock);

    // Starts the sweep of the owner (a slider's row) along the path; each step due is given
    // to move with the way it goes (+1 up, −1 down).
    void start(QObject *owner, const SweepPath &path, std::function<void(int, int)> move);
    void stop();
    bool isSweeping() const { return !m_owner.isNull(); }
    QObject *owner() const { return m_owner; }

    // Takes the step the clock says is due now; the timer calls it.
    void tick();
    // Milliseconds on its clock since the sweep started.
    qint64 elapsed() const { return m_clock() - m_started; }

signals:
    void sweepingChanged(QObject *owner, bool sweeping);

private:
    QTimer *m_timer;
    std::function<qint64()> m_clock;
    QElapsedTimer m_steady;
    QPointer<QObject> m_owner;
    SweepPath m_path{0, 0, 0, kMsPerWay};
    std::function<void(int, int)> m_move;
    qint64 m_started = 0;
    int m_last = 0;
};
