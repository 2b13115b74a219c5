/*
 * Tests WindowPlacement, which keeps the window's rectangle, screen name and state in an INI file
 * under $XDG_STATE_HOME, apart from the user's settings. fittingGeometry() decides whether a saved
 * rectangle still suits the current screens. save() and load() write and read the file, each
 * reporting problems as single lines on a stdio stream that the tests capture with tmpfile() and
 * read with streamText(). The error cases put a FIFO, a folder, an oversized file or a malformed
 * line where the file should be, and check the exact English line under EnglishScope and the
 * Japanese line without it. init() empties both files before every test, so each test starts from
 * nothing saved.
 */
#include "support/english_scope.h"
#include "support/stream_text.h"
#include "app/window_placement.h"
#include "platform/settings_files.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

// Needed so State can be a QTest data column in roundTrip_data().
Q_DECLARE_METATYPE(WindowPlacement::State)

namespace {

// The smallest size accepted; the "below the minimum" row is one pixel narrower, at 589.
const QSize kMinimum(590, 485);

// Where the window's place is kept: $XDG_STATE_HOME/Amberlin/window.ini.
QString placementFile()
{
    return QDir(qEnvironmentVariable("XDG_STATE_HOME")).filePath(QStringLiteral("Amberlin/window.ini"));
}

// The user's settings, which may hold the teacher's digest: $XDG_CONFIG_HOME/Amberlin/amberlin.ini.
QString settingsFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Amberlin/amberlin.ini"));
}

void writeFile(const QString &path, const QByteArray &text)
{
    // Makes the parent folder first, so a write works even right after init() or a row has removed
    // it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

void writeSettings(const QByteArray &text)
{
    // Despite its name, this writes the window's file, placementFile(), not settingsFile().
    writeFile(placementFile(), text);
}

// Removes a file, FIFO or folder at path.
void removeEntry(const QString &path)
{
    // Rows leave either a folder or a file or FIFO at these paths; QFile::remove handles the last
    // two.
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened, so a comparison with expected bytes
    // then fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    void unsafeFileIsSkipped_data();
    void unsafeFileIsSkipped();
    void savingLeavesTheSettingsAlone();
    void savingReplacesAFifo();
    void savingWhereNoFileCanBe();
    void japaneseLines_data();
    void japaneseLines();
    void stateFolder_data();
    void stateFolder();
};

void TestWindowPlacement::init()
{
    // The tests delete and create files under both variables, so they must point at scratch
    // folders set up before the run.
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QVERIFY(qEnvironmentVariableIsSet("XDG_STATE_HOME"));
    // Clears any FIFO, folder or file a previous row left, for both paths.
    removeEntry(settingsFile());
    removeEntry(placementFile());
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
    // The available height of DP-1 is 1050, so 1051 goes one past; "filling the available area"
    // shows that exactly 1050 still fits.
    QTest::newRow("one pixel past the panel") << QRect(0, 0, 1920, 1051) << left << false;
    // The rectangle lies within DP-1, but it is checked against the named screen, HDMI-1, whose
    // area starts at x = 1920, so it does not fit.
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
    // A rectangle that fits comes back unchanged, with no moving or clamping.
    if (fits)
        QCOMPARE(*geometry, saved);
}

void TestWindowPlacement::roundTrip_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<WindowPlacement::State>("state");
    QTest::newRow("normal") << QRect(40, 30, 885, 728) << QStringLiteral("HDMI-1")
                            << WindowPlacement::State::Normal;
    QTest::newRow("maximised") << QRect(169, 136, 590, 485) << QStringLiteral("HDMI-1")
                               << WindowPlacement::State::Maximised;
    QTest::newRow("full screen") << QRect(1930, 10, 738, 606) << QStringLiteral("HDMI-1")
                                 << WindowPlacement::State::FullScreen;
    QTest::newRow("left of the first screen") << QRect(-1200, -20, 590, 485)
                                              << QStringLiteral("DP-2") << WindowPlacement::State::Normal;
    // Semicolons, commas, quotes and backslashes all have meaning in INI text, so the name must be
    // escaped on saving and restored on loading.
    QTest::newRow("screen named with quotes, ';', ',' and a backslash")
        << QRect(40, 30, 885, 728) << QStringLiteral(" \"Dell\" U2415; 2,\\x ")
        << WindowPlacement::State::Normal;
    // QSettings marks typed values such as @Rect(...) with a leading @, so a name beginning with @
    // must still read back as plain text.
    QTest::newRow("screen named in Japanese, starting with @")
        << QRect(40, 30, 885, 728) << QStringLiteral("@教室のモニター") << WindowPlacement::State::Normal;
}

