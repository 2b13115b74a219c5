/*
 * Checks PasswordLock, which decides which password opens the locked values from digest keys in
 * system-wide and per-user settings files, writing each problem it finds to an error stream. Each
 * test function and row gets a fresh temporary folder with a system and a user settings folder.
 * makeEntry puts a file, folder, FIFO or unreadable entry at a path. The tests build a lock from
 * the system files, then the user files, each list with the program's file before the
 * organisation's, and a tmpfile as error stream. They check which known password it accepts and
 * what it writes. The session tests set the XDG variables, call the lock's own path functions, and
 * restore the variables before any check.
 */
#include "support/english_scope.h"
#include "readout/password_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// kShipped opens only when no file sets a digest (the no file row); the other two open only where
// a file holds their digest and nothing earlier decides.
const QString kShipped = QStringLiteral("3.162");
const QString kTeachers = QStringLiteral("sankaku");
const QString kSchools = QStringLiteral("kyoushitsu");

// Digests written by hand in the tests' files, from sha256sum.
constexpr const char *kTeachersDigest =
    "2f9f42a84e07eda5b59a8f48fe57c402c27dfd3c10ebee1ce36e5b5db702436c";
constexpr const char *kSchoolsDigest =
    "82591e55e7cd73feed88275a30254875543766714be0d6cf327ff66aed3e011b";
constexpr const char *kEmptyTextDigest =
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// QCryptographicHash gives lower-case hex, the same form as the hand-written constants; the
// upper-case row checks the lock reads either case.
QByteArray digestOf(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// One key in the [readout] section, ended by a newline.
QByteArray digestLine(const QByteArray &digest)
{
    return "[readout]\npasswordSha256=" + digest + "\n";
}

// A settings folder of a test: the program's file and the organisation's file in it.
struct Folder {
    // The settings root. app() is the program's own file in its subfolder and org() the
    // organisation's file beside that subfolder, the order in which the tests hand them to the
    // lock.
    QString path;
    QString app() const { return path + QStringLiteral("/Amberlin/amberlin.ini"); }
    QString org() const { return path + QStringLiteral("/Amberlin.ini"); }
};

// Makes missing folders, then replaces the whole content; a failed check returns from this helper
// only, with the failure recorded for the running test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Puts what a table row names in a file's place:
//   digest:<password>  the key with that password's digest
//   text:<ini>         that text, with \n for new lines
//   dir, fifo          a folder or a FIFO
//   random             bytes that are no text
//   big:<n>            a file of n bytes holding the key with the teacher's digest
//   mode000:<ini>      a file nobody may read
//   locked-folder      the file with the teacher's digest in a folder nobody may enter
void makeEntry(const QString &path, const QString &spec)
{
    // The spec splits at its first colon only, so everything after it, colons included, stays
    // whole in rest.
    const QString kind = spec.section(QLatin1Char(':'), 0, 0);
    const QString rest = spec.section(QLatin1Char(':'), 1);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (kind == QLatin1String("digest")) {
        writeFile(path, digestLine(digestOf(rest)));
    } else if (kind == QLatin1String("text")) {
        writeFile(path, QString(rest).replace(QStringLiteral("\\n"), QStringLiteral("\n")).toUtf8());
    } else if (kind == QLatin1String("dir")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (kind == QLatin1String("random")) {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes.append(char((i * 167 + 13) & 0xff));
        writeFile(path, bytes);
    } else if (kind == QLatin1String("big")) {
        const QByteArray key = digestLine(kTeachersDigest);
        const qint64 size = rest.toLongLong();
        // One comment line fills the file up to its size; the key ends it.
        QByteArray bytes = ';' + QByteArray(size - key.size() - 2, 'x') + '\n' + key;
        // For key size k, 1 + (n − k − 2) + 1 + k = n bytes. So big:65536 is exactly 64 KiB and
        // big:65537 one byte over.
        QCOMPARE(bytes.size(), size);
        writeFile(path, bytes);
    } else if (kind == QLatin1String("mode000")) {
        writeFile(path, QString(rest).replace(QStringLiteral("\\n"), QStringLiteral("\n")).toUtf8());
        // No permission bits at all, the owner's included; root reads such a file anyway, which
        // decisions skips for.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    } else if (kind == QLatin1String("locked-folder")) {
        writeFile(path, digestLine(kTeachersDigest));
        // The folder, not the file, loses its permissions, so nothing in it can be reached;
        // cleanup gives them back.
        QVERIFY(QFile::setPermissions(QFileInfo(path).path(), QFileDevice::Permissions()));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown entry ") + spec));
    }
}

} // namespace

class TestPasswordLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handWrittenDigests();
    void decisions_data();
    void decisions();
    void spellings_data();
    void spellings();
    void problemIsToldOnce();
    void toldLine_data();
    void toldLine();
    void sessionFiles();
    void sessionSystemWins();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    Folder m_system;
    Folder m_user;
};

