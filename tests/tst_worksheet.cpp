#include "support/english_scope.h"
// The worksheet in English, made in the process as the command line makes it, and read back with
// pdftotext: every English word stands whole in the place the Japanese layout gives it.
#include "lesson/function_table.h"
#include "paper/graph_paper.h"
#include "paper/value_table.h"
#include "paper/worksheet.h"
#include "trig/radian_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <QFile>
#include <QImage>
#include <QLineF>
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
    qreal top = 0; // millimetres from the page's top edge
    qreal bottom = 0;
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
            const qreal top = at.value(QLatin1String("yMin")).toDouble() * kMmPerPoint;
            const qreal bottom = at.value(QLatin1String("yMax")).toDouble() * kMmPerPoint;
            words << Word{xml.readElementText(), page, left, right, top, bottom};
        }
    }
    return xml.hasError() ? QList<Word>() : words;
}

constexpr int kDotsPerInch = 100;
constexpr qreal kDotsPerMm = kDotsPerInch / 25.4;

// The PDF's first page in pixels, kDotsPerInch of them to the inch unless told.
QImage firstPage(const QString &pdf, int dotsPerInch = kDotsPerInch)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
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

// The sheet written to a file in the folder, its name returned; empty when it cannot be.
QString written(const Worksheet &sheet, const QTemporaryDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    const QByteArray pdf = sheet.toPdf();
    if (pdf.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QString();
    return file.fileName();
}

} // namespace

class TestWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void englishFitsItsPlaces();
    void figuresStayInTheirFrames_data();
    void figuresStayInTheirFrames();
    void boxesHoldAHandwrittenFraction();
    void schoolLineStandsAboveTheGrid_data();
    void schoolLineStandsAboveTheGrid();
    void angleArcWithoutLabels_data();
    void angleArcWithoutLabels();
    void previewIsThePage();
    void tableWordsStandInTheirCells_data();
    void tableWordsStandInTheirCells();
    void graphPaperTicksStandAtTheirPlaces_data();
    void graphPaperTicksStandAtTheirPlaces();
    void graphPaperGridInMillimetres_data();
    void graphPaperGridInMillimetres();
    void graphPaperKeyDrawsTheCurve();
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
        // The title's line ends kTitleWidth from the left margin, where the date's place begins.
        const QList<qsizetype> title = find(QStringLiteral("Trigonometric"), page);
        QCOMPARE(title.size(), 1);
        QCOMPARE(words[title.first() + 1].text, QStringLiteral("constructions"));
        QVERIFY(words[title.first() + 1].right <= Worksheet::kMargin + Worksheet::kTitleWidth);
        // The name's caption on the school line leaves most of the line to write the name on.
        const QList<qsizetype> name = find(QStringLiteral("Name"), page);
        QCOMPARE(name.size(), 1);
        QVERIFY(words[name.first()].right <= Worksheet::kPageWidth - Worksheet::kMargin - 70);
        QVERIFY(words[name.first()].top >= Worksheet::kSchoolLineTop - 0.5);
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

void TestWorksheet::boxesHoldAHandwrittenFraction()
{
    // Each box's borders found on the rendered page, at 254 dots per inch (10 to the
    // millimetre), down the middle of the box: at least 12 mm apart, for a fraction written
    // by hand, on the first figure and on the middle row's.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<Worksheet::Item> items;
    for (const qint16 angle : {30, 45, 60, 120, 135})
        items << Worksheet::Item{angle};
    const QString pdf = written(Worksheet({}, items), dir, QStringLiteral("boxes.pdf"));
    QVERIFY(!pdf.isEmpty());
    constexpr qreal kDots = 10;
    const QImage page = firstPage(pdf, 254);
    QVERIFY(!page.isNull());
    for (const int index : {0, 4}) {
        for (const Function function : kFunctions) {
            const QRectF box = Worksheet::answerBox(index, function);
            const int x = qRound(box.center().x() * kDots);
            // The dark rows from just above the box to just below it: its two borders.
            QList<int> dark;
            for (int y = qRound((box.top() - 0.5) * kDots); y <= qRound((box.bottom() + 0.5) * kDots);
                 ++y) {
                if (qGray(page.pixel(x, y)) < 128)
                    dark << y;
            }
            QVERIFY2(dark.size() >= 2, qPrintable(QString::number(index)));
            const qreal height = (dark.last() - dark.first()) / kDots;
            QVERIFY2(height >= 12 - 0.3 && height <= 12 + 0.5, qPrintable(QString::number(height)));
            // Nothing between them: the box is empty on the blank sheet.
            QVERIFY(dark.last() - dark.first() > 100);
            for (const int y : dark)
                QVERIFY2(y - dark.first() < 5 || dark.last() - y < 5, qPrintable(QString::number(y)));
        }
    }
}

