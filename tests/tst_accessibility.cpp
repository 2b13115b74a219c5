/*
 * Checks what the main window offers a screen reader: Japanese accessible names, the drawing's
 * description, checked states of the choice buttons, the scroll bar's value in degrees, and the
 * description and name changes announced when the angle, function, lock, turning or guide mode
 * changes. Each test builds a fresh WindowFixture. Tests that listen give focus first and then
 * create a Listening object, so g_heard and g_named hold only what the action under test
 * announces. Whether locked values leak is judged by searching texts for the forms the values take
 * at 30 degrees.
 */
#include "support/window_fixture.h"
#include "panel/narrator.h"
#include "plot/graph_window.h"
#include "readout/password_dialog.h"
#include "trig/spoken_text.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Counts as Japanese any character in hiragana and katakana (0x3040–0x30FF), the CJK unified
// ideographs (0x4E00–0x9FFF) or the halfwidth and fullwidth forms (0xFF00–0xFFEF). A name written
// wholly in ASCII, such as "Sin", returns false.
bool hasJapanese(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every name, description and value in the accessible tree under an interface.
void collectTexts(QAccessibleInterface *interface, QStringList &texts, int depth = 0)
{
    // A null child is skipped rather than read, and the depth limit of 20 bounds the recursion
    // however the tree is built.
    if (!interface || depth > 20)
        return;
    // Help text is collected as well, so a value carried only there still counts as revealed.
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                            QAccessible::Help})
        texts << interface->text(kind);
    for (int i = 0; i < interface->childCount(); ++i)
        collectTexts(interface->child(i), texts, depth + 1);
}

QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    // The interface returned by queryAccessibleInterface is used without a null check. Callers
    // pass widgets of the window while accessibility is active.
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

QAccessible::State accessibleState(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->state();
}

// The description changes the program announces, as a screen reader's bridge receives them:
// the control and its description at the time.
struct Heard {
    QObject *object;
    QString description;
};
// Shared between listen and the tests. Each Listening clears it on construction, so entries from
// an earlier test or an earlier step never reach later checks.
std::vector<Heard> g_heard;
// The changes of name, which a screen reader speaks for the control with the focus too.
std::vector<Heard> g_named;

void listen(QAccessibleEvent *event)
{
    // The description is read when the event arrives. A later change to the control therefore does
    // not rewrite what was already heard.
    if (event->type() == QAccessible::DescriptionChanged)
        g_heard.push_back({event->object(), event->accessibleInterface()->text(QAccessible::Description)});
    if (event->type() == QAccessible::NameChanged)
        g_named.push_back({event->object(), event->accessibleInterface()->text(QAccessible::Name)});
}

// Takes the events while it lives, in place of whatever received them before, which gets
// them back afterwards. Qt reports changes only while a bridge to a screen reader is active,
// as it is on the tests' accessibility bus.
class Listening
{
public:
    Listening()
    {
        g_heard.clear();
        g_named.clear();
        // installUpdateHandler returns the handler it replaces. Keeping that handler lets the
        // destructor put it back.
        m_before = QAccessible::installUpdateHandler(&listen);
    }
    // Each instance restores the handler it saw, so instances must nest: the last one built has to
    // be the first destroyed, as the separate scopes in lockedChangesCarryNoValue keep them.
    ~Listening() { QAccessible::installUpdateHandler(m_before); }

private:
    QAccessible::UpdateHandler m_before = nullptr;
};

// Gives the main window the keyboard and a control in it the focus.
void focus(WindowFixture &f, QWidget *control)
{
    // Qt gives focus only within the active window, so the window is activated and awaited before
    // setFocus. A failed check here returns only from this helper; the test records the failure
    // and runs on.
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
}

// As shown, and as said: the exact forms in words.
const QStringList kValuesAt30 = {QStringLiteral("0.5000"), QStringLiteral("0.8660"),
                                 QStringLiteral("0.5774"), QStringLiteral("2分の1"),
                                 QStringLiteral("2分のルート3"), QStringLiteral("3分のルート3")};

// Matches substrings. A value is therefore found only where the angle makes one of these six forms
// appear, as 30 degrees does.
bool holdsValue(const QString &text)
{
    for (const QString &value : kValuesAt30)
        if (text.contains(value))
            return true;
    return false;
}

} // namespace

