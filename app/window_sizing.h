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

void savePlacement(const QWidget &window);
void restorePlacement(QWidget &window);

} // namespace WindowSizing
