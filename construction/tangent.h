#pragma once

#include <QPointF>
#include <QtGlobal>

class Pen;

// The tangent picture: a dotted unit circle, the tangent line x = 1, the arm extended through
// the origin to that line and the dotted blue line at the height of the tangent.
class Tangent
{
public:
    static constexpr float kUnitTwips = 750;
    // The y axis runs 4.2 units each way; an upright arm reaches its end.
    static constexpr float kYAxisHalfLength = 3150;

    struct Points {
        QPointF E; // the arm's line at x = 1.2 units
        float T;   // height of the tangent point on x = 1
    };
    // Not meaningful for upright angles, which have no tangent.
    static Points geometry(qint16 angle);

    // Erase the arm last drawn, if the angle or the lines' weight changed, then draw the
    // picture; bold, the arm and the value line are heavier (UnitCircle::kBoldWidth).
    void drawTan(Pen &graph, qint16 angle, bool bold = false);
    // The picture alone, erasing nothing: for a page that starts empty.
    static void drawPicture(Pen &graph, qint16 angle, bool bold = false);

    qint16 lastTanAngle() const { return m_lastTanAngle; }

private:
    static void drawTanAxes(Pen &graph);

    qint16 m_lastTanAngle = 0;
    bool m_lastBold = false;
};