void TestWorksheet::schoolLineStandsAboveTheGrid_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("Japanese") << false << int(Worksheet::Sheet::Figures)
                              << QStringList{"年", "組", "番", "氏名"};
    QTest::newRow("English") << true << int(Worksheet::Sheet::Figures)
                             << QStringList{"Class", "No.", "Name"};
    QTest::newRow("graph paper, Japanese") << false << int(Worksheet::Sheet::Graph)
                                           << QStringList{"年", "組", "番", "氏名"};
    QTest::newRow("graph paper, English") << true << int(Worksheet::Sheet::Graph)
                                          << QStringList{"Class", "No.", "Name"};
}

void TestWorksheet::schoolLineStandsAboveTheGrid()
{
    // The school line's words, in order across the line under the title, a slot to write in
    // before each but the name; the page's line under them, and the grid below.
    QFETCH(bool, english);
    QFETCH(int, sheet);
    QFETCH(QStringList, words);
    std::optional<EnglishScope> scope;
    if (english) {
        scope.emplace();
        QVERIFY(scope->installed());
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Worksheet::Options options;
    options.sheet = Worksheet::Sheet(sheet);
    const QString pdf =
        written(Worksheet(options, {Worksheet::Item{30}}), dir, QStringLiteral("school.pdf"));
    QVERIFY(!pdf.isEmpty());
    const QList<Word> read = wordsOf(pdf);
    qreal before = Worksheet::kMargin;
    for (int i = 0; i < words.size(); ++i) {
        const auto found = std::find_if(read.cbegin(), read.cend(), [&](const Word &word) {
            return word.text == words.at(i) && word.top >= Worksheet::kSchoolLineTop - 0.5
                   && word.bottom <= Worksheet::kSchoolLineTop + Worksheet::kSchoolLineHeight + 0.5;
        });
        QVERIFY2(found != read.cend(), qPrintable(words.at(i)));
        const qreal slot = i + 1 < words.size() ? Worksheet::kNumberSlot : 0;
        QVERIFY2(found->left >= before + slot - 0.5, qPrintable(words.at(i)));
        before = found->right;
    }
    QVERIFY(before <= Worksheet::kPageWidth - Worksheet::kMargin - 40);
    QVERIFY(Worksheet::kSchoolLineTop + Worksheet::kSchoolLineHeight + 1 < Worksheet::kGridTop);
    // The line to write on runs under the whole line.
    const QImage page = firstPage(pdf);
    const qreal lineAt = Worksheet::kSchoolLineTop + Worksheet::kSchoolLineHeight + 0.8;
    for (const qreal x : {Worksheet::kMargin + 1, 100.0, Worksheet::kPageWidth - Worksheet::kMargin - 1})
        QVERIFY2(inkIn(page, QRectF(x, lineAt - 0.5, 0.3, 1)) != QPoint(-1, -1),
                 qPrintable(QString::number(x)));
    // The name is written no more: 「年　組　番　氏名」 stands in its place.
    for (const Word &word : read)
        QVERIFY2(word.text != QStringLiteral("名前"), qPrintable(word.text));
}

void TestWorksheet::angleArcWithoutLabels_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("mark");
    // The axes' letters are the construction's own; θ stands between them.
    QTest::newRow("sine at 150°") << int(Function::Sine) << 150 << QStringLiteral("y θ x");
    QTest::newRow("tangent at −60°") << int(Function::Tangent) << -60 << QStringLiteral("y θ x");
    QTest::newRow("cosine beyond a turn")
        << int(Function::Cosine) << 390 << QStringLiteral("y θ = 30° + 360° x");
    QTest::newRow("sine at 0°, no arc") << int(Function::Sine) << 0 << QStringLiteral("y x");
}

