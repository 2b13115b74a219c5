#pragma once

#include "lesson/function.h"

#include <QString>

// What a screen reader hears of the graph window, in words (SpokenText): the function, the
// angle in degrees and radians, the span the point has traced from 0°, and the value only
// while the values are shown.
namespace GraphSpeech {

// 「正弦のグラフ、角度 30度、6分のパイ ラジアン、0度から 30度までをたどる」, then, while shown,
// 「、サイン 2分の1」.
QString describe(Function function, qint16 angle, bool valueShown);
// The function's value at the angle as a teacher reads it: the exact form where the angle has
// one (「2分のルート3」, 「定義されない」), the readout's decimal elsewhere.
QString value(Function function, qint16 angle);
// The function's name before its value: 「サイン」.
QString symbol(Function function);

} // namespace GraphSpeech
