#include "commands.h"

#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "panel/action_button.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QWidget>

#include <vector>

namespace {

// Where a command's keys work: anywhere in its window, or only while the drawing area has
// the keyboard.
enum class Scope { Window, DrawingArea };

// One command: its action's object name; for a command with a button, the button's object
// name, and the name a screen reader speaks for it (beginning with what the button shows);
// the text the action and its button show; its keys and where they work; and for 回転, the
// text and name while it is on.
struct Row {
    Commands::Id id;
    const char *name;
    const char *button;
    const char *text;
    const char *spoken;
    QList<QKeySequence> keys;
    Scope scope;
    const char *textOn = nullptr;
    const char *spokenOn = nullptr;
};

// A text box keeps Ctrl+C for its own text: it claims the key before the shortcut sees it.
// Made on first use: a standard key is known only once the application is.
const std::vector<Row> &rows()
{
    static const std::vector<Row> table = {
    {Commands::Id::Reset, "resetAction", "resetButton", QT_TRANSLATE_NOOP("Commands", "0に戻す"),
     QT_TRANSLATE_NOOP("Commands", "0に戻す、角度を0に戻す"), {QKeySequence(Qt::Key_Home)},
     Scope::DrawingArea},
    {Commands::Id::ShowHide, "showHideAction", "showHideButton",
     QT_TRANSLATE_NOOP("Commands", "表示/非表示"),
     QT_TRANSLATE_NOOP("Commands", "表示 非表示、数値の表示の切り替え"), {}, Scope::Window},
    {Commands::Id::Graph, "graphAction", "graphButton", QT_TRANSLATE_NOOP("Commands", "グラフ"),
     QT_TRANSLATE_NOOP("Commands", "グラフ、三角関数のグラフを開く"),
     {QKeySequence(Qt::CTRL | Qt::Key_G)}, Scope::Window},
    {Commands::Id::Play, "playAction", "playButton", QT_TRANSLATE_NOOP("Commands", "回転"),
     QT_TRANSLATE_NOOP("Commands", "回転、角度の回転を始める"), {QKeySequence(Qt::Key_Space)},
     Scope::DrawingArea, QT_TRANSLATE_NOOP("Commands", "停止"),
     QT_TRANSLATE_NOOP("Commands", "停止、角度の回転を止める")},
    {Commands::Id::Labels, "labelsAction", "labelsButton", QT_TRANSLATE_NOOP("Commands", "ラベル"),
     QT_TRANSLATE_NOOP("Commands", "ラベル、図に記号と値を書き込む"),
     {QKeySequence(Qt::Key_L)}, Scope::DrawingArea},
    {Commands::Id::Copy, "copyAction", nullptr, QT_TRANSLATE_NOOP("Commands", "図のコピー"),
     nullptr, {QKeySequence(QKeySequence::Copy)}, Scope::Window},
    {Commands::Id::Save, "saveAction", nullptr, QT_TRANSLATE_NOOP("Commands", "図の保存"),
     nullptr, {QKeySequence(QKeySequence::Save)}, Scope::Window},
    //: Makes the window and everything in it larger
    {Commands::Id::Grow, "growAction", nullptr, QT_TRANSLATE_NOOP("Commands", "拡大"), nullptr,
     {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
     Scope::Window},
    //: Makes the window and everything in it smaller
    {Commands::Id::Shrink, "shrinkAction", nullptr, QT_TRANSLATE_NOOP("Commands", "縮小"),
     nullptr, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, Scope::Window},
    //: The window back at its first size
    {Commands::Id::ResetSize, "resetSizeAction", nullptr,
     QT_TRANSLATE_NOOP("Commands", "元の大きさ"), nullptr, {QKeySequence(Qt::CTRL | Qt::Key_0)},
     Scope::Window},
    {Commands::Id::FullScreen, "fullScreenAction", nullptr,
     QT_TRANSLATE_NOOP("Commands", "全画面"), nullptr, {QKeySequence(Qt::Key_F11)},
     Scope::Window},
    // Escape is left to the controls except in full screen, where it leaves it.
    {Commands::Id::LeaveFullScreen, "leaveFullScreenAction", nullptr,
     QT_TRANSLATE_NOOP("Commands", "全画面の終了"), nullptr, {QKeySequence(Qt::Key_Escape)},
     Scope::Window},
    {Commands::Id::Print, "printAction", nullptr, QT_TRANSLATE_NOOP("Commands", "印刷"), nullptr,
     {QKeySequence(QKeySequence::Print)}, Scope::Window},
    {Commands::Id::Arrange, "arrangeAction", "arrangeButton",
     QT_TRANSLATE_NOOP("Commands", "並べる"),
     QT_TRANSLATE_NOOP("Commands", "並べる、二つのウィンドウを画面に並べる"),
     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)}, Scope::Window},
    {Commands::Id::Practice, "practiceAction", "practiceButton",
     QT_TRANSLATE_NOOP("Commands", "練習"),
     QT_TRANSLATE_NOOP("Commands", "練習、角度を見て値を答える"),
     {QKeySequence(Qt::CTRL | Qt::Key_R)}, Scope::Window},
    {Commands::Id::Worksheet, "worksheetAction", "worksheetButton",
     QT_TRANSLATE_NOOP("Commands", "プリント作成"),
     QT_TRANSLATE_NOOP("Commands", "プリント作成、印刷するワークシートを作る"),
     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}, Scope::Window},
    // The figure's aids, chosen from the 「図」 button's menu or by their keys on the area.
    {Commands::Id::BoldLines, "boldLinesAction", nullptr, QT_TRANSLATE_NOOP("Commands", "太線"),
     nullptr, {QKeySequence(Qt::Key_B)}, Scope::DrawingArea},
    {Commands::Id::Triangle, "triangleAction", nullptr, QT_TRANSLATE_NOOP("Commands", "三角形"),
     nullptr, {QKeySequence(Qt::Key_T)}, Scope::DrawingArea},
    {Commands::Id::Signs, "signsAction", nullptr, QT_TRANSLATE_NOOP("Commands", "符号"),
     nullptr, {QKeySequence(Qt::Key_S)}, Scope::DrawingArea},
    {Commands::Id::Quit, "quitAction", "quitButton", QT_TRANSLATE_NOOP("Commands", "終了"),
     QT_TRANSLATE_NOOP("Commands", "終了"), {}, Scope::Window},
    };
    return table;
}

