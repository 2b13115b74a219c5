/*
 * Checks AngleSnap::nearest against a table of angles and the multiple of 15 degrees each should
 * snap to. The table covers both sides of zero, angles past a full turn, and both ends of the
 * qint16 range.
 */
#include "trig/angle_snap.h"

#include <QTest>

class TestAngleSnap : public QObject
{
    Q_OBJECT

private slots:
    void nearest_data();
    void nearest();
};

void TestAngleSnap::nearest_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("snapped");

    QTest::newRow("0 stays") << 0 << 0;
    QTest::newRow("7 down to 0") << 7 << 0;
    // Multiples of 15 lie 15 apart, so the split falls at 7.5 and no integer angle is a tie: 7
    // goes down, 8 goes up, and -7 and -8 mirror them.
    QTest::newRow("8 up to 15") << 8 << 15;
    QTest::newRow("15 stays") << 15 << 15;
    QTest::newRow("22 down to 15") << 22 << 15;
    QTest::newRow("23 up to 30") << 23 << 30;
    QTest::newRow("89 up to 90") << 89 << 90;
    QTest::newRow("-7 up to 0") << -7 << 0;
    QTest::newRow("-8 down to -15") << -8 << -15;
    QTest::newRow("-22 up to -15") << -22 << -15;
    QTest::newRow("-23 down to -30") << -23 << -30;
    QTest::newRow("352 down to 345") << 352 << 345;
    QTest::newRow("353 up to 360") << 353 << 360;
    QTest::newRow("725 down to 720") << 725 << 720;
    QTest::newRow("top of the range 32767 down to 32760") << 32767 << 32760;
    QTest::newRow("32764 down to 32760") << 32764 << 32760;
    // 32768 = 15 · 2184 + 8: the nearest multiple, −32775, is out of the range.
    QTest::newRow("bottom of the range -32768 up to -32760") << -32768 << -32760;
    QTest::newRow("-32767 up to -32760") << -32767 << -32760;
}

void TestAngleSnap::nearest()
{
    QFETCH(int, angle);
    QFETCH(int, snapped);
    QCOMPARE(int(AngleSnap::nearest(qint16(angle))), snapped);
}

QTEST_GUILESS_MAIN(TestAngleSnap)
#include "tst_angle_snap.moc"