void TestWorksheet::angleArcWithoutLabels()
{
    // Without labels a figure still carries its angle's arc, and θ beside it inside its square;
    // nothing of the other labels.
    QFETCH(int, function);
    QFETCH(int, angle);
    QFETCH(QString, mark);
    Worksheet::Options options;
    options.function = Function(function);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf =
        written(Worksheet(options, {Worksheet::Item{qint16(angle)}}), dir, QStringLiteral("arc.pdf"));
    QVERIFY(!pdf.isEmpty());
    const QRectF square = Worksheet::figureRect(0);
    QStringList inSquare;
    for (const Word &word : wordsOf(pdf)) {
        if (square.contains(QRectF(word.left, word.top, word.right - word.left,
                                   word.bottom - word.top)))
            inSquare << word.text;
    }
    QCOMPARE(inSquare.join(QLatin1Char(' ')), mark);
}

void TestWorksheet::previewIsThePage()
{
    // The preview's picture of a page is the page as poppler draws it from the PDF: at 100
    // dots per inch, every dark pixel of either within a pixel of a dark one of the other
    // (antialiasing puts a line's edge a pixel either way).
    QList<Worksheet::Item> items;
    for (const qint16 angle : {30, 135, -45})
        items << Worksheet::Item{angle};
    Worksheet::Options options;
    options.answers = true;
    const Worksheet sheet(options, items);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = written(sheet, dir, QStringLiteral("preview.pdf"));
    QVERIFY(!pdf.isEmpty());
    const QImage rendered = firstPage(pdf);
    const QImage preview = sheet.pageImage(0, rendered.width());
    QCOMPARE(preview.size(), rendered.size());
    const auto darkNear = [](const QImage &image, int x, int y, int threshold) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint at(x + dx, y + dy);
                if (image.rect().contains(at) && qGray(image.pixel(at)) < threshold)
                    return true;
            }
        return false;
    };
    int dark = 0;
    int strays = 0;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            for (const auto &[one, other] : {std::pair(&rendered, &preview), std::pair(&preview, &rendered)}) {
                if (qGray(one->pixel(x, y)) >= 64)
                    continue;
                ++dark;
                if (!darkNear(*other, x, y, 192))
                    ++strays;
            }
        }
    }
    QVERIFY(dark > 4000);
    QVERIFY2(strays * 100 < dark, qPrintable(QStringLiteral("%1 of %2").arg(strays).arg(dark)));
}

void TestWorksheet::tableWordsStandInTheirCells_data()
{
    QTest::addColumn<bool>("radians");
    QTest::newRow("degrees") << false;
    QTest::newRow("degrees and radians") << true;
}

