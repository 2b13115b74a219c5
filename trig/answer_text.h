#pragma once

#include "trig/exact_number.h"

#include <QString>
#include <QStringView>

#include <optional>

// A value of sine, cosine or tangent as a Japanese student writes it, read back into a number.
//
// Read: whole numbers and decimals; square roots written "√" or "ルート" (also "sqrt", "root")
// before a number, a root or a bracket ("√3", "ルート3", "√(2+√3)"); powers written as
// superscripts after a number or a bracket ("2⁻¹" is 1/2, "√3⁻¹" is √(1/3), "(√2)²" is 2); a
// number or a bracket before a root or bracket multiplies it ("2√3"), before "×", "*", "・",
// "/" and "÷" act, so that "1/2√3" is 1/(2√3) as a textbook means it; "A分のB" is B/A
// ("2分の√3"); "+" and "−" between terms and one sign before the first; round and square
// brackets. Full-width digits and symbols, the minus signs of a Japanese keyboard ("−", "ー",
// "‐"), the ideographic full stop and every blank read as the angle box reads them
// (NumberText), half-width katakana as full-width. A tangent that is undefined is written
// 「なし」, 「無し」, 「定義されない」, 「存在しない」, 「×」, the readout's 「××」, "none" or
// "undefined", alone.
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
    // The value held exactly, for every value written without a decimal point.
    std::optional<ExactNumber> exact;
};

// Texts longer than this are not read.
inline constexpr qsizetype kMaxLength = 100;

// How the undefined tangent is written as an answer, in the learner's language: 「なし」,
// "undefined". read() takes it back.
QString undefinedWritten();

// Nothing when the text is not a value: unknown characters or words, a missing number, an
// unclosed bracket, a division by zero, 0⁰, the root of a negative number, too deep brackets,
// a power past 99; and, without a decimal point, a value that cannot be held exactly (a root
// that does not come out of a root, as √(1+√2), or numbers past 64 bits).
std::optional<Reading> read(QStringView text);

} // namespace AnswerText
