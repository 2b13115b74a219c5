#pragma once

#include <QString>

#include <array>
#include <optional>

// A number of the form (p + q√2 + r√3 + s√6)/n with whole p, q, r, s and n: every exact value
// of the multiples of 15 degrees is one, and so is any of them times a fraction plus a
// fraction, which is what a moved wave's y is. Kept in lowest terms, n > 0.
class ExactNumber
{
public:
    // The radicands in the order of the coefficients: 1 (the whole part), √2, √3, √6.
    static constexpr std::array<int, 4> kRadicands = {1, 2, 3, 6};

    ExactNumber() = default;
    // (whole + root2·√2 + root3·√3 + root6·√6) / denominator; the denominator is not 0.
    ExactNumber(long long whole, long long root2, long long root3, long long root6,
                long long denominator = 1);
    // numerator/denominator.
    static ExactNumber fraction(long long numerator, long long denominator = 1);
    // The fraction with the smallest denominator up to maxDenominator that equals the value to
    // within rounding, as a teacher types 0.5 or 1/3; nothing for any other value.
    static std::optional<ExactNumber> nearFraction(double value, int maxDenominator = 12);

    double toDouble() const;
    bool isZero() const { return m_terms == std::array<long long, 4>{}; }

    // The sum and the product of this number and a fraction; nothing where a coefficient
    // would overflow.
    std::optional<ExactNumber> times(const ExactNumber &fraction) const;
    std::optional<ExactNumber> plus(const ExactNumber &fraction) const;
    ExactNumber negated() const;

    // As a textbook writes it, with the minus sign U+2212: the whole part first, then the roots,
    // positive before negative and the larger radicand first ("2−√3", "−2+√3", "(√6−√2)/4",
    // "(√2−√6)/4"); a single term over the denominator without brackets ("√3/3", "−1/2"), and
    // several terms, all negative, with the minus before the bracket ("−(√6+√2)/4").
    QString text() const;

    friend bool operator==(const ExactNumber &, const ExactNumber &) = default;

private:
    void reduce();

    std::array<long long, 4> m_terms = {};
    long long m_denominator = 1;
};
