#include "spoken_text.h"

#include "trig/value_format.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>
#include <numeric>

namespace SpokenText {

namespace {

constexpr char16_t kMinusSign = u'\u2212';
constexpr char16_t kRoot = u'√';
constexpr int kHalfTurn = 180;

QString tr(const char *text)
{
    return QCoreApplication::translate("SpokenText", text);
}

bool isMinus(QChar c)
{
    return c == QChar(kMinusSign) || c == QLatin1Char('-');
}

QString minus()
{
    return tr("マイナス");
}

// One term: digits with an optional point, after an optional root sign. Empty when the text
// is not one.
QString term(QStringView text)
{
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
    return root ? tr("ルート%1").arg(text) : text.toString();
}

// Terms joined by plus and minus signs, with an optional sign in front: 「ルート6 プラス
// ルート2」. Empty when the text is not of that form.
QString sum(QStringView text)
{
    QStringList words;
    qsizetype start = 0;
    if (!text.isEmpty() && isMinus(text.front())) {
        words << minus();
        start = 1;
    }
    for (qsizetype i = start; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && !isMinus(text[i]) && text[i] != QLatin1Char('+'))
            continue;
        const QString spoken = term(text.mid(start, i - start));
        if (spoken.isEmpty())
            return {};
        words << spoken;
        if (!end)
            words << (text[i] == QLatin1Char('+') ? tr("プラス") : minus());
        start = i + 1;
    }
    return words.join(QLatin1Char(' '));
}

// Every sign in words, for a text of no form the readout writes.
QString signsInWords(QStringView text)
{
    QString spoken;
    for (const QChar c : text) {
        if (isMinus(c))
            spoken += QLatin1Char(' ') + minus() + QLatin1Char(' ');
        else if (c == QLatin1Char('+'))
            spoken += QLatin1Char(' ') + tr("プラス") + QLatin1Char(' ');
        else if (c == QChar(kRoot))
            spoken += tr("ルート");
        else if (c == QLatin1Char('/'))
            spoken += QLatin1Char(' ') + tr("わる") + QLatin1Char(' ');
        else
            spoken += c;
    }
    return spoken.simplified();
}

} // namespace

QString value(QStringView shown)
{
    shown = shown.trimmed();
    if (shown == kUndefinedValue)
        return tr("定義されない");
    QString sign;
    QStringView body = shown;
    // A minus before a parenthesised numerator belongs to the whole fraction.
    if (body.size() > 1 && isMinus(body.front()) && body[1] == QLatin1Char('(')) {
        sign = minus() + QLatin1Char(' ');
        body = body.mid(1);
    }
    const qsizetype slash = body.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        const QString spoken = sum(body);
        return spoken.isEmpty() ? signsInWords(shown) : sign + spoken;
    }
    const QString denominator = term(body.mid(slash + 1));
    QStringView numerator = body.first(slash);
    QString spoken;
    if (numerator.startsWith(QLatin1Char('(')) && numerator.endsWith(QLatin1Char(')'))) {
        // 「4分の ルート6 プラス ルート2」: the pause says the whole sum is over four.
        const QString inside = sum(numerator.mid(1, numerator.size() - 2));
        if (!inside.isEmpty())
            spoken = tr("%1分の %2").arg(denominator, inside);
    } else {
        QString over;
        if (!numerator.isEmpty() && isMinus(numerator.front())) {
            over = minus() + QLatin1Char(' ');
            numerator = numerator.mid(1);
        }
        if (const QString top = term(numerator); !top.isEmpty())
            spoken = over + tr("%1分の%2").arg(denominator, top);
    }
    if (denominator.isEmpty() || spoken.isEmpty())
        return signsInWords(shown);
    return sign + spoken;
}

QString degrees(int degrees)
{
    const QString number = QString::number(std::abs(degrees));
    return degrees < 0 ? tr("マイナス %1度").arg(number) : tr("%1度").arg(number);
}

QString radians(int degrees)
{
    if (degrees == 0)
        return tr("0 ラジアン");
    const int divisor = std::gcd(degrees, kHalfTurn);
    const int numerator = std::abs(degrees) / divisor;
    const int denominator = kHalfTurn / divisor;
    const QString times = numerator == 1 ? QString() : QString::number(numerator);
    QString spoken = denominator == 1
                         ? tr("%1パイ ラジアン").arg(times)
                         : tr("%1分の%2パイ ラジアン").arg(QString::number(denominator), times);
    return degrees < 0 ? minus() + QLatin1Char(' ') + spoken : spoken;
}

} // namespace SpokenText