// QTest runs the private slots in declaration order. Each _data slot supplies rows to the slot
// with the same name without the suffix.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlHasAJapaneseName_data();
    void everyControlHasAJapaneseName();
    void dialogAndValueLabelsAreNamed();
    void drawingAreaDescribesThePicture();
    void lockedValuesStayHidden();
    void namesBeginWithWhatIsShown_data();
    void namesBeginWithWhatIsShown();
    void labelsAreHeardAsTheyRead();
    void chosenButtonsAreChecked_data();
    void chosenButtonsAreChecked();
    void scrollBarSpeaksInDegrees_data();
    void scrollBarSpeaksInDegrees();
    void scrollBarIsSetInDegrees();
    void valuesAreHeardWhereTheFocusIs_data();
    void valuesAreHeardWhereTheFocusIs();
    void newFunctionIsHeardOnItsButton();
    void lockedChangesCarryNoValue();
    void angleIsHeardWhileHidden_data();
    void angleIsHeardWhileHidden();
    void refusalIsHeard_data();
    void refusalIsHeard();
    void turningIsHeardSparingly();
    void wrongPasswordIsHeard();
    void guideModeChangeIsHeardAndKeepsTheTabStop();
    void graphWindowIsHeard();
};

// Qt sends accessibility updates only while a bridge is active. Without this wait, every test that
// listens would hear nothing. The timeout allows up to 20000 ms.
void TestAccessibility::initTestCase()
{
    // The bridge connects to the accessibility bus a moment after start.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
}

void TestAccessibility::everyControlHasAJapaneseName_data()
{
    QTest::addColumn<QString>("name");
    // If a name here is missing from the window, qFatal in child stops the whole run, not just
    // this row.
    for (const char *control :
         {"mainWindow", "angleFrame", "valueFrame", "functionFrame", "guideModeGroup", "guideNoneButton", "guideCrossButton",
          "guideVerticalButton", "guideHorizontalButton", "sineButton", "cosineButton", "tangentButton", "drawingArea",
          "sineCaption", "cosineCaption", "tangentCaption", "sineValue", "cosineValue", "tangentValue", "showHideButton",
          "thetaLabel", "angleBox", "degreeSign", "angleScrollBar", "resetButton", "quitButton", "playButton", "hintLabel",
          "functionNameLabel", "labelsButton"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

void TestAccessibility::everyControlHasAJapaneseName()
{
    QFETCH(QString, name);
    WindowFixture f;
    // The main window is the root, so findChild, which searches only descendants, cannot find it;
    // it is taken directly.
    QWidget *control = name == QLatin1String("mainWindow") ? &f.window : f.child(qPrintable(name));
    const QString spoken = accessibleText(control, QAccessible::Name);
    QVERIFY2(hasJapanese(spoken), qPrintable(spoken));
}

void TestAccessibility::dialogAndValueLabelsAreNamed()
{
    WindowFixture f;
    f.click("showHideButton");
    // Clicking show/hide while locked opens the password dialog, and every widget in it must have
    // a Japanese name. A failure reports the object name, because the accessible name is the thing
    // missing.
    for (QWidget *child : f.window.passwordDialog()->findChildren<QWidget *>())
        QVERIFY2(hasJapanese(accessibleText(child, QAccessible::Name)), qPrintable(child->objectName()));
    // The value labels say which function they show.
    QVERIFY(accessibleText(f.child("sineValue"), QAccessible::Name).contains(QStringLiteral("正弦")));
    QVERIFY(accessibleText(f.child("cosineValue"), QAccessible::Name).contains(QStringLiteral("余弦")));
    QVERIFY(accessibleText(f.child("tangentValue"), QAccessible::Name).contains(QStringLiteral("正接")));
}

void TestAccessibility::drawingAreaDescribesThePicture()
{
    WindowFixture f;
    QWidget *graph = f.graph();
    // The fixture starts at sine and 0 degrees, and the radians are spoken in words.
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("正弦の作図、角度 0度、0 ラジアン"));
    f.enterAngle(QStringLiteral("30"));
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("正弦の作図、角度 30度、6分のパイ ラジアン"));
    f.click("cosineButton");
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("余弦の作図、角度 30度、6分のパイ ラジアン"));
    // End moves the bar to its maximum value. The bar holds the negated angle, so its maximum of
    // 720 is -720 degrees, spoken as マイナス 720度, which is -4π.
    QTest::keyClick(f.child("angleScrollBar"), Qt::Key_End);
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("余弦の作図、角度 マイナス 720度、マイナス 4パイ ラジアン"));
    f.click("tangentButton");
    // Reset returns the angle to 0 but keeps the function just chosen, so the description names
    // tangent.
    f.click("resetButton");
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("正接の作図、角度 0度、0 ラジアン"));
}

