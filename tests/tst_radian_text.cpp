/*
 * Checks RadianText, which turns whole-degree angles into reduced fractions of π and reads such
 * fractions back as degrees. label() wraps the fraction as "= … rad", and fraction() gives the
 * bare form used by the axis. degrees() parses text that may hold a sign, a coefficient, one π, a
 * denominator and the label's own "=" and "rad". The round trip in label() ties the writer and the
 * reader together. namesPi and holdsPiLookAlike classify text: what counts as π, and what only
 * resembles it.
 */
#include "trig/radian_text.h"

#include <QTest>

#include <limits>

class TestRadianText : public QObject
{
    Q_OBJECT

private slots:
    void label_data();
    void label();
    void namesPi_data();
    void namesPi();
    void degrees_data();
    void degrees();
    void piLookAlikes_data();
    void piLookAlikes();
};

// The degrees are divided by 180 and the fraction is reduced. 26/180 shares 2, giving 13π/90. A
// coefficient or denominator of 1 is left out, so 180 gives "π" and 360 gives "2π".
void TestRadianText::label_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "= 0 rad";
    QTest::newRow("1") << 1 << "= π/180 rad";
    QTest::newRow("26") << 26 << "= 13π/90 rad";
    QTest::newRow("30") << 30 << "= π/6 rad";
    QTest::newRow("90") << 90 << "= π/2 rad";
    QTest::newRow("180") << 180 << "= π rad";
    QTest::newRow("360") << 360 << "= 2π rad";
    QTest::newRow("540") << 540 << "= 3π rad";
    QTest::newRow("600") << 600 << "= 10π/3 rad";
    // Negative angles are written with U+2212 MINUS SIGN, not the ASCII hyphen.
    QTest::newRow("-1") << -1 << "= \u2212π/180 rad";
    QTest::newRow("-45") << -45 << "= \u2212π/4 rad";
    QTest::newRow("-180") << -180 << "= \u2212π rad";
    QTest::newRow("-720") << -720 << "= \u22124π rad";
    // 32767 = 7 * 31 * 151 shares no factor with 180; 32768 = 2^15 shares 4.
    QTest::newRow("32767") << 32767 << "= 32767π/180 rad";
    // −32768/180 shares a factor of 4, which gives −8192/45, at the lower end of qint16.
    QTest::newRow("-32768") << -32768 << "= \u22128192π/45 rad";
}

void TestRadianText::label()
{
    QFETCH(int, angle);
    QFETCH(QString, text);
    // label() takes a qint16, so the rows stay within −32768 to 32767.
    QCOMPARE(RadianText::label(qint16(angle)), text);
    // The axis's form is the same fraction, without "= " and " rad".
    QCOMPARE(RadianText::fraction(angle), text.mid(2).chopped(4));
    // What the label shows reads back as its angle ("= 0 rad" names no pi and is read as a
    // number).
    if (angle != 0)
        QCOMPARE(RadianText::degrees(text), std::optional<double>(angle));
}

// Case-insensitive p followed by i counts as π. Full-width letters, blanks and zero-width spaces
// may come between them, but other letters or the reverse order may not. The capital Π does not
// count, while the mathematical italic π does.
void TestRadianText::namesPi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("names");
    QTest::newRow("pi sign") << "π" << true;
    QTest::newRow("letters") << "pi" << true;
    QTest::newRow("capitals") << "PI" << true;
    QTest::newRow("mixed case") << "pI" << true;
    QTest::newRow("full-width letters") << "ｐＩ" << true;
    QTest::newRow("blank between") << "p i" << true;
    QTest::newRow("zero width space between") << "p\u200Bi" << true;
    QTest::newRow("number") << "30" << false;
    QTest::newRow("letters apart") << "ip" << false;
    QTest::newRow("letter between") << "pxi" << false;
    QTest::newRow("capital pi is not pi") << "Π" << false;
    QTest::newRow("mathematical italic pi") << "\U0001D70B" << true;
    QTest::newRow("empty") << "" << false;
}

void TestRadianText::namesPi()
{
    QFETCH(QString, text);
    QFETCH(bool, names);
    QCOMPARE(RadianText::namesPi(text), names);
}

