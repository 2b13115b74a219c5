/*
 * Drives the graph window's parameter rows through a WindowFixture's main window and checks what
 * each action leaves behind. The actions are key clicks on the slider and box, mouse clicks on the
 * sweep button, and text passed to WavePanel::enter. The checks cover the wave value in the
 * graph's options, the box text, the slider position and what accessibility reports. Sweeps read a
 * HandClock installed with Sweep::setClock, so each tick() sees a time the test chose and the
 * expected value can be worked out from it. Each *_data table feeds the test of the same name,
 * which fetches its columns per row.
 */
#include "lesson/lesson.h"
#include "plot/graph_geometry.h"
#include "plot/graph_header.h"
#include "plot/graph_window.h"
#include "plot/parameter_box.h"
#include "plot/parameter_row.h"
#include "plot/parameter_slider.h"
#include "plot/sweep.h"
#include "plot/wave_panel.h"
#include "support/window_fixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QAbstractButton>
#include <QToolButton>

#include <cmath>
#include <numbers>

namespace {

// Used both in the tables and in the checks, so a π-valued expectation such as π/12 is the same
// double the test then compares within 1e-12.
constexpr double kPi = std::numbers::pi;

// Keys by name, so that a table row reads as what the user presses.
Qt::Key keyNamed(const QString &name)
{
    if (name == QLatin1String("Up"))
        return Qt::Key_Up;
    if (name == QLatin1String("Down"))
        return Qt::Key_Down;
    if (name == QLatin1String("PageUp"))
        return Qt::Key_PageUp;
    if (name == QLatin1String("PageDown"))
        return Qt::Key_PageDown;
    if (name == QLatin1String("Home"))
        return Qt::Key_Home;
    // Any name not matched above, a misspelt one included, falls through to End, so a bad table
    // entry still presses a key instead of failing.
    return Qt::Key_End;
}

// A clock a test moves by hand.
struct HandClock {
    qint64 now = 0;
    // The returned function reads now through this on every call, so each later assignment to now
    // is what the sweep sees; the HandClock has to exist whenever the function is called.
    std::function<qint64()> reader()
    {
        return [this] { return now; };
    }
};

} // namespace

// The graph window's rows of a, b, c and d: a box and a slider showing one value, and 「▶」,
// which sweeps it back and forth, one row at a time, heard now and then.
class TestParameterRow : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and row: each test must have destroyed all its top-level
    // windows, which its local fixture and windows do by going out of scope.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void sliderKeysMoveTheWave_data();
    void sliderKeysMoveTheWave();
    void typedValuesMoveTheSlider_data();
    void typedValuesMoveTheSlider();
    void sweepFollowsTheClock_data();
    void sweepFollowsTheClock();
    void oneSweepAtATime();
    void spaceStartsAndStopsTheSweep();
    void aHandStopsTheSweep_data();
    void aHandStopsTheSweep();
    void sweepIsHeardSparingly();
    void controlsGrowWithTheWindow();
};

