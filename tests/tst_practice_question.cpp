#include "app/commands.h"
#include "construction/labels.h"
#include "lesson/function_table.h"
#include "plot/graph_header.h"
#include "plot/graph_window.h"
#include "practice/answer_check.h"
#include "practice/answer_sheet.h"
#include "practice/practice.h"
#include "support/clean_pictures.h"
#include "support/window_fixture.h"
#include "trig/angle_math.h"
#include "trig/spoken_text.h"
#include "trig/value_format.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// A question holds the whole lesson: the teacher's way, with the values unlocked, the labels
// on and the graph window open beside the main window. Nothing anywhere shows or speaks the
// asked values until the question is checked, and nothing changes its angle or its function.
class TestPracticeQuestion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingShowsTheAskedValues();
    void nothingChangesTheQuestion();
    void checkedShowsTheRightValues();

private:
    Practice *practice() const { return m_fixture->window.practice(); }
    qint16 asked() const { return practice()->round()->angle(); }
    // The first widget text, name, description, tool tip, title or accessible text that holds
    // one of the asked values, in figures or in words; nothing when none does.
    QString leakOfValues() const;
    // Both figures as a copy takes them to the clipboard, with Ctrl+C in each window.
    QList<QImage> copies() const;
    // What the graph window's figure shows.
    QImage graphFigure() const;
    static void activate(QWidget *window);

    std::unique_ptr<WindowFixture> m_fixture;
    GraphWindow *m_graph = nullptr;
};

void TestPracticeQuestion::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    WindowFixture &f = *m_fixture;
    f.lesson().setLabelsShown(true);
    f.unlock();
    QVERIFY(f.lesson().valuesShown());
    f.click("graphButton");
    m_graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_graph));
    // A seed whose first question is 240°: every value has a sign, a root and a decimal.
    practice()->setSeed(7);
    activate(&f.window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(practice()->practising());
    QComboBox *choice = practice()->sheet()->angleSetChoice();
    QVERIFY(choice->hasFocus());
    QCOMPARE(choice->currentText(), QStringLiteral("一周 30°・45°"));
    QTest::keyClick(choice, Qt::Key_Return);
    QVERIFY(practice()->inRound());
    QVERIFY(f.lesson().questionOpen());
    QCOMPARE(asked(), qint16(240));
}

void TestPracticeQuestion::cleanup()
{
    m_fixture.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

QString TestPracticeQuestion::leakOfValues() const
{
    const double radians = AngleMath::radians(asked());
    QStringList values;
    for (const Function function : kFunctions) {
        const QString exact = AnswerCheck::rightForm(asked(), function, AngleSet::Special);
        const QString decimal = formatValue(facts(function).value(radians));
        // Unsigned, so that a minus of any kind is no way round the check.
        for (const QString &form : {exact, decimal}) {
            const QString unsigned_ = form.startsWith(QChar(0x2212)) || form.startsWith(u'-')
                                          ? form.mid(1)
                                          : form;
            values << unsigned_ << SpokenText::value(unsigned_);
        }
    }
    const auto accessible = [](QWidget *widget) {
        QStringList texts;
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget)) {
            for (const QAccessible::Text kind :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                texts << face->text(kind);
        }
        return texts;
    };
    for (QWidget *widget : QApplication::allWidgets()) {
        // A hidden control (「合成」's q box while the mode is off) is neither seen nor heard.
        if (!widget->isVisible())
            continue;
        QStringList texts = {widget->accessibleName(), widget->accessibleDescription(),
                             widget->toolTip(), widget->windowTitle()};
        texts << accessible(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *frame = qobject_cast<QGroupBox *>(widget))
            texts << frame->title();
        for (const QString &text : std::as_const(texts)) {
            for (const QString &value : std::as_const(values)) {
                if (text.contains(value))
                    return widget->objectName() + QStringLiteral(": ") + text;
            }
        }
    }
    return QString();
}

