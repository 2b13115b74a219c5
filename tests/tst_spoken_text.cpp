/*
 * Checks that SpokenText turns on-screen strings into text for a speech synthesizer. These strings
 * are fractions, roots, signs, decimals, and multiples of π and θ, along with angles in degrees
 * and radians. The plain tests expect the Japanese wording. The english tests build an
 * EnglishScope first and verify it installed, so a failed install is reported on its own rather
 * than as mismatched text. Two sweeps take the exact sine, cosine and tangent of every multiple of
 * 15° from ExactValue::forms and check that each is spoken in words, never left empty.
 */
#include "support/english_scope.h"
#include "trig/exact_value.h"
#include "trig/spoken_text.h"

#include <QTest>

class TestSpokenText : public QObject
{
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void everyExactFormInWords();
    void degrees_data();
    void degrees();
    void radians_data();
    void radians();
    void englishValue_data();
    void englishValue();
    void englishAngle_data();
    void englishAngle();
    void everyExactFormInEnglishWords();
};

void TestSpokenText::value_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("one") << "1" << "1";
    // The shown minus is U+2212, and it becomes a word followed by a space before the rest.
    QTest::newRow("minus one") << "\u22121" << "マイナス 1";
    // A fraction is spoken denominator first: 1/2 comes out as 2分の1.
    QTest::newRow("half") << "1/2" << "2分の1";
    QTest::newRow("minus half") << "\u22121/2" << "マイナス 2分の1";
    QTest::newRow("root 3 over 2") << "√3/2" << "2分のルート3";
    QTest::newRow("minus root 2 over 2") << "\u2212√2/2" << "マイナス 2分のルート2";
    QTest::newRow("root 3 over 3") << "√3/3" << "3分のルート3";
    QTest::newRow("root 3") << "√3" << "ルート3";
    QTest::newRow("minus root 3") << "\u2212√3" << "マイナス ルート3";
    QTest::newRow("2 minus root 3") << "2\u2212√3" << "2 マイナス ルート3";
    QTest::newRow("minus 2 minus root 3") << "\u22122\u2212√3" << "マイナス 2 マイナス ルート3";
    QTest::newRow("minus 2 plus root 3") << "\u22122+√3" << "マイナス 2 プラス ルート3";
    // A parenthesised sum over a number puts the denominator first, then the sum's terms separated
    // by spaces.
    QTest::newRow("sum over 4") << "(√6\u2212√2)/4" << "4分の ルート6 マイナス ルート2";
    QTest::newRow("minus sum over 4") << "\u2212(√6+√2)/4" << "マイナス 4分の ルート6 プラス ルート2";
    QTest::newRow("sum with minus first over 4") << "(√2\u2212√6)/4"
                                                 << "4分の ルート2 マイナス ルート6";
    // The ×× form gets a word of its own instead of its symbols.
    QTest::newRow("undefined") << "××" << "定義されない";
    QTest::newRow("decimal") << "0.8660" << "0.8660";
    // An ASCII hyphen before a decimal is spoken as minus too, and the digits are kept as shown.
    QTest::newRow("negative decimal") << "-0.5000" << "マイナス 0.5000";
    QTest::newRow("large decimal") << "57.2900" << "57.2900";
    // A slash in a form that is not otherwise recognised is read as plain division, and the
    // letters are kept.
    QTest::newRow("other form") << "a/b" << "a わる b";
    QTest::newRow("empty") << "" << "";
    // The multiples of π and θ in a graph's formula and its marks.
    QTest::newRow("pi") << "\u03C0" << "パイ";
    QTest::newRow("2 pi") << "2\u03C0" << "2パイ";
    QTest::newRow("pi over 3") << "\u03C0/3" << "3分のパイ";
    // −2π/3 is spoken as minus, then the denominator 3, then the numerator 2 with pi.
    QTest::newRow("minus 2 pi over 3") << "\u22122\u03C0/3" << "マイナス 3分の2パイ";
    QTest::newRow("theta") << "\u03B8" << "シータ";
    QTest::newRow("2 theta") << "2\u03B8" << "2シータ";
    QTest::newRow("minus theta over 2") << "\u2212\u03B8/2" << "マイナス 2分のシータ";
    QTest::newRow("3 theta over 2") << "3\u03B8/2" << "2分の3シータ";
    QTest::newRow("decimal theta") << "0.35\u03B8" << "0.35シータ";
    // π inside an unrecognised form is spoken with a space on each side.
    QTest::newRow("pi in another form") << "a\u03C0b" << "a パイ b";
    QTest::newRow("letter alone before pi") << "x\u03C0" << "x パイ";
}