void TestWindowPlacement::roundTrip()
{
    QFETCH(QRect, geometry);
    QFETCH(QString, screen);
    QFETCH(WindowPlacement::State, state);
    WindowPlacement saved;
    saved.geometry = geometry;
    saved.screen = screen;
    saved.state = state;
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    // save() is given the stream so that any message it writes would be seen by the check after
    // load().
    QVERIFY(saved.save(errors));
    // In the user's state folder, under the program's own name, never in the settings.
    QVERIFY(QFile::exists(placementFile()));
    // Saving must not create the settings file, even though init() removed it.
    QVERIFY(!QFile::exists(settingsFile()));
    // A file QSettings reads the same way. Read from a copy of a name of its own: QSettings
    // keeps what it read of a path and reads it again only when its time or size changed,
    // which two rows written in the same instant may not do.
    QTemporaryDir copies;
    QVERIFY(copies.isValid());
    const QString copy = copies.filePath(QStringLiteral("copy.ini"));
    QVERIFY(QFile::copy(placementFile(), copy));
    const QSettings file(copy, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("window/geometry")).toRect(), geometry);
    QCOMPARE(file.value(QStringLiteral("window/screen")).toString(), screen);

    const std::optional<WindowPlacement> loaded = WindowPlacement::load(errors);
    // A clean round trip writes nothing to the stream, on either the save or the load.
    QCOMPARE(streamText(errors), QString());
    std::fclose(errors);
    QVERIFY(loaded);
    QCOMPARE(loaded->geometry, geometry);
    QCOMPARE(loaded->screen, screen);
    QCOMPARE(loaded->state, state);
}

void TestWindowPlacement::nothingSaved()
{
    // init() removed the file, so load() gives an empty optional, here with its default stream.
    QVERIFY(!WindowPlacement::load());
}

void TestWindowPlacement::unreadable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("no geometry") << QByteArray("[window]\nscreen=DP-1\n");
    QTest::newRow("not a rectangle") << QByteArray("[window]\ngeometry=large\nscreen=DP-1\n");
    // A rectangle with zero width and height counts as no placement.
    QTest::newRow("an empty rectangle") << QByteArray("[window]\ngeometry=@Rect(10 10 0 0)\n");
    // Bytes that are no INI at all must also give nothing, not an error that stops start-up.
    QTest::newRow("not settings at all") << QByteArray("\x01\x02\xff garbage");
    // A rectangle with three numbers instead of four is refused.
    QTest::newRow("a rectangle of three numbers") << QByteArray("[window]\ngeometry=@Rect(10 10 590)\n");
}

void TestWindowPlacement::unreadable()
{
    QFETCH(QByteArray, text);
    writeSettings(text);
    QVERIFY(!WindowPlacement::load());
}

void TestWindowPlacement::unsafeFileIsSkipped_data()
{
    // What stands in the place of the window's file, and of the user's settings too: neither
    // may hold the start up. why: the reason told.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("why");
    QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("is not a regular file");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("is not a regular file");
    QTest::newRow("over 64 KiB") << QStringLiteral("big") << QStringLiteral("is larger than 65536 bytes");
    QTest::newRow("a line that is no setting")
        << QStringLiteral("broken") << QStringLiteral("line 2 is not a setting");
}

