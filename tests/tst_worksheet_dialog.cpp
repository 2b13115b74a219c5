// 「プリント作成」: the dialog's choices make the same sheet as the command line's options, an
// angle the reader refuses is shown and heard at its field and nothing is made of it, and the
// command opens from both windows by its key.
#include "app/saved_choices.h"
#include "app/worksheet_dialog.h"
#include "platform/settings_files.h"
#include "plot/graph_window.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Outcome of one child process. status stays -1 unless the process finished on its own within the
// wait, so a caller that checks status against 0 rejects a hang or a crash.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// As a script runs it, on a Japanese desktop with no display.
Run run(const QString &program, const QStringList &arguments, const QString &folder)
{
    // Display variables are removed so the child finds no display. LC_ALL, LC_MESSAGES and
    // LANGUAGE are removed because they would take precedence over the LANG set below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                             "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    // The wait is 120000 ms, two minutes. On a timeout or an abnormal exit, the default Run is
    // returned with status -1 and empty output, and nothing is read.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    // Output is read only after the process has finished, so both streams hold everything it
    // wrote.
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Extracts a PDF's text with pdftotext in raw order, written to standard output ("-"). Returns an
// empty string when the tool exits with anything but 0.
QString textOf(const QString &pdf)
{
    const Run text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")},
                         QDir::tempPath());
    return text.status == 0 ? QString::fromUtf8(text.out) : QString();
}

// Finds a widget by its object name. A missing name stops the whole run through qFatal, so a
// renamed widget is reported by name instead of through a null pointer.
template<typename T>
T *field(const WorksheetDialog &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no field named %s", name);
    return found;
}

