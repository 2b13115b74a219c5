/*
 * Exercises DrawingSurface, which draws lines, circles and text given in twips around a centred
 * origin onto a device-pixel QImage. Most tests build a Canvas through setUpDrawingArea at the
 * test layout scale, draw, then read pixels of image(), using devicePixel to find where a twip
 * point lands. The tests cover exact erasing by redrawing in white, dotted and wide styles, the
 * absence of blended colours, the twip-to-pixel mapping under the device ratio and layout scale,
 * huge and non-finite coordinates, drawing discarded before the first show, and mouse positions
 * reported back in twips.
 */
#include "platform/drawing_surface.h"
#include "support/test_scale.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// These colours are passed to the drawing calls. Checks compare pixels against qRgb values, which
// carry the same opaque alpha.
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// A drawing area of the main window's size with the origin at its centre, at the layout
// scale the tests run at.
struct Canvas {
    DrawingSurface surface;
    Canvas() { setUpDrawingArea(surface, testLayoutScale()); }
};

// qRgb sets full alpha, so a pixel counts only if it matches the colour exactly and is fully
// opaque.
int countPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// True only when every pixel is opaque white, so any pixel left over from an erase makes it false.
bool allWhite(const QImage &image)
{
    return countPixels(image, qRgb(255, 255, 255)) == image.width() * image.height();
}

} // namespace

class TestDrawingSurface : public QObject
{
    Q_OBJECT

private slots:
    void redrawInWhiteErases_data();
    void redrawInWhiteErases();
    void wideLineErasesThinLineDrawnEitherWay();
    void wideDottedLineIsSolid();
    void dottedLineHasGaps();
    void noAntialiasing();
    void printTwiceChangesNothing();
    void scaleMapsTwipsToPixels();
    void linesFarOutsideAreClipped();
    void drawingBeforeFirstShowIsDiscarded();
    void layoutScaleGrowsWhatIsDrawn_data();
    void layoutScaleGrowsWhatIsDrawn();
};

void TestDrawingSurface::redrawInWhiteErases_data()
{
    QTest::addColumn<DrawingSurface::DrawStyle>("style");
    QTest::addColumn<int>("width");
    QTest::newRow("solid") << DrawingSurface::DrawStyle::Solid << 1;
    QTest::newRow("dotted") << DrawingSurface::DrawStyle::Dot << 1;
    QTest::newRow("wide") << DrawingSurface::DrawStyle::Solid << 3;
    QTest::newRow("wide dotted") << DrawingSurface::DrawStyle::Dot << 3;
}

void TestDrawingSurface::redrawInWhiteErases()
{
    QFETCH(DrawingSurface::DrawStyle, style);
    QFETCH(int, width);
    Canvas canvas;
    DrawingSurface &graph = canvas.surface;
    graph.setDrawStyle(style);
    graph.setDrawWidth(width);
    // Many slopes and lengths, with ends at fractions of a twip and beyond the edges.
    for (int degrees = 0; degrees < 360; degrees += 7) {
        const double a = degrees * M_PI / 180;
        // The length grows from 1000 to 1000 + 37.3 × 357 ≈ 14316 twips, far past the 5775-twip
        // width, so later lines run off the area.
        const float length = 1000.0f + 37.3f * degrees;
        // Start points step by fractional twips (0 to 137 in x, 0 to −36.8 in y), so line ends
        // fall between pixel centres.
        const float x1 = 13.7f * (degrees % 11);
        const float y1 = -9.2f * (degrees % 5);
        const float x2 = x1 + length * float(std::cos(a));
        // Subtracting the sine sends angles counter-clockwise on screen, since negative y is above
        // the origin here.
        const float y2 = y1 - length * float(std::sin(a));
        graph.Line(x1, y1, x2, y2, kRed);
        // Each line must leave some red, and the same call in white must then restore a fully
        // white image. In other words, the white line covers every pixel the red one did, for each
        // style and width.
        QVERIFY2(countPixels(graph.image(), qRgb(255, 0, 0)) > 0, qPrintable(QString::number(degrees)));
        graph.Line(x1, y1, x2, y2, kWhite);
        QVERIFY2(allWhite(graph.image()), qPrintable(QString::number(degrees)));
    }
}