void TestSpokenText::value()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenText::value(shown), spoken);
}

void TestSpokenText::everyExactFormInWords()
{
    // No symbol a synthesizer drops or spells out is left in any exact value of a turn.
    for (int angle = 0; angle < 360; angle += 15) {
        // The result is dereferenced without a check, so this loop relies on forms existing for
        // every multiple of 15 from 0 to 345.
        const ExactValue::Forms forms = *ExactValue::forms(qint16(angle));
        for (const QString &shown : {forms.sine, forms.cosine, forms.tangent}) {
            const QString spoken = SpokenText::value(shown);
            // Each character listed here must be turned into words: root, slash, both parentheses,
            // U+2212, hyphen, plus and ×.
            for (const QChar symbol : QStringView(u"√/()\u2212-+×"))
                QVERIFY2(!spoken.contains(symbol), qPrintable(shown + " → " + spoken));
            QVERIFY2(!spoken.isEmpty(), qPrintable(shown));
        }
    }
}

void TestSpokenText::degrees_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("0") << 0 << "0度";
    QTest::newRow("30") << 30 << "30度";
    QTest::newRow("-45") << -45 << "マイナス 45度";
    // These two rows are the ends of the qint16 range; a negative angle is spoken as minus
    // followed by its magnitude.
    QTest::newRow("32767") << 32767 << "32767度";
    QTest::newRow("-32768") << -32768 << "マイナス 32768度";
}

void TestSpokenText::degrees()
{
    QFETCH(int, angle);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenText::degrees(angle), spoken);
}

void TestSpokenText::radians_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("0") << 0 << "0 ラジアン";
    // Radians reduce angle/180 to lowest terms: 1 gives π/180.
    QTest::newRow("1") << 1 << "180分のパイ ラジアン";
    // 26/180 reduces by 2 to 13/90, and the numerator is spoken before pi.
    QTest::newRow("26") << 26 << "90分の13パイ ラジアン";
    QTest::newRow("30") << 30 << "6分のパイ ラジアン";
    // 180/180 is 1, so neither a fraction nor a 1 is spoken.
    QTest::newRow("180") << 180 << "パイ ラジアン";
    QTest::newRow("360") << 360 << "2パイ ラジアン";
    // 600/180 reduces by 60 to 10/3.
    QTest::newRow("600") << 600 << "3分の10パイ ラジアン";
    QTest::newRow("-45") << -45 << "マイナス 4分のパイ ラジアン";
    QTest::newRow("-720") << -720 << "マイナス 4パイ ラジアン";
    // 32768/180 reduces by 4 to 8192/45, which has no common factor left.
    QTest::newRow("-32768") << -32768 << "マイナス 45分の8192パイ ラジアン";
}

void TestSpokenText::radians()
{
    QFETCH(int, angle);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenText::radians(angle), spoken);
}