void TestWorksheet::tableWordsStandInTheirCells()
{
    // The key of the table over two blocks: every angle, radian and value inside its own cell,
    // read back with pdftotext -bbox; each value's row at least 12 mm tall on the rendered page.
    QFETCH(bool, radians);
    QList<Worksheet::Item> items;
    for (const qint16 angle : {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, -75, 270})
        items << Worksheet::Item{angle};
    Worksheet::Options options;
    options.sheet = Worksheet::Sheet::Table;
    options.radians = radians;
    options.answers = true;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = written(Worksheet(options, items), dir, QStringLiteral("table.pdf"));
    QVERIFY(!pdf.isEmpty());
    const QList<Word> words = wordsOf(pdf);
    const ValueTable table(items, radians);
    const auto inCell = [&words](const QString &text, const QRectF &cell) {
        return std::any_of(words.cbegin(), words.cend(), [&](const Word &word) {
            return word.text == text
                   && cell.contains(QRectF(word.left, word.top, word.right - word.left,
                                           word.bottom - word.top));
        });
    };
    for (int index = 0; index < int(items.size()); ++index) {
        const qint16 angle = items.at(index).angle;
        const QString degrees = QString::number(angle).replace(QLatin1Char('-'), QChar(0x2212))
                                + QChar(0x00B0);
        QVERIFY2(inCell(degrees, table.cell(index, 0)), qPrintable(degrees));
        if (radians) {
            const QString fraction = RadianText::fraction(angle);
            QVERIFY2(inCell(fraction, table.cell(index, 1)), qPrintable(fraction));
        }
        for (const Function function : kFunctions) {
            const QString value = Worksheet::answer(function, angle);
            QVERIFY2(inCell(value, table.cell(index, table.rowOf(function))),
                     qPrintable(QStringLiteral("%1 at %2").arg(value).arg(angle)));
        }
    }
    // Down the middle of the first column: the borders of the rows, each value's row 12 mm
    // or more between its borders.
    constexpr qreal kDots = 10;
    const QImage page = firstPage(pdf, 254);
    QVERIFY(!page.isNull());
    const QRectF first = table.cell(0, table.rowOf(Function::Sine));
    const int x = qRound((first.left() + 2) * kDots);
    QList<int> borders;
    for (int y = qRound((first.top() - 0.5) * kDots);
         y <= qRound((table.cell(0, table.rowOf(Function::Tangent)).bottom() + 0.5) * kDots); ++y) {
        if (qGray(page.pixel(x, y)) < 128 && (borders.isEmpty() || y - borders.last() > 3))
            borders << y;
    }
    QCOMPARE(borders.size(), 4);
    for (int i = 1; i < borders.size(); ++i)
        QVERIFY2(borders.at(i) - borders.at(i - 1) >= 12 * kDots,
                 qPrintable(QString::number(borders.at(i) - borders.at(i - 1))));
}

void TestWorksheet::graphPaperTicksStandAtTheirPlaces_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QList<double>>("wave"); // a, b, c in units of π, d
    QTest::addColumn<int>("first"); // the θ axis's ends, in degrees
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("labels"); // left to right
    // A period of π from π/6: two of them end at 13π/6, a label at every π/6.
    QTest::newRow("2 sin(2θ − π/3) + 1")
        << int(Function::Sine) << QList<double>{2, 2, -1.0 / 3, 1} << 0 << 390
        << QStringList{"0", "π/6", "π/3", "π/2", "2π/3", "5π/6", "π", "7π/6", "4π/3", "3π/2",
                       "5π/3", "11π/6", "2π", "13π/6"};
    // Two turns would crowd a label at every π/6: one at every π/2.
    QTest::newRow("sin θ") << int(Function::Sine) << QList<double>{1, 1, 0, 0} << 0 << 720
                           << QStringList{"0", "π/2", "π", "3π/2", "2π", "5π/2", "3π", "7π/2", "4π"};
    // A period starting at −π/3 takes the axis back to it; the labels stay on multiples of π/2.
    QTest::newRow("cos(θ + π/3)") << int(Function::Cosine) << QList<double>{1, 1, 1.0 / 3, 0}
                                  << -60 << 660
                                  << QStringList{"0", "π/2", "π", "3π/2", "2π", "5π/2", "3π", "7π/2"};
    QTest::newRow("tan 2θ") << int(Function::Tangent) << QList<double>{1, 2, 0, 0} << 0 << 180
                            << QStringList{"0", "π/6", "π/3", "π/2", "2π/3", "5π/6", "π"};
    // The longest period: twenty turns, a label at every 4π.
    QTest::newRow("sin(θ/10)") << int(Function::Sine) << QList<double>{1, 0.1, 0, 0} << 0 << 7200
                               << QStringList{"0", "4π", "8π", "12π", "16π", "20π", "24π", "28π",
                                              "32π", "36π", "40π"};
}

