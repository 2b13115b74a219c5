/*
 * Tests AnswerText::read, which turns a typed answer into a Reading or refuses it. Each value row
 * gives an independently worked value, a decimal flag and the normalised written form read should
 * produce. The refusal rows mix words for undefined, which give the Undefined kind, with texts
 * read must turn away. Exact forms are checked by comparing two spellings of one number, and by
 * reading a written form back, which must give the same written form, value and exact form. The
 * wording of the undefined answer follows the installed language.
 */
#include "support/english_scope.h"
#include "trig/answer_text.h"

#include <QTest>

#include <cmath>

using AnswerText::Reading;

// The expected values are worked out here with std::sqrt, apart from the reader.
class TestAnswerText : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void readsExactly_data();
    void readsExactly();
    void readsItsOwnWrittenForm_data();
    void readsItsOwnWrittenForm();
    void writesUndefinedInEnglish();
};

void TestAnswerText::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("written");

    // QCOMPARE compares doubles fuzzily, so the reader's value need only agree closely with these,
    // not bit for bit.
    const double r2 = std::sqrt(2.0);
    const double r3 = std::sqrt(3.0);
    const double r6 = std::sqrt(6.0);
    // The written form is normalised: katakana, hiragana and sqrt() roots become √, and minus
    // look-alikes become U+2212. Full-width characters, ÷, ½ and the Japanese fraction become
    // ASCII forms, while blanks and a leading plus are dropped and × is kept.
    QTest::newRow("root sign") << u"√3/2"_qs << r3 / 2 << false << u"√3/2"_qs;
    QTest::newRow("katakana root") << u"ルート3/2"_qs << r3 / 2 << false << u"√3/2"_qs;
    QTest::newRow("half-width katakana root") << u"ﾙｰﾄ3/2"_qs << r3 / 2 << false << u"√3/2"_qs;
    QTest::newRow("hiragana root") << u"るーと3/2"_qs << r3 / 2 << false << u"√3/2"_qs;
    QTest::newRow("sqrt") << u"sqrt(3)/2"_qs << r3 / 2 << false << u"√3/2"_qs;
    QTest::newRow("root in denominator") << u"1/√2"_qs << 1 / r2 << false << u"1/√2"_qs;
    QTest::newRow("rationalised") << u"√2/2"_qs << r2 / 2 << false << u"√2/2"_qs;
    QTest::newRow("ascii minus") << u"-1/2"_qs << -0.5 << false << u"−1/2"_qs;
    QTest::newRow("minus sign") << u"−1/2"_qs << -0.5 << false << u"−1/2"_qs;
    QTest::newRow("long mark as minus") << u"ー1/2"_qs << -0.5 << false << u"−1/2"_qs;
    QTest::newRow("full-width minus") << u"－１／２"_qs << -0.5 << false << u"−1/2"_qs;
    QTest::newRow("two minus root three") << u"2-√3"_qs << 2 - r3 << false << u"2−√3"_qs;
    QTest::newRow("bracketed numerator") << u"(√6-√2)/4"_qs << (r6 - r2) / 4 << false
                                         << u"(√6−√2)/4"_qs;
    QTest::newRow("full-width brackets") << u"（√６＋√２）／４"_qs << (r6 + r2) / 4 << false
                                         << u"(√6+√2)/4"_qs;
    QTest::newRow("negated bracket") << u"-(√6+√2)/4"_qs << -(r6 + r2) / 4 << false
                                     << u"−(√6+√2)/4"_qs;
    QTest::newRow("zero") << u"0"_qs << 0.0 << false << u"0"_qs;
    QTest::newRow("one") << u"1"_qs << 1.0 << false << u"1"_qs;
    QTest::newRow("full-width one") << u"１"_qs << 1.0 << false << u"1"_qs;
    // "-0" reads as the value 0 but keeps its sign in the written form, as "−0".
    QTest::newRow("minus zero") << u"-0"_qs << 0.0 << false << u"−0"_qs;
    QTest::newRow("plus sign") << u"+1/2"_qs << 0.5 << false << u"1/2"_qs;
    QTest::newRow("coefficient") << u"2√3"_qs << 2 * r3 << false << u"2√3"_qs;
    QTest::newRow("root over three") << u"√3/3"_qs << r3 / 3 << false << u"√3/3"_qs;
    QTest::newRow("one over root three") << u"1/√3"_qs << 1 / r3 << false << u"1/√3"_qs;
    QTest::newRow("japanese fraction") << u"2分の1"_qs << 0.5 << false << u"1/2"_qs;
    QTest::newRow("japanese fraction with root") << u"2分のルート3"_qs << r3 / 2 << false
                                                 << u"√3/2"_qs;
    QTest::newRow("negative japanese fraction") << u"ー2分の1"_qs << -0.5 << false
                                                << u"−1/2"_qs;
    QTest::newRow("root of a sum") << u"√(2+√3)/2"_qs << std::sqrt(2 + r3) / 2 << false
                                   << u"√(2+√3)/2"_qs;
    QTest::newRow("times sign") << u"√3×2"_qs << r3 * 2 << false << u"√3×2"_qs;
    QTest::newRow("division sign") << u"1÷2"_qs << 0.5 << false << u"1/2"_qs;
    QTest::newRow("vulgar fraction") << u"½"_qs << 0.5 << false << u"1/2"_qs;
    QTest::newRow("blanks") << u" √ 3 / 2 "_qs << r3 / 2 << false << u"√3/2"_qs;
    QTest::newRow("ideographic space") << u"√3\u3000/2"_qs << r3 / 2 << false << u"√3/2"_qs;
    // decimal is set whenever a point appears, even in "0.5+√3" or "0.5⁻¹". The digits are written
    // as typed, so "0.8660" keeps its last zero and ".5" its bare point.
    QTest::newRow("decimal") << u"0.8660"_qs << 0.866 << true << u"0.8660"_qs;
    QTest::newRow("full-width decimal") << u"０．５"_qs << 0.5 << true << u"0.5"_qs;
    QTest::newRow("ideographic full stop") << u"0。5"_qs << 0.5 << true << u"0.5"_qs;
    QTest::newRow("negative decimal") << u"-0.7071"_qs << -0.7071 << true << u"−0.7071"_qs;
    QTest::newRow("leading point") << u".5"_qs << 0.5 << true << u".5"_qs;
    QTest::newRow("decimal in an expression") << u"0.5+√3"_qs << 0.5 + r3 << true
                                              << u"0.5+√3"_qs;
    QTest::newRow("nested brackets") << u"((1))"_qs << 1.0 << false << u"1"_qs;
    QTest::newRow("minus of a bracketed minus") << u"1-(-1)"_qs << 2.0 << false
                                                << u"1−(−1)"_qs;
    QTest::newRow("root of a root") << u"√√16"_qs << 2.0 << false << u"√√16"_qs;
    // Superscripts are powers, never a subtraction.
    QTest::newRow("superscript minus one") << u"2⁻¹"_qs << 0.5 << false << u"2⁻¹"_qs;
    // Worked values: 2⁻¹√3 is 0.5·√3 ≈ 0.866, 2¹⁰ is 1024, (√2)² is 2 and 0.5⁻¹ is 2.
    QTest::newRow("power before a root") << u"2⁻¹√3"_qs << r3 / 2 << false << u"2⁻¹√3"_qs;
    QTest::newRow("root of a power") << u"√3⁻¹"_qs << 1 / r3 << false << u"√3⁻¹"_qs;
    QTest::newRow("bracket squared") << u"(√2)²"_qs << 2.0 << false << u"(√2)²"_qs;
    QTest::newRow("two-digit power") << u"2¹⁰"_qs << 1024.0 << false << u"2¹⁰"_qs;
    QTest::newRow("power of a sum") << u"（1+√3）³"_qs << std::pow(1 + r3, 3) << false
                                    << u"(1+√3)³"_qs;
    QTest::newRow("power of a decimal") << u"0.5⁻¹"_qs << 2.0 << true << u"0.5⁻¹"_qs;
    // A number before a root multiplies it before the division, as a textbook means it.
    QTest::newRow("1/2√3") << u"1/2√3"_qs << 1 / (2 * r3) << false << u"1/2√3"_qs;
    QTest::newRow("1÷2√3") << u"1÷2√3"_qs << 1 / (2 * r3) << false << u"1/2√3"_qs;
    // With an explicit × the division comes first: (1/2)×√3 ≈ 0.866, against 1/(2√3) ≈ 0.289 in
    // the two rows above.
    QTest::newRow("1/2×√3") << u"1/2×√3"_qs << r3 / 2 << false << u"1/2×√3"_qs;
    // A bracket after a number groups the same way: 1/2(1+√3) is 1/(2(1+√3)) ≈ 0.183.
    QTest::newRow("number before a bracket") << u"1/2(1+√3)"_qs << 1 / (2 * (1 + r3)) << false
                                             << u"1/2(1+√3)"_qs;
}

