/*
 * Tests CombinedWave, which reads coefficients p and q from text and writes p sin θ + q cos θ as
 * the single sine r sin(θ + α), and GraphSpeech, which turns that result into words. forms checks
 * the shown r, α and formula, and that value() matches r sin(θ + α) across θ. reads checks how a
 * typed coefficient is shown back and whether it stays exact. refuses covers text that read
 * rejects, the range check, and the refusal to leave both coefficients at 0.
 */
#include "plot/combined_wave.h"
#include "plot/graph_speech.h"

#include <QTest>

#include <cmath>
#include <numbers>

class TestCombinedWave : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void spoken_data();
    void spoken();
};

void TestCombinedWave::forms_data()
{
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("formula");
    // The textbook's pairs, r and α exact.
    QTest::newRow("1, 1") << "1" << "1" << "r = √2" << "α = π/4"
                          << "y = sin θ + cos θ = √2 sin(θ + π/4)";
    QTest::newRow("1, √3") << "1" << "√3" << "r = 2" << "α = π/3"
                           << "y = sin θ + √3 cos θ = 2 sin(θ + π/3)";
    QTest::newRow("√3, 1") << "√3" << "1" << "r = 2" << "α = π/6"
                           << "y = √3 sin θ + cos θ = 2 sin(θ + π/6)";
    QTest::newRow("−1, √3") << "−1" << "√3" << "r = 2" << "α = 2π/3"
                            << "y = −sin θ + √3 cos θ = 2 sin(θ + 2π/3)";
    // q typed with an ASCII hyphen reads the same as the minus sign in the row above; the formula
    // writes the minus as U+2212.
    QTest::newRow("1, −1") << "1" << "-1" << "r = √2" << "α = −π/4"
                           << "y = sin θ − cos θ = √2 sin(θ − π/4)";
    QTest::newRow("2, 2√3") << "2" << "2√3" << "r = 4" << "α = π/3"
                            << "y = 2 sin θ + 2√3 cos θ = 4 sin(θ + π/3)";
    // r = √(3² + 4²) = 5, and α has cos α = 3/5 and sin α = 4/5, about 53.13°, an angle with no
    // exact form here, so the formula keeps the letter α.
    QTest::newRow("3, 4") << "3" << "4" << "r = 5"
                          << "α は cos α = 3/5, sin α = 4/5 を満たす角（α ≈ 53.1°）"
                          << "y = 3 sin θ + 4 cos θ = 5 sin(θ + α)";
    // Across the quadrants and on the axes, α taken in −π < α ≤ π.
    QTest::newRow("−1, −1") << "-1" << "-1" << "r = √2" << "α = −3π/4"
                            << "y = −sin θ − cos θ = √2 sin(θ − 3π/4)";
    // The word ルート reads as a root sign after the minus, giving −√3; like −1, −1 above, cos α and
    // sin α are both negative, so α falls below −π/2 and is written negative to stay within (−π,
    // π].
    QTest::newRow("−√3, −1") << "-ルート3" << "-1" << "r = 2" << "α = −5π/6"
                             << "y = −√3 sin θ − cos θ = 2 sin(θ − 5π/6)";
    // q = 0 drops the cosine term, and α is π rather than −π because the range is closed at π.
    QTest::newRow("−1, 0") << "-1" << "0" << "r = 1" << "α = π" << "y = −sin θ = sin(θ + π)";
    QTest::newRow("0, 2") << "0" << "2" << "r = 2" << "α = π/2"
                          << "y = 2 cos θ = 2 sin(θ + π/2)";
    QTest::newRow("2, 0") << "2" << "0" << "r = 2" << "α = 0" << "y = 2 sin θ = 2 sin θ";
    // Fractions and roots over each other, and a multiple of 15° that is not of 30°.
    QTest::newRow("1/2, √3/2") << "1/2" << "√3/2" << "r = 1" << "α = π/3"
                               << "y = (1/2) sin θ + (√3/2) cos θ = sin(θ + π/3)";
    // r = √(2 + 6) = √8, simplified to 2√2, and cos α = √2/(2√2) = 1/2 gives π/3.
    QTest::newRow("√2, √6") << "√2" << "√6" << "r = 2√2" << "α = π/3"
                            << "y = √2 sin θ + √6 cos θ = 2√2 sin(θ + π/3)";
    // 0.5 is read as the exact 1/2, so r = √(1/4 + 1/4) = √2/2 stays exact and the coefficients
    // are written as bracketed fractions.
    QTest::newRow("0.5 read as 1/2") << "0.5" << "-0.5" << "r = √2/2" << "α = −π/4"
                                     << "y = (1/2) sin θ − (1/2) cos θ = (√2/2) sin(θ − π/4)";
    // (√6−√2)² + (√6+√2)² = 16, so r = 4, and cos α = (√6−√2)/4 is the cosine of 75°, that is
    // 5π/12.
    QTest::newRow("75 degrees") << "√6−√2" << "√6+√2" << "r = 4" << "α = 5π/12"
                                << "y = (√6−√2) sin θ + (√6+√2) cos θ = 4 sin(θ + 5π/12)";
    // No exact α: its cosine and sine as they are, and its degrees.
    QTest::newRow("1, 2") << "1" << "2" << "r = √5"
                          << "α は cos α = √5/5, sin α = 2√5/5 を満たす角（α ≈ 63.4°）"
                          << "y = sin θ + 2 cos θ = √5 sin(θ + α)";
    // Both coefficients negative: α = atan2(−3, −4) ≈ −143.13°, shown to one decimal.
    QTest::newRow("−4, −3") << "-4" << "-3" << "r = 5"
                            << "α は cos α = −4/5, sin α = −3/5 を満たす角（α ≈ −143.1°）"
                            << "y = −4 sin θ − 3 cos θ = 5 sin(θ + α)";
    // Decimals that are no fraction: r, cos α and sin α as decimals.
    QTest::newRow("0.35, 1") << "0.35" << "1" << "r ≈ 1.059"
                             << "α は cos α ≈ 0.33, sin α ≈ 0.944 を満たす角（α ≈ 70.7°）"
                             << "y = 0.35 sin θ + cos θ = 1.059 sin(θ + α)";
}

