/*
 * Tests the practice logic without any window: the angle sets with their sizes, ends, words and θ
 * forms; rounds of PracticeRound::kQuestions distinct angles drawn from a QRandomGenerator, the
 * same for the same seed; missed angles moved to the front of a following round; scoring that
 * stops once the round is finished; and AnswerCheck, which judges an AnswerText::Reading for an
 * angle, function and set and gives the right form to show. Each *_data slot fills the table that
 * QTest runs the slot of the same name with, once per row.
 */
#include "lesson/function.h"
#include "practice/angle_set.h"
#include "practice/answer_check.h"
#include "practice/practice_round.h"

#include <QSet>
#include <QTest>

class TestPracticeRound : public QObject
{
    Q_OBJECT

private slots:
    void sets_data();
    void sets();
    void drawsTenWithoutRepeats_data();
    void drawsTenWithoutRepeats();
    void sameSeedSameRound();
    void missedAnglesComeFirst();
    void scores();
    void checks_data();
    void checks();
    void rightForms_data();
    void rightForms();
};

void TestPracticeRound::sets_data()
{
    QTest::addColumn<AngleSet>("set");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // word is the set's name as the settings files write it, and it must map back to the same set
    // through AngleSets::named.
    QTest::addColumn<QString>("word");
    // How a question writes θ = 120° in the set.
    QTest::addColumn<QString>("theta");
    // MathOne stops at 180; its nine angles are spelled out after the fetch, as Special's sixteen
    // are.
    QTest::newRow("math one") << AngleSet::MathOne << 9 << 0 << 180 << u"mathOne"_qs
                              << u"120°"_qs;
    QTest::newRow("special") << AngleSet::Special << 16 << 0 << 330 << u"special"_qs
                             << u"120°"_qs;
    // Twenty-four angles from 0 to 345, as many as the multiples of 15 there: 345 / 15 + 1 = 24.
    QTest::newRow("fifteen") << AngleSet::Fifteen << 24 << 0 << 345 << u"fifteen"_qs
                             << u"120°"_qs;
    // From −360 to 720 the multiples of 15 number (720 − (−360)) / 15 + 1 = 73, the count given
    // here.
    QTest::newRow("fifteen wide") << AngleSet::FifteenWide << 73 << -360 << 720
                                  << u"fifteenWide"_qs << u"120°"_qs;
    // Radians matches Special in count and ends and differs only in how θ is written: 120 becomes
    // 2π/3.
    QTest::newRow("radians") << AngleSet::Radians << 16 << 0 << 330 << u"radians"_qs
                             << u"2π/3"_qs;
    // Whole holds each whole degree, 0 to 359.
    QTest::newRow("whole") << AngleSet::Whole << 360 << 0 << 359 << u"whole"_qs << u"120°"_qs;
}

void TestPracticeRound::sets()
{
    QFETCH(AngleSet, set);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, word);
    QFETCH(QString, theta);
    const QList<qint16> angles = AngleSets::angles(set);
    QCOMPARE(angles.size(), count);
    QCOMPARE(angles.first(), first);
    QCOMPARE(angles.last(), last);
    QCOMPARE(AngleSets::word(set), word);
    QCOMPARE(AngleSets::named(word), set);
    // theta is how a question prints the angle, here 120 in each set.
    QCOMPARE(AngleSets::theta(set, 120), theta);
    if (set == AngleSet::MathOne)
        QCOMPARE(angles, (QList<qint16>{0, 30, 45, 60, 90, 120, 135, 150, 180}));
    if (set == AngleSet::Special) {
        const QList<qint16> special = {0,   30,  45,  60,  90,  120, 135, 150,
                                       180, 210, 225, 240, 270, 300, 315, 330};
        QCOMPARE(angles, special);
    }
}

void TestPracticeRound::drawsTenWithoutRepeats_data()
{
    QTest::addColumn<AngleSet>("set");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("special, seed 1") << AngleSet::Special << 1u;
    QTest::newRow("special, seed 2") << AngleSet::Special << 2u;
    // Sets of 73 and 360 angles test the draw where a round takes only a small share of the set.
    QTest::newRow("fifteen wide") << AngleSet::FifteenWide << 7u;
    QTest::newRow("whole") << AngleSet::Whole << 11u;
}

