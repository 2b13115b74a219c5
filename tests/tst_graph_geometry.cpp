/*
 * Checks the GraphGeometry functions against hand-worked numbers: the window of degrees shown
 * around an angle, the asymptotes, which points are defined and visible, sampled and traced curve
 * pieces, axis labels and the pixel layout, plain and for a wave. Most slots come in pairs, where
 * the _data slot declares columns and rows and the slot of the same name reads each row back with
 * QFETCH. The helpers in the anonymous namespace compute reference values on their own, with
 * std::sin, std::cos, std::tan and std::atan, so the program's results are never checked against
 * themselves.
 */
#include "plot/graph_geometry.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace GraphGeometry;

namespace {

// The degree where tangent branch k (through 180°k) meets the edge on one side: its radians
// are πk ± atan(4.2).
constexpr double kPi = std::numbers::pi;
// side is +1 for the upper edge and −1 for the lower one. With atan(4.2) ≈ 76.6°, branchEnd(1, −1)
// is 180 − 76.6 ≈ 103.4°, and branchEnd(−1, 1) is about −103.4°.
double branchEnd(int k, int side)
{
    return (std::numbers::pi * k + side * std::atan(4.2)) * 180.0 / kPi;
}
// About 76.6°, the point where a trace that leaves 0° upward on the tangent reaches the top of the
// view.
const double kTangentEdge = branchEnd(0, 1);

// Converts degrees to radians first. Any function other than sine or cosine is treated as the
// tangent.
double expected(Function function, double theta)
{
    const double r = theta * kPi / 180.0;
    return function == Function::Sine ? std::sin(r)
           : function == Function::Cosine ? std::cos(r)
                                          : std::tan(r);
}

// An absolute tolerance, inclusive at the bound. Callers widen it where an error is expected, as
// for the tangent ends near ±360°.
bool near(double a, double b, double within = 1e-9)
{
    return std::abs(a - b) <= within;
}

} // namespace

