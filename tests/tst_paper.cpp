// The command line's paper: the worksheet as a teacher makes it, read back with poppler's tools
// as any PDF reader would read it, and figures in mono ink and at their physical size.
#include "construction/unit_circle.h"
#include "paper/worksheet.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace {

// The outcome of one process. status stays -1 when the process timed out, crashed or never
// started, so any check expecting status 0, 1 or 2 fails then.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The language the program's run is given: the worksheet's texts are read back in Japanese,
// under the C locale, and the command line's refusals in English, by LANGUAGE over the
// locale the tests run in. The tools reading the files back keep the tests' own.
enum class Desktop { Inherited, Japanese, English };

// As a script would run it: no display, no platform chosen.
Run run(const QString &program, const QStringList &arguments, const QString &folder,
        Desktop desktop = Desktop::Inherited)
{
    // Starts from the tests' own environment and takes out only the variables that reach a
    // display, so the program must work headless.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // Desktop::Inherited changes neither language nor locale; it is the choice used for the tools
    // that read the files back.
    if (desktop == Desktop::English) {
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    } else if (desktop == Desktop::Japanese) {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    // Waits up to two minutes. A timeout or an abnormal exit returns the default Run without
    // reading any output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Runs the program under test, whose path the build defines as AMBERLIN_BINARY. Unlike run, it
// defaults to Desktop::Japanese, which the Japanese texts expected in readsBack need.
Run amberlin(const QStringList &arguments, const QString &folder,
             Desktop desktop = Desktop::Japanese)
{
    return run(QStringLiteral(AMBERLIN_BINARY), arguments, folder, desktop);
}

// Page 1 of a PDF as poppler draws it, at a resolution in dots per inch.
QImage renderedPage(const QString &pdf, int dpi, int page = 1)
{
    // With -singlefile, pdftoppm writes base.png with no page-number suffix. The image therefore
    // lands beside the PDF as <pdf>.page.png, whatever folder the tool runs in.
    const QString base = pdf + QStringLiteral(".page");
    const Run drawn = run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                           QString::number(page), QStringLiteral("-l"), QString::number(page),
                           QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base},
                          QDir::tempPath());
    // A failed render gives a null image, which every caller checks.
    if (drawn.status != 0)
        return QImage();
    // Converted to RGB32 so that everyPixelGrey and darkest read 32-bit pixels.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// True only when red, green and blue are equal in every pixel. A single faintly tinted pixel such
// as (10, 10, 11) makes it false. Scan lines are read as QRgb, so the image must be 32-bit, as
// renderedPage's images are.
bool everyPixelGrey(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) != qGreen(line[x]) || qGreen(line[x]) != qBlue(line[x]))
                return false;
        }
    }
    return true;
}

// The darkest grey within a pixel of a point.
int darkest(const QImage &image, QPointF at)
{
    // Starts from white (255) and takes the lowest qGray over the 3 by 3 pixels around the rounded
    // point. For example, at (450.4, 619.6) it looks at x 449 to 451 and y 619 to 621. The point
    // must lie at least one pixel inside the image.
    int dark = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            dark = qMin(dark, qGray(image.pixel(qRound(at.x()) + dx, qRound(at.y()) + dy)));
    return dark;
}

} // namespace

// Each slot runs the built program in a fresh QTemporaryDir, as a script would, and checks its
// exit status, its standard error and the files it leaves. PDFs are read back with poppler's tools
// and checked with qpdf.
class TestPaper : public QObject
{
    Q_OBJECT

private slots:
    void readsBack_data();
    void readsBack();
    void figureStandsWhereTheLayoutPutsIt();
    void monoHasNoColour_data();
    void monoHasNoColour();
    void refusesBadInvocations_data();
    void refusesBadInvocations();
    void unwritableFileGivesTheReason();
    void keyFileHoldsTheKey_data();
    void keyFileHoldsTheKey();
    void keyFileBothOrNeither_data();
    void keyFileBothOrNeither();
    void helpNamesThePaperOptions();
    void svgHasItsSizeAndAFontList_data();
    void svgHasItsSizeAndAFontList();
    void pngKeepsItsSizeOnPaper_data();
    void pngKeepsItsSizeOnPaper();
};

