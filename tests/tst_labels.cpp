#include "construction/labels.h"
#include "trig/turn_text.h"

#include <QTest>

Q_DECLARE_METATYPE(Function)

namespace {

const QString kMinus = QStringLiteral("\u2212");

// The one text of the marks that reads `text`; fails the test when there is not exactly one.
std::optional<Labels::Text> only(const Labels::Marks &marks, const QString &text)
{
    std::optional<Labels::Text> found;
    for (const Labels::Text &each : marks.texts) {
        if (each.text != text)
            continue;
        if (found)
            return std::nullopt;
        found = each;
    }
    return found;
}

// A box of a fixed size for each character, about what the area's font gives.
QSizeF fixedBox(const QString &text)
{
    return QSizeF(105 * text.size(), 225);
}

Labels::Marks marksOf(Function function, qint16 angle, Labels::Readings readings = {})
{
    return Labels::marks(function, angle, readings, fixedBox);
}

bool hasDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void positions_data();
    void positions();
    void axisMarks_data();
    void axisMarks();
    void axisNumberLeavesTheArm();
    void uprightTangentHasNoT();
    void turnText_data();
    void turnText();
    void arc_data();
    void arc();
    void coordinates_data();
    void coordinates();
    void noNumberWhileHidden();
    void topLeft_data();
    void topLeft();
};

void TestLabels::positions_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("anchor");
    const int leftBottom = Qt::AlignLeft | Qt::AlignBottom;
    const int leftTop = Qt::AlignLeft | Qt::AlignTop;
    const int rightBottom = Qt::AlignRight | Qt::AlignBottom;
    const int rightTop = Qt::AlignRight | Qt::AlignTop;
    const int leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
    const auto S = Function::Sine;
    const auto C = Function::Cosine;
    const auto T = Function::Tangent;
    // P just outside the circle, 8° ahead of the arm, its box outward.
    QTest::newRow("sine I: P") << S << 30 << "P" << QPointF(1805, -1410) << leftBottom;
    QTest::newRow("sine II: P") << S << 150 << "P" << QPointF(-2123, -858) << rightBottom;
    QTest::newRow("sine III: P") << S << 210 << "P" << QPointF(-1805, 1410) << rightTop;
    QTest::newRow("sine IV: P") << S << -30 << "P" << QPointF(2123, 858) << leftTop;
    // The sine's name across the y axis from P, just above the blue line.
    QTest::newRow("sine I: foot") << S << 30 << "sin θ" << QPointF(-60, -1120) << rightBottom;
    QTest::newRow("sine II: foot") << S << 150 << "sin θ" << QPointF(60, -1120) << leftBottom;
    QTest::newRow("sine III: foot") << S << 210 << "sin θ" << QPointF(60, 1080) << leftBottom;
    QTest::newRow("sine IV: foot") << S << -30 << "sin θ" << QPointF(-60, 1080) << rightBottom;
    // The cosine's name across the x axis from P, inside the foot; by O, outside it.
    QTest::newRow("cosine I: foot") << C << 30 << "cos θ" << QPointF(1865, 40) << rightTop;
    QTest::newRow("cosine II: foot") << C << 150 << "cos θ" << QPointF(-1865, 40) << leftTop;
    QTest::newRow("cosine III: foot") << C << 240 << "cos θ" << QPointF(-1060, -40) << leftBottom;
    QTest::newRow("cosine IV: foot") << C << 300 << "cos θ" << QPointF(1060, -40) << rightBottom;
    QTest::newRow("cosine upright: foot by O") << C << 90 << "cos θ" << QPointF(40, 40) << leftTop;
    QTest::newRow("cosine I: P") << C << 30 << "P" << QPointF(1805, -1410) << leftBottom;
    // The tangent: T right of the arm's end at T's height, tan θ left of the y axis above the
    // blue line, P on the dotted circle.
    QTest::newRow("tangent I: T") << T << 30 << "T" << QPointF(960, -433) << leftMiddle;
    QTest::newRow("tangent I: tan") << T << 30 << "tan θ" << QPointF(-60, -453) << rightBottom;
    QTest::newRow("tangent II: T") << T << 135 << "T" << QPointF(960, 750) << leftMiddle;
    QTest::newRow("tangent II: tan") << T << 135 << "tan θ" << QPointF(-60, 730) << rightBottom;
    // Ahead of the arm the tangent's arm, which runs on to 1.2 units, would cross P's box: so P
    // stands behind it.
    QTest::newRow("tangent II: P") << T << 135 << "P" << QPointF(-506, -671) << rightBottom;
    QTest::newRow("tangent III: T") << T << -120 << "T" << QPointF(960, -1299) << leftMiddle;
    QTest::newRow("tangent III: P") << T << -120 << "P" << QPointF(-315, 779) << rightTop;
    QTest::newRow("tangent IV: T") << T << -30 << "T" << QPointF(960, 433) << leftMiddle;
    // At 45° the blue line at T's height runs through both places by the arm: P goes round.
    QTest::newRow("tangent I: P") << T << 45 << "P" << QPointF(273, -794) << leftBottom;
    QTest::newRow("tangent: A") << T << 30 << "A" << QPointF(790, 40) << leftTop;
    // θ outside its arc, at the middle of the last turn's part where the arm leaves room, as at
    // 60°; within 30° there is none so near O, and it stands farther out, still inside the angle.
    QTest::newRow("sine: θ") << S << 60 << "θ" << QPointF(381, -220) << leftBottom;
    QTest::newRow("sine, narrow: θ") << S << 30 << "θ" << QPointF(588, -46) << leftBottom;
    QTest::newRow("sine clockwise: θ") << S << -30 << "θ" << QPointF(588, 46) << leftTop;
    QTest::newRow("sine beyond a turn: θ")
        << S << 390 << QStringLiteral("θ = 30° + 360°") << QPointF(588, -46) << leftBottom;
    // Round a whole circle the arm lies on the x axis: at 45°, outside the arc.
    QTest::newRow("sine whole turns: θ")
        << S << 720 << QStringLiteral("θ = 360° × 2") << QPointF(311, -311) << leftBottom;
    QTest::newRow("O") << S << 30 << "O" << QPointF(-40, 40) << rightTop;
    QTest::newRow("coordinates") << C << 200 << "P(cos θ, sin θ)" << QPointF(-2800, -3250)
                                 << leftTop;
}