void TestDrawingSurface::wideLineErasesThinLineDrawnEitherWay()
{
    Canvas canvas;
    DrawingSurface &graph = canvas.surface;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double a = degrees * M_PI / 180;
        const float x = 2000 * float(std::cos(a));
        const float y = -2000 * float(std::sin(a));
        // Each pass resets to a one-pixel solid line. The previous pass ends at width 3, which
        // would otherwise carry over.
        graph.setDrawWidth(1);
        graph.setDrawStyle(DrawingSurface::DrawStyle::Solid);
        graph.Line(0, 0, x, y, kRed);
        graph.setDrawStyle(DrawingSurface::DrawStyle::Dot);
        // A solid line goes one way and a dotted line the other, both one pixel wide. They are
        // then erased three pixels wide, drawn from the far end back to the origin. The wide solid
        // line must cover the thin ones whatever their direction or dot pattern.
        graph.Line(0, 0, -x, -y, kRed);
        // Erased from the other end, three pixels wide.
        graph.setDrawWidth(3);
        graph.setDrawStyle(DrawingSurface::DrawStyle::Solid);
        graph.Line(x, y, 0, 0, kWhite);
        graph.Line(-x, -y, 0, 0, kWhite);
        QVERIFY2(allWhite(graph.image()), qPrintable(QString::number(degrees)));
    }
}

void TestDrawingSurface::wideDottedLineIsSolid()
{
    Canvas canvas;
    DrawingSurface &graph = canvas.surface;
    graph.setDrawWidth(3);
    graph.setDrawStyle(DrawingSurface::DrawStyle::Dot);
    // At width 3 the Dot style must come out solid. Every pixel in the three rows around the line,
    // end to end, is checked for red.
    graph.Line(-1500, 300, 1500, 300, kRed);
    const QPoint from = graph.devicePixel(-1500, 300);
    const QPoint to = graph.devicePixel(1500, 300);
    for (int x = from.x(); x <= to.x(); ++x)
        for (int dy = -1; dy <= 1; ++dy)
            QCOMPARE(graph.image().pixel(x, from.y() + dy), qRgb(255, 0, 0));
}

void TestDrawingSurface::dottedLineHasGaps()
{
    Canvas canvas;
    DrawingSurface &graph = canvas.surface;
    graph.setDrawStyle(DrawingSurface::DrawStyle::Dot);
    graph.Line(-1500, 300, 1500, 300, kRed);
    // One row of the line, however many device pixels thick it is.
    const QImage row = graph.image().copy(0, graph.devicePixel(0, 300).y(),
                                          graph.image().width(), 1);
    // The dots must cover more than a third and less than three quarters of the line's pixel
    // length, so there are gaps but the line is not mostly gaps.
    const int dots = countPixels(row, qRgb(255, 0, 0));
    // The +1 counts both end pixels.
    const int length = graph.devicePixel(1500, 0).x() - graph.devicePixel(-1500, 0).x() + 1;
    QVERIFY(dots > length / 3);
    QVERIFY(dots < length * 3 / 4);
    // Drawn again, it covers the same pixels and no others.
    const QImage once = graph.image();
    graph.Line(-1500, 300, 1500, 300, kRed);
    QCOMPARE(graph.image(), once);
}

void TestDrawingSurface::noAntialiasing()
{
    Canvas canvas;
    DrawingSurface &graph = canvas.surface;
    // This draws 14 spokes 13° apart, a circle and text. The three exact colours must add up to
    // every pixel, so none of these calls may leave a blended shade.
    for (int degrees = 0; degrees < 180; degrees += 13)
        graph.Line(0, 0, 2500 * float(std::cos(degrees * M_PI / 180)),
                   -2500 * float(std::sin(degrees * M_PI / 180)), kRed);
    graph.Circle(0, 0, 2200, kRed);
    graph.setCurrentX(100);
    graph.setCurrentY(100);
    graph.Print(QStringLiteral("xy"));
    const QImage &image = graph.image();
    const int red = countPixels(image, qRgb(255, 0, 0));
    const int white = countPixels(image, qRgb(255, 255, 255));
    const int black = countPixels(image, qRgb(0, 0, 0));
    // Black appears only from the printed text, so this shows the text was drawn.
    QVERIFY(black > 0);
    QCOMPARE(red + white + black, image.width() * image.height());
}