// Each row gives the arguments that follow --worksheet sheet.pdf, the page count pdfinfo must
// report, and texts that must and must not appear in pdftotext's output.
void TestPaper::readsBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
    // Texts that appear on a filled key but never on a blank sheet: fractions, a root, a decimal,
    // the tangent's undefined answer and the point's label. Blank rows add these to their absent
    // list.
    const QStringList blank = {"1/2", "√", "0.", "なし", "P(cos θ"};
    QTest::newRow("one angle, blank")
        << QStringList{"--angles", "30"} << 1
        << QStringList{"三角関数の作図", "年", "組", "番", "氏名", "月", "日", "θ = 30°", "sin θ",
                       "cos θ", "tan θ"}
        << (blank + QStringList{"名前", "（解答）", "1 / 1"});
    // On a key, 30° gets exact values in its boxes, and no four-decimal value appears, because 30°
    // has exact forms.
    QTest::newRow("one angle, the key")
        << QStringList{"--angles", "30", "--answers"} << 1
        << QStringList{"θ = 30°", "1/2", "√3/2", "√3/3"} << QStringList{"0."};
    QTest::newRow("labels, without the values")
        << QStringList{"--angles", "150", "--labels"} << 1
        << QStringList{"θ = 150°", "P(cos θ, sin θ)", "sin θ"}
        << QStringList{"0.", "√3", "= ("};
    QTest::newRow("labels on the key, the values in the boxes only")
        << QStringList{"--angles", "150", "--labels", "--answers"} << 1
        << QStringList{"P(cos θ, sin θ)", "−√3/2", "1/2"} << QStringList{"= ("};
    QTest::newRow("every form, blank, titled")
        << QStringList{"--angles", "30,135,-45,π/6,2π/3", "--title", "小テスト 第3回"} << 1
        << QStringList{"小テスト 第3回", "氏名", "θ = 135°", "θ = −45°", "θ = π/6", "θ = 2π/3"}
        << (blank + QStringList{"三角関数の作図"});
    QTest::newRow("every form, the key")
        << QStringList{"--angles", "30,135,-45,π/6,2π/3", "--answers"} << 1
        << QStringList{"θ = 2π/3", "−√2/2", "√2/2", "−1", "−1/2", "−√3"} << QStringList{"0."};
    QTest::newRow("pi typed in letters, Japanese commas")
        << QStringList{"--angles", "pi/4、5pi/6", "--answers", "--function", "cos"} << 1
        << QStringList{"θ = π/4", "θ = 5π/6", "−√3/2"} << QStringList{"pi"};
    // Full-width digits, the full-width minus and the full-width comma are read as their ASCII
    // forms, and 60.0 is headed as 60. The heading's minus is the sign −, not the hyphen that was
    // typed.
    QTest::newRow("full-width digits and minus, a whole 60.0")
        << QStringList{"--angles", "－４５，60.0", "--answers"} << 1
        << QStringList{"θ = −45°", "θ = 60°", "−√2/2", "√3/2"}
        << QStringList{"４", "60.0", "θ = -45°"};
    // Each figure is headed with the angle it is drawn at, which its key's values are of.
    QTest::newRow("an exponent, headed in degrees")
        << QStringList{"--angles", "1e1", "--answers"} << 1
        << QStringList{"θ = 10°", "0.1736", "0.9848", "0.1763"} << QStringList{"1e1"};
    // π/7 is 25.7° and is headed 26°; 1 rad is 57.3° and is headed 57°; 2.5 rad is 143.2° and is
    // headed 143°. The key's values are those of the whole degrees, for example sin 26° = 0.4384
    // and tan 57° = 1.5399.
    QTest::newRow("radians rounded, headed with the degrees taken")
        << QStringList{"--angles", "π/7,1rad,2.5 ラジアン", "--answers"} << 1
        << QStringList{"θ = 26°", "0.4384", "0.8988", "0.4877", "θ = 57°", "0.8387", "0.5446",
                       "1.5399", "θ = 143°"}
        << QStringList{"π/7", "rad", "ラジアン"};
    QTest::newRow("the radian label's form")
        << QStringList{"--angles", "= −π/4 rad"} << 1 << QStringList{"θ = −π/4"}
        << QStringList{"rad", "= ="};
    // The title is sixty copies of one character. It is cut and ends with an ellipsis, so the full
    // string is nowhere in the text.
    QTest::newRow("a title too long for its line")
        << QStringList{"--angles", "0", "--title", QString(60, QChar(0x3042))} << 1
        << QStringList{"氏名", "…"} << QStringList{QString(60, QChar(0x3042))};
    // Ten figures need a second page, hence the page marks 1 / 2 and 2 / 2. Nine figures fill
    // exactly one page, as the last row checks.
    QTest::newRow("ten angles over two pages")
        << QStringList{"--angles", "0,15,30,45,60,75,90,105,120,135", "--answers"} << 2
        << QStringList{"θ = 135°", "θ = 0°", "1 / 2", "2 / 2", "2−√3", "(√6−√2)/4"}
        << QStringList();
    // Angles with no exact form get four decimals, and negative ones are written with the ASCII
    // hyphen-minus, unlike the − sign of the exact forms.
    QTest::newRow("no exact form: four decimals")
        << QStringList{"--angles", "31,-200", "--answers"} << 1
        << QStringList{"0.5150", "0.8572", "0.6009", "0.3420", "-0.9397", "-0.3640"}
        << QStringList{"√"};
    QTest::newRow("the tangent undefined, on its construction")
        << QStringList{"--angles", "90,270", "--answers", "--function", "tan"} << 1
        << QStringList{"なし", "θ = 270°", "−1"} << QStringList();
    // The sheet and then its key: the same figures again, the values in their boxes, the
    // title saying which pages are the key's.
    QTest::newRow("the key after the sheet")
        << QStringList{"--angles", "30,-45", "--with-key", "--title", "小テスト"} << 2
        << QStringList{"小テスト（解答）", "1 / 2", "2 / 2", "√3/2", "−√2/2", "θ = −45°"}
        << QStringList{"0."};
    // Eleven figures take two pages, and the key repeats them on two more, so four pages in all.
    QTest::newRow("the key after eleven angles")
        << QStringList{"--angles", "0,15,30,45,60,75,90,105,120,135,150", "--with-key"} << 4
        << QStringList{"1 / 4", "4 / 4", "三角関数の作図（解答）", "2−√3"} << QStringList();
    // The table of values: θ across, the three functions down, the cells empty on the sheet.
    QTest::newRow("the table, blank")
        << QStringList{"--sheet", "table", "--angles", "0,30,45,60,90,-120"} << 1
        << QStringList{"三角比の表", "氏名", "θ", "30°", "90°", "−120°", "sin θ", "cos θ", "tan θ"}
        << (blank + QStringList{"弧度法", "π/6"});
    QTest::newRow("the table's key with radians")
        << QStringList{"--sheet", "table", "--radians", "--angles", "0,π/6,45,π/2,150", "--answers"}
        << 1
        << QStringList{"弧度法", "π/6", "π/4", "π/2", "5π/6", "30°", "√3/2", "−√3/3", "なし"}
        << QStringList{"0."};
    // The 28 angles take two pages of the table, and the key adds two more, so four pages in all.
    QTest::newRow("the table of 28 angles over two pages, the key after")
        << QStringList{"--sheet", "table", "--with-key", "--angles",
                       "0,15,30,45,60,75,90,105,120,135,150,165,180,195,210,225,240,255,270,"
                       "285,300,315,330,345,360,375,390,405"}
        << 4 << QStringList{"405°", "三角比の表（解答）", "1 / 4", "2−√3"} << QStringList{};
    // Graph paper: the wave's formula over empty axes, ticks at every π/6 over two periods; its
    // key has the curve's marks.
    QTest::newRow("graph paper, blank")
        << QStringList{"--sheet", "graph", "--a", "2", "--b", "2", "--c=-π/3", "--d", "1"} << 1
        << QStringList{"三角関数のグラフ", "年", "組", "番", "氏名", "月", "日",
                       "y = 2 sin(2θ − π/3) + 1", "π/6", "13π/6"}
        << QStringList{"周期", "振幅", "方向に", "1 / 1", "（解答）"};
    // 2θ − π/3 is 2(θ − π/6). The key therefore gives the period 2π/2 = π, the amplitude a = 2 and
    // a shift of π/6 along θ.
    QTest::newRow("graph paper, the key after")
        << QStringList{"--sheet", "graph", "--a", "2", "--b", "2", "--c=-π/3", "--d", "1",
                       "--with-key"}
        << 2 << QStringList{"三角関数のグラフ（解答）", "周期 π", "振幅 2", "θ 方向に π/6", "1 / 2"}
        << QStringList{};
    // With b = 1/2 the tangent's period is π divided by 1/2, which is 2π. θ/2 − π/3 is (θ −
    // 2π/3)/2, which gives the shift 2π/3. The amplitude's label is absent for a tangent.
    QTest::newRow("a tangent's graph paper, the key alone, titled")
        << QStringList{"--sheet", "graph", "--function", "tan", "--b", "1/2", "--c=-π/3",
                       "--answers", "--title", "tan のグラフ"}
        << 1 << QStringList{"tan のグラフ", "y = tan(θ/2 − π/3)", "周期 2π", "θ 方向に 2π/3", "氏名"}
        << QStringList{"振幅"};
    // Nine figures end exactly at the end of one page, and no second page is started.
    QTest::newRow("nine fill one page exactly")
        << QStringList{"--angles", "1,2,3,4,5,6,7,8,9"} << 1 << QStringList{"θ = 9°"}
        << QStringList{"1 / 2"};
}

