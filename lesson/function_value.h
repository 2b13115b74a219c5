#pragma once

#include "lesson/function.h"
#include "trig/exact_number.h"

#include <QString>

#include <optional>

class Lesson;

// A function's value at an angle, and every way the program writes or says it: the one
// place that knows whether it is defined, its decimal, its exact form, its words and the text
// of each place it is shown. Also the y of a drawn wave, a·f(u) + d at the circle's angle u.
class FunctionValue
{
public:
    // Where a value is shown; they differ only in the undefined tangent's words.
    enum class Place {
        Readout,   // the main window's value labels: 「××」, as the readout always had it
        Screen,    // the graph window's reading: 「定義されない」
        Answer,    // as an answer is written, the worksheet's key and practice's right answer:
                   // 「なし」, short enough for an answer box
        Speech,    // what a screen reader says, in words: 「2分のルート3」, 「定義されない」
    };
    // The exact form falls back to the decimal where the value has none.
    enum class Form { Decimal, Exact };

    FunctionValue(Function function, qint16 angle);
    // y = scale·f(circleDegrees) + shift, the drawn wave's height at the circle's angle. Exact
    // where the circle's angle is a multiple of 15 degrees and scale and shift are fractions
    // as a teacher types them (a denominator up to 12).
    static FunctionValue ofWave(Function function, double circleDegrees, double scale,
                                double shift);

    // Everywhere but the tangent at 90 degrees plus a multiple of 180.
    static bool isDefined(Function function, qint16 angle);
    // The same at an angle of the circle that need not be whole (within rounding).
    static bool isDefinedAt(Function function, double circleDegrees);
    // The exact value as a number, at a multiple of 15 degrees; nothing at any other angle and
    // where the value is undefined.
    static std::optional<ExactNumber> exactNumber(Function function, long long angle);
    // Whether the lesson's values may be shown at all now: not while they are locked, nor while
    // a practice question is open (Lesson::valuesVisible, the rule this asks).
    static bool mayBeShown(const Lesson &lesson);

    bool isDefined() const { return m_defined; }
    // The value itself; not a number where it is undefined.
    double decimal() const { return m_decimal; }
    // The exact form ("√3/2", "1+√3"), where the value has one; nothing where it is
    // undefined.
    std::optional<QString> exact() const { return m_exact; }
    // The value as the place shows it: the decimal to four places ("0.5000", never
    // "-0.0000"), or the exact form when asked for and there is one; the undefined tangent in
    // the place's own words.
    QString text(Place place, Form form = Form::Decimal) const;
    // The same as a screen reader says it: text(Place::Speech, form).
    QString spoken(Form form = Form::Exact) const { return text(Place::Speech, form); }

private:
    FunctionValue() = default;

    bool m_defined = true;
    double m_decimal = 0;
    std::optional<QString> m_exact;
};