// Text typed into a box a character at a time, as a Japanese keyboard's input method hands it
// over: each character a key press that carries it.
void type(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        // Key_unknown carries no key code, so no shortcut or cursor movement fires and only the
        // text is inserted. sendEvent delivers synchronously, so the box has changed by the time
        // type returns. An empty text sends nothing at all.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

// A combo box moved by the keyboard to an entry, as a teacher moves it.
void chooseByKeys(QComboBox *box, int index)
{
    // Home goes to entry 0, then Down is pressed index times. For example, index 3 is Home
    // followed by three Downs. Index 0 is Home alone, which still selects the first entry.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

} // namespace

// Each private slot is a test. A slot ending in _data fills the rows, and QTest runs the slot of
// the same name once per row.
class TestWorksheetDialog : public QObject
{
    Q_OBJECT

private slots:
    void makesWhatTheCommandLineMakes_data();
    void makesWhatTheCommandLineMakes();
    void refusedAngleIsShownAndHeard_data();
    void refusedAngleIsShownAndHeard();
    void refusedWaveIsShownAndHeard_data();
    void refusedWaveIsShownAndHeard();
    void unwritableFileIsRefusedWithABox();
    void keyFileThatCannotBeWrittenLeavesBoth();
    void keyFileReplacedOnlyWhenSaid_data();
    void keyFileReplacedOnlyWhenSaid();
    void printsEveryPage_data();
    void printsEveryPage();
    void opensByItsKeyInBothWindows();
    void opensByItsButtonInBothWindows();
    void folderIsKeptBetweenRuns();
    void keyFollowsWhatTheWindowMayShow();
};

void TestWorksheetDialog::makesWhatTheCommandLineMakes_data()
{
    // 0 figures, 1 the table of values with its radians, 2 graph paper for the wave typed.
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("preset"); // 0: the angles as typed
    QTest::addColumn<QString>("typed"); // the angles, or on graph paper a, b, c and d
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<bool>("triangle");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("mono");
    QTest::addColumn<QStringList>("options");
    // The number of pages expected in the dialog's file, counted later from pdftotext's page
    // breaks.
    QTest::addColumn<int>("pages");
    // Preset 1 stands for the nine angles 0 to 180 listed in the options. Key 2 adds the key's
    // pages, so two pages in all.
    QTest::newRow("数学I's preset, the key after it")
        << 0 << 1 << QString() << 0 << false << false << 2 << QString() << false
        << QStringList{"--angles", "0,30,45,60,90,120,135,150,180", "--with-key"} << 2;
    QTest::newRow("one turn, tangents, the key alone in mono")
        << 0 << 2 << QString() << 2 << false << false << 1 << QString() << true
        << QStringList{"--angles", "0,30,45,60,90,120,135,150,180,210,225,240,270,300,315,330",
                       "--function", "tan", "--answers", "--mono"}
        << 2;
    // Preset 3 gives twenty-four angles, which fill three pages here.
    QTest::newRow("multiples of 15°")
        << 0 << 3 << QString() << 0 << false << false << 0 << QString() << false
        << QStringList{"--angles", "0,15,30,45,60,75,90,105,120,135,150,165,180,195,210,225,"
                                   "240,255,270,285,300,315,330,345"}
        << 3;
    QTest::newRow("radians' preset, cosines with labels and triangles")
        << 0 << 4 << QString() << 1 << true << true << 0 << QString() << false
        << QStringList{"--angles", "0,π/6,π/4,π/3,π/2,2π/3,3π/4,5π/6,π", "--function", "cos",
                       "--labels", "--triangle"}
        << 1;
    // The typed text mixes a full-width comma with ASCII commas and passes unchanged to --angles,
    // so both paths must read the same separators.
    QTest::newRow("typed, titled, the key after")
        << 0 << 0 << QStringLiteral("-45，π/6,1rad") << 0 << false << false << 2 << QStringLiteral("小テスト")
        << false << QStringList{"--angles", "-45，π/6,1rad", "--title", "小テスト", "--with-key"}
        << 2;
    // On the table sheet the radians box is ticked by the test, and that is why every table row
    // passes --radians.
    QTest::newRow("the table of one turn with radians, the key after")
        << 1 << 2 << QString() << 0 << false << false << 2 << QString() << false
        << QStringList{"--sheet", "table", "--radians", "--angles",
                       "0,30,45,60,90,120,135,150,180,210,225,240,270,300,315,330", "--with-key"}
        << 2;
    // Key 3 sends the key to a file of its own: a.pdf keeps one page, and the dialog's key file is
    // compared later with bk.pdf.
    QTest::newRow("the key in a file of its own")
        << 0 << 1 << QString() << 1 << true << false << 3 << QStringLiteral("小テスト") << false
        << QStringList{"--angles", "0,30,45,60,90,120,135,150,180", "--function", "cos",
                       "--labels", "--title", "小テスト", "--key-file", "bk.pdf"}
        << 1;
    QTest::newRow("the table's key in a file of its own")
        << 1 << 4 << QString() << 0 << false << false << 3 << QString() << false
        << QStringList{"--sheet", "table", "--radians", "--angles",
                       "0,π/6,π/4,π/3,π/2,2π/3,3π/4,5π/6,π", "--key-file", "bk.pdf"}
        << 1;
    QTest::newRow("the table typed, titled, blank")
        << 1 << 0 << QStringLiteral("0,π/2,-30") << 0 << false << false << 0 << QStringLiteral("表")
        << false
        << QStringList{"--sheet", "table", "--radians", "--angles", "0,π/2,-30", "--title", "表"}
        << 1;
    // The typed text lists a, b, c and d, separated by spaces. --c=-π/3 uses the = form so the
    // leading minus is not read as an option.
    QTest::newRow("graph paper for 2 sin(2θ − π/3) + 1, the key after")
        << 2 << 0 << QStringLiteral("2 2 -π/3 1") << 0 << false << false << 2 << QString() << false
        << QStringList{"--sheet", "graph", "--a", "2", "--b", "2", "--c=-π/3", "--d", "1",
                       "--with-key"}
        << 2;
    QTest::newRow("graph paper for a cosine, titled, blank in mono")
        << 2 << 0 << QStringLiteral("1/2 1/2 π/6 -1") << 1 << false << false << 0
        << QStringLiteral("グラフ") << true
        << QStringList{"--sheet", "graph", "--function", "cos", "--a", "1/2", "--b", "1/2",
                       "--c", "π/6", "--d=-1", "--title", "グラフ", "--mono"}
        << 1;
}

// Each row sets the dialog by keyboard, saves a.pdf, has the program make b.pdf from the row's
// options in the same folder, then compares page count, text and the first page's pixels.
void TestWorksheetDialog::makesWhatTheCommandLineMakes()
{
    QFETCH(int, sheet);
    QFETCH(int, preset);
    QFETCH(QString, typed);
    QFETCH(int, function);
    QFETCH(bool, labels);
    QFETCH(bool, triangle);
    QFETCH(int, key);
    QFETCH(QString, title);
    QFETCH(bool, mono);
    QFETCH(QStringList, options);
    QFETCH(int, pages);
    WorksheetDialog dialog;
    dialog.show();
    // The dialog must be shown: isVisible on its labels is false while the window is hidden, and
    // key clicks need a live widget.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const bool table = sheet == 1;
    const bool graph = sheet == 2;
    // The sheet is chosen first because it enables and disables the other fields that the checks
    // below read.
    chooseByKeys(field<QComboBox>(dialog, "sheetBox"), sheet);
    if (table) {
        QVERIFY(!field<QComboBox>(dialog, "functionBox")->isEnabled());
        QTest::keyClick(field<QCheckBox>(dialog, "radiansBox"), Qt::Key_Space);
    }
    QCOMPARE(field<QCheckBox>(dialog, "radiansBox")->isEnabled(), table);
    // The wave's boxes are graph paper's alone; the angles are every other sheet's.
    QCOMPARE(field<QLineEdit>(dialog, "anglesBox")->isEnabled(), !graph);
    // Only read on graph paper. For other sheets the split result is never indexed.
    const QStringList wave = typed.split(QLatin1Char(' '));
    for (int i = 0; i < 4; ++i) {
        // Builds the names waveABox to waveDBox from 'A' + i.
        auto *box = field<QLineEdit>(dialog, QStringLiteral("wave%1Box").arg(QChar(u'A' + i)).toLatin1().constData());
        QCOMPARE(box->isEnabled(), graph);
        if (graph) {
            box->setFocus();
            // selectAll makes the typed text replace the box's starting value instead of adding to
            // it.
            box->selectAll();
            type(box, wave.at(i));
        }
    }
    // A preset above 0 is chosen from the list; otherwise the angles are typed. Afterwards the
    // preset list must read entry 0, the typed-angles entry.
    if (preset > 0) {
        chooseByKeys(field<QComboBox>(dialog, "presetBox"), preset);
    } else if (!graph) {
        auto *angles = field<QLineEdit>(dialog, "anglesBox");
        angles->setFocus();
        angles->selectAll();
        type(angles, typed);
        QCOMPARE(field<QComboBox>(dialog, "presetBox")->currentIndex(), 0);
    }
    // The table sheet skips the function, since its box was found disabled above.
    if (!table)
        chooseByKeys(field<QComboBox>(dialog, "functionBox"), function);
    chooseByKeys(field<QComboBox>(dialog, "keyBox"), key);
    // Where a key of its own goes is said under the choice, and heard on it.
    auto *keyNote = field<QLabel>(dialog, "keyNote");
    // The note beside the key choice shows only for key 3. The same text becomes the key box's
    // accessible description, and that description is empty otherwise.
    QCOMPARE(keyNote->isVisible(), key == 3);
    QCOMPARE(field<QComboBox>(dialog, "keyBox")->accessibleDescription(),
             key == 3 ? keyNote->text() : QString());
    if (labels)
        QTest::keyClick(field<QCheckBox>(dialog, "labelsBox"), Qt::Key_Space);
    if (triangle)
        QTest::keyClick(field<QCheckBox>(dialog, "triangleBox"), Qt::Key_Space);
    if (mono)
        QTest::keyClick(field<QCheckBox>(dialog, "monoBox"), Qt::Key_Space);
    // An empty title sends no key events, so the box keeps its starting text.
    type(field<QLineEdit>(dialog, "titleBox"), title);
    QCOMPARE(dialog.refusal(), QString());
    QVERIFY(!dialog.preview().isNull());
    // The dialog writes out the command line that makes its sheet.

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Saving also makes folder() the folder saved into.
    QVERIFY(dialog.saveTo(dir.filePath(QStringLiteral("a.pdf"))));
    QCOMPARE(dialog.folder(), dir.path());
    // The program runs with the temporary folder as its working directory, so the relative names
    // b.pdf and bk.pdf land beside a.pdf. Anything on standard error fails the row.
    const Run made = run(QStringLiteral(AMBERLIN_BINARY),
                         QStringList{"--worksheet", "b.pdf"} + options, dir.path());
    QCOMPARE(made.err, QByteArray());
    QCOMPARE(made.status, 0);
    const QString fromDialog = textOf(dir.filePath(QStringLiteral("a.pdf")));
    const QString fromCommand = textOf(dir.filePath(QStringLiteral("b.pdf")));
    // pdftotext ends each page with a form feed, so counting '\f' counts pages. For example, the
    // key after the sheet gives 2.
    QCOMPARE(fromDialog.count(QLatin1Char('\f')), pages);
    // These two checks ensure the text was really extracted; two failed extractions would both be
    // empty and compare equal.
    QVERIFY(fromDialog.contains(QStringLiteral("θ")));
    QVERIFY(fromDialog.contains(QStringLiteral("氏名")));
    QCOMPARE(fromDialog, fromCommand);
    // The key beside its sheet, named after it, as --key-file wrote it.
    const QString keyFile = dir.filePath(QStringLiteral("a（解答）.pdf"));
    QCOMPARE(QFileInfo::exists(keyFile), key == 3);
    if (key == 3) {
        const QString key = textOf(keyFile);
        QVERIFY(key.contains(QStringLiteral("（解答）")));
        QCOMPARE(key, textOf(dir.filePath(QStringLiteral("bk.pdf"))));
    }
    // The same pixels too, where mono and labels show.
    const auto firstPage = [&dir](const QString &name) {
        // Renders only page 1 at 40 dpi to one PNG named after the PDF: a.pdf gives a.pdf.png. A
        // failed render yields a null image.
        const Run drawn = run(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                               QStringLiteral("-singlefile"), QStringLiteral("-png"), name, name},
                              dir.path());
        return drawn.status == 0 ? QImage(dir.filePath(name + QStringLiteral(".png"))) : QImage();
    };
    // Pixels catch mono and labels, which can leave the extracted text unchanged.
    const QImage a = firstPage(QStringLiteral("a.pdf"));
    QVERIFY(!a.isNull());
    QCOMPARE(a, firstPage(QStringLiteral("b.pdf")));
}

