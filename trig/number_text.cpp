#include "number_text.h"

#include <QChar>

#include <algorithm>
#include <charconv>
#include <limits>

namespace NumberText {

namespace {

// Pi as equation editors paste it: the small pi of the mathematical alphanumeric symbols,
// italic, bold, bold italic and sans-serif bold, upright or italic.
bool isMathematicalSmallPi(char32_t u)
{
    switch (u) {
    case U'\U0001D6D1':
    case U'\U0001D70B':
    case U'\U0001D745':
    case U'\U0001D77F':
    case U'\U0001D7B9':
        return true;
    default:
        return false;
    }
}

// Characters that look like pi and are not it: the capital letters, the pi symbol ϖ (in its
// mathematical forms too), the small capital, the double-struck forms, the n-ary product and
// the Coptic letters.
bool looksLikePi(char32_t u)
{
    switch (u) {
    case U'\u03A0':
    case U'\u03D6':
    case U'\u1D28':
    case U'\u213C':
    case U'\u213F':
    case U'\u220F':
    case U'\u2CA0':
    case U'\u2CA1':
    case U'\U0001D6B7':
    case U'\U0001D6E1':
    case U'\U0001D6F1':
    case U'\U0001D71B':
    case U'\U0001D72B':
    case U'\U0001D755':
    case U'\U0001D765':
    case U'\U0001D78F':
    case U'\U0001D79F':
    case U'\U0001D7C9':
        return true;
    default:
        return false;
    }
}

constexpr char kBlank = ' ';

// What one character stands for; 0 for a character that is dropped, kBlank for a blank.
char normalised(char32_t u)
{
    if (u == U'\t')
        return kBlank;
    switch (QChar::category(u)) {
    case QChar::Separator_Space:
        return kBlank;
    case QChar::Other_Format:
        return 0;
    default:
        break;
    }
    if (u >= U'0' && u <= U'9')
        return char(u);
    if (u >= U'０' && u <= U'９')
        return char('0' + (u - U'０'));
    switch (u) {
    case U'+':
    case U'＋':
        return '+';
    case U'-':
    case U'－':
    case U'\u2212': // minus sign
    case U'ー':
    case U'\u2010': // hyphen
    case U'\u2015': // horizontal bar
        return '-';
    case U'.':
    case U'．':
    case U'。':
        return '.';
    case U'/':
    case U'／':
        return '/';
    case U'e':
    case U'E':
    case U'ｅ':
    case U'Ｅ':
        return 'E';
    case U'p':
    case U'P':
    case U'ｐ':
    case U'Ｐ':
        return 'P';
    case U'i':
    case U'I':
    case U'ｉ':
    case U'Ｉ':
        return 'I';
    case U'r':
    case U'R':
    case U'ｒ':
    case U'Ｒ':
        return 'R';
    case U'a':
    case U'A':
    case U'ａ':
    case U'Ａ':
        return 'A';
    case U'd':
    case U'D':
    case U'ｄ':
    case U'Ｄ':
        return 'D';
    case U'=':
    case U'＝':
        return '=';
    case U'°':
    case U'度':
        return 'o';
    default:
        if (looksLikePi(u))
            return '#';
        return '?';
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string normalised(QStringView text, Blanks blanks)
{
    static constexpr QStringView kRadian = u"ラジアン";
    std::string result;
    result.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text[i].unicode();
        // Format characters beyond the first plane (language tags, musical controls) come
        // as surrogate pairs.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size()
            && text[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (u == U'π' || isMathematicalSmallPi(u)) {
            result += "PI";
        } else if (text.sliced(i).startsWith(kRadian)) {
            result += "RAD";
            i += kRadian.size() - 1;
        } else if (const char c = normalised(u)) {
            if (c != kBlank || blanks == Blanks::Kept)
                result += c;
        }
    }
    return result;
}

Number scan(std::string_view text, size_t from)
{
    // The number is gathered into an ASCII string in the form from_chars reads, which does
    // not depend on the locale.
    Number number;
    std::string mantissa;
    int integerDigits = 0;       // significant digits before the point
    int leadingZeroFraction = 0; // zeros after the point before the first significant digit
    bool significantSeen = false;

    size_t i = from;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        number.hasDigits = true;
        mantissa += text[i];
        if (text[i] != '0' || significantSeen) {
            significantSeen = true;
            ++integerDigits;
        }
    }
    if (i < text.size() && text[i] == '.') {
        mantissa += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            number.hasDigits = true;
            mantissa += text[i];
            if (!significantSeen) {
                if (text[i] == '0')
                    ++leadingZeroFraction;
                else
                    significantSeen = true;
            }
        }
    }
    if (!number.hasDigits)
        return {0.0, false, from};
    number.end = i;

    long long exponent = 0;
    bool exponentNegative = false;
    if (i < text.size() && text[i] == 'E') {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponentNegative = text[j++] == '-';
        if (j < text.size() && isDigit(text[j])) {
            // Saturates far beyond any exponent a double can hold.
            for (; j < text.size() && isDigit(text[j]); ++j)
                exponent = std::min(exponent * 10 + (text[j] - '0'), 1'000'000LL);
            number.end = j;
            mantissa += (exponentNegative ? "E-" : "E+") + std::to_string(exponent);
        }
    }

    const auto [end, error] = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(),
                                              number.value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: which one follows from where the first
        // significant digit stands.
        if (!significantSeen) {
            number.value = 0.0;
        } else {
            const long long magnitude = (integerDigits > 0 ? integerDigits : -leadingZeroFraction)
                                        + (exponentNegative ? -exponent : exponent);
            number.value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    } else if (error != std::errc()) {
        number.value = 0.0;
    }
    return number;
}

} // namespace NumberText
