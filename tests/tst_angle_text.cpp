/*
 * Tests AngleText in three ways. format writes an angle as text, and read turns text into a
 * whole-degree angle in the qint16 range or into a problem. value gives the leading number alone
 * as a double. The read rows cover rounding of halves, full-width and look-alike characters,
 * invisible characters, radians written with pi, and both edges of the range. everyReader reads
 * each text in both the Box and the Whole mode and, when Whole accepts it, passes it to
 * Worksheet::angleCaption.
 */
#include "paper/worksheet.h"
#include "trig/angle_text.h"

#include <QTest>

#include <cmath>

class TestAngleText : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void read_data();
    void read();
    void everyReader_data();
    void everyReader();
    void overflowReadsAsInfinity();
};

void TestAngleText::format_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("text");
    // A non-negative angle gets a blank where a negative one has its minus, so " 32767" and
    // "-32768" both take six characters.
    QTest::newRow("zero") << 0 << " 0";
    QTest::newRow("positive") << 31 << " 31";
    QTest::newRow("negative") << -5 << "-5";
    QTest::newRow("lowest") << -32768 << "-32768";
    QTest::newRow("highest") << 32767 << " 32767";
}

void TestAngleText::format()
{
    QFETCH(int, angle);
    QFETCH(QString, text);
    QCOMPARE(AngleText::format(qint16(angle)), text);
}

