#pragma once

#include <QString>
#include <QStringView>

// What a screen reader is given to say, in words, beside what the window shows: a Japanese
// synthesizer drops "√", reads "/" as a slash and "π" letter by letter, so each text is
// written the way a teacher reads it aloud. The shown texts do not change. Each is translated
// as a whole phrase, so that English puts the numbers in its own order: "root 3 over 2",
// "minus pi over 4 radians", "1 degree".
namespace SpokenText {

// A value as the readout or a table writes it, read aloud: "√3/2" is 「2分のルート3」,
// "−(√6+√2)/4" 「マイナス 4分の ルート6 プラス ルート2」, "2−√3" 「2 マイナス ルート3」,
// "−0.5000" 「マイナス 0.5000」, the undefined tangent's "××" 「定義されない」. A text of
// any other form comes back with its signs in words. A multiple of π or θ, as a graph's
// formula writes them, is read too: "π/3" is 「3分のパイ」, "2π" 「2パイ」, "3θ/2" 「2分の3シータ」.
QString value(QStringView shown);
// A spoken value, angle or term made negative: 「マイナス サイン シータ」.
QString negated(const QString &spoken);
// An angle in degrees: 「30度」, 「マイナス 45度」.
QString degrees(int degrees);
// The same angle in radians, as a fraction of pi: 「6分のパイ ラジアン」 at 30 degrees,
// 「90分の13パイ ラジアン」 at 26, 「2パイ ラジアン」 at 360, 「0 ラジアン」 at 0.
QString radians(int degrees);

} // namespace SpokenText
