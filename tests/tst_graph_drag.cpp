/*
 * Checks GraphDrag, which picks the handle a pointer press takes in the graph window's figure and
 * turns later pointer moves into a whole-degree angle. Each test lays out the figure with
 * GraphGeometry::layout for kArea, a function and an angle (and, in one test, a Wave), and places
 * the pointer through the Layout's toCircle or toPlot mappings. It then asks handleAt for the
 * handle, or builds a GraphDrag on a handle and feeds it moveTo calls. In these rows moveTo
 * returns no angle until the drag has started, and with the snapped flag set the angle comes out a
 * multiple of 15.
 */
#include "plot/graph_drag.h"
#include "plot/wave.h"

#include <QTest>

#include <cmath>
#include <numbers>

using GraphGeometry::Layout;

namespace {

// The graph window's figure at its first size.
const QRectF kArea(0, 0, 900, 485);

// Maps a direction in degrees and a distance in circle units to a pixel point; units = 1 is on the
// circle itself. For example, 30° at 1.0 maps the circle point (0.866, 0.5) through toCircle.
QPointF onCircle(const Layout &l, double degrees, double units = 1.0)
{
    const double a = degrees * std::numbers::pi / 180;
    return l.toCircle(units * std::cos(a), units * std::sin(a));
}

// A point of the curve's plot, or of the circle's plane, named by the test's rows.
enum class Place { Circle, Plot };

} // namespace

class TestGraphDrag : public QObject
{
    Q_OBJECT

private slots:
    void handleAt_data();
    void handleAt();
    void circleTurns_data();
    void circleTurns();
    void curveSlides_data();
    void curveSlides();
    void clickTakesButDoesNotMove();
    void movedWaveTakesOnlyItsCurve();
};

void TestGraphDrag::handleAt_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    // Place and the handle are stored as ints, so each row's columns keep plain types. They are
    // turned back with Place(place) and compared as ints in handleAt().
    QTest::addColumn<int>("place"); // Place
    QTest::addColumn<double>("a");  // degrees on the circle, or θ on the plot
    QTest::addColumn<double>("b");  // units out on the circle, or y on the plot
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<int>("handle");

    const int circle = int(Place::Circle);
    const int plot = int(Place::Plot);
    const int none = int(GraphDrag::Handle::None);
    const int arm = int(GraphDrag::Handle::Circle);
    const int curve = int(GraphDrag::Handle::Curve);
    // These rows bracket the hit radius around the circle's point: 9 pixels off still takes the
    // arm, and 11 pixels out takes nothing.
    QTest::newRow("the circle's point at 30")
        << Function::Sine << 30 << circle << 30.0 << 1.0 << QPointF() << arm;
    QTest::newRow("9 pixels beside the circle's point")
        << Function::Sine << 30 << circle << 30.0 << 1.0 << QPointF(0, 9) << arm;
    QTest::newRow("11 pixels out from the circle's point")
        << Function::Sine << 0 << circle << 0.0 << 1.0 << QPointF(11, 0) << none;
    // The arm takes a press along its length (half-way out at 120°), but not at 0.1 units out near
    // the centre.
    QTest::newRow("half-way along the arm")
        << Function::Cosine << 120 << circle << 120.0 << 0.5 << QPointF() << arm;
    QTest::newRow("near the centre: no arm")
        << Function::Sine << 30 << circle << 30.0 << 0.1 << QPointF() << none;
    // A point on the circle at 200° is not on the 30° arm, so the circle itself takes nothing.
    QTest::newRow("on the circle, away from the arm")
        << Function::Sine << 30 << circle << 200.0 << 1.0 << QPointF() << none;
    // On the plot the curve's point (θ 30, y 0.5) takes the press within a few pixels. So does its
    // column down on the θ axis, and so does an upright tangent's column, which has no point.
    QTest::newRow("the curve's point at sine 30")
        << Function::Sine << 30 << plot << 30.0 << 0.5 << QPointF(6, -6) << curve;
    QTest::newRow("the curve's column on the θ axis")
        << Function::Sine << 30 << plot << 30.0 << 0.0 << QPointF(-9, 0) << curve;
    QTest::newRow("the tangent's upright angle: its column")
        << Function::Tangent << 90 << plot << 90.0 << 2.0 << QPointF() << curve;
    // Only the current angle's point and column count: the curve at 120 is not a handle while the
    // angle is 30.
    QTest::newRow("the curve elsewhere")
        << Function::Sine << 30 << plot << 120.0 << 0.866 << QPointF() << none;
    QTest::newRow("beside the column by 11 pixels")
        << Function::Cosine << -60 << plot << -60.0 << 0.0 << QPointF(11, 0) << none;
}

