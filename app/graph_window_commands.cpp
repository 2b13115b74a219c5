#include "graph_window_commands.h"

#include "commands.h"
#include "window_sizing.h"
#include "panel/action_button.h"
#include "plot/graph_header.h"
#include "lesson/function_table.h"
#include "plot/graph_window.h"
#include "platform/radio_tool_button.h"

#include <QAction>
#include <QToolButton>

namespace GraphWindowCommands {

void attach(GraphWindow &graph, const Commands &commands)
{
    GraphHeader *row = graph.header();
    // The functions' buttons are heard as the main window's are.
    // While a practice question holds the lesson they are disabled, as the main window's are,
    // and say why.
    for (const Function function : kFunctions) {
        QToolButton *button = row->addButton(commands.functionAction(function));
        button->setAccessibleName(facts(function).trButtonName());
        // One of the three is chosen, as in the main window: a screen reader hears radio
        // buttons, and the arrow keys choose among them.
        RadioToolButton::install(button);
        ActionButton::follow(button, commands.functionAction(function));
    }
    row->addButton(commands.action(Commands::Id::Labels));
    ActionButton::follow(row->addButton(commands.action(Commands::Id::Play)),
                         commands.action(Commands::Id::Play));
    // The teacher at the projector sets both windows side by side from here too.
    row->addButton(commands.action(Commands::Id::Arrange));
    // 「プリント作成」 here too, the main window's dialog: its key works in this window
    // through its button, as 「並べる」's does.
    row->addButton(commands.action(Commands::Id::Worksheet));
    QAction *fullScreen = Commands::makeFor(Commands::Id::FullScreen, &graph);
    QObject::connect(fullScreen, &QAction::triggered, &graph,
                     [&graph] { WindowSizing::toggleFullScreen(graph); });
}

} // namespace GraphWindowCommands