void TestCombinedWave::forms()
{
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, r);
    QFETCH(QString, alpha);
    QFETCH(QString, formula);
    const std::optional<CombinedWave::Coefficient> pValue = CombinedWave::read(p);
    const std::optional<CombinedWave::Coefficient> qValue = CombinedWave::read(q);
    // read gives an empty optional for text it cannot take, so this check comes before the
    // dereferences below.
    QVERIFY(pValue && qValue);
    const CombinedWave wave(*pValue, *qValue);
    QCOMPARE(wave.rText(), r);
    QCOMPARE(wave.alphaText(), alpha);
    QCOMPARE(wave.formula(), formula);
    // The sum is the single sine at every θ.
    for (int theta = -180; theta <= 360; theta += 35) {
        // The single sine converts θ from degrees before adding alpha(), so value() takes degrees
        // and alpha() is in radians; θ runs −180, −145, … up to 345.
        const double single = wave.r() * std::sin((theta * std::numbers::pi / 180.0) + wave.alpha());
        QVERIFY2(std::abs(wave.value(theta) - single) < 1e-12, qPrintable(QString::number(theta)));
    }
}

void TestCombinedWave::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("exact");
    QTest::newRow("whole") << "2" << "2" << true;
    QTest::newRow("minus sign") << "−1" << "−1" << true;
    QTest::newRow("root") << "√3" << "√3" << true;
    QTest::newRow("root in words") << "2ルート3" << "2√3" << true;
    QTest::newRow("fraction") << "1/2" << "1/2" << true;
    QTest::newRow("root over two") << "√3/2" << "√3/2" << true;
    // Full-width minus, digits and slash read as their ASCII forms, and the minus is shown as
    // U+2212.
    QTest::newRow("full-width") << "－３／４" << "−3/4" << true;
    QTest::newRow("decimal of a fraction") << "0.25" << "1/4" << true;
    // As the wave's boxes write a decimal: a fraction up to twelfths, else the decimal.
    QTest::newRow("decimal of tenths") << "1.7" << "1.7" << true;
    // 1.7 is kept exact yet shown as typed; 1.73 is still read, but its exact part stays empty and
    // the decimal is shown.
    QTest::newRow("decimal") << "1.73" << "1.73" << false;
}

