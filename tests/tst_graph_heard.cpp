#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "panel/narrator.h"
#include "plot/graph_header.h"
#include "plot/graph_window.h"
#include "plot/parameter_box.h"
#include "plot/parameter_row.h"
#include "plot/parameter_slider.h"
#include "plot/wave_panel.h"
#include "support/window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// What a screen reader is given in the graph window: after every change of its wave's row,
// each of the row's controls carries the graph's description, formula and marks in words, and
// keeps it when the keyboard leaves; the row is a named group whose boxes keep their own
// names; the function buttons are radio buttons; no empty label is exposed.
class TestGraphHeard : public QObject
{
    Q_OBJECT

private slots:
    void everyControlSaysTheLastChange();
    void theDescriptionStaysWhenTheKeyboardLeaves();
    void aRefusalStaysOnItsBoxAlone();
    void alongsideAndResetAreHeardWhereTheyArePressed();
    void boxesKeepTheirOwnNamesInANamedGroup();
    void functionButtonsAreRadioButtons();
    void arrowsPastTheLastFunctionLeaveTheAngle();
    void emptyLabelsAreNotShown();
};

namespace {

// Types the text into the box as a user does and presses Enter.
void type(ParameterBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(box, &commit);
        }
    }
    QTest::keyClick(box, Qt::Key_Return);
}

GraphWindow *shownGraph(WindowFixture &f)
{
    GraphWindow *graph = f.window.graphWindow();
    f.window.showGraph();
    if (!QTest::qWaitForWindowExposed(graph))
        return nullptr;
    return graph;
}

QToolButton *functionButton(GraphWindow *graph, Function function)
{
    for (QToolButton *button : graph->header()->findChildren<QToolButton *>()) {
        if (button->accessibleName() == facts(function).trButtonName())
            return button;
    }
    return nullptr;
}

QAccessible::Role roleOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// The walk: every parameter moved, then a back to 1.
const QString kLastFormula = QStringLiteral(
    "y イコール サイン カッコ 2シータ プラス 3分のパイ カッコトジ プラス 1、周期 パイ、振幅 1、"
    "シータ方向に マイナス 6分のパイ");

} // namespace

void TestGraphHeard::everyControlSaysTheLastChange()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    QVERIFY(graph);
    WavePanel *panel = graph->wavePanel();
    type(panel->box(Wave::Parameter::A), QStringLiteral("2"));
    QVERIFY(panel->box(Wave::Parameter::A)->accessibleDescription().contains(
        QStringLiteral("y イコール 2 サイン シータ、周期 2パイ、振幅 2")));
    type(panel->box(Wave::Parameter::B), QStringLiteral("2"));
    type(panel->box(Wave::Parameter::C), QStringLiteral("π/3"));
    type(panel->box(Wave::Parameter::D), QStringLiteral("1"));
    type(panel->box(Wave::Parameter::A), QStringLiteral("1"));
    const QString graphSays = graph->accessibleDescription();
    QVERIFY2(graphSays.startsWith(QStringLiteral("正弦のグラフ、") + kLastFormula),
             qPrintable(graphSays));
    // Every control of the row says the same, the last change, and no written sign.
    for (QWidget *control : panel->spokenControls())
        QCOMPARE(control->accessibleDescription(), graphSays);
    QVERIFY(!graphSays.contains(u'='));
    // Tab to a's slider: it says the last change too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel->row(Wave::Parameter::A)->slider());
    QCOMPARE(QApplication::focusWidget()->accessibleDescription(), graphSays);
    QCOMPARE(panel->box(Wave::Parameter::B)->accessibleDescription(), graphSays);
    // A change of function is a change of formula, heard where the keyboard is.
    f.lesson().setFunction(Function::Cosine);
    QVERIFY(panel->box(Wave::Parameter::B)->accessibleDescription().startsWith(
        QStringLiteral("余弦のグラフ、y イコール コサイン カッコ 2シータ")));
}

void TestGraphHeard::theDescriptionStaysWhenTheKeyboardLeaves()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    QVERIFY(graph);
    WavePanel *panel = graph->wavePanel();
    ParameterBox *a = panel->box(Wave::Parameter::A);
    type(a, QStringLiteral("3"));
    // The angle changed while the box has the keyboard is heard there, and the box keeps
    // the graph's words when the keyboard has left it, past the narrator's restoring.
    f.lesson().setAngle(45);
    QVERIFY(a->accessibleDescription().contains(QStringLiteral("角度 45度")));
    QVERIFY(a->accessibleDescription().contains(QStringLiteral("y イコール 3 サイン シータ")));
    panel->box(Wave::Parameter::D)->setFocus();
    QTest::qWait(Narrator::kRestoreDelayMs + 300);
    QCOMPARE(a->accessibleDescription(), graph->spokenDescription());
    QVERIFY(a->accessibleDescription().contains(QStringLiteral("y イコール 3 サイン シータ")));
}

void TestGraphHeard::aRefusalStaysOnItsBoxAlone()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    QVERIFY(graph);
    WavePanel *panel = graph->wavePanel();
    type(panel->box(Wave::Parameter::D), QStringLiteral("2"));
    type(panel->box(Wave::Parameter::A), QStringLiteral("0"));
    QCOMPARE(panel->box(Wave::Parameter::A)->accessibleDescription(),
             QStringLiteral("a を 0 にはできません"));
    QCOMPARE(panel->box(Wave::Parameter::B)->accessibleDescription(), graph->spokenDescription());
    QVERIFY(graph->spokenDescription().contains(QStringLiteral("y イコール サイン シータ プラス 2")));
    // The next change is heard on the box, in place of its refusal.
    type(panel->box(Wave::Parameter::A), QStringLiteral("2"));
    QCOMPARE(panel->box(Wave::Parameter::A)->accessibleDescription(), graph->spokenDescription());
}

