// The journeys through the program, each run against a program of its own.

#include "journey.h"

#include <QFile>
#include <QTest>
#include <QThread>

#include <cmath>
#include <numbers>

using namespace Layout;
using Picture::Function;

namespace {

const QString kMainCaption = QStringLiteral("Amberlin");
const QString kPasswordCaption = QStringLiteral("パスワードの入力");
const QString kQuitCaption = QStringLiteral("終了の確認");

// The frame of the values, in the window's pixels; the labels' places are relative to it.
const QRect kValuesFrame = pixels(kValueFrame);

// Bold digits leave a good many pixels of the full text colour; a stray pixel or two is not text.
constexpr int kLeastInk = 8;

Journey::Check showsConstruction(Function function, int angle)
{
    return [=](const QImage &area) { return Picture::constructionProblems(area, function, angle); };
}

Journey::Check showsGuides(QPoint pointer, bool horizontal, bool vertical)
{
    return [=](const QImage &area) {
        return Picture::guideProblems(area, pointer, horizontal, vertical);
    };
}

QStringList noGuides(const QImage &area)
{
    const int green = Picture::Area(area).count(Picture::kGuide);
    if (green == 0)
        return {};
    return {QStringLiteral("%1 pixels of the guide colour %2 remain")
                .arg(green)
                .arg(Picture::describe(Picture::kGuide))};
}

struct ValueLabel {
    const char *name;
    Twips place;
};
const ValueLabel kValueLabels[] = {
    {"sin label", kSineValue},
    {"cos label", kCosineValue},
    {"tan label", kTangentValue},
};

// Both read a screenshot of the values frame.
QStringList labelsBlank(const QImage &frame)
{
    QStringList problems;
    for (const ValueLabel &label : kValueLabels)
        problems << Picture::plainProblems(frame.copy(pixels(label.place)), Picture::kBlack,
                                           QString::fromLatin1(label.name));
    return problems;
}

QStringList labelsShowDigits(const QImage &frame)
{
    QStringList problems;
    for (const ValueLabel &label : kValueLabels) {
        const Picture::Ink ink = Picture::inkOf(frame.copy(pixels(label.place)), Picture::kGreen);
        if (ink.pixels < kLeastInk)
            problems << QStringLiteral("%1 has %2 pixels of %3, no digits")
                            .arg(QString::fromLatin1(label.name))
                            .arg(ink.pixels)
                            .arg(Picture::describe(Picture::kGreen));
    }
    return problems;
}

} // namespace

// Start-up and every way of changing the angle.
class AngleJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    Picture::Ink angleInk() const
    {
        return Picture::inkOf(grab(inFrame(kAngleFrame, kAngleBox)), Picture::kYellow);
    }

    int m_zeroWidth = 0;

