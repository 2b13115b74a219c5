#pragma once

#include "lesson/function.h"
#include "plot/graph_picture.h"

#include <QString>
#include <QtGlobal>

class QPainter;
class QRectF;

// The drawing area's letters on the graph window's circle: O at the centre, P by the arm's
// point, A at (1, 0) for the tangent (T is the figure's own), and the angle's arc with the
// θ beside it. Everything stays within the circle's square,
// the part of the figure that is repainted when the angle moves.
// The circle is where the options put it (「実寸」), and with a wave the arm and the arc are at
// the circle's own angle bθ + c, which the θ alone would misname.
void drawGraphLabels(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                     const GraphOptions &options = {});