void TestPracticeRound::drawsTenWithoutRepeats()
{
    QFETCH(AngleSet, set);
    QFETCH(quint32, seed);
    // Many rounds from one source: every one of them holds.
    QRandomGenerator random(seed);
    const QList<qint16> all = AngleSets::angles(set);
    for (int round = 0; round < 200; ++round) {
        const PracticeRound drawn(set, random);
        QCOMPARE(drawn.size(), PracticeRound::kQuestions);
        // Building a set drops repeats, so a size equal to kQuestions proves that no angle was
        // drawn twice.
        const QSet<qint16> distinct(drawn.angles().begin(), drawn.angles().end());
        QCOMPARE(distinct.size(), PracticeRound::kQuestions);
        // Every drawn angle must belong to the set; a stray one is printed in the failure.
        for (const qint16 angle : drawn.angles())
            QVERIFY2(all.contains(angle), qPrintable(QString::number(angle)));
    }
}

void TestPracticeRound::sameSeedSameRound()
{
    // a and b share a seed and must yield the same round; c differs by one and, for these seeds,
    // yields a different one.
    QRandomGenerator a(42);
    QRandomGenerator b(42);
    QRandomGenerator c(43);
    const PracticeRound first(AngleSet::Fifteen, a);
    QCOMPARE(PracticeRound(AngleSet::Fifteen, b).angles(), first.angles());
    QVERIFY(PracticeRound(AngleSet::Fifteen, c).angles() != first.angles());
}

void TestPracticeRound::missedAnglesComeFirst()
{
    QRandomGenerator random(5);
    PracticeRound round(AngleSet::Special, random);
    const QList<qint16> asked = round.angles();
    // Wrong at the second, fifth and eighth questions.
    for (int i = 0; i < round.size(); ++i)
        round.answer(i != 1 && i != 4 && i != 7);
    QVERIFY(round.finished());
    const QList<qint16> missed = {asked[1], asked[4], asked[7]};
    // missed() gives the wrong angles in the order they were asked.
    QCOMPARE(round.missed(), missed);

    // A repeat in what comes first is asked once.
    PracticeRound next(AngleSet::Special, random, missed + QList<qint16>{asked[1]});
    // The three missed angles lead in their order, the repeated one takes no fourth slot, and
    // drawing fills the rest to kQuestions with no repeats.
    QCOMPARE(next.angles().mid(0, 3), missed);
    QCOMPARE(next.size(), PracticeRound::kQuestions);
    const QSet<qint16> distinct(next.angles().begin(), next.angles().end());
    QCOMPARE(distinct.size(), PracticeRound::kQuestions);
    // angle() is the current question's angle, the first one before any answer.
    QCOMPARE(next.angle(), asked[1]);
}

void TestPracticeRound::scores()
{
    QRandomGenerator random(9);
    PracticeRound round(AngleSet::Fifteen, random);
    QCOMPARE(round.rightCount(), 0);
    round.answer(true);
    round.answer(false);
    round.answer(true);
    // current() is the zero-based index of the next question: three answers give 3, two of them
    // right.
    QCOMPARE(round.current(), 3);
    QCOMPARE(round.rightCount(), 2);
    // Answering right until the end adds every remaining question, so the total is 9 and the
    // single wrong answer is the only missed angle.
    while (!round.finished())
        round.answer(true);
    QCOMPARE(round.rightCount(), 9);
    QCOMPARE(round.missed().size(), 1);
    // Once finished, a round ignores further answers.
    round.answer(false); // after the end, nothing changes
    QCOMPARE(round.rightCount(), 9);
}