private slots:
    void startUp()
    {
        // The sine picture at 0 degrees: the arm along the positive x axis.
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));

        const QImage box = grab(inFrame(kAngleFrame, kAngleBox));
        const Picture::Ink yellow = Picture::inkOf(box, Picture::kYellow);
        QVERIFY2(yellow.pixels >= kLeastInk,
                 qPrintable(QStringLiteral("the angle box has %1 yellow pixels").arg(yellow.pixels)));
        const Picture::Ink black = Picture::inkOf(box, Picture::kBlack);
        QVERIFY2(black.pixels > box.width() * box.height() / 2,
                 qPrintable(QStringLiteral("the angle box is not black: %1 of %2 pixels")
                                .arg(black.pixels)
                                .arg(box.width() * box.height())));
        m_zeroWidth = yellow.width;

        // The values are hidden: their labels are plain black.
        E2E_EXPECT(labelsBlank(grab(kValuesFrame)).join(QLatin1Char('\n')));
    }

    void scrollBarArrows()
    {
        // From start-up, where the thumb is at 0. Each arrow moves the thumb one step; the
        // angle is the thumb's value turned round, so the upper arrow adds a degree.
        const QRect bar = inFrame(kAngleFrame, kScrollBar);
        const QRect up(bar.left(), bar.top(), bar.width(), 8);
        const QRect down(bar.left(), bar.bottom() - 7, bar.width(), 8);
        struct Step {
            const char *arrow;
            QRect place;
            int angle;
        };
        const Step steps[] = {
            {"up", up, 1}, {"up", up, 2}, {"down", down, 1}, {"down", down, 0}, {"down", down, -1},
        };
        for (const Step &step : steps) {
            click(step.place);
            const QString problems = waitFor(areaRect(), showsConstruction(Function::Sine, step.angle));
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QStringLiteral("after the %1 arrow, expecting %2 degrees: %3")
                                    .arg(QString::fromLatin1(step.arrow))
                                    .arg(step.angle)
                                    .arg(problems)));
        }
    }

    void typedAngle_data()
    {
        QTest::addColumn<int>("angle");
        for (const int angle : {30, -60, 135, 200})
            QTest::addRow("%d", angle) << angle;
    }

    void typedAngle()
    {
        QFETCH(int, angle);
        typeAngle(angle);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, angle)));
        // The box keeps the typed text, wider than the single 0 of start-up.
        const Picture::Ink ink = angleInk();
        QVERIFY2(ink.width > m_zeroWidth,
                 qPrintable(QStringLiteral("yellow text %1 px wide, the start-up 0 was %2 px")
                                .arg(ink.width)
                                .arg(m_zeroWidth)));
    }

    void radiansTyped()
    {
        // Small text is smoothed: its ink is every pixel much darker than the frame's grey.
        const auto radianInk = [this] {
            return Picture::inkWhere(grab(inFrame(kAngleFrame, kRadianLabel)),
                                     [](QRgb p) { return qGray(p) < 96; });
        };
        typeAngle(0);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        const Picture::Ink zero = radianInk();
        QVERIFY2(zero.pixels >= kLeastInk, "no \"= 0 rad\" under the angle box");

        // Typed through the keyboard. xdotool types π by binding a spare key to it for a
        // moment; a program that reads the new key map late misses the π and reads "/6" as 0,
        // so the typing is tried again, a few times at most.
        QString problems;
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(inFrame(kAngleFrame, kAngleBox));
            m_desktop.keys({QStringLiteral("ctrl+a")});
            m_desktop.type(QStringLiteral("π/6"));
            m_desktop.keys({QStringLiteral("Return")});
            problems = waitFor(areaRect(), showsConstruction(Function::Sine, 30), 2000);
            if (problems.isEmpty())
                break;
        }
        E2E_EXPECT(problems);
        // "= π/6 rad" is wider than "= 0 rad", and ends at the same right edge.
        const Picture::Ink sixth = radianInk();
        QVERIFY2(sixth.width > zero.width,
                 qPrintable(QStringLiteral("the radian label is %1 px wide at 30 degrees, %2 px at 0")
                                .arg(sixth.width)
                                .arg(zero.width)));
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("to");
        QTest::newRow("up from 30") << 30 << QStringList{QStringLiteral("Up")} << 31;
        QTest::newRow("down from 30") << 30 << QStringList{QStringLiteral("Down")} << 29;
        QTest::newRow("three down from 1")
            << 1 << QStringList(3, QStringLiteral("Down")) << -2;
        QTest::newRow("two up from -1") << -1 << QStringList(2, QStringLiteral("Up")) << 1;
    }

    void arrowKeys()
    {
        QFETCH(int, from);
        QFETCH(QStringList, keys);
        QFETCH(int, to);
        typeAngle(from);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, from)));
        // The angle box keeps the keyboard after the typing.
        m_desktop.keys(keys);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, to)));
        QVERIFY2(angleInk().pixels > 0, "no yellow text in the angle box");
    }

    void resetButton()
    {
        typeAngle(45);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 45)));
        const int typedWidth = angleInk().width;

        click(inFrame(kAngleFrame, kResetButton));
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        // The box shows the single 0 again.
        const Picture::Ink ink = angleInk();
        QVERIFY2(ink.pixels > 0 && ink.width < typedWidth,
                 qPrintable(QStringLiteral("yellow text %1 px wide (%2 pixels), \"45\" was %3 px")
                                .arg(ink.width)
                                .arg(ink.pixels)
                                .arg(typedWidth)));
    }
};

