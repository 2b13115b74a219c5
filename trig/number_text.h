#pragma once

#include <QStringView>

#include <string>
#include <string_view>

// The characters of the angle box as its readers see them, and the scan of one number.
namespace NumberText {

// The text brought to a few ASCII characters. Tabs, every space separator (the ASCII, no-break,
// figure, narrow and ideographic spaces among them) and invisible format characters (zero
// width space, direction marks and overrides, byte order mark) are dropped wherever they
// stand. Of the rest:
//   digits, "+", "-", ".", "E", "/", "P", "I", from their ASCII forms (letters in either case)
//   "R", "A", "D", "="                        and their full-width forms;
//   "-"                                       also from the minus sign U+2212, the prolonged
//                                             sound mark "ー", the hyphen U+2010 and the
//                                             horizontal bar U+2015, which a Japanese keyboard
//                                             types for the minus key;
//   "."                                       also from the ideographic full stop "。";
//   "PI"                                      from "π" and the small pi of the mathematical
//                                             alphanumeric symbols ("𝜋", "𝛑", "𝝅", "𝝿", "𝞹"),
//                                             as equation editors paste it;
//   "RAD"                                     also from "ラジアン";
//   "o"                                       from the degree sign "°" and "度";
//   "#"                                       from a character that looks like π and is not
//                                             it: "Π", "ϖ", "∏", "ℼ" and their kin;
//   "?"                                       from any other character.
// With Blanks::Kept, each tab and space separator is one " " instead, so that a reader can
// tell "30 45" from "3045".
enum class Blanks { Dropped, Kept };
std::string normalised(QStringView text, Blanks blanks = Blanks::Dropped);

struct Number
{
    double value = 0.0;     // infinity when too large for a double, 0 when too small
    bool hasDigits = false; // without digits there is no number and value is 0
    size_t end = 0;         // where the number ends: the first character not part of it
};

// The unsigned number that starts at `from` in a normalised text: digits, at most one point,
// then an exponent ("E", an optional sign, digits) when digits came before it. An "E" without
// digits after it is not part of the number.
Number scan(std::string_view text, size_t from);

} // namespace NumberText
