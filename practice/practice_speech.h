#pragma once

#include <QString>

// The two places where practice turns an angle or a value into what a screen reader says.
// Every sentence practice speaks is built from these, so that a better spoken form (「2分の
// ルート3」 for √3/2) changes here alone.
namespace PracticeSpeech {

// 「150度」, 「−30度」.
QString degrees(qint16 angle);
// A right value as the readout writes it ("√3/2", "××"), as it is to be heard.
QString value(const QString &form);

} // namespace PracticeSpeech