void TestSpokenText::englishValue_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("one") << "1" << "1";
    QTest::newRow("minus one") << "\u22121" << "minus 1";
    // English reads a fraction numerator first, joined by over.
    QTest::newRow("half") << "1/2" << "1 over 2";
    QTest::newRow("minus half") << "\u22121/2" << "minus 1 over 2";
    QTest::newRow("root 3 over 2") << "√3/2" << "root 3 over 2";
    QTest::newRow("minus root 2 over 2") << "\u2212√2/2" << "minus root 2 over 2";
    QTest::newRow("root 3") << "√3" << "root 3";
    QTest::newRow("2 minus root 3") << "2\u2212√3" << "2 minus root 3";
    QTest::newRow("minus 2 plus root 3") << "\u22122+√3" << "minus 2 plus root 3";
    // A parenthesised numerator is closed by a comma and all over, so the whole sum is heard as
    // the numerator.
    QTest::newRow("sum over 4") << "(√6\u2212√2)/4" << "root 6 minus root 2, all over 4";
    QTest::newRow("minus sum over 4") << "\u2212(√6+√2)/4" << "minus, root 6 plus root 2, all over 4";
    QTest::newRow("undefined") << "××" << "undefined";
    QTest::newRow("negative decimal") << "-0.5000" << "minus 0.5000";
    // An unrecognised slash becomes divided by, unlike the over used for recognised fractions.
    QTest::newRow("other form") << "a/b" << "a divided by b";
    QTest::newRow("other root") << "2√a" << "2 root a";
    QTest::newRow("pi over 3") << "\u03C0/3" << "pi over 3";
    QTest::newRow("2 pi over 3") << "2\u03C0/3" << "2 pi over 3";
    QTest::newRow("2 theta") << "2\u03B8" << "2 theta";
    QTest::newRow("minus 3 theta over 2") << "\u22123\u03B8/2" << "minus 3 theta over 2";
}

void TestSpokenText::englishValue()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    const EnglishScope english;
    QVERIFY(english.installed());
    QCOMPARE(SpokenText::value(shown), spoken);
}

void TestSpokenText::englishAngle_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("radians");
    QTest::newRow("0") << 0 << "0 degrees" << "0 radians";
    // Magnitude 1 takes the singular degree, in both signs.
    QTest::newRow("1") << 1 << "1 degree" << "pi over 180 radians";
    QTest::newRow("-1") << -1 << "minus 1 degree" << "minus pi over 180 radians";
    QTest::newRow("26") << 26 << "26 degrees" << "13 pi over 90 radians";
    QTest::newRow("30") << 30 << "30 degrees" << "pi over 6 radians";
    QTest::newRow("120") << 120 << "120 degrees" << "2 pi over 3 radians";
    QTest::newRow("180") << 180 << "180 degrees" << "pi radians";
    QTest::newRow("360") << 360 << "360 degrees" << "2 pi radians";
    QTest::newRow("-45") << -45 << "minus 45 degrees" << "minus pi over 4 radians";
    QTest::newRow("-32768") << -32768 << "minus 32768 degrees" << "minus 8192 pi over 45 radians";
}

void TestSpokenText::englishAngle()
{
    QFETCH(int, angle);
    QFETCH(QString, degrees);
    QFETCH(QString, radians);
    const EnglishScope english;
    QVERIFY(english.installed());
    QCOMPARE(SpokenText::degrees(angle), degrees);
    QCOMPARE(SpokenText::radians(angle), radians);
}

void TestSpokenText::everyExactFormInEnglishWords()
{
    // Every exact value of a turn is heard in English words only: no Japanese left, no symbol.
    const EnglishScope english;
    QVERIFY(english.installed());
    for (int angle = 0; angle < 360; angle += 15) {
        const ExactValue::Forms forms = *ExactValue::forms(qint16(angle));
        for (const QString &shown : {forms.sine, forms.cosine, forms.tangent}) {
            const QString spoken = SpokenText::value(shown);
            // Only digits, lowercase ASCII letters, spaces and commas pass, so any Japanese
            // character, symbol or capital letter fails.
            for (const QChar c : spoken)
                QVERIFY2(c.isDigit() || (c >= u'a' && c <= u'z') || c == u' ' || c == u',',
                         qPrintable(shown + " → " + spoken));
            QVERIFY2(!spoken.isEmpty(), qPrintable(shown));
        }
    }
}

QTEST_GUILESS_MAIN(TestSpokenText)
#include "tst_spoken_text.moc"
