#pragma once

#include "trig/exact_number.h"

#include <QString>
#include <QStringView>

#include <optional>

// y = p sin θ + q cos θ, and the single sine it is, r sin(θ + α), as the textbook's
// 「三角関数の合成」 writes it: the point (p, q) lies at the distance r = √(p² + q²) from the
// origin, at the angle α from the x axis, so that cos α = p/r and sin α = q/r. p and q are
// typed as the wave's a is, with square roots too ("√3", "2√3", "−1/2"); they are held exactly
// when they can be, and r and α are written exactly where they have an exact form: r whenever
// its root comes out, α when it is a multiple of 15°, taken in −180° < α ≤ 180°.
class CombinedWave
{
public:
    struct Coefficient
    {
        double value = 0;
        std::optional<ExactNumber> exact;
        friend bool operator==(const Coefficient &, const Coefficient &) = default;
    };
    enum class Verdict { Accepted, OutOfRange, BothZero };

    // Beyond ten the point leaves a figure a class can read, as the wave's a does.
    static constexpr double kMax = 10;

    // As typed into a box or given on the command line: a number, fraction, decimal or root
    // in the forms a student's answer is read in; a decimal that is a fraction with a
    // denominator up to 12 is held as that fraction. Nothing for any other text.
    static std::optional<Coefficient> read(QStringView text);
    // Whether a value may stand for p or q: |value| ≤ 10.
    static Verdict check(const Coefficient &coefficient);
    // One coefficient exactly, for the tables.
    static Coefficient exactly(const ExactNumber &value);

    // p = 1, q = √3: the textbook's first example.
    CombinedWave();
    CombinedWave(Coefficient p, Coefficient q);

    const Coefficient &p() const { return m_p; }
    const Coefficient &q() const { return m_q; }
    // Refused, and nothing changed, when the pair would be p = q = 0.
    Verdict setP(const Coefficient &p);
    Verdict setQ(const Coefficient &q);

    // p sin θ + q cos θ, θ in degrees.
    double value(double thetaDegrees) const;
    double r() const;
    // In radians, −π < α ≤ π.
    double alpha() const;
    double alphaDegrees() const;
    // r exactly, when p and q are held exactly and the root comes out.
    std::optional<ExactNumber> exactR() const;
    // cos α and sin α exactly, when r is exact.
    std::optional<ExactNumber> exactCos() const;
    std::optional<ExactNumber> exactSin() const;
    // α in whole degrees when it is a multiple of 15°, found from cos α and sin α exactly.
    std::optional<int> exactAlphaDegrees() const;

    // 「r = 2」, 「r = √2」, 「r ≈ 1.414」.
    QString rText() const;
    // 「α = π/3」, or where α has no exact form 「α は cos α = 3/5, sin α = 4/5 を満たす角
    // （α ≈ 53.1°）」.
    QString alphaText() const;
    // 「sin θ + √3 cos θ」.
    QString sumText() const;
    // 「2 sin(θ + π/3)」, and 「5 sin(θ + α)」 where α has no exact form.
    QString composedText() const;
    // 「y = sin θ + √3 cos θ = 2 sin(θ + π/3)」.
    QString formula() const;
    // The coefficient before a function as the formula writes it, sign apart: "" for 1,
    // "√3", "2√3", "(1/2)", "(√3/2)", "0.35".
    static QString coefficientText(const Coefficient &coefficient);
    // A value on its own: "√3/2", "−1", "0.35".
    static QString valueText(const Coefficient &coefficient);

    friend bool operator==(const CombinedWave &, const CombinedWave &) = default;

private:
    Coefficient m_p;
    Coefficient m_q;
};
