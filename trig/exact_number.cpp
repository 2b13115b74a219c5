/*
 * Implements ExactNumber's arithmetic on term lists, where each term is a reduced fraction times
 * the square root of a square-free radicand. Each sum or product is gathered into Terms, which
 * merges equal radicands, drops cancelled terms, lists them by increasing radicand and gives
 * nothing once any 128-bit intermediate cannot be reduced back into 64 bits. Division goes through
 * inverse(), which removes one square root at a time by multiplying with a conjugate. sign() and
 * root() likewise split a number along basis() into A + B√b and recurse on the smaller parts.
 * text() orders the terms and writes them over a common denominator.
 */
#include "exact_number.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace {

// Every product of two 64-bit numbers, and every sum of two such products, fits.
using Wide = __int128;

// The lowest __int128 value, −2¹²⁷, which text() refuses as a scaled numerator because it has no
// positive counterpart.
constexpr Wide kLowestWide = -(Wide(1) << 126) * 2;
// The minus sign U+2212 and the root sign U+221A used by every written form.
constexpr QChar kMinus(0x2212);
constexpr QChar kRoot(0x221A);

// A fraction as produced by rational(): in lowest terms, with the sign on the numerator and a
// positive denominator.
struct Rational
{
    qint64 numerator = 0;
    qint64 denominator = 1;
};

