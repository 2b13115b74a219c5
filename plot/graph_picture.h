#pragma once

#include "lesson/function.h"

#include <QtGlobal>

class QPainter;
class QRectF;

// The whole figure of the graph window — the unit circle with its arm at the left, the curve
// of the function over θ at the right, the traced path and the current point — drawn from
// the state alone into an area of any painter: the window, an image, an SVG file or a
// printer. The area is filled with paper first; the painter's state is left as it was.
void drawGraph(QPainter &painter, const QRectF &area, Function function, qint16 angle);
