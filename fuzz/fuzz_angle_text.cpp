// libFuzzer target for reading the angle box: AngleText::value and AngleText::read on
// arbitrary bytes, taken once as UTF-8 and once as UTF-16 (little-endian code units, so that
// full-width forms, the Japanese keyboard's minus signs and full stop, the no-break spaces and
// the invisible format characters are reached directly).
//
// Besides what AddressSanitizer and UndefinedBehaviorSanitizer catch, each input is checked
// against an oracle written independently of the reader: the text is brought to ASCII with
// tables of its own (not Qt's character categories), its blanks and format characters dropped,
// the leading number cut out by a plain scan and converted with strtod; read() is checked
// against nearbyint of that value and the 16-bit range, or, for a text that names pi, against
// the radian form [sign][coefficient]pi[/denominator] cut out the same way, and for one that
// names rad (or ラジアン) against [sign]number rad. The whole reading of a script is checked
// the same way, its degrees being the whole text ([sign]number[°]) and a whole number, with
// no blank between two characters of a number.

#include "fuzz_input.h"
#include "trig/angle_text.h"
#include "trig/radian_text.h"

#include <QString>

#include <algorithm>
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

struct Range
{
    char32_t first;
    char32_t last;
};

// Unicode 14's invisible format characters (category Cf).
constexpr Range kFormat[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Unicode 14's space separators (category Zs), and the tab.
constexpr Range kBlank[] = {
    {0x0009, 0x0009}, {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

template<size_t N>
bool in(const Range (&ranges)[N], char32_t u)
{
    for (const Range &r : ranges) {
        if (u >= r.first && u <= r.last)
            return true;
    }
    return false;
}

// The small pi of the mathematical alphanumeric symbols, read as the pi sign.
constexpr char32_t kMathematicalSmallPi[] = {0x1D6D1, 0x1D70B, 0x1D745, 0x1D77F, 0x1D7B9};
// Characters that look like pi and are not it: the capital letters, the pi symbol and its
// mathematical forms, the small capital, the double-struck forms, the n-ary product, Coptic.
constexpr char32_t kPiLookAlike[] = {0x03A0,  0x03D6,  0x1D28,  0x213C,  0x213F,  0x220F,
                                     0x2CA0,  0x2CA1,  0x1D6B7, 0x1D6E1, 0x1D6F1, 0x1D71B,
                                     0x1D72B, 0x1D755, 0x1D765, 0x1D78F, 0x1D79F, 0x1D7C9};

template<size_t N>
bool oneOf(const char32_t (&list)[N], char32_t u)
{
    return std::find(std::begin(list), std::end(list), u) != std::end(list);
}

// What a character stands for: "" when it is dropped, " " for a blank, "pi" for the pi sign,
// "\x80" for a character that only looks like it and "\x81" for a degree sign (which no other
// character gives), one ASCII character (letters in lower case), or "\x01" for any character
// that cannot take part in a number (and so ends it).
std::string ascii(char32_t u)
{
    if (in(kFormat, u))
        return "";
    if (in(kBlank, u))
        return " ";
    if (u == U'°' || u == U'度')
        return "\x81";
    if (oneOf(kMathematicalSmallPi, u))
        return "pi";
    if (oneOf(kPiLookAlike, u))
        return "\x80";
    if (u >= U'０' && u <= U'９')
        return std::string(1, char('0' + (u - U'０')));
    switch (u) {
    case U'π': return "pi";
    case U'＋': return "+";
    case U'－':
    case U'\u2212':
    case U'\u30FC':
    case U'\u2010':
    case U'\u2015': return "-";
    case U'．':
    case U'\u3002': return ".";
    case U'／': return "/";
    case U'Ｅ':
    case U'ｅ': return "e";
    case U'Ｐ':
    case U'ｐ': return "p";
    case U'Ｉ':
    case U'ｉ': return "i";
    case U'Ｒ':
    case U'ｒ': return "r";
    case U'Ａ':
    case U'ａ': return "a";
    case U'Ｄ':
    case U'ｄ': return "d";
    case U'＝': return "=";
    default: break;
    }
    if (u == 0 || u >= 0x80)
        return "\x01";
    if (u >= 'A' && u <= 'Z')
        return std::string(1, char(u - 'A' + 'a'));
    return std::string(1, char(u));
}

// The text in ASCII, its blanks kept as " " or dropped.
std::string asciiText(QStringView text, bool keepBlanks = false)
{
    std::string s;
    s.reserve(size_t(text.size()));
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text.mid(k).startsWith(u"ラジアン")) {
            s += "rad";
            k += 3;
            continue;
        }
        char32_t u = text[k].unicode();
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < text.size()) {
            const char32_t low = text[k + 1].unicode();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                ++k;
            }
        }
        const std::string c = ascii(u);
        if (c != " " || keepBlanks)
            s += c;
    }
    return s;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The unsigned number at s[i], in the form strtod reads: digits with at most one point, and
