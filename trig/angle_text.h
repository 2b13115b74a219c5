#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The angle as the box shows it and as it is read back from what the user typed.
namespace AngleText {

// The decimal form with the first character kept for the sign: " 31", "-5", " 0".
QString format(qint16 angle);

// The leading number of a text: blanks, tabs and invisible format characters are skipped
// wherever they stand, then an optional sign, digits, one decimal point and an optional
// exponent are read, stopping at the first character that cannot continue the number. A text
// without a number reads as 0. Full-width forms, the minus signs and full stop of a Japanese
// keyboard and the no-break and ideographic spaces read as their ASCII forms (see
// NumberText::normalised). Overflow reads as an infinity.
double value(QStringView text);

// The angle a text gives in degrees: in radians when it names pi ("π/6", "-2pi/3"; see
// RadianText::degrees), otherwise its value(); rounded to whole degrees, an exact half to the
// even neighbour. Nothing when that lies outside the 16-bit range of an angle, when a text
// that names pi is not of the radian form, or when it holds a character that only looks like
// pi ("Π", "ϖ").
std::optional<qint16> read(QStringView text);

} // namespace AngleText
