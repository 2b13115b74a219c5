#include "plot/graph_placement.h"

#include <QTest>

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

QTEST_GUILESS_MAIN(TestGraphPlacement)
#include "tst_graph_placement.moc"