QList<QImage> TestPracticeQuestion::copies() const
{
    QList<QImage> copied;
    WindowFixture &f = *m_fixture;
    // Each window's Ctrl+C works while it is active; in the main window the drawing area has
    // the keyboard, for an answer box would copy its own text.
    activate(&f.window);
    f.graph()->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(f.graph(), Qt::Key_C, Qt::ControlModifier);
    copied << QGuiApplication::clipboard()->image();
    activate(m_graph);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(m_graph, Qt::Key_C, Qt::ControlModifier);
    copied << QGuiApplication::clipboard()->image();
    return copied;
}

void TestPracticeQuestion::activate(QWidget *window)
{
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
}

QImage TestPracticeQuestion::graphFigure() const
{
    return m_graph->grab(m_graph->figureRect()).toImage();
}

void TestPracticeQuestion::nothingShowsTheAskedValues()
{
    WindowFixture &f = *m_fixture;
    QCOMPARE(leakOfValues(), QString());
    // The check finds them where a view would show them: the readout's labels say them while
    // the values are unlocked and no question is open.
    QCOMPARE(f.child<QGroupBox>("valueFrame")->title(), QStringLiteral("1 / 10　θ = 240°"));
    QVERIFY(m_graph->header()->valueLabel()->text().isEmpty());

    // The drawing area: its labels, without P's coordinates, as the lesson with its values
    // hidden draws them; the coordinates the unlocked values would add are not there.
    const QImage area = f.graph()->image();
    QCOMPARE(area, cleanPicture(f.window));
    DrawingSurface withValues;
    likeWindow(withValues, *f.graph());
    drawClean(withValues, Function::Sine, 240, Labels::Readings{true, false});
    QVERIFY(area != withValues.image());
    // The graph window's reading of the value is blank paper.
    const QImage reading = m_graph->header()->valueLabel()->grab().toImage();
    for (int y = 0; y < reading.height(); ++y) {
        for (int x = 0; x < reading.width(); ++x)
            QCOMPARE(reading.pixel(x, y), reading.pixel(0, 0));
    }
    const QImage figure = graphFigure();
    const QList<QImage> copied = copies();
    QCOMPARE(copied.size(), 2);
    QVERIFY(!copied[0].isNull() && !copied[1].isNull());

    // Checked with the values locked: the same pictures and copies, at the same angle.
    f.click("showHideButton");
    QVERIFY(!f.lesson().valuesShown());
    QTest::mouseClick(practice()->sheet()->answerButton(), Qt::LeftButton);
    QVERIFY(!f.lesson().questionOpen());
    QCOMPARE(f.lesson().angle(), qint16(240));
    QCOMPARE(leakOfValues(), QString());
    QCOMPARE(f.graph()->image(), area);
    QCOMPARE(graphFigure(), figure);
    QCOMPARE(copies(), copied);
}

