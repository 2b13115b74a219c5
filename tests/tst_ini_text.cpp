/*
 * Checks that IniText reads INI bytes the way QSettings reads the same bytes from a file: the same
 * keys, the same text values, and a format error wherever IniText reports a fault. It also checks
 * that the output of IniText::quoted reads back unchanged through both readers. Each row writes
 * its bytes to its own numbered file in one shared temporary folder, so QSettings has a file to
 * open while IniText parses the same bytes in memory. Keys are compared in sorted order on both
 * sides.
 */
#include "platform/ini_text.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Each text is read by IniText and by QSettings itself: the same keys, the same values and the
// same verdict on faults. The rows are the spellings QSettings takes in ways a reader by eye
// would not expect.
class TestIniText : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithQSettings_data();
    void agreesWithQSettings();
    void quotedRoundTrip_data();
    void quotedRoundTrip();

private:
    // One folder holds the files of every row of both tests; QTemporaryDir removes it when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    // Counts files written so far, giving each row a fresh name: the first row writes "1.ini", the
    // next "2.ini", and so on across both tests.
    int m_files = 0;
};

void TestIniText::agreesWithQSettings_data()
{
    QTest::addColumn<QByteArray>("text");
    // Expected keys, listed in sorted order because both readers' keys are compared after sorting.
    QTest::addColumn<QStringList>("keys");
    // IniText's fault: a line that is no setting, which QSettings reports as a format error
    // too. QSettings reports one as well for a '#' comment line and a byte-order mark, while
    // it reads every key just the same.
    QTest::addColumn<bool>("faulty");
    const QStringList digestKey{"readout/passwordSha256"};
    QTest::newRow("section and key") << QByteArray("[readout]\npasswordSha256=ab\n") << digestKey << false;
    QTest::newRow("general in lower case is the top level")
        << QByteArray("[general]\nreadout\\passwordSha256=ab\n") << digestKey << false;
    QTest::newRow("GENERAL in capitals is the top level")
        << QByteArray("[GENERAL]\nreadout/passwordSha256=ab\n") << digestKey << false;
    QTest::newRow("%General is the section General")
        << QByteArray("[%General]\nreadout\\passwordSha256=ab\n")
        << QStringList{"General/readout/passwordSha256"} << false;
    QTest::newRow("no section") << QByteArray("readout\\passwordSha256=ab\n") << digestKey << false;
    QTest::newRow("section in capitals is another section")
        << QByteArray("[Readout]\npasswordSha256=ab\n") << QStringList{"Readout/passwordSha256"} << false;
    QTest::newRow("key in capitals is another key")
        << QByteArray("[readout]\nPasswordSha256=ab\n") << QStringList{"readout/PasswordSha256"} << false;
    QTest::newRow("blanks round the section's name")
        << QByteArray("[ readout ]\npasswordSha256=ab\n") << digestKey << false;
    QTest::newRow("the section's name ends at the first bracket")
        << QByteArray("[readout]] x\npasswordSha256=ab\n") << digestKey << false;
    QTest::newRow("section without its bracket")
        << QByteArray("[readout\npasswordSha256=ab\n") << digestKey << true;
    QTest::newRow("percent escapes in section and key")
        << QByteArray("[%72eadout]\npassword%53ha256=ab\npassword%U0053ha257=cd\n")
        << QStringList{"readout/passwordSha256", "readout/passwordSha257"} << false;
    QTest::newRow("a percent that escapes nothing")
        << QByteArray("[a%zz]\nb%=1\nc%U12=2\n") << QStringList{"a%zz/b%", "a%zz/c%U12"} << false;
    QTest::newRow("slashes are kept as written")
        << QByteArray("[readout/]\npasswordSha256=ab\n[x]\n/y=1\nz//w=2\n")
        << QStringList{"readout//passwordSha256", "x//y", "x/z//w"} << false;
    QTest::newRow("';' starts a comment anywhere")
        << QByteArray("; one\n[readout] ; two\npasswordSha256=ab ; three\n") << digestKey << false;
    QTest::newRow("'#' starts a comment only without '='")
        << QByteArray("# one\n[readout]\n#x=1\npasswordSha256=ab\n")
        << QStringList{"readout/#x", "readout/passwordSha256"} << false;
    QTest::newRow("';' in a section's name ends the line")
        << QByteArray("[read;out]\npasswordSha256=ab\n") << QStringList{"read/passwordSha256"} << true;
    QTest::newRow("carriage returns alone end lines")
        << QByteArray("[readout]\rpasswordSha256=ab\r") << digestKey << false;
    QTest::newRow("CRLF and blanks round key and value")
        << QByteArray("[readout]\r\n  passwordSha256  =  ab  \r\n") << digestKey << false;
    // The quote opened after "x=" closes only on the last line, so "passwordSha256=ab" becomes
    // part of x's value and gets no key of its own.
    QTest::newRow("a quote carries a value over lines")
        << QByteArray("[readout]\nx=\"a\npasswordSha256=ab\n\"\n") << QStringList{"readout/x"} << false;
    QTest::newRow("a quote in a comment hides the lines after it")
        << QByteArray("# \"\n[readout]\npasswordSha256=ab\n\"\n") << QStringList{} << false;
    QTest::newRow("'=' inside quotes is part of the key")
        << QByteArray("[readout]\npassword\"Sha256=x\"=ab\n")
        << QStringList{"readout/password\"Sha256=x\""} << false;
    QTest::newRow("a backslash carries the value over")
        << QByteArray("[readout]\npasswordSha256=a\\\nb\n") << digestKey << false;
    QTest::newRow("a line that is no setting")
        << QByteArray("[readout]\nnonsense\npasswordSha256=ab\n") << digestKey << true;
    QTest::newRow("a byte-order mark is passed over")
        << QByteArray("\xef\xbb\xbf[readout]\npasswordSha256=ab\n") << digestKey << false;
    QTest::newRow("a backslash at the file's end keeps the blanks before it")
        << QByteArray("[v]\nk=a  \\") << QStringList{"v/k"} << false;
    QTest::newRow("\\x at the file's end keeps the blanks before it")
        << QByteArray("[v]\nk=a  \\x") << QStringList{"v/k"} << false;
    // The keys are listed alphabetically to match the sorted comparison. The second half of
    // agreesWithQSettings then compares each value one by one.
    QTest::newRow("values: quotes, escapes, @ forms")
        << QByteArray("[v]\n"
                      "quoted=\"  a b  \"  \n"
                      "halfQuoted=a \"b\" c  \n"
                      "escapes=\\t\\\"x\\\\y\\n\\q\n"
                      "hex=\\x61b\n"
                      "hexEnds=\\x41\"\"g\n"
                      "octal=\\101\\0627\n"
                      "escapedBlank=a\\x20\n"
                      "xWithoutDigits=a\\xg\n"
                      "wrapped=@String(ab)\n"
                      "at=@@ab\n"
                      "list=a, b\n"
                      "quotedComma=\"a, b\"\n"
                      "rect=@Rect(1 2 3 4)\n"
                      "unknownAt=@Thing(1)\n"
                      "utf8=\xe4\xb8\x89\xe8\xa7\x92\n")
        << QStringList{"v/at", "v/escapedBlank", "v/escapes",
                       "v/halfQuoted", "v/hex", "v/hexEnds", "v/list", "v/octal", "v/quoted",
                       "v/quotedComma", "v/rect", "v/unknownAt", "v/utf8", "v/wrapped",
                       "v/xWithoutDigits"}
        << false;
}

