#pragma once

#include "lesson/function.h"
#include "plot/wave.h"

#include <QString>

// The texts of a wave as a teacher writes them: the formula above the graph and the marks'
// labels. Minus signs are true minus signs (U+2212), fractions are written a/b, and a multiple
// of π keeps its π.
namespace WaveText {

// A number as a fraction with a denominator up to 12 when it is one ("1/2", "−3/2", "2"),
// otherwise as a decimal of up to three places ("0.35"), or, below 0.001, of three significant
// digits ("0.00001"): a value that is not 0 is never written 0.
QString number(double value);
// Radians as a multiple of π when they are one with a denominator up to 12 ("π/3", "−2π/3",
// "2π", "0"), otherwise as a decimal number of radians ("0.5").
QString radians(double value);

// The formula simplified as a teacher writes it: "y = 2 sin(2θ − π/3) + 1", "y = sin θ",
// "y = −sin(θ/2)", "y = (1/2) cos θ − 1"; never "1 sin", "+ −" or "+ 0".
QString formula(Function function, const Wave &wave);
// The angle bθ + c on its own: "2θ − π/3", "θ", "−θ/2".
QString argument(const Wave &wave);
// Its first term, bθ, alone: "2θ", "θ", "−θ/2".
QString thetaTerm(const Wave &wave);

// The marks' labels: 「周期 π」, 「振幅 2」, 「θ 方向に π/6」.
QString periodLabel(Function function, const Wave &wave);
QString amplitudeLabel(const Wave &wave);
QString shiftLabel(const Wave &wave);

} // namespace WaveText
