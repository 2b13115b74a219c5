#include "construction/constructions.h"
#include "platform/drawing_surface.h"
#include "support/test_scale.h"

#include <QTest>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 240);
const QRgb kAxes = qRgb(16, 16, 16);
const QRgb kBlack = qRgb(0, 0, 0);

// A drawing area of the main window's size with the origin at its centre, at the layout
// scale the tests run at, and the constructions that draw on it.
struct TestArea {
    DrawingSurface graph;
    Constructions constructions;

    TestArea() { setUpDrawingArea(graph, testLayoutScale()); }

    void draw(Function function, int angle)
    {
        constructions.draw(graph, function, qint16(angle));
    }

    // Pixels of a colour at evenly spaced points strictly between two ends, give or take one
    // pixel across the line.
    int hits(QPointF from, QPointF to, QRgb colour, int samples = 20) const
    {
        int found = 0;
        for (int i = 1; i < samples; ++i) {
            const QPointF at = from + (to - from) * (double(i) / samples);
            const QPoint p = graph.devicePixel(float(at.x()), float(at.y()));
            bool hit = false;
            for (int dy = -1; dy <= 1 && !hit; ++dy)
                for (int dx = -1; dx <= 1 && !hit; ++dx)
                    hit = graph.image().pixel(p + QPoint(dx, dy)) == colour;
            found += hit;
        }
        return found;
    }

    int count(QRgb colour) const
    {
        int n = 0;
        const QImage &image = graph.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
};

} // namespace

class TestConstructions : public QObject
{
    Q_OBJECT

private slots:
    void sineAtZero();
    void sineAndCosineLines_data();
    void sineAndCosineLines();
    void tangentAt45();
    void tangentInLeftHalf();
    void tangentUpright_data();
    void tangentUpright();
    void tangentLeavesWidthOne();
    void erasingLeavesNothing_data();
    void erasingLeavesNothing();
    void unchangedAngleErasesNothing();
};

void TestConstructions::sineAtZero()
{
    TestArea picture;
    picture.draw(Function::Sine, 0);
    // The arm runs along the positive x axis; the sine line lies on it from the origin to
    // the circle, so past the circle only the red arm shows.
    QCOMPARE(picture.hits({2230, 0}, {2400, 0}, kRed, 5), 4);
    QVERIFY(picture.hits({0, 0}, {2200, 0}, kBlue) >= 15);
    QCOMPARE(picture.hits({-2600, 0}, {-100, 0}, kAxes), 19);
    QCOMPARE(picture.hits({0, -2600}, {0, -100}, kAxes), 19);
    // The circle, the ticks and the axis labels.
    QCOMPARE(picture.graph.pixel(0, -2200), kAxes);
    QCOMPARE(picture.graph.pixel(-2200, 0), kAxes);
    QCOMPARE(picture.graph.pixel(-220 * 7, 30), kAxes);
    QVERIFY(picture.count(kBlack) > 0);
    QCOMPARE(picture.constructions.unitCircle().lastSinAngle(), qint16(0));
}

void TestConstructions::sineAndCosineLines_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPointF>("A");
    QTest::addColumn<QPointF>("lineFrom");
    QTest::addColumn<QPointF>("lineTo");
    QTest::newRow("sine 30") << int(Function::Sine) << 30 << QPointF(2096, -1210) << QPointF(0, -1100)
                             << QPointF(1905, -1100);
    QTest::newRow("sine 135") << int(Function::Sine) << 135 << QPointF(-1711, -1711)
                              << QPointF(0, -1556) << QPointF(-1556, -1556);
    QTest::newRow("sine -30") << int(Function::Sine) << -30 << QPointF(2096, 1210) << QPointF(0, 1100)
                              << QPointF(1905, 1100);
    QTest::newRow("cosine 30") << int(Function::Cosine) << 30 << QPointF(2096, -1210)
                               << QPointF(1905, 0) << QPointF(1905, -1100);
    QTest::newRow("cosine 225") << int(Function::Cosine) << 225 << QPointF(-1711, 1711)
                                << QPointF(-1556, 0) << QPointF(-1556, 1556);
}

void TestConstructions::sineAndCosineLines()
{
    QFETCH(int, function);
    QFETCH(int, angle);
    QFETCH(QPointF, A);
    QFETCH(QPointF, lineFrom);
    QFETCH(QPointF, lineTo);
    TestArea picture;
    picture.draw(Function(function), angle);
    // The arm is solid from the origin to 1.1 units out; the value line is dotted.
    QVERIFY(picture.hits({0, 0}, A, kRed) >= 18);
    const int blue = picture.hits(lineFrom, lineTo, kBlue);
    QVERIFY2(blue >= 12, qPrintable(QString::number(blue)));
}