void TestPracticeRound::checks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("angle");
    QTest::addColumn<Function>("function");
    QTest::addColumn<AngleSet>("set");
    QTest::addColumn<bool>("right");

    // The set decides which forms count: rows under Whole need a four-place decimal rounded
    // correctly, rows under Special accept a close decimal.
    const auto exact = AngleSet::Special;
    const auto whole = AngleSet::Whole;
    QTest::newRow("sin 60 exact") << u"√3/2"_qs << 60 << Function::Sine << exact << true;
    // ルート is read as √, and at 470 the long mark ー as a minus, since cos 120 is −1/2.
    QTest::newRow("sin 60 katakana") << u"ルート3/2"_qs << 60 << Function::Sine << exact << true;
    QTest::newRow("cos 45 unrationalised") << u"1/√2"_qs << 45 << Function::Cosine << exact
                                           << true;
    QTest::newRow("cos 120 long mark") << u"ー1/2"_qs << 120 << Function::Cosine << exact
                                       << true;
    QTest::newRow("tan 15") << u"2-√3"_qs << 15 << Function::Tangent << AngleSet::Fifteen
                            << true;
    QTest::newRow("sin 15") << u"(√6-√2)/4"_qs << 15 << Function::Sine << AngleSet::Fifteen
                            << true;
    QTest::newRow("sin 180 zero") << u"0"_qs << 180 << Function::Sine << exact << true;
    // Where tangent is undefined both なし and × are right; a number there (479) is wrong, and so is
    // なし for a defined value (480).
    QTest::newRow("tan 90 none") << u"なし"_qs << 90 << Function::Tangent << exact << true;
    QTest::newRow("tan 270 cross") << u"×"_qs << 270 << Function::Tangent << exact << true;
    QTest::newRow("tan 90 a number") << u"0"_qs << 90 << Function::Tangent << exact << false;
    QTest::newRow("sin 90 none") << u"なし"_qs << 90 << Function::Sine << exact << false;
    QTest::newRow("sin 60 wrong sign") << u"-√3/2"_qs << 60 << Function::Sine << exact
                                       << false;
    // 1/2 is cos 60's value, not sin 60's.
    QTest::newRow("sin 60 cosine's value") << u"1/2"_qs << 60 << Function::Sine << exact
                                           << false;
    // cos 30 ≈ 0.866025: 0.8660 is off by 0.000025 and 0.86607 by 0.000045, both accepted, while
    // 0.8661 is off by 0.000075 and refused.
    QTest::newRow("cos 30 four places") << u"0.8660"_qs << 30 << Function::Cosine << exact
                                        << true;
    QTest::newRow("cos 30 within tolerance") << u"0.86607"_qs << 30 << Function::Cosine
                                             << exact << true;
    QTest::newRow("cos 30 beyond tolerance") << u"0.8661"_qs << 30 << Function::Cosine
                                             << exact << false;
    // Two places, 1.73 against tan 60 ≈ 1.73205, fall outside the tolerance.
    QTest::newRow("tan 60 two places") << u"1.73"_qs << 60 << Function::Tangent << exact
                                       << false;
    // sin 1 ≈ 0.017452: 0.0175 is the four-place rounding and is right, while 0.01749 is closer at
    // 0.000038 off yet wrong, as Whole asks for the rounded digits rather than nearness.
    QTest::newRow("whole: sin 1 rounded") << u"0.0175"_qs << 1 << Function::Sine << whole
                                          << true;
    QTest::newRow("whole: sin 1 within tolerance only") << u"0.01749"_qs << 1 << Function::Sine
                                                        << whole << false;
    // Exact forms are still accepted in Whole.
    QTest::newRow("whole: cos 30 exact form") << u"√3/2"_qs << 30 << Function::Cosine << whole
                                              << true;
    // −330° ends where 30° does, so sine is 1/2.
    QTest::newRow("wide: sin -330") << u"1/2"_qs << -330 << Function::Sine
                                    << AngleSet::FifteenWide << true;
    // Exact answers are compared exactly, powers read as powers.
    QTest::newRow("sin 30 as a power") << u"2⁻¹"_qs << 30 << Function::Sine << exact << true;
    // 2⁻¹ is 1/2, not sin 90 = 1.
    QTest::newRow("sin 90 not a power") << u"2⁻¹"_qs << 90 << Function::Sine << exact << false;
    // 2⁻¹√3 is √3/2 ≈ 0.866, far from tan 15 = 2 − √3 ≈ 0.268.
    QTest::newRow("tan 15 not half root three") << u"2⁻¹√3"_qs << 15 << Function::Tangent
                                                << AngleSet::Fifteen << false;
    // √3⁻¹ is 1/√3, tan 30.
    QTest::newRow("tan 30 as a power") << u"√3⁻¹"_qs << 30 << Function::Tangent << exact
                                       << true;
    // A fraction near √3/2 is still refused, as exact answers are compared exactly.
    QTest::newRow("cos 30 close fraction") << u"716035/826806"_qs << 30 << Function::Cosine
                                           << exact << false;
    // Without ×, 2√3 is taken as the divisor, giving 1/(2√3) ≈ 0.289; with × at 511 the answer is
    // (1/2)·√3, sin 60.
    QTest::newRow("sin 60 not 1/2√3") << u"1/2√3"_qs << 60 << Function::Sine << exact << false;
    QTest::newRow("sin 60 as 1/2×√3") << u"1/2×√3"_qs << 60 << Function::Sine << exact << true;
    // A nested root: √(2 + √3)/2 is cos 15.
    QTest::newRow("cos 15 root of a root") << u"√(2+√3)/2"_qs << 15 << Function::Cosine
                                           << AngleSet::Fifteen << true;
    // 1/(√6 + √2) rationalises to (√6 − √2)/4, sin 15.
    QTest::newRow("sin 15 unrationalised") << u"1/(√6+√2)"_qs << 15 << Function::Sine
                                           << AngleSet::Fifteen << true;
    // (2 − √3)⁻¹ = 2 + √3, tan 75.
    QTest::newRow("tan 75 power of a sum") << u"(2-√3)⁻¹"_qs << 75 << Function::Tangent
                                           << AngleSet::Fifteen << true;
    QTest::newRow("whole: sin 18 exact form") << u"(√5-1)/4"_qs << 18 << Function::Sine
                                              << whole << true;
    QTest::newRow("whole: cos 36 exact form") << u"(1+√5)/4"_qs << 36 << Function::Cosine
                                              << whole << true;
    // sin 234 = −sin 54 = −cos 36, hence −(1 + √5)/4.
    QTest::newRow("whole: sin 234 exact form") << u"-(1+√5)/4"_qs << 234 << Function::Sine
                                               << whole << true;
    // The right form under the wrong function is refused, for cosine here and tangent at 526.
    QTest::newRow("whole: cos 18 sin 18's form") << u"(√5-1)/4"_qs << 18 << Function::Cosine
                                                 << whole << false;
    QTest::newRow("whole: tan 18 sin 18's form") << u"(√5-1)/4"_qs << 18 << Function::Tangent
                                                 << whole << false;
    // For sin 1 ≈ 0.01745 a fraction or a root near it is refused, and at 532 a fraction near sin
    // 18.
    QTest::newRow("whole: sin 1 a fraction") << u"1/57"_qs << 1 << Function::Sine << whole
                                             << false;
    QTest::newRow("whole: sin 1 a root") << u"√3/99"_qs << 1 << Function::Sine << whole
                                         << false;
    QTest::newRow("whole: sin 18 close fraction") << u"305/987"_qs << 18 << Function::Sine
                                                  << whole << false;
}

