#pragma once

#include <QStringView>

#include <optional>

// A parameter of a graph as a teacher writes it in its box: "2", "-0.5", "1/2", "−3/2", and,
// where an angle in radians is meant (the shift c), any angle the angle box reads with its
// unit named: "π/3", "-2π/3", "pi/6", "1rad", "0.5 ラジアン", "30°" (AngleText). Full-width
// digits and signs, the Japanese keyboard's minus signs and blanks are read as the angle box
// reads them (NumberText::normalised).
namespace ParameterText {

// The value of a text of the form [sign] number [/ number], or, when pi is allowed, of an
// angle with its unit named (AngleText::unitDegrees), in radians, not rounded to degrees.
// Nothing for an empty text, any other form, a denominator of 0 or a value too large for a
// double.
std::optional<double> read(QStringView text, bool allowPi);

} // namespace ParameterText
