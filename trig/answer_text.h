#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A value of sine, cosine or tangent as a Japanese student writes it, read back into a number.
//
// Read: whole numbers and decimals; square roots written "√" or "ルート" (also "sqrt", "root")
// before a number, a root or a bracket ("√3", "ルート3", "√(2+√3)"); a number or a bracket
// before a root or bracket multiplies it ("2√3"), as do "×", "*" and "・" between factors;
// "/" and "÷" divide, and "A分のB" is B/A ("2分の√3"); "+" and "−" between terms and one sign
// before the first; round and square brackets. Full-width digits and symbols, the minus signs
// of a Japanese keyboard ("−", "ー", "‐"), the ideographic full stop and every blank read as
// the angle box reads them (NumberText), half-width katakana as full-width. A tangent that is
// undefined is written 「なし」, 「無し」, 「定義されない」, 「存在しない」, 「×」, the
// readout's 「××」, "none" or "undefined", alone.
namespace AnswerText {

struct Reading
{
    enum class Kind { Value, Undefined };
    Kind kind = Kind::Value;
    double value = 0.0;   // finite; 0 for Undefined
    bool decimal = false; // a number with a decimal point is part of it
    // What was read, as a textbook writes it: "√3/2" for 「ルート3/2」, "1/2" for 「2分の1」,
    // "−1/2" for 「ー1/2」, 「なし」 (translated: "undefined" in English) for every undefined
    // form. Reading it again gives itself.
    QString written;
};

// Texts longer than this are not read.
inline constexpr qsizetype kMaxLength = 100;

// How the undefined tangent is written as an answer, in the learner's language: 「なし」,
// "undefined". read() takes it back.
QString undefinedWritten();

// Nothing when the text is not a value: unknown characters or words, a missing number, an
// unclosed bracket, a division by zero, the root of a negative number, too deep brackets.
std::optional<Reading> read(QStringView text);

} // namespace AnswerText