void TestAngleText::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("angle");
    // Halves go to the even neighbour, not away from zero: 45.5 gives 46 but 44.5 gives 44, and
    // -45.5 gives -46.
    QTest::newRow("half up to even") << "45.5" << true << 46;
    QTest::newRow("half down to even") << "44.5" << true << 44;
    QTest::newRow("negative half") << "-45.5" << true << -46;
    // Blanks and tabs are skipped anywhere in the number, even between the sign and the digits.
    QTest::newRow("blanks inside") << " 1 2 3" << true << 123;
    QTest::newRow("tab") << "\t-\t7" << true << -7;
    QTest::newRow("exponent") << "1e2" << true << 100;
    QTest::newRow("fraction and exponent") << "1.5e1" << true << 15;
    QTest::newRow("capital exponent, signed") << "25E-1" << true << 2;
    QTest::newRow("plus") << "+7" << true << 7;
    // Without pi, read takes the leading number and ignores the rest. A text with no number at all
    // is still an angle, 0, not a refusal.
    QTest::newRow("stops at letter") << "12abc" << true << 12;
    QTest::newRow("second point stops") << "1.2.3" << true << 1;
    QTest::newRow("no number") << "abc" << true << 0;
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("sign only") << "-" << true << 0;
    // An exponent marker with no digits after it is not taken, so "2e" reads as 2. ".6" reads as
    // 0.6, which rounds to 1.
    QTest::newRow("exponent without digits") << "2e" << true << 2;
    QTest::newRow("leading point") << ".6" << true << 1;
    // Only decimal notation counts: "0x1F" stops after its "0", and "&O17" has no leading number
    // at all, so both read 0.
    QTest::newRow("no hexadecimal") << "0x1F" << true << 0;
    QTest::newRow("no octal prefix") << "&O17" << true << 0;
    QTest::newRow("full-width digits") << "４５" << true << 45;
    QTest::newRow("full-width point") << "４５．５" << true << 46;
    QTest::newRow("full-width sign and space") << "－\u3000３０" << true << -30;
    QTest::newRow("full-width exponent") << "１Ｅ２" << true << 100;
    // What a Japanese keyboard types: the minus key gives the minus sign, the prolonged sound
    // mark, a hyphen or a bar; the full stop key gives "。"; spaces may be no-break ones.
    QTest::newRow("minus sign") << "\u22125" << true << -5;
    QTest::newRow("prolonged sound mark") << "ー３０" << true << -30;
    QTest::newRow("hyphen") << "\u201012" << true << -12;
    QTest::newRow("horizontal bar") << "\u20157" << true << -7;
    QTest::newRow("minus sign in the exponent") << "25E\u22121" << true << 2;
    // A look-alike minus counts only as a sign before the digits: after "5" the prolonged sound
    // mark ends the number. The en dash is never a sign, so the en dash before 5 reads 0.
    QTest::newRow("prolonged sound mark after digits stops") << "5ー3" << true << 5;
    QTest::newRow("en dash is no minus") << "\u20135" << true << 0;
    QTest::newRow("ideographic full stop") << "４５。５" << true << 46;
    QTest::newRow("ideographic full stop, ASCII digits") << "44。5" << true << 44;
    // The ideographic full stop acts as a decimal point once: "1。5。9" reads 1.5, whose even
    // neighbour is 2, and the second stop ends the number.
    QTest::newRow("second full stop stops") << "1。5。9" << true << 2;
    QTest::newRow("no-break space") << "1\u00A02" << true << 12;
    QTest::newRow("narrow no-break spaces") << "\u202F-\u202F3" << true << -3;
    QTest::newRow("figure spaces") << "\u20071\u20070" << true << 10;
    // Zero-width, direction, byte-order and soft-hyphen characters are passed over like blanks.
    // This includes one whose code point lies beyond the first plane and so takes a surrogate
    // pair.
    QTest::newRow("zero width space") << "1\u200B5" << true << 15;
    QTest::newRow("direction marks") << "\u200E-\u200F4" << true << -4;
    QTest::newRow("right-to-left override") << "\u202E12" << true << 12;
    QTest::newRow("byte order mark") << "\uFEFF30" << true << 30;
    QTest::newRow("soft hyphen is invisible, not a minus") << "\u00AD5" << true << 5;
    QTest::newRow("format character beyond the first plane")
        << QStringLiteral("1") + QString::fromUcs4(U"\U000E0001") + QStringLiteral("8") << true
        << 18;
    // A lone high surrogate ends the number the way a letter does, so only the leading 1 is read.
    QTest::newRow("lone surrogate stops") << QStringLiteral("1") + QChar(0xD800) + "2" << true
                                          << 1;
    // Radians: a text that names pi is read as a multiple of pi, rounded as a typed angle is.
    QTest::newRow("radians") << "π/6" << true << 30;
    // π/8 is 22.5 degrees and goes to 22, 3π/8 is 67.5 and goes to 68, and π/120 is 1.5 and goes
    // to 2, each to the even neighbour.
    QTest::newRow("radians, half down to even") << "π/8" << true << 22;
    QTest::newRow("radians, half up to even") << "3π/8" << true << 68;
    QTest::newRow("radians, negative half") << "-3π/8" << true << -68;
    QTest::newRow("radians, one and a half degrees") << "π/120" << true << 2;
    QTest::newRow("radians, several turns") << "-6pi" << true << -1080;
    QTest::newRow("radians, highest") << "32767π/180" << true << 32767;
    QTest::newRow("radians, above highest") << "32768π/180" << false << 0;
    // 32767.5π/180 is 32767.5 degrees, whose even neighbour 32768 is out of range, while -32768.5
    // rounds to -32768 and is kept. The plain-degree rows further down expect the same.
    QTest::newRow("radians, rounds out of range") << "32767.5π/180" << false << 0;
    QTest::newRow("radians, lowest") << "ー32768π/180" << true << -32768;
    QTest::newRow("radians, rounds to lowest") << "-32768.5π/180" << true << -32768;
    QTest::newRow("radians, below lowest") << "-32769π/180" << false << 0;
    QTest::newRow("radians, overflow") << "1e999π" << false << 0;
    // An infinite numerator is refused as overflow, but a finite one over an infinite denominator
    // gives 0. π/0, 0π/0 and infinity over infinity have no value and are refused.
    QTest::newRow("radians, infinite denominator") << "π/1e999" << true << 0;
    // Malformed radians are refused, not read by a leading number.
    QTest::newRow("division by zero") << "π/0" << false << 0;
    QTest::newRow("zero over zero") << "0π/0" << false << 0;
    QTest::newRow("infinity over infinity") << "1e999π/1e999" << false << 0;
    // A second pi, pi in the denominator, or pi after other letters ("spin") gives a refusal. A
    // text with no pi at all would instead have been read by its leading number, as "abc" reads 0.
    QTest::newRow("pi twice") << "ππ" << false << 0;
    QTest::newRow("pi as denominator") << "6/π" << false << 0;
    QTest::newRow("pi after junk") << "spin" << false << 0;
    // What the radian label shows reads back as its angle.
    QTest::newRow("radian label") << "= π/6 rad" << true << 30;
    QTest::newRow("radian label without equals") << "π/6 rad" << true << 30;
    QTest::newRow("radian label, negative") << "= \u2212π/4 rad" << true << -45;
    QTest::newRow("radian label, highest") << "= 32767π/180 rad" << true << 32767;
    // Pi as equation editors paste it reads as pi; what only looks like it is refused.
    QTest::newRow("mathematical italic pi") << "2\U0001D70B/3" << true << 120;
    QTest::newRow("mathematical bold italic pi") << "\U0001D745/6" << true << 30;
    QTest::newRow("capital pi") << "2Π/3" << false << 0;
    QTest::newRow("pi symbol") << "2ϖ/3" << false << 0;
    QTest::newRow("mathematical italic capital pi") << "2\U0001D6F1/3" << false << 0;
    QTest::newRow("n-ary product alone") << "∏" << false << 0;
    // A slash without pi is an ordinary text: no leading number.
    QTest::newRow("denominator alone") << "/6" << true << 0;
    // "1/2" reads 1 because the slash ends the leading number; it is not taken as 0.5.
    QTest::newRow("fraction without pi") << "1/2" << true << 1;
    QTest::newRow("highest") << "32767" << true << 32767;
    QTest::newRow("above highest") << "32768" << false << 0;
    QTest::newRow("lowest") << "-32768" << true << -32768;
    QTest::newRow("below lowest") << "-32769" << false << 0;
    QTest::newRow("rounds into range") << "32767.5" << false << 0;
    QTest::newRow("rounds to lowest") << "-32768.5" << true << -32768;
    QTest::newRow("overflow") << "1e999" << false << 0;
    QTest::newRow("negative overflow") << "-1e999" << false << 0;
    QTest::newRow("underflow") << "1e-999" << true << 0;
    // Exponents and digit strings too large for a double overflow and are refused. 400 zeros
    // before a 1 underflow to 0 and are accepted.
    QTest::newRow("huge exponent digits") << "1e99999999999999999999" << false << 0;
    QTest::newRow("many digits") << QString(400, QLatin1Char('9')) << false << 0;
    QTest::newRow("tiny with many zeros") << "0." + QString(400, QLatin1Char('0')) + "1" << true
                                          << 0;
}