void TestPracticeRound::checks()
{
    QFETCH(QString, answer);
    QFETCH(int, angle);
    QFETCH(Function, function);
    QFETCH(AngleSet, set);
    QFETCH(bool, right);
    // Each row must parse, so a verdict never comes from unreadable text.
    const std::optional<AnswerText::Reading> reading = AnswerText::read(answer);
    QVERIFY(reading);
    QCOMPARE(AnswerCheck::isRight(*reading, qint16(angle), function, set), right);
}

void TestPracticeRound::rightForms_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<Function>("function");
    QTest::addColumn<AngleSet>("set");
    QTest::addColumn<QString>("form");
    QTest::newRow("sin 150") << 150 << Function::Sine << AngleSet::Special << u"1/2"_qs;
    // Special's forms use the minus sign U+2212, not a hyphen.
    QTest::newRow("cos 150") << 150 << Function::Cosine << AngleSet::Special << u"−√3/2"_qs;
    QTest::newRow("tan 90") << 90 << Function::Tangent << AngleSet::Special << u"なし"_qs;
    // Whole gives four places even where an exact form exists, as for sin 30 at 560, and なし where
    // tangent is undefined.
    QTest::newRow("whole: sin 1") << 1 << Function::Sine << AngleSet::Whole << u"0.0175"_qs;
    QTest::newRow("whole: tan 90") << 90 << Function::Tangent << AngleSet::Whole
                                   << u"なし"_qs;
    QTest::newRow("whole: sin 30") << 30 << Function::Sine << AngleSet::Whole << u"0.5000"_qs;
}

void TestPracticeRound::rightForms()
{
    QFETCH(int, angle);
    QFETCH(Function, function);
    QFETCH(AngleSet, set);
    QFETCH(QString, form);
    QCOMPARE(AnswerCheck::rightForm(qint16(angle), function, set), form);
}

QTEST_GUILESS_MAIN(TestPracticeRound)
#include "tst_practice_round.moc"