void TestPracticeQuestion::nothingChangesTheQuestion()
{
    WindowFixture &f = *m_fixture;
    const QString why = QStringLiteral("練習の問題に答えている間は使えません");
    // Disabled at the source, in both windows, each saying why.
    for (const Function function : kFunctions)
        QVERIFY(!f.window.commands()->functionAction(function)->isEnabled());
    QVERIFY(!f.window.commands()->action(Commands::Id::Reset)->isEnabled());
    QVERIFY(!f.window.commands()->action(Commands::Id::Play)->isEnabled());
    for (const char *name : {"graph_playAction", "sineButton", "cosineButton", "tangentButton",
                             "resetButton", "playButton", "angleBox", "angleScrollBar"}) {
        QWidget *control = f.window.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(control, name);
        QVERIFY2(!control->isEnabled(), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description),
                 why);
    }
    int functionButtons = 0;
    for (QToolButton *button : m_graph->header()->findChildren<QToolButton *>()) {
        if (!f.window.commands()->functions()->actions().contains(button->defaultAction()))
            continue;
        ++functionButtons;
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), why);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
                 why);
    }
    QCOMPARE(functionButtons, 3);
    // The labels, the values' button and the graph stay free.
    QVERIFY(f.child("labelsButton")->isEnabled());
    QVERIFY(f.child("showHideButton")->isEnabled());

    // Keys and drags in either window are refused with a beep, and the angle never moves.
    QSignalSpy angle(&f.lesson(), &Lesson::angleChanged);
    QSignalSpy function(&f.lesson(), &Lesson::functionChanged);
    activate(m_graph);
    m_graph->setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Home})
        QTest::keyClick(m_graph, key);
    QCOMPARE(f.beeper->beeps, 4);
    // Heard as refused, with the angle that stays.
    QCOMPARE(m_graph->accessibleDescription(),
             QStringLiteral("受け付けられません、練習の問題の角度 240度 のままです"));
    activate(&f.window);
    f.graph()->setFocus();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Space, Qt::Key_Home})
        QTest::keyClick(f.graph(), key);
    QCOMPARE(f.beeper->beeps, 8);
    const double a = AngleMath::radians(240);
    const QPoint arm = f.graphPoint(float(1500 * std::cos(a)), float(-1500 * std::sin(a)));
    QTest::mousePress(f.graph(), Qt::LeftButton, {}, arm);
    QTest::mouseMove(f.graph(), arm + QPoint(0, 40));
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, arm + QPoint(0, 40));
    QCOMPARE(f.beeper->beeps, 9);
    QVERIFY(!f.window.armTaken());
    // A window of its own that asks the lesson is refused by the lesson itself.
    QVERIFY(!f.lesson().setAngle(30));
    f.window.commands()->functionAction(Function::Tangent)->setChecked(true);
    QCOMPARE(f.lesson().function(), Function::Sine);
    QVERIFY(f.window.commands()->functionAction(Function::Sine)->isChecked());
    QTest::qWait(20);
    QCOMPARE(angle.count(), 0);
    QCOMPARE(function.count(), 0);
    QCOMPARE(f.lesson().angle(), qint16(240));
}

void TestPracticeQuestion::checkedShowsTheRightValues()
{
    WindowFixture &f = *m_fixture;
    // Enter with nothing typed is refused, and heard in whole sentences.
    QLineEdit *sine = practice()->sheet()->box(Function::Sine);
    QTest::keyClick(sine, Qt::Key_Return);
    QCOMPARE(f.beeper->beeps, 1);
    QCOMPARE(sine->accessibleDescription(),
             QStringLiteral("答えを書いてから Enter を押してください。10問中 1問目。θ = 240度。"
                            "サイン θ の値は？"));
    // Given up: the class sees the right values now, the lock being open.
    QTest::mouseClick(practice()->sheet()->answerButton(), Qt::LeftButton);
    QVERIFY(!f.lesson().questionOpen());
    QCOMPARE(practice()->state(Function::Sine), Practice::State::Revealed);
    QCOMPARE(practice()->sheet()->box(Function::Sine)->text(), QStringLiteral("−√3/2"));
    QCOMPARE(m_graph->header()->valueLabel()->text(), QStringLiteral("sinθ = -0.8660"));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    QVERIFY(!leakOfValues().isEmpty());
    for (const char *name : {"resetButton", "angleBox", "sineButton"})
        QVERIFY2(f.child(name)->isEnabled(), name);
    // No sentence heard ends twice.
    for (QWidget *widget : QApplication::allWidgets())
        QVERIFY2(!widget->accessibleDescription().contains(QStringLiteral("。。")),
                 qPrintable(widget->objectName()));

    // The next question takes the values away again before its angle is drawn.
    QTest::keyClick(practice()->sheet()->box(Function::Sine), Qt::Key_Return);
    QVERIFY(f.lesson().questionOpen());
    QCOMPARE(f.child<QGroupBox>("valueFrame")->title().left(6), QStringLiteral("2 / 10"));
    QCOMPARE(leakOfValues(), QString());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    QVERIFY(m_graph->header()->valueLabel()->text().isEmpty());
}

QTEST_MAIN(TestPracticeQuestion)
#include "tst_practice_question.moc"