void TestParameterRow::sliderKeysMoveTheWave_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    const int a = int(Wave::Parameter::A);
    const int b = int(Wave::Parameter::B);
    const int c = int(Wave::Parameter::C);
    const int d = int(Wave::Parameter::D);
    // The rows expect a to start at 1 and step by tenths. Ten Downs pass 0.9 … 0.1 and land on
    // −0.1, not 0, and one Up from there gives 0.1, so a's slider passes over 0 both ways. Shown
    // negatives use the minus sign, not a hyphen.
    QTest::newRow("a a tenth up") << a << QStringList{"Up"} << 1.1 << "1.1";
    QTest::newRow("a passes over 0") << a << QStringList(10, "Down") << -0.1 << "−0.1";
    QTest::newRow("a back up over 0")
        << a << QStringList(10, "Down") + QStringList{"Up"} << 0.1 << "0.1";
    // b also starts at 1 here. A page moves to the next half in its direction, so from 1.1 PageUp
    // gives 1.5 and PageDown gives 1.0. Home reaches b's lower end, −5, and halves are shown as
    // fractions.
    QTest::newRow("b to a half by page") << b << QStringList{"PageDown"} << 0.5 << "1/2";
    QTest::newRow("b from a tenth up to the next half")
        << b << QStringList{"Up", "PageUp"} << 1.5 << "3/2";
    QTest::newRow("b from a tenth down to the half below")
        << b << QStringList{"Up", "PageDown"} << 1.0 << "1";
    // d starts at 0 and, unlike a, takes 0: Down then PageDown goes 0 → −0.1 → −0.5, and Up then
    // Down comes back to 0.
    QTest::newRow("d below 0 by page") << d << QStringList{"Down", "PageDown"} << -0.5 << "−1/2";
    QTest::newRow("d up to 0 by page") << d << QStringList{"Down", "PageUp"} << 0.0 << "0";
    QTest::newRow("b to its end") << b << QStringList{"Home"} << -5.0 << "−5";
    // c moves by π/12 per arrow and π/6 per page, its End is 2π, and the box writes these in terms
    // of π.
    QTest::newRow("c by π/12") << c << QStringList{"Up"} << kPi / 12 << "π/12";
    QTest::newRow("c by page to π/6") << c << QStringList{"PageUp"} << kPi / 6 << "π/6";
    QTest::newRow("c to its end") << c << QStringList{"End"} << 2 * kPi << "2π";
    QTest::newRow("d down five tenths") << d << QStringList(5, "Down") << -0.5 << "−1/2";
    QTest::newRow("d takes 0 again") << d << QStringList{"Up", "Down"} << 0.0 << "0";
}

void TestParameterRow::sliderKeysMoveTheWave()
{
    QFETCH(int, parameter);
    QFETCH(QStringList, keys);
    QFETCH(double, value);
    QFETCH(QString, shown);
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    ParameterRow *row = graph->wavePanel()->row(Wave::Parameter(parameter));
    for (const QString &key : keys)
        QTest::keyClick(row->slider(), keyNamed(key));
    // Compared within 1e-12 rather than exactly, since a value reached by steps, such as 1.1 or
    // π/12, need not be bit-equal to the table's literal.
    QVERIFY(std::abs(graph->options().wave.get(Wave::Parameter(parameter)) - value) < 1e-12);
    QCOMPARE(row->box()->text(), shown);
    // The slider's integer position must be the one its own scale gives for the expected value, so
    // slider, box and wave agree after every key.
    QCOMPARE(row->slider()->value(), row->slider()->scale().positionOf(value));
    // A screen reader hears the parameter's value, not the slider's count.
    QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(row->slider());
    QVERIFY(slider && slider->valueInterface());
    QVERIFY(std::abs(slider->valueInterface()->currentValue().toDouble() - value) < 1e-12);
    // beeps must stay 0 for every row, the Home and End rows at the ends of the range included.
    QCOMPARE(f.beeper->beeps, 0);
}

void TestParameterRow::typedValuesMoveTheSlider_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // Positions run 100 per unit for a, b and d, so 2 is 200 and −3/2 is −150. 1/3 gives 33,
    // between the positions 30 and 40 of 0.3 and 0.4. c runs 120 per π, so −π/3 is −40.
    QTest::newRow("a 2") << int(Wave::Parameter::A) << "2" << 200;
    QTest::newRow("a 1/3, between tenths") << int(Wave::Parameter::A) << "1/3" << 33;
    QTest::newRow("b −3/2") << int(Wave::Parameter::B) << "-3/2" << -150;
    QTest::newRow("c −π/3") << int(Wave::Parameter::C) << "-π/3" << -40;
    QTest::newRow("d 3/2") << int(Wave::Parameter::D) << "3/2" << 150;
    // enter still accepts 10, which lies past d's slider; the slider stops at its end, 500.
    QTest::newRow("d 10, beyond the slider, at its end") << int(Wave::Parameter::D) << "10" << 500;
}

