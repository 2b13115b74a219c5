#pragma once

#include <QtGlobal>

class DrawingSurface;

// Dotted green lines through the pointer, by mode: 0 none, 1 cross, 2 vertical only,
// 3 horizontal only. They are removed by drawing them again in white.
class GuideLines
{
public:
    static constexpr qint16 kNormal = 0;
    static constexpr qint16 kCross = 1;
    static constexpr qint16 kVertical = 2;
    static constexpr qint16 kHorizontal = 3;
    static constexpr qint16 kModeCount = 4;

    // Draws the lines at (X, Y) when disp, or only removes them; with change false the stored
    // place is used instead. Returns whether the construction under them must be drawn again:
    // false when no lines were shown and none were asked for.
    bool MaintainCursor(DrawingSurface &graph, qint16 CursorMode, float X, float Y, bool disp,
                        bool change);

    float cursorX() const { return m_cursorX; }
    qint16 cursorY() const { return m_cursorY; }
    bool cursorShown() const { return m_cursorShown; }

private:
    float m_cursorX = 0;
    qint16 m_cursorY = 0;
    bool m_cursorShown = false;
};
