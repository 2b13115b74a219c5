/*
 * Checks ExactNumber, a sum of rational multiples of square roots, with data-driven Qt tests. Each
 * case is written as a flat Terms list of (radicand, numerator, denominator) triples. number()
 * builds the value with whole, squareRoot, fraction, times and plus, and termsOf() flattens
 * terms() back the same way, so results compare as plain lists. Operations that can refuse return
 * std::optional, so rows carry a held flag and the expected terms are compared only when a value
 * comes back.
 */
#include "trig/exact_number.h"

#include <QTest>

#include <cmath>
#include <limits>

using Terms = QList<qint64>; // radicand, numerator, denominator for each term, in order

namespace {

// The number Σ numerator/denominator·√radicand, made from whole numbers and square roots of
// square-free ones.
ExactNumber number(const Terms &terms)
{
    // The default value is zero with no terms, as the zero rows show, so an empty list builds
    // zero.
    ExactNumber result;
    // Steps three at a time, so the list's size must be a multiple of three.
    for (qsizetype i = 0; i < terms.size(); i += 3) {
        // Every optional here is dereferenced unchecked: each radicand must be non-negative, each
        // denominator non-zero, and no product or sum may pass what ExactNumber holds.
        const ExactNumber root = *ExactNumber::whole(terms[i]).squareRoot();
        result = *result.plus(*root.times(*ExactNumber::fraction(terms[i + 1], terms[i + 2])));
    }
    return result;
}

Terms termsOf(const ExactNumber &value)
{
    Terms result;
    // Flattens in the order terms() yields; expected lists are written with radicands ascending,
    // so every comparison also checks that order.
    for (const ExactNumber::Term &term : value.terms())
        result << term.radicand << term.numerator << term.denominator;
    return result;
}

} // namespace

class TestExactNumber : public QObject
{
    Q_OBJECT

private slots:
    void squareRoots_data();
    void squareRoots();
    void signs_data();
    void signs();
    void inverses_data();
    void inverses();
    void powers_data();
    void powers();
    void refusesWhatItCannotHold();
    void textbookForms_data();
    void textbookForms();
    void sumsOfRoots();
    void nearFractions_data();
    void nearFractions();
};

void TestExactNumber::squareRoots_data()
{
    QTest::addColumn<Terms>("number");
    QTest::addColumn<bool>("held");
    QTest::addColumn<Terms>("root");
    QTest::newRow("square") << Terms{1, 4, 1} << true << Terms{1, 2, 1};
    // 12 = 4·3, so √12 comes out as 2√3: radicand 3, coefficient 2/1.
    QTest::newRow("square factor") << Terms{1, 12, 1} << true << Terms{3, 2, 1};
    // √(3/4) = √3/2, with the denominator taken out of the root.
    QTest::newRow("fraction") << Terms{1, 3, 4} << true << Terms{3, 1, 2};
    QTest::newRow("one half") << Terms{1, 1, 2} << true << Terms{2, 1, 2};
    QTest::newRow("zero") << Terms{} << true << Terms{};
    // Denested: (√2/2 + √6/2)² = (2 + 6 + 2√12)/4 = (8 + 4√3)/4 = 2 + √3.
    QTest::newRow("2+√3") << Terms{1, 2, 1, 3, 1, 1} << true << Terms{2, 1, 2, 6, 1, 2};
    // (2 − √3)² = 4 + 3 − 4√3; the positive root is the one returned.
    QTest::newRow("7−4√3") << Terms{1, 7, 1, 3, -4, 1} << true << Terms{1, 2, 1, 3, -1, 1};
    QTest::newRow("5+2√6") << Terms{1, 5, 1, 6, 2, 1} << true << Terms{2, 1, 1, 3, 1, 1};
    QTest::newRow("(2−√3)/4") << Terms{1, 1, 2, 3, -1, 4} << true << Terms{2, -1, 4, 6, 1, 4};
    // 10 + 2√6 + 2√10 + 2√15 is (√2+√3+√5)²: three roots deep.
    QTest::newRow("(√2+√3+√5)²") << Terms{1, 10, 1, 6, 2, 1, 10, 2, 1, 15, 2, 1} << true
                                 << Terms{2, 1, 1, 3, 1, 1, 5, 1, 1};
    // The primes left after the cube root: a square of one, a product of two.
    QTest::newRow("square of a large prime") << Terms{1, 999999937LL * 999999937LL, 1} << true
                                             << Terms{1, 999999937, 1};
    // The product has no square factor, so its root stays the single term √(pq) with coefficient
    // 1.
    QTest::newRow("two large primes") << Terms{1, 999999937LL * 999999929LL, 1} << true
                                      << Terms{999999937LL * 999999929LL, 1, 1};
    // A root that would need a root nested inside it is refused rather than approximated.
    QTest::newRow("1+√2 stays nested") << Terms{1, 1, 1, 2, 1, 1} << false << Terms{};
    QTest::newRow("√2 stays nested") << Terms{2, 1, 1} << false << Terms{};
    QTest::newRow("negative") << Terms{1, -2, 1} << false << Terms{};
    // 1 − √3 ≈ −0.73, so it has no real root.
    QTest::newRow("1−√3 is negative") << Terms{1, 1, 1, 3, -1, 1} << false << Terms{};
}

