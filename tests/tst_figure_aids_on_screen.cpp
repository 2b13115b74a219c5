/*
 * Tests the three figure aids (bold lines, the triangle and the quadrant signs) on the drawing
 * area, in the graph window, in saved choices and in the exported files, worksheets and
 * command-line errors of the separately started program. Each on-screen test builds its own
 * WindowFixture, toggles aids through the menu actions, keys or lesson setters, and compares the
 * drawn image with cleanPicture or counts exact-colour pixels. The export tests start the program
 * through runProgram without a display and read the resulting SVG, PNG or PDF back. The helpers
 * above the class serve only these tests.
 */
#include "app/main_window.h"
#include "app/saved_choices.h"
#include "paper/figure.h"
#include "construction/quadrant_signs.h"
#include "plot/graph_window.h"
#include "platform/colours.h"
#include "support/clean_pictures.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Registers Function so it can be a QTest data column and the type of a QFETCH.
Q_DECLARE_METATYPE(Function)

namespace {

// Looks the action up by its objectName, so the names passed here must match the window's actions
// exactly.
QAction *aidAction(const WindowFixture &f, const char *name)
{
    return f.window.findChild<QAction *>(QLatin1String(name));
}

// Counts exact QRgb matches, so blended edge pixels in other shades are not counted.
int count(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    }
    return n;
}

// The pixels of a colour inside a text's box on the area, placed as the overlay places it.
int inTextBox(DrawingSurface &area, const Overlay::Text &text, QRgb colour)
{
    // The size is measured on the same surface that drew the text, so the box covers the same
    // pixels.
    const QSizeF size = area.textSize(text.text);
    const QPointF corner = Labels::topLeft(text.at, text.anchor, size);
    // QRect built from two points is inclusive at both corners, which is why the loops below run
    // up to and including bottom() and right().
    const QRect box(area.devicePixel(float(corner.x()), float(corner.y())),
                    area.devicePixel(float(corner.x() + size.width()),
                                     float(corner.y() + size.height())));
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            n += area.image().pixel(x, y) == colour;
    }
    return n;
}

// Joins the text of every <text> element in document order with no separator, so the axes' letters
// alone read as "xy".
QString svgTexts(const QByteArray &svg)
{
    QString texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts += xml.readElementText();
    }
    return texts;
}

struct Run {
    // Stays -1 when the program times out or does not exit normally, and err then stays empty.
    int status = -1;
    QByteArray err;
};

Run runProgram(const QStringList &arguments, const QString &folder)
{
    // The display variables are removed so the program runs without a window system, and
    // LANGUAGE=en makes its error messages the English ones compared in aidWithoutExportIsRefused.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(AMBERLIN_BINARY), arguments);
    Run run;
    // Waits at most 60 s; a crash or timeout returns the default Run.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

// 「太線」, 「三角形」 and 「符号」 on the drawing area, in the graph window, remembered and
// exported.
class TestFigureAidsOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void cleanAtSpecialAnglesAndAfterMoves_data();
    void cleanAtSpecialAnglesAndAfterMoves();
    void choicesFromTheMenuAndTheKeys();
    void boldLinesAreHeavier_data();
    void boldLinesAreHeavier();
    void triangleAndSignsWhereTheGeometrySays();
    void graphWindowFollowsBoldLines();
    void boldIsRemembered();
    void exportsCarryEachAid_data();
    void exportsCarryEachAid();
    void aidsOffExportTheSameFile();
    void aidWithoutExportIsRefused();
    void graphFromFullScreenStandsBeside();
    void worksheetCarriesTheTriangle();
    void buttonsAboveTheAreaAlikeAndClear();
};

void TestFigureAidsOnScreen::cleanAtSpecialAnglesAndAfterMoves_data()
{
    // Each function in kFunctions gets four rows: each aid alone without labels, and all three
    // together with labels on.
    QTest::addColumn<Function>("function");
    QTest::addColumn<QStringList>("aids");
    QTest::addColumn<bool>("labels");
    for (const Function function : kFunctions) {
        // Any function other than Sine and Cosine is named "tangent" in the row names.
        const char *name = function == Function::Sine     ? "sine"
                           : function == Function::Cosine ? "cosine"
                                                          : "tangent";
        QTest::addRow("%s bold", name) << function << QStringList{"boldLinesAction"} << false;
        QTest::addRow("%s triangle", name) << function << QStringList{"triangleAction"} << false;
        QTest::addRow("%s signs", name) << function << QStringList{"signsAction"} << false;
        QTest::addRow("%s all, labelled", name)
            << function << QStringList{"boldLinesAction", "triangleAction", "signsAction"}
            << true;
    }
}