void TestAccessibility::lockedValuesStayHidden()
{
    WindowFixture f;
    f.enterAngle(QStringLiteral("30"));
    const QStringList &values = kValuesAt30;
    // Gathers every text in the whole window's accessible tree and reports whether any of them
    // holds one of the values at 30 degrees, shown or spoken.
    auto revealed = [&] {
        QStringList texts;
        collectTexts(QAccessible::queryAccessibleInterface(&f.window), texts);
        for (const QString &text : texts)
            for (const QString &value : values)
                if (text.contains(value))
                    return true;
        return false;
    };
    // While locked, no text anywhere in the tree carries a value, even at 30 degrees where exact
    // forms exist.
    QVERIFY(!revealed());
    f.unlock();
    QVERIFY(revealed());
    // At 30 degrees the value has an exact form too, and a screen reader hears both, in words.
    QCOMPARE(accessibleText(f.child("sineValue"), QAccessible::Name),
             QStringLiteral("正弦 sinθ の値 0.5000、2分の1"));
    QCOMPARE(accessibleText(f.child("cosineValue"), QAccessible::Name),
             QStringLiteral("余弦 cosθ の値 0.8660、2分のルート3"));
    // A second click on show/hide hides the values again, and every text in the tree loses them.
    f.click("showHideButton");
    QVERIFY(!revealed());
}

void TestAccessibility::namesBeginWithWhatIsShown_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    const struct {
        const char *control;
        const char16_t *shown;
    } rows[] = {
        {"sineButton", u"Sin"},           {"cosineButton", u"Cos"},
        {"tangentButton", u"Tan"},        {"guideNoneButton", u"通常"},
        {"guideCrossButton", u"十字線"},  {"guideVerticalButton", u"垂直線"},
        {"guideHorizontalButton", u"水平線"}, {"showHideButton", u"表示/非表示"},
        {"resetButton", u"0に戻す"},      {"quitButton", u"終了"},
        {"graphButton", u"グラフ"},       {"playButton", u"回転"},
        {"radianLabel", u"= 0 rad"},
        {"sineCaption", u"sinθ ="},       {"cosineCaption", u"cosθ ="},
        {"tangentCaption", u"tanθ ="},    {"thetaLabel", u"θ="},
        {"degreeSign", u"°"},             {"functionNameLabel", u"sin(正弦)"},
        {"hintLabel", u"図の上で右クリック：補助線切替"},
        {"labelsButton", u"ラベル"},      {"arrangeButton", u"並べる"},
        {"practiceButton", u"練習"},      {"figureAidsButton", u"図"},
        {"worksheetButton", u"プリント作成"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.control) << QString::fromLatin1(row.control)
                                   << QString::fromUtf16(row.shown);
}

void TestAccessibility::namesBeginWithWhatIsShown()
{
    QFETCH(QString, control);
    QFETCH(QString, shown);
    WindowFixture f;
    QWidget *widget = f.child(qPrintable(control));
    // Every row must name a button or a label. Anything that is not a button takes the label
    // branch.
    const QString visible = qobject_cast<QAbstractButton *>(widget)
                                ? qobject_cast<QAbstractButton *>(widget)->text()
                                : qobject_cast<QLabel *>(widget)->text();
    QCOMPARE(visible, shown);
    const QString name = accessibleText(widget, QAccessible::Name);
    // A slash is read aloud as 「スラッシュ」: the name has a blank in its place.
    QVERIFY2(name.startsWith(QString(shown).replace(QLatin1Char('/'), QLatin1Char(' '))),
             qPrintable(name));
    // Brackets are read 「カッコ … カッコトジ」 and 「・」 as 「ナカテン」: the hint follows a 「、」.
    for (const QChar heardAsASign : {QChar(u'（'), QChar(u'）'), QChar(u'・')})
        QVERIFY2(!name.contains(heardAsASign), qPrintable(name));
}

