#pragma once

#include <QtGlobal>

// Packed colours of the constructions, red in the low byte.
namespace ConstructionColours {

inline constexpr quint32 kAxes = 0x101010;
inline constexpr quint32 kTanAxes = 0x000000;
inline constexpr quint32 kArm = 0x0000FF;
inline constexpr quint32 kValueLine = 0xF00000;
inline constexpr quint32 kErase = 0xFFFFFF;

} // namespace ConstructionColours
