/*
 * Checks the guide lines that follow the pointer in the drawing area. Each test first parks the
 * pointer on an empty spot of the function frame and waits until no lines show. It then sets a
 * mode with a mode button or with right clicks, moves into the area and checks the lines that mode
 * draws. The mode indexes used here are 0 normal, 1 cross, 2 vertical and 3 horizontal.
 */
#include "journey.h"

#include <QTest>

using namespace Layout;
using Screenshot::Function;

// The guide lines through the pointer: the mode buttons, the right-click cycle, and the moves
// that take them away.
class GuideJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // An empty part of the function buttons' frame.
    static QPoint frameSpot() { return pixels(kFunctionFrame).topLeft() + QPoint(142, 50); }

    // Places from frameSpot are in window pixels, so onScreen turns them into desktop coordinates
    // before the real pointer moves.
    void hideGuides()
    {
        m_desktop.moveTo(onScreen(frameSpot()));
        E2E_EXPECT(waitFor(areaRect(), noGuides));
    }

    // The mode is an index into kModeButton, clicked inside the guide mode group's frame.
    void chooseMode(int mode) { click(inFrame(kGuideModeGroup, kModeButton[mode])); }

private slots:
    void modeButtons_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("cross 十字線") << 1 << true << true << QPoint(100, 300);
        QTest::newRow("vertical 垂直線") << 2 << false << true << QPoint(260, 120);
        QTest::newRow("horizontal 水平線") << 3 << true << false << QPoint(120, 90);
        QTest::newRow("normal 通常") << 0 << false << false << QPoint(300, 330);
    }

    void modeButtons()
    {
        QFETCH(int, mode);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        QFETCH(QPoint, pointer);
        hideGuides();
        // When the lines could not be hidden, the test stops here so that later checks do not read
        // lines left over from an earlier test.
        if (QTest::currentTestFailed())
            return;
        chooseMode(mode);
        moveToArea(pointer);
        // Where no lines are wanted, settled checks the picture once it has stopped changing, so
        // lines that appear late still count as a failure.
        if (horizontal || vertical)
            E2E_EXPECT(waitFor(areaRect(), showsGuides(pointer, horizontal, vertical)));
        else
            E2E_EXPECT(settled(areaRect(), noGuides));
    }

    void movesAway_data()
    {
        QTest::addColumn<QPoint>("place");
        // Every place is in window pixels and is turned into screen coordinates by movesAway.
        QTest::newRow("angle frame") << pixels(kAngleFrame).topLeft() + QPoint(10, 60);
        QTest::newRow("values frame") << pixels(kValueFrame).topLeft() + QPoint(10, 90);
        QTest::newRow("function frame") << frameSpot();
        QTest::newRow("mode frame") << pixels(kGuideModeGroup).topLeft() + QPoint(70, 50);
        QTest::newRow("quit button") << pixels(kQuitButton).center();
        QTest::newRow("window") << QPoint(8, 200);
        // Straight onto a button, whether inside a frame or above the area.
        QTest::newRow("sin button") << inFrame(kFunctionFrame, kSineButton).center();
        QTest::newRow("arrange button") << pixels(kArrangeButton).center();
        QTest::newRow("labels button") << pixels(kLabelsButton).center();
        QTest::newRow("practice button") << pixels(kPracticeButton).center();
        QTest::newRow("worksheet button") << pixels(kWorksheetButton).center();
    }

    void movesAway()
    {
        QFETCH(QPoint, place);
        // A fixed point in the area; mode 1 is the cross, so both lines must show there before the
        // pointer leaves.
        const QPoint pointer(150, 160);
        hideGuides();
        if (QTest::currentTestFailed())
            return;
        chooseMode(1);
        moveToArea(pointer);
        E2E_EXPECT(waitFor(areaRect(), showsGuides(pointer, true, true)));
        m_desktop.moveTo(onScreen(place));
        E2E_EXPECT(waitFor(areaRect(), noGuides));
    }

    void rightClickCycle()
    {
        hideGuides();
        if (QTest::currentTestFailed())
            return;
        chooseMode(0);
        QPoint at(60, 60);
        moveToArea(at);
        E2E_EXPECT(settled(areaRect(), noGuides));

        // Each right click takes the lines away and moves on to the next mode; the next move
        // shows that mode's lines.
        const struct {
            const char *mode;
            bool horizontal;
            bool vertical;
            QPoint next;
        } steps[] = {
            {"cross", true, true, QPoint(100, 300)},
            {"vertical", false, true, QPoint(260, 120)},
            {"horizontal", true, false, QPoint(120, 90)},
            {"normal", false, false, QPoint(300, 330)},
            {"cross again", true, true, QPoint(330, 60)},
        };
        // The test starts in normal mode with the pointer at (60, 60). The first right click gives
        // the cross, and the move to (100, 300) shows both lines. The fifth click, made from
        // normal, comes round to the cross again. `at` carries each step's point forward, so every
        // right click lands where the pointer already rests.
        for (const auto &step : steps) {
            const QString context = QStringLiteral("right click at (%1, %2), then to %3: ")
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(QString::fromLatin1(step.mode));
            // Button 3 is the right mouse button.
            m_desktop.click(areaOnScreen(at), 3);
            QString problems = waitFor(areaRect(), noGuides);
            // QVERIFY2 with the step's context names the click that failed; it stops at the first
            // failing step.
            QVERIFY2(problems.isEmpty(), qPrintable(context + problems));
            at = step.next;
            moveToArea(at);
            if (step.horizontal || step.vertical)
                problems = waitFor(areaRect(), showsGuides(at, step.horizontal, step.vertical));
            else
                problems = settled(areaRect(), noGuides);
            QVERIFY2(problems.isEmpty(), qPrintable(context + problems));
        }
    }
};

E2E_JOURNEY("guide_lines", GuideJourney);

#include "guide_lines.moc"
