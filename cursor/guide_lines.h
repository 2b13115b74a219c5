#pragma once

#include "lesson/guide_mode.h"

#include <QtGlobal>

class DrawingSurface;

// Dotted green lines through the pointer in the shape the guide mode gives. They live in the
// canvas image and are removed by drawing them again in white, so each operation reports
// whether the construction under them must be drawn again.
class GuideLines
{
public:
    // Removes the lines from their stored place and draws them through (x, y), in twips.
    bool moveTo(DrawingSurface &surface, GuideMode mode, float x, float y);
    // Removes the lines and draws them again at their stored place, if they are shown.
    bool redraw(DrawingSurface &surface, GuideMode mode);
    // Removes the lines, if they are shown.
    bool hide(DrawingSurface &surface, GuideMode mode);

    float cursorX() const { return m_cursorX; }
    qint16 cursorY() const { return m_cursorY; }
    bool cursorShown() const { return m_cursorShown; }

private:
    // The one routine behind the three above: the lines at (x, y) when show, or only removed;
    // with moving false the stored place is used instead of (x, y).
    bool maintain(DrawingSurface &surface, GuideMode mode, float x, float y, bool show,
                  bool moving);

    float m_cursorX = 0;
    qint16 m_cursorY = 0;
    bool m_cursorShown = false;
};
