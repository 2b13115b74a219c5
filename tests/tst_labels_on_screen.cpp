/*
 * Drives the main window through WindowFixture to check the figure's labels as the user sees them.
 * The Labels button, the L key on the drawing area and the Labels command all switch one lesson
 * flag, and after each change the drawing area's live image must equal cleanPicture of the window,
 * so no move of a mark may leave stale pixels. Other tests read the texts the drawing area reports
 * as drawn, or the text elements of the SVG pictures, to check which marks and values appear and
 * in what order. The choice goes to a choices file that init deletes before each test; the last
 * tests plant a FIFO, a folder or an unreadable value there.
 */
#include "support/english_scope.h"
#include "support/stream_text.h"
#include "app/commands.h"
#include "paper/figure.h"
#include "app/saved_choices.h"
#include "platform/settings_files.h"
#include "plot/graph_window.h"
#include "platform/twips.h"
#include "support/clean_pictures.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <sys/stat.h>

Q_DECLARE_METATYPE(Function)

namespace {

// The text of each mark the constructions last drew, in drawing order; with the labels off the
// list is empty, which buttonAndKeySwitchTheLabels relies on.
QStringList drawnTexts(const WindowFixture &f)
{
    QStringList texts;
    for (const Labels::Text &text : f.window.drawingArea()->constructions().labels().drawn().texts)
        texts << text.text;
    return texts;
}

// Every text of an SVG page, run together: a text whose glyphs come from two faces is split
// into an element for each.
QString svgTexts(const QByteArray &svg)
{
    QString texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // Only start elements named text count, and their contents are appended with no separator,
        // so the expected strings below are single runs such as the axes' x and y followed by the
        // marks.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts += xml.readElementText();
    }
    return texts;
}

// A folder left by unsafeChoicesFileIsSkipped must go as a whole, which QFile::remove alone would
// not do.
void removeEntry(const QString &path)
{
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace

class TestLabelsOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void buttonAndKeySwitchTheLabels();
    void canvasStaysClean_data();
    void canvasStaysClean();
    void valuesOnlyWhileShown();
    void copiedPictureCarriesTheLabels();
    void graphWindowShowsTheLetters();
    void choiceIsRemembered();
    void unsafeChoicesFileIsSkipped_data();
    void unsafeChoicesFileIsSkipped();
};

void TestLabelsOnScreen::init()
{
    // Each test stops at once unless XDG_CONFIG_HOME is set, then starts with no choices file, so
    // a choice saved by one test is never restored in the next.
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    removeEntry(SettingsFiles::choicesFile());
}

void TestLabelsOnScreen::buttonAndKeySwitchTheLabels()
{
    WindowFixture f;
    auto *button = f.child<QPushButton>("labelsButton");
    QAction *action = f.window.commands()->action(Commands::Id::Labels);
    // Off at start: the first picture stays as it was.
    QVERIFY(!f.lesson().labelsShown());
    QVERIFY(button->isCheckable() && !button->isChecked());
    QCOMPARE(button->text(), QStringLiteral("ラベル"));
    // Geometry is given in twips and scaled by the window's layout scale, so the check holds at
    // whatever scale the fixture opens with.
    QCOMPARE(button->geometry(), Twips::rect(3120, 90, 660, 300, f.window.layoutScale()));
    // The live image must match cleanPicture of the window both before and after every switch
    // below.
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(f.lesson().labelsShown());
    // The button and the command share one checked state, so a click on one shows on the other.
    QVERIFY(button->isChecked() && action->isChecked());
    QVERIFY(drawnTexts(f).contains(QStringLiteral("P(cos θ, sin θ)")));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));

    // L on the drawing area, as the button.
    f.graph()->setFocus();
    // L switches the labels only while the drawing area has focus; the second press turns them
    // back on, so the angle box check starts with the labels shown.
    QTest::keyClick(f.graph(), Qt::Key_L);
    QVERIFY(!f.lesson().labelsShown());
    QVERIFY(!button->isChecked() && !action->isChecked());
    QVERIFY(drawnTexts(f).isEmpty());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    QTest::keyClick(f.graph(), Qt::Key_L);
    QVERIFY(f.lesson().labelsShown() && button->isChecked());

    // Elsewhere L is a letter like any other: in the angle box it is typed, and refused there.
    f.angleBox()->setFocus();
    // Here the key goes to the box's text, so the flag must stay on.
    QTest::keyClick(f.angleBox(), Qt::Key_L);
    QVERIFY(f.lesson().labelsShown());
}

