#include "quit_flow.h"

#include "saved_choices.h"
#include "window_sizing.h"
#include "hand/turning.h"

#include <QWidget>

QuitFlow::QuitFlow(QWidget *window, const Lesson *lesson, Turning *turning, Ask ask)
    : QObject(window)
    , m_window(window)
    , m_lesson(lesson)
    , m_turning(turning)
    , m_ask(std::move(ask))
{
}

void QuitFlow::quit()
{
    if (m_ask(tr("終了してよろしいですか？"), tr("終了の確認")))
        end();
}

void QuitFlow::end()
{
    m_turning->stop();
    WindowSizing::savePlacement(*m_window);
    SavedChoices::save(*m_lesson);
    // The windows the main window owns: the graph window, the password dialog.
    for (QWidget *child : m_window->findChildren<QWidget *>()) {
        if (child->isWindow())
            child->hide();
    }
    m_window->hide();
    emit ended();
}
