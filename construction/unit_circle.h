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

    // 「太線」 draws the arm, the value line and the circle this many pixels wide.
    static constexpr int kBoldWidth = 2;

    // Erase the arm and line last drawn, if the angle or the lines' weight changed, then draw
    // the picture; bold, the arm, the value line and the circle are heavier.
    void drawSin(Pen &graph, qint16 angle, bool bold = false);
    void drawCos(Pen &graph, qint16 angle, bool bold = false);
    // The picture alone, erasing nothing: for a page that starts empty.
    static void drawPicture(Pen &graph, Function function, qint16 angle, bool bold = false);

    qint16 lastSinAngle() const { return m_lastSin.angle; }
    qint16 lastCosAngle() const { return m_lastCos.angle; }

private:
    struct Drawn {
        qint16 angle = 0;
        bool bold = false;
    };
    void draw(Pen &graph, qint16 angle, bool bold, Drawn &last, Function function);
    static void drawCircleAxes(Pen &graph, bool bold);
    static void drawValueLine(Pen &graph, Function function, const QPointF &P, QRgb colour);

    Drawn m_lastSin;
    Drawn m_lastCos;
};
