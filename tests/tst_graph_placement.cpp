#include "plot/graph_placement.h"

#include <QTest>

#include <algorithm>

namespace {

// Frame sizes: the graph window's first and smallest sizes and the main window's first size,
// each with a frame of 2 pixels all round.
constexpr QSize kPreferred(904, 489);
constexpr QSize kMinimum(364, 204);
constexpr QSize kMain(594, 489);

// The main window's frames and buttons at its first size, from its frame's top-left corner:
// x 416 to 569 and y 28 to 465 of the inside.
QRect controlsOf(QPoint mainFrame)
{
    return QRect(mainFrame + QPoint(2 + 416, 2 + 28), QSize(153, 437));
}

} // namespace

class TestGraphPlacement : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void placeOnScreens_data();
    void placeOnScreens();
    void sideBySide_data();
    void sideBySide();
    void sideBySideKeepsTheGraphsProportions_data();
    void sideBySideKeepsTheGraphsProportions();
};

void TestGraphPlacement::place_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("controls");
    QTest::addColumn<QSize>("preferred");
    QTest::addColumn<QRect>("graph");

    const QRect sxga(0, 0, 1280, 1024);
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect xga(0, 0, 1024, 768);
    const auto main = [](QPoint at) { return QRect(at, kMain); };

    // 1280 x 1024, centred: 335 pixels at either side are too few for the minimum; below,
    // from 267 + 489 + 8 = 764 to the bottom, 260 rows are more than the 259 above.
    QTest::newRow("1280x1024 centred: below, lower")
        << sxga << main({343, 267}) << controlsOf({343, 267}) << kPreferred
        << QRect(343, 764, 904, 260);
    // 678 pixels at the right are too few for 904; below there is room for the whole.
    QTest::newRow("1280x1024 at the top left: below")
        << sxga << main({0, 0}) << controlsOf({0, 0}) << kPreferred << QRect(0, 497, 904, 489);
    // Below, moved left to stay on the screen: 1280 - 904 = 376.
    QTest::newRow("1280x1024 at the top right: below, moved in")
        << sxga << main({686, 0}) << controlsOf({686, 0}) << kPreferred
        << QRect(376, 497, 904, 489);
    // Left 678 x 489 against below 904 x 427: the larger.
    QTest::newRow("1280x1024 at the right, lower: the larger room")
        << sxga << main({686, 100}) << controlsOf({686, 100}) << kPreferred
        << QRect(376, 597, 904, 427);
    QTest::newRow("1920x1080 at the left: right")
        << fullHd << main({100, 50}) << controlsOf({100, 50}) << kPreferred
        << QRect(702, 50, 904, 489);
    // 1326 - 8 - 904 = 414.
    QTest::newRow("1920x1080 at the right: left")
        << fullHd << main({1326, 50}) << controlsOf({1326, 50}) << kPreferred
        << QRect(414, 50, 904, 489);
    // 655 at either side: the right first, narrower.
    QTest::newRow("1920x1080 centred: right, narrower")
        << fullHd << main({663, 295}) << controlsOf({663, 295}) << kPreferred
        << QRect(1265, 295, 655, 489);
    // No room around the window even for the minimum: over the drawing area, left of the
    // controls, which start at 215 + 2 + 416 = 633; 633 - 8 = 625 pixels wide.
    QTest::newRow("1024x768 centred: over the drawing area")
        << xga << main({215, 139}) << controlsOf({215, 139}) << kPreferred
        << QRect(0, 139, 625, 489);
    // Grown by half, 889 x 732 with its frame: 1920 - 897 = 1023 pixels at the right.
    QTest::newRow("1920x1080 grown main window: right")
        << fullHd << QRect(0, 0, 889, 732) << QRect(626, 44, 230, 656) << kPreferred
        << QRect(897, 0, 904, 489);
    // Maximised on 1280 x 1024: left of its controls, 880 - 8 = 872 pixels.
    QTest::newRow("1280x1024 maximised main window: left of the controls")
        << sxga << QRect(0, 0, 1280, 1024) << QRect(880, 60, 322, 920) << kPreferred
        << QRect(0, 0, 872, 489);
    // Left of the controls 292 pixels, right of them 2: the minimum at the screen's corner,
    // over the controls rather than off the screen.
    QTest::newRow("640x480 full screen: the minimum on the screen")
        << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << QRect(300, 10, 330, 460)
        << kPreferred << QRect(0, 0, 364, 204);
    // 1024 - 602 = 422 pixels at the right.
    QTest::newRow("1024x768 at the left, no controls given: right, narrower")
        << xga << main({0, 139}) << QRect() << kPreferred << QRect(602, 139, 422, 489);
    // Placements where the window has room beside.
    QTest::newRow("exactly room at the right")
        << fullHd << QRect(100, 50, 908, 600) << QRect() << kPreferred
        << QRect(1016, 50, 904, 489);
    QTest::newRow("a pixel short at the right: a pixel narrower")
        << fullHd << QRect(100, 50, 909, 600) << QRect() << kPreferred
        << QRect(1017, 50, 903, 489);
    // 1080 - 489 = 591.
    QTest::newRow("low main window: lifted")
        << fullHd << QRect(100, 700, 700, 300) << QRect() << kPreferred
        << QRect(808, 591, 904, 489);
    QTest::newRow("screen with an offset")
        << QRect(1920, 30, 1920, 1050) << QRect(1950, 40, 600, 500) << QRect() << kPreferred
        << QRect(2558, 40, 904, 489);
    // A school laptop, 1366 x 768, the main window centred: 378 pixels either side, 132 rows
    // below; the right first.
    QTest::newRow("1366x768 centred: right, narrower")
        << QRect(0, 0, 1366, 768) << main({386, 139}) << controlsOf({386, 139}) << kPreferred
        << QRect(988, 139, 378, 489);
    // 764 x 489 at the right against 1366 x 271 below.
    QTest::newRow("1366x768 at the top left: right, narrower")
        << QRect(0, 0, 1366, 768) << main({0, 0}) << controlsOf({0, 0}) << kPreferred
        << QRect(602, 0, 764, 489);
    // 492 x 600 at the right against 800 x 292 below.
    QTest::newRow("graph larger than the screen")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 300, 300) << QRect() << QSize(1004, 704)
        << QRect(308, 0, 492, 600);
    // 712 x 489 at the right, 392 at the left, 904 x 422 below.
    QTest::newRow("room at neither side: below")
        << fullHd << QRect(400, 50, 800, 600) << QRect() << kPreferred
        << QRect(400, 658, 904, 422);
}

