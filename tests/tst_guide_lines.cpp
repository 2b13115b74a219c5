/*
 * Tests the guide lines drawn over the window's drawing area: which mode is in force, when the
 * lines are shown or hidden, which point is stored, and what the picture holds afterwards. Each
 * test builds a fresh WindowFixture and picks a mode, either by clicking a named button or by
 * right-clicking the area. It then moves or clicks the pointer and reads the lesson's guide mode,
 * the guide-line state and the area's image. Pictures are checked in two ways: by counting pixels
 * that exactly match kGreen, and by comparing the image with cleanPicture, the picture expected
 * once every line is gone. The events test replays string-named steps through perform, while the
 * other tests send mouse, keyboard and drag-and-drop events directly.
 */
#include "support/clean_pictures.h"
#include "support/window_fixture.h"

#include "app/commands.h"
#include "practice/practice.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTest>

namespace {

// Lines are found by an exact match with this colour, so pixels of any other colour in the
// construction are not counted.
const QRgb kGreen = qRgb(0, 240, 15);

// One event and the state it must leave. Places are pixels of the drawing area; the stored
// point is in twips: X = -2887.5 + 15 px, Y = -3307.5 + 15 px rounded half to even.
struct Step {
    // Either a keyword perform knows (move, right, left, window), a prefix ("over " or "drop on ")
    // followed by an object name, or else the object name of a control to click.
    QString event;
    // Read only by move, right and left; the rows leave it empty for the other events.
    QPoint at;
    // Mode expected after the event, compared as GuideMode(mode); the rows use 0 to 3, and right
    // clicks cycle 0, 1, 2, 3, 0.
    int mode;
    bool shown;
    // Kept through events that hide the lines, so the rows repeat the last move's point after
    // right clicks, hovers and drops.
    QPointF stored;
};

// QRect's right() and bottom() are inclusive, so a one-pixel row of width w visits exactly w
// pixels; the area must lie inside the image.
int countColour(const QImage &image, QRgb colour, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// The rows (or columns) of the image that hold more than one guide-line pixel: a line across
// the area, not a pixel of one crossing it.
QList<int> linesOfGreen(const QImage &image, Qt::Orientation orientation)
{
    // Horizontal scans full-width rows; Vertical scans full-height columns.
    const bool rows = orientation == Qt::Horizontal;
    QList<int> found;
    for (int i = 0; i < (rows ? image.height() : image.width()); ++i) {
        const QRect line = rows ? QRect(0, i, image.width(), 1) : QRect(i, 0, 1, image.height());
        if (countColour(image, kGreen, line) > 1)
            found << i;
    }
    return found;
}

// A move of the pointer to a place between pixels, as Wayland and fine pointers report it.
void moveBetweenPixels(QWidget *widget, QPointF at)
{
    // QTest::mouseMove takes only whole-pixel QPoints, so the event is built by hand with a
    // fractional local position and its mapped global position, and sent straight to the widget.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

// Registers Step so QList<Step> can be a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(Step)

class TestGuideLines : public QObject
{
    Q_OBJECT

private slots:
    void events_data();
    void events();
    void crossLinesFollowThePointer();
    void modeZeroDrawsNoLine();
    void eraseFollowsTheModeInForce();
    void nothingShownNothingRedrawn();
    void fractionalPointerLeavesNoLine_data();
    void fractionalPointerLeavesNoLine();
    void dropsAreTakenOnlyAsCopies_data();
    void dropsAreTakenOnlyAsCopies();
    void enteringAnyControlHides_data();
    void enteringAnyControlHides();

private:
    // perform replays one Step on the fixture; dropTextOn carries a copy-only text drag onto a
    // widget.
    static void perform(WindowFixture &f, const Step &step);
    static void dropTextOn(QWidget *target);
};

// A drag of some text enters a target and is dropped on it.
void TestGuideLines::dropTextOn(QWidget *target)
{
    QMimeData data;
    data.setText(QStringLiteral("30"));
    // Only CopyAction is offered; both the enter and the drop must be accepted, or the calling
    // step fails.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

void TestGuideLines::perform(WindowFixture &f, const Step &step)
{
    // Exact keywords are tested before the prefixes, and a string that matches none is taken as an
    // object name and clicked with f.click.
    if (step.event == QLatin1String("move")) {
        QTest::mouseMove(f.graph(), step.at);
    } else if (step.event == QLatin1String("right")) {
        QTest::mouseClick(f.graph(), Qt::RightButton, {}, step.at);
    } else if (step.event == QLatin1String("left")) {
        QTest::mouseClick(f.graph(), Qt::LeftButton, {}, step.at);
    } else if (step.event.startsWith(QLatin1String("over "))) {
        // mid(5) strips "over " to leave the object name; the pointer lands at (3, 3) inside that
        // child.
        QTest::mouseMove(f.child(qPrintable(step.event.mid(5))), QPoint(3, 3));
    } else if (step.event == QLatin1String("window")) {
        // Moves onto the main window itself, not onto a child or the drawing area.
        QTest::mouseMove(&f.window, QPoint(5, 478));
    } else if (step.event.startsWith(QLatin1String("drop on "))) {
        // mid(8) strips "drop on ".
        dropTextOn(f.child(qPrintable(step.event.mid(8))));
    } else {
        f.click(qPrintable(step.event));
    }
}

void TestGuideLines::events_data()
{
    QTest::addColumn<QList<Step>>("steps");
    // The stored point before any move over the area: both coordinates read zero.
    const QPointF none(0, 0);
    const QPointF first(-1387.5, -1808);  // pixel (100, 100): -1807.5 goes to even -1808
    const QPointF second(112.5, -1792);   // pixel (200, 101): -1792.5 goes to even -1792
    // A right click advances the mode and hides the lines, but does not store its own place, so
    // the point stays on the last move; a left click changes neither the mode nor the point.
    QTest::newRow("right button cycles the modes")
        << QList<Step>{{"right", {50, 50}, 1, false, none},
                       {"move", {100, 100}, 1, true, first},
                       {"right", {60, 60}, 2, false, first},
                       {"move", {200, 101}, 2, true, second},
                       {"right", {60, 60}, 3, false, second},
                       {"right", {60, 60}, 0, false, second},
                       {"left", {60, 60}, 0, false, second},
                       {"right", {60, 60}, 1, false, second}};
    // Each move shows the lines and stores its pixel; each following hover, move onto the window,
    // or drop on a frame hides them and keeps the stored point.
    QTest::newRow("moves over the controls hide")
        << QList<Step>{{"guideCrossButton", {}, 1, false, none},
                       {"move", {100, 100}, 1, true, first},
                       {"over guideModeGroup", {}, 1, false, first},
                       {"move", {200, 101}, 1, true, second},
                       {"over quitButton", {}, 1, false, second},
                       {"move", {100, 100}, 1, true, first},
                       {"window", {}, 1, false, first},
                       {"move", {200, 101}, 1, true, second},
                       {"over valueFrame", {}, 1, false, second},
                       {"move", {100, 100}, 1, true, first},
                       {"drop on angleFrame", {}, 1, false, first},
                       {"move", {200, 101}, 1, true, second},
                       {"drop on valueFrame", {}, 1, false, second}};
    QTest::newRow("controls inside frames and labels hide too")
        << QList<Step>{{"guideHorizontalButton", {}, 3, false, none},
                       {"move", {100, 100}, 3, true, first},
                       {"over sineButton", {}, 3, false, first},
                       {"move", {200, 101}, 3, true, second},
                       {"over sineValue", {}, 3, false, second},
                       {"move", {100, 100}, 3, true, first},
                       {"over angleBox", {}, 3, false, first},
                       {"move", {200, 101}, 3, true, second},
                       {"over hintLabel", {}, 3, false, second}};
    // In mode 0 a move still marks the lines shown, though none is drawn; mode buttons change only
    // the mode, and the final right click goes from 0 to 1 and hides.
    QTest::newRow("mode buttons only set the mode")
        << QList<Step>{{"move", {100, 100}, 0, true, first},
                       {"guideVerticalButton", {}, 2, true, first},
                       {"guideNoneButton", {}, 0, true, first},
                       {"right", {200, 101}, 1, false, first}};
}

void TestGuideLines::events()
{
    // Each step is checked right after it runs, so a failure names the first step that leaves the
    // wrong state.
    QFETCH(QList<Step>, steps);
    WindowFixture f;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        perform(f, step);
        // Failure message of the step index and event, e.g. "1 move" for the second step.
        const QByteArray where = QByteArray::number(i) + ' ' + step.event.toUtf8();
        QVERIFY2(f.window.lesson()->guideMode() == GuideMode(step.mode), where);
        QVERIFY2(f.window.guideLines().cursorShown() == step.shown, where);
        // X values in the rows end in .0 or .5 and are held exactly in a float, so exact equality
        // can hold.
        QVERIFY2(f.window.guideLines().cursorX() == float(step.stored.x()), where);
        // The qint16 conversion drops any fraction toward zero, so the rows hold Y already
        // rounded: had a row kept -1807.5, it would become -1807 and miss the stored -1808.
        QVERIFY2(f.window.guideLines().cursorY() == qint16(step.stored.y()), where);
    }
}

void TestGuideLines::crossLinesFollowThePointer()
{
    WindowFixture f;
    f.click("guideCrossButton");
    // Only the size is taken here; the pixels are read again after each move below.
    const QImage &image = f.graph()->image();
    const int width = image.width();
    const int height = image.height();

    QTest::mouseMove(f.graph(), QPoint(120, 300));
    // In this mode the pointer over the area is a cross.
    QCOMPARE(f.graph()->cursor().shape(), Qt::CrossCursor);
    const QRect row(0, 300, width, 1);
    const QRect column(120, 0, 1, height);
    // Dotted, across the whole area both ways.
    QVERIFY(countColour(image, kGreen, row) > width * 2 / 5);
    QVERIFY(countColour(image, kGreen, column) > height * 2 / 5);
    // Green within four pixels of each edge shows that each line reaches both ends of the area,
    // not just its middle.
    QVERIFY(countColour(image, kGreen, QRect(0, 300, 4, 1)) > 0);
    QVERIFY(countColour(image, kGreen, QRect(width - 4, 300, 4, 1)) > 0);
    QVERIFY(countColour(image, kGreen, QRect(120, 0, 1, 4)) > 0);
    QVERIFY(countColour(image, kGreen, QRect(120, height - 4, 1, 4)) > 0);
    // The construction is whole under them: the arm past the circle.
    QCOMPARE(f.graph()->pixel(2300, 0), qRgb(255, 0, 0));

    QTest::mouseMove(f.graph(), QPoint(250, 90));
    // Every green pixel must now lie on row 90 or column 250. The two counts are added, less the
    // crossing pixel (subtracted only when green, since the lines are dotted), and must equal the
    // total, so nothing at row 300 or column 120 is left.
    const int all = countColour(image, kGreen, image.rect());
    QVERIFY(all > 0);
    QCOMPARE(countColour(image, kGreen, QRect(0, 90, width, 1))
                 + countColour(image, kGreen, QRect(250, 0, 1, height))
                 - countColour(image, kGreen, QRect(250, 90, 1, 1)),
             all);

    // Entering a control outside the area removes both lines and restores the picture exactly.
    QTest::mouseMove(f.child("guideModeGroup"), QPoint(2, 2));
    QCOMPARE(countColour(image, kGreen, image.rect()), 0);
    QCOMPARE(image, cleanPicture(f.window));
}

void TestGuideLines::modeZeroDrawsNoLine()
{
    WindowFixture f;
    // No guide-mode button is clicked, so the mode stays at the 0 the events rows start from; at
    // every place the picture must stay clean.
    f.click("tangentButton");
    for (const QPoint at : {QPoint(10, 10), QPoint(193, 221), QPoint(300, 400)}) {
        QTest::mouseMove(f.graph(), at);
        QCOMPARE(f.graph()->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(countColour(f.graph()->image(), kGreen, f.graph()->image().rect()), 0);
        QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    }
}

void TestGuideLines::eraseFollowsTheModeInForce()
{
    WindowFixture f;
    f.click("guideCrossButton");
    QTest::mouseMove(f.graph(), QPoint(120, 300));
    // The mode changes from the keyboard while the lines are shown: the next erase removes
    // only the vertical line, as the new mode has only that one.
    auto *vertical = f.child<QPushButton>("guideVerticalButton");
    // The button is pressed from the keyboard so the pointer never leaves the area, and the Cross
    // lines stay on the image while the mode changes.
    vertical->setFocus();
    QTest::keyClick(vertical, Qt::Key_Space);
    QCOMPARE(f.window.lesson()->guideMode(), GuideMode::Vertical);
    // Leaving the area triggers the erase checked below.
    QTest::mouseMove(f.child("guideModeGroup"), QPoint(2, 2));
    const QImage &image = f.graph()->image();
    QCOMPARE(countColour(image, kGreen, QRect(120, 0, 1, image.height())), 0);
    QVERIFY(countColour(image, kGreen, QRect(0, 300, image.width(), 1)) > 0);
}

void TestGuideLines::nothingShownNothingRedrawn()
{
    WindowFixture f;
    // Damage the picture: only a redraw of the construction repairs it.
    f.graph()->setDrawStyle(DrawingSurface::DrawStyle::Solid);
    f.graph()->Line(-2000, 0, 2000, 0, qRgb(255, 255, 255));
    // The damaged picture is kept so the later checks compare against it as it stands now.
    const QImage damaged = f.graph()->image();
    QVERIFY(damaged != cleanPicture(f.window));
    // With nothing shown, entering controls must not redraw, so the damage stays.
    QTest::mouseMove(f.child("guideModeGroup"), QPoint(2, 2));
    QTest::mouseMove(f.child("quitButton"), QPoint(2, 2));
    QCOMPARE(f.graph()->image(), damaged);
    // A move over the area, even with no lines to draw, redraws the construction.
    QTest::mouseMove(f.graph(), QPoint(30, 30));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestGuideLines::fractionalPointerLeavesNoLine_data()
{
    QTest::addColumn<GuideMode>("mode");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    // The rows of this area change at whole twips: y = 100.47 px is -1800.45 twips, a hair
    // above the change from row 100 to row 101 at -1800; 101.49 px is just above -1785.
    const QPointF a(120.3, 100.47);
    const QPointF b(250.71, 101.49);
    const QPointF c(60.5, 300.46);
    // In mode None no line may be left at any place.
    QTest::newRow("none") << GuideMode::None << a << b;
    QTest::newRow("cross") << GuideMode::Cross << a << b;
    QTest::newRow("cross, back up") << GuideMode::Cross << b << c;
    QTest::newRow("vertical") << GuideMode::Vertical << a << c;
    QTest::newRow("horizontal") << GuideMode::Horizontal << a << b;
    QTest::newRow("horizontal, down the same column") << GuideMode::Horizontal << c << QPointF(60.5, 100.47);
}

void TestGuideLines::fractionalPointerLeavesNoLine()
{
    QFETCH(GuideMode, mode);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    WindowFixture f;
    // The mode is set by a real click on the button guideModeButton returns.
    QTest::mouseClick(f.window.guideModeButton(mode), Qt::LeftButton);
    // Cross has both lines, Horizontal and Vertical one each, None neither.
    const bool horizontal = mode == GuideMode::Cross || mode == GuideMode::Horizontal;
    const bool vertical = mode == GuideMode::Cross || mode == GuideMode::Vertical;
    const QImage &image = f.graph()->image();

    moveBetweenPixels(f.graph(), first);
    moveBetweenPixels(f.graph(), second);
    // Only the lines through the second place are left, each within a pixel of the pointer.
    const QList<int> rows = linesOfGreen(image, Qt::Horizontal);
    const QList<int> columns = linesOfGreen(image, Qt::Vertical);
    QCOMPARE(rows.size(), horizontal ? 1 : 0);
    QCOMPARE(columns.size(), vertical ? 1 : 0);
    if (horizontal)
        QVERIFY2(qAbs(rows.first() - second.y()) < 1, qPrintable(QString::number(rows.first())));
    if (vertical)
        QVERIFY2(qAbs(columns.first() - second.x()) < 1,
                 qPrintable(QString::number(columns.first())));

    // Leaving the area takes them away to the last pixel.
    QTest::mouseMove(f.child("guideModeGroup"), QPoint(2, 2));
    QCOMPARE(countColour(image, kGreen, image.rect()), 0);
    QCOMPARE(image, cleanPicture(f.window));
}

void TestGuideLines::dropsAreTakenOnlyAsCopies_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::DropAction>("proposed");
    QTest::addColumn<bool>("taken");
    // Most rows offer both actions; the last offers only a move, which the frame must refuse.
    const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
    QTest::newRow("angle frame, move proposed")
        << "angleFrame" << copyOrMove << Qt::MoveAction << true;
    QTest::newRow("value frame, move proposed")
        << "valueFrame" << copyOrMove << Qt::MoveAction << true;
    QTest::newRow("value frame, copy proposed")
        << "valueFrame" << copyOrMove << Qt::CopyAction << true;
    QTest::newRow("angle frame, only a move offered")
        << "angleFrame" << Qt::DropActions(Qt::MoveAction) << Qt::MoveAction << false;
}

void TestGuideLines::dropsAreTakenOnlyAsCopies()
{
    QFETCH(QString, frame);
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::DropAction, proposed);
    QFETCH(bool, taken);
    WindowFixture f;
    f.click("guideCrossButton");
    QTest::mouseMove(f.graph(), QPoint(100, 100));
    // The lines are shown first, so the final check proves a taken drop hides them.
    QVERIFY(f.window.guideLines().cursorShown());

    // An editor that sees its drag end in a move deletes the text it gave away.
    QWidget *target = f.child(qPrintable(frame));
    QMimeData data;
    data.setText(QStringLiteral("30"));
    // Shift asks for a move and Control for a copy, as over any drop target.
    const Qt::KeyboardModifiers keys =
        proposed == Qt::MoveAction ? Qt::ShiftModifier : Qt::ControlModifier;
    QDragEnterEvent enter(QPoint(10, 10), offered, &data, Qt::LeftButton, keys);
    // Checks that the modifiers yield the intended proposed action before the event reaches the
    // frame.
    QCOMPARE(enter.proposedAction(), proposed);
    QApplication::sendEvent(target, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    // A refused drag leaves the lines in place, and no drop is sent.
    if (!taken) {
        QVERIFY(f.window.guideLines().cursorShown());
        return;
    }
    // The frame takes the drag as a copy even when a move was proposed.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(10, 10), offered, &data, Qt::LeftButton, keys);
    QCOMPARE(drop.proposedAction(), proposed);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QVERIFY(!f.window.guideLines().cursorShown());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestGuideLines::enteringAnyControlHides_data()
{
    QTest::addColumn<bool>("practising");
    QTest::newRow("at rest") << false;
    // The answer boxes, their marks and 答え over the values, and the disabled controls.
    QTest::newRow("practising") << true;
}

void TestGuideLines::enteringAnyControlHides()
{
    // The pointer goes from the drawing area straight onto each control outside it, at a
    // place where that control itself is under the pointer: the guide lines go, whichever
    // control it is, the ones made after the window's table included.
    QFETCH(bool, practising);
    WindowFixture f;
    f.click("guideCrossButton");
    // Practice opens a question, bringing up the answer controls checked at the end.
    if (practising) {
        f.window.commands()->action(Commands::Id::Practice)->trigger();
        QVERIFY(f.window.practice()->questionOpen());
    }
    QStringList entered;
    int turn = 0;
    // findChildren visits every descendant present now, including controls nested in frames; the
    // drawing area and its contents are skipped, since moving there shows the lines.
    for (QWidget *control : f.window.findChildren<QWidget *>()) {
        if (!control->isVisible() || control == f.graph() || f.graph()->isAncestorOf(control))
            continue;
        QPoint at;
        // The centre is tried first, then two corners; the first place where childAt returns the
        // control itself is used, and a control covered at all three is skipped.
        for (const QPoint &place : {control->rect().center(), QPoint(2, 2),
                                    control->rect().bottomRight() - QPoint(2, 2)}) {
            if (f.window.childAt(control->mapTo(&f.window, place)) == control) {
                at = place;
                break;
            }
        }
        if (at.isNull())
            continue;
        // Unnamed controls are reported by class name, so several can share one entry.
        const QString name = control->objectName().isEmpty()
                                 ? QString::fromLatin1(control->metaObject()->className())
                                 : control->objectName();
        // Alternating between two places makes every turn a real move that shows the lines again,
        // whatever the last turn left.
        QTest::mouseMove(f.graph(), ++turn % 2 ? QPoint(100, 100) : QPoint(200, 101));
        QVERIFY2(f.window.guideLines().cursorShown(), qPrintable(name));
        QTest::mouseMove(control, at);
        QVERIFY2(!f.window.guideLines().cursorShown(), qPrintable(name));
        entered << name;
    }
    // The loop silently skips controls it cannot reach, so these named ones are checked to have
    // been entered and tested.
    for (const char *name : {"arrangeButton", "practiceButton", "labelsButton", "graphButton",
                             "quitButton", "playButton", "sineButton", "guideNoneButton",
                             "showHideButton", "resetButton", "angleScrollBar", "hintLabel",
                             "functionNameLabel"})
        QVERIFY2(entered.contains(QLatin1String(name)), name);
    // The answer controls exist only while a question is open.
    if (practising) {
        for (const char *name : {"sineAnswer", "cosineAnswer", "tangentAnswer", "answerButton"})
            QVERIFY2(entered.contains(QLatin1String(name)), name);
    }
}

// QTEST_MAIN supplies main with an application object; the moc file is included because
// TestGuideLines is declared in this source.
QTEST_MAIN(TestGuideLines)
#include "tst_guide_lines.moc"