void TestWorksheet::graphPaperTicksStandAtTheirPlaces()
{
    // The blank sheet read back with pdftotext -bbox: under the plot, each label centred on its
    // tick, in order, and nothing else on that line.
    QFETCH(int, function);
    QFETCH(QList<double>, wave);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QStringList, labels);
    Worksheet::Options options;
    options.sheet = Worksheet::Sheet::Graph;
    options.function = Function(function);
    options.wave = Wave{wave[0], wave[1], wave[2] * M_PI, wave[3]};
    const GraphPaper paper(options.function, options.wave);
    QCOMPARE(paper.range().first, first);
    QCOMPARE(paper.range().last, last);
    QCOMPARE(paper.range().tickStep, 30);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = written(Worksheet(options, {}), dir, QStringLiteral("graph.pdf"));
    QVERIFY(!pdf.isEmpty());
    const qreal axisBottom = paper.at(0, -paper.yReach()).y();
    QList<Word> underPlot;
    for (const Word &word : wordsOf(pdf)) {
        if (word.top > axisBottom && word.top < axisBottom + 6)
            underPlot << word;
    }
    QStringList read;
    for (const Word &word : underPlot)
        read << word.text;
    QCOMPARE(read, labels);
    for (const Word &word : underPlot) {
        const qsizetype at = labels.indexOf(word.text);
        const int step = paper.range().labelStep;
        const int theta = step * (int(std::ceil(first / double(step))) + int(at));
        const qreal x = paper.at(theta, 0).x();
        QVERIFY2(std::abs((word.left + word.right) / 2 - x) < 0.6,
                 qPrintable(QStringLiteral("%1 at %2, its tick at %3").arg(word.text).arg(word.left).arg(x)));
    }
}

void TestWorksheet::graphPaperGridInMillimetres_data()
{
    QTest::addColumn<QList<double>>("wave"); // a, b, c in units of π, d
    QTest::addColumn<int>("gridStep"); // degrees between the vertical grid's lines
    QTest::newRow("a line at every π/6") << QList<double>{2, 2, -1.0 / 3, 1} << 30;
    // Ticks 0.7 mm apart would grey the plot over: the grid keeps to the labels.
    QTest::newRow("twenty turns, a line at every 4π") << QList<double>{1, 0.1, 0, 0} << 720;
}

