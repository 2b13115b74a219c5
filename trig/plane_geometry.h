#pragma once

#include <QLineF>
#include <QRectF>

// Small tests of the plane that the figure's labels and the graph's marks both place by.
namespace PlaneGeometry {

// Whether a segment comes into a rectangle (edges included): the segment clipped to it,
// Liang and Barsky's way.
bool meets(const QLineF &line, const QRectF &box);

} // namespace PlaneGeometry
