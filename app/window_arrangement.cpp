/*
 * Lays the main window and the graph window side by side on the main window's screen. Each window
 * is first brought out of full screen, maximised or minimised, and the margins its frame adds are
 * measured. GraphPlacement::sideBySide then splits the available area into two outer frames, and
 * each window is sized to its frame less its margins. The graph window is shown and raised, and
 * the main window is raised last so that it keeps the focus.
 */
#include "window_arrangement.h"

#include "plot/graph_placement.h"
#include "plot/graph_window.h"

#include <QScreen>
#include <QWidget>

namespace WindowArrangement {

namespace {

void makeNormal(QWidget &window)
{
    if (window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        window.setWindowState(Qt::WindowNoState);
}

// The frame is the outer rectangle with its decorations. resize takes the inner size, so the
// margins come off it, while move places the frame's corner.
void setFrame(QWidget &window, const QRect &frame, QSize margins)
{
    window.resize(frame.size() - margins);
    window.move(frame.topLeft());
}

} // namespace

void sideBySide(QWidget &main, QWidget &graph)
{
    makeNormal(main);
    makeNormal(graph);
    // The margins are the outer size less the inner size: a frame of 1282×832 around 1280×800
    // gives 2×32.
    const QSize mainMargins = main.frameGeometry().size() - main.size();
    // A window never shown has no frame yet: the main window's stands in for it.
    const QSize graphMargins = graph.isVisible() ? graph.frameGeometry().size() - graph.size()
                                                 : mainMargins;
    // The minimum and default sizes are inner sizes, so the margins are added to make them outer
    // sizes like the frames the split returns.
    const GraphPlacement::SideBySide frames = GraphPlacement::sideBySide(
        main.screen()->availableGeometry(), mainMargins, graph.minimumSize() + graphMargins,
        QSize(GraphWindow::kDefaultWidth, GraphWindow::kDefaultHeight) + graphMargins);
    setFrame(main, frames.mainFrame, mainMargins);
    setFrame(graph, frames.graphFrame, graphMargins);
    graph.show();
    graph.raise();
    // The main window is raised after the graph window so that it ends on top and active.
    main.raise();
    main.activateWindow();
}

} // namespace WindowArrangement