QAction *make(const Row &row, QObject *parent)
{
    auto *action = new QAction(QCoreApplication::translate("Commands", row.text), parent);
    action->setObjectName(QLatin1String(row.name));
    action->setShortcuts(row.keys);
    action->setShortcutContext(row.scope == Scope::Window ? Qt::WindowShortcut
                                                          : Qt::WidgetShortcut);
    return action;
}

const Row &row(Commands::Id id)
{
    return rows()[size_t(id)];
}

} // namespace

Commands::Commands(Lesson *lesson, QObject *parent)
    : QObject(parent)
    , m_functions(new QActionGroup(this))
    , m_guideModes(new QActionGroup(this))
{
    for (const Row &each : rows())
        m_actions[size_t(each.id)] = make(each, this);
    action(Id::LeaveFullScreen)->setEnabled(false);
    QAction *labels = action(Id::Labels);
    labels->setCheckable(true);
    labels->setChecked(lesson->labelsShown());
    connect(labels, &QAction::toggled, lesson, &Lesson::setLabelsShown);
    connect(lesson, &Lesson::labelsShownChanged, labels, &QAction::setChecked);
    action(Id::Practice)->setCheckable(true);
    const auto choice = [this, lesson](Id id, bool (Lesson::*shown)() const,
                                       void (Lesson::*set)(bool),
                                       void (Lesson::*changed)(bool)) {
        QAction *each = action(id);
        each->setCheckable(true);
        each->setChecked((lesson->*shown)());
        connect(each, &QAction::toggled, lesson, set);
        connect(lesson, changed, each, &QAction::setChecked);
    };
    choice(Id::BoldLines, &Lesson::boldLines, &Lesson::setBoldLines, &Lesson::boldLinesChanged);
    choice(Id::Triangle, &Lesson::triangleShown, &Lesson::setTriangleShown,
           &Lesson::triangleShownChanged);
    choice(Id::Signs, &Lesson::signsShown, &Lesson::setSignsShown, &Lesson::signsShownChanged);

    for (const Function function : kFunctions) {
        auto *choose = new QAction(QLatin1String(facts(function).buttonCaption), m_functions);
        choose->setCheckable(true);
        choose->setChecked(function == lesson->function());
        connect(choose, &QAction::toggled, this, [this, lesson, function](bool checked) {
            // A held lesson keeps its function, and its action stays the checked one.
            if (checked && !lesson->setFunction(function))
                functionAction(lesson->function())->setChecked(true);
        });
    }
    for (const GuideMode mode : kGuideModes) {
        auto *choose = new QAction(m_guideModes);
        choose->setCheckable(true);
        choose->setChecked(mode == lesson->guideMode());
        connect(choose, &QAction::toggled, lesson, [lesson, mode](bool checked) {
            if (checked)
                lesson->setGuideMode(mode);
        });
    }
    connect(lesson, &Lesson::functionChanged, this,
            [this](Function function) { functionAction(function)->setChecked(true); });
    connect(lesson, &Lesson::guideModeChanged, this,
            [this](GuideMode mode) { guideModeAction(mode)->setChecked(true); });
    connect(lesson, &Lesson::questionOpenChanged, this, &Commands::hold);
}

