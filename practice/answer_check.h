#pragma once

#include "lesson/function.h"
#include "lesson/function_value.h"
#include "practice/angle_set.h"
#include "trig/answer_text.h"

#include <QString>

// Whether an answer is the value of a function at an angle, and the right answer's form.
namespace AnswerCheck {

// An undefined tangent is right only as undefined. A decimal (an answer with a decimal point)
// is right when it is the value rounded to four places, as the readout shows it; for a set
// with exact values, also when it lies within 0.00005 of the value. Any other answer is held
// exactly and is right at a multiple of 15° when it is the exact value itself: 「2⁻¹」 and
// 「√3/2」 are, 716035/826806 is not √3/2 however close. At another whole angle only the
// sines and cosines of the multiples of 18° have such a form ((√5−1)/4 at 18°), and an exact
// answer is right there when it is that; elsewhere no exact answer is the value.
bool isRight(const AnswerText::Reading &answer, qint16 angle, Function function, AngleSet set);

// The form the right answer is given in: exact for a set with exact values.
FunctionValue::Form formFor(AngleSet set);
// The right answer as it is shown in its box: the exact form for a set with exact values
// ("√3/2"), else the value to four places; 「なし」 for an undefined tangent, as a student writes it.
QString rightForm(qint16 angle, Function function, AngleSet set);
// The same right answer in words, as a screen reader says it: 「マイナス 2分のルート2」.
QString rightFormSpoken(qint16 angle, Function function, AngleSet set);

} // namespace AnswerCheck