// The three function buttons, each at angles in different quarters.
class FunctionJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private slots:
    void functionPicture_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("angle");
        const struct {
            Function function;
            int angle;
        } rows[] = {
            {Function::Sine, 30},      {Function::Cosine, 30},   {Function::Cosine, 120},
            {Function::Cosine, -150},  {Function::Tangent, 30},  {Function::Tangent, 135},
            {Function::Tangent, 90},   {Function::Tangent, -60}, {Function::Tangent, 270},
            {Function::Sine, 225},
        };
        for (const auto &row : rows) {
            QTest::addRow("%s %d", qPrintable(Picture::name(row.function)), row.angle)
                << int(row.function) << row.angle;
        }
    }

    void functionPicture()
    {
        QFETCH(int, function);
        QFETCH(int, angle);
        choose(Function(function));
        typeAngle(angle);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function(function), angle)));
    }
};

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

    void hideGuides()
    {
        m_desktop.moveTo(onScreen(frameSpot()));
        E2E_EXPECT(waitFor(areaRect(), noGuides));
    }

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
        if (QTest::currentTestFailed())
            return;
        chooseMode(mode);
        moveToArea(pointer);
        if (horizontal || vertical)
            E2E_EXPECT(waitFor(areaRect(), showsGuides(pointer, horizontal, vertical)));
        else
            E2E_EXPECT(settled(areaRect(), noGuides));
    }

    void movesAway_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("hides");
        QTest::newRow("angle frame") << pixels(kAngleFrame).topLeft() + QPoint(10, 60) << true;
        QTest::newRow("values frame") << pixels(kValueFrame).topLeft() + QPoint(10, 90) << true;
        QTest::newRow("function frame") << frameSpot() << true;
        QTest::newRow("mode frame") << pixels(kGuideModeGroup).topLeft() + QPoint(70, 50) << true;
        QTest::newRow("quit button") << pixels(kQuitButton).center() << true;
        QTest::newRow("window") << QPoint(8, 200) << true;
        // A button inside a frame keeps the move to itself.
        QTest::newRow("sin button") << inFrame(kFunctionFrame, kSineButton).center() << false;
    }

    void movesAway()
    {
        QFETCH(QPoint, place);
        QFETCH(bool, hides);
        const QPoint pointer(150, 160);
        hideGuides();
        if (QTest::currentTestFailed())
            return;
        chooseMode(1);
        moveToArea(pointer);
        E2E_EXPECT(waitFor(areaRect(), showsGuides(pointer, true, true)));
        m_desktop.moveTo(onScreen(place));
        if (hides)
            E2E_EXPECT(waitFor(areaRect(), noGuides));
        else
            E2E_EXPECT(settled(areaRect(), showsGuides(pointer, true, true)));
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
        for (const auto &step : steps) {
            const QString context = QStringLiteral("right click at (%1, %2), then to %3: ")
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(QString::fromLatin1(step.mode));
            m_desktop.click(areaOnScreen(at), 3);
            QString problems = waitFor(areaRect(), noGuides);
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

// The values behind the password, then the way out.
class ReadoutJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // Opens the dialog with the show/hide button.
    std::optional<TopLevel> openPasswordDialog()
    {
        click(inFrame(kValueFrame, kShowHideButton));
        if (!waitForWindow(kPasswordCaption, true))
            return std::nullopt;
        return findWindow(kPasswordCaption);
    }

    void enterPassword(const TopLevel &dialog, const QString &password)
    {
        const QPoint corner = dialog.geometry.topLeft();
        m_desktop.click(corner + pixels(kPasswordBox).center());
        awaitFocus(dialog.id);
        if (!password.isEmpty())
            m_desktop.type(password);
        m_desktop.click(corner + pixels(kPasswordOk).center());
    }

    void openQuitBox()
    {
        click(pixels(kQuitButton));
        QVERIFY2(waitForWindow(kQuitCaption, true),
                 qPrintable(QStringLiteral("no box captioned %1").arg(kQuitCaption)));
        // The keys go to the box, which takes the keyboard as it shows; with no window
        // manager it is the pointer that decides if it does not.
        const TopLevel box = *findWindow(kQuitCaption);
        m_desktop.moveTo(box.geometry.topLeft() + QPoint(8, 8));
        awaitFocus(box.id);
    }

private slots:
    void wrongPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("near miss") << QStringLiteral("3.161");
        QTest::newRow("too short") << QStringLiteral("3.16");
        QTest::newRow("too long") << QStringLiteral("3.1620");
        QTest::newRow("empty") << QString();
    }

    void wrongPassword()
    {
        QFETCH(QString, password);
        E2E_EXPECT(settled(kValuesFrame, labelsBlank));
        const std::optional<TopLevel> dialog = openPasswordDialog();
        QVERIFY2(dialog, "the password dialog did not open");
        enterPassword(*dialog, password);
        QVERIFY2(waitForWindow(kPasswordCaption, false), "the password dialog stayed open");
        E2E_EXPECT(settled(kValuesFrame, labelsBlank));
    }

    void rightPassword()
    {
        const std::optional<TopLevel> dialog = openPasswordDialog();
        QVERIFY2(dialog, "the password dialog did not open");
        enterPassword(*dialog, QStringLiteral("3.162"));
        QVERIFY2(waitForWindow(kPasswordCaption, false), "the password dialog stayed open");
        E2E_EXPECT(waitFor(kValuesFrame, labelsShowDigits));
    }

    void showHideEmpties()
    {
        E2E_EXPECT(waitFor(kValuesFrame, labelsShowDigits, 1000));
        click(inFrame(kValueFrame, kShowHideButton));
        // At once, and without asking for the password.
        E2E_EXPECT(waitFor(kValuesFrame, labelsBlank, 1000));
        E2E_EXPECT(settled(kValuesFrame, labelsBlank));
        QVERIFY2(!findWindow(kPasswordCaption), "the password dialog opened");
    }

    void quitNo()
    {
        openQuitBox();
        if (QTest::currentTestFailed())
            return;
        m_desktop.keys({QStringLiteral("n")});
        QVERIFY2(waitForWindow(kQuitCaption, false), "the quit box stayed open");
        E2E_EXPECT(settled(areaRect(), showsConstruction(Function::Sine, 0)));
        QVERIFY2(m_program.running(), "the program ended on No");
        QVERIFY2(findWindow(kMainCaption), "the main window went on No");
    }

    void quitYes()
    {
        openQuitBox();
        if (QTest::currentTestFailed())
            return;
        m_desktop.keys({QStringLiteral("y")});
        QVERIFY2(m_program.waitForExit(5000), "the program did not end on Yes");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
    }
};

