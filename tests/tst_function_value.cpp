/*
 * Checks FunctionValue, the value of sine, cosine or tangent at a whole-degree angle or at a point
 * of a drawn wave, against rows worked out by hand. places() builds a value from each function and
 * angle row and compares whether it is defined, its decimal to four places, its optional exact
 * form, and its text for each Place and Form. A defined value reads the same in Readout, Screen
 * and Answer, while an undefined tangent reads differently in each. wave() repeats the checks
 * through ofWave for a wave's y. undefinedInEnglish() repeats the undefined texts under an
 * EnglishScope, and mayBeShown() ties showing values to the lesson's flag.
 */
#include "lesson/function_value.h"
#include "lesson/lesson.h"
#include "support/english_scope.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

// The one value service: each function at 24 angles (the multiples of 15 with their exact
// forms, the upright angles, negatives, beyond one turn, and angles with no exact form) in
// each place's notation; the drawn wave's y; and the undefined tangent's words in English.
class TestFunctionValue : public QObject
{
    Q_OBJECT

private slots:
    // Data-driven pair: places_data() names one row per function and angle, and places() fetches
    // each row and checks every reading of that one value.
    void places_data();
    void places();
    // The wave's y is a·f(circle) + d, where circle is the circle's angle in degrees as a double
    // rather than a qint16.
    void wave_data();
    void wave();
    void undefinedInEnglish();
    void mayBeShown();
};

namespace {

using Place = FunctionValue::Place;
using Form = FunctionValue::Form;

// decimal: the readout's four places, "××" where undefined; exact: the exact form, empty
// where there is none; spoken: the words a screen reader is given, in the exact form where
// there is one.
void row(const char *name, Function function, int angle, const QString &decimal,
         const QString &exact, const QString &spoken)
{
    // The values are streamed in the order places_data() adds its columns (function, angle,
    // decimal, exact, spoken); any other order makes QTest reject the row's types.
    QTest::newRow(name) << function << angle << decimal << exact << spoken;
}

} // namespace

