#pragma once

#include "lesson/function.h"
#include "lesson/guide_mode.h"

#include <QObject>

#include <array>

class Lesson;
class QAction;
class QAbstractButton;
class QActionGroup;
class QWidget;

// Every command of the main window as a QAction: the function and the guide-line mode as
// checkable actions in exclusive groups that follow the lesson, and the commands below. Each
// command is one row of the table in commands.cpp: its action's name, its text and keys and
// where they work, and, for a command with a button, the button's object name and the name
// a screen reader speaks. A button triggers its action; a key is the action's shortcut, in
// the context the table gives it. The graph window has copy and save actions of its own from
// the same table.
class Commands : public QObject
{
    Q_OBJECT

public:
    enum class Id {
        Reset,
        ShowHide,
        Graph,
        Play,
        Labels,
        Copy,
        Save,
        Grow,
        Shrink,
        ResetSize,
        FullScreen,
        LeaveFullScreen,
        Print,
        Arrange,
        Practice,
        Worksheet,
        Quit,
    };

    // The lesson outlives the commands.
    explicit Commands(Lesson *lesson, QObject *parent = nullptr);

    QAction *action(Id id) const { return m_actions[size_t(id)]; }
    QActionGroup *functions() const { return m_functions; }
    QActionGroup *guideModes() const { return m_guideModes; }
    QAction *functionAction(Function function) const;
    QAction *guideModeAction(GuideMode mode) const;

    // Gives each command's keys to the window, or to the drawing area for the keys that are
    // the area's own (Home, Space).
    void addTo(QWidget *window, QWidget *drawingArea) const;

    // What a command's button is, from the command's row: its object name (nullptr for a
    // command without a button), its caption and the name a screen reader speaks, each
    // translated here once; on: 回転 while the angle turns (停止).
    static const char *buttonName(Id id);
    static QString caption(Id id, bool on = false);
    static QString accessibleName(Id id, bool on = false);
    // The button triggers the command, and follows its checked state when it has one.
    void bind(Id id, QAbstractButton *button) const;

    // A command of the table made anew for another window, its keys working in that window
    // only: the graph window's copy, save and print.
    static QAction *makeFor(Id id, QWidget *window);

private:
    // While a practice question holds the lesson, the commands that would change its angle
    // or its function are disabled and say why in their status tip, which their buttons show
    // (ActionButton).
    void hold(bool held);

    std::array<QAction *, size_t(Id::Quit) + 1> m_actions = {};
    QActionGroup *m_functions;
    QActionGroup *m_guideModes;
};