// Builds the sheet in a fresh folder, then checks it with pdfinfo, pdffonts, qpdf and pdftotext,
// each run with the tests' own language.
void TestPaper::readsBack()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, pages);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run made = amberlin(QStringList{"--worksheet", "sheet.pdf"} + arguments, dir.path());
    QCOMPARE(made.err, QByteArray());
    QCOMPARE(made.status, 0);
    // Only sheet.pdf is left in the folder: no temporary or hidden file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"sheet.pdf"});
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));

    const Run info = run(QStringLiteral("pdfinfo"), {pdf}, dir.path());
    QCOMPARE(info.status, 0);
    const QString infoText = QString::fromUtf8(info.out);
    // The count must be followed by the end of the line, so a count of 1 does not match a file of
    // 10 pages.
    QVERIFY2(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(infoText));
    // The literal includes pdfinfo's padding spaces and the paper name it adds.
    QVERIFY2(infoText.contains(QStringLiteral("Page size:       595 x 842 pts (A4)")),
             qPrintable(infoText));

    const Run fonts = run(QStringLiteral("pdffonts"), {pdf}, dir.path());
    QCOMPARE(fonts.status, 0);
    // Every font is embedded: the column after the type and encoding says so.
    const QStringList fontLines = QString::fromUtf8(fonts.out).split(QLatin1Char('\n'),
                                                                       Qt::SkipEmptyParts);
    // pdffonts prints two header lines, the column titles and a dashed rule, before one line per
    // font. More than two lines means at least one font.
    QVERIFY(fontLines.size() > 2);
    for (const QString &line : fontLines.mid(2))
        QVERIFY2(line.contains(QRegularExpression(QStringLiteral("\\syes\\s+(yes|no)\\s+(yes|no)\\s"))),
                 qPrintable(line));

    // The file's structure, as qpdf checks it, is sound: no warning, no error.
    const Run checked = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, dir.path());
    QVERIFY2(checked.status == 0, checked.out.constData());
    QVERIFY2(!checked.out.contains("WARNING"), checked.out.constData());

    // -raw keeps the text in the order it appears in the content stream, and '-' sends it to
    // standard output.
    const Run text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf,
                                                       QStringLiteral("-")}, dir.path());
    QCOMPARE(text.status, 0);
    const QString read = QString::fromUtf8(text.out);
    // On the sheet's pages of a sheet followed by its key, no value: the key's pages come
    // after them.
    if (arguments.contains(QStringLiteral("--with-key"))) {
        // pdftotext ends each page with a form feed. Splitting therefore gives one piece per page,
        // and the count check further down relies on one feed per page.
        const QStringList pagesRead = read.split(QLatin1Char('\f'));
        // The sheet and its key have the same number of pages, so the first half of the pages are
        // the sheet's. With four pages, pages 0 and 1 must hold no values, and page 2 must begin
        // the key.
        for (int page = 0; page < pages / 2; ++page) {
            QVERIFY2(!pagesRead.at(page).contains(QStringLiteral("√")),
                     qPrintable(pagesRead.at(page)));
            QVERIFY2(!pagesRead.at(page).contains(QStringLiteral("（解答）")),
                     qPrintable(pagesRead.at(page)));
        }
        QVERIFY(pagesRead.at(pages / 2).contains(QStringLiteral("（解答）")));
    }
    QCOMPARE(read.count(QLatin1Char('\f')), pages);
    for (const QString &each : shown)
        QVERIFY2(read.contains(each), qPrintable(each + QStringLiteral(" not in:\n") + read));
    for (const QString &each : absent)
        QVERIFY2(!read.contains(each), qPrintable(each + QStringLiteral(" in:\n") + read));
}

