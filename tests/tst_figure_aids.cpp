#include "construction/constructions.h"
#include "construction/quadrant_signs.h"
#include "construction/arm_triangle.h"
#include "platform/colours.h"

#include <QtTest>

Q_DECLARE_METATYPE(Function)

namespace {

QStringList texts(const Overlay::Items &items)
{
    QStringList all;
    for (const Overlay::Text &text : items.texts)
        all << text.text;
    return all;
}

const Overlay::Text *textOf(const Overlay::Items &items, const QString &wanted)
{
    for (const Overlay::Text &text : items.texts) {
        if (text.text == wanted)
            return &text;
    }
    return nullptr;
}

} // namespace

// The triangle under the arm and the quadrants' signs as pure geometry and text, in the
// construction's twips.
class TestFigureAids : public QObject
{
    Q_OBJECT

private slots:
    void triangleStandsOnTheXAxis_data();
    void triangleStandsOnTheXAxis();
    void noTriangleOnAnAxis_data();
    void noTriangleOnAnAxis();
    void cosineKeepsItsValueLineAsTheUprightLeg();
    void signsOfEachQuadrant_data();
    void signsOfEachQuadrant();
    void signsHighlightTheArmsQuadrant_data();
    void signsHighlightTheArmsQuadrant();
    void aidsOffAddNothing();
};

void TestFigureAids::triangleStandsOnTheXAxis_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPointF>("foot");
    QTest::addColumn<QPointF>("P");
    QTest::addColumn<QString>("atO");
    QTest::addColumn<QString>("ratio");
    // P = 2200 (cos, −sin) rounded; the foot straight under or over it on the x axis.
    QTest::newRow("30°") << Function::Sine << 30 << QPointF(1905, 0) << QPointF(1905, -1100)
                         << "30°" << "1 : 2 : √3";
    QTest::newRow("45°") << Function::Sine << 45 << QPointF(1556, 0) << QPointF(1556, -1556)
                         << "45°" << "1 : 1 : √2";
    QTest::newRow("120°") << Function::Sine << 120 << QPointF(-1100, 0)
                          << QPointF(-1100, -1905) << "60°" << "1 : 2 : √3";
    QTest::newRow("135°") << Function::Sine << 135 << QPointF(-1556, 0)
                          << QPointF(-1556, -1556) << "45°" << "1 : 1 : √2";
    QTest::newRow("210°") << Function::Sine << 210 << QPointF(-1905, 0) << QPointF(-1905, 1100)
                          << "30°" << "1 : 2 : √3";
    QTest::newRow("-60°") << Function::Sine << -60 << QPointF(1100, 0) << QPointF(1100, 1905)
                          << "60°" << "1 : 2 : √3";
    QTest::newRow("390°, a turn on") << Function::Sine << 390 << QPointF(1905, 0)
                                     << QPointF(1905, -1100) << "30°" << "1 : 2 : √3";
    QTest::newRow("37°, no ratio") << Function::Sine << 37 << QPointF(1757, 0)
                                   << QPointF(1757, -1324) << "37°" << QString();
    // The tangent's circle is 750 twips across.
    QTest::newRow("tangent 150°") << Function::Tangent << 150 << QPointF(-650, 0)
                                  << QPointF(-650, -375) << "30°" << "1 : 2 : √3";
}

void TestFigureAids::triangleStandsOnTheXAxis()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(QPointF, foot);
    QFETCH(QPointF, P);
    QFETCH(QString, atO);
    QFETCH(QString, ratio);
    const Overlay::Items items = ArmTriangle::items(function, qint16(angle));
    QVERIFY(items.lines.size() >= 2);
    QCOMPARE(items.lines[0].from, QPointF(0, 0));
    QCOMPARE(items.lines[0].to, foot);
    QCOMPARE(items.lines[1].from, foot);
    QCOMPARE(items.lines[1].to, P);
    for (const Overlay::Line &line : items.lines)
        QCOMPARE(line.colour, Colours::kTriangle);
    QCOMPARE(ArmTriangle::ratio(qint16(angle)), ratio);
    QStringList expected{QStringLiteral("1")};
    if (!ratio.isEmpty())
        expected << ratio;
    expected << atO;
    QCOMPARE(texts(items), expected);

    // The 1 stands outside the triangle: on the other side of the arm from the foot.
    const Overlay::Text *one = textOf(items, QStringLiteral("1"));
    const auto side = [&P](QPointF q) { return P.x() * q.y() - P.y() * q.x(); };
    QVERIFY(side(one->at) * side(foot) < 0);
    // The angle at O stands inside it: between the x axis and the arm, on the foot's side.
    const Overlay::Text *angleText = textOf(items, atO);
    QVERIFY(side(angleText->at) * side(foot) > 0);
    QVERIFY(angleText->at.x() * foot.x() > 0);
    QVERIFY(angleText->at.y() * P.y() > 0);
    // The ratio across the x axis from P, where neither the arm nor the value line runs, on
    // the foot's side of the y axis; beyond the tangent's small circle.
    if (!ratio.isEmpty()) {
        const Overlay::Text *sides = textOf(items, ratio);
        QVERIFY(sides->at.y() * P.y() < 0);
        QVERIFY(sides->at.x() * foot.x() > 0);
        QCOMPARE(std::abs(sides->at.x()) > std::abs(foot.x()), function == Function::Tangent);
    }
}