void TestFigureAidsOnScreen::cleanAtSpecialAnglesAndAfterMoves()
{
    QFETCH(Function, function);
    QFETCH(QStringList, aids);
    QFETCH(bool, labels);
    WindowFixture f;
    f.lesson().setFunction(function);
    if (labels)
        f.click("labelsButton");
    f.enterAngle(QStringLiteral("30"));
    // Taken at 30° before any aid is on, so the comparison after triggering shows the aids
    // actually drew something.
    const QImage plain = cleanPicture(f.window);
    for (const QString &aid : aids)
        aidAction(f, qPrintable(aid))->trigger();
    // The image built up step by step must equal a fresh clean picture of the same state.
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    QVERIFY(f.graph()->image() != plain);
    // The special angles of every quadrant, the axes between them, a step off each (where the
    // triangle has no ratio) and back.
    for (const int angle : {30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315,
                            330, 360, -30, 405}) {
        f.enterAngle(QString::number(angle));
        // Compared as entered, so -30 and 405 must be kept without being brought into 0..359.
        QCOMPARE(f.lesson().angle(), qint16(angle));
        QCOMPARE(f.graph()->image(), cleanPicture(f.window));
        // Each key moves the angle, and after each the incremental image must still match a clean
        // redraw, so nothing of the previous angle is left behind.
        QTest::keyClick(f.graph(), Qt::Key_Down);
        QCOMPARE(f.graph()->image(), cleanPicture(f.window));
        QTest::keyClick(f.graph(), Qt::Key_PageUp);
        QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    }
    // Taken away one by one at an angle with all of them drawn, nothing of them stays.
    f.enterAngle(QStringLiteral("150"));
    for (const QString &aid : aids) {
        // Triggering a checked action a second time turns that aid off.
        aidAction(f, qPrintable(aid))->trigger();
        QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    }
    QImage none(f.graph()->image().size(), QImage::Format_RGB32);
    {
        // The reference is drawn on a separate surface sized like the window's, with only the
        // function, 150° and the current label readings, so it holds no aid at all.
        DrawingSurface surface;
        likeWindow(surface, *f.graph());
        drawClean(surface, function, 150, ConstructionView::labelReadings(f.lesson()));
        none = surface.image();
    }
    QCOMPARE(f.graph()->image(), none);
}

void TestFigureAidsOnScreen::choicesFromTheMenuAndTheKeys()
{
    WindowFixture f;
    auto *button = f.child<QPushButton>("figureAidsButton");
    QVERIFY(button->menu());
    QStringList captions;
    for (const QAction *action : button->menu()->actions()) {
        QVERIFY(action->isCheckable());
        QVERIFY(!action->isChecked());
        captions << action->text();
    }
    // Order matters: the tests below use index 0 for bold, 1 for the triangle and 2 for the signs.
    QCOMPARE(captions, (QStringList{"太線", "三角形", "符号"}));
    // Off at start: the picture is exactly as it always was.
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));

    button->menu()->actions().at(1)->trigger();
    QVERIFY(f.lesson().triangleShown());
    // The letter keys reach the drawing area only when it has focus.
    f.graph()->setFocus();
    QTest::keyClick(f.graph(), Qt::Key_B);
    QTest::keyClick(f.graph(), Qt::Key_S);
    QVERIFY(f.lesson().boldLines());
    QVERIFY(f.lesson().signsShown());
    // The menu's check marks follow the lesson even when the aid was turned on by a key.
    QVERIFY(button->menu()->actions().at(0)->isChecked());
    QTest::keyClick(f.graph(), Qt::Key_T);
    QVERIFY(!f.lesson().triangleShown());
    QVERIFY(!button->menu()->actions().at(1)->isChecked());
    // Bold and signs are still on here, so this checks the picture after mixed menu and key
    // changes.
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestFigureAidsOnScreen::boldLinesAreHeavier_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::newRow("sine 30°") << Function::Sine << 30;
    QTest::newRow("cosine 135°") << Function::Cosine << 135;
    QTest::newRow("tangent 60°") << Function::Tangent << 60;
    // Upright tangent has no value line, so the value-line checks below are skipped for this row.
    QTest::newRow("tangent 90°") << Function::Tangent << 90;
}