void TestGraphPlacement::place()
{
    QFETCH(QRect, available);
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, controls);
    QFETCH(QSize, preferred);
    QFETCH(QRect, graph);
    const QRect placed = GraphPlacement::place(available, mainFrame, controls, preferred,
                                               kMinimum);
    QCOMPARE(placed, graph);
    // Wherever the minimum has room, nothing of the controls is covered and nothing of the
    // window is off the screen.
    QVERIFY(available.contains(placed));
    const bool roomForTheMinimum = QTest::currentDataTag()
                                   != QByteArray("640x480 full screen: the minimum on the screen");
    QCOMPARE(placed.intersects(controls.isEmpty() ? mainFrame : controls), !roomForTheMinimum);
}

void TestGraphPlacement::placeOnScreens_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("controls");
    QTest::addColumn<QRect>("graph");

    const QRect fullHd(0, 0, 1920, 1080);
    const QRect laptopRight(1920, 0, 1366, 768);
    // On the laptop at the right of a 1920 x 1080 screen, centred there: as on the laptop
    // alone, 378 pixels at its right, not across into the other screen at its left.
    QTest::newRow("two screens, main on the second: beside it there")
        << QList<QRect>{fullHd, laptopRight} << QRect(2306, 139, 594, 489)
        << controlsOf({2306, 139}) << QRect(2908, 139, 378, 489);
    QTest::newRow("two screens, main on the first: beside it there")
        << QList<QRect>{fullHd, laptopRight} << QRect(100, 50, 594, 489)
        << controlsOf({100, 50}) << QRect(702, 50, 904, 489);
    // 1280 x 1024 and a second screen: below on its own screen, lower, as with one.
    QTest::newRow("two screens, 1280x1024 centred: below, on its own screen")
        << QList<QRect>{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)}
        << QRect(343, 267, 594, 489) << controlsOf({343, 267}) << QRect(343, 764, 904, 260);
    // Full screen on 640 x 480: no room for the minimum beside the controls; the other
    // screen, at its edge nearest the main window, level with its top.
    QTest::newRow("two screens, no room on the main window's: the other")
        << QList<QRect>{QRect(0, 0, 640, 480), QRect(640, 0, 1920, 1080)}
        << QRect(0, 0, 640, 480) << QRect(300, 10, 330, 460) << QRect(640, 0, 904, 489);
    QTest::newRow("two screens, the other at the left")
        << QList<QRect>{QRect(1920, 0, 640, 480), fullHd}
        << QRect(1920, 0, 640, 480) << QRect(2220, 10, 330, 460) << QRect(1016, 0, 904, 489);
}

void TestGraphPlacement::placeOnScreens()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, controls);
    QFETCH(QRect, graph);
    const QRect placed = GraphPlacement::place(screens, mainFrame, controls, kPreferred,
                                               kMinimum);
    QCOMPARE(placed, graph);
    // Wholly on one screen, and clear of the controls.
    QVERIFY(std::any_of(screens.begin(), screens.end(),
                        [&](const QRect &screen) { return screen.contains(placed); }));
    QVERIFY(!placed.intersects(controls));
}