void TestAnswerText::reads()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, decimal);
    QFETCH(QString, written);
    const std::optional<Reading> reading = AnswerText::read(text);
    QVERIFY(reading);
    QCOMPARE(reading->kind, Reading::Kind::Value);
    QCOMPARE(reading->value, value);
    QCOMPARE(reading->decimal, decimal);
    QCOMPARE(reading->written, written);
}

void TestAnswerText::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("undefined");

    // Each word for undefined gives the Undefined kind, which refuses() expects to be written as
    // なし. This covers Japanese, half-width katakana, English in either case or full width, and one
    // or two crosses.
    QTest::newRow("なし") << u"なし"_qs << true;
    QTest::newRow("無し") << u"無し"_qs << true;
    QTest::newRow("ﾅｼ") << u"ﾅｼ"_qs << true;
    QTest::newRow("定義されない") << u"定義されない"_qs << true;
    QTest::newRow("存在しない") << u"存在しない"_qs << true;
    QTest::newRow("cross") << u"×"_qs << true;
    QTest::newRow("readout's crosses") << u"××"_qs << true;
    QTest::newRow("cross with blanks") << u" × "_qs << true;
    QTest::newRow("none") << u"none"_qs << true;
    QTest::newRow("None") << u"None"_qs << true;
    QTest::newRow("undefined") << u"undefined"_qs << true;
    QTest::newRow("full-width UNDEFINED") << u"ＵＮＤＥＦＩＮＥＤ"_qs << true;
    // An empty or blank text is neither a value nor undefined: read returns nothing.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << u"  "_qs << false;
    QTest::newRow("letters") << u"abc"_qs << false;
    QTest::newRow("root alone") << u"√"_qs << false;
    QTest::newRow("root without number") << u"ルート/2"_qs << false;
    QTest::newRow("unclosed bracket") << u"(√6-√2/4"_qs << false;
    QTest::newRow("stray closing bracket") << u"√6)/4"_qs << false;
    QTest::newRow("two points") << u"0.8.6"_qs << false;
    QTest::newRow("point alone") << u"."_qs << false;
    // A zero divisor is refused even when nested, as in 1/(1/0).
    QTest::newRow("division by zero") << u"1/0"_qs << false;
    QTest::newRow("undone division by zero") << u"1/(1/0)"_qs << false;
    QTest::newRow("root of a negative") << u"√(-3)"_qs << false;
    // "--1" and "1/-2" are refused, while a sign after an opening bracket, as in "1-(-1)" among
    // the read rows, is accepted.
    QTest::newRow("two signs") << u"--1"_qs << false;
    QTest::newRow("sign after an operator") << u"1/-2"_qs << false;
    QTest::newRow("trailing operator") << u"1/"_qs << false;
    // Unlike AngleText, this reader takes neither exponent notation nor pi.
    QTest::newRow("exponent") << u"1e2"_qs << false;
    QTest::newRow("pi") << u"π/6"_qs << false;
    // An undefined word is accepted only as the whole answer; joined with arithmetic it is
    // refused.
    QTest::newRow("undefined inside an expression") << u"なし+1"_qs << false;
    QTest::newRow("none inside an expression") << u"none/2"_qs << false;
    // Thirty nested brackets and a text one past kMaxLength are refused, while the two levels of
    // "((1))" are read.
    QTest::newRow("too deep") << QString(30, u'(') + u"1"_qs + QString(30, u')') << false;
    QTest::newRow("too long") << QString(AnswerText::kMaxLength + 1, u'1') << false;
    QTest::newRow("power alone") << u"⁻¹"_qs << false;
    QTest::newRow("superscript sign alone") << u"2⁻"_qs << false;
    QTest::newRow("superscript sign before a digit") << u"2⁻1"_qs << false;
    // Three superscript digits are refused where two were read. A superscript minus must be
    // followed by superscript digits, not plain ones or nothing.
    QTest::newRow("power past 99") << u"2¹⁰⁰"_qs << false;
    QTest::newRow("zero to the zeroth") << u"0⁰"_qs << false;
    QTest::newRow("zero to a negative power") << u"0⁻¹"_qs << false;
    QTest::newRow("power after a root sign") << u"√²"_qs << false;
    QTest::newRow("the power's private mark typed") << u"2\uE001"_qs << false;
    // √(2+√3) is read because 2²−3 = 1 is a square, so it equals (√6+√2)/2, as readsExactly
    // checks. With 1²−2 = −1, √(1+√2) has no such form, and this row expects a refusal.
    QTest::newRow("root that stays a root of a root") << u"√(1+√2)"_qs << false;
    // Twenty nines exceed 2⁶⁴ ≈ 1.8·10¹⁹, so the number does not fit in 64 bits and is refused.
    QTest::newRow("number past 64 bits") << u"99999999999999999999"_qs << false;
}

