// libFuzzer target for reading the angle box: AngleText::value and AngleText::read on
// arbitrary bytes, taken once as UTF-8 and once as UTF-16 (little-endian code units, so that
// full-width digits, signs, point, "Ｅ" and the ideographic space are reached directly).
//
// Besides what AddressSanitizer and UndefinedBehaviorSanitizer catch, each input is checked
// against an oracle written independently of the reader: the text is brought to ASCII, its
// blanks and tabs dropped, the leading number cut out by a plain scan and converted with
// strtod; read() is checked against nearbyint of that value and the 16-bit range.

#include "trig/angle_text.h"

#include <QString>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, QStringView text, double got, double expected)
{
    std::fprintf(stderr, "angle text invariant broken: %s\n  got %.17g, expected %.17g\n  text: %s\n",
                 what, got, expected, text.toString().toUtf8().toHex(' ').constData());
    std::abort();
}

// The ASCII character a text character stands for in a number, or '\x01' for any character
// that cannot take part in one (and so ends it).
char ascii(char16_t u)
{
    if (u >= u'０' && u <= u'９')
        return char('0' + (u - u'０'));
    switch (u) {
    case u'＋': return '+';
    case u'－': return '-';
    case u'．': return '.';
    case u'Ｅ': return 'E';
    case u'ｅ': return 'e';
    case u'\u3000': return ' ';
    default: break;
    }
    if (u == 0 || u >= 0x80)
        return '\x01';
    return char(u);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value the leading number of the text should have, computed without the reader.
double expectedValue(QStringView text)
{
    std::string s;
    s.reserve(size_t(text.size()));
    for (const QChar c : text) {
        const char a = ascii(c.unicode());
        if (a == ' ' || a == '\t')
            continue; // blanks and tabs are skipped wherever they stand
        s += a;
    }

    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string mantissa;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        mantissa += s[i++];
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        mantissa += s[i++];
        while (i < s.size() && isDigit(s[i])) {
            mantissa += s[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::string number = mantissa;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        std::string sign = "+";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            sign = std::string(1, s[j++]);
        std::string exponent;
        while (j < s.size() && isDigit(s[j]))
            exponent += s[j++];
        // An exponent without digits is not part of the number.
        if (!exponent.empty())
            number += "e" + sign + exponent;
    }
    const double magnitude = std::strtod(number.c_str(), nullptr);
    return negative ? -magnitude : magnitude;
}

void check(QStringView text)
{
    const double value = AngleText::value(text);
    if (std::isnan(value))
        fail("value() is NaN", text, value, 0);
    const double expected = expectedValue(text);
    // Results below the smallest normal double may come out as 0 or as a subnormal.
    const bool bothTiny = std::fabs(value) < DBL_MIN && std::fabs(expected) < DBL_MIN;
    if (!bothTiny && value != expected)
        fail("value() differs from the leading number", text, value, expected);
    if (AngleText::value(text) != value && !(std::isnan(value)))
        fail("value() is not repeatable", text, AngleText::value(text), value);

    const std::optional<qint16> angle = AngleText::read(text);
    const double rounded = std::nearbyint(value); // ties to even in the default rounding mode
    const bool inRange = rounded >= -32768.0 && rounded <= 32767.0;
    if (angle) {
        if (double(*angle) < -32768.0 || double(*angle) > 32767.0)
            fail("read() is outside the 16-bit range", text, *angle, rounded);
        if (!inRange || double(*angle) != rounded)
            fail("read() is not the value rounded half to even", text, *angle, rounded);
    } else if (inRange) {
        fail("read() refused a value in range", text, value, rounded);
    }
}

QString fromUtf16Bytes(const uint8_t *data, size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t k = 0; k < size / 2; ++k)
        text[qsizetype(k)] = QChar(char16_t(data[2 * k] | (data[2 * k + 1] << 8)));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    check(fromUtf16Bytes(data, size));

    // What the box shows for an angle reads back as that angle.
    if (size >= 2) {
        const auto angle = qint16(data[0] | (data[1] << 8));
        const QString shown = AngleText::format(angle);
        const std::optional<qint16> back = AngleText::read(shown);
        if (!back || *back != angle)
            fail("format() does not read back", shown, back ? *back : NAN, angle);
    }
    return 0;
}