// Euclid's algorithm on absolute values, so the result is never negative. gcd(0, b) is |b|, which
// lets a zero numerator reduce to 0/1 in rational().
Wide greatestCommonDivisor(Wide a, Wide b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

// The lowest value is left out so that every numerator can be negated.
bool fits(Wide value)
{
    // The accepted range is −2⁶³+1 up to 2⁶³−1.
    return value > Wide(std::numeric_limits<qint64>::min())
           && value <= Wide(std::numeric_limits<qint64>::max());
}

// Normalises a 128-bit fraction and only then checks that it fits, so a large product that reduces
// well still succeeds. For example, 6/−4 becomes −6/4 and then −3/2, and 0/5 becomes 0/1.
std::optional<Rational> rational(Wide numerator, Wide denominator)
{
    if (denominator == 0)
        return std::nullopt;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide divisor = greatestCommonDivisor(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    if (!fits(numerator) || !fits(denominator))
        return std::nullopt;
    return Rational{qint64(numerator), qint64(denominator)};
}

std::optional<Rational> sum(Rational a, Rational b)
{
    // a/b + c/d = (ad + cb)/bd, with each product and the sum done in 128 bits before reduction.
    return rational(Wide(a.numerator) * b.denominator + Wide(b.numerator) * a.denominator,
                    Wide(a.denominator) * b.denominator);
}

// Reduces a·b before multiplying by factor, because a product of three 64-bit values may not fit
// in 128 bits. For example, product(1/2, 1/3, 2) gives 1/6, then 2/6, which reduces to 1/3.
std::optional<Rational> product(Rational a, Rational b, qint64 factor = 1)
{
    const std::optional<Rational> ab =
        rational(Wide(a.numerator) * b.numerator, Wide(a.denominator) * b.denominator);
    if (!ab)
        return std::nullopt;
    return rational(Wide(ab->numerator) * factor, ab->denominator);
}

// Terms gathered by radicand, added as they come; nothing once anything overflowed.
class Terms
{
public:
    // A missing coefficient is a failed reduction upstream and poisons the whole sum. A radicand
    // seen before has its coefficients added.
    void add(qint64 radicand, std::optional<Rational> coefficient)
    {
        if (!coefficient) {
            m_overflowed = true;
            return;
        }
        const auto [at, inserted] = m_terms.try_emplace(radicand, *coefficient);
        if (!inserted) {
            const std::optional<Rational> total = sum(at->second, *coefficient);
            if (total)
                at->second = *total;
            else
                m_overflowed = true;
        }
    }

    // Because the map is keyed by radicand, terms come out in increasing radicand order. Zero
    // coefficients, such as √2 − √2, are dropped to keep the rule that no term's numerator is 0.
    std::optional<QList<ExactNumber::Term>> list() const
    {
        if (m_overflowed)
            return std::nullopt;
        QList<ExactNumber::Term> result;
        for (const auto &[radicand, coefficient] : m_terms) {
            if (coefficient.numerator != 0)
                result.append({radicand, coefficient.numerator, coefficient.denominator});
        }
        // The term limit is checked after cancellation, so a long sum that collapses still
        // succeeds.
        if (result.size() > ExactNumber::kMaxTerms)
            return std::nullopt;
        return result;
    }

private:
    std::map<qint64, Rational> m_terms;
    bool m_overflowed = false;
};

Rational coefficient(const ExactNumber::Term &term)
{
    return {term.numerator, term.denominator};
}

// The double square root is only an estimate for large n, so it is corrected in both directions.
// For n = 48, the estimate 6.93 truncates to 6; 36 ≤ 48 < 49 keeps 6.
qint64 integerRoot(qint64 n)
{
    auto root = qint64(std::sqrt(double(n)));
    while (Wide(root) * root > n)
        --root;
    while (Wide(root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

// n = outside² · inside with inside square-free. After the primes up to the cube root are
// taken out, what is left has at most two prime factors: a square or square-free.
std::pair<qint64, qint64> squarePart(qint64 n)
{
    qint64 outside = 1;
    qint64 inside = 1;
    // p runs over 2, 3, 5, 7, 9 and so on. An odd composite p never divides what is left, because
    // its prime factors were already taken out. The cube bound uses the shrinking n.
    for (qint64 p = 2; Wide(p) * p * p <= n; p += p == 2 ? 1 : 2) {
        // Each pair of p is moved outside the root, and a single leftover p stays inside. For 72:
        // 72 → 18 gives outside 2; 18 → 9 gives inside 2. The loop then stops because 27 > 9, and
        // the square 9 makes outside 6, so 72 = 6²·2.
        while (n % (p * p) == 0) {
            n /= p * p;
            outside *= p;
        }
        if (n % p == 0) {
            n /= p;
            inside *= p;
        }
    }
    const qint64 root = integerRoot(n);
    if (root * root == n)
        outside *= root;
    else
        inside *= n;
    return {outside, inside};
}

// A non-negative number's digits.
QString digits(Wide value)
{
    QString text;
    // A do-while loop, so 0 is written as "0" rather than as nothing.
    do {
        text.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    } while (value > 0);
    return text;
}

// A term's numerator over the common denominator.
struct WrittenTerm
{
    Wide numerator; // never 0
    qint64 radicand;
};

// Terms in the order they are written, over one denominator.
QString written(const QList<WrittenTerm> &terms, Wide denominator)
{
    bool allNegative = true;
    for (const WrittenTerm &term : terms)
        allNegative = allNegative && term.numerator < 0;
    // Several terms over a denominator, all negative, are written −(…)/n.
    const bool bracketed = terms.size() > 1 && denominator != 1;
    const bool minusOutside = bracketed && allNegative;
    QString text;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        // When all terms are negative and bracketed, the signs are turned here and one minus is
        // prepended at the end. For example, −√6 and −√2 over 4 give "−(√6+√2)/4".
        Wide coefficient = minusOutside ? -terms[i].numerator : terms[i].numerator;
        if (coefficient < 0)
            text += kMinus;
        else if (i > 0)
            text += QLatin1Char('+');
        coefficient = coefficient < 0 ? -coefficient : coefficient;
        if (terms[i].radicand == 1) {
            text += digits(coefficient);
        } else {
            // A root's coefficient 1 is left unwritten ("√3"), but a whole term always writes its
            // digits, including "1".
            if (coefficient != 1)
                text += digits(coefficient);
            text += kRoot + QString::number(terms[i].radicand);
        }
    }
    if (denominator == 1)
        return text;
    if (bracketed)
        text = QLatin1Char('(') + text + QLatin1Char(')');
    if (minusOutside)
        text.prepend(kMinus);
    return text + QLatin1Char('/') + digits(denominator);
}

} // namespace

ExactNumber ExactNumber::whole(qint64 value)
{
    return *fraction(value, 1);
}

std::optional<ExactNumber> ExactNumber::fraction(qint64 numerator, qint64 denominator)
{
    const std::optional<Rational> value = rational(numerator, denominator);
    if (!value)
        return std::nullopt;
    // Zero is the empty term list, so a zero fraction must not become a term with numerator 0.
    if (value->numerator == 0)
        return ExactNumber();
    return ExactNumber({{1, value->numerator, value->denominator}});
}

std::optional<ExactNumber> ExactNumber::sumOfRoots(qint64 whole, qint64 root2, qint64 root3,
                                                  qint64 root6, qint64 denominator)
{
    // Each coefficient is divided by the denominator on its own. A denominator of 0 fails every
    // rational() call and so the whole result. roots(0, −1, 0, 1, 4) becomes −1/4·√2 + 1/4·√6.
    Terms terms;
    terms.add(1, rational(whole, denominator));
    terms.add(2, rational(root2, denominator));
    terms.add(3, rational(root3, denominator));
    terms.add(6, rational(root6, denominator));
    if (std::optional<QList<Term>> list = terms.list())
        return ExactNumber(std::move(*list));
    return std::nullopt;
}

std::optional<ExactNumber> ExactNumber::nearFraction(double value, int maxDenominator)
{
    // The bound of 1e9 keeps value·q within qint64 for any small maxDenominator before the cast.
    if (!std::isfinite(value) || std::abs(value) > 1e9)
        return std::nullopt;
    // Denominators are tried in increasing order, so the smallest one wins. For 0.5: q = 1 gives
    // round(0.5) = 1, which is off by 0.5; q = 2 gives 1.0 exactly, so the result is 1/2.
    for (qint64 q = 1; q <= maxDenominator; ++q) {
        const double scaled = value * double(q);
        const double whole = std::round(scaled);
        // A value that is not 0 is never taken for 0, however small.
        if (whole == 0 && value != 0)
            continue;
        // The tolerance is relative: 1e-9 of the scaled value, or absolute below 1.
        if (std::abs(scaled - whole) < 1e-9 * std::max(1.0, std::abs(scaled)))
            return fraction(qint64(whole), q);
    }
    return std::nullopt;
}

std::optional<ExactNumber> ExactNumber::plus(const ExactNumber &other) const
{
    Terms terms;
    for (const Term &term : m_terms)
        terms.add(term.radicand, coefficient(term));
    for (const Term &term : other.m_terms)
        terms.add(term.radicand, coefficient(term));
    if (std::optional<QList<Term>> list = terms.list())
        return ExactNumber(std::move(*list));
    return std::nullopt;
}

std::optional<ExactNumber> ExactNumber::minus(const ExactNumber &other) const
{
    return plus(other.negated());
}

// This cannot fail, because fits() never lets a numerator be the lowest qint64.
ExactNumber ExactNumber::negated() const
{
    ExactNumber result = *this;
    for (Term &term : result.m_terms)
        term.numerator = -term.numerator;
    return result;
}

std::optional<ExactNumber> ExactNumber::times(const ExactNumber &other) const
{
    Terms terms;
    for (const Term &a : m_terms) {
        for (const Term &b : other.m_terms) {
            // √a·√b = g·√((a/g)(b/g)), square-free again since a and b are.
            const qint64 common = qint64(greatestCommonDivisor(a.radicand, b.radicand));
            // For example, √6·√2: the common factor is 2 and the radicand 3·1 is 3, so the
            // coefficient is multiplied by 2 to give 2√3. For √3·√3 the radicand is 1 and the
            // result is 3.
            const Wide radicand = Wide(a.radicand / common) * (b.radicand / common);
            if (!fits(radicand))
                return std::nullopt;
            terms.add(qint64(radicand), product(coefficient(a), coefficient(b), common));
        }
    }
    if (std::optional<QList<Term>> list = terms.list())
        return ExactNumber(std::move(*list));
    return std::nullopt;
}

std::optional<ExactNumber> ExactNumber::dividedBy(const ExactNumber &other) const
{
    const std::optional<ExactNumber> inverted = other.inverse();
    // A zero divisor has no inverse, so the division gives nothing.
    return inverted ? times(*inverted) : std::nullopt;
}

bool ExactNumber::isRational() const
{
    return m_terms.isEmpty() || (m_terms.size() == 1 && m_terms.first().radicand == 1);
}

double ExactNumber::toDouble() const
{
    // Summed in long double to lose less when roots of opposite sign nearly cancel.
    long double total = 0;
    for (const Term &term : m_terms)
        total += (long double)term.numerator / term.denominator
                 * std::sqrt((long double)term.radicand);
    return double(total);
}

// Pairwise coprime numbers above 1 whose products are the radicands: the square roots that
// generate the field the number lies in, each of which can change sign on its own.
QList<qint64> ExactNumber::basis() const
{
    QList<qint64> basis;
    for (const Term &term : m_terms) {
        QList<qint64> pending{term.radicand};
        // Each radicand is split against the basis until its pieces are coprime with every
        // element. For radicands 2, 3, 6: 2 and 3 are appended; 6 shares 2 with the element 2, so
        // 2 is removed and 2, 3 and 1 are queued. The 1 is skipped, the 3 matches the element 3,
        // and the 2 is appended again, giving [3, 2].
        while (!pending.isEmpty()) {
            const qint64 next = pending.takeLast();
            if (next == 1)
                continue;
            bool placed = false;
            for (qsizetype i = 0; i < basis.size() && !placed; ++i) {
                const qint64 common = qint64(greatestCommonDivisor(next, basis[i]));
                if (common == 1)
                    continue;
                placed = true;
                // The piece is already in the basis exactly, so nothing changes.
                if (common == next && common == basis[i])
                    break;
                const qint64 old = basis.takeAt(i);
                // The old element and the new piece are replaced by their common part and both
                // cofactors, which are processed again.
                pending << common << next / common << old / common;
            }
            if (!placed)
                basis.append(next);
        }
    }
    return basis;
}

// The terms whose radicand the basis element divides (divided by it), or the others.
ExactNumber ExactNumber::part(qint64 factor, bool divisible) const
{
    ExactNumber result;
    for (const Term &term : m_terms) {
        // For x = 1 + √2 + √6 and factor 2, the divisible part is 1 + √3 and the rest is 1, so x =
        // 1 + (1 + √3)·√2.
        if ((term.radicand % factor == 0) == divisible)
            result.m_terms.append({divisible ? term.radicand / factor : term.radicand,
                                   term.numerator, term.denominator});
    }
    return result;
}

// The number with √factor's sign turned.
ExactNumber ExactNumber::conjugate(qint64 factor) const
{
    // With factor coprime to the other basis elements, turning every term it divides turns √factor
    // alone. This keeps products of conjugates exact.
    ExactNumber result = *this;
    for (Term &term : result.m_terms) {
        if (term.radicand % factor == 0)
            term.numerator = -term.numerator;
    }
    return result;
}

std::optional<ExactNumber> ExactNumber::inverse() const
{
    if (isZero())
        return std::nullopt;
    if (m_terms.size() == 1) {
        // 1/(p/q·√r) = q/(p·r)·√r
        const Term &term = m_terms.first();
        // The numerator's sign passes through rational(), which moves it back onto the numerator.
        // For example, 1/(−2√3) becomes −1/6·√3.
        const std::optional<Rational> factor =
            rational(term.denominator, Wide(term.numerator) * term.radicand);
        if (!factor)
            return std::nullopt;
        return ExactNumber({{term.radicand, factor->numerator, factor->denominator}});
    }
    // The common factor is taken out first, so that the products below stay small.
    Wide numerators = 0;
    Wide denominators = 1;
    for (const Term &term : m_terms) {
        // The accumulator starts at 0 because gcd(0, n) = |n|. The denominators build their least
        // common multiple, which may overflow; the break then skips the shortcut.
        numerators = greatestCommonDivisor(numerators, term.numerator);
        denominators = denominators / greatestCommonDivisor(denominators, term.denominator)
                       * term.denominator;
        if (!fits(denominators))
            break;
    }
    // This is skipped when the common factor is 1, since rest would equal this number and the
    // recursion would never end. For 2/3 + 4/3·√3, the common factor 2/3 leaves 1 + 2√3, whose
    // inverse is divided by 2/3 again.
    if (fits(denominators) && (numerators != 1 || denominators != 1)) {
        const std::optional<ExactNumber> common =
            fraction(qint64(numerators), qint64(denominators));
        const std::optional<ExactNumber> rest = dividedByCommon(*common);
        const std::optional<ExactNumber> restInverse = rest ? rest->inverse() : std::nullopt;
        return restInverse ? restInverse->dividedByCommon(*common) : std::nullopt;
    }
    // x·x̄ no longer holds √b; its inverse times x̄ is x's.
    const ExactNumber conjugated = conjugate(basis().first());
    const std::optional<ExactNumber> norm = times(conjugated);
    if (!norm)
        return std::nullopt;
    const std::optional<ExactNumber> inverted = norm->inverse();
    return inverted ? conjugated.times(*inverted) : std::nullopt;
}

// Each term's coefficient divided by a rational.
std::optional<ExactNumber> ExactNumber::dividedByCommon(const ExactNumber &common) const
{
    // common is a single whole-part term from fraction(). Dividing by it multiplies each
    // coefficient by its reciprocal, leaving radicands, order and the nonzero numerators as they
    // are.
    const Rational by = coefficient(common.m_terms.first());
    QList<Term> terms;
    for (const Term &term : m_terms) {
        const std::optional<Rational> quotient =
            rational(Wide(term.numerator) * by.denominator, Wide(term.denominator) * by.numerator);
        if (!quotient)
            return std::nullopt;
        terms.append({term.radicand, quotient->numerator, quotient->denominator});
    }
    return ExactNumber(std::move(terms));
}

std::optional<ExactNumber> ExactNumber::power(int exponent) const
{
    if (std::abs(exponent) > kMaxExponent || (exponent <= 0 && isZero()))
        return std::nullopt;
    // A negative power is the inverse raised, which keeps the numbers smaller than the
    // inverse of the power.
    if (exponent < 0) {
        const std::optional<ExactNumber> inverted = inverse();
        return inverted ? inverted->power(-exponent) : std::nullopt;
    }
    std::optional<ExactNumber> result = whole(1);
    std::optional<ExactNumber> square = *this;
    // Square-and-multiply. For exponent 5: result x with square x², then square x⁴, then result
    // x·x⁴ = x⁵. Exponent 0 skips the loop and gives 1.
    for (int left = exponent; left > 0 && result && square; left /= 2) {
        if (left % 2 == 1)
            result = result->times(*square);
        // The last square is not needed, and skipping it avoids failing on an overflow the result
        // never uses.
        if (left > 1)
            square = square->times(*square);
    }
    if (!result || !square)
        return std::nullopt;
    return result;
}

// x = A + B√b with A and B free of √b: the signs of A and B, and where they differ, the
// sign of A² − B²b, which is again free of √b.
std::optional<int> ExactNumber::sign() const
{
    if (isZero())
        return 0;
    if (isRational())
        return m_terms.first().numerator > 0 ? 1 : -1;
    const qint64 b = basis().first();
    const ExactNumber a = part(b, false);
    const ExactNumber bPart = part(b, true);
    const std::optional<int> signA = a.sign();
    const std::optional<int> signB = bPart.sign();
    if (!signA || !signB)
        return std::nullopt;
    // When A and B agree, or A is 0, B's sign decides. A nonzero A with B of 0 decides alone.
    if (*signA == 0 || *signA == *signB)
        return *signB == 0 ? *signA : *signB;
    if (*signB == 0)
        return *signA;
    const std::optional<ExactNumber> aa = a.times(a);
    const std::optional<ExactNumber> bb = bPart.times(bPart);
    const std::optional<ExactNumber> bbb = bb ? bb->times(whole(b)) : std::nullopt;
    const std::optional<ExactNumber> difference = aa && bbb ? aa->minus(*bbb) : std::nullopt;
    const std::optional<int> signDifference = difference ? difference->sign() : std::nullopt;
    if (!signDifference)
        return std::nullopt;
    // A positive A² − B²b means |A| > |B|√b, so A's sign wins; a negative one means B's wins. For
    // 2 − √3: A² − B²b = 4 − 3 > 0, so the sign is A's, +1.
    return *signDifference == 0 ? 0 : (*signDifference > 0 ? *signA : *signB);
}

std::optional<ExactNumber> ExactNumber::squareRoot() const
{
    // Enough for every root a special angle's value needs, and a bound on the work.
    int budget = 64;
    // The budget is passed by reference, so every nested root() call, including those on norms, u
    // and v, draws from the same count.
    return root(budget);
}

// √(A + B√b) = √u ± √v with u, v = (A ± d)/2 and d = √(A² − B²b), when d lies in the field
// of A and B (the textbook's denesting, √(2+√3) = (√6+√2)/2); the result is checked by
// squaring it.
std::optional<ExactNumber> ExactNumber::root(int &budget) const
{
    if (--budget < 0)
        return std::nullopt;
    const std::optional<int> own = sign();
    if (!own || *own < 0)
        return std::nullopt;
    if (*own == 0)
        return ExactNumber();
    if (isRational()) {
        // √(p/q) = √(p·q)/q, with the squares taken out of p and q.
        const auto [outsideP, insideP] = squarePart(m_terms.first().numerator);
        const auto [outsideQ, insideQ] = squarePart(m_terms.first().denominator);
        const std::optional<Rational> factor = rational(outsideP, Wide(outsideQ) * insideQ);
        const Wide radicand = Wide(insideP) * insideQ;
        if (!factor || !fits(radicand))
            return std::nullopt;
        return ExactNumber({{qint64(radicand), factor->numerator, factor->denominator}});
    }
    const QList<qint64> generators = basis();
    for (const qint64 b : generators) {
        const ExactNumber a = part(b, false);
        const ExactNumber bPart = part(b, true);
        const std::optional<ExactNumber> aa = a.times(a);
        const std::optional<ExactNumber> bb = bPart.times(bPart);
        const std::optional<ExactNumber> bbb = bb ? bb->times(whole(b)) : std::nullopt;
        const std::optional<ExactNumber> norm = aa && bbb ? aa->minus(*bbb) : std::nullopt;
        // d must itself have an exact root; if not, the next generator is tried.
        const std::optional<ExactNumber> d = norm ? norm->root(budget) : std::nullopt;
        if (!d)
            continue;
        bool inField = true;
        // Because generators are pairwise coprime and radicands square-free, a radicand built only
        // from generators other than b divides down to 1.
        for (const Term &term : d->m_terms) {
            qint64 rest = term.radicand;
            for (const qint64 other : generators) {
                if (other != b && rest % other == 0)
                    rest /= other;
            }
            inField = inField && rest == 1;
        }
        if (!inField)
            continue;
        // For √(2 + √3): A = 2, B = 1 and d = 1, so u = 3/2 and v = 1/2, giving √u = √6/2 and √v =
        // √2/2. A u or v that is negative has no root and moves on to the next generator.
        const ExactNumber half = *fraction(1, 2);
        const std::optional<ExactNumber> uSum = a.plus(*d);
        const std::optional<ExactNumber> vSum = a.minus(*d);
        const std::optional<ExactNumber> u = uSum ? uSum->times(half) : std::nullopt;
        const std::optional<ExactNumber> v = vSum ? vSum->times(half) : std::nullopt;
        const std::optional<ExactNumber> rootU = u ? u->root(budget) : std::nullopt;
        const std::optional<ExactNumber> rootV = v ? v->root(budget) : std::nullopt;
        if (!rootU || !rootV)
            continue;
        for (const std::optional<ExactNumber> &candidate :
             {rootU->plus(*rootV), rootU->minus(*rootV)}) {
            if (!candidate)
                continue;
            const std::optional<ExactNumber> squared = candidate->times(*candidate);
            const std::optional<int> candidateSign = candidate->sign();
            // Of √u + √v and √u − √v, only the one whose square is this number and which is not
            // negative is returned. Here (√6 + √2)/2 squares to 2 + √3.
            if (squared && *squared == *this && candidateSign && *candidateSign >= 0)
                return candidate;
        }
    }
    return std::nullopt;
}

QString ExactNumber::text() const
{
    if (isZero())
        return QStringLiteral("0");
    // The terms in the order they are written: the whole part, then the roots, positive
    // before negative, the larger radicand first.
    QList<Term> order;
    // m_terms is in increasing radicand order, so the whole part, if any, is first.
    if (m_terms.first().radicand == 1)
        order.append(m_terms.first());
    for (const bool positive : {true, false}) {
        // Walking backwards gives the larger radicand first. −1/4·√2 + 1/4·√6 is ordered √6, then
        // −√2, and written "(√6−√2)/4".
        for (qsizetype i = m_terms.size() - 1; i >= 0; --i) {
            const Term &term = m_terms[i];
            if (term.radicand != 1 && (term.numerator > 0) == positive)
                order.append(term);
        }
    }
    // Over the least common denominator, while it and the numerators over it fit.
    Wide common = 1;
    bool fitting = true;
    for (qsizetype i = 0; i < order.size() && fitting; ++i) {
        const Wide denominator = order[i].denominator;
        // The least common multiple is built as lcm·d/gcd, and the built-in check reports a
        // 128-bit overflow.
        fitting = !__builtin_mul_overflow(common / greatestCommonDivisor(common, denominator),
                                          denominator, &common);
    }
    QList<WrittenTerm> over;
    for (qsizetype i = 0; i < order.size() && fitting; ++i) {
        Wide numerator = 0;
        // The lowest value is left out so that every numerator can be negated.
        fitting = !__builtin_mul_overflow(Wide(order[i].numerator), common / order[i].denominator,
                                          &numerator)
                  && numerator != kLowestWide;
        over.append({numerator, order[i].radicand});
    }
    if (fitting)
        return written(over, common);
    // In the fallback, each term is written over its own denominator, with a "+" added before any
    // term that does not start with a minus.
    QString text;
    for (const Term &term : order) {
        const QString part = written({{term.numerator, term.radicand}}, term.denominator);
        if (!text.isEmpty() && !part.startsWith(kMinus))
            text += QLatin1Char('+');
        text += part;
    }
    return text;
}
