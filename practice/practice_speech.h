#pragma once

#include <QString>

// Where practice turns the question's angle into what a screen reader says, in words as a
// teacher reads it aloud; its values are said by FunctionValue.
namespace PracticeSpeech {

// 「150度」, 「マイナス 30度」.
QString degrees(qint16 angle);

} // namespace PracticeSpeech
