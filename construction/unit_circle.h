#pragma once

#include "lesson/function.h"

#include <QPointF>
#include <QRgb>
#include <QtGlobal>

class Pen;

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

    // Erase the arm and line last drawn, if the angle changed, then draw the picture.
    void drawSin(Pen &graph, qint16 angle);
    void drawCos(Pen &graph, qint16 angle);
    // The picture alone, erasing nothing: for a page that starts empty.
    static void drawPicture(Pen &graph, Function function, qint16 angle);

    qint16 lastSinAngle() const { return m_lastSinAngle; }
    qint16 lastCosAngle() const { return m_lastCosAngle; }

private:
    void draw(Pen &graph, qint16 angle, qint16 &lastAngle, Function function);
    static void drawCircleAxes(Pen &graph);
    static void drawValueLine(Pen &graph, Function function, const QPointF &P, QRgb colour);

    qint16 m_lastSinAngle = 0;
    qint16 m_lastCosAngle = 0;
};
