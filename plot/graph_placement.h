#pragma once

#include <QList>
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

// The same on a desk of screens (their available areas): as place() on the main window's own
// screen (the one that holds the middle of its frame), never straddling two; only when even the
// minimum has no room there beside the controls, on another screen with room for it, against
// the edge nearest the main window, as large as the preferred size and that screen allow.
QRect place(const QList<QRect> &screens, const QRect &mainFrame, const QRect &controls,
            QSize preferred, QSize minimum);

// 「並べる」: the two windows side by side filling the available area from top to bottom, the
// main window at the left at its uniform scale (the largest whose contents fit the height and
// half the width, never below its first size), the graph window in the rest of the width; on a
// screen too narrow for both, the graph window at its minimum width at the left, over the main
// window's drawing area, and the main window against the right edge.
// Given the graph window's natural frame, the graph window in the rest of the width keeps its
// proportions (never taller than the area, nor lower than its minimum), centred from top to
// bottom beside the main window's contents, rather than a strip in a tall half.
// Margins are what each window's frame adds to its inside.
struct SideBySide {
    QRect mainFrame;
    QRect graphFrame;
    double mainScale = 1;
};
SideBySide sideBySide(const QRect &available, QSize mainMargins, QSize graphMinimumFrame,
                      QSize graphNaturalFrame = QSize());

} // namespace GraphPlacement
