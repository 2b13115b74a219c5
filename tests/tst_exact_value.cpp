/*
 * Checks ExactValue::forms, the exact sine, cosine and tangent texts at multiples of 15 degrees,
 * against expected strings and numerically. A small recursive-descent Evaluator turns each form
 * back into a double. agreesWithTheReadout compares that double with std::sin, cos and tan at
 * AngleMath::radians of the same qint16 angle after both pass through formatValue. The evaluator
 * is tested first on its own, so its faults are not taken for wrong forms.
 */
#include "trig/exact_value.h"
#include "trig/angle_math.h"
#include "trig/value_format.h"

#include <QTest>

#include <cmath>

namespace {

// A small evaluator of the exact forms, apart from the table: whole numbers, "√n", brackets,
// "/n" after a term, "+" and "−" (U+2212) between terms and before the first.
class Evaluator
{
public:
    // Reads a copy of the text left to right, with m_at as the position.
    explicit Evaluator(const QString &text) : m_text(text) {}

    // NaN when the text is not a form the evaluator knows.
    double value()
    {
        // A NaN from a missing digit or bracket carries through the arithmetic, and unread text
        // also gives NaN, so the undefined tangent marker, which has no digits, evaluates to NaN.
        const double result = expression();
        return m_at == m_text.size() ? result : NAN;
    }

private:
    bool take(char16_t c)
    {
        // Consumes one expected character and leaves the position alone on a mismatch.
        if (m_at < m_text.size() && m_text[m_at] == QChar(c)) {
            ++m_at;
            return true;
        }
        return false;
    }

    double integer()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text[m_at].isDigit())
            ++m_at;
        // An empty run of digits gives NaN.
        return m_at > start ? m_text.mid(start, m_at - start).toDouble() : NAN;
    }

    double primary()
    {
        // A root takes only a digit run, so √ before a bracket gives NaN.
        if (take(u'√'))
            return std::sqrt(integer());
        if (take(u'(')) {
            const double inner = expression();
            return take(u')') ? inner : NAN;
        }
        return integer();
    }

    double term()
    {
        // A leading minus and a trailing /n belong only to the first term: −(√9+√1)/8 is −(4/8) =
        // −0.5.
        const bool negative = take(u'−');
        double result = primary();
        if (take(u'/'))
            result /= integer();
        return negative ? -result : result;
    }

    double expression()
    {
        double result = term();
        for (;;) {
            // Later terms are read by primary, with no /n of their own, so text like 1+√2/2 stops
            // at the slash and value() returns NaN.
            if (take(u'+'))
                result += primary();
            else if (take(u'−'))
                result -= primary();
            else
                return result;
        }
    }

    QString m_text;
    qsizetype m_at = 0;
};

double evaluate(const QString &form)
{
    return Evaluator(form).value();
}

} // namespace

class TestExactValue : public QObject
{
    Q_OBJECT

private slots:
    void evaluator_data();
    void evaluator();
    void forms_data();
    void forms();
    void notAMultipleOf15_data();
    void notAMultipleOf15();
    void agreesWithTheReadout_data();
    void agreesWithTheReadout();
};

void TestExactValue::evaluator_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "1" << 1.0;
    QTest::newRow("negative fraction") << "−1/2" << -0.5;
    QTest::newRow("root over") << "√4/8" << 0.25;
    QTest::newRow("difference") << "2−√4" << 0.0;
    QTest::newRow("negative then sum") << "−2+√9" << 1.0;
    QTest::newRow("bracket over") << "−(√9+√1)/8" << -0.5;
}

// The evaluator the other tests rely on, on forms whose values are whole or simple.
void TestExactValue::evaluator()
{
    QFETCH(QString, form);
    QFETCH(double, value);
    // Compared exactly: each form here evaluates to a value a double holds exactly.
    QCOMPARE(evaluate(form), value);
}

