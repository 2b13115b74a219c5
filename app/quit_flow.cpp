/*
 * Holds the two ways of ending. quit() asks through the Ask callback and calls end() on yes. end()
 * stops the turning, saves placement and choices, hides every window and emits ended().
 */
#include "quit_flow.h"

#include "window_sizing.h"
#include "hand/turning.h"

#include <QWidget>

QuitFlow::QuitFlow(QWidget *window, Turning *turning, Ask ask, Keep keepChoices)
    : QObject(window)
    , m_window(window)
    , m_turning(turning)
    , m_ask(std::move(ask))
    , m_keepChoices(std::move(keepChoices))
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
    m_keepChoices();
    // The windows the main window owns: the graph window, the password dialog.
    for (QWidget *child : m_window->findChildren<QWidget *>()) {
        if (child->isWindow())
            child->hide();
    }
    m_window->hide();
    emit ended();
}
