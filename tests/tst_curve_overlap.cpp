/*
 * Tests CurveOverlap in two ways. same() gets pairs of KeptCurve, each built from a function and
 * the four wave parameters, and must give the expected answer in both argument orders. note() gets
 * a GraphOptions holding the current wave, the functions drawn alongside, the unshifted flag and
 * the kept curves; it must return the expected sentence or an empty string, and lyingUnder must
 * agree on whether anything was found. A last test repeats one case inside an EnglishScope to
 * check the English wording.
 */
#include "plot/curve_overlap.h"
#include "plot/graph_picture.h"
#include "support/english_scope.h"

#include <QTest>

#include <numbers>

// Registered so that QTest data columns and QFETCH can carry these types, including the
// QList<Function> and QList<KeptCurve> columns below.
Q_DECLARE_METATYPE(Function)
Q_DECLARE_METATYPE(Wave)
Q_DECLARE_METATYPE(KeptCurve)

// Two curves y = a·f(bθ + c) + d that are one, told from their parameters: the identities of
// the textbook hold and their near misses do not; and the note the figure writes when the drawn
// curve lies on another one.
class TestCurveOverlap : public QObject
{
    Q_OBJECT

private slots:
    void same_data();
    void same();
    void note_data();
    void note();
    void noteInEnglish();
};

namespace {

// The shifts in the rows are written as multiples of this constant, such as π/2, 2π and −4π, so
// each row's name reads the same as its data.
constexpr double kPi = std::numbers::pi;

// The arguments follow the order of the class comment's formula, so curve(kSin, 1, 1, kPi / 2) is
// sin(θ + π/2) and curve(kCos, -1) is −cos θ. The defaults leave the plain curve y = f(θ).
KeptCurve curve(Function function, double a = 1, double b = 1, double c = 0, double d = 0)
{
    return {function, Wave{a, b, c, d}};
}

constexpr Function kSin = Function::Sine;
constexpr Function kCos = Function::Cosine;
constexpr Function kTan = Function::Tangent;

} // namespace

void TestCurveOverlap::same_data()
{
    QTest::addColumn<KeptCurve>("first");
    QTest::addColumn<KeptCurve>("second");
    QTest::addColumn<bool>("same");

    // Most identities are paired with a near miss that changes one parameter. sin(θ − π/2) is the
    // same as −cos θ but not as cos θ, so a same() that ignored the sign of a would fail one of
    // the two rows. Other pairs differ only in b, only in a or only in d.
    QTest::newRow("sin(θ + π/2) = cos θ") << curve(kSin, 1, 1, kPi / 2) << curve(kCos) << true;
    QTest::newRow("sin θ ≠ cos θ") << curve(kSin) << curve(kCos) << false;
    QTest::newRow("sin(θ − π/2) = −cos θ") << curve(kSin, 1, 1, -kPi / 2) << curve(kCos, -1)
                                           << true;
    QTest::newRow("sin(θ − π/2) ≠ cos θ") << curve(kSin, 1, 1, -kPi / 2) << curve(kCos) << false;
    QTest::newRow("−sin θ = sin(θ + π)") << curve(kSin, -1) << curve(kSin, 1, 1, kPi) << true;
    QTest::newRow("sin(−θ) = −sin θ") << curve(kSin, 1, -1) << curve(kSin, -1) << true;
    QTest::newRow("cos(−θ) = cos θ") << curve(kCos, 1, -1) << curve(kCos) << true;
    // A shift by a whole turn in either direction counts as the same curve. A shift by π does not
    // for sine, but it does for tangent further down, where π is the period.
    QTest::newRow("sin(θ + 2π) = sin θ") << curve(kSin, 1, 1, 2 * kPi) << curve(kSin) << true;
    QTest::newRow("sin(θ − 4π) = sin θ") << curve(kSin, 1, 1, -4 * kPi) << curve(kSin) << true;
    QTest::newRow("sin(θ + π) ≠ sin θ") << curve(kSin, 1, 1, kPi) << curve(kSin) << false;
    QTest::newRow("sin(θ + π/3) = cos(θ − π/6)")
        << curve(kSin, 1, 1, kPi / 3) << curve(kCos, 1, 1, -kPi / 6) << true;
    QTest::newRow("sin(2θ + π/2) = cos 2θ") << curve(kSin, 1, 2, kPi / 2) << curve(kCos, 1, 2)
                                           << true;
    QTest::newRow("sin(2θ + π/2) ≠ cos θ") << curve(kSin, 1, 2, kPi / 2) << curve(kCos) << false;
    QTest::newRow("2 sin(θ + π/2) ≠ cos θ") << curve(kSin, 2, 1, kPi / 2) << curve(kCos) << false;
    QTest::newRow("sin(θ + π/2) + 1 = cos θ + 1")
        << curve(kSin, 1, 1, kPi / 2, 1) << curve(kCos, 1, 1, 0, 1) << true;
    QTest::newRow("sin(θ + π/2) + 1 ≠ cos θ") << curve(kSin, 1, 1, kPi / 2, 1) << curve(kCos)
                                              << false;
    QTest::newRow("(1/2) cos(θ/2 − π/3) = (1/2) sin(θ/2 + π/6)")
        << curve(kCos, 0.5, 0.5, -kPi / 3) << curve(kSin, 0.5, 0.5, kPi / 6) << true;
    QTest::newRow("tan(θ + π) = tan θ") << curve(kTan, 1, 1, kPi) << curve(kTan) << true;
    // For tangent, a quarter-turn shift is not the same curve, and neither is the sign flip −tan
    // θ. A curve of a different function never matches, even with all parameters equal.
    QTest::newRow("tan(θ + π/2) ≠ tan θ") << curve(kTan, 1, 1, kPi / 2) << curve(kTan) << false;
    QTest::newRow("tan(−θ) = −tan θ") << curve(kTan, 1, -1) << curve(kTan, -1) << true;
    QTest::newRow("−tan θ ≠ tan θ") << curve(kTan, -1) << curve(kTan) << false;
    QTest::newRow("tan θ ≠ sin θ") << curve(kTan) << curve(kSin) << false;
}