void TestIniText::agreesWithQSettings()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, keys);
    QFETCH(bool, faulty);
    QVERIFY(m_dir.isValid());
    // Pre-incrementing means the first row of the run writes "1.ini".
    const QString path = m_dir.filePath(QStringLiteral("%1.ini").arg(++m_files));
    {
        // The inner scope closes the file before QSettings opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A short write would leave QSettings reading a different text than IniText.
        QCOMPARE(file.write(text), text.size());
    }
    // IniText parses the bytes held in memory, not the file on disk.
    const IniText ini(text);
    // A QMap hands back its keys sorted, so found.keys() compares directly with the column. A key
    // seen twice keeps the last value inserted.
    QMap<QString, QByteArray> found;
    for (const IniText::Entry &entry : ini.entries())
        found.insert(entry.key, entry.value);
    QCOMPARE(found.keys(), keys);

    QSettings settings(path, QSettings::IniFormat);
    // All keys first: QSettings parses a section only when a key of its name is asked for,
    // and would miss "readout\key" under [General] if asked for the key alone.
    QStringList qtKeys = settings.allKeys();
    qtKeys.sort();
    QCOMPARE(qtKeys, keys);
    // A non-empty fault() means IniText found a fault. The check runs only one way: a row marked
    // not faulty may still leave QSettings with FormatError.
    QCOMPARE(!ini.fault().isEmpty(), faulty);
    if (faulty)
        QCOMPARE(settings.status(), QSettings::FormatError);
    for (const QString &key : std::as_const(keys)) {
        // QSettings asks for a key with its slashes tidied, so it cannot reach one written
        // with a slash too many.
        if (key.contains(QLatin1String("//")) || key.startsWith(QLatin1Char('/')))
            continue;
        const QVariant value = settings.value(key);
        // IniText::text gives no value when the raw bytes do not read as plain text. For example,
        // "list=a, b" reaches QSettings as a string list, not a QString, so the else branch
        // requires IniText::text to give none.
        const std::optional<QString> text = IniText::text(found.value(key));
        if (value.typeId() == QMetaType::QString)
            QVERIFY2(text == std::optional(value.toString()), qPrintable(key + QLatin1String(": ") + value.toString() + QLatin1String(" / ") + text.value_or(QStringLiteral("(none)"))));
        else
            QVERIFY2(!text, qPrintable(key));
    }
}

