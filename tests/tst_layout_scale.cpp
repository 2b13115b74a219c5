/*
 * Checks, against worked pixel numbers, the sums that grow the window's contents: twips to pixels
 * at a scale, the scale a window or a set of screens calls for, the size and centring offset at a
 * scale, and the quarter steps of the size keys. Each _data slot fills a table that Qt Test runs
 * its paired slot over once per row, fetching the columns by name. The sizeAt rows also feed their
 * sizes back through fit, so the two must agree at the quarter steps.
 */
#include "platform/layout_scale.h"
#include "platform/twips.h"

#include <QTest>

#include <limits>

class TestLayoutScale : public QObject
{
    Q_OBJECT

private slots:
    void twipsAtScale_data();
    void twipsAtScale();
    void fit_data();
    void fit();
    void needed_data();
    void needed();
    void largestWithin_data();
    void largestWithin();
    void offset_data();
    void offset();
    void sizeAt_data();
    void sizeAt();
    void stepUp_data();
    void stepUp();
    void stepDown_data();
    void stepDown();
};

void TestLayoutScale::twipsAtScale_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("pixels");
    // Each number to the nearest pixel at 15 twips a pixel, then times the scale, halves up.
    QTest::newRow("drawing area at 1") << QRect(240, 480, 5775, 6615) << 1.0 << QRect(16, 32, 385, 441);
    // Halves go up at both steps: 385 x 1.5 = 577.5 gives 578 and 441 x 1.5 = 661.5 gives 662.
    QTest::newRow("drawing area at 1.5") << QRect(240, 480, 5775, 6615) << 1.5 << QRect(24, 48, 578, 662);
    QTest::newRow("drawing area at 2") << QRect(240, 480, 5775, 6615) << 2.0 << QRect(32, 64, 770, 882);
    // 1215 twips are 81 pixels; 81 x 1.25 = 101.25.
    QTest::newRow("show/hide at 1.25") << QRect(960, 1140, 1215, 255) << 1.25 << QRect(80, 95, 101, 21);
    // 855 twips are 57 pixels, rounded before the scale: 57 x 1.5 = 85.5, so 86.
    QTest::newRow("reset at 1.5") << QRect(360, 1260, 855, 375) << 1.5 << QRect(36, 126, 86, 38);
}

void TestLayoutScale::twipsAtScale()
{
    QFETCH(QRect, twips);
    QFETCH(double, scale);
    QFETCH(QRect, pixels);
    // Twips::rect takes the four numbers apart rather than a QRect, so each is rounded on its own.
    QCOMPARE(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height(), scale), pixels);
}

void TestLayoutScale::fit_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("scale");
    // The scale is the smaller of width / 590 and height / 485: at 1600 x 970 the width would give
    // 2.71 but the height gives 2, and at 885 x 1200 the width's 1.5 wins.
    QTest::newRow("first size") << QSize(590, 485) << 1.0;
    QTest::newRow("twice") << QSize(1180, 970) << 2.0;
    QTest::newRow("wide: the height decides") << QSize(1600, 970) << 2.0;
    QTest::newRow("tall: the width decides") << QSize(885, 1200) << 1.5;
    // 885 / 590 is 1.5 exactly and 728 / 485 is 1.501, so the extra pixel of height does not raise
    // the scale.
    QTest::newRow("one pixel more in height") << QSize(885, 728) << 1.5;
    // 737.5 x 606.25 at 1.25, rounded to whole pixels: 606 / 485 falls a hair short.
    QTest::newRow("a quarter step rounded") << QSize(738, 606) << 1.25;
    // Two pixels off the rounded quarter size are no longer taken for it, so the height's 604 /
    // 485 = 1.245 stands.
    QTest::newRow("two pixels short of a step") << QSize(738, 604) << 604.0 / 485;
    // Neither side brings the scale under 1: 300 x 200 and an empty area both give the first
    // size's scale.
    QTest::newRow("smaller than the first size") << QSize(300, 200) << 1.0;
    QTest::newRow("empty") << QSize(0, 0) << 1.0;
}

void TestLayoutScale::fit()
{
    QFETCH(QSize, area);
    QFETCH(double, scale);
    QCOMPARE(LayoutScale::fit(area), scale);
}

void TestLayoutScale::needed_data()
{
    QTest::addColumn<QList<QSize>>("screens");
    QTest::addColumn<double>("scale");
    // A full screen's scale: the height decides on a wide screen.
    QTest::newRow("full HD") << QList<QSize>{{1920, 1080}} << 1080.0 / 485;
    QTest::newRow("twice the first size") << QList<QSize>{{1180, 970}} << 2.0;
    // 1024 / 485 = 2.11 for the first, 1440 / 485 = 2.97 for the second.
    QTest::newRow("the larger of two decides")
        << QList<QSize>{{1280, 1024}, {2560, 1440}} << 1440.0 / 485;
    // Upright, the width decides: 1080 / 590 = 1.83, less than 1080 / 485 lying down.
    QTest::newRow("upright beside lying down")
        << QList<QSize>{{1080, 1920}, {1920, 1080}} << 1080.0 / 485;
    QTest::newRow("upright alone") << QList<QSize>{{1080, 1920}} << 1080.0 / 590;
    // 480 / 485 = 0.99 is raised to 1, the same floor fit keeps.
    QTest::newRow("smaller than the first size") << QList<QSize>{{640, 480}} << 1.0;
    // With no screen there is nothing to bound the scale, so the result is infinity rather than 1.
    QTest::newRow("no screen: no limit") << QList<QSize>{}
                                         << std::numeric_limits<double>::infinity();
}

