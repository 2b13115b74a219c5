/*
 * Tests PracticeSettings, which reads the practice keys from a system file and a user file into
 * Values: the angle set, whether that set is fixed, and whether answers are shown. Each case
 * writes the files into a temporary folder, hands PracticeSettings an open_memstream stream for
 * its complaints, reads, and compares the values and the number of complaint lines. Other cases
 * check that a complaint is not repeated on a second read, and the exact wording with an English
 * translator and with none.
 */
#include "support/english_scope.h"
#include "practice/practice_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

using Values = PracticeSettings::Values;

// The practice settings from a system file and a user file, the system winning key by key.
class TestPracticeSettings : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void toldOnce();
    void toldInJapanese_data();
    void toldInJapanese();
};

namespace {

// "" for no file, "fifo" for a FIFO in the file's place, else the file's text.
void put(const QString &path, const QString &contents)
{
    // Writing nothing leaves no file at the path.
    if (contents.isEmpty())
        return;
    if (contents == u"fifo") {
        // A FIFO stands where a regular file is expected; mkfifo is POSIX and returns 0 on
        // success.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        return;
    }
    // The text is written as UTF-8, and the file closes when it leaves scope.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents.toUtf8());
}

} // namespace

void TestPracticeSettings::reads_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("user");
    QTest::addColumn<AngleSet>("angles");
    QTest::addColumn<bool>("showAnswers");
    // problems is the number of complaint lines expected, one per line.
    QTest::addColumn<int>("problems");

    const auto S = AngleSet::Special;
    QTest::newRow("no files") << QString() << QString() << S << false << 0;
    QTest::newRow("user sets both") << QString()
                                    << u"[practice]\nangles=fifteenWide\nshowAnswers=true\n"_qs
                                    << AngleSet::FifteenWide << true << 0;
    QTest::newRow("system wins") << u"[practice]\nangles=whole\nshowAnswers=false\n"_qs
                                 << u"[practice]\nangles=fifteen\nshowAnswers=true\n"_qs
                                 << AngleSet::Whole << false << 0;
    // Each key comes from whichever file has it, the system first: showAnswers from the system,
    // angles from the user.
    QTest::newRow("key by key") << u"[practice]\nshowAnswers=true\n"_qs
                                << u"[practice]\nangles=fifteen\n"_qs << AngleSet::Fifteen
                                << true << 0;
    // A system file with no practice section leaves both keys to the user.
    QTest::newRow("password file without practice") << u"[readout]\npasswordSha256=00\n"_qs
                                                    << u"[practice]\nangles=fifteen\n"_qs
                                                    << AngleSet::Fifteen << false << 0;
    // A bad system value yields the default, not the user's value.
    QTest::newRow("unknown set keeps the default")
        << u"[practice]\nangles=sixty\n"_qs << u"[practice]\nangles=fifteen\n"_qs << S << false
        << 1;
    QTest::newRow("key twice") << u"[practice]\nangles=whole\nangles=fifteen\n"_qs << QString()
                               << S << false << 1;
    // A system-wide file that cannot be taken at its word is told once, for every key.
    QTest::newRow("broken system file stops the user's")
        << u"[practice]\nangles\n"_qs << u"[practice]\nangles=whole\nshowAnswers=true\n"_qs << S
        << false << 1;
    // A FIFO as the system file gives one line; as the user file at 734 it gives one line per key.
    QTest::newRow("fifo in the system file's place")
        << u"fifo"_qs << u"[practice]\nangles=whole\nshowAnswers=true\n"_qs << S << false << 1;
    QTest::newRow("not a boolean") << QString() << u"[practice]\nshowAnswers=yes please\n"_qs
                                   << S << false << 1;
    QTest::newRow("new sets by their words") << u"[practice]\nangles=radians\n"_qs
                                             << u"[practice]\nangles=mathOne\n"_qs
                                             << AngleSet::Radians << false << 0;
    // Quotes are stripped from the value and text after ; is dropped.
    QTest::newRow("quoted and commented") << QString()
                                          << u"[practice]\nangles=\"fifteen\" ; the 15s\n"_qs
                                          << AngleSet::Fifteen << false << 0;
}

