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
    void overflowReadsAsInfinity();
};

void TestAngleText::format_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("text");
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
    QTest::newRow("half up to even") << "45.5" << true << 46;
    QTest::newRow("half down to even") << "44.5" << true << 44;
    QTest::newRow("negative half") << "-45.5" << true << -46;
    QTest::newRow("blanks inside") << " 1 2 3" << true << 123;
    QTest::newRow("tab") << "\t-\t7" << true << -7;
    QTest::newRow("exponent") << "1e2" << true << 100;
    QTest::newRow("fraction and exponent") << "1.5e1" << true << 15;
    QTest::newRow("capital exponent, signed") << "25E-1" << true << 2;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("stops at letter") << "12abc" << true << 12;
    QTest::newRow("second point stops") << "1.2.3" << true << 1;
    QTest::newRow("no number") << "abc" << true << 0;
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("sign only") << "-" << true << 0;
    QTest::newRow("exponent without digits") << "2e" << true << 2;
    QTest::newRow("leading point") << ".6" << true << 1;
    QTest::newRow("no hexadecimal") << "0x1F" << true << 0;
    QTest::newRow("no octal prefix") << "&O17" << true << 0;
    QTest::newRow("full-width digits") << "４５" << true << 45;
    QTest::newRow("full-width point") << "４５．５" << true << 46;
    QTest::newRow("full-width sign and space") << "－\u3000３０" << true << -30;
    QTest::newRow("full-width exponent") << "１Ｅ２" << true << 100;
    QTest::newRow("highest") << "32767" << true << 32767;
    QTest::newRow("above highest") << "32768" << false << 0;
    QTest::newRow("lowest") << "-32768" << true << -32768;
    QTest::newRow("below lowest") << "-32769" << false << 0;
    QTest::newRow("rounds into range") << "32767.5" << false << 0;
    QTest::newRow("rounds to lowest") << "-32768.5" << true << -32768;
    QTest::newRow("overflow") << "1e999" << false << 0;
    QTest::newRow("negative overflow") << "-1e999" << false << 0;
    QTest::newRow("underflow") << "1e-999" << true << 0;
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
    const std::optional<qint16> read = AngleText::read(text);
    QCOMPARE(read.has_value(), accepted);
    if (accepted)
        QCOMPARE(int(*read), angle);
}

void TestAngleText::overflowReadsAsInfinity()
{
    QVERIFY(std::isinf(AngleText::value(u"1e999")));
    QVERIFY(AngleText::value(u"-1e999") < 0);
    QCOMPARE(AngleText::value(u"1e-999"), 0.0);
}

QTEST_GUILESS_MAIN(TestAngleText)
#include "tst_angle_text.moc"