void TestCurveOverlap::same()
{
    QFETCH(KeptCurve, first);
    QFETCH(KeptCurve, second);
    QFETCH(bool, same);
    // Both orders are checked, so same() must be symmetric for every row.
    QCOMPARE(CurveOverlap::same(first, second), same);
    QCOMPARE(CurveOverlap::same(second, first), same);
}

void TestCurveOverlap::note_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<Wave>("wave");
    QTest::addColumn<QList<Function>>("alongside");
    QTest::addColumn<bool>("unshifted");
    QTest::addColumn<QList<KeptCurve>>("kept");
    QTest::addColumn<QString>("note");

    // By the first row of same_data, this wave applied to sine is the curve cos θ.
    const Wave quarter{1, 1, kPi / 2, 0};
    QTest::newRow("on the plain cosine beside it")
        << kSin << quarter << QList<Function>{kCos} << true << QList<KeptCurve>{}
        << "y = sin(θ + π/2) は y = cos θ と重なる";
    // Same inputs as the row above except unshifted is false. A plain cosine drawn alongside
    // therefore counts only while unshifted is true.
    QTest::newRow("the cosine moved with it: not on it")
        << kSin << quarter << QList<Function>{kCos} << false << QList<KeptCurve>{} << "";
    QTest::newRow("moved by π/3: not on it")
        << kSin << Wave{1, 1, kPi / 3, 0} << QList<Function>{kCos} << true << QList<KeptCurve>{}
        << "";
    QTest::newRow("on a kept cosine")
        << kSin << quarter << QList<Function>{} << false << QList<KeptCurve>{curve(kCos)}
        << "y = sin(θ + π/2) は y = cos θ と重なる";
    // The search runs past a kept curve that does not match: 2 sin θ differs in amplitude, then
    // sin θ matches, and the note names the curve that matched.
    QTest::newRow("the cosine on a kept sine")
        << kCos << Wave{1, 1, -kPi / 2, 0} << QList<Function>{} << false
        << QList<KeptCurve>{curve(kSin, 2), curve(kSin)}
        << "y = cos(θ − π/2) は y = sin θ と重なる";
    // With nothing alongside and nothing kept, a curve shifted by a whole turn is still reported
    // against its own plain curve.
    QTest::newRow("a whole turn on: on its own plain curve")
        << kSin << Wave{1, 1, 2 * kPi, 0} << QList<Function>{} << false << QList<KeptCurve>{}
        << "y = sin(θ + 2π) は y = sin θ と重なる";
    // A kept curve equal to the current one gives no note.
    QTest::newRow("kept as it is written now: nothing new")
        << kSin << Wave{2, 1, 0, 0} << QList<Function>{} << false
        << QList<KeptCurve>{curve(kSin, 2)} << "";
    QTest::newRow("the plain curve alone") << kSin << Wave{} << QList<Function>{} << false
                                           << QList<KeptCurve>{} << "";
}

void TestCurveOverlap::note()
{
    QFETCH(Function, function);
    QFETCH(Wave, wave);
    QFETCH(QList<Function>, alongside);
    QFETCH(bool, unshifted);
    QFETCH(QList<KeptCurve>, kept);
    QFETCH(QString, note);
    GraphOptions options;
    options.wave = wave;
    options.alongside = alongside;
    options.unshifted = unshifted;
    options.kept = kept;
    QCOMPARE(CurveOverlap::note(function, options), note);
    // Ties the optional from lyingUnder to the note: it holds a value exactly in the rows where a
    // sentence is expected.
    QCOMPARE(CurveOverlap::lyingUnder(function, options).has_value(), !note.isEmpty());
}

void TestCurveOverlap::noteInEnglish()
{
    GraphOptions options;
    options.wave = Wave{1, 1, kPi / 2, 0};
    options.alongside = {kCos};
    options.unshifted = true;
    // installed() is checked before the comparison, so a catalogue that failed to load shows up
    // here rather than as a mismatch against the Japanese sentence.
    const EnglishScope inEnglish;
    QVERIFY(inEnglish.installed());
    QCOMPARE(CurveOverlap::note(kSin, options),
             QStringLiteral("y = sin(θ + π/2) lies on y = cos θ"));
}

// Only plain values are compared here, so the tests run under a QCoreApplication with no widgets.
QTEST_GUILESS_MAIN(TestCurveOverlap)
#include "tst_curve_overlap.moc"