// an exponent when it has digits. i moves past it; empty when there are no digits.
std::string cutNumber(const std::string &s, size_t &i)
{
    const size_t start = i;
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
    if (digits == 0) {
        i = start;
        return {};
    }
    std::string number = mantissa;
    if (i < s.size() && s[i] == 'e') {
        size_t j = i + 1;
        std::string sign = "+";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            sign = std::string(1, s[j++]);
        std::string exponent;
        while (j < s.size() && isDigit(s[j]))
            exponent += s[j++];
        // An exponent without digits is not part of the number.
        if (!exponent.empty()) {
            number += "e" + sign + exponent;
            i = j;
        }
    }
    return number;
}

// The value the leading number of the text should have, computed without the reader.
double expectedValue(const std::string &s)
{
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::string number = cutNumber(s, i);
    if (number.empty())
        return 0.0;
    const double magnitude = std::strtod(number.c_str(), nullptr);
    return negative ? -magnitude : magnitude;
}

bool belowNormal(double x)
{
    return x != 0.0 && std::fabs(x) < DBL_MIN;
}

struct Radians
{
    std::optional<double> degrees; // nothing: malformed, or no value
    bool uncertain = false;        // a number below the smallest normal double took part
};

// The degrees of a text that names pi, computed without the reader: the radian label's
// "=" before and "rad" after the fraction may stand around it.
Radians expectedRadians(std::string s)
{
    if (s.starts_with('='))
        s.erase(0, 1);
    if (s.ends_with("rad"))
        s.resize(s.size() - 3);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::string coefficientText = cutNumber(s, i);
    const double coefficient =
        coefficientText.empty() ? 1.0 : std::strtod(coefficientText.c_str(), nullptr);
    if (s.compare(i, 2, "pi") != 0)
        return {};
    i += 2;
    double denominator = 1.0;
    if (i != s.size()) {
        if (s[i] != '/')
            return {};
        ++i;
        const std::string denominatorText = cutNumber(s, i);
        if (denominatorText.empty() || i != s.size())
            return {};
        denominator = std::strtod(denominatorText.c_str(), nullptr);
    }
    Radians result;
    // The reader may take such a number as 0; its quotient is then of no use to compare.
    result.uncertain = belowNormal(coefficient) || belowNormal(denominator);
    if (denominator == 0.0)
        return result;
    // Multiplied first, as the reader does, so that both round the same quotient; divided
    // first where the product alone overflows.
    double degrees = coefficient * 180.0 / denominator;
    if (std::isinf(coefficient * 180.0) && !std::isinf(coefficient))
        degrees = coefficient / denominator * 180.0;
    if (std::isnan(degrees))
        return result;
    result.degrees = negative ? -degrees : degrees;
    return result;
}

// The degrees of a text that names rad and not pi: [=][sign]number rad, the whole text.
std::optional<double> expectedRadiansWithUnit(std::string s)
{
    if (s.starts_with('='))
        s.erase(0, 1);
    if (!s.ends_with("rad"))
        return std::nullopt;
    s.resize(s.size() - 3);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::string number = cutNumber(s, i);
    if (number.empty() || i != s.size())
        return std::nullopt;
    const double degrees = std::strtod(number.c_str(), nullptr) * 180.0 / M_PI;
    return negative ? -degrees : degrees;
}

// The degrees of a script's text that names no radians: [sign]number[°], the whole text, a
// whole number. A number below the smallest normal double may be read as 0, which is whole,
// or as itself, which is not: uncertain.
std::optional<double> expectedWholeDegrees(std::string s, bool *uncertain)
{
    if (s.ends_with('\x81'))
        s.pop_back();
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::string number = cutNumber(s, i);
    if (number.empty() || i != s.size())
        return std::nullopt;
    const double degrees = std::strtod(number.c_str(), nullptr);
    *uncertain = belowNormal(degrees);
    if (degrees != std::floor(degrees))
        return std::nullopt;
    return negative ? -degrees : degrees;
}

bool isNumberCharacter(char c)
{
    return isDigit(c) || c == '.' || c == 'e';
}

