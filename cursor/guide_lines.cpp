#include "guide_lines.h"

#include "trig/angle_math.h"
#include "platform/drawing_surface.h"

#include <algorithm>

namespace {

// Long enough each way that a line always spans the whole area.
constexpr float kHalfLength = 6000;
constexpr quint32 kGuideColour = 0x0FF000;
constexpr quint32 kErase = 0xFFFFFF;

bool hasHorizontal(qint16 mode)
{
    return mode == GuideLines::kCross || mode == GuideLines::kHorizontal;
}

bool hasVertical(qint16 mode)
{
    return mode == GuideLines::kCross || mode == GuideLines::kVertical;
}

void drawLines(DrawingSurface &graph, qint16 mode, float x, float y, quint32 colour)
{
    if (hasHorizontal(mode))
        graph.Line(x - kHalfLength, y, x + kHalfLength, y, colour);
    if (hasVertical(mode))
        graph.Line(x, y - kHalfLength, x, y + kHalfLength, colour);
}

} // namespace

bool GuideLines::MaintainCursor(DrawingSurface &graph, qint16 CursorMode, float X, float Y,
                                bool disp, bool change)
{
    if (!change) {
        X = m_cursorX;
        Y = m_cursorY;
    }
    if (!m_cursorShown && !disp)
        return false;

    // The erase follows the mode in force now, even if the lines were drawn in another.
    graph.setDrawStyle(DrawingSurface::kSolid);
    drawLines(graph, CursorMode, m_cursorX, m_cursorY, kErase);

    if (disp) {
        // The lines go through the place that is kept, Y already rounded to whole twips, so
        // that the erase goes through the very same coordinates and meets the same pixels.
        // Drawn through the unrounded Y, a pointer between pixels (as Wayland and fine
        // pointers report it) would put the line on one row and its erase on the next.
        m_cursorX = X;
        m_cursorY = qint16(std::clamp(AngleMath::roundHalfEven(Y), -32768.0, 32767.0));
        graph.setDrawStyle(DrawingSurface::kDot);
        drawLines(graph, CursorMode, m_cursorX, m_cursorY, kGuideColour);
        m_cursorShown = true;
    } else {
        m_cursorShown = false;
    }
    return true;
}