void TestParameterRow::typedValuesMoveTheSlider()
{
    QFETCH(int, parameter);
    QFETCH(QString, text);
    QFETCH(int, position);
    WindowFixture f;
    WavePanel *panel = f.window.graphWindow()->wavePanel();
    // enter returns whether the text was taken; only then is the slider position checked.
    QVERIFY(panel->enter(Wave::Parameter(parameter), text));
    QCOMPARE(panel->row(Wave::Parameter(parameter))->slider()->value(), position);
}

void TestParameterRow::sweepFollowsTheClock_data()
{
    // a sweeps from −2 to 2, b from 1/2 to 3, c from −π to π, d from −2 to 2: about four
    // seconds each way, up first.
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<QList<double>>("values");
    // a starts at 1 and moves one unit per second, four units in four seconds. That gives 2 at
    // 1000 ms and 1 at 2000 ms. At 3000 ms the time says 0, which a skips, hence −0.1. At 4500 ms
    // it is 2 − 3.5 = −1.5.
    QTest::newRow("a up, back, over 0 and on down")
        << int(Wave::Parameter::A) << QList<qint64>{1000, 2000, 3000, 4500}
        << QList<double>{2, 1, -0.1, -1.5};
    // b covers 2.5 in four seconds, 0.625 per second from its start at 1. That gives 1 + 0.625 ×
    // 0.8 = 1.5 at 800 ms and 3 at 3200 ms, then 0.5 back down to 2.5 at 4000 ms.
    QTest::newRow("b up to 3 and back")
        << int(Wave::Parameter::B) << QList<qint64>{800, 3200, 4000}
        << QList<double>{1.5, 3, 2.5};
    // c covers 2π in four seconds: 0 to π in two, then back to 0 in two more.
    QTest::newRow("c to π and back to 0")
        << int(Wave::Parameter::C) << QList<qint64>{2000, 4000}
        << QList<double>{kPi, 0};
    // d, from 0 at one unit per second, reaches 2 at 2000 ms and −2 at 6000 ms. A single tick at
    // 6000 ms goes straight there, so the value depends on the clock's time alone, not on how many
    // ticks came before.
    QTest::newRow("a late tick skips to where the time says")
        << int(Wave::Parameter::D) << QList<qint64>{6000}
        << QList<double>{-2};
}

void TestParameterRow::sweepFollowsTheClock()
{
    QFETCH(int, parameter);
    QFETCH(QList<qint64>, times);
    QFETCH(QList<double>, values);
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    WavePanel *panel = graph->wavePanel();
    HandClock clock;
    // Installed before the click, while now is still 0, so the sweep starts at time 0 as the
    // table's times assume.
    panel->sweep()->setClock(clock.reader());
    ParameterRow *row = panel->row(Wave::Parameter(parameter));
    QTest::mouseClick(row->sweepButton(), Qt::LeftButton);
    QVERIFY(row->isSweeping());
    QVERIFY(row->sweepButton()->isChecked());
    for (qsizetype i = 0; i < times.size(); ++i) {
        clock.now = times[i];
        panel->sweep()->tick();
        const double value = graph->options().wave.get(Wave::Parameter(parameter));
        // On failure the message prints the value actually read, to show how far the row is off.
        QVERIFY2(std::abs(value - values[i]) < 1e-12, qPrintable(QString::number(value)));
        QCOMPARE(row->slider()->value(), row->slider()->scale().positionOf(values[i]));
    }
    // A second click on the same row's button stops the sweep and unchecks the button.
    QTest::mouseClick(row->sweepButton(), Qt::LeftButton);
    QVERIFY(!row->isSweeping());
    QVERIFY(!row->sweepButton()->isChecked());
    // Stopped, the value stays where the sweep left it.
    clock.now += 1000;
    panel->sweep()->tick();
    QVERIFY(std::abs(graph->options().wave.get(Wave::Parameter(parameter)) - values.last())
            < 1e-12);
}