// A blank between two characters of a number, in the text with its blanks kept.
bool blankSplitsNumber(const std::string &spaced)
{
    for (size_t i = 0; i < spaced.size(); ++i) {
        if (spaced[i] != ' ')
            continue;
        size_t end = i;
        while (end < spaced.size() && spaced[end] == ' ')
            ++end;
        if (i > 0 && end < spaced.size() && isNumberCharacter(spaced[i - 1])
            && isNumberCharacter(spaced[end]))
            return true;
        i = end;
    }
    return false;
}

void checkRead(QStringView text, std::optional<double> degrees,
               AngleText::Reading reading = AngleText::Reading::Box)
{
    const AngleText::Angle read = AngleText::read(text, reading);
    const std::optional<qint16> angle =
        read.isAngle() ? std::optional<qint16>(read.degrees) : std::nullopt;
    if (!degrees) {
        if (angle)
            fail("read() accepted a text that is no angle", text, *angle, NAN);
        return;
    }
    const double rounded = std::nearbyint(*degrees); // ties to even in the default mode
    const bool inRange = rounded >= -32768.0 && rounded <= 32767.0;
    if (angle) {
        if (double(*angle) < -32768.0 || double(*angle) > 32767.0)
            fail("read() is outside the 16-bit range", text, *angle, rounded);
        if (!inRange || double(*angle) != rounded)
            fail("read() is not the value rounded half to even", text, *angle, rounded);
    } else if (inRange) {
        fail("read() refused a value in range", text, *degrees, rounded);
    }
}

// The box's reading, then the script's, which differs only for degrees and blanks.
void checkBoth(QStringView text, const std::string &spaced, std::optional<double> box,
               std::optional<double> whole)
{
    checkRead(text, box);
    checkRead(text, blankSplitsNumber(spaced) ? std::nullopt : whole, AngleText::Reading::Whole);
}

void check(QStringView text)
{
    const std::string s = asciiText(text);
    const double value = AngleText::value(text);
    if (std::isnan(value))
        fail("value() is NaN", text, value, 0);
    const double expected = expectedValue(s);
    // Results below the smallest normal double may come out as 0 or as a subnormal.
    const bool bothTiny = std::fabs(value) < DBL_MIN && std::fabs(expected) < DBL_MIN;
    if (!bothTiny && value != expected)
        fail("value() differs from the leading number", text, value, expected);
    if (AngleText::value(text) != value)
        fail("value() is not repeatable", text, AngleText::value(text), value);

    const std::string spaced = asciiText(text, true);
    if (s.find('\x80') != std::string::npos) {
        checkBoth(text, spaced, std::nullopt, std::nullopt);
        return;
    }
    if (s.find("pi") != std::string::npos) {
        const Radians radians = expectedRadians(s);
        if (!radians.uncertain)
            checkBoth(text, spaced, radians.degrees, radians.degrees);
        return;
    }
    if (s.find("rad") != std::string::npos) {
        const std::optional<double> radians = expectedRadiansWithUnit(s);
        checkBoth(text, spaced, radians, radians);
        return;
    }
    bool uncertain = false;
    const std::optional<double> whole = expectedWholeDegrees(s, &uncertain);
    if (uncertain)
        checkRead(text, value);
    else
        checkBoth(text, spaced, value, whole);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    check(fromUtf16Bytes(data, size));

    // What the box shows for an angle, and the radian label without its "= " and " rad",
    // read back as that angle.
    if (size >= 2) {
        const auto angle = qint16(data[0] | (data[1] << 8));
        const QString shown = AngleText::format(angle);
        const AngleText::Angle back = AngleText::read(shown, AngleText::Reading::Whole);
        if (!back.isAngle() || back.degrees != angle)
            fail("format() does not read back", shown, back.isAngle() ? back.degrees : NAN,
                 angle);

        const QString label = RadianText::label(angle);
        if (!label.startsWith(QLatin1String("= ")) || !label.endsWith(QLatin1String(" rad")))
            fail("label() is not \"= ... rad\"", label, 0, angle);
        const QStringView fraction = QStringView(label).mid(2, label.size() - 6);
        const AngleText::Angle fromLabel = AngleText::read(fraction, AngleText::Reading::Whole);
        if (!fromLabel.isAngle() || fromLabel.degrees != angle)
            fail("label() does not read back", label,
                 fromLabel.isAngle() ? fromLabel.degrees : NAN, angle);
        const AngleText::Angle fromWholeLabel = AngleText::read(label, AngleText::Reading::Whole);
        if (!fromWholeLabel.isAngle() || fromWholeLabel.degrees != angle)
            fail("label() with its words does not read back", label,
                 fromWholeLabel.isAngle() ? fromWholeLabel.degrees : NAN, angle);
    }
    return 0;
}
