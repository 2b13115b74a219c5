#include "guide_lines.h"

#include "platform/colours.h"
#include "platform/drawing_surface.h"
#include "trig/angle_math.h"

#include <algorithm>

namespace {

// Long enough each way that a line always spans the whole area.
constexpr float kHalfLength = 6000;

bool hasHorizontal(GuideMode mode)
{
    return mode == GuideMode::Cross || mode == GuideMode::Horizontal;
}

bool hasVertical(GuideMode mode)
{
    return mode == GuideMode::Cross || mode == GuideMode::Vertical;
}

void drawLines(DrawingSurface &surface, GuideMode mode, float x, float y, QRgb colour)
{
    if (hasHorizontal(mode))
        surface.Line(x - kHalfLength, y, x + kHalfLength, y, colour);
    if (hasVertical(mode))
        surface.Line(x, y - kHalfLength, x, y + kHalfLength, colour);
}

} // namespace

bool GuideLines::moveTo(DrawingSurface &surface, GuideMode mode, float x, float y)
{
    return maintain(surface, mode, x, y, true, true);
}

bool GuideLines::redraw(DrawingSurface &surface, GuideMode mode)
{
    return maintain(surface, mode, 0, 0, true, false);
}

bool GuideLines::hide(DrawingSurface &surface, GuideMode mode)
{
    return maintain(surface, mode, 0, 0, false, true);
}

bool GuideLines::maintain(DrawingSurface &surface, GuideMode mode, float x, float y, bool show,
                          bool moving)
{
    if (!moving) {
        x = m_cursorX;
        y = m_cursorY;
    }
    if (!m_cursorShown && !show)
        return false;

    // The erase follows the mode in force now, even if the lines were drawn in another.
    surface.setDrawStyle(DrawingSurface::DrawStyle::Solid);
    drawLines(surface, mode, m_cursorX, m_cursorY, Colours::kErase);

    if (show) {
        // The lines go through the place that is kept, Y already rounded to whole twips, so
        // that the erase goes through the very same coordinates and meets the same pixels.
        // Drawn through the unrounded Y, a pointer between pixels (as Wayland and fine
        // pointers report it) would put the line on one row and its erase on the next.
        m_cursorX = x;
        m_cursorY = qint16(std::clamp(AngleMath::roundHalfEven(y), -32768.0, 32767.0));
        surface.setDrawStyle(DrawingSurface::DrawStyle::Dot);
        drawLines(surface, mode, m_cursorX, m_cursorY, Colours::kGuideLine);
        m_cursorShown = true;
    } else {
        m_cursorShown = false;
    }
    return true;
}
