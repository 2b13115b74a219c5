#include "spoken_text.h"

#include "trig/value_format.h"

#include <QCoreApplication>

#include <cstdlib>
#include <numeric>

namespace SpokenText {

namespace {

constexpr char16_t kMinusSign = u'\u2212';
constexpr char16_t kRoot = u'√';
constexpr char16_t kPi = u'\u03C0';
constexpr char16_t kTheta = u'\u03B8';
constexpr int kHalfTurn = 180;

// Each text is a whole phrase with its numbers as placeholders, so that a language that says
// "root 3 over 2" where Japanese says 「2分のルート3」 can put them in its own order.

bool isMinus(QChar c)
{
    return c == QChar(kMinusSign) || c == QLatin1Char('-');
}

} // namespace

QString negated(const QString &spoken)
{
    //: Spoken: a negative value, angle or term; %1 is the rest, in words.
    return QCoreApplication::translate("SpokenText", "マイナス %1").arg(spoken);
}

namespace {

// A multiple of π or θ: 「パイ」, 「2パイ」, 「0.35シータ」; the digits before the letter, if any,
// are its coefficient. Empty when the text is not one.
QString multiple(QStringView text)
{
    if (text.isEmpty())
        return {};
    const QChar letter = text.back();
    if (letter != QChar(kPi) && letter != QChar(kTheta))
        return {};
    const QStringView digits = text.first(text.size() - 1);
    for (const QChar c : digits) {
        if (!c.isDigit() && c != QLatin1Char('.'))
            return {};
    }
    if (letter == QChar(kPi)) {
        if (digits.isEmpty()) {
            //: Spoken: the number pi on its own.
            return QCoreApplication::translate("SpokenText", "パイ");
        }
        //: Spoken: %1 times pi.
        return QCoreApplication::translate("SpokenText", "%1パイ").arg(digits);
    }
    if (digits.isEmpty()) {
        //: Spoken: the angle theta on its own, in a graph's formula.
        return QCoreApplication::translate("SpokenText", "シータ");
    }
    //: Spoken: %1 times the angle theta, in a graph's formula.
    return QCoreApplication::translate("SpokenText", "%1シータ").arg(digits);
}

// One term: digits with an optional point, after an optional root sign, or a multiple of π or
// θ. Empty when the text is not one.
QString term(QStringView text)
{
    if (QString spoken = multiple(text); !spoken.isEmpty())
        return spoken;
    bool root = false;
    if (text.startsWith(QChar(kRoot))) {
        root = true;
        text = text.mid(1);
    }
    if (text.isEmpty())
        return {};
    for (const QChar c : text) {
        if (!c.isDigit() && c != QLatin1Char('.'))
            return {};
    }
    if (!root)
        return text.toString();
    //: Spoken: the square root of %1.
    return QCoreApplication::translate("SpokenText", "ルート%1").arg(text);
}

// Terms joined by plus and minus signs, with an optional sign in front: 「ルート6 プラス
// ルート2」. Empty when the text is not of that form.
QString sum(QStringView text)
{
    QString spoken;
    bool negative = false;
    qsizetype start = 0;
    if (!text.isEmpty() && isMinus(text.front())) {
        negative = true;
        start = 1;
    }
    QChar sign;
    for (qsizetype i = start; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && !isMinus(text[i]) && text[i] != QLatin1Char('+'))
            continue;
        QString next = term(text.mid(start, i - start));
        if (next.isEmpty())
            return {};
        if (spoken.isEmpty()) {
            spoken = negative ? negated(next) : next;
        } else if (sign == QLatin1Char('+')) {
            //: Spoken: a sum of two terms.
            spoken = QCoreApplication::translate("SpokenText", "%1 プラス %2").arg(spoken, next);
        } else {
            //: Spoken: a difference of two terms.
            spoken = QCoreApplication::translate("SpokenText", "%1 マイナス %2").arg(spoken, next);
        }
        if (!end)
            sign = text[i];
        start = i + 1;
    }
    return spoken;
}

// Every sign in words, for a text of no form the readout writes.
QString signsInWords(QStringView text)
{
    QString spoken;
    for (const QChar c : text) {
        if (isMinus(c)) {
            //: Spoken: a minus sign on its own, in a text of no known form.
            spoken += QLatin1Char(' ') + QCoreApplication::translate("SpokenText", "マイナス")
                      + QLatin1Char(' ');
        } else if (c == QLatin1Char('+')) {
            //: Spoken: a plus sign on its own, in a text of no known form.
            spoken += QLatin1Char(' ') + QCoreApplication::translate("SpokenText", "プラス")
                      + QLatin1Char(' ');
        } else if (c == QChar(kRoot)) {
            //: Spoken: a root sign in a text of no known form, joined straight on to what
            //: comes before and after it: add blanks around it if the words need them.
            spoken += QCoreApplication::translate("SpokenText", "ルート");
        } else if (c == QChar(kPi)) {
            spoken += QLatin1Char(' ') + QCoreApplication::translate("SpokenText", "パイ")
                      + QLatin1Char(' ');
        } else if (c == QChar(kTheta)) {
            spoken += QLatin1Char(' ') + QCoreApplication::translate("SpokenText", "シータ")
                      + QLatin1Char(' ');
        } else if (c == QLatin1Char('/')) {
            //: Spoken: a slash, read as a division, in a text of no known form.
            spoken += QLatin1Char(' ') + QCoreApplication::translate("SpokenText", "わる")
                      + QLatin1Char(' ');
        } else {
            spoken += c;
        }
    }
    return spoken.simplified();
}

} // namespace