void TestAngleText::read()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, angle);
    const AngleText::Angle read = AngleText::read(text);
    QCOMPARE(read.isAngle(), accepted);
    // The angle column is compared only when the row expects acceptance; on refused rows it is not
    // checked.
    if (accepted)
        QCOMPARE(int(read.degrees), angle);
}

// One reader, three places: what the angle box takes, what --angle and each item of --angles
// take, and how the worksheet heads the figure it draws at that angle. "#" marks a text that
// is not an angle, "range" one beyond the range; the heading is that of --angles.
void TestAngleText::everyReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("heading");
    // Degrees: the box takes the leading number, a script the whole text, in whole degrees.
    QTest::newRow("whole degrees") << "30" << "30" << "30" << "30°";
    // Headings use the minus sign U+2212, even when the text typed an ASCII hyphen.
    QTest::newRow("negative") << "-45" << "-45" << "-45" << "−45°";
    QTest::newRow("blanks around") << " 30 " << "30" << "30" << "30°";
    QTest::newRow("blank after the sign") << "- 30" << "-30" << "-30" << "−30°";
    QTest::newRow("a whole decimal") << "30.0" << "30" << "30" << "30°";
    QTest::newRow("full-width") << "ー３０" << "-30" << "-30" << "−30°";
    QTest::newRow("exponent") << "1e1" << "10" << "10" << "10°";
    QTest::newRow("degree sign") << "30°" << "30" << "30" << "30°";
    QTest::newRow("度") << "-30度" << "-30" << "-30" << "−30°";
    QTest::newRow("decimal degrees") << "45.5" << "46" << "#" << "";
    // Box reads "30.5°" as 30.5, takes the even neighbour 30 and ignores the sign after it, while
    // Whole refuses the fraction.
    QTest::newRow("decimal degrees with their sign") << "30.5°" << "30" << "#" << "";
    QTest::newRow("two numbers") << "30 45" << "3045" << "#" << "";
    // Box skips inner blanks, so "1 e1" is 10 and "30 45" is 3045. Whole refuses a blank inside
    // the number but accepts blanks around it.
    QTest::newRow("blank before the exponent") << "1 e1" << "10" << "#" << "";
    QTest::newRow("trailing letters") << "30x" << "30" << "#" << "";
    QTest::newRow("no number") << "abc" << "0" << "#" << "";
    QTest::newRow("empty") << "" << "0" << "#" << "";
    QTest::newRow("above the range") << "32768" << "range" << "range" << "";
    // Radians, as a multiple of pi or with their unit: rounded to whole degrees everywhere,
    // and headed as a multiple of pi only when no rounding took place.
    QTest::newRow("pi") << "π/6" << "30" << "30" << "π/6";
    QTest::newRow("pi, reduced") << "4pi/6" << "120" << "120" << "2π/3";
    // π/7 is about 25.71 degrees and rounds to 26, so its heading falls back to degrees. 4pi/6
    // needs no rounding and is headed in lowest terms as 2π/3.
    QTest::newRow("pi, rounded") << "π/7" << "26" << "26" << "26°";
    QTest::newRow("the radian label") << "= −π/4 rad" << "-45" << "-45" << "−π/4";
    // One radian is about 57.30 degrees, so 1rad gives 57 and 2.5 rad (about 143.24) gives 143.
    // 571rad, about 32715.9, gives 32716, and 572rad, about 32773.2, passes 32767.
    QTest::newRow("rad") << "1rad" << "57" << "57" << "57°";
    QTest::newRow("rad after a blank") << "2.5 rad" << "143" << "143" << "143°";
    QTest::newRow("ラジアン") << "1 ラジアン" << "57" << "57" << "57°";
    QTest::newRow("negative rad, full-width") << "－１ｒａｄ" << "-57" << "-57" << "−57°";
    // A zero angle from the radian label is headed as a bare 0, with neither pi nor a degree sign.
    QTest::newRow("the radian label at zero") << "= 0 rad" << "0" << "0" << "0";
    QTest::newRow("rad, highest") << "571rad" << "32716" << "32716" << "32716°";
    QTest::newRow("rad, above the range") << "572rad" << "range" << "range" << "";
    QTest::newRow("rad overflow") << "1e999rad" << "range" << "range" << "";
    QTest::newRow("pi, above the range") << "200π" << "range" << "range" << "";
    // A text that names radians is wholly a radian form, in the box too.
    QTest::newRow("rad, trailing letters") << "1radx" << "#" << "#" << "";
    QTest::newRow("rad alone") << "rad" << "#" << "#" << "";
    QTest::newRow("rad twice") << "1 rad rad" << "#" << "#" << "";
    QTest::newRow("rad and pi") << "1rad π" << "#" << "#" << "";
    QTest::newRow("degrees and rad") << "30°rad" << "#" << "#" << "";
    // Box still reads "1 0rad" as 10 radians, about 572.96 degrees, so 573, while Whole refuses
    // the blank inside the number.
    QTest::newRow("rad, a blank in the number") << "1 0rad" << "573" << "#" << "";
    QTest::newRow("pi over zero") << "π/0" << "#" << "#" << "";
    QTest::newRow("capital pi") << "2Π/3" << "#" << "#" << "";
}

