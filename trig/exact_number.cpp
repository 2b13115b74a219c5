#include "exact_number.h"

#include <QList>

#include <cmath>
#include <numeric>

namespace {

constexpr QChar kMinus(0x2212);
constexpr QChar kRoot(0x221A);

// a·b + c·d, or nothing on overflow.
std::optional<long long> multiplyAdd(long long a, long long b, long long c, long long d)
{
    long long ab = 0;
    long long cd = 0;
    long long sum = 0;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(c, d, &cd)
        || __builtin_add_overflow(ab, cd, &sum))
        return std::nullopt;
    return sum;
}

} // namespace

ExactNumber::ExactNumber(long long whole, long long root2, long long root3, long long root6,
                         long long denominator)
    : m_terms{whole, root2, root3, root6}
    , m_denominator(denominator)
{
    reduce();
}

ExactNumber ExactNumber::fraction(long long numerator, long long denominator)
{
    return ExactNumber(numerator, 0, 0, 0, denominator);
}

std::optional<ExactNumber> ExactNumber::nearFraction(double value, int maxDenominator)
{
    if (!std::isfinite(value) || std::abs(value) > 1e9)
        return std::nullopt;
    for (long long q = 1; q <= maxDenominator; ++q) {
        const double scaled = value * double(q);
        const double whole = std::round(scaled);
        // A value that is not 0 is never taken for 0, however small.
        if (whole == 0 && value != 0)
            continue;
        if (std::abs(scaled - whole) < 1e-9 * std::max(1.0, std::abs(scaled)))
            return fraction((long long)whole, q);
    }
    return std::nullopt;
}

void ExactNumber::reduce()
{
    if (m_denominator < 0) {
        m_denominator = -m_denominator;
        for (long long &term : m_terms)
            term = -term;
    }
    long long divisor = m_denominator;
    for (const long long term : m_terms)
        divisor = std::gcd(divisor, term);
    if (divisor > 1) {
        m_denominator /= divisor;
        for (long long &term : m_terms)
            term /= divisor;
    }
    if (isZero())
        m_denominator = 1;
}

double ExactNumber::toDouble() const
{
    double sum = 0;
    for (size_t i = 0; i < m_terms.size(); ++i)
        sum += double(m_terms[i]) * std::sqrt(double(kRadicands[i]));
    return sum / double(m_denominator);
}

std::optional<ExactNumber> ExactNumber::times(const ExactNumber &fraction) const
{
    // A fraction has only its whole part.
    ExactNumber product;
    for (size_t i = 0; i < m_terms.size(); ++i) {
        const auto term = multiplyAdd(m_terms[i], fraction.m_terms[0], 0, 0);
        if (!term)
            return std::nullopt;
        product.m_terms[i] = *term;
    }
    const auto denominator = multiplyAdd(m_denominator, fraction.m_denominator, 0, 0);
    if (!denominator || *denominator == 0)
        return std::nullopt;
    product.m_denominator = *denominator;
    product.reduce();
    return product;
}

std::optional<ExactNumber> ExactNumber::plus(const ExactNumber &fraction) const
{
    ExactNumber sum;
    for (size_t i = 0; i < m_terms.size(); ++i) {
        const auto term = i == 0 ? multiplyAdd(m_terms[0], fraction.m_denominator,
                                               fraction.m_terms[0], m_denominator)
                                 : multiplyAdd(m_terms[i], fraction.m_denominator, 0, 0);
        if (!term)
            return std::nullopt;
        sum.m_terms[i] = *term;
    }
    const auto denominator = multiplyAdd(m_denominator, fraction.m_denominator, 0, 0);
    if (!denominator)
        return std::nullopt;
    sum.m_denominator = *denominator;
    sum.reduce();
    return sum;
}

ExactNumber ExactNumber::negated() const
{
    ExactNumber negative = *this;
    for (long long &term : negative.m_terms)
        term = -term;
    return negative;
}

QString ExactNumber::text() const
{
    if (isZero())
        return QStringLiteral("0");
    // The terms in the order they are written: the whole part, then the roots, positive
    // before negative, the larger radicand first.
    struct Term {
        long long coefficient;
        int radicand;
    };
    QList<Term> terms;
    if (m_terms[0] != 0)
        terms.append({m_terms[0], 1});
    for (const bool positive : {true, false}) {
        for (int i = int(m_terms.size()) - 1; i >= 1; --i) {
            if (m_terms[i] != 0 && (m_terms[i] > 0) == positive)
                terms.append({m_terms[i], kRadicands[i]});
        }
    }
    bool allNegative = true;
    for (const Term &term : terms)
        allNegative = allNegative && term.coefficient < 0;
    // Several terms over a denominator, all negative, are written −(…)/n.
    const bool bracketed = terms.size() > 1 && m_denominator != 1;
    const bool minusOutside = bracketed && allNegative;
    QString text;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        long long coefficient = minusOutside ? -terms[i].coefficient : terms[i].coefficient;
        if (coefficient < 0)
            text += kMinus;
        else if (i > 0)
            text += QLatin1Char('+');
        coefficient = coefficient < 0 ? -coefficient : coefficient;
        if (terms[i].radicand == 1) {
            text += QString::number(coefficient);
        } else {
            if (coefficient != 1)
                text += QString::number(coefficient);
            text += kRoot + QString::number(terms[i].radicand);
        }
    }
    if (m_denominator == 1)
        return text;
    if (bracketed)
        text = QLatin1Char('(') + text + QLatin1Char(')');
    if (minusOutside)
        text.prepend(kMinus);
    return text + QLatin1Char('/') + QString::number(m_denominator);
}