// Each accepted row's degrees equal coefficient × 180 ÷ denominator. For example, "2π/3" gives 2 ×
// 180 ÷ 3 = 120. A missing coefficient means 1, and a missing denominator means 1. The degrees
// column is only checked when accepted is true.
void TestRadianText::degrees_data()
{
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("degrees");
    QTest::newRow("pi") << "π" << true << 180.0;
    QTest::newRow("pi/6") << "π/6" << true << 30.0;
    QTest::newRow("letters") << "pi/6" << true << 30.0;
    QTest::newRow("capitals") << "PI/6" << true << 30.0;
    QTest::newRow("coefficient") << "2π/3" << true << 120.0;
    QTest::newRow("minus") << "-π/4" << true << -45.0;
    QTest::newRow("plus") << "+π/4" << true << 45.0;
    QTest::newRow("minus sign") << "\u2212π/4" << true << -45.0;
    // The prolonged sound mark is read as a minus sign, while the en dash further down is
    // rejected.
    QTest::newRow("prolonged sound mark") << "ーπ/4" << true << -45.0;
    QTest::newRow("fraction coefficient") << "1.5π" << true << 270.0;
    QTest::newRow("leading point") << ".5π" << true << 90.0;
    QTest::newRow("trailing point") << "2.π" << true << 360.0;
    // The ideographic full stop works as a decimal point: 1.5 × 180 = 270.
    QTest::newRow("ideographic full stop") << "1。5π" << true << 270.0;
    QTest::newRow("full-width slash and digits") << "π／６" << true << 30.0;
    QTest::newRow("full-width letters") << "２ｐｉ／３" << true << 120.0;
    QTest::newRow("blanks") << " - 2 π / 3 " << true << -120.0;
    QTest::newRow("ideographic and no-break spaces") << "\u3000π\u00A0/\u202F4" << true << 45.0;
    QTest::newRow("format characters") << "\u200Eπ\u200B/\u200F4\uFEFF" << true << 45.0;
    QTest::newRow("fraction denominator") << "π/1.5" << true << 120.0;
    // Exponents are allowed in either number: 1e2π is 100 × 180 = 18000, and π/1e1 is 180 ÷ 10 =
    // 18.
    QTest::newRow("exponent coefficient") << "1e2π" << true << 18000.0;
    QTest::newRow("exponent denominator") << "π/1e1" << true << 18.0;
    // The result is not rounded to whole degrees.
    QTest::newRow("not a whole degree") << "π/7" << true << 180.0 / 7;
    QTest::newRow("one and a half degrees") << "π/120" << true << 1.5;
    QTest::newRow("several turns") << "13π/90" << true << 26.0;
    QTest::newRow("zero") << "0π" << true << 0.0;
    // A coefficient beyond the double's range is accepted and gives a signed infinity. An infinite
    // denominator gives 0.
    QTest::newRow("overflow") << "1e999π" << true << infinity;
    QTest::newRow("negative overflow") << "-1e999π" << true << -infinity;
    QTest::newRow("infinite denominator") << "π/1e999" << true << 0.0;
    // Beyond the double's range only when multiplied by 180: 10^307 π / 10^305 is 18000.
    QTest::newRow("large coefficient and denominator") << "1e307π/1e305" << true << 18000.0;
    // A denominator that is zero is rejected rather than turned into an infinity. This includes
    // 1e-999, which underflows to zero.
    QTest::newRow("division by zero") << "π/0" << false << 0.0;
    QTest::newRow("division by zero point zero") << "π/0.0" << false << 0.0;
    QTest::newRow("denominator below the smallest double") << "π/1e-999" << false << 0.0;
    // Infinity over infinity has no value and is rejected.
    QTest::newRow("infinity over infinity") << "1e999π/1e999" << false << 0.0;
    // Exactly one π is required, and it must come before any slash. The denominator is a bare
    // unsigned number ending the fraction.
    QTest::newRow("pi twice") << "ππ" << false << 0.0;
    QTest::newRow("pi as denominator") << "6/π" << false << 0.0;
    QTest::newRow("denominator alone") << "/6" << false << 0.0;
    QTest::newRow("no pi") << "30" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("slash without denominator") << "π/" << false << 0.0;
    QTest::newRow("signed denominator") << "π/-6" << false << 0.0;
    QTest::newRow("two slashes") << "π/6/2" << false << 0.0;
    QTest::newRow("trailing letters") << "π/6x" << false << 0.0;
    QTest::newRow("number after pi") << "π2" << false << 0.0;
    QTest::newRow("point alone as coefficient") << ".π" << false << 0.0;
    QTest::newRow("exponent without digits") << "2eπ" << false << 0.0;
    QTest::newRow("two signs") << "--π" << false << 0.0;
    QTest::newRow("en dash is no minus") << "\u2013π" << false << 0.0;
    QTest::newRow("letters apart") << "p/i" << false << 0.0;
    // The label's own words around the fraction.
    QTest::newRow("rad after") << "π/6 rad" << true << 30.0;
    QTest::newRow("equals and rad") << "= π/6 rad" << true << 30.0;
    QTest::newRow("equals alone") << "=2π/3" << true << 120.0;
    QTest::newRow("full-width equals and rad") << "＝－π／４ＲＡＤ" << true << -45.0;
    QTest::newRow("rad twice") << "π/6 rad rad" << false << 0.0;
    QTest::newRow("equals twice") << "== π/6" << false << 0.0;
    QTest::newRow("rad before") << "rad π/6" << false << 0.0;
    QTest::newRow("equals after") << "π/6 =" << false << 0.0;
    QTest::newRow("rad without pi") << "1 rad" << false << 0.0;
    // Pi as equation editors paste it, and characters that only look like it.
    QTest::newRow("mathematical italic pi") << "2\U0001D70B/3" << true << 120.0;
    QTest::newRow("mathematical bold pi") << "\U0001D6D1/6" << true << 30.0;
    QTest::newRow("mathematical bold italic pi") << "-\U0001D745/4" << true << -45.0;
    QTest::newRow("mathematical sans-serif bold pi") << "\U0001D77F/2" << true << 90.0;
    QTest::newRow("mathematical sans-serif bold italic pi") << "3\U0001D7B9" << true << 540.0;
    QTest::newRow("capital pi") << "2Π/3" << false << 0.0;
    QTest::newRow("pi symbol") << "2ϖ/3" << false << 0.0;
}