void TestLabels::positions()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(QString, text);
    QFETCH(QPointF, at);
    QFETCH(int, anchor);
    const std::optional<Labels::Text> found =
        only(marksOf(function, qint16(angle)), text);
    QVERIFY(found);
    QCOMPARE(found->at, at);
    QCOMPARE(int(found->anchor), anchor);
}

void TestLabels::axisMarks_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<QList<QPointF>>("ones"); // x axis's 1, then the y axis's
    QTest::addColumn<QList<QPointF>>("minusOnes");
    QTest::newRow("sine") << Function::Sine << QList<QPointF>{{2240, 40}, {50, -2220}}
                          << QList<QPointF>{{-2240, 40}, {50, 2220}};
    QTest::newRow("cosine") << Function::Cosine << QList<QPointF>{{2240, 40}, {50, -2220}}
                            << QList<QPointF>{{-2240, 40}, {50, 2220}};
    // 1 stands left of x = 1, where A stands.
    QTest::newRow("tangent") << Function::Tangent << QList<QPointF>{{710, 40}, {50, -770}}
                             << QList<QPointF>{{-790, 40}, {50, 770}};
}

void TestLabels::axisMarks()
{
    QFETCH(Function, function);
    QFETCH(QList<QPointF>, ones);
    QFETCH(QList<QPointF>, minusOnes);
    // The same marks at every angle where nothing else comes near them.
    for (const int angle : {0, 45, 120, 200, 315}) {
        QList<QPointF> foundOnes;
        QList<QPointF> foundMinusOnes;
        for (const Labels::Text &text : marksOf(function, qint16(angle)).texts) {
            if (text.text == QLatin1String("1"))
                foundOnes << text.at;
            else if (text.text == kMinus + QLatin1String("1"))
                foundMinusOnes << text.at;
        }
        QCOMPARE(foundOnes, ones);
        QCOMPARE(foundMinusOnes, minusOnes);
    }
}

