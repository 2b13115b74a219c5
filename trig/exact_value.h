#pragma once

#include "trig/exact_number.h"

#include <QString>

#include <optional>

// Sine, cosine and tangent written exactly, as a textbook writes them: whole numbers, square
// roots and fractions with rationalised denominators ("√3/2", "−√2/2", "√3/3", "2−√3",
// "(√6−√2)/4"), negative values with the minus sign U+2212.
namespace ExactValue {

struct Numbers
{
    ExactNumber sine;
    ExactNumber cosine;
    std::optional<ExactNumber> tangent; // nothing where the tangent is undefined
};

struct Forms
{
    QString sine;
    QString cosine;
    QString tangent; // the readout's "××" where the tangent is undefined
};

// The exact values at an angle in degrees that is a multiple of 15, any number of turns either
// way; nothing at any other angle.
std::optional<Numbers> numbers(long long angle);
// The same, written.
std::optional<Forms> forms(qint16 angle);

} // namespace ExactValue