void TestFigureAidsOnScreen::boldLinesAreHeavier()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    WindowFixture f;
    f.lesson().setFunction(function);
    f.enterAngle(QString::number(angle));
    const QImage thin = f.graph()->image();
    // Without bold, not one pixel uses the bold value-line colour.
    QCOMPARE(count(thin, Colours::kBoldValueLine), 0);
    f.lesson().setBoldLines(true);
    const QImage bold = f.graph()->image();
    // The arm about twice as heavy; the value line solid in the brighter blue under its dots,
    // which stay (upright, the tangent has no value line).
    QVERIFY(count(bold, Colours::kArm) > 17 * count(thin, Colours::kArm) / 10);
    if (angle != 90) {
        QVERIFY(count(bold, Colours::kBoldValueLine) > 0);
        QVERIFY(count(bold, Colours::kValueLine) > 0);
    }
    // Only for sine and cosine are the axes heavier when bold.
    if (function != Function::Tangent)
        QVERIFY(count(bold, Colours::kAxes) > count(thin, Colours::kAxes));
    f.lesson().setBoldLines(false);
    // Turning bold off restores the thin image exactly.
    QCOMPARE(f.graph()->image(), thin);
}

void TestFigureAidsOnScreen::triangleAndSignsWhereTheGeometrySays()
{
    WindowFixture f;
    f.enterAngle(QStringLiteral("150"));
    f.lesson().setTriangleShown(true);
    f.lesson().setSignsShown(true);
    DrawingSurface &area = *f.graph();
    // The upright leg from the foot at x = −1905 up to P at y = −1100, and the base on the x
    // axis, over the axis' own black.
    QCOMPARE(area.pixel(-1905, -550), Colours::kTriangle);
    QCOMPARE(area.pixel(-950, 0), Colours::kTriangle);
    // The triangle lies only on the negative x side at 150°, so the positive axis keeps its black.
    QCOMPARE(area.pixel(950, 0), Colours::kAxes);
    // The sign texts are computed independently here to find where each quadrant's label sits;
    // texts[q − 1] belongs to quadrant q.
    const Overlay::Items signs = QuadrantSigns::items(Function::Sine, 150);
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        const Overlay::Text &text = signs.texts[quadrant - 1];
        // At 150° only the second quadrant's label is highlighted and the other three use the
        // plain sign colour.
        QCOMPARE(inTextBox(area, text, Colours::kSignsCurrent) > 0, quadrant == 2);
        QCOMPARE(inTextBox(area, text, Colours::kSigns) > 0, quadrant != 2);
    }
    // Into the fourth quadrant: the highlight moves with the arm, the triangle stands under
    // the x axis.
    f.enterAngle(QStringLiteral("-45"));
    // The positions from the 150° items are reused, so the labels must not move with the angle.
    QCOMPARE(inTextBox(area, signs.texts[1], Colours::kSignsCurrent), 0);
    QVERIFY(inTextBox(area, signs.texts[3], Colours::kSignsCurrent) > 0);
    // At −45°, P is at (1556, 1556) with y downwards, since 2200·cos 45° ≈ 1556; the leg's middle
    // is then (1556, 778).
    QCOMPARE(area.pixel(1556, 778), Colours::kTriangle);
    // The old leg's pixel is bare paper again.
    QCOMPARE(area.pixel(-1905, -550), Colours::kPaper);
    QCOMPARE(area.image(), cleanPicture(f.window));
}