void TestExactValue::forms_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("sine");
    QTest::addColumn<QString>("cosine");
    QTest::addColumn<QString>("tangent");
    QTest::newRow("0") << 0 << "0" << "1" << "0";
    QTest::newRow("15") << 15 << "(√6−√2)/4" << "(√6+√2)/4" << "2−√3";
    QTest::newRow("30") << 30 << "1/2" << "√3/2" << "√3/3";
    QTest::newRow("60") << 60 << "√3/2" << "1/2" << "√3";
    // Where the tangent is undefined the expected form is the marker ××.
    QTest::newRow("90") << 90 << "1" << "0" << "××";
    QTest::newRow("105") << 105 << "(√6+√2)/4" << "(√2−√6)/4" << "−2−√3";
    QTest::newRow("135") << 135 << "√2/2" << "−√2/2" << "−1";
    QTest::newRow("180") << 180 << "0" << "−1" << "0";
    QTest::newRow("210") << 210 << "−1/2" << "−√3/2" << "√3/3";
    QTest::newRow("270") << 270 << "−1" << "0" << "××";
    QTest::newRow("345") << 345 << "(√2−√6)/4" << "(√6+√2)/4" << "−2+√3";
    QTest::newRow("-45") << -45 << "−√2/2" << "√2/2" << "−1";
    QTest::newRow("-90") << -90 << "−1" << "0" << "××";
    QTest::newRow("720") << 720 << "0" << "1" << "0";
    // 91 turns either way, and 15 degrees short of them.
    QTest::newRow("32760") << 32760 << "0" << "1" << "0";
    QTest::newRow("-32760") << -32760 << "0" << "1" << "0";
    // 32760 = 91·360, a whole number of turns; 32745 is 15 short, the same angle as 345°, and
    // −32745 matches 15°.
    QTest::newRow("32745") << 32745 << "(√2−√6)/4" << "(√6+√2)/4" << "−2+√3";
    QTest::newRow("-32745") << -32745 << "(√6−√2)/4" << "(√6+√2)/4" << "2−√3";
}

void TestExactValue::forms()
{
    QFETCH(int, angle);
    QFETCH(QString, sine);
    QFETCH(QString, cosine);
    QFETCH(QString, tangent);
    // Angles are narrowed to qint16; every row stays within its range.
    const std::optional<ExactValue::Forms> forms = ExactValue::forms(qint16(angle));
    QVERIFY(forms);
    QCOMPARE(forms->sine, sine);
    QCOMPARE(forms->cosine, cosine);
    QCOMPARE(forms->tangent, tangent);
}

void TestExactValue::notAMultipleOf15_data()
{
    QTest::addColumn<int>("angle");
    QTest::newRow("1") << 1;
    QTest::newRow("-1") << -1;
    QTest::newRow("10") << 10;
    QTest::newRow("20") << 20;
    QTest::newRow("-370") << -370;
    // 32767 and −32768 are qint16's ends, and neither is a multiple of 15.
    QTest::newRow("32767") << 32767;
    QTest::newRow("-32768") << -32768;
}

void TestExactValue::notAMultipleOf15()
{
    QFETCH(int, angle);
    QVERIFY(!ExactValue::forms(qint16(angle)));
}

void TestExactValue::agreesWithTheReadout_data()
{
    QTest::addColumn<int>("angle");
    // Every multiple of 15 in a turn, two turns below zero and 90 turns above.
    for (int angle = 0; angle < 360; angle += 15) {
        for (const int turns : {0, -2, 90}) {
            // The largest, 345 + 360·90 = 32745, and the smallest, −720, both fit in qint16.
            const int shifted = angle + 360 * turns;
            QTest::addRow("%d", shifted) << shifted;
        }
    }
}

// Each exact form, evaluated, rounds to the decimal the readout shows at that angle.
void TestExactValue::agreesWithTheReadout()
{
    QFETCH(int, angle);
    const std::optional<ExactValue::Forms> forms = ExactValue::forms(qint16(angle));
    QVERIFY(forms);
    const double a = AngleMath::radians(qint16(angle));
    // Comparing formatted text, not doubles, tolerates differences below what the readout shows.
    QCOMPARE(formatValue(evaluate(forms->sine)), formatValue(std::sin(a)));
    QCOMPARE(formatValue(evaluate(forms->cosine)), formatValue(std::cos(a)));
    // Where isUpright holds, the tangent form must be kUndefinedValue's text itself, so it is
    // compared as text rather than evaluated.
    if (AngleMath::isUpright(qint16(angle)))
        QCOMPARE(forms->tangent, kUndefinedValue.toString());
    else
        QCOMPARE(formatValue(evaluate(forms->tangent)), formatValue(std::tan(a)));
}

QTEST_GUILESS_MAIN(TestExactValue)
#include "tst_exact_value.moc"
