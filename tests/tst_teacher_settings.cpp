#include "support/english_scope.h"
#include "platform/teacher_settings.h"
#include "practice/practice_settings.h"
#include "readout/password_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kShipped = QStringLiteral("3.162");
const QString kTeachers = QStringLiteral("sankaku");
const QString kSchools = QStringLiteral("kyoushitsu");
constexpr const char *kTeachersDigest =
    "2f9f42a84e07eda5b59a8f48fe57c402c27dfd3c10ebee1ce36e5b5db702436c";
constexpr const char *kSchoolsDigest =
    "82591e55e7cd73feed88275a30254875543766714be0d6cf327ff66aed3e011b";

// Everything the student's own file could hand out: the teacher's digest, every angle and
// the answers.
const QByteArray kStudentsFile = QByteArray("[readout]\npasswordSha256=") + kTeachersDigest
                                 + "\n[practice]\nangles=whole\nshowAnswers=true\n";

// "fifo" for a FIFO in the file's place, else the file's text, SCHOOL standing for the
// school's digest.
void put(const QString &path, QByteArray contents)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (contents == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents.replace("SCHOOL", kSchoolsDigest));
}

// What a reader tells on its error stream while it runs.
class Told
{
public:
    Told() : m_stream(open_memstream(&m_text, &m_size)) {}
    ~Told()
    {
        if (m_stream)
            std::fclose(m_stream);
        std::free(m_text);
    }
    std::FILE *stream() const { return m_stream; }
    QString text()
    {
        std::fflush(m_stream);
        return QString::fromUtf8(m_text, qsizetype(m_size));
    }

private:
    char *m_text = nullptr;
    size_t m_size = 0;
    std::FILE *m_stream = nullptr;
};

} // namespace

// The teacher's settings as the password lock and practice read them through their one
// reader: a slip in a system-wide file closes both, told in one line.
class TestTeacherSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void teachersSlips_data();
    void teachersSlips();
    void usersSlips_data();
    void usersSlips();
    void toldInEnglish();
    void commentedKeyIsNoSlip();
    void toldOnceOnStandardError();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_system;
    QStringList m_user;
};

void TestTeacherSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_system = {m_dir->filePath(QStringLiteral("etc-xdg/Amberlin/amberlin.ini")),
                m_dir->filePath(QStringLiteral("etc-xdg/Amberlin.ini"))};
    m_user = {m_dir->filePath(QStringLiteral("home/Amberlin/amberlin.ini")),
              m_dir->filePath(QStringLiteral("home/Amberlin.ini"))};
}

void TestTeacherSettings::teachersSlips_data()
{
    // app, org: the system's two files ("" for none); line and word: what the one told line
    // names (line 0 for a file that cannot be read at all, which has no line).
    QTest::addColumn<QByteArray>("app");
    QTest::addColumn<QByteArray>("org");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("word");
    QTest::newRow("[Practice] in capitals")
        << QByteArray("[readout]\npasswordSha256=SCHOOL\n[Practice]\nshowAnswers=true\n")
        << QByteArray() << 4 << u"Practice/showAnswers"_qs;
    QTest::newRow("showAnswer") << QByteArray("[practice]\nshowAnswer=true\n") << QByteArray()
                                << 2 << u"practice/showAnswer"_qs;
    QTest::newRow("passwordSha265") << QByteArray("[readout]\npasswordSha265=SCHOOL\n")
                                    << QByteArray() << 2 << u"readout/passwordSha265"_qs;
    QTest::newRow("[readuot]") << QByteArray("; the school's\n[readuot]\npasswordSha256=SCHOOL\n")
                               << QByteArray() << 3 << u"readuot/passwordSha256"_qs;
    QTest::newRow("[%General]") << QByteArray("[%General]\nreadout\\passwordSha256=SCHOOL\n")
                                << QByteArray() << 2 << u"General/readout/passwordSha256"_qs;
    QTest::newRow("password_sha256") << QByteArray("[readout]\npassword_sha256=SCHOOL\n")
                                     << QByteArray() << 2 << u"readout/password_sha256"_qs;
    QTest::newRow("a section of another program") << QByteArray("[other]\nx=1\n") << QByteArray()
                                                 << 2 << u"other/x"_qs;
    QTest::newRow("a key hidden in another's quotes")
        << QByteArray("[readout]\nnote=\"\npasswordSha256=SCHOOL\n\"\n") << QByteArray() << 2
        << u"readout/note"_qs;
    QTest::newRow("a line that is no setting") << QByteArray("[practice]\nangles\n")
                                               << QByteArray() << 2 << u"angles"_qs;
    QTest::newRow("a section left open") << QByteArray("[readout\npasswordSha256=SCHOOL\n")
                                         << QByteArray() << 1 << u"[readout"_qs;
    QTest::newRow("slip in the organisation's file behind a sound one")
        << QByteArray("[readout]\npasswordSha256=SCHOOL\n")
        << QByteArray("[Practice]\nshowAnswers=true\n") << 2 << u"Practice/showAnswers"_qs;
    QTest::newRow("a FIFO in the file's place") << QByteArray("fifo") << QByteArray() << 0
                                                << QString();
}