void TestFigureAidsOnScreen::graphWindowFollowsBoldLines()
{
    WindowFixture f;
    f.enterAngle(QStringLiteral("60"));
    f.window.showGraph();
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    const QImage thin = graph->grab().toImage();
    aidAction(f, "boldLinesAction")->trigger();
    const QImage bold = graph->grab().toImage();
    QVERIFY(bold != thin);
    QVERIFY(count(bold, Colours::kArm) > count(thin, Colours::kArm));
    // The curve, right of the circle's panel, about twice as heavy: the black there that is
    // not the axes' and the letters', which keep their weight.
    const QRect figure = graph->figureRect();
    // The right half of the figure rectangle holds the curve's plot.
    const QRect plot(figure.center().x(), figure.top(), figure.width() / 2, figure.height());
    const int thinBlack = count(thin.copy(plot), Colours::kAxes);
    // More than half as much black again, for example more than 300 where the thin picture had
    // 200.
    QVERIFY(count(bold.copy(plot), Colours::kAxes) > 3 * thinBlack / 2);
    // Its copy is what it shows.
    QVERIFY(f.window.graphPicture().aids().boldLines);
    aidAction(f, "boldLinesAction")->trigger();
    QCOMPARE(graph->grab().toImage(), thin);
}

void TestFigureAidsOnScreen::boldIsRemembered()
{
    Lesson saved;
    saved.setBoldLines(true);
    saved.setTriangleShown(true);
    // The second round saves false and checks it is restored, so a false value is written and read
    // back, not merely left unset.
    QVERIFY(SavedChoices::save(saved, nullptr));
    Lesson restored;
    SavedChoices::restore(restored, nullptr);
    QVERIFY(restored.boldLines());
    // The triangle and the signs are the lesson's moment, not remembered.
    QVERIFY(!restored.triangleShown());
    saved.setBoldLines(false);
    QVERIFY(SavedChoices::save(saved, nullptr));
    SavedChoices::restore(restored, nullptr);
    QVERIFY(!restored.boldLines());
}

void TestFigureAidsOnScreen::exportsCarryEachAid_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QStringList>("texts");
    // At 135° the reference angle is 45°, giving the 1 : 1 : √2 ratio; at 20° there is no ratio,
    // only the hypotenuse's 1 and the angle.
    QTest::newRow("triangle at 135°") << QStringList{"--triangle"} << "135"
                                      << QStringList{"1", "1 : 1 : √2", "45°"};
    QTest::newRow("triangle at 20°, no ratio") << QStringList{"--triangle"} << "20"
                                               << QStringList{"1", "20°"};
    QTest::newRow("signs at 240°")
        << QStringList{"--signs"} << "240"
        << QStringList{QuadrantSigns::signs(1), QuadrantSigns::signs(2), QuadrantSigns::signs(3),
                       QuadrantSigns::signs(4), "0°", "0", "90°", "π/2", "180°", "π", "270°",
                       "3π/2"};
    // Bold adds no text, so this row is checked by the bold colour instead.
    QTest::newRow("bold, tangent") << QStringList{"--bold", "--function", "tan"} << "60"
                                   << QStringList{};
}

void TestFigureAidsOnScreen::exportsCarryEachAid()
{
    QFETCH(QStringList, options);
    QFETCH(QString, angle);
    QFETCH(QStringList, texts);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList base{"--export", "plain.svg", "--angle", angle};
    const QStringList withAid = options + QStringList{"--export", "aid.svg", "--angle", angle};
    QStringList plainArguments = base;
    // The plain file uses the same function, so the two files differ only by the aid.
    if (options.contains("--function"))
        plainArguments << "--function" << "tan";
    QCOMPARE(runProgram(plainArguments, folder.path()).status, 0);
    const Run run = runProgram(withAid, folder.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QFile plainFile(folder.filePath("plain.svg"));
    QFile aidFile(folder.filePath("aid.svg"));
    QVERIFY(plainFile.open(QIODevice::ReadOnly));
    QVERIFY(aidFile.open(QIODevice::ReadOnly));
    const QByteArray plain = plainFile.readAll();
    const QByteArray aid = aidFile.readAll();
    QVERIFY(plain != aid);
    // The axes' letters come first; the aids' texts follow in their order.
    QCOMPARE(svgTexts(plain), QStringLiteral("xy"));
    QCOMPARE(svgTexts(aid), QStringLiteral("xy") + texts.join(QString()));
    if (options.contains("--bold")) {
        // The brighter blue under the value line's dots.
        QVERIFY(aid.contains(QColor(Colours::kBoldValueLine).name().toLatin1()));
        QVERIFY(!plain.contains(QColor(Colours::kBoldValueLine).name().toLatin1()));
    }
}

void TestFigureAidsOnScreen::aidsOffExportTheSameFile()
{
    // A PNG with every aid differs from the plain one; without them, the same bytes as before.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(runProgram({"--export", "a.png", "--angle", "210"}, folder.path()).status, 0);
    QCOMPARE(runProgram({"--export", "b.png", "--angle", "210"}, folder.path()).status, 0);
    QCOMPARE(runProgram({"--export", "c.png", "--angle", "210", "--bold", "--triangle",
                         "--signs", "--labels"},
                        folder.path())
                 .status,
             0);
    const QImage a(folder.filePath("a.png"));
    const QImage c(folder.filePath("c.png"));
    QVERIFY(!a.isNull());
    // Two identical plain runs must give equal images, so export is repeatable and a difference in
    // c comes from the aids.
    QCOMPARE(QImage(folder.filePath("b.png")), a);
    QCOMPARE(c.size(), a.size());
    QVERIFY(c != a);
}

void TestFigureAidsOnScreen::aidWithoutExportIsRefused()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Each aid option given without --export must exit with status 2, print exactly this message
    // and create no file in the folder.
    for (const char *option : {"--bold", "--triangle", "--signs"}) {
        const Run run = runProgram({QString::fromLatin1(option)}, folder.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QByteArray("amberlin: ") + option
                              + QByteArray(" is used only with --export.\n"));
        QVERIFY(QDir(folder.path()).isEmpty());
    }
}