// The graph window, opened with its button, following the angle typed in the main window.
class GraphJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // The height of the curve's red point in the graph window: the mean row of the red pixels
    // in the window's right half, where the curve is (the circle and its arm are on the left).
    std::optional<double> curvePointRow(const TopLevel &graph) const
    {
        const QImage shot = m_desktop.grab(graph.geometry);
        double rows = 0;
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = shot.width() / 2; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                if (qRed(p) > 220 && qGreen(p) < 40 && qBlue(p) < 40) {
                    rows += y;
                    ++count;
                }
            }
        }
        if (count < 4)
            return std::nullopt;
        return rows / count;
    }

    std::optional<double> waitForPoint(const TopLevel &graph,
                                       const std::function<bool(double)> &wanted) const
    {
        std::optional<double> row;
        for (int tries = 0; tries < 50; ++tries) {
            row = curvePointRow(graph);
            if (row && wanted(*row))
                return row;
            QTest::qWait(100);
        }
        return row;
    }

private slots:
    void opensWithItsButtonAndFollows()
    {
        const QString caption = QStringLiteral("三角関数のグラフ");
        click(pixels(kGraphButton));
        QVERIFY2(waitForWindow(caption, true), "no window 「三角関数のグラフ」 after the button");
        const TopLevel graph = *findWindow(caption);
        QVERIFY2(graph.geometry.width() >= 600, "the graph window is smaller than its default");
        const std::optional<double> atZero = waitForPoint(graph, [](double) { return true; });
        QVERIFY2(atZero, "no red point on the curve at 0 degrees");

        // Typed in the main window, then Ctrl+G there brings the graph forward again.
        typeAngle(90);
        E2E_EXPECT(waitFor(areaRect(), [](const QImage &area) {
            return Picture::constructionProblems(area, Function::Sine, 90);
        }));
        m_desktop.keys({QStringLiteral("ctrl+g")});
        const double rise = graph.geometry.height() / 6.0;
        const std::optional<double> atRight =
            waitForPoint(graph, [&](double row) { return row < *atZero - rise; });
        QVERIFY2(atRight && *atRight < *atZero - rise,
                 qPrintable(QStringLiteral("the red point stands at row %1 at 90 degrees, %2 at 0")
                                .arg(atRight ? *atRight : -1)
                                .arg(*atZero)));
    }
};

