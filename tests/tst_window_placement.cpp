#include "app/window_placement.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

Q_DECLARE_METATYPE(WindowPlacement::State)

namespace {

const QSize kMinimum(590, 485);

// Where the settings live: $XDG_CONFIG_HOME/Amberlin/amberlin.ini.
QString settingsFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Amberlin/amberlin.ini"));
}

void writeSettings(const QByteArray &text)
{
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fittingGeometry_data();
    void fittingGeometry();
    void roundTrip_data();
    void roundTrip();
    void nothingSaved();
    void unreadable_data();
    void unreadable();
};

void TestWindowPlacement::init()
{
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QFile::remove(settingsFile());
}

void TestWindowPlacement::fittingGeometry_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("fits");
    const QString left = QStringLiteral("DP-1");
    const QString right = QStringLiteral("HDMI-1");
    QTest::newRow("first size on the left screen") << QRect(169, 136, 590, 485) << left << true;
    QTest::newRow("grown on the right screen") << QRect(1990, 40, 1180, 970) << right << true;
    QTest::newRow("filling the available area") << QRect(0, 0, 1920, 1050) << left << true;
    QTest::newRow("one pixel past the panel") << QRect(0, 0, 1920, 1051) << left << false;
    QTest::newRow("on the left screen's place, saved as the right") << QRect(100, 100, 590, 485) << right << false;
    QTest::newRow("the screen is gone") << QRect(100, 100, 590, 485) << QStringLiteral("VGA-1") << false;
    QTest::newRow("below the minimum") << QRect(100, 100, 589, 485) << left << false;
}

void TestWindowPlacement::fittingGeometry()
{
    QFETCH(QRect, saved);
    QFETCH(QString, screen);
    QFETCH(bool, fits);
    // A full-HD screen with a 30-pixel panel at the bottom, and a larger one to its right.
    const QList<WindowPlacement::Screen> screens = {
        {QStringLiteral("DP-1"), QRect(0, 0, 1920, 1050)},
        {QStringLiteral("HDMI-1"), QRect(1920, 0, 2560, 1440)},
    };
    WindowPlacement placement;
    placement.geometry = saved;
    placement.screen = screen;
    const std::optional<QRect> geometry = placement.fittingGeometry(screens, kMinimum);
    QCOMPARE(geometry.has_value(), fits);
    if (fits)
        QCOMPARE(*geometry, saved);
}

void TestWindowPlacement::roundTrip_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<WindowPlacement::State>("state");
    QTest::newRow("normal") << QRect(40, 30, 885, 728) << WindowPlacement::State::Normal;
    QTest::newRow("maximised") << QRect(169, 136, 590, 485) << WindowPlacement::State::Maximised;
    QTest::newRow("full screen") << QRect(1930, 10, 738, 606) << WindowPlacement::State::FullScreen;
}

void TestWindowPlacement::roundTrip()
{
    QFETCH(QRect, geometry);
    QFETCH(WindowPlacement::State, state);
    WindowPlacement saved;
    saved.geometry = geometry;
    saved.screen = QStringLiteral("HDMI-1");
    saved.state = state;
    saved.save();
    // In the user's configuration folder, under the program's own name.
    QVERIFY(QFile::exists(settingsFile()));
    const QSettings file(settingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("window/geometry")).toRect(), geometry);

    const std::optional<WindowPlacement> loaded = WindowPlacement::load();
    QVERIFY(loaded);
    QCOMPARE(loaded->geometry, geometry);
    QCOMPARE(loaded->screen, QStringLiteral("HDMI-1"));
    QCOMPARE(loaded->state, state);
}

void TestWindowPlacement::nothingSaved()
{
    QVERIFY(!WindowPlacement::load());
}

void TestWindowPlacement::unreadable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("no geometry") << QByteArray("[window]\nscreen=DP-1\n");
    QTest::newRow("not a rectangle") << QByteArray("[window]\ngeometry=large\nscreen=DP-1\n");
    QTest::newRow("an empty rectangle") << QByteArray("[window]\ngeometry=@Rect(10 10 0 0)\n");
    QTest::newRow("not settings at all") << QByteArray("\x01\x02\xff garbage");
}

void TestWindowPlacement::unreadable()
{
    QFETCH(QByteArray, text);
    writeSettings(text);
    QVERIFY(!WindowPlacement::load());
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