void TestFigureAidsOnScreen::graphFromFullScreenStandsBeside()
{
    // Opened from a full-screen main window, the graph window does not stand over the circle:
    // the two go side by side, as 「並べる」 puts them.
    // On the wide screen: the first is too narrow for the two side by side.
    WindowFixture f;
    // Uses the second screen, so at least two screens are needed.
    f.window.move(QGuiApplication::screens().at(1)->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(f.window.screen(), QGuiApplication::screens().at(1));
    f.window.showFullScreen();
    QTRY_VERIFY(f.window.isFullScreen());
    f.window.showGraph();
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    // Opening the graph from full screen takes the main window out of full screen.
    QTRY_VERIFY(!f.window.isFullScreen());
    const QRect area(f.graph()->mapToGlobal(QPoint(0, 0)), f.graph()->size());
    // The graph window must not cover the drawing area and must fit within the main window's
    // screen.
    QTRY_VERIFY(!graph->frameGeometry().intersects(area));
    QVERIFY(f.window.screen()->availableGeometry().contains(graph->frameGeometry()));
}

void TestFigureAidsOnScreen::worksheetCarriesTheTriangle()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // At 30° the ratio is 1 : 2 : √3 and at 135° it is 1 : 1 : √2, each found once; 20° has none.
    const Run run = runProgram({"--worksheet", "w.pdf", "--angles", "30,135,20", "--triangle",
                                "--signs", "--bold"},
                               folder.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {folder.filePath("w.pdf"), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    // Each figure's ratio where it has one, and the signs of each quadrant in each figure.
    QCOMPARE(words.count(QStringLiteral("1 : 2 :")), 1);
    QCOMPARE(words.count(QStringLiteral("1 : 1 :")), 1);
    // Three figures each show the first quadrant's signs once.
    QCOMPARE(words.count(QStringLiteral("sin +, cos +, tan +")), 3);
}

void TestFigureAidsOnScreen::buttonsAboveTheAreaAlikeAndClear()
{
    WindowFixture f;
    const QRect frame = f.window.drawingArea()->focusFrameRect();
    const QColor look = f.child("labelsButton")->palette().color(QPalette::Button);
    for (const char *name : {"figureAidsButton", "arrangeButton", "labelsButton",
                             "practiceButton"}) {
        const QWidget *button = f.child(name);
        QCOMPARE(button->palette().color(QPalette::Button), look);
        // A few pixels of the window's grey between the button and the focus frame.
        QVERIFY2(frame.top() - button->geometry().bottom() - 1 >= 3, name);
        QCOMPARE(button->geometry().height(), f.child("labelsButton")->geometry().height());
    }
}

// Runs the private slots in declaration order, each _data function feeding the rows of the test of
// the same name.
QTEST_MAIN(TestFigureAidsOnScreen)
#include "tst_figure_aids_on_screen.moc"
