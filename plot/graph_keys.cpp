/*
 * Turns the lesson's angle by a step key's degrees, telling keys that are no step from steps the
 * lesson refuses, and gives a window an action that closes it.
 */
#include "graph_keys.h"

#include "hand/step_keys.h"
#include "lesson/lesson.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace GraphKeys {

Step turn(const QKeyEvent *event, Lesson *lesson)
{
    const int degrees = StepKeys::degrees(event);
    // Zero degrees means the event is not a step key.
    if (!degrees)
        return Step::NotAStep;
    return lesson->turnBy(degrees) ? Step::Taken : Step::Refused;
}

void addCloseKeys(QWidget *window)
{
    auto *close = new QAction(QCoreApplication::translate("GraphKeys", "閉じる"), window);
    close->setObjectName(QStringLiteral("closeGraphAction"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    // Window context keeps the keys from closing the window while another window is active.
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

} // namespace GraphKeys
