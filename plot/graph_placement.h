#pragma once

#include <QRect>
#include <QSize>

// Where the graph window opens, in frame rectangles on one screen: beside the main window at
// its preferred size when a side has room for it; else beside or below the main window,
// smaller; else over the main window's drawing area, left or right of its controls. It never
// covers the controls (the frames and buttons) and never leaves the screen, so long as even
// its minimum size has room somewhere beside them.
namespace GraphPlacement {

// Between the main window's frame (or its controls) and the graph window's.
inline constexpr int kGap = 8;

// The graph window's frame rectangle within the available area. `controls` bounds what must
// stay uncovered; an empty one keeps the whole main window clear.
QRect place(const QRect &available, const QRect &mainFrame, const QRect &controls,
            QSize preferred, QSize minimum);

} // namespace GraphPlacement