void TestParameterRow::oneSweepAtATime()
{
    WindowFixture f;
    WavePanel *panel = f.window.graphWindow()->wavePanel();
    ParameterRow *a = panel->row(Wave::Parameter::A);
    ParameterRow *b = panel->row(Wave::Parameter::B);
    // Records every sweepingChanged with its two arguments, the row and whether it now sweeps.
    QSignalSpy sweeping(panel->sweep(), &Sweep::sweepingChanged);
    QTest::mouseClick(a->sweepButton(), Qt::LeftButton);
    QTest::mouseClick(b->sweepButton(), Qt::LeftButton);
    QVERIFY(!a->isSweeping() && !a->sweepButton()->isChecked());
    QVERIFY(b->isSweeping() && b->sweepButton()->isChecked());
    // Three emissions: a starts, a stops, b starts. The second carries a and false, so a's stop is
    // announced before b's start.
    QCOMPARE(sweeping.count(), 3);
    QCOMPARE(sweeping.at(1).at(0).value<QObject *>(), a);
    QCOMPARE(sweeping.at(1).at(1).toBool(), false);
    // 「元に戻す」 puts the plain curve back and stops the sweep.
    QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
    QVERIFY(!panel->sweep()->isSweeping());
    QVERIFY(!b->sweepButton()->isChecked());
}

void TestParameterRow::spaceStartsAndStopsTheSweep()
{
    WindowFixture f;
    WavePanel *panel = f.window.graphWindow()->wavePanel();
    ParameterRow *c = panel->row(Wave::Parameter::C);
    // Space on the focused slider toggles that row's sweep; the button text, ■ while sweeping and
    // ▶ while stopped, shows the state.
    QTest::keyClick(c->slider(), Qt::Key_Space);
    QVERIFY(c->isSweeping());
    QCOMPARE(c->sweepButton()->text(), QStringLiteral("■"));
    QTest::keyClick(c->slider(), Qt::Key_Space);
    QVERIFY(!panel->sweep()->isSweeping());
    QCOMPARE(c->sweepButton()->text(), QStringLiteral("▶"));
}

void TestParameterRow::aHandStopsTheSweep_data()
{
    QTest::addColumn<QString>("hand");
    QTest::newRow("an arrow on the slider") << "slider";
    QTest::newRow("a value typed") << "box";
    QTest::newRow("the box's arrow") << "boxArrow";
    QTest::newRow("the window closed") << "close";
}

void TestParameterRow::aHandStopsTheSweep()
{
    QFETCH(QString, hand);
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    // Shown and exposed so that the close row closes a window that is really open.
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    WavePanel *panel = graph->wavePanel();
    HandClock clock;
    panel->sweep()->setClock(clock.reader());
    ParameterRow *b = panel->row(Wave::Parameter::B);
    QTest::mouseClick(b->sweepButton(), Qt::LeftButton);
    clock.now = 800;
    panel->sweep()->tick();
    // 800 ms puts b at 1 + 0.625 × 0.8 = 1.5, the value every hand starts from.
    QCOMPARE(graph->options().wave.b, 1.5);
    double expected = 1.5;
    // Each hand must stop the sweep; expected is b afterwards. An Up on the slider steps to 1.6,
    // the box's Up arrow gives 2, and a typed 2 or closing the window leaves 1.5.
    if (hand == QLatin1String("slider")) {
        QTest::keyClick(b->slider(), Qt::Key_Up);
        expected = 1.6;
    } else if (hand == QLatin1String("box")) {
        QTest::keyClick(b->box(), Qt::Key_2);
    } else if (hand == QLatin1String("boxArrow")) {
        QTest::keyClick(b->box(), Qt::Key_Up);
        expected = 2;
    } else {
        graph->close();
    }
    QVERIFY(!panel->sweep()->isSweeping());
    // By 2000 ms a running sweep would have moved b, so b still equal to expected shows the hand's
    // stop held.
    clock.now = 2000;
    panel->sweep()->tick();
    QCOMPARE(graph->options().wave.b, expected);
}

