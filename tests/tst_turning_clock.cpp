/*
 * Tests TurningClock, which turns the millisecond times of timer ticks into whole steps due at 60
 * per second, counted from time 0. take returns the new steps for each tick, and msToNextStep
 * gives the wait until the next step.
 */
#include "hand/turning_clock.h"

#include <QTest>

// Step k is due k / 60 of a second after the start: 16.67, 33.33, 50, 66.67 ms and so on.
class TestTurningClock : public QObject
{
    Q_OBJECT

private slots:
    void take_data();
    void take();
    void theRateHolds_data();
    void theRateHolds();
    void msToNextStep_data();
    void msToNextStep();
};

void TestTurningClock::take_data()
{
    QTest::addColumn<QList<qint64>>("ticks");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("on time") << QList<qint64>{17, 34, 50, 67} << QList<int>{1, 1, 1, 1};
    // 16 ms is before the first step at 16.67 ms; 33 ms is before the second step at 33.33 ms.
    QTest::newRow("early ticks take none") << QList<qint64>{0, 16, 17, 33} << QList<int>{0, 0, 1, 0};
    // By 84 ms, five steps are due (84 × 60 / 1000 = 5.04), one was already taken, so this tick
    // takes 4.
    QTest::newRow("a late tick takes what it missed") << QList<qint64>{17, 84} << QList<int>{1, 4};
    // At 1000 ms, 59 steps are owed but only six are given; at 1017 ms only one is taken, so the
    // dropped steps are not owed later.
    QTest::newRow("a stall takes six and drops the rest")
        << QList<qint64>{17, 1000, 1017} << QList<int>{1, 6, 1};
    // At 20 ms the time is behind the three steps already taken, so the tick takes none; at 67 ms
    // the fourth step is due.
    QTest::newRow("the clock going back takes none") << QList<qint64>{50, 20, 67} << QList<int>{3, 0, 1};
    QTest::newRow("before the start") << QList<qint64>{-5} << QList<int>{0};
}

void TestTurningClock::take()
{
    QFETCH(QList<qint64>, ticks);
    QFETCH(QList<int>, steps);
    TurningClock clock;
    for (qsizetype i = 0; i < ticks.size(); ++i)
        QCOMPARE(clock.take(ticks[i]), steps[i]);
}

void TestTurningClock::theRateHolds_data()
{
    QTest::addColumn<int>("tickMs");
    QTest::newRow("every millisecond") << 1;
    QTest::newRow("every frame of 60 Hz, rounded down") << 16;
    QTest::newRow("every frame of 60 Hz, rounded up") << 17;
    QTest::newRow("every 40 ms, frames late") << 40;
    QTest::newRow("every 100 ms, frames very late") << 100;
}

void TestTurningClock::theRateHolds()
{
    // Whatever the ticks, a second of them makes 60 one-degree steps.
    QFETCH(int, tickMs);
    TurningClock clock;
    int total = 0;
    // A 100 ms tick owes exactly six steps each time, the cap, so nothing is dropped and the total
    // still reaches 60.
    for (qint64 t = 0; t <= 1000; t += tickMs)
        total += clock.take(t);
    // When the tick length does not divide 1000, the last loop tick falls short of 1000 (992 for
    // 16 ms, giving 59), and this extra tick takes the final step.
    total += clock.take(1000);
    QCOMPARE(total, 60);
    QCOMPARE(clock.stepsTaken(), qint64(60));
}

void TestTurningClock::msToNextStep_data()
{
    QTest::addColumn<qint64>("taken");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("wait");
    // The first step falls at 16.67 ms, and the wait is rounded up to 17.
    QTest::newRow("first step") << qint64(0) << qint64(0) << qint64(17);
    QTest::newRow("second step") << qint64(17) << qint64(17) << qint64(17);
    // Three steps are taken; the fourth falls at 66.67 ms, so from 51 ms the wait is 67 − 51 = 16.
    QTest::newRow("after a tick early in its millisecond") << qint64(50) << qint64(51) << qint64(16);
    // A step that is already overdue still gives a wait of 1 ms, not zero or less.
    QTest::newRow("already due") << qint64(50) << qint64(70) << qint64(1);
}

void TestTurningClock::msToNextStep()
{
    // The clock has taken the steps due at `taken` and is asked at `now`.
    QFETCH(qint64, taken);
    QFETCH(qint64, now);
    QFETCH(qint64, wait);
    TurningClock clock;
    clock.take(taken);
    QCOMPARE(clock.msToNextStep(now), wait);
}

QTEST_GUILESS_MAIN(TestTurningClock)
#include "tst_turning_clock.moc"