void TestPaper::figureStandsWhereTheLayoutPutsIt()
{
    // The first figures' circles: each centred in its square of the grid, 36 mm wide under
    // the angle's line, the circle's radius the unit's 2200 twips of the 5800 across that
    // square. The first square stands 27 mm from the left and 44 mm from the top. At 254 dots
    // per inch a millimetre is 10 dots.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(amberlin({"--worksheet", "g.pdf", "--angles", "0,0,0,0,90"}, dir.path()).status,
             0);
    const QImage page = renderedPage(dir.filePath(QStringLiteral("g.pdf")), 254);
    // A4 in whole points, 595 x 842.
    QCOMPARE(page.size(), QSize(2100, 2971));
    QCOMPARE(Worksheet::figureRect(0), QRectF(27, 44, 36, 36));
    // 10 dots per mm × 36 mm × 2200 / 5800 = 136.55 dots. The next check pins this value as 1366
    // tenths of a dot.
    const qreal radius = 10 * 2200 * 36.0 / 5800;
    QCOMPARE(qRound(radius * 10), 1366);
    for (int index = 0; index < 5; ++index) {
        // figureRect is in millimetres, so multiplying by 10 gives dots. Figure 0's centre at (45,
        // 62) mm lands at (450, 620) dots.
        const QPointF centre = Worksheet::figureRect(index).center() * 10;
        // Along the lower left diagonal, where nothing else is drawn: the circle at its radius,
        // paper a millimetre inside and outside it.
        const QPointF out(-M_SQRT1_2, M_SQRT1_2);
        // The offset points left and down, because y grows downward in the image. The circle
        // counts as present when the darkest pixel where it meets that direction is below 128.
        QVERIFY2(darkest(page, centre + out * radius) < 128,
                 qPrintable(QStringLiteral("circle missing at %1,%2").arg(centre.x()).arg(centre.y())));
        // Pure white 255 at 1 mm inside and 1 mm outside the circle shows that the circle lies at
        // the expected radius and that nothing else is drawn there.
        QCOMPARE(darkest(page, centre + out * (radius - 10)), 255);
        QCOMPARE(darkest(page, centre + out * (radius + 10)), 255);
        // The centre is where the axes cross.
        QVERIFY(darkest(page, centre) < 128);
        // A point 1 mm up and left of the centre is off both axes. White there shows that the dark
        // centre is the axes' crossing and not a filled area.
        QCOMPARE(darkest(page, centre + QPointF(-10, -10)), 255);
    }
}