void TestFunctionValue::places_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("spoken");
    // The decimal column doubles as the definedness marker: "××" there is the only thing places()
    // reads as "undefined".
    row("sin 0", Function::Sine, 0, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    row("cos 0", Function::Cosine, 0, u"1.0000"_qs, u"1"_qs, u"1"_qs);
    row("tan 0", Function::Tangent, 0, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    row("sin 15", Function::Sine, 15, u"0.2588"_qs, u"(√6−√2)/4"_qs, u"4分の ルート6 マイナス ルート2"_qs);
    row("cos 15", Function::Cosine, 15, u"0.9659"_qs, u"(√6+√2)/4"_qs, u"4分の ルート6 プラス ルート2"_qs);
    row("tan 15", Function::Tangent, 15, u"0.2679"_qs, u"2−√3"_qs, u"2 マイナス ルート3"_qs);
    row("sin 30", Function::Sine, 30, u"0.5000"_qs, u"1/2"_qs, u"2分の1"_qs);
    row("cos 30", Function::Cosine, 30, u"0.8660"_qs, u"√3/2"_qs, u"2分のルート3"_qs);
    row("tan 30", Function::Tangent, 30, u"0.5774"_qs, u"√3/3"_qs, u"3分のルート3"_qs);
    row("sin 45", Function::Sine, 45, u"0.7071"_qs, u"√2/2"_qs, u"2分のルート2"_qs);
    row("cos 45", Function::Cosine, 45, u"0.7071"_qs, u"√2/2"_qs, u"2分のルート2"_qs);
    row("tan 45", Function::Tangent, 45, u"1.0000"_qs, u"1"_qs, u"1"_qs);
    row("sin 60", Function::Sine, 60, u"0.8660"_qs, u"√3/2"_qs, u"2分のルート3"_qs);
    row("cos 60", Function::Cosine, 60, u"0.5000"_qs, u"1/2"_qs, u"2分の1"_qs);
    row("tan 60", Function::Tangent, 60, u"1.7321"_qs, u"√3"_qs, u"ルート3"_qs);
    row("sin 75", Function::Sine, 75, u"0.9659"_qs, u"(√6+√2)/4"_qs, u"4分の ルート6 プラス ルート2"_qs);
    row("cos 75", Function::Cosine, 75, u"0.2588"_qs, u"(√6−√2)/4"_qs, u"4分の ルート6 マイナス ルート2"_qs);
    row("tan 75", Function::Tangent, 75, u"3.7321"_qs, u"2+√3"_qs, u"2 プラス ルート3"_qs);
    row("sin 90", Function::Sine, 90, u"1.0000"_qs, u"1"_qs, u"1"_qs);
    row("cos 90", Function::Cosine, 90, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    // An upright tangent: no exact form, so exact is empty and the spoken column holds the
    // undefined words instead of a number.
    row("tan 90", Function::Tangent, 90, u"××"_qs, u""_qs, u"定義されない"_qs);
    row("sin 105", Function::Sine, 105, u"0.9659"_qs, u"(√6+√2)/4"_qs, u"4分の ルート6 プラス ルート2"_qs);
    row("cos 105", Function::Cosine, 105, u"-0.2588"_qs, u"(√2−√6)/4"_qs, u"4分の ルート2 マイナス ルート6"_qs);
    row("tan 105", Function::Tangent, 105, u"-3.7321"_qs, u"−2−√3"_qs, u"マイナス 2 マイナス ルート3"_qs);
    row("sin 135", Function::Sine, 135, u"0.7071"_qs, u"√2/2"_qs, u"2分のルート2"_qs);
    row("cos 135", Function::Cosine, 135, u"-0.7071"_qs, u"−√2/2"_qs, u"マイナス 2分のルート2"_qs);
    row("tan 135", Function::Tangent, 135, u"-1.0000"_qs, u"−1"_qs, u"マイナス 1"_qs);
    row("sin 150", Function::Sine, 150, u"0.5000"_qs, u"1/2"_qs, u"2分の1"_qs);
    row("cos 150", Function::Cosine, 150, u"-0.8660"_qs, u"−√3/2"_qs, u"マイナス 2分のルート3"_qs);
    row("tan 150", Function::Tangent, 150, u"-0.5774"_qs, u"−√3/3"_qs, u"マイナス 3分のルート3"_qs);
    row("sin 180", Function::Sine, 180, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    row("cos 180", Function::Cosine, 180, u"-1.0000"_qs, u"−1"_qs, u"マイナス 1"_qs);
    row("tan 180", Function::Tangent, 180, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    row("sin 210", Function::Sine, 210, u"-0.5000"_qs, u"−1/2"_qs, u"マイナス 2分の1"_qs);
    row("cos 210", Function::Cosine, 210, u"-0.8660"_qs, u"−√3/2"_qs, u"マイナス 2分のルート3"_qs);
    row("tan 210", Function::Tangent, 210, u"0.5774"_qs, u"√3/3"_qs, u"3分のルート3"_qs);
    row("sin 240", Function::Sine, 240, u"-0.8660"_qs, u"−√3/2"_qs, u"マイナス 2分のルート3"_qs);
    row("cos 240", Function::Cosine, 240, u"-0.5000"_qs, u"−1/2"_qs, u"マイナス 2分の1"_qs);
    row("tan 240", Function::Tangent, 240, u"1.7321"_qs, u"√3"_qs, u"ルート3"_qs);
    row("sin 270", Function::Sine, 270, u"-1.0000"_qs, u"−1"_qs, u"マイナス 1"_qs);
    row("cos 270", Function::Cosine, 270, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    row("tan 270", Function::Tangent, 270, u"××"_qs, u""_qs, u"定義されない"_qs);
    row("sin 315", Function::Sine, 315, u"-0.7071"_qs, u"−√2/2"_qs, u"マイナス 2分のルート2"_qs);
    row("cos 315", Function::Cosine, 315, u"0.7071"_qs, u"√2/2"_qs, u"2分のルート2"_qs);
    row("tan 315", Function::Tangent, 315, u"-1.0000"_qs, u"−1"_qs, u"マイナス 1"_qs);
    row("sin 345", Function::Sine, 345, u"-0.2588"_qs, u"(√2−√6)/4"_qs, u"4分の ルート2 マイナス ルート6"_qs);
    row("cos 345", Function::Cosine, 345, u"0.9659"_qs, u"(√6+√2)/4"_qs, u"4分の ルート6 プラス ルート2"_qs);
    row("tan 345", Function::Tangent, 345, u"-0.2679"_qs, u"−2+√3"_qs, u"マイナス 2 プラス ルート3"_qs);
    row("sin 360", Function::Sine, 360, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    row("cos 360", Function::Cosine, 360, u"1.0000"_qs, u"1"_qs, u"1"_qs);
    row("tan 360", Function::Tangent, 360, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    // Beyond one turn: 390 = 360 + 30, so these rows repeat the 30° rows exactly.
    row("sin 390", Function::Sine, 390, u"0.5000"_qs, u"1/2"_qs, u"2分の1"_qs);
    row("cos 390", Function::Cosine, 390, u"0.8660"_qs, u"√3/2"_qs, u"2分のルート3"_qs);
    row("tan 390", Function::Tangent, 390, u"0.5774"_qs, u"√3/3"_qs, u"3分のルート3"_qs);
    row("sin 450", Function::Sine, 450, u"1.0000"_qs, u"1"_qs, u"1"_qs);
    row("cos 450", Function::Cosine, 450, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    row("tan 450", Function::Tangent, 450, u"××"_qs, u""_qs, u"定義されない"_qs);
    // 1000 = 2·360 + 280, so sin 1000 = sin 280 = −sin 80 ≈ −0.9848, cos = cos 80 ≈ 0.1736 and tan
    // ≈ −5.6713. There is no exact form, so the spoken text is the decimal with its sign said as a
    // word.
    row("sin 1000", Function::Sine, 1000, u"-0.9848"_qs, u""_qs, u"マイナス 0.9848"_qs);
    row("cos 1000", Function::Cosine, 1000, u"0.1736"_qs, u""_qs, u"0.1736"_qs);
    row("tan 1000", Function::Tangent, 1000, u"-5.6713"_qs, u""_qs, u"マイナス 5.6713"_qs);
    // Negative angles behave as their positive turn: −30 reads as 330, so sine and tangent change
    // sign and cosine does not.
    row("sin -30", Function::Sine, -30, u"-0.5000"_qs, u"−1/2"_qs, u"マイナス 2分の1"_qs);
    row("cos -30", Function::Cosine, -30, u"0.8660"_qs, u"√3/2"_qs, u"2分のルート3"_qs);
    row("tan -30", Function::Tangent, -30, u"-0.5774"_qs, u"−√3/3"_qs, u"マイナス 3分のルート3"_qs);
    row("sin -90", Function::Sine, -90, u"-1.0000"_qs, u"−1"_qs, u"マイナス 1"_qs);
    row("cos -90", Function::Cosine, -90, u"0.0000"_qs, u"0"_qs, u"0"_qs);
    row("tan -90", Function::Tangent, -90, u"××"_qs, u""_qs, u"定義されない"_qs);
    // −165 is 195 in one turn, so sin = −sin 15 = −(√6−√2)/4, which the row writes as (√2−√6)/4.
    row("sin -165", Function::Sine, -165, u"-0.2588"_qs, u"(√2−√6)/4"_qs, u"4分の ルート2 マイナス ルート6"_qs);
    row("cos -165", Function::Cosine, -165, u"-0.9659"_qs, u"−(√6+√2)/4"_qs,
        u"マイナス 4分の ルート6 プラス ルート2"_qs);
    row("tan -165", Function::Tangent, -165, u"0.2679"_qs, u"2−√3"_qs, u"2 マイナス ルート3"_qs);
    // 31 is not a multiple of 15, so the rows expect no exact form, and both the exact text and
    // the spoken text fall back to the decimal.
    row("sin 31", Function::Sine, 31, u"0.5150"_qs, u""_qs, u"0.5150"_qs);
    row("cos 31", Function::Cosine, 31, u"0.8572"_qs, u""_qs, u"0.8572"_qs);
    row("tan 31", Function::Tangent, 31, u"0.6009"_qs, u""_qs, u"0.6009"_qs);
}

void TestFunctionValue::places()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(QString, decimal);
    QFETCH(QString, exact);
    QFETCH(QString, spoken);
    // The angle goes in as a qint16, the type every FunctionValue constructor and query in this
    // file takes.
    const FunctionValue value(function, qint16(angle));
    const bool defined = decimal != u"××"_qs;
    // The instance's isDefined and the static isDefined(function, angle) must agree, so code that
    // asks either one sees the same answer.
    QCOMPARE(value.isDefined(), defined);
    QCOMPARE(FunctionValue::isDefined(function, qint16(angle)), defined);
    // exact() is an optional; value_or(QString()) turns "no exact form" into the empty string that
    // the rows use for it.
    QCOMPARE(value.exact().value_or(QString()), exact);
    // Form::Exact falls back to the decimal where there is no exact form. For example, sin 31
    // gives "0.5150" in both forms.
    const QString exactOrDecimal = exact.isEmpty() ? decimal : exact;
    if (defined) {
        // Four places, never "-0.0000".
        QString rounded = QString::number(value.decimal(), 'f', 4);
        if (rounded == u"-0.0000"_qs)
            rounded.remove(0, 1);
        QCOMPARE(rounded, decimal);
        // For a defined value, all three of these places show identical text, so one expected
        // string serves them all.
        for (const Place place : {Place::Readout, Place::Screen, Place::Answer}) {
            QCOMPARE(value.text(place, Form::Decimal), decimal);
            QCOMPARE(value.text(place, Form::Exact), exactOrDecimal);
        }
    } else {
        // An undefined value's decimal is NaN rather than an infinity or a huge finite number.
        QVERIFY(std::isnan(value.decimal()));
        // Only the readout keeps its crosses; the worksheet its 「なし」.
        for (const Form form : {Form::Decimal, Form::Exact}) {
            QCOMPARE(value.text(Place::Readout, form), u"××"_qs);
            QCOMPARE(value.text(Place::Screen, form), u"定義されない"_qs);
            QCOMPARE(value.text(Place::Answer, form), u"なし"_qs);
        }
    }
    // Checked for every row, defined or not: spoken(Form::Exact) and the Speech place must give
    // the same words.
    QCOMPARE(value.spoken(Form::Exact), spoken);
    QCOMPARE(value.text(Place::Speech, Form::Exact), spoken);
}

// Columns: circle is the circle's angle in degrees, a scales the function's value, and d is added
// to it. The rows expect y = a·f(circle) + d.
void TestFunctionValue::wave_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<double>("circle");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("d");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("exact");
    constexpr double pi = std::numbers::pi;
    // y = 2 sin(2θ − π/3) + 1 at θ = 30°: the circle's angle 0, reached through radians.
    QTest::newRow("2 sin(2θ − π/3) + 1 at 30°")
        << Function::Sine << 2 * 30.0 + (-pi / 3) * (180.0 / pi) << 2.0 << 1.0 << "1.0000"
        << "1";
    // 2·sin 60 + 1 = 2·(√3/2) + 1 = 1 + √3 ≈ 2.7321.
    QTest::newRow("2 sin u + 1 at 60°") << Function::Sine << 60.0 << 2.0 << 1.0 << "2.7321"
                                        << "1+√3";
    // (1/2)·cos 45 = (1/2)·(√2/2) = √2/4 ≈ 0.3536.
    QTest::newRow("(1/2) cos u at 45°") << Function::Cosine << 45.0 << 0.5 << 0.0 << "0.3536"
                                        << "√2/4";
    QTest::newRow("−sin u at 15°") << Function::Sine << 15.0 << -1.0 << 0.0 << "-0.2588"
                                   << "(√2−√6)/4";
    // 2·(√6−√2)/4 + 1 = (√6−√2)/2 + 1 = (2+√6−√2)/2 ≈ 1.5176, so the exact form keeps a single
    // denominator.
    QTest::newRow("2 sin u + 1 at 15°") << Function::Sine << 15.0 << 2.0 << 1.0 << "1.5176"
                                        << "(2+√6−√2)/2";
    // −2·(√3/2) − 1 = −1 − √3 ≈ −2.7321.
    QTest::newRow("−2 cos u − 1 at 30°") << Function::Cosine << 30.0 << -2.0 << -1.0
                                         << "-2.7321" << "−1−√3";
    // (1/3)·√3 − 1/2 = √3/3 − 1/2 = (−3+2√3)/6 ≈ 0.0774.
    QTest::newRow("(1/3) tan u − 1/2 at 60°") << Function::Tangent << 60.0 << 1.0 / 3 << -0.5
                                              << "0.0774" << "(−3+2√3)/6";
    // 2·(1/2) − 1 = 0: the exact form collapses to "0" rather than a sum of terms.
    QTest::newRow("a cancelling d") << Function::Sine << 30.0 << 2.0 << -1.0 << "0.0000" << "0";
    // No exact form: a decimal a, a circle's angle off the multiples of 15, a tiny a.
    QTest::newRow("a decimal") << Function::Sine << 30.0 << 0.35 << 0.0 << "0.1750" << "";
    QTest::newRow("angle off 15") << Function::Sine << 31.0 << 2.0 << 1.0 << "2.0301" << "";
    // 0.00001·sin 90 rounds to "0.0000", yet the row expects no exact form.
    QTest::newRow("a tiny") << Function::Sine << 90.0 << 0.00001 << 0.0 << "0.0000" << "";
    // Beyond a turn, and negative.
    QTest::newRow("3 cos u at 780°") << Function::Cosine << 780.0 << 3.0 << 0.0 << "1.5000"
                                     << "3/2";
    // tan(−45) = −1, plus 2 gives 1.
    QTest::newRow("tan u + 2 at −45°") << Function::Tangent << -45.0 << 1.0 << 2.0 << "1.0000"
                                       << "1";
}

void TestFunctionValue::wave()
{
    QFETCH(Function, function);
    QFETCH(double, circle);
    QFETCH(double, a);
    QFETCH(double, d);
    QFETCH(QString, decimal);
    QFETCH(QString, exact);
    const FunctionValue y = FunctionValue::ofWave(function, circle, a, d);
    // Every wave row is defined, so the undefined branch of places() has no counterpart here.
    QVERIFY(y.isDefined());
    QCOMPARE(y.text(Place::Screen, Form::Decimal), decimal);
    QCOMPARE(y.exact().value_or(QString()), exact);
    // The same fallback rule as for whole-degree values: without an exact form, the Exact text is
    // the decimal.
    QCOMPARE(y.text(Place::Screen, Form::Exact), exact.isEmpty() ? decimal : exact);
}

void TestFunctionValue::undefinedInEnglish()
{
    // The scope is held to the end of the slot; installed() must be true, or every English
    // comparison below would test the untranslated text.
    const EnglishScope english;
    QVERIFY(english.installed());
    // Upright angles, including a negative one and one past a turn. The readout keeps its crosses
    // in English, and only Screen, Answer and speech take the translated word.
    for (const int angle : {90, -90, 270, 450}) {
        const FunctionValue value(Function::Tangent, qint16(angle));
        QCOMPARE(value.text(Place::Readout, Form::Exact), u"××"_qs);
        QCOMPARE(value.text(Place::Screen, Form::Exact), u"undefined"_qs);
        QCOMPARE(value.text(Place::Answer, Form::Exact), u"undefined"_qs);
        QCOMPARE(value.spoken(), u"undefined"_qs);
    }
    // The wave's tangent is undefined where its circle's angle is upright, also through
    // radians: tan(θ + π/2) at 0°.
    constexpr double pi = std::numbers::pi;
    // (π/2)·(180/π) reaches ofWave as 90 only up to floating-point rounding, and the value must
    // still be treated as undefined.
    const FunctionValue y = FunctionValue::ofWave(Function::Tangent, (pi / 2) * (180.0 / pi), 2, 1);
    QVERIFY(!y.isDefined());
    QCOMPARE(y.text(Place::Screen), u"undefined"_qs);
}

void TestFunctionValue::mayBeShown()
{
    // A fresh Lesson does not show values, and mayBeShown() follows setValuesShown() from then on.
    Lesson lesson;
    QVERIFY(!FunctionValue::mayBeShown(lesson));
    lesson.setValuesShown(true);
    QVERIFY(FunctionValue::mayBeShown(lesson));
}

QTEST_GUILESS_MAIN(TestFunctionValue)
#include "tst_function_value.moc"
