#pragma once

#include <QtGlobal>

// The angle held to a round value while the pointer drags it with Shift down.
namespace AngleSnap {

inline constexpr int kStep = 15;

// The multiple of 15° nearest to the angle (no angle lies halfway between two of them), kept
// within the range of an angle: −32768° goes to −32760°, not to −32775°.
qint16 nearest(qint16 angle);

} // namespace AngleSnap
