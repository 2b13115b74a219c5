/*
 * Places text boxes clear of drawn lines, blocked boxes and texts already placed. Lines come in
 * through avoid() as segments widened by a pixel; long ones are kept apart and tested for every
 * box, while short ones are sorted by their left end only when crossed() is next asked, so a box
 * tests just those whose x span can reach it. place() tries the candidates in order, then rings of
 * boxes around the first, and records the box it takes, so every later text avoids it.
 */
#include "mark_placement.h"

#include "trig/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A segment wider than this is looked at whole for every box; the curves' samples, a few
// pixels wide, are found by their place along x.
constexpr double kShort = 40;

} // namespace

MarkPlacement::MarkPlacement(const QRectF &bounds)
    : m_bounds(bounds)
{
}

void MarkPlacement::avoid(const QLineF &line, double halfWidth)
{
    // The reach is the half width plus a pixel: a line of half width 1 keeps a box 2 pixels off.
    const Segment segment{line, halfWidth + 1, std::min(line.x1(), line.x2()),
                          std::max(line.x1(), line.x2())};
    if (segment.right - segment.left > kShort) {
        m_long.append(segment);
        return;
    }
    m_short.append(segment);
    // The widest short segment and the largest reach bound how far left of a box a segment may
    // start and still touch it.
    m_shortWidth = std::max(m_shortWidth, segment.right - segment.left);
    m_shortReach = std::max(m_shortReach, segment.reach);
    // Any new short segment spoils the order, so crossed() sorts again.
    m_sorted = false;
}

void MarkPlacement::avoid(const QPolygonF &line, double halfWidth)
{
    // A single point becomes a zero-length segment so it is still avoided; an empty polygon adds
    // nothing.
    if (line.size() == 1)
        avoid(QLineF(line[0], line[0]), halfWidth);
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        avoid(QLineF(line[i], line[i + 1]), halfWidth);
}

bool MarkPlacement::crossed(const QRectF &box) const
{
    if (!m_sorted) {
        std::sort(m_short.begin(), m_short.end(),
                  [](const Segment &x, const Segment &y) { return x.left < y.left; });
        m_sorted = true;
    }
    const auto hits = [&box](const Segment &segment) {
        const double r = segment.reach;
        return PlaneGeometry::meets(segment.line, box.adjusted(-r, -r, r, r));
    };
    for (const Segment &segment : m_long) {
        if (hits(segment))
            return true;
    }
    // Every short segment that can reach the box starts after this.
    const double maxReach = m_shortReach;
    // A box at left 100, with the widest short segment 6 and reach 2, starts the search at 92: a
    // segment starting left of that ends before 98 and reaches no further than 100.
    const double from = box.left() - m_shortWidth - maxReach;
    auto it = std::lower_bound(m_short.cbegin(), m_short.cend(), from,
                               [](const Segment &segment, double x) { return segment.left < x; });
    // Stops at the first segment starting beyond the box's right edge plus the reach.
    for (; it != m_short.cend() && it->left <= box.right() + maxReach; ++it) {
        if (hits(*it))
            return true;
    }
    return false;
}

bool MarkPlacement::isClear(const QRectF &box) const
{
    // An invalid bounds rectangle, the default, means no bounds are checked.
    if (m_bounds.isValid() && !m_bounds.contains(box))
        return false;
    for (const Mark &mark : m_marks) {
        if (mark.box.intersects(box))
            return false;
    }
    for (const QRectF &blocked : m_blocked) {
        if (blocked.intersects(box))
            return false;
    }
    return !crossed(box);
}

bool MarkPlacement::written(const QString &text) const
{
    return std::any_of(m_marks.cbegin(), m_marks.cend(),
                       [&text](const Mark &mark) { return mark.text == text; });
}

void MarkPlacement::reserve(const QString &text, const QRectF &box)
{
    m_marks.append({text, box});
}

std::optional<QRectF> MarkPlacement::place(const QString &text, const QList<QRectF> &candidates,
                                           double step, double reach)
{
    // A text already placed or reserved gets no second box, so each label appears once.
    if (written(text) || candidates.isEmpty())
        return std::nullopt;
    for (const QRectF &box : candidates) {
        if (isClear(box)) {
            m_marks.append({text, box});
            return box;
        }
    }
    // Without a step no search is made around the first candidate.
    if (step <= 0)
        return std::nullopt;
    // Rings of boxes ever further from the first candidate; on each ring the nearest first.
    const QRectF first = candidates.constFirst();
    // Reach 20 and step 6 give 3 rings; ring 1 holds the 8 boxes around the first.
    const int rings = int(reach / step);
    for (int ring = 1; ring <= rings; ++ring) {
        QList<QPointF> moves;
        for (int i = -ring; i <= ring; ++i) {
            moves << QPointF(i, -ring) << QPointF(i, ring);
            // Corners come only from the top and bottom rows, so none is added twice.
            if (i != -ring && i != ring)
                moves << QPointF(-ring, i) << QPointF(ring, i);
        }
        // By squared distance: on ring 2 the straight moves such as (0,2) at 4 come before (1,2)
        // at 5 and the corners at 8.
        std::sort(moves.begin(), moves.end(), [](const QPointF &x, const QPointF &y) {
            return x.x() * x.x() + x.y() * x.y() < y.x() * y.x() + y.y() * y.y();
        });
        for (const QPointF &move : moves) {
            const QRectF box = first.translated(move * step);
            if (isClear(box)) {
                m_marks.append({text, box});
                return box;
            }
        }
    }
    return std::nullopt;
}

QRectF MarkPlacement::boxAt(const QPointF &at, Qt::Alignment alignment, const QSizeF &size)
{
    QPointF corner = at;
    // Right alignment puts the box left of the point, centring puts the point mid-side, and no
    // horizontal flag leaves the point on the left edge.
    if (alignment & Qt::AlignRight)
        corner.rx() -= size.width();
    else if (alignment & Qt::AlignHCenter)
        corner.rx() -= size.width() / 2;
    if (alignment & Qt::AlignBottom)
        corner.ry() -= size.height();
    else if (alignment & Qt::AlignVCenter)
        corner.ry() -= size.height() / 2;
    return QRectF(corner, size);
}