// A whole lesson from the keyboard alone: no click anywhere. The controls are reached with
// Tab in the window's order (quit, angle box, drawing area, the chosen function, reset, the
// chosen mode, scroll bar, show/hide, graph), the other buttons of a group with the arrows.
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
        keys({QStringLiteral("ctrl+a")});
        m_desktop.type(QStringLiteral("30"));
        keys({QStringLiteral("Return")});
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
        // From the drawing area back past the angle box, the quit button, the play button and
        // the graph button to show/hide.
        keys({QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"),
              QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("space")});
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
        // After show/hide, the graph button and the play button, Tab comes round to the quit
        // button.
        keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
              QStringLiteral("space")});
        QVERIFY2(waitForWindow(kQuitCaption, true), "no quit box");
        const TopLevel box = *findWindow(kQuitCaption);
        awaitFocus(box.id);
        keys({QStringLiteral("y")});
        QVERIFY2(m_program.waitForExit(5000), "the program did not end on Yes");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
    }
};

// The window grown by dragging its size and by the keys: the contents grow with it, in the
// middle of the window's grey, and the picture stays right at every size.
class ResizeJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // A place of the layout grown by the scale, each number to the nearest pixel (halves up),
    // then moved by the grey margin.
    static QRect grown(QRect place, double scale, QPoint margin = {})
    {
        const auto times = [scale](int n) { return int(std::floor(n * scale + 0.5)); };
        return QRect(times(place.x()), times(place.y()), times(place.width()),
                     times(place.height()))
            .translated(margin);
    }

    // Resizes the window as a window manager would and waits until the server has it so.
    void resizeTo(QSize size)
    {
        m_desktop.run({QStringLiteral("windowsize"), m_windowId, QString::number(size.width()),
                       QString::number(size.height())});
        QVERIFY2(waitForSize(size), qPrintable(QStringLiteral("the window did not become %1 x %2")
                                                   .arg(size.width())
                                                   .arg(size.height())));
    }

    bool waitForSize(QSize size)
    {
        for (int tries = 0; tries < 100; ++tries) {
            if (const std::optional<TopLevel> main = findWindow(kMainCaption)) {
                if (main->geometry.size() == size) {
                    m_window = main->geometry;
                    return true;
                }
            }
            QTest::qWait(40);
        }
        return false;
    }

    QString pictureAt(double scale, QPoint margin, Function function, int angle)
    {
        return waitFor(grown(areaRect(), scale, margin), [=](const QImage &area) {
            return Picture::constructionProblems(area, function, angle, scale);
        });
    }

    void typeGrownAngle(int angle, double scale, QPoint margin)
    {
        click(grown(inFrame(kAngleFrame, kAngleBox), scale, margin));
        awaitFocus(m_windowId);
        m_desktop.keys({QStringLiteral("ctrl+a")});
        m_desktop.type(QString::number(angle));
        m_desktop.keys({QStringLiteral("Return")});
    }