void TestExactNumber::squareRoots()
{
    QFETCH(Terms, number);
    QFETCH(bool, held);
    QFETCH(Terms, root);
    // ::number names the file's helper rather than the fetched column of the same name.
    const std::optional<ExactNumber> result = ::number(number).squareRoot();
    // Presence is compared first, and the result is dereferenced only when a root is expected.
    QCOMPARE(bool(result), held);
    if (held)
        QCOMPARE(termsOf(*result), root);
}

void TestExactNumber::signs_data()
{
    QTest::addColumn<Terms>("number");
    QTest::addColumn<int>("sign");
    QTest::newRow("zero") << Terms{} << 0;
    QTest::newRow("3−2√2") << Terms{1, 3, 1, 2, -2, 1} << 1;
    QTest::newRow("−3+2√2") << Terms{1, -3, 1, 2, 2, 1} << -1;
    QTest::newRow("√3−√2") << Terms{2, -1, 1, 3, 1, 1} << 1;
    // √2 + √3 − √10 ≈ 3.1463 − 3.1623 ≈ −0.016; the next row's 1/50 = 0.02 lifts it to about
    // +0.004.
    QTest::newRow("√2+√3−√10") << Terms{2, 1, 1, 3, 1, 1, 10, -1, 1} << -1;
    QTest::newRow("1/50+√2+√3−√10") << Terms{1, 1, 50, 2, 1, 1, 3, 1, 1, 10, -1, 1} << 1;
    // 1 607 521 / 1 136 689 lies just below √2: the difference is about −2.7e-13.
    QTest::newRow("close to zero") << Terms{1, 1607521, 1136689, 2, -1, 1} << -1;
}

void TestExactNumber::signs()
{
    QFETCH(Terms, number);
    QFETCH(int, sign);
    // sign() returns an optional; every row expects a definite answer, even the one within about
    // 10⁻¹³ of zero.
    QCOMPARE(::number(number).sign(), std::optional<int>(sign));
}

void TestExactNumber::inverses_data()
{
    QTest::addColumn<Terms>("number");
    QTest::addColumn<Terms>("inverse");
    QTest::newRow("2") << Terms{1, 2, 1} << Terms{1, 1, 2};
    QTest::newRow("2√3") << Terms{3, 2, 1} << Terms{3, 1, 6};
    // (2 + √3)(2 − √3) = 4 − 3 = 1.
    QTest::newRow("2+√3") << Terms{1, 2, 1, 3, 1, 1} << Terms{1, 2, 1, 3, -1, 1};
    // (√6 + √2)(√6 − √2) = 6 − 2 = 4, hence the quarters.
    QTest::newRow("√6+√2") << Terms{2, 1, 1, 6, 1, 1} << Terms{2, -1, 4, 6, 1, 4};
    QTest::newRow("√2+√3+√5")
        << Terms{2, 1, 1, 3, 1, 1, 5, 1, 1}
        << Terms{2, 1, 4, 3, 1, 6, 30, -1, 12};
}

void TestExactNumber::inverses()
{
    QFETCH(Terms, number);
    QFETCH(Terms, inverse);
    const std::optional<ExactNumber> result = ExactNumber::whole(1).dividedBy(::number(number));
    QVERIFY(result);
    QCOMPARE(termsOf(*result), inverse);
    // Multiplying back must give exactly one, checking the inverse apart from how its terms are
    // written.
    QCOMPARE(result->times(::number(number)), std::optional(ExactNumber::whole(1)));
}