// Each row is the text typed into the angles box and the exact message the dialog must give for
// it. Two commas in a row give an empty item, quoted as ''.
void TestWorksheetDialog::refusedAngleIsShownAndHeard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("a word") << QStringLiteral("30,abc")
                            << QStringLiteral("'abc' は整数の度数でも、π/6 のような π の倍数でもありません。");
    QTest::newRow("an empty item") << QStringLiteral("30,,45")
                                   << QStringLiteral("'' は整数の度数でも、π/6 のような π の倍数でもありません。");
    QTest::newRow("out of range") << QStringLiteral("40000")
                                  << QStringLiteral("40000 は範囲外です（-32768 から 32767 まで）。");
}

void TestWorksheetDialog::refusedAngleIsShownAndHeard()
{
    // Typed by the teacher: the reason under the field and in the field's description, which a
    // screen reader hears; no preview, nothing to save or print, until it is mended.
    QFETCH(QString, typed);
    QFETCH(QString, said);
    WorksheetDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *angles = field<QLineEdit>(dialog, "anglesBox");
    angles->setFocus();
    angles->selectAll();
    type(angles, typed);
    auto *message = field<QLabel>(dialog, "anglesMessage");
    // The same message appears in three places: refusal(), the label under the field, and the
    // field's accessible description.
    QCOMPARE(dialog.refusal(), said);
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), said);
    QCOMPARE(angles->accessibleDescription(), said);
    // While refused there is no preview, both buttons are disabled, and saveTo returns false
    // without creating any file in the folder.
    QVERIFY(dialog.preview().isNull());
    QVERIFY(!field<QPushButton>(dialog, "saveButton")->isEnabled());
    QVERIFY(!field<QPushButton>(dialog, "printButton")->isEnabled());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!dialog.saveTo(dir.filePath(QStringLiteral("x.pdf"))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // Ctrl+A selects the bad text and the real key clicks replace it with 30. Mending it clears
    // the message, the description and the disabled state.
    QTest::keyClick(angles, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(angles, QStringLiteral("30"));
    QCOMPARE(dialog.refusal(), QString());
    QVERIFY(!message->isVisible());
    QCOMPARE(angles->accessibleDescription(), QString());
    QVERIFY(!dialog.preview().isNull());
    QVERIFY(field<QPushButton>(dialog, "saveButton")->isEnabled());
}

// The parameter picks the box: 0 to 3 give waveABox to waveDBox.
void TestWorksheetDialog::refusedWaveIsShownAndHeard_data()
{
    QTest::addColumn<int>("parameter"); // 0 to 3: a to d
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("a word for a") << 0 << QStringLiteral("x") << QStringLiteral("「x」は a の値として読めません");
    QTest::newRow("b zero") << 1 << QStringLiteral("0") << QStringLiteral("b を 0 にはできません");
    QTest::newRow("c past two turns") << 2 << QStringLiteral("5π") << QStringLiteral("c は −4π から 4π までです");
    QTest::newRow("d too high") << 3 << QStringLiteral("11") << QStringLiteral("d は −10 から 10 までです");
}

void TestWorksheetDialog::refusedWaveIsShownAndHeard()
{
    // On graph paper a wave's value the graph window would refuse is refused here in the
    // window's words, under the boxes and in the box's description; nothing is made of it.
    QFETCH(int, parameter);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    WorksheetDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Graph paper is chosen first, since only there are the wave boxes enabled.
    chooseByKeys(field<QComboBox>(dialog, "sheetBox"), 2);
    auto *box = field<QLineEdit>(
        dialog, QStringLiteral("wave%1Box").arg(QChar(u'A' + parameter)).toLatin1().constData());
    // The box's starting value is kept so it can be typed back later to mend the refusal.
    const QString before = box->text();
    box->setFocus();
    box->selectAll();
    type(box, typed);
    // All four wave boxes share this one message label.
    auto *message = field<QLabel>(dialog, "waveMessage");
    QCOMPARE(dialog.refusal(), said);
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), said);
    QCOMPARE(box->accessibleDescription(), said);
    QVERIFY(dialog.preview().isNull());
    QVERIFY(!field<QPushButton>(dialog, "saveButton")->isEnabled());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!dialog.saveTo(dir.filePath(QStringLiteral("x.pdf"))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // Typing the old value back clears the refusal, the message and that box's description, and
    // re-enables saving.
    box->selectAll();
    type(box, before);
    QCOMPARE(dialog.refusal(), QString());
    QVERIFY(!message->isVisible());
    QCOMPARE(box->accessibleDescription(), QString());
    QVERIFY(!dialog.preview().isNull());
    QVERIFY(field<QPushButton>(dialog, "saveButton")->isEnabled());
}

