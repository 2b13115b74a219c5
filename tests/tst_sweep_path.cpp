/*
 * Tests SweepPath, which gives the step and direction for any time since the start as a pure
 * function of that time, bouncing between the two ends. Each data row sets a span, a starting step
 * and a list of times, then checks the expected step and direction at each time against a path
 * built with 4000 ms per way.
 */
#include "plot/sweep_path.h"

#include <QTest>

// A sweep over steps 0 to 40 at 4 s a way takes a step every 100 ms.
class TestSweepPath : public QObject
{
    Q_OBJECT

private slots:
    void goesBackAndForth_data();
    void goesBackAndForth();
};

void TestSweepPath::goesBackAndForth_data()
{
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<int>>("directions");
    // Starting at step 10 on a 100 ms step, 99 ms is still step 10, 100 ms gives 11, and 1000 ms
    // gives 10 + 10 = 20.
    QTest::newRow("up from the start")
        << 0 << 40 << 10 << QList<qint64>{0, 99, 100, 1000} << QList<int>{10, 10, 11, 20}
        << QList<int>{1, 1, 1, 1};
    // From 10 the path reaches 40 after 30 steps, at 3000 ms, and the direction is already −1 at
    // that instant; at 5000 ms it is 20 steps back down, at 20.
    QTest::newRow("turns at the top")
        << 0 << 40 << 10 << QList<qint64>{2900, 3000, 3100, 5000} << QList<int>{39, 40, 39, 20}
        << QList<int>{1, -1, -1, -1};
    // The path reaches 0 at 3000 + 4000 = 7000 ms and then climbs; at 11000 ms it is back at 40
    // and heading down.
    QTest::newRow("turns at the bottom")
        << 0 << 40 << 10 << QList<qint64>{6900, 7000, 7100, 11000}
        << QList<int>{1, 0, 1, 40} << QList<int>{-1, 1, 1, -1};
    // With the span −20 to 20 there are 40 steps, so still 100 ms each; 2500 ms is 10 steps up to
    // 20, then 15 down to 5.
    QTest::newRow("a late tick lands where the time says")
        << -20 << 20 << 10 << QList<qint64>{100, 2500} << QList<int>{11, 5}
        << QList<int>{1, -1};
    // A start of 100 is clamped to 30, heading down; 25 steps in 4000 ms makes 160 ms a step, so
    // 160 ms gives 29.
    QTest::newRow("a start above the span begins at its top")
        << 5 << 30 << 100 << QList<qint64>{0, 160} << QList<int>{30, 29} << QList<int>{-1, -1};
    QTest::newRow("a start below the span begins at its bottom")
        << 5 << 30 << -4 << QList<qint64>{0, 160} << QList<int>{5, 6} << QList<int>{1, 1};
    // With no steps to travel the step holds at 3 and the direction reads −1 at every time.
    QTest::newRow("a span of one step stays")
        << 3 << 3 << 3 << QList<qint64>{0, 5000} << QList<int>{3, 3} << QList<int>{-1, -1};
}

void TestSweepPath::goesBackAndForth()
{
    QFETCH(int, least);
    QFETCH(int, most);
    QFETCH(int, from);
    QFETCH(QList<qint64>, times);
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, directions);
    const SweepPath path(least, most, from, 4000);
    for (qsizetype i = 0; i < times.size(); ++i) {
        QCOMPARE(path.stepAt(times[i]), steps[i]);
        QCOMPARE(path.directionAt(times[i]), directions[i]);
    }
}

QTEST_GUILESS_MAIN(TestSweepPath)
#include "tst_sweep_path.moc"