void TestExactNumber::powers_data()
{
    QTest::addColumn<Terms>("number");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<bool>("held");
    QTest::addColumn<Terms>("power");
    QTest::newRow("2⁻¹") << Terms{1, 2, 1} << -1 << true << Terms{1, 1, 2};
    // (√2)⁻³ = 1/(2√2) = √2/4.
    QTest::newRow("(√2)⁻³") << Terms{2, 1, 1} << -3 << true << Terms{2, 1, 4};
    QTest::newRow("(1+√2)²") << Terms{1, 1, 1, 2, 1, 1} << 2 << true << Terms{1, 3, 1, 2, 2, 1};
    // A non-zero base to the zero gives one, as a single term with radicand 1.
    QTest::newRow("x⁰") << Terms{3, 5, 1} << 0 << true << Terms{1, 1, 1};
    QTest::newRow("0⁰") << Terms{} << 0 << false << Terms{};
    QTest::newRow("0⁻¹") << Terms{} << -1 << false << Terms{};
    // Refused on the exponent alone: the base is 1, so the result itself would fit.
    QTest::newRow("past 99") << Terms{1, 1, 1} << 100 << false << Terms{};
    // 2⁶³ is one past qint64's maximum of 2⁶³ − 1; 2⁶² in the next row fits.
    QTest::newRow("past 64 bits") << Terms{1, 2, 1} << 63 << false << Terms{};
    QTest::newRow("just inside 64 bits") << Terms{1, 2, 1} << 62 << true
                                         << Terms{1, qint64(1) << 62, 1};
}

void TestExactNumber::powers()
{
    QFETCH(Terms, number);
    QFETCH(int, exponent);
    QFETCH(bool, held);
    QFETCH(Terms, power);
    const std::optional<ExactNumber> result = ::number(number).power(exponent);
    QCOMPARE(bool(result), held);
    if (held)
        QCOMPARE(termsOf(*result), power);
}

void TestExactNumber::refusesWhatItCannotHold()
{
    const qint64 largest = std::numeric_limits<qint64>::max();
    // max + 1 and (max/2)·3 both pass qint64, so plus and times return empty instead of wrapping.
    QVERIFY(!ExactNumber::whole(largest).plus(ExactNumber::whole(1)));
    QVERIFY(!ExactNumber::whole(largest / 2).times(ExactNumber::whole(3)));
    // A zero denominator, and division by the default zero, are refused as well.
    QVERIFY(!ExactNumber::fraction(1, 0));
    QVERIFY(!ExactNumber::whole(1).dividedBy(ExactNumber()));
    // A sum of roots of kMaxTerms + 1 different square-free numbers.
    ExactNumber sum;
    int added = 0;
    // Runs until one root past kMaxTerms has been offered; each square-free radicand adds a new
    // term, so k accepted roots make a sum of k terms.
    for (qint64 n = 2; added <= ExactNumber::kMaxTerms; ++n) {
        const std::optional<ExactNumber> root = ExactNumber::whole(n).squareRoot();
        // squareRoot pulls square factors out, so 8 gives 2√2 with radicand 2; only when the
        // radicand stays n is the root a new term.
        if (root->terms().first().radicand != n) // not square-free
            continue;
        const std::optional<ExactNumber> next = sum.plus(*root);
        // The first kMaxTerms additions must succeed and the one after must be refused.
        if (++added <= ExactNumber::kMaxTerms) {
            QVERIFY(next);
            sum = *next;
        } else {
            QVERIFY(!next);
        }
    }
}

void TestExactNumber::textbookForms_data()
{
    QTest::addColumn<Terms>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << Terms{} << u"0"_qs;
    QTest::newRow("whole") << Terms{1, 2, 1} << u"2"_qs;
    // Minus signs are U+2212, not the ASCII hyphen.
    QTest::newRow("negative fraction") << Terms{1, -1, 2} << u"−1/2"_qs;
    QTest::newRow("root over") << Terms{3, 1, 3} << u"√3/3"_qs;
    QTest::newRow("multiple of a root over") << Terms{3, -2, 3} << u"−2√3/3"_qs;
    // Rows pin the order: a whole part leads, then positive coefficients before negative ones,
    // larger radicands first; a shared denominator is written once after a bracket, with the minus
    // pulled out when every term is negative and there is a denominator.
    QTest::newRow("whole part first") << Terms{1, 2, 1, 3, -1, 1} << u"2−√3"_qs;
    QTest::newRow("negative whole part first") << Terms{1, -2, 1, 3, 1, 1} << u"−2+√3"_qs;
    QTest::newRow("positive root first") << Terms{2, -1, 4, 6, 1, 4} << u"(√6−√2)/4"_qs;
    QTest::newRow("larger radicand first") << Terms{2, 1, 4, 6, 1, 4} << u"(√6+√2)/4"_qs;
    QTest::newRow("negative larger radicand") << Terms{2, 1, 4, 6, -1, 4} << u"(√2−√6)/4"_qs;
    QTest::newRow("all negative") << Terms{2, -1, 4, 6, -1, 4} << u"−(√6+√2)/4"_qs;
    QTest::newRow("all negative, no denominator") << Terms{1, -2, 1, 3, -1, 1} << u"−2−√3"_qs;
    // 1/2 and 3/4 share the denominator 4: (2 + √3)/4.
    QTest::newRow("common denominator") << Terms{1, 1, 2, 3, 1, 4} << u"(2+√3)/4"_qs;
    QTest::newRow("common denominator, negative") << Terms{1, -1, 2, 3, -1, 4}
                                                  << u"−(2+√3)/4"_qs;
    QTest::newRow("other radicands") << Terms{1, 1, 4, 5, 1, 4} << u"(1+√5)/4"_qs;
    // 2^61 − 1 and 2^62 − 57 are prime: their product passes 64 bits.
    QTest::newRow("denominator past 64 bits")
        << Terms{1, 1, 4611686018427387847, 2, 1, 2305843009213693951}
        << u"(2305843009213693951+4611686018427387847√2)/10633823966279326847185718938634813497"_qs;
    // With 2^63 − 25, also prime, past 128 bits: each term over its own.
    QTest::newRow("denominator past 128 bits")
        << Terms{2, 1, 2305843009213693951, 3, -1, 4611686018427387847, 5, 1,
                 9223372036854775783}
        << u"√5/9223372036854775783+√2/2305843009213693951−√3/4611686018427387847"_qs;
}

