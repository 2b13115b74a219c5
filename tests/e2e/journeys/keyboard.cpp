#include "journey.h"

#include <QTest>

using namespace Layout;
using Screenshot::Function;

// A whole lesson from the keyboard alone: no click anywhere. The controls are reached with
// Tab in the window's order (quit, angle box, drawing area, the chosen function, reset, the
// chosen mode, scroll bar, show/hide, graph, play, labels, and on to プリント作成), the other buttons of a group with the arrows.
class KeyboardJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    void keys(const QStringList &names) { m_desktop.keys(names); }

    // The frame round the drawing area that has the keyboard: dark pixels in the grey margin
    // two pixels outside each side.
    QStringList focusFrameProblems(bool wanted) const
    {
        const QRect area = areaRect();
        const QImage margin = grab(area.adjusted(-2, -2, 2, 2));
        int dark = 0;
        for (int y = 0; y < margin.height(); ++y) {
            for (const int x : {0, margin.width() - 1})
                dark += qGray(margin.pixel(x, y)) < 64;
        }
        for (int x = 0; x < margin.width(); ++x) {
            for (const int y : {0, margin.height() - 1})
                dark += qGray(margin.pixel(x, y)) < 64;
        }
        const int ring = 2 * (margin.width() + margin.height());
        // Allow for the corners being counted twice and a few pixels of slack.
        if (wanted ? dark >= ring - 8 : dark == 0)
            return {};
        return {QStringLiteral("%1 dark pixels of %2 round the drawing area, %3 wanted")
                    .arg(dark)
                    .arg(ring)
                    .arg(QLatin1String(wanted ? "all" : "none"))};
    }

    QImage m_crossButtonBefore;
    QImage m_noneButtonBefore;

private slots:
    void startsWithTheQuitButton()
    {
        // The desktop gives the new window the keyboard, as a window manager would; the
        // pointer rests over the window's empty margin, where it changes nothing.
        m_desktop.moveTo(onScreen(QPoint(4, pixels(kWindow).height() - 4)));
        if (m_desktop.focusedWindow() != m_windowId)
            m_desktop.run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_windowId});
        awaitFocus(m_windowId);
        QCOMPARE(m_desktop.focusedWindow(), m_windowId);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        m_crossButtonBefore = grab(inFrame(kGuideModeGroup, kModeButton[1]));
        m_noneButtonBefore = grab(inFrame(kGuideModeGroup, kModeButton[0]));
        // The quit button's focus is shown from the start: the style's focus rectangle makes
        // it differ from the same button without the keyboard, seen after a Tab.
        const QImage focused = grab(pixels(kQuitButton));
        keys({QStringLiteral("Tab")});
        const QString left = waitFor(pixels(kQuitButton), [&](const QImage &now) {
            return now != focused ? QStringList() : QStringList{QStringLiteral("unchanged")};
        });
        QVERIFY2(left.isEmpty(), "the quit button looks the same with and without the keyboard");
    }

    void typeThirty()
    {
        // The Tab went to the angle box.
        m_desktop.replaceText(QStringLiteral("30"));
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 30)));
        E2E_EXPECT(settled(areaRect(), [this](const QImage &) { return focusFrameProblems(false); }));
    }

    void turnToFortyFiveOnTheDrawingArea()
    {
        keys({QStringLiteral("Tab")});
        E2E_EXPECT(waitFor(areaRect(), [this](const QImage &) { return focusFrameProblems(true); }));
        // Page Up is 15 degrees; then one back and one on with the arrows.
        keys({QStringLiteral("Page_Up"), QStringLiteral("Left"), QStringLiteral("Right")});
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 45)));
    }

    void switchToCosine()
    {
        // The function buttons are one group: Tab reaches the chosen one, an arrow chooses
        // the next.
        keys({QStringLiteral("Tab"), QStringLiteral("Down")});
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Cosine, 45)));
        E2E_EXPECT(waitFor(areaRect(), [this](const QImage &) { return focusFrameProblems(false); }));
    }

    void changeTheGuideLineMode()
    {
        // Back from the chosen function to the drawing area, where Shift+F10 does what a right
        // click does.
        keys({QStringLiteral("shift+Tab")});
        E2E_EXPECT(waitFor(areaRect(), [this](const QImage &) { return focusFrameProblems(true); }));
        keys({QStringLiteral("shift+F10")});
        // The cross is now the mode in force, and its button shows it; normal's does not.
        const auto changed = [](const QImage &before) {
            return [before](const QImage &now) {
                return now != before ? QStringList() : QStringList{QStringLiteral("unchanged")};
            };
        };
        E2E_EXPECT(waitFor(inFrame(kGuideModeGroup, kModeButton[1]), changed(m_crossButtonBefore)));
        E2E_EXPECT(waitFor(inFrame(kGuideModeGroup, kModeButton[0]), changed(m_noneButtonBefore)));
        E2E_EXPECT(settled(areaRect(), showsConstruction(Function::Cosine, 45)));
    }

    void unlockWithThePassword()
    {
        // From the drawing area back past the angle box, the quit button, プリント作成, 図, the
        // practice button, 並べる, the labels button, the play button and the graph button to
        // show/hide.
        keys(QStringList(10, QStringLiteral("shift+Tab")) << QStringLiteral("space"));
        QVERIFY2(waitForWindow(kPasswordCaption, true), "the password dialog did not open");
        const TopLevel dialog = *findWindow(kPasswordCaption);
        awaitFocus(dialog.id);
        m_desktop.type(QStringLiteral("3.162"));
        // Enter answers nothing by itself: the dialog stays.
        keys({QStringLiteral("Return")});
        E2E_EXPECT(settled(kValuesFrame, labelsBlank));
        QVERIFY2(findWindow(kPasswordCaption), "Enter closed the password dialog");
        keys({QStringLiteral("Tab"), QStringLiteral("space")});
        QVERIFY2(waitForWindow(kPasswordCaption, false), "the password dialog stayed open");
        E2E_EXPECT(waitFor(kValuesFrame, labelsShowDigits));
    }

    void hideTheValues()
    {
        // The show/hide button kept the window's keyboard.
        keys({QStringLiteral("space")});
        E2E_EXPECT(waitFor(kValuesFrame, labelsBlank));
        QVERIFY2(!findWindow(kPasswordCaption), "the password dialog opened");
    }

    void quitWithTheConfirmation()
    {
        // After show/hide, the graph button, the play button, the labels button, 並べる, the
        // practice button, 図 and プリント作成, Tab comes round to the quit button.
        keys(QStringList(8, QStringLiteral("Tab")) << QStringLiteral("space"));
        QVERIFY2(waitForWindow(kQuitCaption, true), "no quit box");
        const TopLevel box = *findWindow(kQuitCaption);
        awaitFocus(box.id);
        keys({QStringLiteral("y")});
        QVERIFY2(m_program.waitForExit(5000), "the program did not end on Yes");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
    }
};

E2E_JOURNEY("keyboard", KeyboardJourney);

#include "keyboard.moc"
