#pragma once

#include "overlay.h"
#include "lesson/function.h"

#include <QString>
#include <QtGlobal>

// 「三角形」: the right triangle O–P–foot under the arm, standing on the x axis in every
// quadrant as a textbook draws it for 120° or 210°: its legs, the right angle at the foot,
// the hypotenuse's length 1 (the arm is the hypotenuse), the angle at O and, at the
// multiples of 30° and 45°, the ratio of its sides. On an axis there is no triangle.
class ArmTriangle
{
public:
    // The acute angle at O, 0 where the arm lies on an axis.
    static int angleAtO(qint16 angle);
    // 「1 : 2 : √3」 at 30° and 60°, 「1 : 1 : √2」 at 45°, and nothing elsewhere.
    static QString ratio(qint16 angle);
    static Overlay::Items items(Function function, qint16 angle);
};
