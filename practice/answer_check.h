#pragma once

#include "lesson/function.h"
#include "lesson/function_value.h"
#include "practice/angle_set.h"
#include "trig/answer_text.h"

#include <QString>

// Whether an answer is the value of a function at an angle, and the right answer's form.
namespace AnswerCheck {

// An undefined tangent is right only as undefined. A decimal is right when it is the value
// rounded to four places, as the readout shows it; for a set with exact values, also when it
// lies within 0.00005 of the value. Any other answer is right when it is the value itself
// (to far closer than any two different values of the sets lie).
bool isRight(const AnswerText::Reading &answer, qint16 angle, Function function, AngleSet set);

// The form the right answer is given in: exact for a set with exact values.
FunctionValue::Form formFor(AngleSet set);
// The right answer as it is shown in its box: the exact form for a set with exact values
// ("√3/2"), else the value to four places; 「定義されない」 for an undefined tangent.
QString rightForm(qint16 angle, Function function, AngleSet set);

} // namespace AnswerCheck