void TestPaper::monoHasNoColour_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("mono");
    QTest::newRow("worksheet of sines in colour")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30,150"} << "w.pdf" << false;
    QTest::newRow("worksheet of sines in mono")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30,150", "--mono"} << "w.pdf" << true;
    QTest::newRow("worksheet of tangents in mono, heavy")
        << QStringList{"--worksheet", "w.pdf", "--angles", "135,60", "--mono", "--function", "tan",
                       "--line-width", "3"}
        << "w.pdf" << true;
    QTest::newRow("construction in colour")
        << QStringList{"--export", "c.png", "--angle", "120"} << "c.png" << false;
    QTest::newRow("construction in mono")
        << QStringList{"--export", "c.png", "--angle", "120", "--mono"} << "c.png" << true;
    QTest::newRow("graph in colour") << QStringList{"--export", "g.png", "--graph", "--angle", "60"}
                                     << "g.png" << false;
    QTest::newRow("graph in mono")
        << QStringList{"--export", "g.png", "--graph", "--angle", "60", "--mono"} << "g.png"
        << true;
    QTest::newRow("tangent's graph in mono, heavy")
        << QStringList{"--export", "g.png", "--graph", "--function", "tan", "--angle", "200",
                       "--mono", "--line-width=2"}
        << "g.png" << true;
}

// The colour rows expect false, which shows the grey test does find colour in an ordinary drawing.
// The mono rows expect every pixel grey, including those with heavy lines.
void TestPaper::monoHasNoColour()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, mono);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run made = amberlin(arguments, dir.path());
    QCOMPARE(made.err, QByteArray());
    QCOMPARE(made.status, 0);
    const QString path = dir.filePath(file);
    // PDFs are rendered at 100 dpi; PNGs are read as written and converted to 32-bit.
    const QImage image = file.endsWith(QLatin1String(".pdf"))
                             ? renderedPage(path, 100)
                             : QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    QCOMPARE(everyPixelGrey(image), mono);
}

