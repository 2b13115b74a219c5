#include "support/english_scope.h"
// The worksheet in English, made in the process as the command line makes it, and read back with
// pdftotext: every English word stands whole in the place the Japanese layout gives it.
#include "paper/worksheet.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Word {
    QString text;
    int page = 0;
    qreal left = 0; // millimetres from the page's left edge
    qreal right = 0;
};

// The words of a PDF in reading order, with their pages and extents.
QList<Word> wordsOf(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    constexpr qreal kMmPerPoint = 25.4 / 72;
    QList<Word> words;
    int page = 0;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes at = xml.attributes();
            const qreal left = at.value(QLatin1String("xMin")).toDouble() * kMmPerPoint;
            const qreal right = at.value(QLatin1String("xMax")).toDouble() * kMmPerPoint;
            words << Word{xml.readElementText(), page, left, right};
        }
    }
    return xml.hasError() ? QList<Word>() : words;
}

} // namespace

class TestWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void englishFitsItsPlaces();
};

void TestWorksheet::englishFitsItsPlaces()
{
    // The key of ten angles over two pages, with the tangent undefined at 90° and 270°.
    const EnglishScope english;
    QVERIFY(english.installed());
    QList<Worksheet::Item> items;
    for (const qint16 angle : {30, 45, 60, 75, 90, 105, 120, 135, 150, 270})
        items << Worksheet::Item{angle};
    Worksheet::Options options;
    options.answers = true;
    const QByteArray pdf = Worksheet(options, items).toPdf();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("key.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(pdf), pdf.size());
    file.close();

    const QList<Word> words = wordsOf(file.fileName());
    QVERIFY(!words.isEmpty());
    QCOMPARE(words.last().page, 2);
    const auto find = [&words](const QString &wanted, int page) {
        QList<qsizetype> found;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words[i].text == wanted && words[i].page == page)
                found << i;
        }
        return found;
    };
    for (const int page : {1, 2}) {
        // The title's line ends 110 mm from the left margin.
        const QList<qsizetype> title = find(QStringLiteral("Trigonometric"), page);
        QCOMPARE(title.size(), 1);
        QCOMPARE(words[title.first() + 1].text, QStringLiteral("constructions"));
        QVERIFY(words[title.first() + 1].right <= Worksheet::kMargin + 110);
        // The name's caption ends before its line, which starts 14 mm after the caption's place
        // 70 mm from the right margin.
        const QList<qsizetype> name = find(QStringLiteral("Name"), page);
        QCOMPARE(name.size(), 1);
        QVERIFY(words[name.first()].right <= Worksheet::kPageWidth - Worksheet::kMargin - 70 + 14);
        // The page's number under the grid.
        const QList<qsizetype> number = find(QStringLiteral("Page"), page);
        QCOMPARE(number.size(), 1);
        QStringList line;
        for (qsizetype i = number.first(); i < qMin(number.first() + 4, words.size()); ++i)
            line << words[i].text;
        QCOMPARE(line.join(QLatin1Char(' ')), QStringLiteral("Page %1 of 2").arg(page));
    }
    // Each undefined tangent inside its box, which ends 2 mm before its cell's edge; the text
    // keeps 2 mm from the box's own edge.
    const QList<qsizetype> undefined =
        find(QStringLiteral("undefined"), 1) + find(QStringLiteral("undefined"), 2);
    QCOMPARE(undefined.size(), 2);
    for (const qsizetype at : undefined) {
        const Word &word = words[at];
        const int column = int((word.left - Worksheet::kMargin) / Worksheet::kCellWidth);
        const qreal boxRight = Worksheet::kMargin + (column + 1) * Worksheet::kCellWidth - 2;
        QVERIFY2(word.right <= boxRight - 2, qPrintable(QString::number(word.right)));
    }
    // Nothing of the Japanese is left on the page.
    for (const Word &word : words) {
        for (const QString &japanese : {QStringLiteral("名前"), QStringLiteral("なし"),
                                        QStringLiteral("作図")})
            QVERIFY2(!word.text.contains(japanese), qPrintable(word.text));
    }
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
