#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class Turning;

// How the program ends. 「終了」 asks first in the quit box (はい and いいえ under a warning sign)
// and ends on はい; closing the main window through its frame ends at once, whatever else is
// open. Ending stops the turning, keeps the window's place and the user's choices for the next
// run, hides every window of the program (the password dialog and the graph window among
// them, so that neither keeps it alive) and then emits ended().
class QuitFlow : public QObject
{
    Q_OBJECT

public:
    // Puts the question under the title in the quit box; true for はい.
    using Ask = std::function<bool(const QString &question, const QString &title)>;
    // Keeps the user's choices for the next run.
    using Keep = std::function<void()>;

    QuitFlow(QWidget *window, Turning *turning, Ask ask, Keep keepChoices);

    // 「終了」: the quit box, and the end on はい.
    void quit();
    // The end, asking nothing.
    void end();

signals:
    // Every window is hidden and the program is to end now.
    void ended();

private:
    QWidget *m_window;
    Turning *m_turning;
    Ask m_ask;
    Keep m_keepChoices;
};