void TestWorksheetDialog::unwritableFileIsRefusedWithABox()
{
    // A folder that is not there: a box says so, and nothing is written.
    WorksheetDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The folder is read before the failed save, so the check below shows a failure leaves it
    // unchanged.
    const QString folder = dialog.folder();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!dialog.saveTo(dir.filePath(QStringLiteral("missing/sheet.pdf"))));
    QMessageBox *box = nullptr;
    // QTRY_VERIFY waits and processes events until the box, found by its object name, exists. Its
    // text must name the path that failed.
    QTRY_VERIFY((box = dialog.findChild<QMessageBox *>(QStringLiteral("worksheetFailedBox"))));
    QVERIFY2(box->text().contains(QStringLiteral("missing/sheet.pdf")), qPrintable(box->text()));
    QCOMPARE(dialog.folder(), folder);
    // The temporary folder stays empty: the missing subfolder is not created either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    box->close();
}

void TestWorksheetDialog::keyFileThatCannotBeWrittenLeavesBoth()
{
    // A folder where the key's file would go: the box names it, and the sheet is not written
    // either.
    WorksheetDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Key 3 is chosen so saving must also write a（解答）.pdf.
    chooseByKeys(field<QComboBox>(dialog, "keyBox"), 3);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString keyName = QStringLiteral("a（解答）.pdf");
    // A directory with the key file's name means the key cannot be written at that path.
    QVERIFY(QDir(dir.path()).mkdir(keyName));
    QVERIFY(!dialog.saveTo(dir.filePath(QStringLiteral("a.pdf"))));
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = dialog.findChild<QMessageBox *>(QStringLiteral("worksheetFailedBox"))));
    QVERIFY2(box->text().contains(keyName), qPrintable(box->text()));
    // Hidden entries are included, so no sheet and no leftover file of any kind may remain; only
    // the blocking directory is there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{keyName});
    box->close();
}