QString value(QStringView shown)
{
    shown = shown.trimmed();
    if (shown == kUndefinedValue) {
        //: The value of the tangent at 90 and 270 degrees, spoken and written out (the graph
        //: window's reading).
        return QCoreApplication::translate("SpokenText", "定義されない");
    }
    bool negative = false;
    QStringView body = shown;
    // A minus before a parenthesised numerator belongs to the whole fraction.
    if (body.size() > 1 && isMinus(body.front()) && body[1] == QLatin1Char('(')) {
        negative = true;
        body = body.mid(1);
    }
    const qsizetype slash = body.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        const QString spoken = sum(body);
        return spoken.isEmpty() ? signsInWords(shown) : negative ? negated(spoken) : spoken;
    }
    const QString denominator = term(body.mid(slash + 1));
    QStringView numerator = body.first(slash);
    QString spoken;
    if (numerator.startsWith(QLatin1Char('(')) && numerator.endsWith(QLatin1Char(')'))) {
        // 「4分の ルート6 プラス ルート2」: the pause says the whole sum is over four.
        const QString inside = sum(numerator.mid(1, numerator.size() - 2));
        if (!inside.isEmpty() && negative) {
            //: Spoken: minus the whole fraction of the sum %2 over %1.
            spoken = QCoreApplication::translate("SpokenText", "マイナス %1分の %2")
                         .arg(denominator, inside);
        } else if (!inside.isEmpty()) {
            //: Spoken: the whole sum %2 over %1.
            spoken = QCoreApplication::translate("SpokenText", "%1分の %2").arg(denominator, inside);
        }
    } else {
        bool over = false;
        if (!numerator.isEmpty() && isMinus(numerator.front())) {
            over = true;
            numerator = numerator.mid(1);
        }
        if (const QString top = term(numerator); !top.isEmpty()) {
            //: Spoken: the fraction %2 over %1.
            spoken = QCoreApplication::translate("SpokenText", "%1分の%2").arg(denominator, top);
            if (over)
                spoken = negated(spoken);
        }
    }
    if (denominator.isEmpty() || spoken.isEmpty())
        return signsInWords(shown);
    return spoken;
}

QString degrees(int degrees)
{
    const int size = std::abs(degrees);
    //: Spoken: an angle of %n degrees.
    const QString spoken = QCoreApplication::translate("SpokenText", "%n度", nullptr, size);
    return degrees < 0 ? negated(spoken) : spoken;
}

QString radians(int degrees)
{
    if (degrees == 0) {
        //: Spoken: an angle of zero radians.
        return QCoreApplication::translate("SpokenText", "0 ラジアン");
    }
    const int divisor = std::gcd(degrees, kHalfTurn);
    const QString numerator = QString::number(std::abs(degrees) / divisor);
    const QString denominator = QString::number(kHalfTurn / divisor);
    const bool once = std::abs(degrees) == divisor;
    QString spoken;
    if (divisor == kHalfTurn && once) {
        //: Spoken: an angle of pi radians.
        spoken = QCoreApplication::translate("SpokenText", "パイ ラジアン");
    } else if (divisor == kHalfTurn) {
        //: Spoken: an angle of %1 times pi radians.
        spoken = QCoreApplication::translate("SpokenText", "%1パイ ラジアン").arg(numerator);
    } else if (once) {
        //: Spoken: an angle of pi over %1 radians.
        spoken = QCoreApplication::translate("SpokenText", "%1分のパイ ラジアン").arg(denominator);
    } else {
        //: Spoken: an angle of %2 pi over %1 radians.
        spoken = QCoreApplication::translate("SpokenText", "%1分の%2パイ ラジアン")
                     .arg(denominator, numerator);
    }
    return degrees < 0 ? negated(spoken) : spoken;
}

} // namespace SpokenText