void TestPasswordLock::init()
{
    // A fresh folder per test function and row, so no row sees another's files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only paths here; a folder is made when a row first writes into it.
    m_system = {m_dir->filePath(QStringLiteral("etc-xdg"))};
    m_user = {m_dir->filePath(QStringLiteral("home-config"))};
}

void TestPasswordLock::cleanup()
{
    // Folders a row locked must open again for the temporary folder to go.
    for (const Folder &folder : {m_system, m_user})
        QFile::setPermissions(folder.path + QStringLiteral("/Amberlin"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Removing comes after the permissions are given back, since a folder no one may enter could
    // not be emptied; a failed setPermissions for an absent folder is ignored.
    m_dir.reset();
}

void TestPasswordLock::handWrittenDigests()
{
    // Guards the literal digests the other rows write as text. A mistyped one would make rows test
    // a password no one typed.
    QCOMPARE(digestOf(kTeachers), QByteArray(kTeachersDigest));
    QCOMPARE(digestOf(kSchools), QByteArray(kSchoolsDigest));
    QCOMPARE(digestOf(QString()), QByteArray(kEmptyTextDigest));
}

void TestPasswordLock::decisions_data()
{
    // files: "<system|user>/<app|org>=<entry>" (see makeEntry); opens: the one password of
    // the three that opens the lock, or none; blamed: the file told as wrong, or none.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("blamed");
    const QString none;
    const QString teachers = QStringLiteral("digest:") + kTeachers;
    const QString schools = QStringLiteral("digest:") + kSchools;

    // With no digest anywhere, only the shipped password opens and nothing is blamed.
    QTest::newRow("no file") << QStringList{} << kShipped << none;
    QTest::newRow("file without the key")
        << QStringList{"user/app=text:[readout]\\nother=1\\n[General]\\nx=2\\n"} << kShipped << none;
    QTest::newRow("teacher's file") << QStringList{"user/app=" + teachers} << kTeachers << none;
    QTest::newRow("organisation's file of the user")
        << QStringList{"user/org=" + teachers} << kTeachers << none;
    // Within one folder the program's file is asked before the organisation's, and the first
    // digest found decides.
    QTest::newRow("program's file before the organisation's")
        << QStringList{"user/app=" + teachers, "user/org=" + schools} << kTeachers << none;
    QTest::newRow("upper-case digest")
        << QStringList{QStringLiteral("user/app=text:[readout]\\npasswordSha256=")
                       + QString::fromLatin1(kTeachersDigest).toUpper()}
        << kTeachers << none;
    // Comment lines with ; and #, blanks around key and value, quotes and CRLF endings are all
    // read. makeEntry turns only \n into a new line, so each \r stays in the text.
    QTest::newRow("quoted digest, blanks, comments and CRLF")
        << QStringList{QStringLiteral("user/app=text:; set by the teacher\r\\n# again\r\\n"
                                      "[readout]\r\\n  passwordSha256 = \"")
                       + QLatin1String(kTeachersDigest) + QStringLiteral("\"  \r\\n")}
        << kTeachers << none;
    // The key may also stand under [General] with its section written into its name.
    QTest::newRow("key in the General section")
        << QStringList{QStringLiteral("user/app=text:[General]\\nreadout\\passwordSha256=")
                       + QLatin1String(kTeachersDigest)}
        << kTeachers << none;
    // Exactly 64 KiB is still read; the 65537-byte row below is refused.
    QTest::newRow("file of 64 KiB") << QStringList{"user/app=big:65536"} << kTeachers << none;

    // The system's files are asked before the user's, and a digest there decides.
    QTest::newRow("system wins over the user")
        << QStringList{"system/app=" + schools, "user/app=" + teachers} << kSchools << none;
    QTest::newRow("system organisation's file wins over the user")
        << QStringList{"system/org=" + schools, "user/app=" + teachers} << kSchools << none;
    QTest::newRow("system file without the key leaves it to the user")
        << QStringList{"system/app=text:[practice]\\nangles=whole\\n", "user/app=" + teachers}
        << kTeachers << none;
    // A broken system file locks everything, with no password opening, rather than leaving the
    // decision to the user's digest.
    QTest::newRow("broken system file shuts out the user's")
        << QStringList{"system/app=text:[readout\\npasswordSha256=0\\n", "user/app=" + teachers}
        << none << "system/app";

    // From here on no row opens, and each blames its file. The entry may be no regular file, too
    // big, no text, or a broken line above the key. It may repeat the key or hold a digest that is
    // not 64 hex digits. It may be empty, the empty password's digest, or unreadable.
    QTest::newRow("folder in the file's place") << QStringList{"user/app=dir"} << none << "user/app";
    QTest::newRow("FIFO in the file's place") << QStringList{"user/app=fifo"} << none << "user/app";
    QTest::newRow("file over 64 KiB") << QStringList{"user/app=big:65537"} << none << "user/app";
    QTest::newRow("random bytes") << QStringList{"user/app=random"} << none << "user/app";
    QTest::newRow("broken line above the key")
        << QStringList{QStringLiteral("user/app=text:[readout]\\nthis is no setting\\npasswordSha256=")
                       + QLatin1String(kTeachersDigest)}
        << none << "user/app";
    QTest::newRow("key twice")
        << QStringList{QStringLiteral("user/app=text:[readout]\\npasswordSha256=")
                       + QLatin1String(kTeachersDigest) + QStringLiteral("\\npasswordSha256=")
                       + QLatin1String(kSchoolsDigest)}
        << none << "user/app";
    QTest::newRow("63 digits")
        << QStringList{QStringLiteral("user/app=text:[readout]\\npasswordSha256=")
                       + QString::fromLatin1(kTeachersDigest).left(63)}
        << none << "user/app";
    QTest::newRow("65 digits")
        << QStringList{QStringLiteral("user/app=text:[readout]\\npasswordSha256=")
                       + QLatin1String(kTeachersDigest) + QStringLiteral("0")}
        << none << "user/app";
    QTest::newRow("not hexadecimal")
        << QStringList{QStringLiteral("user/app=text:[readout]\\npasswordSha256=")
                       + QString::fromLatin1(kTeachersDigest).left(63) + QStringLiteral("g")}
        << none << "user/app";
    QTest::newRow("empty value")
        << QStringList{"user/app=text:[readout]\\npasswordSha256=\\n"} << none << "user/app";
    QTest::newRow("digest of the empty password")
        << QStringList{QStringLiteral("user/app=text:[readout]\\npasswordSha256=")
                       + QLatin1String(kEmptyTextDigest)}
        << none << "user/app";
    QTest::newRow("broken organisation's file")
        << QStringList{"user/org=random"} << none << "user/org";
    QTest::newRow("file at mode 000")
        << QStringList{"user/app=mode000:[readout]\\npasswordSha256=0\\n"} << none << "user/app";
    QTest::newRow("folder at mode 000")
        << QStringList{"user/app=locked-folder"} << none << "user/app";
}

void TestPasswordLock::decisions()
{
    QFETCH(QStringList, files);
    QFETCH(QString, opens);
    QFETCH(QString, blamed);
    // Turns a place such as system/org into that path in this test's folders.
    const auto pathOf = [this](const QString &place) {
        const Folder &folder = place.startsWith(QLatin1String("system")) ? m_system : m_user;
        return place.endsWith(QLatin1String("/app")) ? folder.app() : folder.org();
    };
    // Set when any row's file or folder is made unreadable, since root would read those anyway.
    bool unreadableToAll = false;
    for (const QString &file : files) {
        const QString spec = file.section(QLatin1Char('='), 1);
        makeEntry(pathOf(file.section(QLatin1Char('='), 0, 0)), spec);
        unreadableToAll = unreadableToAll || spec.startsWith(QLatin1String("mode000"))
                          || spec.startsWith(QLatin1String("locked-folder"));
    }
    if (unreadableToAll && ::geteuid() == 0)
        QSKIP("root reads files and folders at mode 000; the folder and FIFO rows test an "
              "unreadable file here");

    // The lock writes its problems here; the stream is rewound and read once the lock has been
    // asked.
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    const PasswordLock lock({m_system.app(), m_system.org()}, {m_user.app(), m_user.org()}, errors);
    // The empty password is tried too. With opens empty, typed == opens would hold for it, so
    // empty text is excluded by hand and can never open the lock.
    for (const QString &typed : {kShipped, kTeachers, kSchools, QString()})
        QVERIFY2(lock.accepts(typed) == (!typed.isEmpty() && typed == opens), qPrintable(typed));
    const PasswordLock::Decision decision = lock.decide();
    // A problem is reported exactly when a file is blamed; a blamed decision names that file and
    // carries no digest.
    QCOMPARE(decision.problem.isEmpty(), blamed.isEmpty());
    if (!blamed.isEmpty()) {
        QCOMPARE(decision.file, pathOf(blamed));
        QVERIFY(decision.digest.isEmpty());
    }
    // Each refusal of a broken setting is told on the error stream, naming file and key.
    std::rewind(errors);
    char buffer[1024] = {};
    // Reads up to 1023 bytes into a zeroed buffer; told bytes are converted from the local
    // encoding.
    const size_t told = std::fread(buffer, 1, sizeof buffer - 1, errors);
    std::fclose(errors);
    const QString text = QString::fromLocal8Bit(buffer, qsizetype(told));
    if (blamed.isEmpty()) {
        QCOMPARE(text, QString());
    } else {
        QVERIFY2(text.contains(pathOf(blamed)), qPrintable(text));
        // A system-wide file is told by its line and word instead (tst_teacher_settings).
        if (blamed.startsWith(QLatin1String("user")))
            QVERIFY2(text.contains(QLatin1String(PasswordLock::kDigestKey)), qPrintable(text));
    }
}

void TestPasswordLock::spellings_data()
{
    // where: the file that holds the text, the system's (with the teacher's digest in the
    // user's file behind it) or the user's (with the program's own password behind it).
    // text: the file, DIGEST standing for the school's or the teacher's digest.
    // reading: "own" when the file's digest decides, "behind" when the file says nothing and
    // the one behind it decides, "none" when nothing opens; in the system's file, a key the
    // program does not know closes everything, so a row read "behind" in the user's file may
    // be read "none" there. Each row is also read by QSettings: whatever digest Qt finds, the
    // lock never passes over it.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reading");
    // systemReading stays null except where a system file reads otherwise than a user file; then
    // it replaces reading for the system row.
    const struct {
        const char *name;
        QByteArray text;
        const char *reading;
        const char *systemReading = nullptr;
    } rows[] = {
        {"[readout] section", "[readout]\npasswordSha256=DIGEST\n", "own"},
        {"[general] in lower case", "[general]\nreadout\\passwordSha256=DIGEST\n", "own"},
        {"[GENERAL] in capitals", "[GENERAL]\nreadout/passwordSha256=DIGEST\n", "own"},
        {"[General]", "[General]\nreadout\\passwordSha256=DIGEST\n", "own"},
        {"no section", "readout\\passwordSha256=DIGEST\n", "own"},
        {"blanks in the brackets", "[ readout ]\npasswordSha256=DIGEST\n", "own"},
        {"a bracket too many", "[readout]]\npasswordSha256=DIGEST\n", "own"},
        {"words after the section", "[readout] the school's\npasswordSha256=DIGEST\n", "own"},
        {"percent escapes", "[%72eadout]\npassword%53ha256=DIGEST\n", "own"},
        {"comment after the value", "[readout]\npasswordSha256=DIGEST ; set in April\n", "own"},
        {"carriage returns alone", "[readout]\rpasswordSha256=DIGEST\r", "own"},
        {"quoted value", "[readout]\npasswordSha256=\"DIGEST\"\n", "own"},
        {"@String value", "[readout]\npasswordSha256=@String(DIGEST)\n", "own"},
        {"byte-order mark", "\xef\xbb\xbf[readout]\npasswordSha256=DIGEST\n", "own"},
        {"%General is a section of its own", "[%General]\nreadout\\passwordSha256=DIGEST\n", "behind",
         "none"},
        {"key commented out with #", "[readout]\n#passwordSha256=DIGEST\n", "behind"},
        {"inside another key's quoted value", "[readout]\nnote=\"\npasswordSha256=DIGEST\n\"\n", "behind",
         "none"},
        {"[Readout] in capitals", "[Readout]\npasswordSha256=DIGEST\n", "none"},
        {"key in capitals", "[readout]\nPasswordSha256=DIGEST\n", "none"},
        {"slash after the section", "[readout/]\npasswordSha256=DIGEST\n", "none"},
        {"two slashes", "readout//passwordSha256=DIGEST\n", "none"},
        {"section left open", "[readout\npasswordSha256=DIGEST\n", "none"},
        {"in [readout] and in [General]",
         "[readout]\npasswordSha256=DIGEST\n[General]\nreadout\\passwordSha256=DIGEST\n", "none"},
        {"value as a list", "[readout]\npasswordSha256=DIGEST,DIGEST\n", "none"},
    };
    // Every row is made twice, once per place, its name led by the place.
    for (const QString &where : {QStringLiteral("system"), QStringLiteral("user")}) {
        for (const auto &row : rows) {
            QTest::newRow(qPrintable(where + QStringLiteral(": ") + QLatin1String(row.name)))
                << where << row.text
                << QString::fromLatin1(where == u"system" && row.systemReading ? row.systemReading
                                                                                : row.reading);
        }
    }
}

void TestPasswordLock::spellings()
{
    QFETCH(QString, where);
    QFETCH(QByteArray, text);
    QFETCH(QString, reading);
    const bool system = where == QLatin1String("system");
    const QString file = system ? m_system.app() : m_user.app();
    // The file under test holds the school's digest in the system place and the teacher's in the
    // user place, so each password shows which file decided.
    const QByteArray digest = system ? kSchoolsDigest : kTeachersDigest;
    // replace works on text in place, so each DIGEST in the row's bytes is the real digest before
    // writing.
    writeFile(file, text.replace("DIGEST", digest));
    // Only a system file gets the teacher's file behind it; behind a user file there is only the
    // shipped password.
    if (system)
        makeEntry(m_user.app(), QStringLiteral("digest:") + kTeachers);

    QSettings qt(file, QSettings::IniFormat);
    // All keys first: QSettings parses a section when a key of its name is asked for, and
    // would miss a key under [General] that names its section itself.
    qt.allKeys();
    // Qt's value is lowered before comparing, so an upper-case find still counts. If Qt finds this
    // file's digest, the lock must not treat the file as saying nothing.
    if (qt.value(QLatin1String(PasswordLock::kDigestKey)).toString().toLatin1().toLower() == digest)
        QCOMPARE_NE(reading, QStringLiteral("behind"));

    QString opens;
    if (reading == QLatin1String("own"))
        opens = system ? kSchools : kTeachers;
    else if (reading == QLatin1String("behind"))
        opens = system ? kTeachers : kShipped;
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    const PasswordLock lock({m_system.app(), m_system.org()}, {m_user.app(), m_user.org()}, errors);
    // At most one of the three passwords is accepted, the one opens names.
    for (const QString &typed : {kShipped, kTeachers, kSchools})
        QVERIFY2(lock.accepts(typed) == (typed == opens), qPrintable(typed));
    std::rewind(errors);
    char buffer[1024] = {};
    const size_t told = std::fread(buffer, 1, sizeof buffer - 1, errors);
    std::fclose(errors);
    const QString line = QString::fromLocal8Bit(buffer, qsizetype(told));
    // When nothing opens, the one line written must begin with the program's name and then this
    // file's path, each followed by ': '.
    if (opens.isEmpty())
        QVERIFY2(line.startsWith(QStringLiteral("amberlin: ") + file + QStringLiteral(": ")), qPrintable(line));
    else
        QCOMPARE(line, QString());
}

void TestPasswordLock::problemIsToldOnce()
{
    makeEntry(m_user.app(), QStringLiteral("dir"));
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    // No system files at all, so the folder in the user's program-file place decides alone.
    const PasswordLock lock({}, {m_user.app(), m_user.org()}, errors);
    for (int attempt = 0; attempt < 3; ++attempt)
        QVERIFY(!lock.accepts(kShipped));
    std::rewind(errors);
    char buffer[4096] = {};
    const size_t told = std::fread(buffer, 1, sizeof buffer - 1, errors);
    std::fclose(errors);
    const QString text = QString::fromLocal8Bit(buffer, qsizetype(told));
    // Three calls to accepts, one newline in the stream: the problem is told once per lock, naming
    // file and key first.
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    QVERIFY2(text.startsWith(QStringLiteral("amberlin: ") + m_user.app() + QStringLiteral(": ")
                             + QLatin1String(PasswordLock::kDigestKey) + QStringLiteral(": ")),
             qPrintable(text));
}

void TestPasswordLock::toldLine_data()
{
    // The line told of the user's file, whole, in English and, with no translator, in
    // Japanese: entry as makeEntry takes it, line with %1 standing for the file.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("line");
    // Each entry has one fault. emptyDigest holds the empty password's digest; spelt puts the key
    // under [Readout], so its second line, the key, is the one named.
    const QString emptyDigest = u"text:[readout]\\npasswordSha256="_qs + QLatin1String(kEmptyTextDigest);
    const QString spelt = u"text:[Readout]\\npasswordSha256="_qs + QLatin1String(kTeachersDigest);
    QTest::newRow("folder, English")
        << u"dir"_qs << true
        << u"amberlin: %1: readout/passwordSha256: is not a regular file; the values stay locked "
           "until the file is mended or removed\n"_qs;
    QTest::newRow("folder, Japanese")
        << u"dir"_qs << false
        << u"amberlin: %1: readout/passwordSha256: 通常のファイルではありません。"
           "ファイルが直されるか取り除かれるまで、値は表示できません\n"_qs;
    QTest::newRow("empty password, Japanese")
        << emptyDigest << false
        << u"amberlin: %1: readout/passwordSha256: 値が空のパスワードのダイジェストです。"
           "ファイルが直されるか取り除かれるまで、値は表示できません\n"_qs;
    QTest::newRow("key spelt otherwise, English")
        << spelt << true
        << u"amberlin: %1: readout/passwordSha256: line 2 spells the key as "
           "Readout/passwordSha256; the values stay locked until the file is mended or removed\n"_qs;
    QTest::newRow("key spelt otherwise, Japanese")
        << spelt << false
        << u"amberlin: %1: readout/passwordSha256: 2 行目ではキーが Readout/passwordSha256 と"
           "書かれています。ファイルが直されるか取り除かれるまで、値は表示できません\n"_qs;
}

void TestPasswordLock::toldLine()
{
    QFETCH(QString, entry);
    QFETCH(bool, english);
    QFETCH(QString, line);
    makeEntry(m_user.app(), entry);
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    {
        // The translator lives only in this block, around the lock's making and its accepts, so
        // whatever the lock writes is written while it is installed.
        const std::unique_ptr<EnglishScope> translator =
            english ? std::make_unique<EnglishScope>() : nullptr;
        QVERIFY(!translator || translator->installed());
        const PasswordLock lock({}, {m_user.app(), m_user.org()}, errors);
        QVERIFY(!lock.accepts(kShipped));
    }
    std::rewind(errors);
    char buffer[1024] = {};
    const size_t told = std::fread(buffer, 1, sizeof buffer - 1, errors);
    std::fclose(errors);
    // Read as UTF-8, the encoding the expected Japanese lines are compared in, with %1 replaced by
    // the user file's path.
    QCOMPARE(QString::fromUtf8(buffer, qsizetype(told)), line.arg(m_user.app()));
}

void TestPasswordLock::sessionFiles()
{
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    // One absolute folder, one relative and one with a trailing slash; the expected list shows the
    // relative one dropped and the slash gone.
    qputenv("XDG_CONFIG_DIRS", "/school/xdg:relative/ignored:/site/xdg/");
    qputenv("XDG_CONFIG_HOME", "/home/teacher/.config");
    // Both lists are read, and the variables put back, before any comparison, so a failed check
    // cannot leave the session changed.
    const QStringList system = PasswordLock::sessionSystemFiles();
    const QStringList user = PasswordLock::sessionUserFiles();
    qputenv("XDG_CONFIG_DIRS", oldDirs);
    qputenv("XDG_CONFIG_HOME", oldHome);

    // Qt's own system folder (/etc/xdg on Debian) comes last, even when the session leaves
    // it out.
    const QString qt = QLibraryInfo::path(QLibraryInfo::SettingsPath);
    QCOMPARE(system, (QStringList{"/school/xdg/Amberlin/amberlin.ini", "/school/xdg/Amberlin.ini",
                                  "/site/xdg/Amberlin/amberlin.ini", "/site/xdg/Amberlin.ini",
                                  qt + "/Amberlin/amberlin.ini", qt + "/Amberlin.ini"}));
    // XDG_CONFIG_HOME gives the program's file, then the organisation's.
    QCOMPARE(user, (QStringList{"/home/teacher/.config/Amberlin/amberlin.ini",
                                "/home/teacher/.config/Amberlin.ini"}));
}

void TestPasswordLock::sessionSystemWins()
{
    // The lock of the program, as it finds its files in the session.
    makeEntry(m_system.app(), QStringLiteral("digest:") + kSchools);
    makeEntry(m_user.app(), QStringLiteral("digest:") + kTeachers);
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    // This test's folders become the session's, so the lock built with no arguments finds its
    // files there.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_system.path));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_user.path));
    const PasswordLock lock;
    // All three answers are taken before the variables are restored and checked only after, so a
    // failing check does not leave the test's folders in the environment.
    const bool schools = lock.accepts(kSchools);
    const bool teachers = lock.accepts(kTeachers);
    const bool shipped = lock.accepts(kShipped);
    qputenv("XDG_CONFIG_DIRS", oldDirs);
    qputenv("XDG_CONFIG_HOME", oldHome);
    // The school's digest in the system folder opens; the teacher's in the user folder and the
    // shipped password do not.
    QVERIFY(schools);
    QVERIFY(!teachers);
    QVERIFY(!shipped);
}

QTEST_GUILESS_MAIN(TestPasswordLock)
#include "tst_password_lock.moc"
