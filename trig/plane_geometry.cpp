/*
 * Clips a segment's parameter range from 0 to 1 against each edge of a box, and reports whether
 * any of the segment is left.
 */
#include "plane_geometry.h"

#include <algorithm>

namespace PlaneGeometry {

bool meets(const QLineF &line, const QRectF &box)
{
    double t0 = 0;
    double t1 = 1;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                        box.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge meets the box only when it starts on the inner side.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace PlaneGeometry