private slots:
    void grownByHalf()
    {
        // Out of the way of the screen's edges first: 885 x 728 does not fit below (169, 136)
        // on a screen 768 pixels high.
        m_desktop.run({QStringLiteral("windowmove"), m_windowId, QStringLiteral("0"),
                       QStringLiteral("0")});
        QTest::qWait(200);
        resizeTo(QSize(885, 728));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_window.topLeft(), QPoint(0, 0));
        // The sine at 0 on an area of 578 x 662 at (24, 48), drawn afresh for the new size.
        E2E_EXPECT(pictureAt(1.5, {}, Function::Sine, 0));
        typeGrownAngle(30, 1.5, {});
        E2E_EXPECT(pictureAt(1.5, {}, Function::Sine, 30));
        click(grown(inFrame(kFunctionFrame, kTangentButton), 1.5));
        typeGrownAngle(135, 1.5, {});
        E2E_EXPECT(pictureAt(1.5, {}, Function::Tangent, 135));
        // The arrow keys erase the old arm and draw the next at the grown size.
        m_desktop.keys({QStringLiteral("Up"), QStringLiteral("Up")});
        E2E_EXPECT(pictureAt(1.5, {}, Function::Tangent, 137));
    }

    void centredInGrey()
    {
        // Wider than the height allows: 1000 x 728 is still 1.5, with (1000 - 885) / 2 = 57.5
        // pixels of grey on each side, 58 on the left.
        resizeTo(QSize(1000, 728));
        if (QTest::currentTestFailed())
            return;
        const QPoint margin(58, 0);
        E2E_EXPECT(pictureAt(1.5, margin, Function::Tangent, 137));
        E2E_EXPECT(settled(QRect(0, 0, 58, 728), [](const QImage &strip) {
            return Picture::plainProblems(strip, Picture::kWindowGrey,
                                          QStringLiteral("the left margin"));
        }));
        E2E_EXPECT(settled(QRect(943, 0, 57, 728), [](const QImage &strip) {
            return Picture::plainProblems(strip, Picture::kWindowGrey,
                                          QStringLiteral("the right margin"));
        }));
        click(grown(inFrame(kFunctionFrame, kSineButton), 1.5, margin));
        E2E_EXPECT(pictureAt(1.5, margin, Function::Sine, 137));
    }

    void sizeKeys()
    {
        // Ctrl+0: the first size, and the picture as it always was.
        click(grown(inFrame(kFunctionFrame, kSineButton), 1.5, QPoint(58, 0)));
        awaitFocus(m_windowId);
        m_desktop.keys({QStringLiteral("ctrl+0")});
        QVERIFY2(waitForSize(QSize(590, 485)), "Ctrl+0 did not bring back 590 x 485");
        E2E_EXPECT(pictureAt(1.0, {}, Function::Sine, 137));
        // A quarter more: 737.5 x 606.25, to whole pixels.
        m_desktop.keys({QStringLiteral("ctrl+plus")});
        QVERIFY2(waitForSize(QSize(738, 606)), "Ctrl++ did not grow the window to 738 x 606");
        E2E_EXPECT(pictureAt(1.25, {}, Function::Sine, 137));
        m_desktop.keys({QStringLiteral("ctrl+equal")});
        QVERIFY2(waitForSize(QSize(885, 728)), "Ctrl+= did not grow the window to 885 x 728");
        E2E_EXPECT(pictureAt(1.5, {}, Function::Sine, 137));
        m_desktop.keys({QStringLiteral("ctrl+minus")});
        QVERIFY2(waitForSize(QSize(738, 606)), "Ctrl+- did not shrink the window to 738 x 606");
        E2E_EXPECT(pictureAt(1.25, {}, Function::Sine, 137));
    }
};

