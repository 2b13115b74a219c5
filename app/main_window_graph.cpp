// The graph window: made when first needed, bound to this window's commands, its beep and
// its narrator, opened beside it or side by side with it, and its figure.
#include "main_window.h"

#include "commands.h"
#include "figure.h"
#include "figure_output.h"
#include "figure_printer.h"
#include "graph_window_commands.h"
#include "window_arrangement.h"
#include "hand/turning.h"
#include "panel/angle_panel.h"
#include "panel/choice_group.h"
#include "panel/narrator.h"
#include "panel/readout_panel.h"
#include "plot/graph_speech.h"
#include "plot/graph_window.h"

#include <QAction>
#include <QPushButton>

GraphWindow *MainWindow::graphWindow()
{
    if (!m_graphWindow) {
        m_graphWindow = new GraphWindow(&m_lesson, this);
        connect(m_graphWindow, &GraphWindow::refused, this, &MainWindow::beep);
        // The graph's figure is drawn at the window's size: twice the device's resolution is
        // twice its pixel ratio.
        QAction *copy = Commands::makeFor(Commands::Id::Copy, m_graphWindow);
        connect(copy, &QAction::triggered, this, [this] {
            FigureOutput::copy(graphPicture(),
                               Figure::kCopyScale * m_graphWindow->devicePixelRatioF());
        });
        QAction *save = Commands::makeFor(Commands::Id::Save, m_graphWindow);
        connect(save, &QAction::triggered, this, [this] {
            FigureOutput::save(graphPicture(),
                               Figure::kCopyScale * m_graphWindow->devicePixelRatioF(),
                               m_graphWindow, m_messageBox);
        });
        QAction *print = Commands::makeFor(Commands::Id::Print, m_graphWindow);
        connect(print, &QAction::triggered, this,
                [this] { FigurePrinter::open(graphPicture(), m_graphWindow); });
        GraphWindowCommands::attach(*m_graphWindow, *m_commands);
        connect(m_graphWindow, &GraphWindow::angleRefused, m_narrator, &Narrator::refuse);
        m_graphWindow->setQuietWhile([this] { return m_turning->isTurning(); });
        m_narrator->setDescriber(m_graphWindow, [this] {
            return GraphSpeech::describe(m_lesson.function(), m_lesson.angle(),
                                         m_lesson.valuesShown());
        });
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