// The expected messages are the English ones, because refusesBadInvocations runs the program with
// Desktop::English.
void TestPaper::refusesBadInvocations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString notAngle =
        QStringLiteral("amberlin: --angles: '%1' is neither a whole number of degrees nor a "
                       "multiple of pi such as π/6.");
    QTest::newRow("no list") << QStringList{"--worksheet", "w.pdf"}
                             << "amberlin: --worksheet: --angles <list> is missing.";
    QTest::newRow("not a pdf") << QStringList{"--worksheet", "w.png", "--angles", "30"}
                               << "amberlin: --worksheet: 'w.png' is not a .pdf file.";
    QTest::newRow("a word in the list") << QStringList{"--worksheet", "w.pdf", "--angles", "30,abc"}
                                        << notAngle.arg("abc");
    QTest::newRow("trailing letters") << QStringList{"--worksheet", "w.pdf", "--angles", "30x"}
                                      << notAngle.arg("30x");
    QTest::newRow("degrees not whole") << QStringList{"--worksheet", "w.pdf", "--angles", "30.5"}
                                       << notAngle.arg("30.5");
    // An empty item gives a message that quotes nothing, with two quote marks and nothing between
    // them.
    QTest::newRow("an empty item") << QStringList{"--worksheet", "w.pdf", "--angles", "30,,45"}
                                   << notAngle.arg("");
    QTest::newRow("two numbers in one item")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30 45"} << notAngle.arg("30 45");
    QTest::newRow("radians with a trailing word")
        << QStringList{"--worksheet", "w.pdf", "--angles", "1radx"} << notAngle.arg("1radx");
    QTest::newRow("capital pi") << QStringList{"--worksheet", "w.pdf", "--angles", "2Π/3"}
                                << notAngle.arg("2Π/3");
    QTest::newRow("out of range")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30,40000"}
        << "amberlin: --angles: 40000 is out of range (-32768 to 32767).";
    // 200π rad is 200 × 180 = 36000°, which is past the 32767 limit.
    QTest::newRow("radians out of range")
        << QStringList{"--worksheet", "w.pdf", "--angles", "200π"}
        << "amberlin: --angles: 200π is out of range (-32768 to 32767).";
    QTest::newRow("unknown function")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--function", "sec"}
        << "amberlin: --function: unknown function 'sec' (sin, cos or tan).";
    QTest::newRow("line width zero")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--line-width", "0"}
        << "amberlin: --line-width: '0' is not a number from 0.25 to 8.";
    QTest::newRow("line width on an export, too heavy")
        << QStringList{"--export", "a.svg", "--line-width", "9"}
        << "amberlin: --line-width: '9' is not a number from 0.25 to 8.";
    QTest::newRow("line width not a number")
        << QStringList{"--export", "a.png", "--mono", "--line-width", "thick"}
        << "amberlin: --line-width: 'thick' is not a number from 0.25 to 8.";
    QTest::newRow("export beside a worksheet")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--export", "a.png"}
        << "amberlin: --export cannot be used with --worksheet.";
    QTest::newRow("one angle beside a worksheet")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--angle", "45"}
        << "amberlin: --angle cannot be used with --worksheet.";
    QTest::newRow("answers without a worksheet") << QStringList{"--export", "a.png", "--answers"}
                                                 << "amberlin: --answers is used only with --worksheet.";
    QTest::newRow("the key after, without a worksheet")
        << QStringList{"--export", "a.png", "--with-key"}
        << "amberlin: --with-key is used only with --worksheet.";
    QTest::newRow("the key alone and after it")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--answers", "--with-key"}
        << "amberlin: --answers and --with-key cannot be used together.";
    QTest::newRow("a key file without a worksheet")
        << QStringList{"--export", "a.png", "--key-file", "k.pdf"}
        << "amberlin: --key-file is used only with --worksheet.";
    QTest::newRow("a key file not a pdf")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--key-file", "k.png"}
        << "amberlin: --key-file: 'k.png' is not a .pdf file.";
    QTest::newRow("the key alone and in its file")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--key-file", "k.pdf", "--answers"}
        << "amberlin: --answers and --key-file cannot be used together.";
    QTest::newRow("the key after and in its file")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--with-key", "--key-file", "k.pdf"}
        << "amberlin: --with-key and --key-file cannot be used together.";
    QTest::newRow("the key in the sheet's own file")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--key-file", "./w.pdf"}
        << "amberlin: --key-file: './w.pdf' is the same file as --worksheet.";
    QTest::newRow("an unknown sheet")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--sheet", "graphs"}
        << "amberlin: --sheet: there is no kind 'graphs' (figures, table or graph).";
    QTest::newRow("a wave on the figures")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--a", "2"}
        << "amberlin: --a is used only with --sheet graph.";
    QTest::newRow("angles on graph paper")
        << QStringList{"--worksheet", "w.pdf", "--sheet", "graph", "--angles", "30"}
        << "amberlin: --angles cannot be used with --sheet graph.";
    QTest::newRow("labels on graph paper")
        << QStringList{"--worksheet", "w.pdf", "--sheet", "graph", "--labels"}
        << "amberlin: --labels cannot be used with --sheet graph.";
    QTest::newRow("functions alongside on a worksheet")
        << QStringList{"--worksheet", "w.pdf", "--sheet", "graph", "--with", "cos"}
        << "amberlin: --with cannot be used with --worksheet.";
    QTest::newRow("graph paper, b zero")
        << QStringList{"--worksheet", "w.pdf", "--sheet", "graph", "--b", "0"}
        << "amberlin: --b: b cannot be 0.";
    QTest::newRow("graph paper, c past two turns")
        << QStringList{"--worksheet", "w.pdf", "--sheet", "graph", "--c", "5π"}
        << "amberlin: --c: '5π' is out of range (-4π to 4π).";
    QTest::newRow("graph paper, a not a number")
        << QStringList{"--worksheet", "w.pdf", "--sheet", "graph", "--a", "two"}
        << "amberlin: --a: 'two' is not a number or a fraction.";
    QTest::newRow("radians on the figures")
        << QStringList{"--worksheet", "w.pdf", "--angles", "30", "--radians"}
        << "amberlin: --radians is used only with --sheet table.";
    QTest::newRow("a sheet without a worksheet") << QStringList{"--sheet", "table"}
        << "amberlin: --sheet is used only with --worksheet.";
    QTest::newRow("title without a worksheet") << QStringList{"--title", "x"}
                                               << "amberlin: --title is used only with --worksheet.";
    QTest::newRow("worksheet twice")
        << QStringList{"--worksheet", "w.pdf", "--worksheet", "v.pdf", "--angles", "30"}
        << "amberlin: --worksheet is given more than once.";
    QTest::newRow("no file") << QStringList{"--angles", "30", "--worksheet"}
                             << "amberlin: Missing value after '--worksheet'.";
}

