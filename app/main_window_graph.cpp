// The graph window: made when first needed, bound to this window's commands, its beep and
// its narrator, opened beside it or side by side with it, and its figure.
#include "main_window.h"

#include "commands.h"
#include "figure_output.h"
#include "graph_window_commands.h"
#include "window_arrangement.h"
#include "canvas/construction_view.h"
#include "hand/turning.h"
#include "paper/figure.h"
#include "panel/angle_panel.h"
#include "panel/choice_group.h"
#include "panel/narrator.h"
#include "panel/readout_panel.h"
#include "plot/graph_window.h"
#include "plot/wave_panel.h"

#include <QAction>
#include <QPushButton>

GraphWindow *MainWindow::graphWindow()
{
    if (!m_graphWindow) {
        m_graphWindow = new GraphWindow(&m_lesson, this);
        connect(m_graphWindow, &GraphWindow::refused, this, &MainWindow::beep);
        (new FigureOutput(m_graphWindow, [this] { return graphPicture(); }, m_messageBox))
            ->bind(Commands::makeFor(Commands::Id::Copy, m_graphWindow),
                   Commands::makeFor(Commands::Id::Save, m_graphWindow),
                   Commands::makeFor(Commands::Id::Print, m_graphWindow));
        GraphWindowCommands::attach(*m_graphWindow, *m_commands);
        // Its figure has the drawing area's keys: Space and Home are the same commands, and
        // are refused while those are disabled (during a practice question).
        for (const Commands::Id id : {Commands::Id::Play, Commands::Id::Reset}) {
            connect(Commands::makeFor(id, m_graphWindow), &QAction::triggered, this, [this, id] {
                QAction *command = m_commands->action(id);
                if (command->isEnabled()) {
                    command->trigger();
                } else {
                    beep();
                    m_narrator->refuse();
                }
            });
        }
        connect(m_graphWindow, &GraphWindow::angleRefused, m_narrator, &Narrator::refuse);
        m_graphWindow->setQuietWhile([this] { return m_turning->isTurning(); });
        m_narrator->setDescriber(m_graphWindow,
                                 [this] { return m_graphWindow->spokenDescription(); });
        // The wave's row says the graph too, and keeps it when the keyboard leaves it.
        for (QWidget *control : m_graphWindow->wavePanel()->spokenControls()) {
            m_narrator->setDescriber(control,
                                     [this] { return m_graphWindow->spokenDescription(); });
        }
    }
    return m_graphWindow;
}

void MainWindow::showGraph()
{
    graphWindow()->showBeside(this, {m_angleFrame, m_valueFrame, m_functionFrame,
                                     m_guideModeGroup, m_graphButton, m_playButton,
                                     m_quitButton});
}

void MainWindow::arrangeWindows()
{
    WindowArrangement::sideBySide(*this, *graphWindow());
}

Figure MainWindow::graphPicture() const
{
    const QSize size = m_graphWindow ? m_graphWindow->figureRect().size()
                                     : QSize(GraphWindow::kDefaultWidth,
                                             GraphWindow::kDefaultHeight);
    Figure figure = Figure::ofGraph(size, m_lesson.function(), m_lesson.angle(),
                                    m_graphWindow ? m_graphWindow->options() : GraphOptions{});
    figure.setLabels(ConstructionView::labelReadings(m_lesson));
    return figure;
}