// The arm taken with the mouse and turned, and the angle turning by itself.
class HandJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // The sine arm is taken 2000 twips out and then led round 2800 twips out.
    static constexpr double kGrip = 2000;
    static constexpr double kRound = 2800;

    // The area's pixel in a direction, counter-clockwise from the x axis, at a distance in
    // twips from the origin at the area's centre.
    static QPoint toward(double degrees, double twips)
    {
        const double a = degrees * std::numbers::pi / 180;
        const QSizeF area = areaRect().size();
        return QPoint(qRound(area.width() / 2 + twips * std::cos(a) / kTwipsPerPixel),
                      qRound(area.height() / 2 - twips * std::sin(a) / kTwipsPerPixel));
    }

    // Takes the arm at `from` degrees, leads it round in steps of ten degrees to `to` and
    // lets it go.
    void dragRound(int from, int to)
    {
        moveToArea(toward(from, kGrip));
        QThread::msleep(kStepMs);
        m_desktop.run({QStringLiteral("mousedown"), QStringLiteral("1")});
        const int step = to > from ? 10 : -10;
        for (int at = from; at != to;) {
            at = std::abs(to - at) < 10 ? to : at + step;
            QThread::msleep(kStepMs);
            moveToArea(toward(at, kRound));
        }
        QThread::msleep(kStepMs);
        m_desktop.run({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    QImage angleBoxImage() const { return grab(inFrame(kAngleFrame, kAngleBox)); }

    // Where the pixels of a colour are. A control's frame may differ with the keyboard and
    // the pointer; its text does not.
    static QList<QPoint> pixelsOf(const QImage &image, QRgb colour)
    {
        QList<QPoint> found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    found << QPoint(x, y);
            }
        }
        return found;
    }
    // The digits of the angle box.
    static QList<QPoint> yellowPixels(const QImage &box) { return pixelsOf(box, Picture::kYellow); }
    // A button's caption: its dark pixels away from the edges, where the frame and the
    // focus mark are.
    static QList<QPoint> captionPixels(const QImage &button)
    {
        QList<QPoint> found;
        for (int y = 4; y < button.height() - 4; ++y) {
            for (int x = 4; x < button.width() - 4; ++x) {
                if (qGray(button.pixel(x, y)) < 128)
                    found << QPoint(x, y);
            }
        }
        return found;
    }

    // The angle box (its digits, as grabbed in `box`) shows a given angle, not negative: the
    // digits are those of the number typed into the box, read once the keyboard has gone back
    // to the area (no caret) by a click on the area away from the arm, which changes nothing.
    QString boxShows(const QImage &box, int angle, double awayFrom)
    {
        // Typed as the program writes an angle that is not negative: a blank in the sign's
        // place, which moves the digits by a fraction of a pixel.
        click(inFrame(kAngleFrame, kAngleBox));
        awaitFocus(m_windowId);
        m_desktop.keys({QStringLiteral("ctrl+a")});
        m_desktop.type(QLatin1Char(' ') + QString::number(angle));
        m_desktop.keys({QStringLiteral("Return")});
        click(QRect(areaRect().topLeft() + toward(awayFrom + 180, 1500), QSize(1, 1)));
        const QList<QPoint> digits = yellowPixels(box);
        if (digits.isEmpty())
            return QStringLiteral("no digits in the angle box");
        return waitFor(inFrame(kAngleFrame, kAngleBox), [&](const QImage &now) {
            return yellowPixels(now) == digits ? QStringList()
                              : QStringList(QStringLiteral("the box differs from %1 typed").arg(angle));
        });
    }

    // CPU time the program has used, in clock ticks: utime and stime of /proc/<pid>/stat.
    qint64 cpuTicks() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_program.pid()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = stat.readAll();
        // The name in parentheses may hold blanks: the fields are counted after its end.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // Fields 14 and 15 of the line are the 12th and 13th after the name.
        if (fields.size() < 13)
            return -1;
        return fields[11].toLongLong() + fields[12].toLongLong();
    }

    static constexpr int kStepMs = 25;