void TestIniText::quotedRoundTrip_data()
{
    // Any text must survive IniText::quoted, then both readers, unchanged.
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("HDMI-1");
    QTest::newRow("blanks at both ends") << QStringLiteral("  DP 2  ");
    QTest::newRow("quotes, backslash, comma, ';', '=', '#'")
        << QStringLiteral("a \"b\" \\c, d; e=f #g");
    QTest::newRow("leading at") << QStringLiteral("@Rect(1 2 3 4)");
    QTest::newRow("line ends and tab") << QStringLiteral("a\nb\rc\td");
    // Without care, a \x escape for the control character would swallow the following a, b and c
    // as hex digits, as the hexEnds row shows QSettings does.
    QTest::newRow("control character before hex digits") << QStringLiteral("\x01" "abc");
    QTest::newRow("Japanese") << QStringLiteral("三角モニター");
    QTest::newRow("a folder beyond the first plane") << QStringLiteral("/home/t/授業𠮷田/プリント");
    // Even an empty text must be written as a value that reads back empty.
    QTest::newRow("empty") << QString();
}

void TestIniText::quotedRoundTrip()
{
    QFETCH(QString, text);
    // The quoted text is the only value in the only section, so exactly one entry is expected
    // back.
    const QByteArray line = "[s]\nk=" + IniText::quoted(text) + "\n";
    const IniText ini(line);
    // Comparing with QString() means any fault text at all fails the row.
    QCOMPARE(ini.fault(), QString());
    QCOMPARE(ini.entries().size(), 1);
    QCOMPARE(IniText::text(ini.entries().first().value), std::optional(text));
    // QSettings reads it back the same.
    const QString path = m_dir.filePath(QStringLiteral("%1.ini").arg(++m_files));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(line);
    }
    const QSettings settings(path, QSettings::IniFormat);
    // toString must match exactly, so QSettings has to read the value as that same text, not as
    // some other type.
    QCOMPARE(settings.value(QStringLiteral("s/k")).toString(), text);
}

// The guiless main builds only a core application, since neither reader needs a GUI.
QTEST_GUILESS_MAIN(TestIniText)
#include "tst_ini_text.moc"
