#include "commands.h"

#include "lesson/function_table.h"
#include "lesson/lesson.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QWidget>

#include <vector>

namespace {

// Where a command's keys work: anywhere in its window, or only while the drawing area has
// the keyboard.
enum class Scope { Window, DrawingArea };

struct Row {
    Commands::Id id;
    const char *name;
    const char *text;
    QList<QKeySequence> keys;
    Scope scope;
};

// A text box keeps Ctrl+C for its own text: it claims the key before the shortcut sees it.
// Made on first use: a standard key is known only once the application is.
const std::vector<Row> &rows()
{
    static const std::vector<Row> table = {
    {Commands::Id::Reset, "resetAction", QT_TRANSLATE_NOOP("Commands", "0に戻す"),
     {QKeySequence(Qt::Key_Home)}, Scope::DrawingArea},
    {Commands::Id::ShowHide, "showHideAction", QT_TRANSLATE_NOOP("Commands", "表示/非表示"), {},
     Scope::Window},
    {Commands::Id::Graph, "graphAction", QT_TRANSLATE_NOOP("Commands", "グラフ"),
     {QKeySequence(Qt::CTRL | Qt::Key_G)}, Scope::Window},
    {Commands::Id::Play, "playAction", QT_TRANSLATE_NOOP("Commands", "回転"),
     {QKeySequence(Qt::Key_Space)}, Scope::DrawingArea},
    {Commands::Id::Labels, "labelsAction", QT_TRANSLATE_NOOP("Commands", "ラベル"),
     {QKeySequence(Qt::Key_L)}, Scope::DrawingArea},
    {Commands::Id::Copy, "copyAction", QT_TRANSLATE_NOOP("Commands", "図のコピー"),
     {QKeySequence(QKeySequence::Copy)}, Scope::Window},
    {Commands::Id::Save, "saveAction", QT_TRANSLATE_NOOP("Commands", "図の保存"),
     {QKeySequence(QKeySequence::Save)}, Scope::Window},
    //: Makes the window and everything in it larger
    {Commands::Id::Grow, "growAction", QT_TRANSLATE_NOOP("Commands", "拡大"),
     {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
     Scope::Window},
    //: Makes the window and everything in it smaller
    {Commands::Id::Shrink, "shrinkAction", QT_TRANSLATE_NOOP("Commands", "縮小"),
     {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, Scope::Window},
    //: The window back at its first size
    {Commands::Id::ResetSize, "resetSizeAction", QT_TRANSLATE_NOOP("Commands", "元の大きさ"),
     {QKeySequence(Qt::CTRL | Qt::Key_0)}, Scope::Window},
    {Commands::Id::FullScreen, "fullScreenAction", QT_TRANSLATE_NOOP("Commands", "全画面"),
     {QKeySequence(Qt::Key_F11)}, Scope::Window},
    // Escape is left to the controls except in full screen, where it leaves it.
    {Commands::Id::LeaveFullScreen, "leaveFullScreenAction",
     QT_TRANSLATE_NOOP("Commands", "全画面の終了"), {QKeySequence(Qt::Key_Escape)},
     Scope::Window},
    {Commands::Id::Print, "printAction", QT_TRANSLATE_NOOP("Commands", "印刷"),
     {QKeySequence(QKeySequence::Print)}, Scope::Window},
    {Commands::Id::Arrange, "arrangeAction", QT_TRANSLATE_NOOP("Commands", "並べる"),
     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)}, Scope::Window},
    {Commands::Id::Practice, "practiceAction", QT_TRANSLATE_NOOP("Commands", "練習"),
     {QKeySequence(Qt::CTRL | Qt::Key_R)}, Scope::Window},
    {Commands::Id::Quit, "quitAction", QT_TRANSLATE_NOOP("Commands", "終了"), {}, Scope::Window},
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

QAction *Commands::makeFor(Id id, QWidget *window)
{
    QAction *action = make(row(id), window);
    window->addAction(action);
    return action;
}
