#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The angle as the box shows it, and the one reader of an angle that a person writes: the
// angle box, --angle, each angle of --angles and so the worksheet's headings.
//
// An angle is written in one of three ways:
//   degrees   a number: "30", "-45", "1e2", "４５", "30°", "30度";
//   radians   a multiple of pi: "π/6", "2pi/3", "-π/4", "1.5π", "= −π/4 rad" (the radian
//             label's own form; see RadianText::degrees);
//   radians   a number and its unit: "1rad", "2.5 rad", "1 ラジアン", "= 0 rad".
// Radians are turned into degrees and, like decimal degrees, rounded to whole degrees, an
// exact half to the even neighbour: "1rad" is 57°, "π/7" is 26°.
//
// Full-width forms, the minus signs and full stop of a Japanese keyboard, the no-break and
// ideographic spaces and invisible format characters read as their ASCII forms
// (NumberText::normalised); blanks and format characters are skipped wherever they stand.
//
// Refused in every reading: a text that names radians (π, pi, rad, ラジアン) and is not wholly
// one of the radian forms ("π/0", "6/π", "1radx"); a character that only looks like pi
// ("Π", "ϖ"); an angle that rounds outside the 16-bit range.
namespace AngleText {

// The decimal form with the first character kept for the sign: " 31", "-5", " 0".
QString format(qint16 angle);

// The leading number of a text: blanks, tabs and invisible format characters are skipped
// wherever they stand, then an optional sign, digits, one decimal point and an optional
// exponent are read, stopping at the first character that cannot continue the number. A text
// without a number reads as 0. Overflow reads as an infinity.
double value(QStringView text);

// How much of the text has to be the angle.
enum class Reading {
    // The angle box, as the original box reads it: degrees are the text's leading number
    // (value()), so "12abc" is 12, "1 2 3" is 123 and a text without a number is 0.
    Box,
    // A script's angle (--angle, --angles): the whole text is one angle; degrees are a whole
    // number of them ("30", "30.0", "1e1", "３０", "30°"), since a sheet headed 30.5° over a
    // figure of 30° would mislead; a blank may not split a number ("30 45" is no 3045).
    Whole,
};

enum class Problem {
    None,
    NotAnAngle, // not of a form above, or not wholly one where the reading asks for that
    OutOfRange, // rounds outside -32768 to 32767
};

struct Angle
{
    Problem problem = Problem::None;
    qint16 degrees = 0;     // the whole degrees the angle is taken as
    bool inRadians = false; // written in radians
    bool rounded = false;   // what was written is not a whole number of degrees

    bool isAngle() const { return problem == Problem::None; }
    // Where the angle taken is shown, as over each figure of the worksheet, it is named as a
    // multiple of π ("π/6") when it was written in radians and is a whole number of degrees,
    // else in those degrees ("26°" for "π/7", "57°" for "1rad").
    bool namedInRadians() const { return inRadians && !rounded; }
};

Angle read(QStringView text, Reading reading = Reading::Box);

// Whether the text names the unit of an angle: π, pi, rad or ラジアン, a character that only
// looks like π, or the degree sign ° or 度.
bool namesUnit(QStringView text);

// The degrees, not rounded, of a text that is wholly an angle with its unit named: "π/6",
// "1rad", "30°". Blanks are skipped, as the angle box skips them. Nothing for any other text,
// and for one whose value is not finite.
std::optional<double> unitDegrees(QStringView text);

} // namespace AngleText
