/*
 * Polls a check until it passes or its time runs out, and waits for the screen to stop changing
 * before checking the last screenshot once. Both sleep on the calling thread between tries, so
 * they block it for up to their limits.
 */
#include "waits.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// A screenshot is taken as settled when it is the same as one taken this long before.
constexpr int kSettleStepMs = 120;
constexpr int kSettleMaxMs = 2500;

} // namespace

QString waitUntilPasses(const std::function<QStringList()> &check, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    QStringList problems;
    // A do-while, so the check runs at least once even when the time given is zero or negative.
    do {
        problems = check();
        if (problems.isEmpty())
            return {};
        QThread::msleep(kPollMs);
    } while (timer.elapsed() < milliseconds);
    return QStringLiteral("still after %1 ms:\n  %2")
        .arg(milliseconds)
        .arg(problems.join(QStringLiteral("\n  ")));
}

QString checkOnceSettled(const std::function<QImage()> &grab, const Check &check)
{
    QElapsedTimer timer;
    timer.start();
    QImage last = grab();
    for (;;) {
        QThread::msleep(kSettleStepMs);
        const QImage now = grab();
        const bool still = now == last;
        last = now;
        // Past the limit the loop still ends with a fresh grab, so the check always gets a
        // screenshot even if the screen never settled.
        if (still || timer.elapsed() > kSettleMaxMs)
            break;
    }
    // An empty list joins to an empty string, which the caller reads as passed.
    return check(last).join(QStringLiteral("\n  "));
}
