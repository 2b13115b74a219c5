#pragma once

#include "lesson/function.h"

#include <QString>
#include <QtGlobal>

class QPainter;
class QRectF;

// The drawing area's letters on the graph window's circle: O at the centre, P by the arm's
// point, A at (1, 0) for the tangent (T is the figure's own), and the angle's arc with the
// θ beside it. Everything stays within the circle's square,
// the part of the figure that is repainted when the angle moves.
// In true scale the circle is where 「実寸」 puts it.
void drawGraphLabels(QPainter &painter, const QRectF &area, Function function, qint16 angle,
                     bool trueScale = false);
