#include "graph_window_commands.h"

#include "commands.h"
#include "window_sizing.h"
#include "plot/graph_header.h"
#include "lesson/function_table.h"
#include "plot/graph_window.h"

#include <QAction>
#include <QToolButton>

namespace GraphWindowCommands {

void attach(GraphWindow &graph, const Commands &commands)
{
    GraphHeader *row = graph.header();
    // The functions' buttons are heard as the main window's are.
    for (const Function function : kFunctions)
        row->addButton(commands.functionAction(function))
            ->setAccessibleName(facts(function).trButtonName());
    row->addButton(commands.action(Commands::Id::Labels));
    row->addButton(commands.action(Commands::Id::Play));
    // The teacher at the projector sets both windows side by side from here too.
    row->addButton(commands.action(Commands::Id::Arrange));
    // Its figure has the drawing area's keys: Space and Home are the same commands, and do
    // nothing while those are held (during a practice question).
    for (const Commands::Id id : {Commands::Id::Play, Commands::Id::Reset})
        QObject::connect(Commands::makeFor(id, &graph), &QAction::triggered,
                         commands.action(id), &QAction::trigger);
    QAction *fullScreen = Commands::makeFor(Commands::Id::FullScreen, &graph);
    QObject::connect(fullScreen, &QAction::triggered, &graph,
                     [&graph] { WindowSizing::toggleFullScreen(graph); });
}

} // namespace GraphWindowCommands