void TestWindowPlacement::unsafeFileIsSkipped()
{
    QFETCH(QString, entry);
    QFETCH(QString, why);
    const QByteArray placement = "[window]\ngeometry=@Rect(40 30 885 728)\nscreen=DP-1\n";
    // Both paths get the same entry. The expected output is one line naming placementFile(), so
    // the same entry at settingsFile() adds nothing to the stream.
    for (const QString &path : {settingsFile(), placementFile()}) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (entry == QLatin1String("fifo")) {
            // Opening a FIFO for reading can wait for a writer, so load() has to recognise it
            // without reading it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (entry == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (entry == QLatin1String("big")) {
            // A whole placement, after a comment that takes the file one byte past 64 KiB.
            writeFile(path, ';' + QByteArray(65536 - placement.size() - 1, 'x') + '\n' + placement);
            // The bytes are 1 for ';', then 65536 − size − 1 of 'x', 1 for '\n', then the
            // placement itself, which totals 65537, one past the 65536-byte limit.
            QCOMPARE(QFileInfo(path).size(), 65537);
        } else {
            writeFile(path, "[window]\nthe window's place\n" + placement);
        }
    }
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    {
        // The scope ends before the stream is read, and the messages are written while English is
        // installed.
        const EnglishScope english;
        QVERIFY(english.installed());
        QVERIFY(!WindowPlacement::load(errors));
    }
    const QString text = streamText(errors);
    std::fclose(errors);
    // Each message is "amberlin: <path>: <reason>; <consequence>" on one line.
    QCOMPARE(text, QStringLiteral("amberlin: %1: %2; the window opens at its first size and place\n")
                       .arg(placementFile(), why));
}

void TestWindowPlacement::savingLeavesTheSettingsAlone()
{
    // A teacher's settings the lock refuses (the digest twice), with a comment: quitting must
    // neither drop the comment nor leave one digest that would open the lock.
    const QByteArray settings = "; the teacher's password, set in April\n[readout]\n"
                                "pasmrqklVmc996=1d5p03a02o29voc6z39q5j39no39g595o13znd8v96lkys9cd99c2v8vh903742y\n"
                                "passwordSha256=82591e55e7cd73feed88275a30254875543766714be0d6cf327ff66aed3e011b\n";
    writeFile(settingsFile(), settings);
    WindowPlacement saved;
    saved.geometry = QRect(40, 30, 885, 728);
    saved.screen = QStringLiteral("DP-1");
    QVERIFY(saved.save());
    // The settings file must be byte-for-byte as it was, with its comment and both lines kept.
    QCOMPARE(readBytes(settingsFile()), settings);
    // Saving went to the window's file instead, and reads back.
    QCOMPARE(WindowPlacement::load()->geometry, saved.geometry);
}

void TestWindowPlacement::savingReplacesAFifo()
{
    QVERIFY(QDir().mkpath(QFileInfo(placementFile()).path()));
    QCOMPARE(::mkfifo(QFile::encodeName(placementFile()).constData(), 0644), 0);
    WindowPlacement saved;
    saved.geometry = QRect(40, 30, 885, 728);
    saved.screen = QStringLiteral("DP-1");
    QVERIFY(saved.save());
    // save() replaces the FIFO with a regular file rather than writing into it.
    QVERIFY(QFileInfo(placementFile()).isFile());
    QCOMPARE(WindowPlacement::load()->geometry, saved.geometry);
}

void TestWindowPlacement::savingWhereNoFileCanBe()
{
    // A plain file where the program's state folder should be.
    const QString folder = QFileInfo(placementFile()).path();
    QDir(folder).removeRecursively();
    // With a plain file at the folder's path, the folder cannot be made, so save() must fail.
    writeFile(folder, "not a folder");
    WindowPlacement saved;
    saved.geometry = QRect(40, 30, 885, 728);
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    const EnglishScope english;
    QVERIFY(english.installed());
    // The result and text are taken and the plain file removed before any check. A failed check
    // ends the test at once, and init() removes only placementFile(), which leaves the plain file
    // at the folder's path.
    const bool written = saved.save(errors);
    const QString text = streamText(errors);
    std::fclose(errors);
    QFile::remove(folder);
    // The geometry and screen are never read back, because the failure comes before anything is
    // written.
    QVERIFY(!written);
    QCOMPARE(text, QStringLiteral("amberlin: %1: its folder cannot be made; the window's place is "
                                  "not kept\n").arg(placementFile()));
}