void TestWorksheetDialog::keyFileReplacedOnlyWhenSaid_data()
{
    // Which button answers the replace box.
    QTest::addColumn<bool>("replace");
    QTest::newRow("No keeps both as they were") << false;
    QTest::newRow("Yes writes both") << true;
}

void TestWorksheetDialog::keyFileReplacedOnlyWhenSaid()
{
    // 「保存」, a name chosen whose key's file is there already: a box asks before it is
    // replaced.
    QFETCH(bool, replace);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString keyFile = dir.filePath(QStringLiteral("a（解答）.pdf"));
    // Known bytes, so the test can tell whether the key file was left alone.
    const QByteArray old = "last week's key";
    {
        QFile file(keyFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    WorksheetDialog dialog;
    // The folder is set before showing, and the save dialog must then open in it.
    dialog.setFolder(dir.path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    chooseByKeys(field<QComboBox>(dialog, "keyBox"), 3);
    QTest::mouseClick(field<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    auto *files = dialog.findChild<QFileDialog *>(QStringLiteral("worksheetSaveDialog"));
    QVERIFY(files);
    QCOMPARE(files->directory().absolutePath(), QDir(dir.path()).absolutePath());
    files->selectFile(dir.filePath(QStringLiteral("a.pdf")));
    // Accepting the file dialog with a.pdf chosen leads to the replace question, because a（解答）.pdf
    // already exists.
    static_cast<QDialog *>(files)->accept();
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = dialog.findChild<QMessageBox *>(QStringLiteral("replaceKeyBox"))));
    QVERIFY2(box->text().contains(QStringLiteral("a（解答）.pdf")), qPrintable(box->text()));
    // No is the default button, so pressing Enter keeps the old key.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    QFile key(keyFile);
    QVERIFY(key.open(QIODevice::ReadOnly));
    const QByteArray now = key.readAll();
    // No leaves the old bytes and writes no a.pdf. Yes writes both, and the key then starts with
    // the PDF signature.
    QCOMPARE(now == old, !replace);
    QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("a.pdf"))), replace);
    if (replace)
        QVERIFY(now.startsWith("%PDF"));
}