void Commands::hold(bool held)
{
    // What a disabled command says of itself, on its button and to a screen reader.
    const QString why = held ? tr("練習の問題に答えている間は使えません") : QString();
    QList<QAction *> angleAndFunction = m_functions->actions();
    angleAndFunction << action(Id::Reset) << action(Id::Play);
    for (QAction *each : std::as_const(angleAndFunction)) {
        each->setEnabled(!held);
        each->setStatusTip(why);
        // Empty again, the tool tip is the action's text.
        each->setToolTip(why);
    }
}

QAction *Commands::functionAction(Function function) const
{
    return m_functions->actions().at(int(function));
}

QAction *Commands::guideModeAction(GuideMode mode) const
{
    return m_guideModes->actions().at(int(mode));
}

void Commands::addTo(QWidget *window, QWidget *drawingArea) const
{
    for (const Row &each : rows()) {
        if (each.keys.isEmpty())
            continue;
        (each.scope == Scope::Window ? window : drawingArea)->addAction(action(each.id));
    }
}

QString Commands::caption(Id id, bool on)
{
    const Row &each = row(id);
    return QCoreApplication::translate("Commands", on && each.textOn ? each.textOn : each.text);
}

QString Commands::accessibleName(Id id, bool on)
{
    const Row &each = row(id);
    const char *spoken = on && each.spokenOn ? each.spokenOn : each.spoken;
    return spoken ? QCoreApplication::translate("Commands", spoken) : QString();
}

const char *Commands::buttonName(Id id)
{
    return row(id).button;
}

void Commands::bind(Id id, QAbstractButton *button) const
{
    QAction *command = action(id);
    if (command->isCheckable()) {
        button->setCheckable(true);
        button->setChecked(command->isChecked());
        connect(command, &QAction::toggled, button, &QAbstractButton::setChecked);
    }
    connect(button, &QAbstractButton::clicked, command, &QAction::trigger);
    ActionButton::follow(button, command);
}

QAction *Commands::makeFor(Id id, QWidget *window)
{
    QAction *action = make(row(id), window);
    window->addAction(action);
    return action;
}
