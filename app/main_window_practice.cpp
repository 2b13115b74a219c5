// 練習: the practice made and bound to its action, its button and the window's beep.
#include "main_window.h"

#include "commands.h"
#include "practice/practice.h"

#include <QAction>

void MainWindow::makePractice()
{
    QAction *action = m_commands->action(Commands::Id::Practice);
    // The practice holds the lesson itself while a question is open: the commands and the
    // views follow the lesson.
    m_practice = new Practice(&m_lesson, m_valueFrame, this);
    connect(action, &QAction::toggled, m_practice, &Practice::setPractising);
    connect(m_practice, &Practice::refused, this, &MainWindow::beep);
}