// Usage errors exit with status 2, unlike the write failures below, which exit with 1. Standard
// error must hold exactly the one message line, standard output must be empty, and the folder must
// stay empty.
void TestPaper::refusesBadInvocations()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run refused = amberlin(arguments, dir.path(), Desktop::English);
    QCOMPARE(refused.status, 2);
    QCOMPARE(QString::fromUtf8(refused.err), message + QLatin1Char('\n'));
    QCOMPARE(refused.out, QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// 'missing' does not exist in the fresh folder, so the write fails with ENOENT. The expected
// reason is the C library's text for that error. The program must not create the folder either.
void TestPaper::unwritableFileGivesTheReason()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run refused =
        amberlin({"--worksheet", "missing/w.pdf", "--angles", "30"}, dir.path(), Desktop::English);
    QCOMPARE(refused.status, 1);
    QCOMPARE(QString::fromUtf8(refused.err),
             QStringLiteral("amberlin: cannot write 'missing/w.pdf': %1\n")
                 .arg(QString::fromLocal8Bit(std::strerror(ENOENT))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// The key in a file of its own: the sheet is the sheet alone, the key the key alone under the
// sheet's title marked as the key's.
void TestPaper::keyFileHoldsTheKey_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("keyTitle");
    QTest::newRow("figures, untitled")
        << QStringList{"--angles", "30,-45,π/6"} << QStringLiteral("三角関数の作図（解答）");
    QTest::newRow("figures over two pages, labelled")
        << QStringList{"--angles", "0,15,30,45,60,75,90,105,120,135", "--labels"}
        << QStringLiteral("三角関数の作図（解答）");
    QTest::newRow("the table with radians, titled")
        << QStringList{"--sheet", "table", "--radians", "--angles", "0,30,90", "--title", "小テスト"}
        << QStringLiteral("小テスト（解答）");
}

// Compares the two files with separate runs. s.pdf must read exactly as a sheet made alone, and
// k.pdf exactly as a key made alone with --answers and the key's title.
void TestPaper::keyFileHoldsTheKey()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, keyTitle);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run made =
        amberlin(QStringList{"--worksheet", "s.pdf", "--key-file", "k.pdf"} + arguments, dir.path());
    QCOMPARE(made.err, QByteArray());
    QCOMPARE(made.status, 0);
    // The listing is taken before the two comparison runs add alone.pdf and key.pdf.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"k.pdf", "s.pdf"}));
    // The key is rebuilt with the key's own title, so the sheet's --title and its value are taken
    // out first. In the table row, that drops --title and 小テスト.
    QStringList keyArguments = arguments;
    const qsizetype title = keyArguments.indexOf(QStringLiteral("--title"));
    if (title >= 0)
        keyArguments.remove(title, 2);
    QCOMPARE(amberlin(QStringList{"--worksheet", "alone.pdf"} + arguments, dir.path()).status, 0);
    QCOMPARE(amberlin(QStringList{"--worksheet", "key.pdf", "--answers", "--title", keyTitle}
                          + keyArguments,
                      dir.path())
                 .status,
             0);
    const auto text = [&dir](const char *name) {
        const Run read = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-raw"), QLatin1String(name), QStringLiteral("-")},
                             dir.path());
        // A failed read gives an empty text. The isEmpty check below stops two failed reads from
        // comparing equal.
        return read.status == 0 ? QString::fromUtf8(read.out) : QString();
    };
    QVERIFY(!text("s.pdf").isEmpty());
    QCOMPARE(text("s.pdf"), text("alone.pdf"));
    QVERIFY(text("k.pdf").contains(keyTitle));
    QCOMPARE(text("k.pdf"), text("key.pdf"));
    const Run checked = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), "k.pdf"}, dir.path());
    QVERIFY2(checked.status == 0 && !checked.out.contains("WARNING"), checked.out.constData());
}

// When either file cannot be written, neither is: a sheet already there stays as it was.
void TestPaper::keyFileBothOrNeither_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("folder"); // made before the run
    QTest::addColumn<QString>("message");
    // The expected reason is the C library's text for ENOENT, read in the local 8-bit encoding.
    const QString missing = QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("the key's folder missing")
        << "s.pdf" << "missing/k.pdf" << QString()
        << QStringLiteral("amberlin: cannot write 'missing/k.pdf': %1").arg(missing);
    QTest::newRow("the sheet's folder missing")
        << "missing/s.pdf" << "k.pdf" << QString()
        << QStringLiteral("amberlin: cannot write 'missing/s.pdf': %1").arg(missing);
    // The folder is made with the key's name, so the key's path names a folder and not a file.
    QTest::newRow("a folder in the key's place")
        << "s.pdf" << "k.pdf" << "k.pdf"
        << "amberlin: --key-file: 'k.pdf' exists and is not a regular file.";
    QTest::newRow("the key's folder not writable")
        << "s.pdf" << "locked/k.pdf" << "locked"
        << QStringLiteral("amberlin: cannot write 'locked/k.pdf': %1")
               .arg(QString::fromLocal8Bit(std::strerror(EACCES)));
}