void TestAccessibility::labelsAreHeardAsTheyRead()
{
    WindowFixture f;
    // The function label's name is exactly its visible text, and its description says what the
    // label is for.
    QCOMPARE(accessibleText(f.child("functionNameLabel"), QAccessible::Name),
             QStringLiteral("sin(正弦)"));
    QCOMPARE(accessibleText(f.child("functionNameLabel"), QAccessible::Description),
             QStringLiteral("表示中の関数"));
    QCOMPARE(accessibleText(f.child("hintLabel"), QAccessible::Description),
             QStringLiteral("操作のヒント"));
    f.click("tangentButton");
    // The label's name follows the function the button chose.
    QCOMPARE(accessibleText(f.child("functionNameLabel"), QAccessible::Name),
             QStringLiteral("tan(正接)"));
    // A value label is heard with what it shows once shown.
    f.enterAngle(QStringLiteral("30"));
    f.unlock();
    QCOMPARE(accessibleText(f.child("cosineValue"), QAccessible::Name),
             QStringLiteral("余弦 cosθ の値 0.8660、2分のルート3"));
}

void TestAccessibility::chosenButtonsAreChecked_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("mode");
    // The "start" row has an empty action, so no branch below runs and the defaults are checked:
    // sine and no guide line.
    QTest::newRow("start") << "" << "sineButton" << "guideNoneButton";
    QTest::newRow("cos clicked") << "cosineButton" << "cosineButton" << "guideNoneButton";
    QTest::newRow("tan clicked") << "tangentButton" << "tangentButton" << "guideNoneButton";
    QTest::newRow("sin clicked again") << "sineButton" << "sineButton" << "guideNoneButton";
    QTest::newRow("cross clicked") << "guideCrossButton" << "sineButton" << "guideCrossButton";
    QTest::newRow("vertical clicked") << "guideVerticalButton" << "sineButton" << "guideVerticalButton";
    // A right click in the drawing area, at 500 by 500 twips, moves the guide mode from none to
    // cross and leaves the function as it was.
    QTest::newRow("right click") << "right" << "sineButton" << "guideCrossButton";
    // Setting the lesson directly, without a click, must still update the checked states of the
    // buttons.
    QTest::newRow("lesson tangent") << "lesson" << "tangentButton" << "guideHorizontalButton";
    // A screen reader's toggle checks without a click: the check itself chooses.
    QTest::newRow("tan toggled") << "toggle tangentButton" << "tangentButton" << "guideNoneButton";
    QTest::newRow("cross toggled") << "toggle guideCrossButton" << "sineButton" << "guideCrossButton";
}

void TestAccessibility::chosenButtonsAreChecked()
{
    QFETCH(QString, action);
    QFETCH(QString, function);
    QFETCH(QString, mode);
    WindowFixture f;
    if (action == QLatin1String("right")) {
        QTest::mouseClick(f.graph(), Qt::RightButton, {}, f.graphPoint(500, 500));
    } else if (action == QLatin1String("lesson")) {
        // Changes that do not come from the buttons show on them all the same.
        f.lesson().setFunction(Function::Tangent);
        f.lesson().setGuideMode(GuideMode::Horizontal);
    } else if (action.startsWith(QLatin1String("toggle "))) {
        // mid(7) drops the seven characters of "toggle ", so "toggle tangentButton" leaves
        // "tangentButton".
        QAccessible::queryAccessibleInterface(f.child(qPrintable(action.mid(7))))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
    } else if (!action.isEmpty()) {
        f.click(qPrintable(action));
    }
    // The lesson is in step with the buttons.
    const char *functions[] = {"sineButton", "cosineButton", "tangentButton"};
    // Indexes the arrays by the enums' integer values. This relies on the functions counting 0, 1,
    // 2 and the guide modes 0 to 3 in the order listed.
    QCOMPARE(QLatin1String(functions[int(f.lesson().function())]), function);
    const char *modes[] = {"guideNoneButton", "guideCrossButton", "guideVerticalButton",
                           "guideHorizontalButton"};
    QCOMPARE(QLatin1String(modes[int(f.lesson().guideMode())]), mode);
    for (const char *button : {"sineButton", "cosineButton", "tangentButton", "guideNoneButton",
                               "guideCrossButton", "guideVerticalButton", "guideHorizontalButton"}) {
        // Exactly two of the seven buttons are chosen: the expected function's and the expected
        // mode's. All seven must be checkable, and each must be checked in the accessible state
        // and in the widget exactly when chosen.
        const bool chosen = function == QLatin1String(button) || mode == QLatin1String(button);
        const QAccessible::State state = accessibleState(f.child(button));
        QVERIFY2(state.checkable, button);
        QVERIFY2(bool(state.checked) == chosen, button);
        QVERIFY2(f.child<QPushButton>(button)->isChecked() == chosen, button);
    }
}

void TestAccessibility::scrollBarSpeaksInDegrees_data()
{
    QTest::addColumn<int>("angle");
    // Rows include both ends of the range, ±720, and a negative angle in between.
    for (const int angle : {720, 30, 0, -45, -720})
        QTest::addRow("%d", angle) << angle;
}

