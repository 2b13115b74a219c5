#pragma once

#include "overlay.h"
#include "lesson/function.h"

#include <QString>
#include <QtGlobal>

// 「符号」: in each quadrant the signs of sin, cos and tan there (「sin +, cos −, tan −」 in the
// second), the arm's quadrant in the arm's red, and the angles at the ends of the axes, 0°,
// 90°, 180° and 270°, each with its radians under it (0, π/2, π, 3π/2), as the angle box
// always shows both. The texts stand in the picture's corners, outside the circle.
class QuadrantSigns
{
public:
    // 1 to 4 counterclockwise from the positive x axis, 0 on an axis.
    static int quadrant(qint16 angle);
    static QString signs(int quadrant);
    static Overlay::Items items(Function function, qint16 angle);
};
