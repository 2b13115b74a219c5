#pragma once

#include <QtGlobal>

// Arithmetic on angles in whole degrees, shared by the constructions and the readout.
namespace AngleMath {

// The angle in radians, with pi to the full precision of a double.
double radians(qint16 angle);

// 90 degrees plus a multiple of 180, where the tangent is undefined. Worked in int so that
// no angle of the 16-bit range wraps when 90 is taken off.
constexpr bool isUpright(qint16 angle)
{
    return (int(angle) - 90) % 180 == 0;
}

// To the nearest whole number, an exact half going to the even neighbour.
double roundHalfEven(double value);

} // namespace AngleMath
