/*
 * Tests two static functions of DisplayCheck. displayFound takes the platform, X display and
 * Wayland display environment values as C strings, with null meaning unset, and reports whether a
 * display can be reached. message gives the error line for a Problem in a chosen Language as UTF-8
 * bytes.
 */
#include "platform/display_check.h"

#include <QTest>

// Registered so the enums can be data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(DisplayCheck::Problem)
Q_DECLARE_METATYPE(Language)

class TestDisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void displayFound_data();
    void displayFound();
    void messageIsOneLineInItsLanguage_data();
    void messageIsOneLineInItsLanguage();
};

void TestDisplayCheck::displayFound_data()
{
    // A null array stands for a variable that is not set at all.
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("found");
    // unset is a null QByteArray, while empty is non-null with no characters. The lambda at the
    // fetch maps only the null one to nullptr, so the two reach displayFound as different
    // arguments. Nothing set, or all three empty, gives false; any single non-empty value gives
    // true.
    const QByteArray unset;
    const QByteArray empty("");
    QTest::newRow("nothing set") << unset << unset << unset << false;
    QTest::newRow("all three empty") << empty << empty << empty << false;
    QTest::newRow("X display") << unset << QByteArray(":0") << unset << true;
    QTest::newRow("Wayland display") << unset << unset << QByteArray("wayland-1") << true;
    QTest::newRow("both displays") << unset << QByteArray(":3") << QByteArray("w") << true;
    QTest::newRow("offscreen named") << QByteArray("offscreen") << unset << unset << true;
    // An empty platform value does not hide an X display, and empty display values do not hide a
    // named platform.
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
    // The pointer from constData() stays valid for the call because the fetched arrays live until
    // the end of the function.
    auto value = [](const QByteArray &text) { return text.isNull() ? nullptr : text.constData(); };
    QCOMPARE(DisplayCheck::displayFound(value(platform), value(x11), value(wayland)), found);
}

void TestDisplayCheck::messageIsOneLineInItsLanguage_data()
{
    // Said before there is an application: the English comes from the program's catalogue,
    // read by the check itself.
    QTest::addColumn<DisplayCheck::Problem>("problem");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("line");
    using DisplayCheck::Problem;
    // In both languages, each expected line begins with the program name and a colon and ends in a
    // single newline, which the comparison includes.
    QTest::newRow("no display, Japanese")
        << Problem::NoDisplay << Language::Japanese
        << QStringLiteral("amberlin: ディスプレイが見つかりません。DISPLAY も WAYLAND_DISPLAY も"
                          "設定されていません\n");
    QTest::newRow("no display, English")
        << Problem::NoDisplay << Language::English
        << QStringLiteral("amberlin: no display found: neither DISPLAY nor WAYLAND_DISPLAY is "
                          "set\n");
    QTest::newRow("not opened, Japanese")
        << Problem::NotOpened << Language::Japanese
        << QStringLiteral("amberlin: ディスプレイを開けません。DISPLAY、WAYLAND_DISPLAY、"
                          "QT_QPA_PLATFORM を確かめてください\n");
    QTest::newRow("not opened, English")
        << Problem::NotOpened << Language::English
        << QStringLiteral("amberlin: cannot open a display: check DISPLAY, WAYLAND_DISPLAY and "
                          "QT_QPA_PLATFORM\n");
}

void TestDisplayCheck::messageIsOneLineInItsLanguage()
{
    QFETCH(DisplayCheck::Problem, problem);
    QFETCH(Language, language);
    QFETCH(QString, line);
    // The bytes are decoded as UTF-8, so the Japanese lines compare as whole QStrings.
    QCOMPARE(QString::fromUtf8(DisplayCheck::message(problem, language)), line);
}

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_display_check.moc"
