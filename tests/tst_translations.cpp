/*
 * Checks the English translation file against the current sources. A copy is refreshed with
 * lupdate and parsed once into a list of messages. The first test then requires every live message
 * to have a non-empty English text and no vanished or obsolete entries to remain. The second test
 * requires every translation to carry the same placeholders as its source, counting each one.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <set>

// The English translation file against the sources, as a translator would find it: lupdate is
// run over a copy, and every message the program can show must have its English, with no
// translation left behind for a text the program no longer has.

namespace {

// One message element of the .ts file; for a plural message, translations holds one entry per
// numerusform.
struct Message {
    QString context;
    QString source;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    QStringList translations;
};

// Reads the messages in document order, returning an empty list if the file cannot be opened or
// the XML is malformed.
QList<Message> messagesOf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                // A new message starts empty except for the context most recently named, which
                // applies to every following message until the next name element.
                message = Message{context, {}, {}, xml.attributes().value(QLatin1String("numerus"))
                                                          == QLatin1String("yes"),
                                  {}};
            } else if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // For a plural message the forms come from the numerusform children handled below,
                // so the translation element's own text is not read here.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.translations << xml.readElementText();
            } else if (xml.name() == QLatin1String("numerusform")) {
                message.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The message is stored only at its closing tag, after its source and all its
            // translations have been read.
            messages << message;
        }
    }
    // A parse error discards everything read so far, so initTestCase fails on an empty list.
    return xml.hasError() ? QList<Message>{} : messages;
}

// The %1, %2 … and %n a text carries, which its translation must carry too, or a value
// silently falls out of the sentence.
std::multiset<QString> placeholders(const QString &text)
{
    // Matches %n, %Ln, %1 to %99 and %L1 to %L99; "%1 of %L2" yields {"%1", "%L2"}, and a repeated
    // "%1" appears twice in the multiset.
    static const QRegularExpression marker(QStringLiteral("%(?:L?n|L?\\d{1,2})"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

QString where(const Message &message)
{
    return message.context + QStringLiteral(": ") + message.source;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextHasItsEnglish();
    void englishKeepsEveryValue();

private:
    // Holds the copy that lupdate rewrites, so the file given by AMBERLIN_TS_FILE itself is left
    // untouched.
    QTemporaryDir m_folder;
    QList<Message> m_messages;
};

void TestTranslations::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString copy = m_folder.filePath(QStringLiteral("amberlin_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(AMBERLIN_TS_FILE), copy));
    // Owner read and write are set so lupdate can rewrite the copy.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    const QDir sources(QStringLiteral(AMBERLIN_SOURCE_DIR));
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-source-language"), QStringLiteral("ja"),
                          QStringLiteral("-target-language"), QStringLiteral("en")};
    // AMBERLIN_SOURCE_FOLDERS is a space-separated list, and each folder in it is resolved under
    // AMBERLIN_SOURCE_DIR.
    for (const QString &folder : QStringLiteral(AMBERLIN_SOURCE_FOLDERS).split(QLatin1Char(' ')))
        arguments << sources.filePath(folder);
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(AMBERLIN_LUPDATE), arguments);
    // lupdate gets up to two minutes; a timeout, a crash or a non-zero exit code fails the whole
    // test case, with lupdate's standard error as the message.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    m_messages = messagesOf(copy);
    QVERIFY2(!m_messages.isEmpty(), "the translation file could not be read");
}

void TestTranslations::everyTextHasItsEnglish()
{
    QStringList untranslated;
    QStringList left;
    for (const Message &message : std::as_const(m_messages)) {
        // Vanished and obsolete entries are tested first, so an old entry is reported only as left
        // over, never also as untranslated.
        if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            left << where(message);
        else if (message.type == QLatin1String("unfinished")
                 || message.translations.contains(QString()))
            untranslated << where(message);
    }
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("without English:\n") + untranslated.join(QLatin1Char('\n'))));
    QVERIFY2(left.isEmpty(),
             qPrintable(QStringLiteral("English for texts the program no longer has:\n")
                        + left.join(QLatin1Char('\n'))));
}

void TestTranslations::englishKeepsEveryValue()
{
    QStringList lost;
    for (const Message &message : std::as_const(m_messages)) {
        const std::multiset<QString> wanted = placeholders(message.source);
        for (const QString &translation : message.translations) {
            // A plural's singular may say "1 degree" in words; %n is still expected elsewhere.
            std::multiset<QString> carried = placeholders(translation);
            // For a source "%n degree(s)" whose singular form is "one degree", the missing %n is
            // supplied, so that form still matches {"%n"}.
            if (message.numerus && !carried.count(QStringLiteral("%n")) && wanted.count(QStringLiteral("%n")))
                carried.insert(QStringLiteral("%n"));
            // The comparison counts placeholders as well as naming them, so %1 against %L1, or one
            // %1 where the source has two, is reported.
            if (carried != wanted)
                lost << where(message) + QStringLiteral(" → ") + translation;
        }
    }
    QVERIFY2(lost.isEmpty(),
             qPrintable(QStringLiteral("placeholders differ:\n") + lost.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