void TestDrawingSurface::printTwiceChangesNothing()
{
    Canvas canvas;
    DrawingSurface &graph = canvas.surface;
    graph.setCurrentX(2690);
    graph.setCurrentY(0);
    graph.Print(QStringLiteral("x"));
    const QImage once = graph.image();
    QVERIFY(countPixels(once, qRgb(0, 0, 0)) > 3);
    // The text's top-left corner is at the current position.
    const QPoint corner = graph.devicePixel(2690, 0);
    // Every row above the corner's device row must be white, so no glyph reaches above the current
    // y.
    for (int y = 0; y < corner.y(); ++y)
        for (int x = 0; x < once.width(); ++x)
            QCOMPARE(once.pixel(x, y), qRgb(255, 255, 255));
    graph.setCurrentX(2690);
    graph.setCurrentY(0);
    graph.Print(QStringLiteral("x"));
    // Printing the same text at the same place again must change no pixel.
    QCOMPARE(graph.image(), once);
}

void TestDrawingSurface::scaleMapsTwipsToPixels()
{
    Canvas canvas;
    DrawingSurface &graph = canvas.surface;
    // The canvas is kept at the screen's resolution: QT_SCALE_FACTOR sets it in tests. The
    // layout scale grows the area and everything on it, twips aside.
    const qreal dpr = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                          ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                          : 1.0;
    const double layout = qEnvironmentVariableIsSet("AMBERLIN_TEST_LAYOUT_SCALE")
                              ? qEnvironmentVariable("AMBERLIN_TEST_LAYOUT_SCALE").toDouble()
                              : 1.0;
    // The device ratio must equal QT_SCALE_FACTOR when that is set, and 1 otherwise. The image is
    // 385 × 441 logical pixels times the layout scale and the ratio.
    QCOMPARE(graph.devicePixelRatioF(), dpr);
    QCOMPARE(graph.image().size(), QSize(385, 441) * layout * dpr);
    const qreal ratio = dpr * layout;
    // The twip size stays 385 × 15 = 5775 by 441 × 15 = 6615 at every scale, so twip coordinates
    // do not depend on the layout scale.
    QCOMPARE(graph.scaleWidth(), 5775.0f);
    QCOMPARE(graph.scaleHeight(), 6615.0f);
    // The origin at (2887.5, 3307.5) twips from the corner, a point to the nearest pixel:
    // (2200 + 2887.5) / 15 = 339.2 and (-2200 + 3307.5) / 15 = 73.8 logical pixels.
    auto device = [ratio](double logical) { return int(std::floor(logical * ratio + 0.5)); };
    // Device positions are rounded half up: at ratio 1, the origin's 192.5 logical pixels become
    // device pixel 193.
    QCOMPARE(graph.devicePixel(0, 0), QPoint(device(192.5), device(220.5)));
    QCOMPARE(graph.devicePixel(2200, -2200), QPoint(device(339.1667), device(73.8333)));
    // 150 twips are ten logical pixels.
    graph.Line(0, 0, 150, 0, kRed);
    const QPoint origin = graph.devicePixel(0, 0);
    const QPoint end = graph.devicePixel(150, 0);
    QCOMPARE(end.x(), device(202.5));
    QCOMPARE(graph.image().pixel(origin), qRgb(255, 0, 0));
    QCOMPARE(graph.image().pixel(end), qRgb(255, 0, 0));
    // The line is taken to be max(1, round(ratio)) device pixels thick. The pixel one thickness
    // past the end, and the pixel just left of the origin, must stay white, so the line reaches
    // its end pixels and no further.
    const int thickness = qMax(1, qRound(ratio));
    QCOMPARE(graph.image().pixel(end + QPoint(thickness, 0)), qRgb(255, 255, 255));
    QCOMPARE(graph.image().pixel(origin - QPoint(1, 0)), qRgb(255, 255, 255));
}

void TestDrawingSurface::linesFarOutsideAreClipped()
{
    Canvas canvas;
    DrawingSurface &graph = canvas.surface;
    const float inf = std::numeric_limits<float>::infinity();
    // These calls use ends a billion twips out, a segment wholly off to the right, infinite and
    // NaN ends, and a vast circle. All must return; only the pixels checked below are asserted.
    graph.Line(0, 0, 900, -1.0e9f, kRed);
    graph.Line(-1.0e9f, -1.0e9f, 1.0e9f, 1.0e9f, kRed);
    graph.Line(1.0e8f, 0, 2.0e8f, 0, kRed);
    graph.Line(0, 0, inf, -inf, kRed);
    graph.Line(0, 0, std::numeric_limits<float>::quiet_NaN(), 0, kRed);
    graph.Circle(0, 0, 1.0e9f, kRed);
    // The steep line runs from the origin up to the top edge and no further.
    const QPoint origin = graph.devicePixel(0, 0);
    QCOMPARE(graph.image().pixel(origin), qRgb(255, 0, 0));
    QCOMPARE(graph.image().pixel(origin.x(), 0), qRgb(255, 0, 0));
    // A white bottom row shows the steep line was not carried down through the origin.
    QCOMPARE(graph.image().pixel(origin.x(), graph.image().height() - 1), qRgb(255, 255, 255));
    // The diagonal crosses the whole area.
    QCOMPARE(graph.image().pixel(0, 0), qRgb(255, 0, 0));
}