void TestAnswerText::refuses()
{
    QFETCH(QString, text);
    QFETCH(bool, undefined);
    const std::optional<Reading> reading = AnswerText::read(text);
    if (undefined) {
        QVERIFY(reading);
        QCOMPARE(reading->kind, Reading::Kind::Undefined);
        QCOMPARE(reading->written, u"なし"_qs);
    } else {
        // On an unexpected acceptance, the failure message shows the written form read produced.
        QVERIFY2(!reading, qPrintable(reading ? reading->written : QString()));
    }
}

void TestAnswerText::readsExactly_data()
{
    // Both as a textbook writes the value; the second read apart from the first.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("same");
    QTest::newRow("2⁻¹") << u"2⁻¹"_qs << u"1/2"_qs;
    QTest::newRow("√3⁻¹") << u"√3⁻¹"_qs << u"√3/3"_qs;
    QTest::newRow("1/2√3") << u"1/2√3"_qs << u"√3/6"_qs;
    QTest::newRow("rationalised") << u"1/(√6+√2)"_qs << u"(√6−√2)/4"_qs;
    QTest::newRow("root of a root") << u"√(2+√3)/2"_qs << u"(√6+√2)/4"_qs;
    QTest::newRow("half-angle form") << u"√((2-√3)/(2+√3))"_qs << u"2−√3"_qs;
    // Worked identities: (2+√3)(2−√3) = 1 gives (2+√3)⁻¹ = 2−√3, and (2−√3)/(2+√3) = (2−√3)² makes
    // the half-angle form 2−√3. 1/(√2+√3+√5) rationalises to √2/4+√3/6−√30/12.
    QTest::newRow("power of a sum") << u"(2+√3)⁻¹"_qs << u"2−√3"_qs;
    // A fraction already in lowest terms is paired with itself, so this row only checks that large
    // numerators and denominators read exactly.
    QTest::newRow("large fraction") << u"716035/826806"_qs << u"716035/826806"_qs;
    QTest::newRow("three roots") << u"1/(√2+√3+√5)"_qs << u"√2/4+√3/6−√30/12"_qs;
}

