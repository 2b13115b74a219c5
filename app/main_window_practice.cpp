// 練習: the practice made and bound to its action, its button, the window's beep and the
// narrator.
#include "main_window.h"

#include "commands.h"
#include "panel/narrator.h"
#include "panel/readout_panel.h"
#include "practice/answer_sheet.h"
#include "practice/practice.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

void MainWindow::makePractice()
{
    QAction *action = m_commands->action(Commands::Id::Practice);
    // The practice holds the lesson itself while a question is open: the commands and the
    // views follow the lesson.
    m_practice = new Practice(&m_lesson, m_valueFrame, this);
    // Where the keyboard was when the round started, before the sheet takes it.
    connect(action, &QAction::toggled, this, [this](bool on) {
        if (on)
            m_focusBeforePractice = QApplication::focusWidget();
    });
    connect(action, &QAction::toggled, m_practice, &Practice::setPractising);
    connect(action, &QAction::toggled, this, [this](bool on) {
        if (!on)
            endPractice();
    });
    connect(m_practice, &Practice::refused, this, &MainWindow::beep);
    // An answer box carries its question whenever the narrator puts a description back on it.
    for (const Function function : kFunctions) {
        m_narrator->setDescriber(m_practice->sheet()->box(function),
                                 [practice = m_practice, function] {
                                     return practice->description(function);
                                 });
    }
}

void MainWindow::endPractice()
{
    // The sheet has gone with the keyboard: it goes back where the round was started, or to
    // 練習 itself, and the end is said there.
    QWidget *back = m_focusBeforePractice;
    m_focusBeforePractice = nullptr;
    if (!back || !back->isVisible() || !back->isEnabled() || back->focusPolicy() == Qt::NoFocus
        || back->window() != this)
        back = m_practiceButton;
    back->setFocus(Qt::OtherFocusReason);
    //: Read aloud when practice ends, on the control the keyboard came back to.
    m_narrator->announce(tr("練習を終わりました"));
}