void TestGraphPlacement::sideBySide_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("graphFrame");
    QTest::addColumn<double>("scale");

    // Frames of 2 pixels all round. The main window takes half the width less its frame, at
    // the scale of that width (590 at scale 1), where the height allows more.
    QTest::newRow("1920x1080: halves")
        << QRect(0, 0, 1920, 1080) << QRect(0, 0, 960, 1080) << QRect(960, 0, 960, 1080)
        << 956.0 / 590;
    QTest::newRow("1366x768: halves")
        << QRect(0, 0, 1366, 768) << QRect(0, 0, 683, 768) << QRect(683, 0, 683, 768)
        << 679.0 / 590;
    QTest::newRow("1280x1024: halves")
        << QRect(0, 0, 1280, 1024) << QRect(0, 0, 640, 1024) << QRect(640, 0, 640, 1024)
        << 636.0 / 590;
    // Half of 1024 is less than the main window's first size: it keeps that, and the graph
    // window the 430 pixels left.
    QTest::newRow("1024x768: the main window's first size")
        << QRect(0, 0, 1024, 768) << QRect(0, 0, 594, 768) << QRect(594, 0, 430, 768) << 1.0;
    // A wide, low screen: the height sets the scale, 476 / 485.
    QTest::newRow("2560x480 low: the height sets the scale")
        << QRect(0, 0, 2560, 480) << QRect(0, 0, 594, 480) << QRect(594, 0, 1966, 480) << 1.0;
    QTest::newRow("3200x1080: the height sets the scale")
        << QRect(0, 0, 3200, 1080) << QRect(0, 0, 1313, 1080) << QRect(1313, 0, 1887, 1080)
        << 1076.0 / 485;
    // The second of two screens, with a panel at its top.
    QTest::newRow("second screen 1366x768 below a panel")
        << QRect(1920, 24, 1366, 744) << QRect(1920, 24, 683, 744) << QRect(2603, 24, 683, 744)
        << 679.0 / 590;
    // Too narrow for both: the graph window's minimum at the left, over the drawing area, the
    // main window against the right edge.
    QTest::newRow("800x600: the graph window's minimum at the left")
        << QRect(0, 0, 800, 600) << QRect(206, 0, 594, 600) << QRect(0, 0, 364, 600) << 1.0;
}

void TestGraphPlacement::sideBySide()
{
    QFETCH(QRect, available);
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, graphFrame);
    QFETCH(double, scale);
    const GraphPlacement::SideBySide frames = GraphPlacement::sideBySide(available, QSize(4, 4),
                                                                         kMinimum);
    QCOMPARE(frames.mainFrame, mainFrame);
    QCOMPARE(frames.graphFrame, graphFrame);
    QCOMPARE(frames.mainScale, scale);
    QVERIFY(available.contains(frames.mainFrame));
    QVERIFY(available.contains(frames.graphFrame));
}

void TestGraphPlacement::sideBySideKeepsTheGraphsProportions_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<int>("height");
    // The graph window's natural frame, 908 × 493, over the rest of the width.
    // At 1920 the main window takes 960 (956 inside, its scale limited by half the width).
    QTest::newRow("1920x1080 projector") << QRect(0, 0, 1920, 1080) << QSize(908, 493) << 521;
    QTest::newRow("1366x768 laptop, under a panel")
        << QRect(0, 24, 1366, 744) << QSize(908, 493) << 370;
    // A frame taller than the area keeps the area's height; one lower than the minimum is
    // held at the minimum.
    QTest::newRow("taller than the screen") << QRect(0, 0, 1920, 1080) << QSize(300, 2000)
                                            << 1080;
    QTest::newRow("lower than the minimum") << QRect(0, 0, 1920, 1080) << QSize(2000, 10)
                                            << kMinimum.height();
}

void TestGraphPlacement::sideBySideKeepsTheGraphsProportions()
{
    QFETCH(QRect, available);
    QFETCH(QSize, natural);
    QFETCH(int, height);
    const GraphPlacement::SideBySide tall =
        GraphPlacement::sideBySide(available, QSize(4, 4), kMinimum);
    const GraphPlacement::SideBySide kept =
        GraphPlacement::sideBySide(available, QSize(4, 4), kMinimum, natural);
    // The main window as before; the graph window as wide, of its own proportions, centred
    // from top to bottom.
    QCOMPARE(kept.mainFrame, tall.mainFrame);
    QCOMPARE(kept.mainScale, tall.mainScale);
    QCOMPARE(kept.graphFrame.left(), tall.graphFrame.left());
    QCOMPARE(kept.graphFrame.width(), tall.graphFrame.width());
    QCOMPARE(kept.graphFrame.height(), height);
    QCOMPARE(kept.graphFrame.top() - available.top(),
             available.bottom() - kept.graphFrame.bottom() - (available.height() - height) % 2);
    QVERIFY(available.contains(kept.graphFrame));
}

QTEST_GUILESS_MAIN(TestGraphPlacement)
#include "tst_graph_placement.moc"
