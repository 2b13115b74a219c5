#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// An angle in radians, as a multiple of pi: written for a label, and read from the angle box.
namespace RadianText {

// The angle as an exact reduced fraction of pi, for a label: "= π/6 rad" at 30 degrees,
// "= 13π/90 rad" at 26, "= −π/4 rad" at -45 (with the minus sign U+2212), "= 0 rad" at 0.
QString label(qint16 angle);
// The same fraction alone, for an axis: "π/2", "−π", "2π", "0".
QString fraction(int degrees);

// Whether the text names pi: "π" (or a mathematical small pi such as "𝜋"), or "pi" in either
// case and in full-width letters, with blanks and invisible format characters between them
// ignored as the angle box ignores them.
bool namesPi(QStringView text);
// Whether the text holds a character that looks like π and is not it ("Π", "ϖ", "∏", "ℼ"
// and their kin; see NumberText::normalised).
bool holdsPiLookAlike(QStringView text);

// The angle in degrees of a text of the form
//     [=] [sign] [coefficient] pi [/ denominator] [rad]
// as "π/6", "pi/6", "2π/3", "-π/4", "1.5π", "π／６", "= −π/4 rad" (the label's own form):
// coefficient times 180 over the
// denominator. The coefficient and denominator are unsigned numbers as the angle box reads
// them (digits, a point, an exponent; overflow as an infinity). Nothing when the text is not
// of this form in full, or when the quotient has no value (a denominator of 0, or both
// numbers infinite).
std::optional<double> degrees(QStringView text);

} // namespace RadianText
