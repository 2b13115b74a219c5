#pragma once

class QWidget;

// 「並べる」: the main window and the graph window side by side, filling the screen the main
// window is on (GraphPlacement::sideBySide), each out of full screen or maximised first. The
// graph window opens if it was closed.
namespace WindowArrangement {

void sideBySide(QWidget &main, QWidget &graph);

} // namespace WindowArrangement