void TestExactNumber::textbookForms()
{
    QFETCH(Terms, number);
    QFETCH(QString, text);
    // The last two rows need the common denominator as a full decimal product past 64 bits, and
    // one denominator per term once it would pass 128 bits.
    QCOMPARE(::number(number).text(), text);
}

void TestExactNumber::sumsOfRoots()
{
    // (p + q√2 + r√3 + s√6)/n is the same number however it is made.
    QCOMPARE(ExactNumber::sumOfRoots(0, -1, 0, 1, 4), std::optional(number({2, -1, 4, 6, 1, 4})));
    // (4 − 2√3)/2 reduces to 2 − √3.
    QCOMPARE(ExactNumber::sumOfRoots(4, 0, -2, 0, 2), std::optional(number({1, 2, 1, 3, -1, 1})));
    // A negative n moves its sign to the numerator: 1/−2 becomes −1/2.
    QCOMPARE(ExactNumber::sumOfRoots(1, 0, 0, 0, -2), ExactNumber::fraction(-1, 2));
    // A zero numerator over any non-zero n is zero with no terms.
    QCOMPARE(ExactNumber::sumOfRoots(0, 0, 0, 0, 7), std::optional(ExactNumber()));
    // n = 0 is refused, as is a whole part of qint64's minimum below.
    QVERIFY(!ExactNumber::sumOfRoots(1, 1, 1, 1, 0));
    QVERIFY(!ExactNumber::sumOfRoots(std::numeric_limits<qint64>::min(), 0, 0, 0));
}

void TestExactNumber::nearFractions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("held");
    QTest::addColumn<Terms>("fraction");
    QTest::newRow("half") << 0.5 << true << Terms{1, 1, 2};
    QTest::newRow("third") << 1.0 / 3.0 << true << Terms{1, 1, 3};
    QTest::newRow("eleventh") << -1.0 / 11.0 << true << Terms{1, -1, 11};
    QTest::newRow("whole") << -2.0 << true << Terms{1, -2, 1};
    QTest::newRow("zero") << 0.0 << true << Terms{};
    // Denominators above 12 are not matched, so 1/13 is refused.
    QTest::newRow("thirteenth: denominator past 12") << 1.0 / 13.0 << false << Terms{};
    // A tiny value is refused rather than rounded to zero.
    QTest::newRow("tiny: never 0") << 1e-12 << false << Terms{};
    QTest::newRow("root") << std::sqrt(2.0) << false << Terms{};
    QTest::newRow("not a number") << std::nan("") << false << Terms{};
    QTest::newRow("huge") << 1e10 << false << Terms{};
}

void TestExactNumber::nearFractions()
{
    QFETCH(double, value);
    QFETCH(bool, held);
    QFETCH(Terms, fraction);
    // nearFraction is static and works from the double alone.
    const std::optional<ExactNumber> result = ExactNumber::nearFraction(value);
    QCOMPARE(bool(result), held);
    if (result)
        QCOMPARE(termsOf(*result), fraction);
}

// Builds main() to run this class's slots without a GUI application; the moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestExactNumber)
#include "tst_exact_number.moc"