private slots:
    void dragFromZeroToSixty()
    {
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        dragRound(0, 60);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 60)));
        E2E_EXPECT(boxShows(angleBoxImage(), 60, 60));
    }

    void dragOverAWholeTurn()
    {
        typeAngle(300);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 300)));
        dragRound(300, 420);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 420)));
        // 420 and not 60: the box tells them apart.
        E2E_EXPECT(boxShows(angleBoxImage(), 420, 60));
    }

    void clickAwayChangesNothing()
    {
        typeAngle(30);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 30)));
        click(QRect(areaRect().topLeft() + toward(200, 1200), QSize(1, 1)));
        const QImage area = grab(areaRect());
        const QImage box = angleBoxImage();
        // Away from the arm, then on it without moving, then a drag begun away from it.
        click(QRect(areaRect().topLeft() + toward(135, kGrip), QSize(1, 1)));
        click(QRect(areaRect().topLeft() + toward(30, kGrip), QSize(1, 1)));
        moveToArea(toward(300, kGrip));
        m_desktop.run({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (const int at : {280, 260, 240}) {
            QThread::msleep(kStepMs);
            moveToArea(toward(at, kRound));
        }
        m_desktop.run({QStringLiteral("mouseup"), QStringLiteral("1")});
        E2E_EXPECT(settled(areaRect(), [&](const QImage &now) {
            return now == area ? QStringList() : QStringList(QStringLiteral("the picture changed"));
        }));
        QVERIFY2(angleBoxImage() == box, "the angle box changed");
    }

    void playForASecondAndStop()
    {
        typeAngle(0);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        // The pointer is kept off the button when it is read, so that it is not lit up.
        const QRect button = pixels(kPlayButton);
        const QPoint offButton = pixels(kWindow).bottomRight() - QPoint(4, 4);
        m_desktop.moveTo(onScreen(offButton));
        QThread::msleep(200);
        // The caption is read as its dark text: the button's frame shows the keyboard focus.
        const QList<QPoint> playCaption = captionPixels(grab(button));
        QVERIFY(!playCaption.isEmpty());
        click(button);
        m_desktop.moveTo(onScreen(offButton));
        QString changed = waitFor(button, [&](const QImage &now) {
            return captionPixels(now) != playCaption ? QStringList()
                                      : QStringList(QStringLiteral("the caption stays 回転"));
        });
        E2E_EXPECT(changed);
        QThread::msleep(1000);
        click(button);
        m_desktop.moveTo(onScreen(offButton));
        E2E_EXPECT(waitFor(button, [&](const QImage &now) {
            return captionPixels(now) == playCaption ? QStringList()
                                      : QStringList(QStringLiteral("the caption is not 回転 again"));
        }));

        // Still once stopped, at some angle on from 0 within the turn.
        QImage still;
        E2E_EXPECT(settled(areaRect(), [&](const QImage &now) {
            still = now;
            return QStringList();
        }));
        int reached = -1;
        for (int angle = 1; angle < 360 && reached < 0; ++angle) {
            if (Picture::constructionProblems(still, Function::Sine, angle).isEmpty())
                reached = angle;
        }
        QVERIFY2(reached > 0, "the picture shows no angle on from 0");
        QThread::msleep(300);
        QVERIFY2(grab(areaRect()) == still, "the picture moved after stopping");
    }

    void restUsesNoCpu()
    {
        // After the turning stopped: no timer, no repaint, no work at all.
        QThread::msleep(300);
        const qint64 before = cpuTicks();
        QVERIFY(before >= 0);
        QThread::msleep(1000);
        const qint64 after = cpuTicks();
        // The kernel counts in ticks of 10 ms; one may fall on a stray event of the server.
        QVERIFY2(after - before <= 1,
                 qPrintable(QStringLiteral("%1 ticks of CPU in a second at rest").arg(after - before)));
    }
};

std::unique_ptr<Journey> makeJourney(const Journey::Options &options)
{
    if (options.name == QLatin1String("hand"))
        return std::make_unique<HandJourney>(options);
    if (options.name == QLatin1String("graph"))
        return std::make_unique<GraphJourney>(options);
    if (options.name == QLatin1String("angle"))
        return std::make_unique<AngleJourney>(options);
    if (options.name == QLatin1String("functions"))
        return std::make_unique<FunctionJourney>(options);
    if (options.name == QLatin1String("guide_lines"))
        return std::make_unique<GuideJourney>(options);
    if (options.name == QLatin1String("readout_quit"))
        return std::make_unique<ReadoutJourney>(options);
    if (options.name == QLatin1String("keyboard"))
        return std::make_unique<KeyboardJourney>(options);
    if (options.name == QLatin1String("resize"))
        return std::make_unique<ResizeJourney>(options);
    return nullptr;
}

#include "journeys.moc"