void TestWindowPlacement::japaneseLines_data()
{
    // With no translator, as on a Japanese desktop: each line is one whole sentence, the reason
    // inside it. entry: what stands in the window's file's place ("no folder": a plain file
    // where its folder should be, when the place is saved). line: %1 standing for the file.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("line");
    QTest::newRow("FIFO") << u"fifo"_qs
                          << u"amberlin: %1: 通常のファイルではありません。"
                             "ウィンドウは最初の大きさと位置で開きます\n"_qs;
    QTest::newRow("a line that is no setting")
        << u"broken"_qs
        << u"amberlin: %1: 2 行目は設定の行ではありません。ウィンドウは最初の大きさと位置で開きます\n"_qs;
    QTest::newRow("a section left open")
        << u"open section"_qs
        << u"amberlin: %1: 1 行目の節の名前が ] で閉じられていません。"
           "ウィンドウは最初の大きさと位置で開きます\n"_qs;
    QTest::newRow("no folder") << u"no folder"_qs
                               << u"amberlin: %1: フォルダーを作れません。"
                                  "ウィンドウの位置は記録されません\n"_qs;
}

void TestWindowPlacement::japaneseLines()
{
    QFETCH(QString, entry);
    QFETCH(QString, line);
    const QString folder = QFileInfo(placementFile()).path();
    QVERIFY(QDir().mkpath(folder));
    // The "no folder" row needs no entry here; its plain file is made in the save branch below.
    if (entry == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(placementFile()).constData(), 0644), 0);
    else if (entry == u"broken")
        writeSettings("[window]\nthe window's place\ngeometry=@Rect(40 30 885 728)\n");
    else if (entry == u"open section")
        writeSettings("[window\ngeometry=@Rect(40 30 885 728)\n");
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    if (entry == u"no folder") {
        // removeRecursively must succeed so the plain file can take the folder's path.
        QVERIFY(QDir(folder).removeRecursively());
        writeFile(folder, "not a folder");
        WindowPlacement saved;
        saved.geometry = QRect(40, 30, 885, 728);
        QVERIFY(!saved.save(errors));
        // Removed before the checks, for the same reason as in savingWhereNoFileCanBe().
        QFile::remove(folder);
    } else {
        QVERIFY(!WindowPlacement::load(errors));
        // Clears the FIFO or broken file before the next row.
        removeEntry(placementFile());
    }
    const QString text = streamText(errors);
    std::fclose(errors);
    // %1 in the expected line becomes the path of the window's file.
    QCOMPARE(text, line.arg(placementFile()));
}

void TestWindowPlacement::stateFolder_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("file");
    QTest::newRow("XDG_STATE_HOME") << QByteArray("/srv/state/") << "/srv/state/Amberlin/window.ini";
    QTest::newRow("unset") << QByteArray() << "/home/teacher/.local/state/Amberlin/window.ini";
    QTest::newRow("relative, so ignored") << QByteArray("state")
                                          << "/home/teacher/.local/state/Amberlin/window.ini";
}

void TestWindowPlacement::stateFolder()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, file);
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    const QByteArray oldHome = qgetenv("HOME");
    // HOME is fixed so the fallback path is predictable: /home/teacher/.local/state.
    qputenv("HOME", "/home/teacher");
    // An empty row value stands for the variable being unset, not set to an empty string.
    if (stateHome.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome);
    // The "/srv/state/" row shows the trailing slash does not double, and the relative "state" row
    // falls back as if unset.
    const QString found = SettingsFiles::placementFile();
    // The variables are restored before QCOMPARE, since a failure would return at once and leave
    // them changed for later tests. init() has already required XDG_STATE_HOME, so oldState is not
    // empty.
    qputenv("XDG_STATE_HOME", oldState);
    qputenv("HOME", oldHome);
    QCOMPARE(found, file);
}

// QTEST_GUILESS_MAIN runs the tests under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
