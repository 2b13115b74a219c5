#include "graph_keys.h"

#include "lesson/lesson.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace GraphKeys {

Step turn(const QKeyEvent *event, Lesson *lesson)
{
    int degrees = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: degrees = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Up: degrees = +1; break;
    case Qt::Key_PageUp: degrees = +kPageDegrees; break;
    case Qt::Key_PageDown: degrees = -kPageDegrees; break;
    default: return Step::NotAStep;
    }
    // With a modifier the key is someone else's.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return Step::NotAStep;
    return lesson->turnBy(degrees) ? Step::Taken : Step::Refused;
}

void addCloseKeys(QWidget *window)
{
    auto *close = new QAction(QCoreApplication::translate("GraphKeys", "閉じる"), window);
    close->setObjectName(QStringLiteral("closeGraphAction"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

} // namespace GraphKeys
