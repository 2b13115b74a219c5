#include "platform/display_check.h"

#include <QTest>

class TestDisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void displayFound_data();
    void displayFound();
    void messageIsOneLine();
    void notOpenedMessageIsOneLine();
};

void TestDisplayCheck::displayFound_data()
{
    // A null array stands for a variable that is not set at all.
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("found");
    const QByteArray unset;
    const QByteArray empty("");
    QTest::newRow("nothing set") << unset << unset << unset << false;
    QTest::newRow("all three empty") << empty << empty << empty << false;
    QTest::newRow("X display") << unset << QByteArray(":0") << unset << true;
    QTest::newRow("Wayland display") << unset << unset << QByteArray("wayland-1") << true;
    QTest::newRow("both displays") << unset << QByteArray(":3") << QByteArray("w") << true;
    QTest::newRow("offscreen named") << QByteArray("offscreen") << unset << unset << true;
    QTest::newRow("empty platform, X display") << empty << QByteArray(":1") << unset << true;
    QTest::newRow("empty displays, platform named")
        << QByteArray("wayland") << empty << empty << true;
}

void TestDisplayCheck::displayFound()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, found);
    auto value = [](const QByteArray &text) { return text.isNull() ? nullptr : text.constData(); };
    QCOMPARE(DisplayCheck::displayFound(value(platform), value(x11), value(wayland)), found);
}

void TestDisplayCheck::messageIsOneLine()
{
    const QString message = QString::fromUtf8(DisplayCheck::kNoDisplayMessage);
    QCOMPARE(message.count(QLatin1Char('\n')), 1);
    QVERIFY(message.endsWith(QLatin1Char('\n')));
    QVERIFY(message.contains(QStringLiteral("ディスプレイが見つかりません")));
    QVERIFY(message.contains(QStringLiteral("no display found")));
}

void TestDisplayCheck::notOpenedMessageIsOneLine()
{
    const QString message = QString::fromUtf8(DisplayCheck::kDisplayNotOpenedMessage);
    QCOMPARE(message.count(QLatin1Char('\n')), 1);
    QVERIFY(message.endsWith(QLatin1Char('\n')));
    QVERIFY(message.startsWith(QStringLiteral("amberlin: ディスプレイを開けません。")));
    QVERIFY(message.contains(QStringLiteral(" / cannot open a display: ")));
}

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_display_check.moc"