// Plants an old sheet when the sheet goes in the top folder, makes the row's folder, and runs the
// program. The top folder must then hold exactly what was there before the run, and the old
// sheet's bytes must be unchanged.
void TestPaper::keyFileBothOrNeither()
{
    QFETCH(QString, sheet);
    QFETCH(QString, key);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList expected;
    const QByteArray old = "the sheet printed last week";
    if (sheet == QLatin1String("s.pdf")) {
        QFile file(dir.filePath(sheet));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        expected << sheet;
    }
    if (!folder.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkdir(folder));
        // Permission bits don't restrict root, so the locked case could not fail there and is
        // skipped.
        if (folder == QLatin1String("locked") && ::geteuid() == 0)
            QSKIP("a folder without write permission is writable all the same by root");
        if (folder == QLatin1String("locked"))
            QVERIFY(QFile::setPermissions(dir.filePath(folder),
                                          QFile::ReadOwner | QFile::ExeOwner));
        expected << folder;
    }
    const Run refused = amberlin({"--worksheet", sheet, "--key-file", key, "--angles", "30"},
                                 dir.path(), Desktop::English);
    // Write permission is restored before any check can return, so QTemporaryDir can remove the
    // folder. For rows without a locked folder the path doesn't exist and the call just returns
    // false.
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QString::fromUtf8(refused.err), message + QLatin1Char('\n'));
    QCOMPARE(refused.status, 1);
    // entryList sorts by name by default, so the expected list is sorted to match.
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             expected);
    // The locked folder must still be empty, because the key was not written into it. A folder
    // standing in the key's place is left out of this check.
    if (!folder.isEmpty() && folder != key)
        QCOMPARE(QDir(dir.filePath(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                      | QDir::Hidden),
                 QStringList());
    if (expected.contains(QStringLiteral("s.pdf"))) {
        QFile file(dir.filePath(QStringLiteral("s.pdf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
}

void TestPaper::helpNamesThePaperOptions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run help = amberlin({QStringLiteral("--help")}, dir.path());
    QCOMPARE(help.status, 0);
    // Each option must appear in standard output together with its value's placeholder, as --help
    // prints it.
    for (const char *option : {"--worksheet <file>", "--angles <list>", "--answers", "--key-file <file>",
                               "--title <text>", "--labels", "--mono", "--line-width <n>"})
        QVERIFY2(help.out.contains(option), option);
}

void TestPaper::svgHasItsSizeAndAFontList_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSizeF>("sizeMm");
    // The construction's page is the drawing area's, 385 x 441 pixels of 15 twips, with the
    // unit's 2200 twips 40 mm long; the graph's is the window's 900 x 485 pixels at 96 to the
    // inch.
    QTest::newRow("construction") << QStringList{"--export", "f.svg", "--angle", "30"}
                                  << QSizeF(385 * 15 * 40.0 / 2200, 441 * 15 * 40.0 / 2200);
    // 385 × 15 × 40 / 2200 = 105 mm across and 441 × 15 × 40 / 2200 ≈ 120.27 mm down. The mono
    // tangent must keep the same page as the colour construction.
    QTest::newRow("construction in mono")
        << QStringList{"--export", "f.svg", "--mono", "--function", "tan"}
        << QSizeF(385 * 15 * 40.0 / 2200, 441 * 15 * 40.0 / 2200);
    // 900 × 25.4 / 96 = 238.125 mm by 485 × 25.4 / 96 ≈ 128.32 mm.
    QTest::newRow("graph") << QStringList{"--export", "f.svg", "--graph"}
                           << QSizeF(900 * 25.4 / 96, 485 * 25.4 / 96);
}

void TestPaper::svgHasItsSizeAndAFontList()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSizeF, sizeMm);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(amberlin(arguments, dir.path()).status, 0);
    QFile file(dir.filePath(QStringLiteral("f.svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    // Width and height are read from the root element's attributes in millimetres and must be
    // right to within a hundredth of a millimetre.
    const QRegularExpressionMatch size = QRegularExpression(
        QStringLiteral("<svg[^>]* width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")).match(svg);
    QVERIFY2(size.hasMatch(), qPrintable(svg.left(600)));
    QVERIFY(qAbs(size.captured(1).toDouble() - sizeMm.width()) < 0.01);
    QVERIFY(qAbs(size.captured(2).toDouble() - sizeMm.height()) < 0.01);
    // Every text names the face the program draws with, then any sans-serif one.
    const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    int texts = 0;
    for (const QRegularExpressionMatch &match : family.globalMatch(svg)) {
        QCOMPARE(match.captured(1), QStringLiteral("'IPAPGothic', sans-serif"));
        ++texts;
    }
    // At least two texts must be found, so a drawing with no text or one text can't pass the font
    // check above.
    QVERIFY(texts >= 2);
}

void TestPaper::pngKeepsItsSizeOnPaper_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSizeF>("sizeMm");
    QTest::newRow("construction at 2") << QStringList{"--export", "f.png"}
                                       << QSizeF(385 * 15 * 40.0 / 2200, 441 * 15 * 40.0 / 2200);
    // At scale 5 the stored resolution must rise with the pixels, so the image still measures 105
    // by about 120.27 mm on paper, as it does without --scale.
    QTest::newRow("construction at 5, mono")
        << QStringList{"--export", "f.png", "--scale", "5", "--mono"}
        << QSizeF(385 * 15 * 40.0 / 2200, 441 * 15 * 40.0 / 2200);
    QTest::newRow("graph at 1") << QStringList{"--export", "f.png", "--graph", "--scale", "1"}
                                << QSizeF(900 * 25.4 / 96, 485 * 25.4 / 96);
}

void TestPaper::pngKeepsItsSizeOnPaper()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSizeF, sizeMm);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(amberlin(arguments, dir.path()).status, 0);
    const QImage image(dir.filePath(QStringLiteral("f.png")));
    QVERIFY(!image.isNull());
    // The resolution is stored in whole dots per metre: within a twentieth of a millimetre.
    QVERIFY(qAbs(image.width() * 1000.0 / image.dotsPerMeterX() - sizeMm.width()) < 0.05);
    QVERIFY(qAbs(image.height() * 1000.0 / image.dotsPerMeterY() - sizeMm.height()) < 0.05);
}

// No GUI application object is made: the slots only run processes and read files, and QImage works
// without one.
QTEST_GUILESS_MAIN(TestPaper)
#include "tst_paper.moc"