void TestLabels::axisNumberLeavesTheArm()
{
    // At 100° the tangent's arm runs on through O, steeply down to the right, across the y
    // axis's −1: it crosses to the left of the axis, and the 1 above stays.
    const auto at = [](int angle, const QString &text) {
        QList<QPointF> found;
        for (const Labels::Text &each : marksOf(Function::Tangent, qint16(angle)).texts) {
            if (each.text == text && std::abs(each.at.y()) > 100)
                found << each.at;
        }
        return found;
    };
    QCOMPARE(at(100, kMinus + QLatin1String("1")), QList<QPointF>{QPointF(-50, 770)});
    QCOMPARE(at(100, QStringLiteral("1")), QList<QPointF>{QPointF(50, -770)});
    // At 260° the arm's dotted run goes up through the 1, which crosses in the same way.
    QCOMPARE(at(260, QStringLiteral("1")), QList<QPointF>{QPointF(-50, -770)});
}

void TestLabels::uprightTangentHasNoT()
{
    for (const int angle : {90, 270, -90, 450}) {
        const Labels::Marks marks = marksOf(Function::Tangent, qint16(angle));
        QVERIFY(!only(marks, QStringLiteral("T")));
        QVERIFY(!only(marks, QStringLiteral("tan θ")));
        QVERIFY(only(marks, QStringLiteral("A")));
        QVERIFY(only(marks, QStringLiteral("P")));
    }
}

void TestLabels::turnText_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "θ";
    QTest::newRow("within a turn") << 359 << "θ";
    QTest::newRow("within a turn, clockwise") << -359 << "θ";
    // As the textbook writes a general angle: the part within the turn, then the turns.
    QTest::newRow("one turn") << 360 << "θ = 360°";
    QTest::newRow("one turn and 30") << 390 << "θ = 30° + 360°";
    QTest::newRow("two turns and 30") << 750 << "θ = 30° + 360° × 2";
    QTest::newRow("two turns") << 720 << "θ = 360° × 2";
    QTest::newRow("one turn clockwise") << -360 << "θ = \u2212360°";
    QTest::newRow("one turn and 30 clockwise") << -390 << "θ = \u221230° \u2212 360°";
    QTest::newRow("two turns and 30 clockwise") << -750 << "θ = \u221230° \u2212 360° × 2";
    QTest::newRow("highest") << 32767 << "θ = 7° + 360° × 91";
    QTest::newRow("lowest") << -32768 << "θ = \u22128° \u2212 360° × 91";
}

void TestLabels::turnText()
{
    QFETCH(int, angle);
    QFETCH(QString, text);
    QCOMPARE(TurnText::format(qint16(angle)), text);
}

void TestLabels::arc_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("segments");
    QTest::addColumn<QPointF>("end");
    QTest::newRow("none at 0") << Function::Sine << 0 << 0 << QPointF();
    QTest::newRow("30") << Function::Sine << 30 << 6 << QPointF(286, -165);
    QTest::newRow("32: a shorter last step") << Function::Sine << 32 << 7
                                             << QPointF(280, -175);
    QTest::newRow("clockwise") << Function::Cosine << -30 << 6 << QPointF(286, 165);
    QTest::newRow("beyond a turn: the last part") << Function::Sine << 390 << 6
                                                  << QPointF(286, -165);
    QTest::newRow("whole turns: a circle") << Function::Sine << 720 << 72 << QPointF(330, 0);
    QTest::newRow("tangent, clockwise") << Function::Tangent << -120 << 24 << QPointF(-175, 303);
}