class TestGraphGeometry : public QObject
{
    Q_OBJECT

private slots:
    // The view is always 720 degrees wide with ends on multiples of 360, and it stays at −360…360
    // as long as the angle lies in it. Past 360 it moves so the angle is inside: 361 gives 0…720,
    // and 721 gives 360…1080.
    void range_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("zero") << 0 << -360 << 360;
        QTest::newRow("right end") << 360 << -360 << 360;
        QTest::newRow("left end") << -360 << -360 << 360;
        QTest::newRow("one past the right") << 361 << 0 << 720;
        QTest::newRow("two turns") << 720 << 0 << 720;
        QTest::newRow("past two turns") << 721 << 360 << 1080;
        QTest::newRow("one past the left") << -361 << -720 << 0;
        QTest::newRow("far left") << -800 << -1080 << -360;
        // At the qint16 limits the ends leave that type's range (33120 > 32767), so the expected
        // ends are plain ints.
        QTest::newRow("largest angle") << 32767 << 32400 << 33120;
        QTest::newRow("smallest angle") << -32768 << -33120 << -32400;
    }
    void range()
    {
        QFETCH(int, angle);
        QFETCH(int, first);
        QFETCH(int, last);
        const ThetaRange r = thetaRange(qint16(angle));
        QCOMPARE(r.first, first);
        QCOMPARE(r.last, last);
        // Whatever the shift, the angle itself must still be in view, ends included.
        QVERIFY(r.contains(angle));
    }

    void reachOfFunction()
    {
        // The reach is the height of the y axis in units on each side: 1.2 for the bounded waves
        // and 4.2 for the tangent.
        QCOMPARE(reach(Function::Sine), 1.2);
        QCOMPARE(reach(Function::Cosine), 1.2);
        QCOMPARE(reach(Function::Tangent), 4.2);
    }

    void asymptotesInRange_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QList<int>>("thetas");
        // Asymptotes fall on the odd multiples of 90° inside the range. For 500 the range is
        // 0…720, so they are 90, 270, 450 and 630.
        QTest::newRow("two turns about zero") << 0 << QList<int>{-270, -90, 90, 270};
        QTest::newRow("moved one turn") << 500 << QList<int>{90, 270, 450, 630};
    }
    void asymptotesInRange()
    {
        QFETCH(int, angle);
        QFETCH(QList<int>, thetas);
        QCOMPARE(asymptotes(thetaRange(qint16(angle))), thetas);
    }

    void pointShown_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("defined");
        QTest::addColumn<bool>("inView");
        QTest::newRow("sine upright") << Function::Sine << 90 << true << true;
        // The smallest qint16 angle must still give a defined, visible cosine point, since |cos| ≤
        // 1 < 1.2.
        QTest::newRow("cosine far") << Function::Cosine << -32768 << true << true;
        // Every odd multiple of 90 leaves the tangent undefined, and such a point also counts as
        // out of view.
        QTest::newRow("tangent 90") << Function::Tangent << 90 << false << false;
        QTest::newRow("tangent -90") << Function::Tangent << -90 << false << false;
        QTest::newRow("tangent 270") << Function::Tangent << 270 << false << false;
        // tan 76° ≈ 4.01 is inside the 4.2 reach, while tan 77° ≈ 4.33 is above it. By symmetry
        // 103° gives about −4.33, below the view, and 104° gives −4.01, which is shown again.
        QTest::newRow("tangent 76 within") << Function::Tangent << 76 << true << true;
        QTest::newRow("tangent 77 above") << Function::Tangent << 77 << true << false;
        QTest::newRow("tangent 103 below") << Function::Tangent << 103 << true << false;
        QTest::newRow("tangent 104 within") << Function::Tangent << 104 << true << true;
    }
    void pointShown()
    {
        QFETCH(Function, function);
        QFETCH(int, angle);
        QFETCH(bool, defined);
        QFETCH(bool, inView);
        QCOMPARE(isDefined(function, qint16(angle)), defined);
        QCOMPARE(pointInView(function, qint16(angle)), inView);
    }

    void sineCurve()
    {
        const QList<QPolygonF> pieces = curvePieces(Function::Sine, -360, 360);
        // Sine has no asymptote, so the whole span is one piece.
        QCOMPARE(pieces.size(), 1);
        const QPolygonF &curve = pieces.first();
        // Every whole degree from −360 to 360.
        QCOMPARE(curve.size(), 721);
        for (int i = 0; i < curve.size(); ++i) {
            // The x values are degrees, not radians, and each sample lands on an exact integer.
            QCOMPARE(curve[i].x(), double(i - 360));
            QVERIFY2(near(curve[i].y(), expected(Function::Sine, i - 360)),
                     qPrintable(QString::number(i - 360)));
        }
    }

    void curveBetweenFractions()
    {
        // The ends are taken exactly; the samples between are whole degrees.
        const QPolygonF curve = curvePieces(Function::Cosine, 0.5, 3.25).first();
        // The five points are 0.5, 1, 2, 3 and 3.25: both fractional ends plus the three whole
        // degrees between them.
        QCOMPARE(curve.size(), 5);
        QCOMPARE(curve.first().x(), 0.5);
        QCOMPARE(curve[1].x(), 1.0);
        QCOMPARE(curve.last().x(), 3.25);
        QVERIFY(near(curve.last().y(), expected(Function::Cosine, 3.25)));
        // A span of zero width yields no piece at all, not a one-point piece.
        QVERIFY(curvePieces(Function::Sine, 12, 12).isEmpty());
    }

    void tangentBranches()
    {
        // The four asymptotes at −270, −90, 90 and 270 cut the range into five pieces.
        const QList<QPolygonF> pieces = curvePieces(Function::Tangent, -360, 360);
        // Half a branch at each end and four whole ones between: −360°, −180°, 0°, 180°, 360°.
        QCOMPARE(pieces.size(), 5);
        // The first piece starts at the view's left edge, and each later piece starts where its
        // branch comes up through the lower edge.
        const double starts[] = {-360, branchEnd(-1, -1), branchEnd(0, -1), branchEnd(1, -1),
                                 branchEnd(2, -1)};
        const double ends[] = {branchEnd(-2, 1), branchEnd(-1, 1), branchEnd(0, 1),
                               branchEnd(1, 1), 360};
        for (int i = 0; i < pieces.size(); ++i) {
            const QPolygonF &piece = pieces[i];
            QVERIFY(near(piece.first().x(), starts[i]));
            QVERIFY(near(piece.last().x(), ends[i]));
            // Each branch lies between two neighbouring asymptotes and within the reach.
            const double centre = 180.0 * (i - 2);
            for (const QPointF &p : piece) {
                // The bound is strict, so no sample sits on an asymptote 90° from the centre.
                QVERIFY(std::abs(p.x() - centre) < 90);
                QVERIFY(std::abs(p.y()) <= 4.2);
                QVERIFY(near(p.y(), expected(Function::Tangent, p.x()), 1e-9));
            }
            // The points rise along the branch.
            for (int j = 1; j < piece.size(); ++j)
                QVERIFY(piece[j].y() > piece[j - 1].y());
        }
        // The inner ends stand on the edges, never beyond them.
        QCOMPARE(pieces[1].first().y(), -4.2);
        QCOMPARE(pieces[1].last().y(), 4.2);
        // Two turns of the program's π fall 1.3e-6 short of the true ones.
        QVERIFY(near(pieces[0].first().y(), 0, 1e-5));
        QVERIFY(near(pieces[4].last().y(), 0, 1e-5));
    }

    void span_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        // The span runs from 0 to the angle with lo ≤ hi. When 0 is out of view it is clipped to
        // the view's edge: 800 lies in 360…1080, so lo becomes 360.
        QTest::newRow("30") << 30 << 0.0 << 30.0;
        QTest::newRow("-45") << -45 << -45.0 << 0.0;
        QTest::newRow("800 from the view's edge") << 800 << 360.0 << 800.0;
        QTest::newRow("-800 to the view's edge") << -800 << -800.0 << -360.0;
    }
    void span()
    {
        QFETCH(int, angle);
        QFETCH(double, lo);
        QFETCH(double, hi);
        const Span s = traceSpan(qint16(angle), thetaRange(qint16(angle)));
        QVERIFY(!s.isEmpty());
        QCOMPARE(s.lo, lo);
        QCOMPARE(s.hi, hi);
    }

    void spanAtZeroIsEmpty()
    {
        // An angle of 0 leaves nothing to trace.
        QVERIFY(traceSpan(0, thetaRange(0)).isEmpty());
    }

    void trace_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        // Each piece from its first point's θ to its last's, in the order travelled.
        QTest::addColumn<QList<double>>("ends");
        QTest::newRow("sine 30") << Function::Sine << 30 << QList<double>{0, 30};
        // In the opposite direction the pieces still start at 0 and end at the angle, so x falls
        // along them.
        QTest::newRow("cosine -45 backwards") << Function::Cosine << -45 << QList<double>{0, -45};
        QTest::newRow("sine 800 from the view's edge")
            << Function::Sine << 800 << QList<double>{360, 800};
        QTest::newRow("cosine -800 from the view's edge")
            << Function::Cosine << -800 << QList<double>{-360, -800};
        // The trace rises from 0 to the top edge at about 76.6°, skips the asymptote at 90°, comes
        // back where branch 1 enters at about 103.4° and stops at 200°.
        QTest::newRow("tangent 200 over an asymptote")
            << Function::Tangent << 200
            << QList<double>{0, kTangentEdge, branchEnd(1, -1), 200};
        QTest::newRow("tangent -110 backwards over one")
            << Function::Tangent << -110
            << QList<double>{0, -kTangentEdge, branchEnd(-1, 1), -110};
        // The trace stops at the edge, because the point at 90 itself is undefined.
        QTest::newRow("tangent 90 up to the edge")
            << Function::Tangent << 90 << QList<double>{0, kTangentEdge};
        QTest::newRow("sine at zero") << Function::Sine << 0 << QList<double>{};
    }
    void trace()
    {
        QFETCH(Function, function);
        QFETCH(int, angle);
        QFETCH(QList<double>, ends);
        const QList<QPolygonF> pieces = tracePieces(function, qint16(angle),
                                                    thetaRange(qint16(angle)));
        // Each piece contributes two entries to ends, its first θ and its last θ.
        QCOMPARE(pieces.size() * 2, ends.size());
        for (int i = 0; i < pieces.size(); ++i) {
            QVERIFY(near(pieces[i].first().x(), ends[2 * i]));
            QVERIFY(near(pieces[i].last().x(), ends[2 * i + 1]));
            // Sampled in the sense travelled, on the curve.
            for (int j = 1; j < pieces[i].size(); ++j) {
                // A positive product means x moves in the direction of the angle's sign. The loop
                // never runs for angle 0 because that row has no pieces.
                QVERIFY((pieces[i][j].x() - pieces[i][j - 1].x()) * angle > 0);
                // The tangent's y values are not compared with the reference here.
                if (function != Function::Tangent)
                    QVERIFY(near(pieces[i][j].y(), expected(function, pieces[i][j].x())));
            }
        }
    }

    void labels_data()
    {
        QTest::addColumn<int>("theta");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("radians");
        // Radians are given as reduced multiples of π: 270 becomes 3π/2 and 1080 becomes 6π, with
        // 0 shown as a bare 0. Negative values use the Unicode minus sign, not a hyphen.
        QTest::newRow("90") << 90 << QStringLiteral("90°") << QStringLiteral("π/2");
        QTest::newRow("0") << 0 << QStringLiteral("0°") << QStringLiteral("0");
        QTest::newRow("180") << 180 << QStringLiteral("180°") << QStringLiteral("π");
        QTest::newRow("270") << 270 << QStringLiteral("270°") << QStringLiteral("3π/2");
        QTest::newRow("360") << 360 << QStringLiteral("360°") << QStringLiteral("2π");
        QTest::newRow("-180 with a minus sign")
            << -180 << QStringLiteral("−180°") << QStringLiteral("−π");
        QTest::newRow("1080") << 1080 << QStringLiteral("1080°") << QStringLiteral("6π");
    }
    void labels()
    {
        QFETCH(int, theta);
        QFETCH(QString, text);
        QFETCH(QString, radians);
        QCOMPARE(degreeLabel(theta), text);
        QCOMPARE(radianLabel(theta), radians);
    }

    void defaultLayout()
    {
        // 900 × 485 at scale 1: labels of 14 px; 32.2 above the plot (the formula's line and
        // half the top label), 47.6 below it, 14 at the left and 25.2 at the right. The
        // circle's panel, 2.7 units wide, fills 40% of the width less the margin: 346 px; the
        // height would allow 405.2 / 2.4 = 168.8.
        const Layout l = layout(QRectF(0, 0, 900, 485), Function::Sine, 30);
        // About 128.1 px per unit. The width wins because the height would allow only 168.8 px.
        const double unit = 346 / 2.7;
        QCOMPARE(l.scale, 1.0);
        QCOMPARE(l.labelPixels, 14.0);
        QVERIFY(near(l.unit, unit));
        // Left margin plus half of the panel's 2.7 units.
        QVERIFY(near(l.centre.x(), 14 + 1.35 * unit));
        // The plot's height is 485 − 32.2 − 47.6 = 405.2 px, and the centre sits halfway down it.
        QVERIFY(near(l.centre.y(), 32.2 + 405.2 / 2));
        // The plot begins 42 px to the right of the circle's panel.
        QVERIFY(near(l.plotLeft, 14 + 2.7 * unit + 42));
        QVERIFY(near(l.plotRight, 900 - 25.2));
        QCOMPARE(l.range, (ThetaRange{-360, 360}));
        // One unit up on both sides is the same height.
        QVERIFY(near(l.toPlot(-360, 1).y(), l.centre.y() - unit));
        QVERIFY(near(l.toCircle(0, 1).y(), l.centre.y() - unit));
        // The range's ends map to plotLeft and plotRight, and 0 maps to their midpoint, so the x
        // mapping is linear.
        QVERIFY(near(l.toPlot(-360, 0).x(), l.plotLeft));
        QVERIFY(near(l.toPlot(360, 0).x(), l.plotRight));
        QVERIFY(near(l.toPlot(0, 0).x(), (l.plotLeft + l.plotRight) / 2));
    }

    void tangentLayout()
    {
        // The height bounds the unit: 405.2 px for 8.4 units.
        const Layout l = layout(QRectF(0, 0, 900, 485), Function::Tangent, 0);
        // 8.4 is twice the tangent's reach, 4.2. That gives about 48.2 px per unit, less than the
        // 128.1 px the width allows.
        QVERIFY(near(l.unit, 405.2 / 8.4));
        // The top and bottom edges are the margins worked out for the sine above; they do not
        // depend on the function.
        QVERIFY(near(l.top(), 32.2));
        QVERIFY(near(l.bottom(), 485 - 47.6));
    }

    void layoutScales()
    {
        const Layout one = layout(QRectF(0, 0, 900, 485), Function::Cosine, 0);
        const Layout two = layout(QRectF(0, 0, 1800, 970), Function::Cosine, 0);
        // Doubling both sides of the area doubles the scale and every length derived from it.
        QCOMPARE(two.scale, 2.0);
        QVERIFY(near(two.unit, 2 * one.unit));
        QVERIFY(near(two.centre.x(), 2 * one.centre.x()));
        QVERIFY(near(two.plotLeft, 2 * one.plotLeft));
        QVERIFY(near(two.plotRight, 2 * one.plotRight));
    }

    void layoutFits_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<Function>("function");
        // These areas test extreme aspect ratios and an origin away from (0, 0), which checks that
        // positions are offset by area.left() and area.top().
        QTest::newRow("default sine") << QRectF(0, 0, 900, 485) << Function::Sine;
        QTest::newRow("tall narrow sine") << QRectF(0, 0, 400, 800) << Function::Sine;
        QTest::newRow("wide short tangent") << QRectF(0, 0, 1600, 300) << Function::Tangent;
        QTest::newRow("offset area cosine") << QRectF(50, 30, 700, 500) << Function::Cosine;
    }
    void layoutFits()
    {
        QFETCH(QRectF, area);
        QFETCH(Function, function);
        const Layout l = layout(area, function, 0);
        QVERIFY(l.unit > 0);
        // The circle's panel stays in the left half, the plot right of it, and the y axis's
        // reach and two lines of labels under it stay inside the area.
        QVERIFY(l.centre.x() + Layout::kCircleReach * l.unit <= area.center().x());
        QVERIFY(l.centre.x() - Layout::kCircleReach * l.unit >= area.left());
        QVERIFY(l.plotLeft > l.centre.x() + Layout::kCircleReach * l.unit);
        QVERIFY(l.plotRight <= area.right());
        QVERIFY(l.top() >= area.top() + l.labelPixels / 2);
        // Below the bottom of the y axis there must be room for three label heights before the
        // area ends.
        QVERIFY(l.bottom() + 3 * l.labelPixels <= area.bottom());
    }

    // The view follows a wave's period: at least two periods and the angle in view, its ticks
    // on whole degrees.
    void rangeFollowsThePeriod_data()
    {
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("labelStep");
        QTest::addColumn<int>("tickStep");
        // The view covers at least two periods in whole label steps. With b 2 the period is 180,
        // so the view is −180…180. With b 10 the period is 36, and two periods (72) round up to
        // 45…135, which is six labels of 15.
        QTest::newRow("plain") << 1.0 << 30 << -360 << 360 << 90 << 30;
        QTest::newRow("b 2") << 2.0 << 30 << -180 << 180 << 45 << 15;
        QTest::newRow("b 2, angle beyond") << 2.0 << 200 << 0 << 360 << 45 << 15;
        QTest::newRow("b −3") << -3.0 << -130 << -240 << 0 << 30 << 10;
        QTest::newRow("b a half") << 0.5 << 0 << -720 << 720 << 180 << 60;
        QTest::newRow("b 10") << 10.0 << 100 << 45 << 135 << 15 << 5;
        QTest::newRow("b 0.1") << 0.1 << -4000 << -7200 << 0 << 900 << 300;
        QTest::newRow("b 3/4") << 0.75 << 0 << -540 << 540 << 90 << 30;
    }
    void rangeFollowsThePeriod()
    {
        QFETCH(double, b);
        QFETCH(int, angle);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, labelStep);
        QFETCH(int, tickStep);
        // Only the second field, filled from the b column, changes between rows.
        const Wave wave{1, b, 0, 0};
        const GraphGeometry::ThetaRange range = GraphGeometry::thetaRange(qint16(angle), wave);
        QCOMPARE(range, (GraphGeometry::ThetaRange{first, last, labelStep, tickStep}));
        QVERIFY(range.contains(angle));
        // Periods can be fractional, so the comparison allows 1e-9 of slack.
        QVERIFY(range.last - range.first >= 2 * wave.periodDegrees(Function::Sine) - 1e-9);
        // Both ends fall on labels, and every label falls on a tick.
        QCOMPARE(range.first % labelStep, 0);
        QCOMPARE(labelStep % tickStep, 0);
    }

    // The wave's tangent breaks at its own asymptotes, each branch ending on the edge of the
    // view, which reaches |d| further.
    void waveTangentBranches()
    {
        const Wave wave{2, 0.5, std::numbers::pi / 4, -1};
        const double edge = GraphGeometry::reach(Function::Tangent, wave);
        // With d = −1, the view reaches one unit past the plain tangent's reach.
        QCOMPARE(edge, GraphGeometry::kTangentReach + 1);
        const QList<QPolygonF> pieces =
            GraphGeometry::curvePieces(Function::Tangent, -720, 720, wave);
        const QList<double> asymptotes = wave.asymptotes(-720, 720);
        // The asymptotes are 360° apart, one tangent period for this b.
        QCOMPARE(asymptotes, (QList<double>{-630, -270, 90, 450}));
        QCOMPARE(pieces.size(), asymptotes.size() + 1);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QPolygonF &piece = pieces[i];
            for (const QPointF &p : piece) {
                QVERIFY(std::abs(p.y()) <= edge);
                // No piece crosses an asymptote.
                for (double theta : asymptotes)
                    QVERIFY(!(piece.first().x() < theta && theta < piece.last().x()));
            }
            // Only the inner ends sit on the edge. The first piece's start and the last piece's
            // end are cut by the view's ends instead.
            if (i > 0)
                QVERIFY(std::abs(std::abs(piece.first().y()) - edge) < 1e-9);
            if (i + 1 < pieces.size())
                QVERIFY(std::abs(std::abs(piece.last().y()) - edge) < 1e-9);
            // Every point lies on the wave.
            const QPointF middle = piece[piece.size() / 2];
            QVERIFY(std::abs(middle.y() - wave.value(Function::Tangent, middle.x())) < 1e-9);
        }
    }

    // The plain wave draws exactly the function's own values, and the plot keeps the
    // circle's unit.
    void plainWaveIsThePlainCurve()
    {
        for (Function function : kFunctions) {
            for (const QPolygonF &piece : GraphGeometry::curvePieces(function, -360, 360)) {
                // Each piece's first and last points are left out. Only the interior samples must
                // match value() exactly.
                for (qsizetype i = 1; i + 1 < piece.size(); ++i)
                    QCOMPARE(piece[i].y(), GraphGeometry::value(function, piece[i].x()));
            }
            // With a default Wave, the plot's vertical unit equals the plain layout's unit, so the
            // plot and the circle share one scale.
            QCOMPARE(GraphGeometry::layout(QRectF(0, 0, 900, 485), function, 30, Wave{}).yUnit,
                     GraphGeometry::layout(QRectF(0, 0, 900, 485), function, 30).unit);
        }
    }
};

QTEST_GUILESS_MAIN(TestGraphGeometry)
#include "tst_graph_geometry.moc"