void TestWorksheetDialog::printsEveryPage_data()
{
    // Key choice used when printing.
    QTest::addColumn<int>("key");
    QTest::newRow("the key after the sheet") << 2;
    // On paper there is no second file: its pages follow the sheet's.
    QTest::newRow("the key in a file of its own") << 3;
}

void TestWorksheetDialog::printsEveryPage()
{
    // 「印刷」, the system's print dialog, a PDF file chosen there as the printer: every page of
    // the sheet and its key, with the text the file saved with the key after the sheet has.
    QFETCH(int, key);
    WorksheetDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The reference is saved with preset 2 and key 2, the key after the sheet. Only after that is
    // the key switched to the row's choice for printing.
    chooseByKeys(field<QComboBox>(dialog, "presetBox"), 2);
    chooseByKeys(field<QComboBox>(dialog, "keyBox"), 2);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QVERIFY(dialog.saveTo(saved));
    chooseByKeys(field<QComboBox>(dialog, "keyBox"), key);
    QTest::mouseClick(field<QPushButton>(dialog, "printButton"), Qt::LeftButton);
    QPrintDialog *print = nullptr;
    QTRY_VERIFY((print = dialog.findChild<QPrintDialog *>(QStringLiteral("printDialog"))));
    // Both are looked up by object name inside the print dialog; if either is missing, the QVERIFY
    // stops the test.
    auto *printers = print->findChild<QComboBox *>(QStringLiteral("printers"));
    auto *fileName = print->findChild<QLineEdit *>(QStringLiteral("filename"));
    QVERIFY(printers && fileName);
    // The file printer is the list's last entry, after the system's printers.
    printers->setCurrentIndex(printers->count() - 1);
    fileName->setText(printed);
    print->accept();
    // Printing can finish after accept returns, so the test waits until the file has content.
    QTRY_VERIFY(QFileInfo(printed).size() > 0);
    const QString text = textOf(printed);
    // Four pages in both rows: with key 3 the key's pages still follow the sheet's on paper,
    // matching the saved file exactly.
    QCOMPARE(text.count(QLatin1Char('\f')), 4);
    QCOMPARE(text, textOf(saved));
}