void TestAccessibility::scrollBarSpeaksInDegrees()
{
    QFETCH(int, angle);
    WindowFixture f;
    auto *bar = f.child<QScrollBar>("angleScrollBar");
    // The thumb as far up as the angle is large: 720 at the top.
    bar->setValue(-angle);
    QCOMPARE(f.lesson().angle(), qint16(angle));
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(bar);
    QAccessibleValueInterface *value = spoken->valueInterface();
    QVERIFY(value);
    // A screen reader gets degrees, not the bar's negated value: 30, not -30.
    QCOMPARE(value->currentValue().toInt(), angle);
    QCOMPARE(spoken->text(QAccessible::Value), QString::number(angle));
    // The spoken range is -720 to 720 with a step of one degree, whatever the bar holds
    // internally.
    QCOMPARE(value->minimumValue().toInt(), -720);
    QCOMPARE(value->maximumValue().toInt(), 720);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    QCOMPARE(spoken->role(), QAccessible::ScrollBar);
}

void TestAccessibility::scrollBarIsSetInDegrees()
{
    WindowFixture f;
    auto *bar = f.child<QScrollBar>("angleScrollBar");
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(bar);
    // Setting 720 through the value interface puts the bar at -720, which confirms the conversion
    // works in both directions.
    spoken->valueInterface()->setCurrentValue(720);
    QCOMPARE(f.lesson().angle(), qint16(720));
    QCOMPARE(bar->value(), -720);
    spoken->valueInterface()->setCurrentValue(30);
    QCOMPARE(f.lesson().angle(), qint16(30));
    QAccessibleActionInterface *actions = spoken->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    // Increase adds one degree, 30 to 31. The two decreases that follow bring it to 29.
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(f.lesson().angle(), qint16(31));
    QCOMPARE(spoken->valueInterface()->currentValue().toInt(), 31);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(f.lesson().angle(), qint16(29));
    // Beyond its range the bar stops at its end, as it does for its own keys.
    spoken->valueInterface()->setCurrentValue(800);
    // 800 is past the end, so the angle stops at 720 rather than being refused.
    QCOMPARE(f.lesson().angle(), qint16(720));
}

void TestAccessibility::valuesAreHeardWhereTheFocusIs_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    // Each key brings the angle to 30 degrees.
    QTest::newRow("angle box up") << "angleBox" << int(Qt::Key_Up) << 29;
    QTest::newRow("angle box down") << "angleBox" << int(Qt::Key_Down) << 31;
    QTest::newRow("scroll bar up") << "angleScrollBar" << int(Qt::Key_Up) << 29;
    QTest::newRow("drawing area right") << "drawingArea" << int(Qt::Key_Right) << 29;
    // PageDown in the drawing area takes 15 degrees off: 45 becomes 30.
    QTest::newRow("drawing area page down") << "drawingArea" << int(Qt::Key_PageDown) << 45;
}

void TestAccessibility::valuesAreHeardWhereTheFocusIs()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, from);
    WindowFixture f;
    // The angle is set through the bar, before unlocking, so the start is the same for every
    // control.
    f.child<QScrollBar>("angleScrollBar")->setValue(-from);
    QCOMPARE(f.lesson().angle(), qint16(from));
    // The test unlocks first so the description carries the values in words.
    f.unlock();
    QWidget *widget = f.child(qPrintable(control));
    focus(f, widget);
    // Created after focus, so any announcements caused by the focus change are not among those
    // checked.
    Listening listening;
    QTest::keyClick(widget, Qt::Key(key));
    QCOMPARE(f.lesson().angle(), qint16(30));
    const QString expected =
        QStringLiteral("正弦の作図、角度 30度、6分のパイ ラジアン、サイン 2分の1、"
                       "コサイン 2分のルート3、タンジェント 3分のルート3");
    QVERIFY(!g_heard.empty());
    // The last announcement comes from the control with the keyboard, and the same text remains as
    // its description.
    QCOMPARE(g_heard.back().object, widget);
    QCOMPARE(g_heard.back().description, expected);
    QCOMPARE(accessibleText(widget, QAccessible::Description), expected);
}

