#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// A real number held exactly as a sum of rational multiples of square roots of distinct
// square-free whole numbers: "(√6−√2)/4" is −1/4·√2 + 1/4·√6, "2−√3" is 2·√1 − 1·√3. Every
// value of sine, cosine and tangent at a multiple of 15° is one, and so is every answer a
// student writes with whole numbers, fractions, powers and square roots that can be taken out
// of each other. The form is unique (such roots are independent over the rationals), so two
// numbers are equal exactly when their terms are.
//
// Every operation gives nothing rather than a wrong or inexact number: a numerator or
// denominator past 64 bits, more than kMaxTerms terms, a division by zero, the root of a
// negative number, or a root that does not come out as such a sum (√(1+√2)).
//
// text() writes it as a textbook does. The exact values of the multiples of 15° are built
// with sumOfRoots(), and a moved wave's y from them with nearFraction(), times() and plus().
class ExactNumber
{
public:
    struct Term
    {
        qint64 radicand = 1; // square-free, 1 for the rational part
        qint64 numerator = 0; // never 0
        qint64 denominator = 1; // positive, in lowest terms with the numerator
        friend bool operator==(const Term &, const Term &) = default;
    };

    static constexpr qsizetype kMaxTerms = 32;
    static constexpr int kMaxExponent = 99;

    ExactNumber() = default; // zero
    static ExactNumber whole(qint64 value);
    // A fraction of whole numbers; nothing when the denominator is 0.
    static std::optional<ExactNumber> fraction(qint64 numerator, qint64 denominator);
    // (whole + root2·√2 + root3·√3 + root6·√6) / denominator, the form of every exact value
    // of the multiples of 15°; nothing when the denominator is 0.
    static std::optional<ExactNumber> sumOfRoots(qint64 whole, qint64 root2, qint64 root3,
                                                 qint64 root6, qint64 denominator = 1);
    // The fraction with the smallest denominator up to maxDenominator that equals the value to
    // within rounding, as a teacher types 0.5 or 1/3; nothing for any other value.
    static std::optional<ExactNumber> nearFraction(double value, int maxDenominator = 12);

    std::optional<ExactNumber> plus(const ExactNumber &other) const;
    std::optional<ExactNumber> minus(const ExactNumber &other) const;
    ExactNumber negated() const;
    std::optional<ExactNumber> times(const ExactNumber &other) const;
    std::optional<ExactNumber> dividedBy(const ExactNumber &other) const;
    // The non-negative square root.
    std::optional<ExactNumber> squareRoot() const;
    // A whole power, negative ones too; nothing for 0 to a power that is not positive.
    std::optional<ExactNumber> power(int exponent) const;
    // −1, 0 or 1, decided exactly.
    std::optional<int> sign() const;

    bool isZero() const { return m_terms.isEmpty(); }
    bool isRational() const;
    double toDouble() const;
    // In increasing order of radicand.
    const QList<Term> &terms() const { return m_terms; }

    // As a textbook writes it, with the minus sign U+2212: the whole part first, then the roots,
    // positive before negative and the larger radicand first ("2−√3", "−2+√3", "(√6−√2)/4",
    // "(√2−√6)/4"), over their common denominator; a single term over the denominator without
    // brackets ("√3/3", "−1/2"), and several terms, all negative, with the minus before the
    // bracket ("−(√6+√2)/4"). Only where the common denominator would pass 128 bits is each
    // term written over its own ("√2/3+√5/7").
    QString text() const;

    friend bool operator==(const ExactNumber &, const ExactNumber &) = default;

private:
    explicit ExactNumber(QList<Term> terms) : m_terms(std::move(terms)) {}
    std::optional<ExactNumber> inverse() const;
    std::optional<ExactNumber> root(int &budget) const;
    QList<qint64> basis() const;
    ExactNumber part(qint64 factor, bool divisible) const;
    ExactNumber conjugate(qint64 factor) const;
    std::optional<ExactNumber> dividedByCommon(const ExactNumber &common) const;

    QList<Term> m_terms;
};