void TestPracticeSettings::reads()
{
    QFETCH(QString, system);
    QFETCH(QString, user);
    QFETCH(AngleSet, angles);
    QFETCH(bool, showAnswers);
    QFETCH(int, problems);
    QTemporaryDir folder;
    const QString systemFile = folder.filePath(QStringLiteral("system.ini"));
    const QString userFile = folder.filePath(QStringLiteral("user.ini"));
    put(systemFile, system);
    put(userFile, user);

    // open_memstream gathers the stream in a growing buffer; told and toldSize hold it only once
    // the stream is closed, which is why fclose comes before reading them.
    char *told = nullptr;
    size_t toldSize = 0;
    std::FILE *errors = open_memstream(&told, &toldSize);
    const PracticeSettings settings({systemFile}, {userFile}, errors);
    const Values values = settings.read();
    std::fclose(errors);
    const QString text = QString::fromLocal8Bit(told, qsizetype(toldSize));
    std::free(told);

    QCOMPARE(values.angles, angles);
    // Only a set the system's file gives is fixed.
    QCOMPARE(values.anglesFixed,
             problems == 0 && system.contains(u"angles="_qs + AngleSets::word(angles).toString()));
    QCOMPARE(values.showAnswers, showAnswers);
    QCOMPARE(text.count(QLatin1Char('\n')), problems);
    if (problems)
        QVERIFY2(text.startsWith(u"amberlin: "_qs + QDir::toNativeSeparators(systemFile))
                     || text.startsWith(u"amberlin: "_qs + QDir::toNativeSeparators(userFile)),
                 qPrintable(text));
}

void TestPracticeSettings::toldOnce()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("user.ini"));
    put(file, u"[practice]\nangles=sixty\n"_qs);
    char *told = nullptr;
    size_t toldSize = 0;
    std::FILE *errors = open_memstream(&told, &toldSize);
    // The English wording is only produced while this scope is held, and installed() confirms it
    // took effect.
    const EnglishScope english;
    QVERIFY(english.installed());
    const PracticeSettings settings({}, {file}, errors);
    // Two reads must tell the bad key once.
    settings.read();
    settings.read();
    std::fclose(errors);
    const QString text = QString::fromLocal8Bit(told, qsizetype(toldSize));
    std::free(told);
    // The line gives the file, the key as section/name, the value in quotes, every accepted word
    // in order, and that the default holds.
    QCOMPARE(text, u"amberlin: "_qs + file
                       + u": practice/angles: \"sixty\" is not one of mathOne, special, "
                         "fifteen, fifteenWide, radians, whole; the default holds\n"_qs);
}

void TestPracticeSettings::toldInJapanese_data()
{
    // With no translator, as on a Japanese desktop: each line one whole sentence, the reason
    // inside it. told: %1 standing for the user's file.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("told");
    QTest::newRow("unknown set")
        << u"[practice]\nangles=sixty\n"_qs
        << u"amberlin: %1: practice/angles: 「sixty」は mathOne、special、fifteen、fifteenWide、radians、whole の"
           "どれでもありません。既定の値を使います\n"_qs;
    QTest::newRow("not a boolean")
        << u"[practice]\nshowAnswers=yes please\n"_qs
        << u"amberlin: %1: practice/showAnswers: 「yes please」は true でも false でもありません。"
           "既定の値を使います\n"_qs;
    QTest::newRow("key twice")
        << u"[practice]\nangles=whole\nangles=fifteen\n"_qs
        << u"amberlin: %1: practice/angles: キーが二度以上設定されています。既定の値を使います\n"_qs;
    QTest::newRow("fifo")
        << u"fifo"_qs
        << u"amberlin: %1: practice/angles: 通常のファイルではありません。既定の値を使います\n"
           "amberlin: %1: practice/showAnswers: 通常のファイルではありません。既定の値を使います\n"_qs;
}

void TestPracticeSettings::toldInJapanese()
{
    QFETCH(QString, user);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("user.ini"));
    put(file, user);
    char *text = nullptr;
    size_t textSize = 0;
    std::FILE *errors = open_memstream(&text, &textSize);
    // No system files, so only the user's file is read and told.
    PracticeSettings({}, {file}, errors).read();
    std::fclose(errors);
    // The Japanese text is decoded as UTF-8.
    const QString said = QString::fromUtf8(text, qsizetype(textSize));
    std::free(text);
    // arg replaces every %1, so both lines of the fifo row get the path.
    QCOMPARE(said, told.arg(QDir::toNativeSeparators(file)));
}

QTEST_GUILESS_MAIN(TestPracticeSettings)
#include "tst_practice_settings.moc"