void TestAngleText::everyReader()
{
    QFETCH(QString, text);
    QFETCH(QString, box);
    QFETCH(QString, script);
    QFETCH(QString, heading);
    // Maps a reading to the table's notation: the degrees, "#" for NotAnAngle or "range" for
    // OutOfRange. The final empty string only gives every path a return value.
    const auto outcome = [](const AngleText::Angle &angle) {
        switch (angle.problem) {
        case AngleText::Problem::None:
            return QString::number(angle.degrees);
        case AngleText::Problem::NotAnAngle:
            return QStringLiteral("#");
        case AngleText::Problem::OutOfRange:
            return QStringLiteral("range");
        }
        return QString();
    };
    QCOMPARE(outcome(AngleText::read(text, AngleText::Reading::Box)), box);
    const AngleText::Angle read = AngleText::read(text, AngleText::Reading::Whole);
    QCOMPARE(outcome(read), script);
    // The heading is checked only when Whole accepts, so refused rows' empty heading column is
    // never compared. The item takes the degrees and whether the text named radians.
    if (read.isAngle()) {
        const Worksheet::Item item{read.degrees, read.namedInRadians()};
        QCOMPARE(Worksheet::angleCaption(item), QStringLiteral("θ = ") + heading);
    }
}

void TestAngleText::overflowReadsAsInfinity()
{
    // value keeps overflow as an infinity with its sign and underflow as 0. read, by contrast,
    // refuses the overflow and accepts the underflow as 0.
    QVERIFY(std::isinf(AngleText::value(u"1e999")));
    QVERIFY(AngleText::value(u"-1e999") < 0);
    QCOMPARE(AngleText::value(u"1e-999"), 0.0);
    // value() is the leading number alone, radians or not.
    QCOMPARE(AngleText::value(u"2π/3"), 2.0);
}

QTEST_GUILESS_MAIN(TestAngleText)
#include "tst_angle_text.moc"