void TestGraphHeard::alongsideAndResetAreHeardWhereTheyArePressed()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    QVERIFY(graph);
    WavePanel *panel = graph->wavePanel();
    QCheckBox *cosine = panel->alongsideBox(Function::Cosine);
    cosine->setFocus();
    QTest::keyClick(cosine, Qt::Key_Space);
    QVERIFY(cosine->isChecked());
    QVERIFY2(cosine->accessibleDescription().startsWith(QStringLiteral("正弦のグラフ、余弦 を重ねる、角度 0度")),
             qPrintable(cosine->accessibleDescription()));
    type(panel->box(Wave::Parameter::B), QStringLiteral("3"));
    QPushButton *reset = panel->resetButton();
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Space);
    // The plain curve again: no formula, the function beside it still said.
    QCOMPARE(reset->accessibleDescription(), graph->spokenDescription());
    QVERIFY(reset->accessibleDescription().startsWith(QStringLiteral("正弦のグラフ、余弦 を重ねる、角度")));
    QVERIFY(!reset->accessibleDescription().contains(QStringLiteral("イコール")));
}

void TestGraphHeard::boxesKeepTheirOwnNamesInANamedGroup()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    QVERIFY(graph);
    WavePanel *panel = graph->wavePanel();
    // No letter is the buddy of a box: a screen reader would name the box 「a =」.
    for (const QLabel *label : panel->findChildren<QLabel *>())
        QVERIFY2(!label->buddy(), qPrintable(label->text()));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(panel->box(Wave::Parameter::A));
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("a、縦の倍率"));
    QVERIFY(a->relations(QAccessible::Label).isEmpty());
    QCOMPARE(roleOf(panel), QAccessible::Grouping);
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(group->text(QAccessible::Name).startsWith(QStringLiteral("グラフの式、y イコール")));
    // Walking up from the box, a screen reader passes its row, named by its letter alone, and
    // comes to that group.
    QAccessibleInterface *row = a->parent();
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("a"));
    QCOMPARE(row->parent(), group);
}

void TestGraphHeard::functionButtonsAreRadioButtons()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    QVERIFY(graph);
    for (const Function function : kFunctions) {
        QToolButton *button = functionButton(graph, function);
        QVERIFY(button);
        QCOMPARE(roleOf(button), QAccessible::RadioButton);
    }
    // Exclusive, whichever window chooses.
    f.lesson().setFunction(Function::Tangent);
    QVERIFY(functionButton(graph, Function::Tangent)->isChecked());
    QVERIFY(!functionButton(graph, Function::Sine)->isChecked());
    QVERIFY(!functionButton(graph, Function::Cosine)->isChecked());
    QTest::mouseClick(functionButton(graph, Function::Cosine), Qt::LeftButton);
    QCOMPARE(f.lesson().function(), Function::Cosine);
    QVERIFY(!functionButton(graph, Function::Tangent)->isChecked());
    // 「ラベル」 and 「実寸」 are not among them.
    QCOMPARE(roleOf(graph->header()->findChild<QToolButton *>(QStringLiteral("graph_labelsAction"))),
             QAccessible::CheckBox);
}

void TestGraphHeard::arrowsPastTheLastFunctionLeaveTheAngle()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    QVERIFY(graph);
    graph->activateWindow();
    QToolButton *sine = functionButton(graph, Function::Sine);
    sine->setFocus();
    QTest::keyClick(sine, Qt::Key_Right);
    QCOMPARE(f.lesson().function(), Function::Cosine);
    QToolButton *tangent = functionButton(graph, Function::Tangent);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(f.lesson().function(), Function::Tangent);
    QCOMPARE(QApplication::focusWidget(), tangent);
    // Past the last one the arrow chooses nothing, and never turns the angle.
    QTest::keyClick(tangent, Qt::Key_Right);
    QTest::keyClick(tangent, Qt::Key_Down);
    QCOMPARE(f.lesson().angle(), qint16(0));
    QCOMPARE(f.lesson().function(), Function::Tangent);
}

void TestGraphHeard::emptyLabelsAreNotShown()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    QVERIFY(graph);
    GraphHeader *header = graph->header();
    QVERIFY(!header->accessibleName().isEmpty());
    // Locked, the value's reading is empty and hidden; shown, it shows and says the value.
    QVERIFY(header->valueLabel()->text().isEmpty());
    QVERIFY(!header->valueLabel()->isVisible());
    f.lesson().setValuesShown(true);
    QVERIFY(header->valueLabel()->isVisible());
    QCOMPARE(header->valueLabel()->text(), QStringLiteral("sinθ = 0.0000"));
    f.lesson().setValuesShown(false);
    QVERIFY(!header->valueLabel()->isVisible());
    // The refusal beside the boxes shows only while there is one.
    WavePanel *panel = graph->wavePanel();
    auto *message = panel->findChild<QLabel *>(QStringLiteral("waveMessage"));
    QVERIFY(message);
    QVERIFY(!message->isVisible());
    type(panel->box(Wave::Parameter::B), QStringLiteral("0"));
    QVERIFY(message->isVisible());
    QVERIFY(!message->text().isEmpty());
    type(panel->box(Wave::Parameter::B), QStringLiteral("2"));
    QVERIFY(!message->isVisible());
    // Every label the window shows has words a screen reader can read.
    for (const QLabel *label : graph->findChildren<QLabel *>()) {
        if (label->isVisible())
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
    }
}

QTEST_MAIN(TestGraphHeard)
#include "tst_graph_heard.moc"