void TestParameterRow::sweepIsHeardSparingly()
{
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    WavePanel *panel = graph->wavePanel();
    HandClock clock;
    panel->sweep()->setClock(clock.reader());
    ParameterRow *b = panel->row(Wave::Parameter::B);
    QWidget *slider = b->slider();
    QTest::keyClick(slider, Qt::Key_Space);
    QCOMPARE(slider->accessibleDescription(), QStringLiteral("b を動かしています"));
    // The steps between are not said.
    for (qint64 t : {160, 800, 1900}) {
        clock.now = t;
        panel->sweep()->tick();
        QCOMPARE(slider->accessibleDescription(), QStringLiteral("b を動かしています"));
    }
    // Every two seconds, the value alone.
    clock.now = 2400;
    panel->sweep()->tick();
    QCOMPARE(graph->options().wave.b, 2.5);
    QCOMPARE(slider->accessibleDescription(), QStringLiteral("b イコール 2分の5"));
    clock.now = 2600;
    panel->sweep()->tick();
    QCOMPARE(slider->accessibleDescription(), QStringLiteral("b イコール 2分の5"));
    // On the stop, the whole graph again, the formula with it.
    QTest::keyClick(slider, Qt::Key_Space);
    // Stopping with Space gives a fixed prefix followed by the graph's whole spoken description,
    // at the value where the sweep stopped.
    QCOMPARE(slider->accessibleDescription(),
             QStringLiteral("停止、") + graph->spokenDescription());
    QVERIFY(graph->spokenDescription().contains(QStringLiteral("サイン カッコ 5分の13シータ")));
}

void TestParameterRow::controlsGrowWithTheWindow()
{
    // On a projector's full screen the boxes, sliders, 「▶」 and the formula are read from the
    // back of the room: twice the type of the first size, and a slider a pointer finds.
    Lesson lesson;
    GraphWindow w(&lesson);
    // Starts at the default size, so small is the box's pixel size at the window's first size.
    w.resize(GraphWindow::kDefaultWidth, GraphWindow::kDefaultHeight);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ParameterRow *b = w.wavePanel()->row(Wave::Parameter::B);
    const int small = b->box()->fontInfo().pixelSize();
    // QTRY_COMPARE waits until the window manager has applied the new size before the layout is
    // checked.
    w.resize(1920, 1080);
    QTRY_COMPARE(w.size(), QSize(1920, 1080));
    // The layout takes the larger type once the events it posted are done.
    QTest::qWait(0);
    QVERIFY(b->box()->fontInfo().pixelSize() >= 2 * small);
    QCOMPARE(b->sweepButton()->fontInfo().pixelSize(), b->box()->fontInfo().pixelSize());
    // The slider must be at least one line of the box's type high and 200 pixels wide.
    QVERIFY(b->slider()->height() >= b->box()->fontInfo().pixelSize());
    QVERIFY(b->slider()->width() >= 200);
    // The formula above the graph at least half the header's height.
    const GraphGeometry::Layout figure = GraphGeometry::layout(
        QRectF(QPointF(0, 0), w.figureRect().size()), lesson.function(), lesson.angle());
    // The layout is worked out again from the figure rectangle's size, with the lesson's function
    // and angle, to get the formula's pixel height the window draws with.
    QVERIFY2(figure.formulaPixels >= w.header()->height() / 2.0,
             qPrintable(QString::number(figure.formulaPixels) + QStringLiteral(" against ")
                        + QString::number(w.header()->height())));
    // Every caption whole, and every box wide enough for c's widest value.
    for (QWidget *control : w.wavePanel()->spokenControls()) {
        // A button must be as wide as its size hint, so its caption is not cut. Any other control
        // must fit −11π/12 in its own font.
        const int needed = qobject_cast<QAbstractButton *>(control)
                               ? control->sizeHint().width()
                               : control->fontMetrics().horizontalAdvance(QStringLiteral("−11π/12"));
        QVERIFY2(control->width() >= needed,
                 qPrintable(control->objectName() + QLatin1Char(' ')
                            + QString::number(control->width()) + QLatin1Char('<')
                            + QString::number(needed)));
    }
}

QTEST_MAIN(TestParameterRow)
#include "tst_parameter_row.moc"
