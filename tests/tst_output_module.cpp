// Print, PDF and SVG are a module of their own, loaded when first used: the main window and
// the graph window open without Qt SVG, Qt Print Support or the module in the process; a copy
// and a PNG need none of them; saving SVG and printing load the module, and work; without the
// module, each says why, in the window and on the command line, and writes nothing.
#include "app/commands.h"
#include "platform/output_module.h"
#include "plot/graph_window.h"
#include "support/window_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The libraries mapped into this process whose file names contain the word.
bool mapped(const char *word)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(word);
}

const char *const kOutputLibraries[] = {"libQt6Svg", "libQt6PrintSupport", "libamberlin_output"};

void trigger(MainWindow &window, Commands::Id id)
{
    // The dialogs of earlier commands are gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.commands()->action(id)->trigger();
}

// 「図の保存」 in the main window, the filter chosen and the name given, then 保存.
void saveThroughDialog(MainWindow &window, const QString &filter, const QString &fileName)
{
    trigger(window, Commands::Id::Save);
    auto *dialog = window.findChild<QFileDialog *>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->nameFilters().contains(filter));
    dialog->selectNameFilter(filter);
    dialog->selectFile(fileName);
    static_cast<QDialog *>(dialog)->accept();
}

// Runs the program copied alone into a folder of its own, where no module lies beside it.
struct Run {
    int status = -1;
    QString error;
};
Run runAlone(const QString &folder, const QStringList &arguments)
{
    const QString program = folder + QStringLiteral("/amberlin");
    if (!QFile::exists(program) && !QFile::copy(QStringLiteral(AMBERLIN_BINARY), program))
        return {};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("AMBERLIN_OUTPUT_DIR"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestOutputModule : public QObject
{
    Q_OBJECT

private slots:
    void notLoadedAtStart();
    void refusedWithoutTheModule();
    void commandLineRefusesWithoutTheModule_data();
    void commandLineRefusesWithoutTheModule();
    void loadedWhenFirstUsed();
};

void TestOutputModule::notLoadedAtStart()
{
    WindowFixture f;
    f.window.showGraph();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.graphWindow()));
    // A copy of either figure is an image, which needs no module.
    f.window.graphWindow()->close();
    trigger(f.window, Commands::Id::Copy);
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    for (const char *library : kOutputLibraries)
        QVERIFY2(!mapped(library), library);
    QVERIFY(!OutputModule::isLoaded());
}

void TestOutputModule::refusedWithoutTheModule()
{
    // Looked for in an empty folder only: the program's own folder (the tests') holds none.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QByteArray kept = qgetenv("AMBERLIN_OUTPUT_DIR");
    qputenv("AMBERLIN_OUTPUT_DIR", empty.path().toLocal8Bit());
    QString whyNot;
    QVERIFY(!OutputModule::devices(&whyNot));
    QVERIFY2(whyNot.contains(OutputModule::fileName()), qPrintable(whyNot));

    WindowFixture f;
    // SVG: a box says why, and no file is left.
    const QString svg = empty.filePath(QStringLiteral("figure.svg"));
    saveThroughDialog(f.window, QStringLiteral("SVG 図形 (*.svg)"), svg);
    auto *saveFailed = f.window.findChild<QMessageBox *>(QStringLiteral("saveFailedBox"));
    QVERIFY(saveFailed);
    QVERIFY2(saveFailed->text().contains(OutputModule::fileName()), qPrintable(saveFailed->text()));
    QVERIFY(!QFile::exists(svg));
    // A PNG is still saved.
    const QString png = empty.filePath(QStringLiteral("figure.png"));
    saveThroughDialog(f.window, QStringLiteral("PNG 画像 (*.png)"), png);
    QVERIFY(QFile::exists(png));
    // Printing: a box says why, and no dialog opens.
    trigger(f.window, Commands::Id::Print);
    QVERIFY(!f.window.findChild<QDialog *>(QStringLiteral("printDialog")));
    auto *printFailed = f.window.findChild<QMessageBox *>(QStringLiteral("printFailedBox"));
    QVERIFY(printFailed);
    QVERIFY2(printFailed->text().contains(OutputModule::fileName()),
             qPrintable(printFailed->text()));
    qputenv("AMBERLIN_OUTPUT_DIR", kept);
    QVERIFY(!OutputModule::isLoaded());
}

void TestOutputModule::commandLineRefusesWithoutTheModule_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("svg") << QStringList{QStringLiteral("--export"), QStringLiteral("out.svg")}
                         << "out.svg";
    QTest::newRow("graph svg") << QStringList{QStringLiteral("--export"), QStringLiteral("g.svg"),
                                              QStringLiteral("--graph")}
                               << "g.svg";
    QTest::newRow("worksheet") << QStringList{QStringLiteral("--worksheet"),
                                              QStringLiteral("sheet.pdf"),
                                              QStringLiteral("--angles"), QStringLiteral("30,60")}
                               << "sheet.pdf";
}

void TestOutputModule::commandLineRefusesWithoutTheModule()
{
    // One line naming the module, status 1, and no file: not even an empty one.
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run = runAlone(folder.path(), arguments);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.error.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.error.contains(OutputModule::fileName()), qPrintable(run.error));
    QVERIFY(!QFile::exists(folder.filePath(file)));
    // A PNG needs no module.
    const Run png = runAlone(folder.path(), {QStringLiteral("--export"), QStringLiteral("out.png")});
    QCOMPARE(png.status, 0);
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("out.png"))));
}

void TestOutputModule::loadedWhenFirstUsed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture f;
    f.lesson().setAngle(30);
    // Saved as SVG: the module and Qt SVG come in, and the file is a drawing.
    const QString svg = dir.filePath(QStringLiteral("figure.svg"));
    saveThroughDialog(f.window, QStringLiteral("SVG 図形 (*.svg)"), svg);
    QFile saved(svg);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("<svg"));
    QVERIFY(OutputModule::isLoaded());
    QVERIFY(mapped("libamberlin_output"));
    QVERIFY(mapped("libQt6Svg"));
    // Printed from the graph window to a PDF file through the system's print dialog.
    f.window.showGraph();
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    QTest::keyClick(graph, Qt::Key_P, Qt::ControlModifier);
    auto *dialog = graph->findChild<QDialog *>(QStringLiteral("printDialog"));
    QVERIFY(dialog);
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    QVERIFY(printers && fileName);
    printers->setCurrentIndex(printers->count() - 1);
    const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
    fileName->setText(pdf);
    dialog->accept();
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.readAll().startsWith("%PDF"));
    QVERIFY(mapped("libQt6PrintSupport"));
}

QTEST_MAIN(TestOutputModule)
#include "tst_output_module.moc"
