#pragma once

#include <QString>

// The two places where practice turns an angle or a value into what a screen reader says, in
// words as a teacher reads them aloud (「2分のルート3」 for √3/2).
namespace PracticeSpeech {

// 「150度」, 「マイナス 30度」.
QString degrees(qint16 angle);
// A right value as the readout writes it ("√3/2", "××"), as it is to be heard.
QString value(const QString &form);

} // namespace PracticeSpeech
