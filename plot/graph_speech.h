#pragma once

#include "lesson/function.h"
#include "plot/wave.h"

#include <QString>

// What a screen reader hears of the graph window, in words (SpokenText): the function, the
// angle in degrees and radians, the span the point has traced from 0°, and the value only
// while the values are shown.
namespace GraphSpeech {

// 「正弦のグラフ、角度 30度、6分のパイ ラジアン、0度から 30度までをたどる」, then, while shown,
// the value in words (FunctionValue): 「、サイン 2分の1」, or for a moved wave its y,
// 「、ワイ 1」.
QString describe(Function function, qint16 angle, bool valueShown, const Wave &wave = Wave{});

} // namespace GraphSpeech
