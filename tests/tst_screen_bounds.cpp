/*
 * Checks ScreenBounds::holding, which reduces a list of screen sizes to one size that any listed
 * screen fits inside whole. Also checks ScreenBounds::centred, which cuts an area down to such a
 * size and centres the cut inside the area. The rows show holding taking the largest width and the
 * largest height separately. An empty list gives an invalid QSize, and centred treats that as no
 * bound at all.
 */
#include "platform/screen_bounds.h"

#include <QTest>

class TestScreenBounds : public QObject
{
    Q_OBJECT

private slots:
    void holding_data();
    void holding();
    void centred_data();
    void centred();
};

void TestScreenBounds::holding_data()
{
    QTest::addColumn<QList<QSize>>("screens");
    QTest::addColumn<QSize>("bound");
    QTest::newRow("one") << QList<QSize>{{1920, 1080}} << QSize(1920, 1080);
    QTest::newRow("the larger of two") << QList<QSize>{{1280, 1024}, {2560, 1440}}
                                       << QSize(2560, 1440);
    // Either full screen fits: the width of one, the height of the other.
    QTest::newRow("upright beside lying down") << QList<QSize>{{1080, 1920}, {1920, 1080}}
                                               << QSize(1920, 1920);
    // No screens gives the default, invalid QSize.
    QTest::newRow("none") << QList<QSize>{} << QSize();
}

void TestScreenBounds::holding()
{
    QFETCH(QList<QSize>, screens);
    QFETCH(QSize, bound);
    QCOMPARE(ScreenBounds::holding(screens), bound);
}

void TestScreenBounds::centred_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QRect>("centred");
    const QSize screen(1920, 1200);
    QTest::newRow("within the bound") << QRect(0, 0, 900, 485) << screen << QRect(0, 0, 900, 485);
    QTest::newRow("the bound exactly") << QRect(0, 0, 1920, 1200) << screen
                                       << QRect(0, 0, 1920, 1200);
    // (20000 - 1920) / 2 = 9040 and (20000 - 1200) / 2 = 9400.
    QTest::newRow("huge") << QRect(0, 0, 20000, 20000) << screen
                          << QRect(9040, 9400, 1920, 1200);
    // Only the width is cut: (3000 − 1920) / 2 = 540 moves x, while the height of 900 fits and y
    // stays at 0.
    QTest::newRow("wider only") << QRect(0, 0, 3000, 900) << screen << QRect(540, 0, 1920, 900);
    // Half a pixel to spare: it goes to the right.
    QTest::newRow("an odd pixel, away from the origin")
        << QRect(10, 20, 1921, 500) << screen << QRect(10, 20, 1920, 500);
    // The invalid QSize that an empty screen list yields leaves even a huge area as it stands.
    QTest::newRow("no bound") << QRect(0, 0, 20000, 20000) << QSize()
                              << QRect(0, 0, 20000, 20000);
}

void TestScreenBounds::centred()
{
    QFETCH(QRect, area);
    QFETCH(QSize, bound);
    QFETCH(QRect, centred);
    QCOMPARE(ScreenBounds::centred(area, bound), centred);
}

QTEST_GUILESS_MAIN(TestScreenBounds)
#include "tst_screen_bounds.moc"