void TestLabelsOnScreen::canvasStaysClean_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<QString>("start");
    // Each row starts near a boundary (350, −350 or 80) so that the key steps below can carry the
    // angle past a turn or across the upright tangent.
    QTest::newRow("sine through every quadrant and past a turn") << Function::Sine << "350";
    QTest::newRow("cosine clockwise past a turn") << Function::Cosine << "-350";
    QTest::newRow("tangent across the upright angles") << Function::Tangent << "80";
}

void TestLabelsOnScreen::canvasStaysClean()
{
    QFETCH(Function, function);
    QFETCH(QString, start);
    WindowFixture f;
    f.lesson().setFunction(function);
    f.enterAngle(start);
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    f.click("labelsButton");
    // Compared again after the button, so the labels appearing is also traced.
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));

    // The angle moves with the labels on, by the drawing area's keys: every mark follows and
    // none leaves a trace.
    f.graph()->setFocus();
    const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Up,
                            Qt::Key_PageDown, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageUp};
    for (const Qt::Key key : keys) {
        QTest::keyClick(f.graph(), key);
        QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    }
    // The values shown, and their exact forms at a multiple of 15°.
    f.unlock();
    QVERIFY(f.lesson().valuesShown());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    // At −135°, a multiple of 15°, the readout has exact forms to switch to.
    f.enterAngle(QStringLiteral("-135"));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    QTest::mouseClick(f.label("sineValue"), Qt::LeftButton);
    QVERIFY(f.lesson().exactValuesShown());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    // A key step away from −135° must clear the exact forms.
    QTest::keyClick(f.graph(), Qt::Key_Down);
    QVERIFY(!f.lesson().exactValuesShown());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    f.click("showHideButton");
    QVERIFY(!f.lesson().valuesShown());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    // Off again, and on at another function.
    f.click("labelsButton");
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    f.click("labelsButton");
    // The labels stay on while the function changes under them.
    f.lesson().setFunction(function == Function::Tangent ? Function::Sine : Function::Tangent);
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestLabelsOnScreen::valuesOnlyWhileShown()
{
    WindowFixture f;
    f.enterAngle(QStringLiteral("30"));
    f.click("labelsButton");
    const QString letters = QStringLiteral("P(cos θ, sin θ)");
    // Filtering on "P(" finds the coordinates mark; while the values are hidden it is the letters
    // alone, with no "= (" line.
    QCOMPARE(drawnTexts(f).filter(QStringLiteral("P(")), QStringList{letters});
    QVERIFY(drawnTexts(f).filter(QStringLiteral("= (")).isEmpty());
    f.unlock();
    // Four decimals for cos 30° and sin 30°.
    QVERIFY(drawnTexts(f).contains(QStringLiteral("= (0.8660, 0.5000)")));
    // The exact forms when the readout shows them.
    QTest::mouseClick(f.label("cosineValue"), Qt::LeftButton);
    // Clicking a value switches the readout to exact forms, and the figure's line follows it.
    QCOMPARE(f.label("cosineValue")->text(), QStringLiteral("√3/2"));
    QVERIFY(drawnTexts(f).contains(QStringLiteral("= (√3/2, 1/2)")));
    f.click("showHideButton");
    // Hiding the values drops only the values line; the letters remain.
    QVERIFY(drawnTexts(f).filter(QStringLiteral("= (")).isEmpty());
    QVERIFY(drawnTexts(f).contains(letters));
}