void TestAccessibility::newFunctionIsHeardOnItsButton()
{
    WindowFixture f;
    f.lesson().setAngle(30);
    f.unlock();
    QWidget *angleBox = f.angleBox();
    focus(f, angleBox);
    // Up then Down returns to 30 and leaves the values on the angle box's description. This is the
    // state the later clearing is checked against.
    QTest::keyClick(angleBox, Qt::Key_Up);
    QTest::keyClick(angleBox, Qt::Key_Down);
    QVERIFY(holdsValue(accessibleText(angleBox, QAccessible::Description)));
    QWidget *cosine = f.child("cosineButton");
    focus(f, cosine);
    Listening listening;
    // Space on the focused cosine button chooses cosine. The announcement then comes from that
    // button, with the new function's drawing named first.
    QTest::keyClick(cosine, Qt::Key_Space);
    QCOMPARE(f.lesson().function(), Function::Cosine);
    QVERIFY(!g_heard.empty());
    QCOMPARE(g_heard.back().object, cosine);
    QCOMPARE(g_heard.back().description,
             QStringLiteral("余弦の作図、角度 30度、6分のパイ ラジアン、サイン 2分の1、"
                            "コサイン 2分のルート3、タンジェント 3分のルート3"));
    // Only the control with the keyboard carries the values, once the focus has settled.
    QTRY_COMPARE(accessibleText(angleBox, QAccessible::Description), QString());
}

void TestAccessibility::lockedChangesCarryNoValue()
{
    WindowFixture f;
    // Set on the lesson directly: 29, so one Right brings the angle to 30, where holdsValue can
    // find values.
    f.lesson().setAngle(29);
    QWidget *area = f.graph();
    {
        // Locked from the start: changes are heard, without values.
        focus(f, area);
        Listening listening;
        QTest::keyClick(area, Qt::Key_Right);
        QCOMPARE(f.lesson().angle(), qint16(30));
        QVERIFY(!g_heard.empty());
        for (const Heard &heard : g_heard)
            QVERIFY2(!holdsValue(heard.description), qPrintable(heard.description));
        QCOMPARE(accessibleText(area, QAccessible::Description),
                 QStringLiteral("正弦の作図、角度 30度、6分のパイ ラジアン"));
    }
    f.unlock();
    focus(f, area);
    // Left then Right goes 30, 29, 30, refreshing the description while unlocked so it holds the
    // values.
    QTest::keyClick(area, Qt::Key_Left);
    QTest::keyClick(area, Qt::Key_Right);
    QVERIFY(holdsValue(accessibleText(area, QAccessible::Description)));
    {
        // Hidden again: the description loses the values at once, and later changes carry none.
        Listening listening;
        f.click("showHideButton");
        QVERIFY(!f.lesson().valuesShown());
        QVERIFY(!holdsValue(accessibleText(area, QAccessible::Description)));
        // The area is focused again after the click, so the keys below reach it.
        focus(f, area);
        // Right then Left goes 30, 31, 30, so at least one announcement falls at 30, where a
        // leaked value would be found.
        QTest::keyClick(area, Qt::Key_Right);
        QTest::keyClick(area, Qt::Key_Left);
        for (const Heard &heard : g_heard)
            QVERIFY2(!holdsValue(heard.description), qPrintable(heard.description));
        QVERIFY(!g_heard.empty());
    }
}

void TestAccessibility::angleIsHeardWhileHidden_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::newRow("angle box up") << "angleBox" << int(Qt::Key_Up) << 29 << QString();
    QTest::newRow("angle box down") << "angleBox" << int(Qt::Key_Down) << 31 << QString();
    // The "angle box enter" row starts at 0, types 30 and confirms with Return.
    QTest::newRow("angle box enter") << "angleBox" << int(Qt::Key_Return) << 0 << "30";
    QTest::newRow("scroll bar up") << "angleScrollBar" << int(Qt::Key_Up) << 29 << QString();
    QTest::newRow("drawing area right") << "drawingArea" << int(Qt::Key_Right) << 29 << QString();
}

void TestAccessibility::angleIsHeardWhileHidden()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(QString, typed);
    WindowFixture f;
    f.child<QScrollBar>("angleScrollBar")->setValue(-from);
    QCOMPARE(f.lesson().angle(), qint16(from));
    QWidget *widget = f.child(qPrintable(control));
    focus(f, widget);
    if (!typed.isEmpty()) {
        // Ctrl+A selects the box's text, so the typed text replaces it instead of being added to
        // it.
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widget, typed);
    }
    // Listening starts after typing, so only the events from the confirming key are checked.
    Listening listening;
    QTest::keyClick(widget, Qt::Key(key));
    QCOMPARE(f.lesson().angle(), qint16(30));
    // The angle in degrees and radians, and nothing of the values.
    QVERIFY(!g_heard.empty());
    QCOMPARE(g_heard.back().object, widget);
    QCOMPARE(g_heard.back().description, QStringLiteral("正弦の作図、角度 30度、6分のパイ ラジアン"));
    for (const Heard &heard : g_heard)
        QVERIFY2(!holdsValue(heard.description), qPrintable(heard.description));
}

