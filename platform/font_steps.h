#pragma once

#include <QFont>

// A text too wide for its control is drawn a size smaller, step by step, down to a least size
// below which digits no longer read.
namespace FontSteps {

// In pixels, or in points for a font sized in points.
inline constexpr int kSmallestSize = 5;

// The font one size smaller, in pixels or in points as it was set; false, and the font as it
// was, at the smallest size.
bool smaller(QFont &font);

} // namespace FontSteps