void TestLayoutScale::needed()
{
    QFETCH(QList<QSize>, screens);
    QFETCH(double, scale);
    QCOMPARE(LayoutScale::needed(screens), scale);
}

void TestLayoutScale::largestWithin_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("size");
    // The size at the largest scale: the narrower side fills the area, the other does not
    // pass it.
    QTest::newRow("a screen 800 wide") << QSize(796, 796) << QSize(796, 654);
    // 727 / 485 = 1.499, just under 1.5, so the width is 884.4, not 885.
    QTest::newRow("a pixel short of 1.5 in height") << QSize(1024, 727) << QSize(884, 727);
    QTest::newRow("full HD less a panel") << QSize(1920, 1050) << QSize(1277, 1050);
}

void TestLayoutScale::largestWithin()
{
    QFETCH(QSize, area);
    QFETCH(QSize, size);
    QCOMPARE(LayoutScale::sizeAt(LayoutScale::largestWithin(area)), size);
}

void TestLayoutScale::offset_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("filled") << QSize(1180, 970) << 2.0 << QPoint(0, 0);
    // (1600 - 1180) / 2 = 210 on each side.
    QTest::newRow("wide") << QSize(1600, 970) << 2.0 << QPoint(210, 0);
    // (1200 - 727.5) / 2 = 236.25.
    QTest::newRow("tall") << QSize(885, 1200) << 1.5 << QPoint(0, 236);
    // (728 - 727.5) / 2 = 0.25.
    QTest::newRow("a quarter pixel") << QSize(885, 728) << 1.5 << QPoint(0, 0);
    // (1001 - 885) / 2 = 58 and (731 - 727.5) / 2 = 1.75.
    QTest::newRow("both") << QSize(1001, 731) << 1.5 << QPoint(58, 2);
    // The contents at scale 1 are larger than 500 x 400; the offset stays at 0 instead of going
    // negative.
    QTest::newRow("smaller than the contents") << QSize(500, 400) << 1.0 << QPoint(0, 0);
}

void TestLayoutScale::offset()
{
    QFETCH(QSize, area);
    QFETCH(double, scale);
    QFETCH(QPoint, offset);
    QCOMPARE(LayoutScale::offset(area, scale), offset);
}

void TestLayoutScale::sizeAt_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1") << 1.0 << QSize(590, 485);
    // 590 x 1.25 = 737.5 rounds up to 738 and 485 x 1.25 = 606.25 down to 606.
    QTest::newRow("1.25") << 1.25 << QSize(738, 606);
    QTest::newRow("1.5") << 1.5 << QSize(885, 728);
    QTest::newRow("2") << 2.0 << QSize(1180, 970);
}

void TestLayoutScale::sizeAt()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QCOMPARE(LayoutScale::sizeAt(scale), size);
    // The size of a scale has that scale.
    QCOMPARE(LayoutScale::fit(size), scale);
}

void TestLayoutScale::stepUp_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("next");
    QTest::newRow("from the first size") << 1.0 << 3.0 << 1.25;
    QTest::newRow("from a quarter") << 1.5 << 3.0 << 1.75;
    QTest::newRow("from between quarters") << 1.3 << 3.0 << 1.5;
    // A scale within a hair of a quarter counts as on it, so the step passes over 1.5 to 1.75.
    QTest::newRow("a hair below a quarter") << 1.4999999999 << 3.0 << 1.75;
    // The next quarter, 1.75, is past largest, so the step stops at largest itself.
    QTest::newRow("up to the screen") << 1.5 << 1.6 << 1.6;
    // A scale already beyond largest comes back unchanged, not pulled down to it.
    QTest::newRow("already past the screen") << 2.0 << 1.6 << 2.0;
}

void TestLayoutScale::stepUp()
{
    QFETCH(double, scale);
    QFETCH(double, largest);
    QFETCH(double, next);
    QCOMPARE(LayoutScale::stepUp(scale, largest), next);
}

void TestLayoutScale::stepDown_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("next");
    QTest::newRow("from a quarter") << 1.5 << 1.25;
    QTest::newRow("from between quarters") << 1.6 << 1.5;
    // As in stepUp, a hair above 1.5 is taken as 1.5, so the step goes to 1.25.
    QTest::newRow("a hair above a quarter") << 1.5000000001 << 1.25;
    QTest::newRow("to the first size") << 1.25 << 1.0;
    // 1 is the floor: stepDown never goes below it, and from 1.1 it stops there.
    QTest::newRow("not below the first size") << 1.0 << 1.0;
    QTest::newRow("from just above it") << 1.1 << 1.0;
}

void TestLayoutScale::stepDown()
{
    QFETCH(double, scale);
    QFETCH(double, next);
    QCOMPARE(LayoutScale::stepDown(scale), next);
}

QTEST_GUILESS_MAIN(TestLayoutScale)
#include "tst_layout_scale.moc"