void TestWorksheetDialog::opensByItsKeyInBothWindows()
{
    WindowFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Ctrl+Shift+P is sent to the main window's angle box while that window is active.
    QTest::keyClick(f.angleBox(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    WorksheetDialog *dialog = f.window.findChild<WorksheetDialog *>(QStringLiteral("worksheetDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("プリント作成"));
    dialog->close();

    f.window.showGraph();
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    graph->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(graph));
    // The same shortcut in the graph window makes the dialog found earlier visible again.
    QTest::keyClick(graph, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(dialog->isVisible());
    // The one dialog, keeping what was chosen.
    QCOMPARE(f.window.findChildren<WorksheetDialog *>().size(), 1);
    dialog->close();
}

void TestWorksheetDialog::opensByItsButtonInBothWindows()
{
    WindowFixture f;
    // The main window's worksheetButton opens the dialog; the graph window's graph_worksheetAction
    // then reopens the same dialog object.
    f.click("worksheetButton");
    WorksheetDialog *dialog = f.window.findChild<WorksheetDialog *>(QStringLiteral("worksheetDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    dialog->close();
    f.window.showGraph();
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    auto *button = graph->findChild<QAbstractButton *>(QStringLiteral("graph_worksheetAction"));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(dialog->isVisible());
    dialog->close();
}

// The folder saved in is where the next run's save dialog opens, unless it has gone since.
void TestWorksheetDialog::folderIsKeptBetweenRuns()
{
    // The choices file is removed so the first run starts with no remembered folder.
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QFile::remove(SettingsFiles::choicesFile());
    // Held in a unique_ptr so the folder can be deleted partway through with reset().
    auto dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    const QString folder = dir->path();
    {
        WindowFixture f;
        f.window.setWorksheetFolder(SavedChoices::worksheetFolder());
        // A fresh temporary folder cannot already be the dialog's folder.
        QVERIFY(f.window.worksheetDialog()->folder() != folder);
        QVERIFY(f.window.worksheetDialog()->saveTo(dir->filePath(QStringLiteral("a.pdf"))));
        // Answers the quit confirmation with yes, so quitting goes through and the choices are
        // stored as the fixture ends.
        f.box->answer = true;
        f.click("quitButton");
    }
    QCOMPARE(SavedChoices::worksheetFolder(), folder);
    {
        // As the program starts.
        WindowFixture f;
        f.window.setWorksheetFolder(SavedChoices::worksheetFolder());
        // The second run's dialog opens in the saved folder, and quitting again keeps it stored.
        QCOMPARE(f.window.worksheetDialog()->folder(), folder);
        f.box->answer = true;
        f.click("quitButton");
    }
    QCOMPARE(SavedChoices::worksheetFolder(), folder);
    // Deleting the folder means the third run must not open the dialog there.
    dir.reset();
    WindowFixture f;
    f.window.setWorksheetFolder(SavedChoices::worksheetFolder());
    QVERIFY(f.window.worksheetDialog()->folder() != folder);
}

// A key shows the values, so the window offers one only while it may show them: not while
// they are locked, not while a practice question holds the lesson.
void TestWorksheetDialog::keyFollowsWhatTheWindowMayShow()
{
    WindowFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(f.angleBox(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    WorksheetDialog *dialog = f.window.findChild<WorksheetDialog *>(QStringLiteral("worksheetDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto *key = field<QComboBox>(*dialog, "keyBox");
    // At the start the values are hidden, so the key box is disabled, the key reads 0, and the
    // box's description says why.
    QVERIFY(!f.lesson().valuesShown());
    QVERIFY(!key->isEnabled());
    QCOMPARE(dialog->choices().key, WorksheetChoices::Key(0));
    QVERIFY(!key->accessibleDescription().isEmpty());

    // Showing the values enables the box and clears its description.
    f.lesson().setValuesShown(true);
    QVERIFY(key->isEnabled());
    QVERIFY(key->accessibleDescription().isEmpty());
    chooseByKeys(key, 2);
    QCOMPARE(dialog->choices().key, WorksheetChoices::Key(2));

    // A question opens: the key chosen before is taken back.
    f.lesson().openQuestion(150);
    QVERIFY(!key->isEnabled());
    QCOMPARE(dialog->choices().key, WorksheetChoices::Key(0));
    f.lesson().closeQuestion();
    QVERIFY(key->isEnabled());
    dialog->close();
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestWorksheetDialog)
#include "tst_worksheet_dialog.moc"