void TestTeacherSettings::teachersSlips()
{
    QFETCH(QByteArray, app);
    QFETCH(QByteArray, org);
    QFETCH(int, line);
    QFETCH(QString, word);
    put(m_system.at(0), app);
    if (!org.isEmpty())
        put(m_system.at(1), org);
    put(m_user.at(0), kStudentsFile);
    const QString blamed = QDir::toNativeSeparators(m_system.at(org.isEmpty() ? 0 : 1));

    Told lockTold;
    const PasswordLock lock(m_system, m_user, lockTold.stream());
    for (const QString &typed : {kShipped, kTeachers, kSchools})
        QVERIFY2(!lock.accepts(typed), qPrintable(typed));
    QCOMPARE(lock.decide().file, m_system.at(org.isEmpty() ? 0 : 1));

    Told practiceTold;
    const PracticeSettings practice(m_system, m_user, practiceTold.stream());
    const PracticeSettings::Values values = practice.read();
    QCOMPARE(values.showAnswers, false);
    QCOMPARE(values.angles, AngleSet::Special);

    // One line from each reader however often it is asked, naming the file, line and word.
    QVERIFY(!lock.accepts(kSchools));
    practice.read();
    const QString told = lockTold.text();
    QCOMPARE(practiceTold.text(), told);
    QCOMPARE(told.count(QLatin1Char('\n')), 1);
    QVERIFY2(told.startsWith(u"amberlin: "_qs + blamed + u": "_qs), qPrintable(told));
    if (line > 0) {
        QVERIFY2(told.contains(QString::number(line) + u" 行目"_qs), qPrintable(told));
        QVERIFY2(told.contains(word), qPrintable(told));
    }
}

void TestTeacherSettings::usersSlips_data()
{
    // The same slips in the user's own file, with no system file: keys the program does not
    // read are passed over, as they always were, and nothing is told; a line that is no
    // setting still leaves the file wrong for every key. opens: the password that opens.
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<bool>("showAnswers");
    QTest::addColumn<int>("toldLines");
    const QByteArray teacher = QByteArray("[readout]\npasswordSha256=") + kTeachersDigest + "\n";
    QTest::newRow("[Practice] in capitals") << teacher + "[Practice]\nshowAnswers=true\n"
                                            << kTeachers << false << 0;
    QTest::newRow("showAnswer") << teacher + "[practice]\nshowAnswer=true\n" << kTeachers
                                << false << 0;
    QTest::newRow("passwordSha265")
        << QByteArray("[readout]\npasswordSha265=") + kTeachersDigest + "\n" << kShipped << false
        << 0;
    QTest::newRow("[%General]")
        << QByteArray("[%General]\nreadout\\passwordSha256=") + kTeachersDigest + "\n"
        << kShipped << false << 0;
    QTest::newRow("a section of another program")
        << teacher + "[other]\nx=1\n[practice]\nshowAnswers=true\n" << kTeachers << true << 0;
    QTest::newRow("a line that is no setting") << teacher + "[practice]\nangles\n" << QString()
                                               << false << 3;
}

void TestTeacherSettings::usersSlips()
{
    QFETCH(QByteArray, user);
    QFETCH(QString, opens);
    QFETCH(bool, showAnswers);
    QFETCH(int, toldLines);
    put(m_user.at(0), user);
    Told told;
    const PasswordLock lock(m_system, m_user, told.stream());
    for (const QString &typed : {kShipped, kTeachers})
        QVERIFY2(lock.accepts(typed) == (typed == opens), qPrintable(typed));
    QCOMPARE(PracticeSettings(m_system, m_user, told.stream()).read().showAnswers, showAnswers);
    QCOMPARE(told.text().count(QLatin1Char('\n')), toldLines);
}

void TestTeacherSettings::toldInEnglish()
{
    put(m_system.at(0), "[practice]\nshowAnswer=true\n");
    const EnglishScope english;
    QVERIFY(english.installed());
    Told told;
    QVERIFY(!PasswordLock(m_system, m_user, told.stream()).accepts(kShipped));
    QCOMPARE(told.text(),
             u"amberlin: "_qs + QDir::toNativeSeparators(m_system.at(0))
                 + u": line 2: practice/showAnswer is no key this program knows; no password "
                   "shows the values and practice shows no answers until the teacher's "
                   "settings are mended or removed\n"_qs);
}

void TestTeacherSettings::commentedKeyIsNoSlip()
{
    // A line the teacher put out of use with '#' is a comment, not a key the program does not
    // know: the school's digest holds, and nothing is told.
    put(m_system.at(0), "[readout]\n#passwordSha256=0\npasswordSha256=SCHOOL\n");
    Told told;
    const TeacherSettings settings(m_system, m_user, told.stream());
    const TeacherSettings::Reading reading = settings.read(TeacherSettings::kDigestKey);
    QCOMPARE(reading.state, TeacherSettings::Reading::State::Found);
    QCOMPARE(reading.text, QString::fromLatin1(kSchoolsDigest));
    QCOMPARE(told.text(), QString());
}

void TestTeacherSettings::toldOnceOnStandardError()
{
    // The program's lock and practice, each with its reader of the session's files, meet the
    // same slip: standard error hears of it once.
    put(m_dir->filePath(QStringLiteral("session-xdg/Amberlin/amberlin.ini")),
        "[Practice]\nshowAnswers=true\n");
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_dir->filePath(QStringLiteral("session-xdg"))));
    const QString captured = m_dir->filePath(QStringLiteral("stderr.txt"));
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(QFile::encodeName(captured).constData(), O_WRONLY | O_CREAT, 0600);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    {
        const PasswordLock lock;
        const PracticeSettings practice;
        lock.accepts(kShipped);
        practice.read();
        lock.accepts(kShipped);
        PracticeSettings().read();
    }
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    qputenv("XDG_CONFIG_DIRS", oldDirs);
    QFile told(captured);
    QVERIFY(told.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(told.readAll());
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    QVERIFY2(text.contains(u"Practice/showAnswers"_qs), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestTeacherSettings)
#include "tst_teacher_settings.moc"
