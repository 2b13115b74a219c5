// 練習: the practice made and bound to its action, its button and the window's beep and box.
#include "main_window.h"

#include "commands.h"
#include "panel/angle_box.h"
#include "panel/angle_panel.h"
#include "panel/choice_group.h"
#include "platform/message_box.h"
#include "practice/practice.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>

void MainWindow::makePractice()
{
    using Id = Commands::Id;
    QAction *action = m_commands->action(Id::Practice);
    // Every control whose use would change the question's angle; the drawing area keeps its
    // guide lines but not its arm.
    const Practice::Parts parts{&m_lesson,
                                m_valueFrame,
                                m_drawingArea,
                                {m_angleFrame->angleBox(), m_angleFrame->scrollBar(),
                                 m_angleFrame->resetButton(), m_playButton, m_functionFrame},
                                {m_commands->action(Id::Reset), m_commands->action(Id::Play)}};
    m_practice = new Practice(parts, [this](const QString &question, const QString &title) {
        return m_messageBox->askYesNo(this, question, title);
    }, this);
    connect(action, &QAction::toggled, m_practice, &Practice::setPractising);
    connect(m_practice, &Practice::ended, action, [action] { action->setChecked(false); });
    connect(m_practice, &Practice::refused, this, &MainWindow::beep);
}
