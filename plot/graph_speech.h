#pragma once

#include "lesson/function.h"
#include "plot/combined_wave.h"
#include "plot/graph_picture.h"
#include "plot/wave.h"

#include <QString>

// What a screen reader hears of the graph window, in words (SpokenText): the function, the
// wave drawn when it is not the plain curve (its formula, period, amplitude and shift) and the
// functions drawn beside it, the angle in degrees and radians, the span the point has traced
// from 0°, and the value only while the values are shown. In 「合成」, the combined formula,
// r and α instead (combined()).
namespace GraphSpeech {

// 「正弦のグラフ、角度 30度、6分のパイ ラジアン、0度から 30度までをたどる」, then, while shown,
// the value in words (FunctionValue): 「、サイン 2分の1」, or for a moved wave its y,
// 「、ワイ 1」. A moved wave, or functions drawn beside it, are said after the graph's name
// (wave()).
QString describe(Function function, qint16 angle, bool valueShown,
                 const GraphOptions &options = {});

// The formula as it is read aloud, every sign in words: 「y イコール 2 サイン カッコ 2シータ
// プラス 3分のパイ カッコトジ プラス 1」, "y equals 2 sine of 2 theta plus pi over 3, plus 1".
QString formula(Function function, const Wave &wave);

// What the marks show, after the formula: 「…、周期 パイ、振幅 2、シータ方向に マイナス
// 6分のパイ」 (no amplitude for the tangent, no shift while c is 0); then the functions drawn
// beside it, 「余弦 を重ねる」 (「を動かさずに重ねる」 when drawn plain beside a moved wave), the
// kept curves by their formulas, 「残した曲線 y イコール 2 サイン シータ」, and when the curve
// lies on another one drawn, 「… は y イコール コサイン シータ と重なる」. Empty for the plain
// curve drawn alone.
QString wave(Function function, const GraphOptions &options);

// 「合成」's formula read aloud: 「y イコール サイン シータ プラス ルート3 コサイン シータ
// イコール 2 サイン カッコ シータ プラス 3分のパイ カッコトジ」, then r and α:
// 「、アール イコール 2、アルファ イコール 3分のパイ」, or, where α has no exact form, its
// cosine and sine and its degrees.
QString combined(const CombinedWave &wave);

} // namespace GraphSpeech