void TestGraphDrag::handleAt()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(int, place);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QPointF, offset);
    QFETCH(int, handle);
    const Layout l = GraphGeometry::layout(kArea, function, qint16(angle));
    // The offset is added after mapping, so the rows' offsets are in pixels, not in circle or plot
    // units.
    const QPointF at = (Place(place) == Place::Circle ? onCircle(l, a, b) : l.toPlot(a, b))
                       + offset;
    QCOMPARE(int(GraphDrag::handleAt(l, function, qint16(angle), at)), handle);
}

void TestGraphDrag::circleTurns_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<double>>("directions");
    QTest::addColumn<bool>("snapped");
    QTest::addColumn<int>("angle");

    // Each direction is one pointer move, taken 1.3 units out, so the pointer need not stay on the
    // circle; only the last result is compared.
    QTest::newRow("0 to 60") << 0 << QList<double>{30, 60} << false << 60;
    QTest::newRow("0 to 52") << 0 << QList<double>{52} << false << 52;
    // Snapping goes to the nearest multiple of 15: 52 → 45 and 53 → 60, the halfway point being
    // 52.5.
    QTest::newRow("0 to 52 with Shift: 45") << 0 << QList<double>{52} << true << 45;
    QTest::newRow("0 to 53 with Shift: 60") << 0 << QList<double>{53} << true << 60;
    // The angle follows the turn continuously: 350 → 355 → 10 gives 370, not 10. Likewise 10 → 350
    // gives −10, not 350.
    QTest::newRow("350 on past a turn") << 350 << QList<double>{355, 10} << false << 370;
    QTest::newRow("10 back below 0") << 10 << QList<double>{350} << false << -10;
    QTest::newRow("-100 with Shift: -90") << -100 << QList<double>{-94} << true << -90;
}

void TestGraphDrag::circleTurns()
{
    QFETCH(int, from);
    QFETCH(QList<double>, directions);
    QFETCH(bool, snapped);
    QFETCH(int, angle);
    const Layout l = GraphGeometry::layout(kArea, Function::Sine, qint16(from));
    // The press is first shown to hit the Circle handle, so each drag row starts from a press that
    // would really take the arm.
    QCOMPARE(GraphDrag::handleAt(l, Function::Sine, qint16(from), onCircle(l, from)),
             GraphDrag::Handle::Circle);
    GraphDrag drag(GraphDrag::Handle::Circle, l, qint16(from), onCircle(l, from));
    std::optional<qint16> last;
    // Every call passes 4 as its last argument. Any earlier call may return nullopt, but the last
    // must produce an angle.
    for (const double direction : directions)
        last = drag.moveTo(onCircle(l, direction, 1.3), snapped, 4);
    QVERIFY(last);
    QCOMPARE(int(*last), angle);
}

void TestGraphDrag::curveSlides_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("theta"); // where the pointer goes, on the θ axis
    QTest::addColumn<double>("y");     // and how high, which does not matter
    QTest::addColumn<bool>("snapped");
    QTest::addColumn<int>("angle");

    // The curve drag takes the pointer's θ rounded to the nearest whole degree (89.6 → 90, 37.4 →
    // 37) and ignores its height.
    QTest::newRow("sine 0 to 90") << Function::Sine << 0 << 90.0 << 1.0 << false << 90;
    QTest::newRow("the nearest whole degree") << Function::Sine << 0 << 89.6 << -0.5 << false
                                              << 90;
    QTest::newRow("down to 37") << Function::Cosine << 0 << 37.4 << 0.0 << false << 37;
    QTest::newRow("with Shift: 137 to 135") << Function::Sine << 0 << 137.0 << 0.7 << true
                                            << 135;
    QTest::newRow("backwards to -200") << Function::Tangent << 45 << -200.0 << 0.0 << false
                                       << -200;
    // With the layout at 0, a pointer past either end gives 360 or −360. A layout built at 700
    // takes 500 without clamping it.
    QTest::newRow("past the right end: 360") << Function::Sine << 0 << 500.0 << 0.0 << false
                                             << 360;
    QTest::newRow("past the left end: -360") << Function::Sine << 0 << -450.0 << 0.0 << false
                                             << -360;
    QTest::newRow("in the moved view: 700 to 500") << Function::Sine << 700 << 500.0 << 0.0
                                                   << false << 500;
}