void TestLabelsOnScreen::copiedPictureCarriesTheLabels()
{
    WindowFixture f;
    f.enterAngle(QStringLiteral("30"));
    // Without labels the only text elements are the axes' x and y.
    QCOMPARE(svgTexts(f.window.picture().toSvg()), QStringLiteral("xy"));
    f.click("labelsButton");
    // The axes' letters, then the marks in their order.
    const QString labelled = svgTexts(f.window.picture().toSvg());
    // The axes' letters, O, the 1 and −1 on each axis, then P, sin θ, θ and the coordinates mark.
    QCOMPARE(labelled, QStringLiteral("xyO1\u22121""1\u22121Psin θθP(cos θ, sin θ)"));
    f.unlock();
    // The values line comes last once unlocked.
    QVERIFY(svgTexts(f.window.picture().toSvg()).endsWith(QStringLiteral("= (0.8660, 0.5000)")));
}

void TestLabelsOnScreen::graphWindowShowsTheLetters()
{
    WindowFixture f;
    // 390° is past one turn, so the graph window has a turn to show.
    f.enterAngle(QStringLiteral("390"));
    f.window.showGraph();
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    const QImage bare = graph->grab().toImage();
    f.click("labelsButton");
    const QImage labelled = graph->grab().toImage();
    QVERIFY(bare != labelled);
    QVERIFY(svgTexts(f.window.graphPicture().toSvg()).endsWith(QStringLiteral("θOP")));
    f.click("labelsButton");
    // Turning the labels off must give back the bare window pixel for pixel.
    QCOMPARE(graph->grab().toImage(), bare);
}

void TestLabelsOnScreen::choiceIsRemembered()
{
    Lesson saved;
    saved.setLabelsShown(true);
    // Saving and restoring both true and false shows restore sets the flag either way, not only to
    // true.
    QVERIFY(SavedChoices::save(saved, nullptr));
    Lesson restored;
    SavedChoices::restore(restored, nullptr);
    QVERIFY(restored.labelsShown());
    saved.setLabelsShown(false);
    QVERIFY(SavedChoices::save(saved, nullptr));
    SavedChoices::restore(restored, nullptr);
    QVERIFY(!restored.labelsShown());
    // Never the file that may hold the teacher's digest.
    QCOMPARE(QFileInfo(SettingsFiles::choicesFile()).fileName(), QStringLiteral("choices.ini"));
    QVERIFY(!SettingsFiles::userFiles().contains(SettingsFiles::choicesFile()));

    // Quitting keeps the window's choice.
    {
        WindowFixture f;
        f.click("labelsButton");
        // Answers the quit confirmation yes, so quitting goes through and the choice is saved.
        f.box->answer = true;
        f.click("quitButton");
    }
    Lesson next;
    // A fresh Lesson reads back what the window saved on quitting.
    SavedChoices::restore(next, nullptr);
    QVERIFY(next.labelsShown());
}

void TestLabelsOnScreen::unsafeChoicesFileIsSkipped_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("fifo") << "fifo" << "is not a regular file; the labels are off";
    QTest::newRow("folder") << "folder" << "is not a regular file; the labels are off";
    // labels=yes is neither true nor false: the labels stay off and nothing is written to the
    // error stream.
    QTest::newRow("neither true nor false") << "value" << QString();
}

void TestLabelsOnScreen::unsafeChoicesFileIsSkipped()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    const QString file = SettingsFiles::choicesFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    if (kind == QLatin1String("fifo")) {
        // mkfifo returns 0 on success; mode 0600 makes a FIFO only the owner can read or write.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        // A folder made at the file's own path.
        QVERIFY(QDir().mkpath(file));
    } else {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("[figure]\nlabels=yes\n");
    }
    // A temporary stream that receives what restore writes; streamText reads it back.
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    Lesson lesson;
    // The message must be in English whatever the run's locale, for as long as the scope lives.
    const EnglishScope english;
    QVERIFY(english.installed());
    // Returns at once, even for a FIFO with no writer; the labels stay off.
    SavedChoices::restore(lesson, errors);
    QVERIFY(!lesson.labelsShown());
    const QString line = streamText(errors);
    std::fclose(errors);
    if (said.isEmpty()) {
        QCOMPARE(line, QString());
    } else {
        // The program's name, the file's path and the message, each followed by a colon but the
        // last, ending in a newline.
        QCOMPARE(line, QStringLiteral("amberlin: %1: %2\n").arg(file, said));
    }
    // removeEntry, since the entry may be a folder.
    removeEntry(file);
}

QTEST_MAIN(TestLabelsOnScreen)
#include "tst_labels_on_screen.moc"
