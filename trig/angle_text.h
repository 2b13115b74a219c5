#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The angle as the box shows it and as it is read back from what the user typed.
namespace AngleText {

// The decimal form with the first character kept for the sign: " 31", "-5", " 0".
QString format(qint16 angle);

// The leading number of a text: blanks and tabs are skipped wherever they stand, then an
// optional sign, digits, one decimal point and an optional exponent are read, stopping at the
// first character that cannot continue the number. A text without a number reads as 0.
// Full-width digits, signs, point, "Ｅ" and the ideographic space read as their ASCII forms.
// Overflow reads as an infinity.
double value(QStringView text);

// The value rounded to whole degrees, an exact half to the even neighbour; nothing when
// that lies outside the 16-bit range of an angle.
std::optional<qint16> read(QStringView text);

} // namespace AngleText
