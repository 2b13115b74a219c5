#pragma once

class QWidget;

// The main window's size and place: a quarter step bigger or smaller, its first size, full
// screen and back, and its place kept from one run to the next.
namespace WindowSizing {

// The window grows by a quarter of its first size, shrinks by one, or goes back to it; a
// window that grows past the screen's edge moves back onto the screen.
void growByStep(QWidget &window, double layoutScale);
void shrinkByStep(QWidget &window, double layoutScale);
void resizeToScale(QWidget &window, double scale);
void toggleFullScreen(QWidget &window);
void leaveFullScreen(QWidget &window);

// Shows the window for the first time. A size asked of Qt itself on the command line
// (-qwindowgeometry, or -geometry on X11) is taken only up to the largest screen's available
// area, as the size keys bound theirs: a larger window would cost memory for pixels no screen
// shows. Once shown, the window may be made larger again (by the window manager).
void showFirst(QWidget &window);

void savePlacement(const QWidget &window);
void restorePlacement(QWidget &window);

} // namespace WindowSizing