void TestConstructions::tangentAt45()
{
    TestArea picture;
    picture.draw(Function::Tangent, 45);
    // The arm crosses the tangent line at height 1 and ends 1.2 units out.
    QCOMPARE(picture.hits({740, -740}, {760, -760}, kRed, 2), 1);
    QCOMPARE(picture.hits({0, 0}, {900, -900}, kRed), 19);
    // The height line runs at height 1 from the y axis to the tangent line, and no further.
    QVERIFY(picture.hits({0, -750}, {750, -750}, kBlue) >= 12);
    QCOMPARE(picture.hits({800, -750}, {1800, -750}, kBlue), 0);
    // The tangent line over the full height, the dotted unit circle.
    QVERIFY(picture.hits({750, 3100}, {750, -3100}, kBlack) >= 18);
    QVERIFY(picture.hits({0, 0}, {0, 3100}, kBlack) >= 18);
    QCOMPARE(picture.constructions.tangent().lastTanAngle(), qint16(45));
}

void TestConstructions::tangentInLeftHalf()
{
    TestArea picture;
    picture.draw(Function::Tangent, 135);
    // A solid arm into the upper left, and a dotted extension into the lower right.
    QCOMPARE(picture.hits({0, 0}, {-900, -900}, kRed), 19);
    const int extension = picture.hits({0, 0}, {900, 900}, kRed, 40);
    QVERIFY(extension > 0);
    const QPoint from = picture.graph.devicePixel(60, 60);
    const QPoint to = picture.graph.devicePixel(840, 840);
    int gaps = 0;
    for (int step = 0; step <= to.x() - from.x(); ++step)
        gaps += picture.graph.image().pixel(from + QPoint(step, step)) != kRed;
    QVERIFY(gaps > 5);
    QVERIFY(picture.hits({0, 750}, {750, 750}, kBlue) >= 12);
}

void TestConstructions::tangentUpright_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<float>("armY");
    QTest::newRow("90") << 90 << -1500.0f;
    QTest::newRow("270") << 270 << 1500.0f;
    QTest::newRow("-90") << -90 << 1500.0f;
    QTest::newRow("450") << 450 << -1500.0f;
}

void TestConstructions::tangentUpright()
{
    QFETCH(int, angle);
    QFETCH(float, armY);
    TestArea picture;
    picture.draw(Function::Tangent, angle);
    QCOMPARE(picture.hits({0, 0}, {0, armY * 2}, kRed), 19);
    QCOMPARE(picture.hits({0, 0}, {0, -armY * 2}, kRed), 0);
    QCOMPARE(picture.count(kBlue), 0);
}

void TestConstructions::tangentLeavesWidthOne()
{
    TestArea picture;
    picture.draw(Function::Tangent, 30);
    picture.draw(Function::Tangent, 60);
    QCOMPARE(picture.graph.drawWidth(), 1);
    QCOMPARE(picture.graph.drawStyle(), DrawingSurface::DrawStyle::Dot);
    picture.draw(Function::Tangent, 90);
    QCOMPARE(picture.graph.drawWidth(), 1);
    QCOMPARE(picture.graph.drawStyle(), DrawingSurface::DrawStyle::Solid);
}

void TestConstructions::erasingLeavesNothing_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QList<int>>("angles");
    QList<int> turn;
    for (int angle = -10; angle <= 400; ++angle)
        turn << angle;
    QTest::newRow("sine, a turn and more") << int(Function::Sine) << turn;
    QTest::newRow("cosine, a turn and more") << int(Function::Cosine) << turn;
    QTest::newRow("tangent, a turn and more") << int(Function::Tangent) << turn;
    QTest::newRow("tangent, near upright")
        << int(Function::Tangent) << QList<int>{89, 91, 90, 269, 271, -89, -91, 89, 30, -32768, 32767, 32670};
    QTest::newRow("sine, jumps") << int(Function::Sine) << QList<int>{720, -720, 32767, -32768, 17};
}

void TestConstructions::erasingLeavesNothing()
{
    QFETCH(int, function);
    QFETCH(QList<int>, angles);
    TestArea stepped;
    for (int angle : angles)
        stepped.draw(Function(function), angle);
    TestArea clean;
    clean.draw(Function(function), angles.last());
    QCOMPARE(stepped.graph.image(), clean.graph.image());
}

void TestConstructions::unchangedAngleErasesNothing()
{
    TestArea picture;
    picture.draw(Function::Sine, 40);
    const QImage first = picture.graph.image();
    picture.draw(Function::Sine, 40);
    QCOMPARE(picture.graph.image(), first);
    QCOMPARE(picture.constructions.unitCircle().lastSinAngle(), qint16(40));
    QCOMPARE(picture.constructions.unitCircle().lastCosAngle(), qint16(0));
}

QTEST_MAIN(TestConstructions)
#include "tst_constructions.moc"
