#pragma once

class Commands;
class GraphWindow;

// The main window's commands in the graph window: its row of buttons bound to the same actions
// (the functions, 「回転」/「停止」), so that the two windows stay in step; Space and Home on its
// figure, the same play and reset commands; and F11, full screen for the graph window alone.
namespace GraphWindowCommands {

void attach(GraphWindow &graph, const Commands &commands);

} // namespace GraphWindowCommands
