#pragma once

#include "lesson/function.h"

#include <QPointF>
#include <QtGlobal>

class DrawingSurface;

// The sine and cosine pictures: the unit circle with axes and ticks, the red arm of the
// angle and the dotted blue line whose length is the sine or the cosine.
class UnitCircle
{
public:
    static constexpr float kUnitTwips = 2200;

    struct Points {
        QPointF A; // end of the arm, 1.1 units out
        QPointF P; // the arm's point on the circle
    };
    static Points geometry(qint16 angle);

    void drawSin(DrawingSurface &graph, qint16 angle);
    void drawCos(DrawingSurface &graph, qint16 angle);

    qint16 lastSinAngle() const { return m_lastSinAngle; }
    qint16 lastCosAngle() const { return m_lastCosAngle; }

private:
    void draw(DrawingSurface &graph, qint16 angle, qint16 &lastAngle, Function function);
    static void drawCircleAxes(DrawingSurface &graph);

    qint16 m_lastSinAngle = 0;
    qint16 m_lastCosAngle = 0;
};
