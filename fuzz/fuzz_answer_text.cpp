// libFuzzer target for reading a student's answer: AnswerText::read on arbitrary bytes, taken
// once as UTF-8 and once as UTF-16 (little-endian code units, so that full-width forms, the
// Japanese keyboard's minus signs, "√" and the katakana of 「ルート」 are reached directly).
//
// Besides what AddressSanitizer and UndefinedBehaviorSanitizer catch, every accepted text is
// held to what the reader says it read: the written form is evaluated here by an evaluator of
// its own (plain C++ over the textbook's notation, not the reader's tokens or tree) and must
// give exactly the value the reader gave; the value is finite; the decimal flag says whether
// the written form has a point, and an exact value is held exactly when it has none; and the
// written form read again (when no longer than a student may type) gives itself, that value
// and that exact value.

#include "fuzz_input.h"
#include "trig/answer_text.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const QString &text, const QString &written, double got,
                       double expected)
{
    std::fprintf(stderr,
                 "answer text invariant broken: %s\n  got %.17g, expected %.17g\n  text: %s\n"
                 "  written: %s\n",
                 what, got, expected, text.toUtf8().toHex(' ').constData(),
                 written.toUtf8().constData());
    std::abort();
}

// The textbook's notation as the reader writes it: numbers, superscript powers after a number or
// a bracket, "√" before a number, a root or a bracket, "−" first in an expression, "+" and "−"
// between terms, "×" and "/" between factors, a factor written straight before "√" or "("
// multiplies it before "×" and "/" act. NaN for anything else.
class Evaluator
{
public:
    explicit Evaluator(std::u16string text) : m_text(std::move(text)) {}

    double value()
    {
        const double result = expression();
        return m_at == m_text.size() ? result : NAN;
    }

private:
    bool take(char16_t c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool at(char16_t c) const { return m_at < m_text.size() && m_text[m_at] == c; }

    double number()
    {
        std::string digits;
        while (m_at < m_text.size()
               && ((m_text[m_at] >= u'0' && m_text[m_at] <= u'9') || m_text[m_at] == u'.'))
            digits += char(m_text[m_at++]);
        if (digits.empty() || digits == ".")
            return NAN;
        return std::strtod(digits.c_str(), nullptr);
    }

    static int superscriptDigit(char16_t c)
    {
        switch (c) {
        case u'¹': return 1;
        case u'²': return 2;
        case u'³': return 3;
        default: return c == u'⁰' || (c >= u'⁴' && c <= u'⁹') ? c - u'⁰' : -1;
        }
    }

    double primary()
    {
        if (take(u'(')) {
            const double inner = expression();
            return take(u')') ? inner : NAN;
        }
        return number();
    }

    double factor()
    {
        if (take(u'√'))
            return std::sqrt(factor());
        double result = primary();
        while (m_at < m_text.size() && (at(u'⁻') || superscriptDigit(m_text[m_at]) >= 0)) {
            const bool negative = take(u'⁻');
            int exponent = 0;
            while (m_at < m_text.size() && superscriptDigit(m_text[m_at]) >= 0)
                exponent = exponent * 10 + superscriptDigit(m_text[m_at++]);
            if (negative)
                exponent = -exponent;
            result = result == 0 && exponent <= 0 ? NAN : std::pow(result, exponent);
        }
        return result;
    }

    double juxtaposed()
    {
        double result = factor();
        while (at(u'√') || at(u'('))
            result *= factor();
        return result;
    }

    double product()
    {
        double result = juxtaposed();
        for (;;) {
            if (take(u'×'))
                result *= juxtaposed();
            else if (take(u'/'))
                result /= juxtaposed();
            else
                return result;
        }
    }

    double expression()
    {
        double result = take(u'−') ? -product() : product();
        for (;;) {
            if (take(u'+'))
                result += product();
            else if (take(u'−'))
                result -= product();
            else
                return result;
        }
    }

    std::u16string m_text;
    size_t m_at = 0;
};

void check(const QString &text)
{
    const std::optional<AnswerText::Reading> reading = AnswerText::read(text);
    if (!reading)
        return;
    if (reading->kind == AnswerText::Reading::Kind::Undefined) {
        if (reading->written != QStringLiteral("なし") || reading->value != 0.0)
            fail("undefined is not written なし", text, reading->written, reading->value, 0);
        return;
    }
    if (!std::isfinite(reading->value))
        fail("the value is not finite", text, reading->written, reading->value, 0);
    const double evaluated = Evaluator(reading->written.toStdU16String()).value();
    // -0 and 0 are the same answer; the reader gives 0 for both.
    if (!(evaluated == reading->value))
        fail("the written form evaluates otherwise", text, reading->written, reading->value,
             evaluated);
    if (reading->decimal != reading->written.contains(QLatin1Char('.')))
        fail("the decimal flag and the written form disagree", text, reading->written,
             reading->decimal, 0);
    if (reading->decimal == reading->exact.has_value())
        fail("an exact value where there is a point, or none without one", text,
             reading->written, reading->decimal, 0);
    // Brackets may make the written form longer than what a student may type (「A分のB」 is
    // "B/(A)" when A is a fraction); such a form is not read again.
    if (reading->written.size() > AnswerText::kMaxLength)
        return;
    const std::optional<AnswerText::Reading> again = AnswerText::read(reading->written);
    if (!again || again->written != reading->written || again->value != reading->value
        || again->exact != reading->exact)
        fail("the written form does not read back as itself", text, reading->written,
             again ? again->value : NAN, reading->value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    check(fromUtf16Bytes(data, size));
    return 0;
}