void TestDrawingSurface::drawingBeforeFirstShowIsDiscarded()
{
    DrawingSurface graph;
    // This surface skips setUpDrawingArea, so it has only a plain size and is not yet shown.
    graph.resize(385, 441);
    graph.Line(0, 0, 3000, 3000, kRed);
    QVERIFY(countPixels(graph.image(), qRgb(255, 0, 0)) > 0);
    QSignalSpy paints(&graph, &DrawingSurface::paintNeeded);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    // The first exposure emits paintNeeded once and leaves the image all white, even though the
    // line was in the image beforehand.
    QCOMPARE(paints.count(), 1);
    QVERIFY(allWhite(graph.image()));
    // Drawing after the first show stays.
    graph.Line(0, 0, 3000, 3000, kRed);
    graph.hide();
    graph.show();
    QVERIFY(countPixels(graph.image(), qRgb(255, 0, 0)) > 0);
    // Hiding and showing again keeps the later drawing and emits one more paintNeeded.
    QCOMPARE(paints.count(), 2);
}

void TestDrawingSurface::layoutScaleGrowsWhatIsDrawn_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("wideAtRatio1");
    QTest::addColumn<int>("wideAtRatio2");
    QTest::addColumn<QPointF>("mouse");
    // A line three pixels wide is 3 x scale x ratio device pixels, to the nearest; the pointer
    // at logical (100, 50) is 100 x 15 / scale twips from the left edge, at -2887.5.
    QTest::newRow("1") << 1.0 << QSize(385, 441) << 3 << 6 << QPointF(-1387.5, -2557.5);
    // Worked example at scale 1.5: 3 × 1.5 = 4.5 rounds to 5 device pixels at ratio 1, and 9 at
    // ratio 2. The pointer x is 100 × 15 / 1.5 = 1000 twips in from −2887.5, giving −1887.5. The y
    // is 500 twips down from −3307.5, giving −2807.5.
    QTest::newRow("1.5") << 1.5 << QSize(578, 662) << 5 << 9 << QPointF(-1887.5, -2807.5);
    QTest::newRow("2") << 2.0 << QSize(770, 882) << 6 << 12 << QPointF(-2137.5, -2932.5);
}

void TestDrawingSurface::layoutScaleGrowsWhatIsDrawn()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(int, wideAtRatio1);
    QFETCH(int, wideAtRatio2);
    QFETCH(QPointF, mouse);
    DrawingSurface graph;
    setUpDrawingArea(graph, scale);
    QCOMPARE(graph.size(), size);
    QCOMPARE(graph.layoutScale(), scale);
    QCOMPARE(graph.scaleWidth(), 5775.0f);
    QCOMPARE(graph.scaleHeight(), 6615.0f);
    const qreal ratio = graph.devicePixelRatioF();
    // The data rows give widths only for ratios 1 and 2, so any other ratio fails here.
    QVERIFY(ratio == 1 || ratio == 2);
    QCOMPARE(graph.image().size(), size * ratio);

    graph.setDrawWidth(3);
    graph.Line(-1000, 0, 1000, 0, kRed);
    const QPoint centre = graph.devicePixel(0, 0);
    int wide = 0;
    for (int y = 0; y < graph.image().height(); ++y)
        wide += graph.image().pixel(centre.x(), y) == kRed;
    QCOMPARE(wide, ratio == 1 ? wideAtRatio1 : wideAtRatio2);

    graph.setMouseTracking(true);
    QSignalSpy moves(&graph, &DrawingSurface::mouseMoved);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 50), graph.mapToGlobal(QPointF(100, 50)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&graph, &move);
    QCOMPARE(moves.count(), 1);
    // Arguments 2 and 3 of mouseMoved carry the pointer's x and y in twips, compared as floats.
    QCOMPARE(moves.at(0).at(2).toFloat(), float(mouse.x()));
    QCOMPARE(moves.at(0).at(3).toFloat(), float(mouse.y()));
}

// The surface is a shown widget, so this test needs a full QApplication.
QTEST_MAIN(TestDrawingSurface)
#include "tst_drawing_surface.moc"