void TestLabels::arc()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(int, segments);
    QFETCH(QPointF, end);
    const QList<Labels::Segment> arc = marksOf(function, qint16(angle)).arc;
    QCOMPARE(arc.size(), segments);
    if (arc.isEmpty())
        return;
    const float radius = function == Function::Tangent ? Labels::kTangentArcRadius
                                                        : Labels::kUnitCircleArcRadius;
    // From the positive x axis, a chain without gaps, to the arm.
    QCOMPARE(arc.constFirst().from, QPointF(radius, 0));
    for (qsizetype i = 1; i < arc.size(); ++i)
        QCOMPARE(arc.at(i).from, arc.at(i - 1).to);
    QCOMPARE(arc.constLast().to, end);
}

void TestLabels::coordinates_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QStringList>("lines");
    const QString letters = QStringLiteral("P(cos θ, sin θ)");
    QTest::newRow("hidden") << 30 << false << false << QStringList{letters};
    QTest::newRow("hidden, exact asked") << 30 << false << true << QStringList{letters};
    QTest::newRow("shown") << 30 << true << false << QStringList{letters, "= (0.8660, 0.5000)"};
    QTest::newRow("shown exactly") << 30 << true << true << QStringList{letters, "= (√3/2, 1/2)"};
    QTest::newRow("shown exactly, third quadrant")
        << 210 << true << true << QStringList{letters, "= (\u2212√3/2, \u22121/2)"};
    QTest::newRow("no exact forms at 100")
        << 100 << true << true << QStringList{letters, "= (-0.1736, 0.9848)"};
}

void TestLabels::coordinates()
{
    QFETCH(int, angle);
    QFETCH(bool, shown);
    QFETCH(bool, exact);
    QFETCH(QStringList, lines);
    QCOMPARE(Labels::coordinates(qint16(angle), {shown, exact}), lines);
    // In the area's top-left corner, a line under the other.
    const Labels::Marks marks = marksOf(Function::Sine, qint16(angle), {shown, exact});
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<Labels::Text> line = only(marks, lines.at(i));
        QVERIFY(line);
        QCOMPARE(line->at, QPointF(-2800, -3250 + 255 * i));
    }
}

void TestLabels::noNumberWhileHidden()
{
    // While the values are hidden no mark holds a number, but for the axes' 1 and −1 and the
    // turns, which the angle box shows anyway.
    for (const Function function : kFunctions) {
        for (int angle = -800; angle <= 800; angle += 7) {
            for (const bool exact : {false, true}) {
                const Labels::Marks marks = marksOf(function, qint16(angle), {false, exact});
                for (const Labels::Text &text : marks.texts) {
                    if (text.text == QLatin1String("1") || text.text == kMinus + QLatin1String("1")
                        || text.text == TurnText::format(qint16(angle)))
                        continue;
                    QVERIFY2(!hasDigit(text.text), qPrintable(text.text));
                }
            }
        }
    }
}

void TestLabels::topLeft_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPointF>("corner");
    QTest::newRow("top left") << int(Qt::AlignLeft | Qt::AlignTop) << QPointF(100, 200);
    QTest::newRow("bottom right") << int(Qt::AlignRight | Qt::AlignBottom) << QPointF(-200, -40);
    QTest::newRow("middle left") << int(Qt::AlignLeft | Qt::AlignVCenter) << QPointF(100, 80);
    QTest::newRow("top centre") << int(Qt::AlignHCenter | Qt::AlignTop)
                                         << QPointF(-50, 200);
}

void TestLabels::topLeft()
{
    QFETCH(int, anchor);
    QFETCH(QPointF, corner);
    // A box 300 × 240 twips anchored at (100, 200).
    QCOMPARE(Labels::topLeft(QPointF(100, 200), Qt::Alignment(anchor), QSizeF(300, 240)), corner);
}

QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
