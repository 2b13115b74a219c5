#include "support/english_scope.h"
// The worksheet in English, made in the process as the command line makes it, and read back with
// pdftotext: every English word stands whole in the place the Japanese layout gives it.
#include "paper/worksheet.h"

#include <cmath>

#include <QFile>
#include <QImage>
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

constexpr int kDotsPerInch = 100;
constexpr qreal kDotsPerMm = kDotsPerInch / 25.4;

// The PDF's first page in pixels, kDotsPerInch of them to the inch.
QImage firstPage(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kDotsPerInch), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                   QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, pdf});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QImage();
    return QImage(pdf + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The first dark pixel in a rectangle given in millimetres, or (-1, -1).
QPoint inkIn(const QImage &page, const QRectF &mm)
{
    const QRect pixels(QPoint(int(std::ceil(mm.left() * kDotsPerMm)),
                              int(std::ceil(mm.top() * kDotsPerMm))),
                       QPoint(int(std::floor(mm.right() * kDotsPerMm)),
                              int(std::floor(mm.bottom() * kDotsPerMm))));
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qGray(page.pixel(x, y)) < 160)
                return QPoint(x, y);
    return QPoint(-1, -1);
}

} // namespace

class TestWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void englishFitsItsPlaces();
    void figuresStayInTheirFrames_data();
    void figuresStayInTheirFrames();
};

void TestWorksheet::figuresStayInTheirFrames_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("labels");
    QTest::newRow("tangent") << int(Function::Tangent) << false;
    QTest::newRow("tangent with labels") << int(Function::Tangent) << true;
    QTest::newRow("sine with labels") << int(Function::Sine) << true;
}

void TestWorksheet::figuresStayInTheirFrames()
{
    // Steep tangents whose lines run on far beyond the figure: 89° in the middle row reaches
    // up through the boxes of the cell above, 91° in the top row down through its own boxes
    // and the cell below, 60° and 120° past the square's corners. Each figure is cut at its
    // square: the gutters between the squares and the inside of every answer box stay blank.
    QFETCH(int, function);
    QFETCH(bool, labels);
    const QList<qint16> angles{60, 91, 45, 120, 89, 135, 269, 271, 300};
    QList<Worksheet::Item> items;
    for (const qint16 angle : angles)
        items << Worksheet::Item{angle};
    Worksheet::Options options;
    options.function = Function(function);
    options.labels = labels;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("sheet.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray pdf = Worksheet(options, items).toPdf();
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(file.write(pdf), pdf.size());
    file.close();
    const QImage page = firstPage(file.fileName());
    QVERIFY(!page.isNull());

    const auto where = [](int index, const QString &what) {
        return QStringLiteral("ink %1 of figure %2").arg(what).arg(index).toUtf8();
    };
    for (int index = 0; index < int(angles.size()); ++index) {
        const QRectF square = Worksheet::figureRect(index);
        // The gutters each side, from the square to halfway to the next square, and the
        // whole height of the square; 0.7 mm kept from the square's own edge for the pen.
        const qreal gutter = Worksheet::kCellWidth - Worksheet::kFigureSide;
        for (const QRectF &side :
             {QRectF(square.left() - gutter / 2, square.top(), gutter / 2 - 0.7, square.height()),
              QRectF(square.right() + 0.7, square.top(), gutter / 2 - 0.7, square.height())}) {
            QVERIFY2(inkIn(page, side) == QPoint(-1, -1),
                     where(index, QStringLiteral("beside it")).constData());
        }
        // The three boxes under the square, without their borders.
        const qreal cellLeft = square.center().x() - Worksheet::kCellWidth / 2 + 2;
        const qreal boxLeft = cellLeft + 15;
        const qreal boxWidth = Worksheet::kCellWidth - 4 - 15;
        for (int box = 0; box < 3; ++box) {
            const qreal top = square.bottom() + Worksheet::kBoxGap
                              + box * (Worksheet::kBoxHeight + Worksheet::kBoxGap);
            const QRectF inside =
                QRectF(boxLeft, top, boxWidth, Worksheet::kBoxHeight).adjusted(0.7, 0.7, -0.7, -0.7);
            QVERIFY2(inkIn(page, inside) == QPoint(-1, -1), where(index, QStringLiteral("in a box")).constData());
        }
        // The figure itself is there.
        QVERIFY2(inkIn(page, square) != QPoint(-1, -1), where(index, QStringLiteral("none")).constData());
    }
    // The steep tangents are drawn up to the frame, not left out: ink along the square's top
    // or bottom edge, where the axes (4.2 units of 4.53) never reach.
    if (Function(function) == Function::Tangent) {
        for (const int index : {1, 4}) {
            const QRectF square = Worksheet::figureRect(index);
            const QRectF top(square.left(), square.top(), square.width(), 1);
            const QRectF bottom = top.translated(0, square.height() - 1);
            QVERIFY2(inkIn(page, top) != QPoint(-1, -1) || inkIn(page, bottom) != QPoint(-1, -1),
                     where(index, QStringLiteral("missing at the frame")).constData());
        }
    }
}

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