void TestFigureAids::noTriangleOnAnAxis_data()
{
    QTest::addColumn<int>("angle");
    for (const int angle : {0, 90, 180, 270, -90, 360, 720})
        QTest::addRow("%d°", angle) << angle;
}

void TestFigureAids::noTriangleOnAnAxis()
{
    QFETCH(int, angle);
    QCOMPARE(ArmTriangle::angleAtO(qint16(angle)), 0);
    for (const Function function : kFunctions)
        QCOMPARE(ArmTriangle::items(function, qint16(angle)), Overlay::Items());
}

void TestFigureAids::cosineKeepsItsValueLineAsTheUprightLeg()
{
    // The cosine's dotted line is the upright leg: the triangle draws the base alone, and the
    // right angle's mark.
    const Overlay::Items cosine = ArmTriangle::items(Function::Cosine, 60);
    for (const Overlay::Line &line : cosine.lines)
        QVERIFY(!(line.from == QPointF(1100, 0) && line.to == QPointF(1100, -1905)));
    QCOMPARE(cosine.lines.size(), ArmTriangle::items(Function::Sine, 60).lines.size() - 1);
    QCOMPARE(texts(cosine), texts(ArmTriangle::items(Function::Sine, 60)));
}

void TestFigureAids::signsOfEachQuadrant_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<QString>("signs");
    QTest::newRow("30°") << 30 << 1 << "sin +, cos +, tan +";
    QTest::newRow("135°") << 135 << 2 << "sin +, cos \u2212, tan \u2212";
    QTest::newRow("210°") << 210 << 3 << "sin \u2212, cos \u2212, tan +";
    QTest::newRow("300°") << 300 << 4 << "sin \u2212, cos +, tan \u2212";
    QTest::newRow("-30°") << -30 << 4 << "sin \u2212, cos +, tan \u2212";
    QTest::newRow("-200°") << -200 << 2 << "sin +, cos \u2212, tan \u2212";
    QTest::newRow("480°") << 480 << 2 << "sin +, cos \u2212, tan \u2212";
    QTest::newRow("270°, on an axis") << 270 << 0 << QString();
    QTest::newRow("-180°, on an axis") << -180 << 0 << QString();
}

void TestFigureAids::signsOfEachQuadrant()
{
    QFETCH(int, angle);
    QFETCH(int, quadrant);
    QFETCH(QString, signs);
    QCOMPARE(QuadrantSigns::quadrant(qint16(angle)), quadrant);
    if (quadrant)
        QCOMPARE(QuadrantSigns::signs(quadrant), signs);
}

void TestFigureAids::signsHighlightTheArmsQuadrant_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("highlighted"); // 0: none
    QTest::newRow("sine 150°") << Function::Sine << 150 << 2;
    QTest::newRow("cosine 240°") << Function::Cosine << 240 << 3;
    QTest::newRow("tangent -45°") << Function::Tangent << -45 << 4;
    QTest::newRow("sine 90°") << Function::Sine << 90 << 0;
}

void TestFigureAids::signsHighlightTheArmsQuadrant()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(int, highlighted);
    const Overlay::Items items = QuadrantSigns::items(function, qint16(angle));
    // The four quadrants, then the axes' angles, each in degrees and under it in radians.
    QCOMPARE(texts(items), (QStringList{QuadrantSigns::signs(1), QuadrantSigns::signs(2),
                                        QuadrantSigns::signs(3), QuadrantSigns::signs(4),
                                        "0°", "0", "90°", "π/2", "180°", "π", "270°",
                                        "3π/2"}));
    for (qsizetype degrees = 4; degrees < items.texts.size(); degrees += 2) {
        const Overlay::Text &above = items.texts[degrees];
        const Overlay::Text &under = items.texts[degrees + 1];
        QCOMPARE(under.anchor, above.anchor);
        QCOMPARE(under.at.x(), above.at.x());
        QVERIFY(under.at.y() > above.at.y());
    }
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        const Overlay::Text &text = items.texts[quadrant - 1];
        QCOMPARE(text.colour, quadrant == highlighted ? Colours::kSignsCurrent : Colours::kSigns);
        // Each in its own quadrant: right of the y axis for the first and fourth, above the x
        // axis (a negative y on the surface) for the first and second.
        QCOMPARE(text.at.x() > 0, quadrant == 1 || quadrant == 4);
        QCOMPARE(text.at.y() < 0, quadrant == 1 || quadrant == 2);
    }
}

void TestFigureAids::aidsOffAddNothing()
{
    for (const Function function : kFunctions)
        QCOMPARE(Constructions::aidItems(function, 30, FigureAids{true, false, false}),
                 Overlay::Items());
    const Overlay::Items both = Constructions::aidItems(Function::Sine, 30, {false, true, true});
    QCOMPARE(both.texts.size(), ArmTriangle::items(Function::Sine, 30).texts.size()
                                    + QuadrantSigns::items(Function::Sine, 30).texts.size());
}

QTEST_GUILESS_MAIN(TestFigureAids)
#include "tst_figure_aids.moc"