// Rejected rows carry 0.0 only as filler, because the value is compared just when the text is
// accepted.
void TestRadianText::degrees()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, degrees);
    const std::optional<double> read = RadianText::degrees(text);
    QCOMPARE(read.has_value(), accepted);
    if (accepted)
        QCOMPARE(*read, degrees);
}

// These are characters that resemble π but that degrees() does not read as π. π itself, the
// mathematical italic π and the letters "pi" are not flagged.
void TestRadianText::piLookAlikes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("holds");
    QTest::newRow("capital pi") << "Π" << true;
    QTest::newRow("pi symbol") << "2ϖ/3" << true;
    QTest::newRow("small capital pi") << "\u1D28" << true;
    QTest::newRow("double-struck small pi") << "ℼ/6" << true;
    QTest::newRow("double-struck capital pi") << "ℿ" << true;
    QTest::newRow("n-ary product") << "∏" << true;
    QTest::newRow("coptic small pi") << "\u2CA1" << true;
    QTest::newRow("mathematical italic capital pi") << "2\U0001D6F1/3" << true;
    QTest::newRow("mathematical italic pi symbol") << "\U0001D71B" << true;
    QTest::newRow("mathematical sans-serif bold italic pi symbol") << "\U0001D7C9" << true;
    QTest::newRow("pi itself") << "π" << false;
    QTest::newRow("mathematical italic pi") << "\U0001D70B" << false;
    QTest::newRow("letters") << "pi" << false;
    QTest::newRow("number") << "30" << false;
}

void TestRadianText::piLookAlikes()
{
    QFETCH(QString, text);
    QFETCH(bool, holds);
    QCOMPARE(RadianText::holdsPiLookAlike(text), holds);
}

QTEST_GUILESS_MAIN(TestRadianText)
#include "tst_radian_text.moc"
