// Printing from both windows as a teacher prints: Ctrl+P, the system's print dialog, and a
// PDF file chosen there as the printer; the pages read back with poppler-utils.
#include "paper/figure.h"
#include "app/figure_printer.h"
#include "plot/graph_window.h"
#include "support/window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// Ctrl+P in the window, the PDF printer chosen in the dialog with a file name, then 印刷.
bool printToPdf(QWidget *window, const QString &pdf)
{
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    auto *dialog = window->findChild<QPrintDialog *>(QStringLiteral("printDialog"));
    if (!dialog || !dialog->isVisible())
        return false;
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!printers || !fileName)
        return false;
    // The file printer is the list's last entry, after the system's printers.
    printers->setCurrentIndex(printers->count() - 1);
    fileName->setText(pdf);
    dialog->accept();
    return QFileInfo(pdf).size() > 0;
}

QImage rendered(const QString &pdf, int dpi)
{
    const QString base = pdf + QStringLiteral(".page");
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"),
                                         pdf, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool dark(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(image.pixel(x + dx, y + dy)) < 128)
                return true;
    return false;
}

// Where a column crosses dark lines, top to bottom: the middle of each dark run.
QList<int> crossings(const QImage &image, int x)
{
    QList<int> found;
    int start = -1;
    for (int y = 0; y < image.height(); ++y) {
        const bool isDark = qGray(image.pixel(x, y)) < 128;
        if (isDark && start < 0)
            start = y;
        if (!isDark && start >= 0) {
            found.push_back((start + y - 1) / 2);
            start = -1;
        }
    }
    return found;
}

} // namespace

class TestFigurePrinter : public QObject
{
    Q_OBJECT

private slots:
    void printsTheConstructionAtItsTrueSize_data();
    void printsTheConstructionAtItsTrueSize();
    void printsTheGraphAcrossThePage();
    void savesMonoFromTheSaveDialog_data();
    void savesMonoFromTheSaveDialog();
};

void TestFigurePrinter::printsTheConstructionAtItsTrueSize_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("caption");
    QTest::newRow("sine at 90") << int(Function::Sine) << 90 << "正弦の作図　θ = 90°";
    QTest::newRow("cosine at 270") << int(Function::Cosine) << 270 << "余弦の作図　θ = 270°";
}

void TestFigurePrinter::printsTheConstructionAtItsTrueSize()
{
    QFETCH(int, function);
    QFETCH(int, angle);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture f;
    f.lesson().setFunction(Function(function));
    f.lesson().setAngle(qint16(angle));
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    QVERIFY(printToPdf(&f.window, pdf));

    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\\nPages:\\s+1\\n"))),
             qPrintable(info));
    const QString text = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}));
    // The document's title is the caption as written; pdftotext reads its ideographic space
    // as a plain one.
    QVERIFY2(info.contains(QStringLiteral("Title:           ") + caption + QLatin1Char('\n')),
             qPrintable(info));
    QVERIFY2(text.contains(QString(caption).replace(QChar(0x3000), QLatin1Char(' '))),
             qPrintable(text));

    // At 254 dots to the inch a millimetre is 10 dots. The arm lies on the y axis, so a
    // column 15 mm right of the centre crosses only the circle, the x axis and the circle
    // again (then perhaps the caption): 2 √(40² − 15²) mm apart for a radius of 4 cm. A row 10 mm under the centre
    // crosses the circle 2 √(40² − 10²) mm apart, the y axis halfway, at the page's middle.
    const QImage page = rendered(pdf, 254);
    QVERIFY(!page.isNull());
    const int middle = page.width() / 2;
    // The caption's letters under the figure may cross it too.
    const QList<int> column = crossings(page, middle + 150);
    QVERIFY(column.size() >= 3);
    QVERIFY2(qAbs(column[2] - column[0] - 741.6) <= 3, qPrintable(QString::number(column[2] - column[0])));
    const int centreY = column[1];
    QVERIFY(qAbs((column[0] + column[2]) / 2 - centreY) <= 2);
    const int row = centreY + 100;
    QVERIFY(dark(page, middle, row));
    for (const int side : {-1, 1}) {
        QVERIFY(dark(page, middle + side * 387, row));
        QVERIFY(!dark(page, middle + side * 377, row));
        QVERIFY(!dark(page, middle + side * 397, row));
    }
}

void TestFigurePrinter::printsTheGraphAcrossThePage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture f;
    f.lesson().setAngle(30);
    GraphWindow *graph = f.window.graphWindow();
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
    QVERIFY(printToPdf(graph, pdf));
    const QString text = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}));
    QVERIFY2(text.contains(GraphWindow::describe(Function::Sine, 30)), qPrintable(text));
    // The figure spans the printable width: its θ axis runs from the circle's left to the
    // plot's right end, most of the page's width.
    const QImage page = rendered(pdf, 72);
    QVERIFY(!page.isNull());
    int left = page.width();
    int right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    QVERIFY2(right - left > page.width() * 0.8, qPrintable(QStringLiteral("%1 to %2 of %3")
                                                               .arg(left).arg(right)
                                                               .arg(page.width())));
}

void TestFigurePrinter::savesMonoFromTheSaveDialog_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("mono");
    QTest::newRow("colour png") << "PNG 画像 (*.png)" << false;
    QTest::newRow("mono png") << "PNG 画像・白黒 (*.png)" << true;
}

void TestFigurePrinter::savesMonoFromTheSaveDialog()
{
    QFETCH(QString, filter);
    QFETCH(bool, mono);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture f;
    f.lesson().setAngle(150);
    f.child("quitButton")->setFocus();
    QTest::keyClick(f.child("quitButton"), Qt::Key_S, Qt::ControlModifier);
    auto *dialog = f.window.findChild<QFileDialog *>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->nameFilters().contains(filter));
    dialog->selectNameFilter(filter);
    dialog->setDirectory(dir.path());
    dialog->selectFile(dir.filePath(QStringLiteral("figure")));
    static_cast<QDialog *>(dialog)->accept();
    const QImage image =
        QImage(dir.filePath(QStringLiteral("figure.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    bool coloured = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            coloured = coloured || qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        }
    QCOMPARE(coloured, !mono);
}

QTEST_MAIN(TestFigurePrinter)
#include "tst_figure_printer.moc"