void TestCombinedWave::reads()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, exact);
    const std::optional<CombinedWave::Coefficient> value = CombinedWave::read(text);
    QVERIFY(value);
    QCOMPARE(CombinedWave::valueText(*value), shown);
    QCOMPARE(value->exact.has_value(), exact);
}

void TestCombinedWave::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("word") << "abc" << false;
    QTest::newRow("undefined tangent") << "なし" << false;
    // Coefficients take no π, and a zero denominator is refused as well.
    QTest::newRow("pi") << "π/3" << false;
    QTest::newRow("division by zero") << "1/0" << false;
    // 11 and −4√7 ≈ −10.58 read as numbers, then fail check with OutOfRange.
    QTest::newRow("past ten") << "11" << true;
    QTest::newRow("past minus ten") << "-4√7" << true;
}

void TestCombinedWave::refuses()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    const std::optional<CombinedWave::Coefficient> value = CombinedWave::read(text);
    QCOMPARE(value.has_value(), readable);
    if (value)
        QCOMPARE(CombinedWave::check(*value), CombinedWave::Verdict::OutOfRange);
    // Neither box may take 0 while the other is 0.
    CombinedWave wave(CombinedWave::exactly(ExactNumber::whole(0)),
                      CombinedWave::exactly(ExactNumber::whole(1)));
    const CombinedWave before = wave;
    // A default ExactNumber is expected to count as 0, so with p already 0 this setQ would leave
    // both coefficients at 0.
    QCOMPARE(wave.setQ(CombinedWave::exactly(ExactNumber())), CombinedWave::Verdict::BothZero);
    // A refused setQ leaves the wave as it was, compared here against the copy taken before.
    QCOMPARE(wave, before);
}

void TestCombinedWave::spoken_data()
{
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("words");
    // Fractions are spoken denominator first, π/3 as 3分のパイ, and the formula, r and α are joined by
    // the Japanese comma.
    QTest::newRow("1, √3")
        << "1" << "√3"
        << "y イコール サイン シータ プラス ルート3 コサイン シータ イコール 2 サイン カッコ "
           "シータ プラス 3分のパイ カッコトジ、アール イコール 2、アルファ イコール 3分のパイ";
    QTest::newRow("1, −1")
        << "1" << "-1"
        << "y イコール サイン シータ マイナス コサイン シータ イコール ルート2 サイン カッコ "
           "シータ マイナス 4分のパイ カッコトジ、アール イコール ルート2、アルファ イコール "
           "マイナス 4分のパイ";
    // With no exact α, the words give cos α, sin α and the degrees to one decimal, as alphaText
    // does.
    QTest::newRow("3, 4")
        << "3" << "4"
        << "y イコール 3 サイン シータ プラス 4 コサイン シータ イコール 5 サイン カッコ "
           "シータ プラス アルファ カッコトジ、アール イコール 5、アルファ は コサイン アルファ "
           "イコール 5分の3、サイン アルファ イコール 5分の4 を満たす角、約 53.1度";
}

void TestCombinedWave::spoken()
{
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, words);
    const CombinedWave wave(*CombinedWave::read(p), *CombinedWave::read(q));
    QCOMPARE(GraphSpeech::combined(wave), words);
}

QTEST_GUILESS_MAIN(TestCombinedWave)
#include "tst_combined_wave.moc"
