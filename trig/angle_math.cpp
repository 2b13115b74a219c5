#include "angle_math.h"

#include <cmath>
#include <numbers>

namespace AngleMath {

double radians(qint16 angle)
{
    return angle * std::numbers::pi / 180.0;
}

double roundHalfEven(double value)
{
    // remainder() rounds its quotient half to even whatever the rounding mode is.
    return value - std::remainder(value, 1.0);
}

} // namespace AngleMath