void TestAccessibility::refusalIsHeard_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    // 1e999 is beyond double, so it is no finite number. 40000 is past the qint16 maximum of
    // 32767. The last two rows start at the qint16 ends and press a key that would go past them.
    QTest::newRow("no finite number") << "angleBox" << 30 << "1e999" << int(Qt::Key_Return);
    QTest::newRow("out of range") << "angleBox" << 30 << "40000" << int(Qt::Key_Return);
    QTest::newRow("box at the top") << "angleBox" << 32767 << QString() << int(Qt::Key_Up);
    QTest::newRow("area at the bottom") << "drawingArea" << -32768 << QString()
                                        << int(Qt::Key_PageDown);
}

void TestAccessibility::refusalIsHeard()
{
    QFETCH(QString, control);
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(int, key);
    WindowFixture f;
    // Set directly on the lesson, so the rows can start at the qint16 ends, far outside the bar's
    // ±720.
    f.lesson().setAngle(from);
    QWidget *widget = f.child(qPrintable(control));
    focus(f, widget);
    if (!typed.isEmpty()) {
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widget, typed);
    }
    Listening listening;
    // Each refusal beeps once, so the count goes 1 and then 2, and the angle never moves from its
    // starting value.
    for (int twice = 1; twice <= 2; ++twice) {
        QTest::keyClick(widget, Qt::Key(key));
        QCOMPARE(f.beeper->beeps, twice);
        QCOMPARE(f.lesson().angle(), qint16(from));
        // Heard each time, the second as the first: the angle stays as it was.
        QVERIFY(!g_heard.empty());
        QCOMPARE(g_heard.back().object, widget);
        QCOMPARE(g_heard.back().description,
                 QStringLiteral("受け付けられません、角度 ") + SpokenText::degrees(from));
    }
}

void TestAccessibility::turningIsHeardSparingly()
{
    WindowFixture f;
    f.unlock();
    QWidget *play = f.child("playButton");
    focus(f, play);
    Listening listening;
    // Space on the play button starts the turning. The test unlocks first so that the stop is
    // heard with values.
    QTest::keyClick(play, Qt::Key_Space);
    QVERIFY(f.window.turning());
    // Three seconds of turning, 180 steps.
    QTest::qWait(3000);
    // Copies are taken before the stop, so the stop's own announcements are checked separately
    // below.
    const std::vector<Heard> whileTurning = g_heard;
    const std::vector<Heard> namedWhileTurning = g_named;
    QTest::keyClick(play, Qt::Key_Space);
    QVERIFY(!f.window.turning());
    const int angle = f.lesson().angle();
    // Only a lower bound on the angle is checked, not the full 180 steps.
    QVERIFY2(angle >= 60, qPrintable(QString::number(angle)));

    // On the button: 「回転中」, then the angle about every two seconds, nothing more.
    QVERIFY(!whileTurning.empty());
    QCOMPARE(whileTurning.front().description, QStringLiteral("回転中"));
    // 回転中 plus an angle about every two seconds makes at most three announcements in three
    // seconds. Each announcement after the first must be a bare number of degrees from the play
    // button.
    QVERIFY2(whileTurning.size() <= 3, qPrintable(QString::number(whileTurning.size())));
    static const QRegularExpression degrees(QStringLiteral("^\\d+度$"));
    for (size_t i = 1; i < whileTurning.size(); ++i) {
        QCOMPARE(whileTurning[i].object, play);
        QVERIFY2(degrees.match(whileTurning[i].description).hasMatch(),
                 qPrintable(whileTurning[i].description));
    }
    // The button's new name, with its text; nothing of the old one.
    const auto onPlay = std::count_if(namedWhileTurning.begin(), namedWhileTurning.end(),
                                      [play](const Heard &heard) { return heard.object == play; });
    QVERIFY(onPlay >= 1);
    for (const Heard &heard : namedWhileTurning) {
        if (heard.object == play)
            QCOMPARE(heard.description, QStringLiteral("停止、角度の回転を止める"));
    }

    // The stop says 「停止」 and where it stopped, values and all.
    QCOMPARE(g_heard.back().object, play);
    // Because the values are unlocked, the stop announcement carries the degrees, the radians and
    // the values at the angle where the turning stopped.
    QCOMPARE(g_heard.back().description,
             QStringLiteral("停止、正弦の作図、角度 %1、%2、%3")
                 .arg(SpokenText::degrees(angle), SpokenText::radians(angle),
                      Narrator::values(qint16(angle))));
    // After the stop, the button's last name change returns it to 回転.
    QCOMPARE(g_named.back().description, QStringLiteral("回転、角度の回転を始める"));
}