void TestAnswerText::readsExactly()
{
    QFETCH(QString, text);
    QFETCH(QString, same);
    const std::optional<Reading> reading = AnswerText::read(text);
    const std::optional<Reading> other = AnswerText::read(same);
    QVERIFY(reading && other);
    QVERIFY(reading->exact && other->exact);
    // exact is optional; both must be present before the dereferenced values are compared.
    QCOMPARE(*reading->exact, *other->exact);
}

void TestAnswerText::readsItsOwnWrittenForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("mixed") << u"ー（ルート６ー√２）÷４×２"_qs;
    QTest::newRow("japanese fraction of products") << u"2√3分の3√2"_qs;
    QTest::newRow("bracketed negative factor") << u"(-1)/2"_qs;
    QTest::newRow("right-nested division") << u"1/(2/3)"_qs;
    QTest::newRow("right-nested product") << u"2×(3×√2)"_qs;
    QTest::newRow("root of a product") << u"√(2×3)"_qs;
    QTest::newRow("powers") << u"(2⁻¹√3)²+(√2)⁻³×3²"_qs;
    QTest::newRow("juxtaposed in a fraction") << u"1/2√3(1+√2)"_qs;
    QTest::newRow("bracketed product after a number") << u"2(2√3)"_qs;
}

void TestAnswerText::readsItsOwnWrittenForm()
{
    QFETCH(QString, text);
    const std::optional<Reading> first = AnswerText::read(text);
    QVERIFY(first);
    const std::optional<Reading> again = AnswerText::read(first->written);
    QVERIFY(again);
    // A written form that read cannot read back, or reads as a different expression, fails here.
    // So each form the reader writes must stay within what it accepts.
    QCOMPARE(again->written, first->written);
    QCOMPARE(again->value, first->value);
    QCOMPARE(again->exact, first->exact);
}

void TestAnswerText::writesUndefinedInEnglish()
{
    // The right answer is shown in the learner's language, and reads back as itself.
    const EnglishScope english;
    // The checks below assume English is in force, so a scope that did not install it ends the
    // test here.
    QVERIFY(english.installed());
    QCOMPARE(AnswerText::undefinedWritten(), u"undefined"_qs);
    const std::optional<Reading> first = AnswerText::read(u"なし");
    QVERIFY(first);
    QCOMPARE(first->written, u"undefined"_qs);
    const std::optional<Reading> again = AnswerText::read(first->written);
    QVERIFY(again);
    QCOMPARE(again->kind, Reading::Kind::Undefined);
}

QTEST_GUILESS_MAIN(TestAnswerText)
#include "tst_answer_text.moc"