void TestWorksheet::graphPaperGridInMillimetres()
{
    // On the page drawn at 10 dots to the millimetre: a line across the blank plot, half a
    // unit above the θ axis, meets a vertical grid line at every step; a line down it, midway
    // between two, meets the y grid at every unit. Nothing else is drawn there.
    QFETCH(QList<double>, wave);
    QFETCH(int, gridStep);
    Worksheet::Options options;
    options.sheet = Worksheet::Sheet::Graph;
    options.wave = Wave{wave[0], wave[1], wave[2] * M_PI, wave[3]};
    const GraphPaper paper(options.function, options.wave);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = written(Worksheet(options, {}), dir, QStringLiteral("grid.pdf"));
    QVERIFY(!pdf.isEmpty());
    constexpr qreal kDots = 10;
    const QImage page = firstPage(pdf, 254);
    QVERIFY(!page.isNull());
    const auto lines = [&page](QPointF from, QPointF to) {
        // The centres of the runs of grey or darker pixels along a line, in millimetres.
        QList<qreal> found;
        const QLineF along(from * kDots, to * kDots);
        int runStart = -1;
        const int steps = int(along.length());
        for (int i = 0; i <= steps + 1; ++i) {
            const QPointF at = along.pointAt(qMin(1.0, i / along.length()));
            const bool dark = i <= steps && qGray(page.pixel(at.toPoint())) < 215;
            if (dark && runStart < 0)
                runStart = i;
            if (!dark && runStart >= 0) {
                found << (runStart + i - 1) / 2.0 / kDots;
                runStart = -1;
            }
        }
        return found;
    };
    const GraphGeometry::ThetaRange range = paper.range();
    const qreal tick = paper.at(gridStep, 0).x() - paper.at(0, 0).x();
    QVERIFY2(tick >= 10, qPrintable(QString::number(tick)));
    const QList<qreal> across = lines(paper.at(range.first, 0.5) - QPointF(1, 0),
                                      paper.at(range.last, 0.5) + QPointF(1, 0));
    QCOMPARE(across.size(), (range.last - range.first) / gridStep + 1);
    for (int i = 0; i < across.size(); ++i)
        QVERIFY2(std::abs(across.at(i) - (1 + i * tick)) < 0.25,
                 qPrintable(QStringLiteral("line %1 at %2 mm").arg(i).arg(across.at(i))));

    const qreal unit = paper.at(0, 0).y() - paper.at(0, 1).y();
    QVERIFY2(unit >= 10, qPrintable(QString::number(unit)));
    const int reach = int(paper.yReach()) / paper.yStep() * paper.yStep();
    const QList<qreal> down = lines(paper.at(gridStep / 2.0, reach) - QPointF(0, 1),
                                    paper.at(gridStep / 2.0, -reach) + QPointF(0, 1));
    QCOMPARE(down.size(), 2 * reach / paper.yStep() + 1);
    for (int i = 0; i < down.size(); ++i)
        QVERIFY2(std::abs(down.at(i) - (1 + i * unit * paper.yStep())) < 0.25,
                 qPrintable(QStringLiteral("line %1 at %2 mm").arg(i).arg(down.at(i))));
}

void TestWorksheet::graphPaperKeyDrawsTheCurve()
{
    // The sheet and its key: the key's page has the curve through its peak, its trough and
    // its midline, and the marks of its period, amplitude and shift; the sheet has neither.
    Worksheet::Options options;
    options.sheet = Worksheet::Sheet::Graph;
    options.keyAfter = true;
    options.wave = Wave{2, 2, -M_PI / 3, 1};
    const GraphPaper paper(options.function, options.wave);
    const Worksheet sheet(options, {});
    QCOMPARE(sheet.pageCount(), 2);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = written(sheet, dir, QStringLiteral("key.pdf"));
    QVERIFY(!pdf.isEmpty());
    QStringList text[2];
    for (const Word &word : wordsOf(pdf))
        text[word.page - 1] << word.text;
    for (const QString &mark : {QStringLiteral("周期 π"), QStringLiteral("振幅 2"),
                                QStringLiteral("θ 方向に π/6")}) {
        QVERIFY2(text[1].join(QLatin1Char(' ')).contains(mark), qPrintable(mark));
        QVERIFY2(!text[0].join(QLatin1Char(' ')).contains(mark), qPrintable(mark));
    }
    // 2 sin(2θ − π/3) + 1 is 3 at 5π/12, 1 at 2π/3 and −1 at 11π/12.
    constexpr qreal kDots = 10;
    for (const int page : {1, 2}) {
        const QString base = pdf + QString::number(page);
        QProcess process;
        process.start(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-f"),
                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
        QVERIFY(process.waitForFinished(60000) && process.exitCode() == 0);
        const QImage image = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        for (const auto &[theta, y] : {std::pair(75.0, 3.0), std::pair(120.0, 1.0), std::pair(165.0, -1.0)}) {
            const QPoint at = (paper.at(theta, y) * kDots).toPoint();
            int darkest = 255;
            for (int dy = -3; dy <= 3; ++dy)
                darkest = qMin(darkest, qGray(image.pixel(at + QPoint(0, dy))));
            QVERIFY2((darkest < 100) == (page == 2),
                     qPrintable(QStringLiteral("page %1 at θ = %2: %3").arg(page).arg(theta).arg(darkest)));
        }
    }
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