void TestAccessibility::wrongPasswordIsHeard()
{
    WindowFixture f;
    QWidget *showHide = f.child("showHideButton");
    focus(f, showHide);
    Listening listening;
    // Space on show/hide while locked opens the password dialog. QTRY waits for it to appear.
    QTest::keyClick(showHide, Qt::Key_Space);
    PasswordDialog *dialog = f.window.passwordDialog();
    QTRY_VERIFY(dialog->isVisible());
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClicks(dialog->passwordBox(), QStringLiteral("wrong"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")),
                      Qt::LeftButton);
    // A wrong password beeps once and leaves the values hidden.
    QCOMPARE(f.beeper->beeps, 1);
    QVERIFY(!f.lesson().valuesShown());
    // Once the keyboard is back in the main window, the news is said there.
    f.window.activateWindow();
    // The message arrives only once the main window is active again, so the check is retried until
    // it appears.
    QTRY_VERIFY(!g_heard.empty() && g_heard.back().description == QStringLiteral("パスワードが違います"));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->window(), &f.window);
    // The typed password text never appears in anything that is heard.
    for (const Heard &heard : g_heard)
        QVERIFY2(!heard.description.contains(QStringLiteral("wrong")), qPrintable(heard.description));
}

void TestAccessibility::guideModeChangeIsHeardAndKeepsTheTabStop()
{
    WindowFixture f;
    QWidget *area = f.graph();
    focus(f, area);
    Listening listening;
    // Shift+F10 in the drawing area changes the guide mode from none to cross, and the area
    // announces the new mode.
    QTest::keyClick(area, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(f.lesson().guideMode(), GuideMode::Cross);
    QVERIFY(!g_heard.empty());
    QCOMPARE(g_heard.back().object, area);
    QCOMPARE(g_heard.back().description, QStringLiteral("十字の補助線"));
    // Tab comes to the chosen mode's button, from the button before the group.
    QWidget *reset = f.child("resetButton");
    focus(f, reset);
    // Tab from reset lands on the chosen mode's button, guideCrossButton, rather than the group's
    // first button.
    QTest::keyClick(reset, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.child("guideCrossButton"));
}

void TestAccessibility::graphWindowIsHeard()
{
    WindowFixture f;
    // The angle starts at 29, so one Right brings it to 30, and the traced span runs from 0 to 30
    // degrees.
    f.lesson().setAngle(29);
    f.click("graphButton");
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    graph->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(graph));
    // The figure has the keyboard, and says the function, the angle and the traced span.
    QCOMPARE(QApplication::focusWidget(), graph);
    Listening listening;
    QTest::keyClick(graph, Qt::Key_Right);
    QCOMPARE(f.lesson().angle(), qint16(30));
    QVERIFY(!g_heard.empty());
    QCOMPARE(g_heard.back().object, graph);
    QCOMPARE(g_heard.back().description,
             QStringLiteral("正弦のグラフ、角度 30度、6分のパイ ラジアン、0度から 30度までをたどる"));
    f.unlock();
    // Unlocking moved the keyboard to the dialog and back, so the graph window is activated again
    // before keys are sent.
    graph->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(graph));
    QTest::keyClick(graph, Qt::Key_PageUp);
    QTest::keyClick(graph, Qt::Key_PageUp);
    QTest::keyClick(graph, Qt::Key_PageUp);
    // Each PageUp adds 15 degrees: 30 + 3 × 15 = 75.
    QCOMPARE(f.lesson().angle(), qint16(75));
    QCOMPARE(g_heard.back().object, graph);
    // Unlocked now, so the description ends with the sine value at 75 degrees in words.
    QCOMPARE(g_heard.back().description,
             QStringLiteral("正弦のグラフ、角度 75度、12分の5パイ ラジアン、0度から 75度までをたどる、"
                            "サイン 4分の ルート6 プラス ルート2"));
    graph->close();
}

// QTEST_MAIN creates the QApplication the fixture's widgets need and runs the slots.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
