/*
 * Runs the graph window under the program's English, which m_english holds for the whole test
 * object, and checks its words. It covers the title and captions, the undefined reading, the
 * accessible description, the wave panel's refusals, and the period, amplitude and shift labels.
 * It also checks that header and panel widgets are at least as wide as their size hints, at the
 * first size and across a range of window sizes. Each test builds its own Lesson and window and
 * drives the window through the lesson's setters. cleanup() requires every top-level widget to be
 * gone afterwards, so no window may outlive its slot.
 */
#include "support/english_scope.h"
#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "lesson/lesson.h"
#include "plot/graph_header.h"
#include "plot/graph_speech.h"
#include "plot/graph_window.h"
#include "plot/parameter_box.h"
#include "plot/wave_panel.h"
#include "plot/wave_text.h"
#include "trig/spoken_text.h"
#include "support/window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QCheckBox>

#include <numbers>

// The graph window with the program's English installed, as main() installs it for an English
// desktop: its own words in English, the values and the function's name put where the English
// sentence wants them, and its rows still wide enough for their words.
class TestGraphEnglish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // m_english is built with the object, before any slot runs. If it failed to install, every
        // English comparison would fail, so it is checked once up front.
        QVERIFY(m_english.installed());
    }

    void cleanup()
    {
        // The windows are stack objects destroyed at the end of each slot. A top-level widget left
        // behind would carry size and state into the next test.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void window()
    {
        Lesson lesson;
        GraphWindow w(&lesson);
        QCOMPARE(w.windowTitle(), QStringLiteral("Trigonometric graphs"));
        QCOMPARE(w.accessibleName(), QStringLiteral("Trigonometric graphs"));
        QCOMPARE(w.trueScaleAction()->text(), QStringLiteral("True scale"));
        QCOMPARE(w.wavePanel()->resetButton()->text(), QStringLiteral("Reset"));
        // describe() is static. It takes the function's name from facts().trName() and writes the
        // angle with a plain minus, as "-45".
        QCOMPARE(GraphWindow::describe(Function::Cosine, -45),
                 QStringLiteral("Graph of %1, θ = -45°").arg(facts(Function::Cosine).trName()));
    }

    void undefinedReading()
    {
        Lesson lesson;
        GraphWindow w(&lesson);
        // The lesson is changed after the window exists, so the window must follow the lesson's
        // setters. Values must be shown for the reading to appear.
        lesson.setFunction(Function::Tangent);
        lesson.setAngle(270);
        lesson.setValuesShown(true);
        QCOMPARE(w.header()->valueLabel()->text(), QStringLiteral("tanθ = undefined"));
        QVERIFY(w.accessibleDescription().endsWith(QStringLiteral(", tangent undefined")));
    }

    void description_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("valueClause");
        // valueClause carries a %1 for the spoken value. A hidden value adds no clause at all.
        QTest::newRow("sine 30, shown") << Function::Sine << 30 << true << QStringLiteral(", sine %1");
        QTest::newRow("cosine -45, hidden") << Function::Cosine << -45 << false << QString();
        QTest::newRow("tangent 90, shown")
            << Function::Tangent << 90 << true << QStringLiteral(", tangent %1");
    }

    // Once glued to the Japanese sentence with a 「、」, the spoken value now follows the English
    // one as a clause of its own.
    void description()
    {
        QFETCH(Function, function);
        QFETCH(int, angle);
        QFETCH(bool, shown);
        QFETCH(QString, valueClause);
        Lesson lesson;
        GraphWindow w(&lesson);
        lesson.setFunction(function);
        lesson.setAngle(qint16(angle));
        lesson.setValuesShown(shown);
        // The angle is given both in degrees and in radians by SpokenText, and the trace runs from
        // 0° to the angle.
        const QString expected =
            QStringLiteral("Graph of %1, angle %2, %3, traced from %4 to %5")
                .arg(facts(function).trName(), SpokenText::degrees(qint16(angle)),
                     SpokenText::radians(qint16(angle)), SpokenText::degrees(0),
                     SpokenText::degrees(qint16(angle)))
            + (shown ? valueClause.arg(FunctionValue(function, qint16(angle)).spoken())
                     : QString());
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&w);
        QCOMPARE(spoken->text(QAccessible::Description), expected);
        QVERIFY(!expected.contains(QChar(u'、')));
    }

    void refusals_data()
    {
        QTest::addColumn<Wave::Parameter>("parameter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // A refused entry makes enter() return false. The same message goes to the panel and to
        // the box's accessible description, so a screen reader hears it from the box.
        QTest::newRow("b 0") << Wave::Parameter::B << "0" << "b cannot be 0";
        QTest::newRow("a 11") << Wave::Parameter::A << "11" << "a must be from −10 to 10, not 0";
        // 1/20 = 0.05 is below the smallest size of b, 0.1.
        QTest::newRow("b 1/20") << Wave::Parameter::B << "1/20"
                                << "The size of b must be from 0.1 to 10";
        QTest::newRow("c 5π") << Wave::Parameter::C << "5π" << "c must be from −4π to 4π";
        QTest::newRow("d -12") << Wave::Parameter::D << "-12" << "d must be from −10 to 10";
        QTest::newRow("d unreadable") << Wave::Parameter::D << "x"
                                      << "Cannot read “x” as a value of d";
    }

    void refusals()
    {
        QFETCH(Wave::Parameter, parameter);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Lesson lesson;
        GraphWindow w(&lesson);
        WavePanel *panel = w.wavePanel();
        QVERIFY(!panel->enter(parameter, text));
        QCOMPARE(panel->message(), message);
        QCOMPARE(panel->box(parameter)->accessibleDescription(), message);
    }

    void marks_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("amplitude");
        QTest::addColumn<QString>("shift");
        // sin(2θ − π/3): period 2π/2 = π, amplitude |2| = 2, shift (π/3)/2 = π/6. For cos(θ/2 +
        // π/4): period 2π/(1/2) = 4π, amplitude |−1/2| = 1/2, shift −(π/4)/(1/2) = −π/2.
        QTest::newRow("sin(2θ − π/3)") << Function::Sine << 2.0 << 2.0 << -std::numbers::pi / 3
                                       << "period π" << "amplitude 2" << "shift π/6";
        QTest::newRow("cos(θ/2 + π/4)") << Function::Cosine << -0.5 << 0.5 << std::numbers::pi / 4
                                        << "period 4π" << "amplitude 1/2" << "shift −π/2";
    }

    void marks()
    {
        QFETCH(Function, function);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(QString, period);
        QFETCH(QString, amplitude);
        QFETCH(QString, shift);
        const Wave wave{a, b, c, 0};
        QCOMPARE(WaveText::periodLabel(function, wave), period);
        QCOMPARE(WaveText::amplitudeLabel(wave), amplitude);
        QCOMPARE(WaveText::shiftLabel(wave), shift);
    }

    void rowsFitAtTheFirstSize_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        QTest::newRow("tangent -135") << Function::Tangent << -135;
        QTest::newRow("sine 31") << Function::Sine << 31;
    }

    // The band above the figure holds the main window's buttons (「プリント作成」 among them),
    // 「実寸」 and the reading of θ
    // and the value; the panel under it, the longest refusal. At the window's first size every
    // caption is whole: the reading's type gives way when the English captions need the room.
    void rowsFitAtTheFirstSize()
    {
        QFETCH(Function, function);
        QFETCH(int, angle);
        WindowFixture f;
        f.lesson().setFunction(function);
        f.lesson().setAngle(qint16(angle));
        f.lesson().setValuesShown(true);
        GraphWindow *graph = f.window.graphWindow();
        graph->show();
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        // The window is resized after it is exposed, and QTRY_COMPARE waits until the platform has
        // applied the size.
        graph->resize(GraphWindow::kDefaultWidth, GraphWindow::kDefaultHeight);
        QTRY_COMPARE(graph->size(), QSize(GraphWindow::kDefaultWidth, GraphWindow::kDefaultHeight));
        WavePanel *panel = graph->wavePanel();
        // This entry leaves the refusal shown in the panel, and qWait(0) lets pending layout run
        // before any width is measured.
        QVERIFY(!panel->enter(Wave::Parameter::B, QStringLiteral("1/20")));
        QTest::qWait(0);

        QList<QWidget *> whole = graph->header()->findChildren<QWidget *>();
        // The header holds exactly 10 child widgets; a new one changes this count and is then
        // covered by the width check below.
        QCOMPARE(whole.size(), 10);
        whole << panel->resetButton() << panel->findChild<QLabel *>(QStringLiteral("waveMessage"));
        // One alongside box is checked for each function in kFunctions.
        for (Function other : kFunctions)
            whole << panel->alongsideBox(other);
        for (const QWidget *widget : std::as_const(whole)) {
            QVERIFY2(widget->width() >= widget->sizeHint().width(),
                     qPrintable(widget->objectName() + QStringLiteral(" is cut: ")
                                + QString::number(widget->width()) + QStringLiteral(" of ")
                                + QString::number(widget->sizeHint().width())));
        }
        // The reading's type may shrink to make room, but never below kMinimumTextPixels.
        QVERIFY(graph->header()->angleLabel()->font().pixelSize()
                >= GraphHeader::kMinimumTextPixels);
    }

    void headerFitsAtEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        // The sizes run from the window's minimum to a full 1920×1080 screen.
        QTest::newRow("the least, tangent undefined")
            << QSize(GraphWindow::kMinimumWidth, GraphWindow::kMinimumHeight) << Function::Tangent
            << 90;
        QTest::newRow("a laptop's half, a long radian") << QSize(640, 480) << Function::Sine << 31;
        QTest::newRow("the first size") << QSize(900, 485) << Function::Cosine << -135;
        QTest::newRow("1280 x 720") << QSize(1280, 720) << Function::Sine << 30;
        QTest::newRow("a projector's full screen") << QSize(1920, 1080) << Function::Sine << 30;
        QTest::newRow("full screen, tangent undefined")
            << QSize(1920, 1080) << Function::Tangent << 90;
    }

    // The header's words are whole at every size, each in its own place: the buttons' captions
    // and the reading give way in type, as the main window's captions do, before anything is
    // cut; the reading of θ never runs into the value's.
    void headerFitsAtEverySize()
    {
        QFETCH(QSize, size);
        QFETCH(Function, function);
        QFETCH(int, angle);
        WindowFixture f;
        f.lesson().setFunction(function);
        f.lesson().setAngle(qint16(angle));
        f.lesson().setValuesShown(true);
        GraphWindow *graph = f.window.graphWindow();
        graph->show();
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        graph->resize(size);
        QTRY_COMPARE(graph->size(), size);
        QTest::qWait(0);
        GraphHeader *header = graph->header();
        // The header spans the window's full width at every size.
        QCOMPARE(header->width(), size.width());
        for (const QWidget *widget : header->findChildren<QWidget *>()) {
            // Hidden widgets are skipped, since their sizes do not come from the layout.
            if (!widget->isVisible())
                continue;
            QVERIFY2(widget->width() >= widget->sizeHint().width(),
                     qPrintable(widget->objectName() + QStringLiteral(" is cut: ")
                                + QString::number(widget->width()) + QStringLiteral(" of ")
                                + QString::number(widget->sizeHint().width())));
            // Each widget ends inside the header, so nothing is pushed past its right edge.
            QVERIFY(widget->geometry().right() < header->width());
        }
        const QRect angleReading = header->angleLabel()->geometry();
        const QRect valueReading = header->valueLabel()->geometry();
        // The angle reading must end before the value reading begins; on failure, the message
        // shows both texts.
        QVERIFY2(angleReading.right() < valueReading.left(),
                 qPrintable(header->angleLabel()->text() + header->valueLabel()->text()));
    }

private:
    // Held for the object's life, so the English stays installed until every slot has run.
    const EnglishScope m_english;
};

QTEST_MAIN(TestGraphEnglish)
#include "tst_graph_english.moc"