void TestGraphDrag::curveSlides()
{
    QFETCH(Function, function);
    QFETCH(int, from);
    QFETCH(double, theta);
    QFETCH(double, y);
    QFETCH(bool, snapped);
    QFETCH(int, angle);
    const Layout l = GraphGeometry::layout(kArea, function, qint16(from));
    // The press is on the θ axis at the current angle, which the column rule in handleAt_data
    // counts as the curve.
    const QPointF press = l.toPlot(from, 0);
    QCOMPARE(GraphDrag::handleAt(l, function, qint16(from), press), GraphDrag::Handle::Curve);
    GraphDrag drag(GraphDrag::Handle::Curve, l, qint16(from), press);
    const std::optional<qint16> moved = drag.moveTo(l.toPlot(theta, y), snapped, 4);
    QVERIFY(moved);
    QCOMPARE(int(*moved), angle);
}

void TestGraphDrag::clickTakesButDoesNotMove()
{
    // Nothing moves until the pointer has gone the drag distance; then even a return to the
    // press moves the angle where the pointer is.
    const Layout l = GraphGeometry::layout(kArea, Function::Sine, 30);
    const QPointF press = l.toPlot(30, 0.5);
    GraphDrag curve(GraphDrag::Handle::Curve, l, 30, press);
    // A move of (2, 1) pixels from the press does not start the drag and reports nothing.
    QCOMPARE(curve.moveTo(press + QPointF(2, 1), false, 4), std::nullopt);
    QVERIFY(!curve.started());
    // A move far enough to start the drag reports the pointer's θ, 60, and every later move
    // reports an angle, even a return to the press (30).
    QCOMPARE(curve.moveTo(l.toPlot(60, 0), false, 4), std::optional<qint16>(60));
    QVERIFY(curve.started());
    QCOMPARE(curve.moveTo(press, false, 4), std::optional<qint16>(30));

    // The arm has the same threshold: after a 1-pixel move nothing is reported, and pressAngle()
    // still holds the angle at the press.
    GraphDrag arm(GraphDrag::Handle::Circle, l, 30, onCircle(l, 30));
    QCOMPARE(arm.moveTo(onCircle(l, 30) + QPointF(1, 1), false, 4), std::nullopt);
    QCOMPARE(arm.pressAngle(), qint16(30));
}

void TestGraphDrag::movedWaveTakesOnlyItsCurve()
{
    // y = 2 sin(2θ) + 1 at θ = 30: the arm stands at 60° on the circle, the point at 2·sin 60° + 1.
    const Wave wave{2, 2, 0, 1};
    const Layout l = GraphGeometry::layout(kArea, Function::Sine, 30, wave);
    // With a moved wave the circle offers no handle at all, neither at θ nor at the circle's angle
    // 60.
    for (const double degrees : {30.0, 60.0})
        QCOMPARE(GraphDrag::handleAt(l, Function::Sine, 30, onCircle(l, degrees)),
                 GraphDrag::Handle::None);
    // The point itself, off its column by 6 pixels and on the curve's height.
    const QPointF point = l.toPlot(30, wave.value(Function::Sine, 30));
    QCOMPARE(GraphDrag::handleAt(l, Function::Sine, 30, point + QPointF(6, -6)),
             GraphDrag::Handle::Curve);
    // Its drag follows the pointer's θ as for the plain curve.
    GraphDrag drag(GraphDrag::Handle::Curve, l, 30, point);
    // The drag reports θ (75), not the circle's angle 2·75.
    QCOMPARE(drag.moveTo(l.toPlot(75, 0), false, 4), std::optional<qint16>(75));
}

QTEST_GUILESS_MAIN(TestGraphDrag)
#include "tst_graph_drag.moc"
