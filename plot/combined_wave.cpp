/*
 * Holds the two coefficients of p sin θ + q cos θ, each as a double and, where known, as an exact
 * number, and derives r, α and the texts of both forms from them. Exact values win wherever they
 * exist: exactR, exactCos and exactSin feed exactAlphaDegrees, which decides how alphaDegrees,
 * alphaText and composedText give α, and the double values stand in with ≈ otherwise. setP and
 * setQ check a coefficient's range and refuse to make both zero; a refused value leaves the wave
 * unchanged.
 */
#include "combined_wave.h"

#include "plot/wave_text.h"
#include "trig/answer_text.h"
#include "trig/exact_value.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace {

constexpr QChar kMinus(0x2212);

// A coefficient as it is written: fifths and tenths, the steps of its slider, as the decimals
// they are (「1.1」), as the wave's numbers are written; roots and other fractions exactly.
QString written(const ExactNumber &number)
{
    // A nonzero rational whose first term's denominator is a multiple of 5 is written as a
    // decimal, so 11/10 reads as the slider's 1.1, while 1/3 stays a fraction.
    if (number.isRational() && !number.isZero()
        && number.terms().constFirst().denominator % 5 == 0) {
        return WaveText::number(number.toDouble());
    }
    return number.text();
}
// The largest denominator a decimal is taken for a fraction with, as the formula writes one.
constexpr int kFractionDenominator = 12;

std::optional<ExactNumber> squared(const std::optional<ExactNumber> &x)
{
    return x ? x->times(*x) : std::nullopt;
}

QString degreesText(double degrees)
{
    // One decimal with a trailing .0 dropped: 53.13 gives 53.1, and −45 gives −45 with a true
    // minus sign; a value that rounds to 0 gets no sign.
    QString text = QString::number(std::abs(degrees), 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return degrees < 0 && text != QLatin1String("0") ? kMinus + text : text;
}

} // namespace

std::optional<CombinedWave::Coefficient> CombinedWave::read(QStringView text)
{
    const std::optional<AnswerText::Reading> reading = AnswerText::read(text);
    // Only a reading of a plain value makes a coefficient; an answer of any other kind is refused.
    if (!reading || reading->kind != AnswerText::Reading::Kind::Value)
        return std::nullopt;
    Coefficient coefficient{reading->value, reading->exact};
    // A reading with no exact form is given one by nearFraction, with 12 as the largest
    // denominator.
    if (!coefficient.exact)
        coefficient.exact = ExactNumber::nearFraction(reading->value, kFractionDenominator);
    return coefficient;
}

CombinedWave::Verdict CombinedWave::check(const Coefficient &coefficient)
{
    return std::isfinite(coefficient.value) && std::abs(coefficient.value) <= kMax
        ? Verdict::Accepted
        : Verdict::OutOfRange;
}

CombinedWave::Coefficient CombinedWave::exactly(const ExactNumber &value)
{
    return {value.toDouble(), value};
}

CombinedWave::CombinedWave()
    : CombinedWave(exactly(ExactNumber::whole(1)), exactly(*ExactNumber::sumOfRoots(0, 0, 1, 0)))
{
}

CombinedWave::CombinedWave(Coefficient p, Coefficient q)
    : m_p(std::move(p))
    , m_q(std::move(q))
{
}

CombinedWave::Verdict CombinedWave::setP(const Coefficient &p)
{
    if (const Verdict verdict = check(p); verdict != Verdict::Accepted)
        return verdict;
    // Compared with the other coefficient as it stands, so the setters never leave both at zero
    // and r stays above zero.
    if (p.value == 0 && m_q.value == 0)
        return Verdict::BothZero;
    m_p = p;
    return Verdict::Accepted;
}

CombinedWave::Verdict CombinedWave::setQ(const Coefficient &q)
{
    if (const Verdict verdict = check(q); verdict != Verdict::Accepted)
        return verdict;
    if (q.value == 0 && m_p.value == 0)
        return Verdict::BothZero;
    m_q = q;
    return Verdict::Accepted;
}

double CombinedWave::value(double thetaDegrees) const
{
    const double theta = thetaDegrees * std::numbers::pi / 180.0;
    return m_p.value * std::sin(theta) + m_q.value * std::cos(theta);
}

double CombinedWave::r() const
{
    // With p = r cos α and q = r sin α, p sin θ + q cos θ equals r sin(θ + α); atan2 gives α
    // between −π and π.
    return std::hypot(m_p.value, m_q.value);
}

double CombinedWave::alpha() const
{
    return std::atan2(m_q.value, m_p.value);
}

double CombinedWave::alphaDegrees() const
{
    // An exact angle comes back as whole degrees, so 30° stays exactly 30.
    if (const std::optional<int> exact = exactAlphaDegrees())
        return *exact;
    return alpha() * 180.0 / std::numbers::pi;
}

std::optional<ExactNumber> CombinedWave::exactR() const
{
    // Both coefficients need exact forms; without them, or if squareRoot gives none, there is no
    // exact r.
    if (!m_p.exact || !m_q.exact)
        return std::nullopt;
    const std::optional<ExactNumber> pp = squared(m_p.exact);
    const std::optional<ExactNumber> qq = squared(m_q.exact);
    const std::optional<ExactNumber> sum = pp && qq ? pp->plus(*qq) : std::nullopt;
    return sum ? sum->squareRoot() : std::nullopt;
}

std::optional<ExactNumber> CombinedWave::exactCos() const
{
    const std::optional<ExactNumber> r = exactR();
    // r = 0 gives no exact cosine, so nothing divides by zero.
    return r && !r->isZero() ? m_p.exact->dividedBy(*r) : std::nullopt;
}

std::optional<ExactNumber> CombinedWave::exactSin() const
{
    const std::optional<ExactNumber> r = exactR();
    return r && !r->isZero() ? m_q.exact->dividedBy(*r) : std::nullopt;
}

std::optional<int> CombinedWave::exactAlphaDegrees() const
{
    // On an axis or a diagonal the angle is exact whatever p and q are: (0, 0.35) lies at π/2.
    const double p = m_p.value;
    const double q = m_q.value;
    // Traced: (0, −2) gives 90, then −90; (−1, 0) gives 0 − 180 = −180, turned into 180; (−1, 1)
    // gives 180 − 45 = 135; (−1, −1) gives 45 − 180 = −135.
    if (p == 0 || q == 0 || std::abs(p) == std::abs(q)) {
        const int degrees = p == 0 ? 90 : q == 0 ? 0 : 45;
        const int quadrant = p >= 0 ? (q >= 0 ? degrees : -degrees)
                                    : (q > 0 ? 180 - degrees : degrees - 180);
        return quadrant == -180 ? 180 : quadrant;
    }
    const std::optional<ExactNumber> cosine = exactCos();
    const std::optional<ExactNumber> sine = exactSin();
    if (!cosine || !sine)
        return std::nullopt;
    // −180° < α ≤ 180°, the range the textbook takes α in.
    for (int degrees = -165; degrees <= 180; degrees += 15) {
        const std::optional<ExactValue::Numbers> values = ExactValue::numbers(degrees);
        if (values && values->cosine == *cosine && values->sine == *sine)
            return degrees;
    }
    return std::nullopt;
}

QString CombinedWave::valueText(const Coefficient &coefficient)
{
    return coefficient.exact ? written(*coefficient.exact) : WaveText::number(coefficient.value);
}

QString CombinedWave::coefficientText(const Coefficient &coefficient)
{
    const double size = std::abs(coefficient.value);
    if (coefficient.exact) {
        // The sign is left to the caller, and a size of exactly 1 writes nothing, giving sin θ
        // rather than 1 sin θ.
        const ExactNumber magnitude =
            coefficient.value < 0 ? coefficient.exact->negated() : *coefficient.exact;
        if (magnitude == ExactNumber::whole(1))
            return QString();
        const QString text = written(magnitude);
        // A fraction or a sum before a function is bracketed: (1/2) sin θ, (1+√3) cos θ.
        const bool bracketed = text.contains(QLatin1Char('/')) || magnitude.terms().size() > 1;
        return bracketed && !text.startsWith(QLatin1Char('('))
            ? QLatin1Char('(') + text + QLatin1Char(')')
            : text;
    }
    return size == 1 ? QString() : WaveText::number(size);
}

QString CombinedWave::rText() const
{
    if (const std::optional<ExactNumber> exact = exactR())
        return QStringLiteral("r = ") + exact->text();
    return QStringLiteral("r ≈ ") + WaveText::number(r());
}

QString CombinedWave::alphaText() const
{
    if (const std::optional<int> degrees = exactAlphaDegrees())
        return QStringLiteral("α = ") + WaveText::radians(*degrees * std::numbers::pi / 180.0);
    const std::optional<ExactNumber> cosine = exactCos();
    const std::optional<ExactNumber> sine = exactSin();
    // cos α and sin α are each written exactly where possible, and otherwise as p / r or q / r
    // with ≈.
    const QString cosText = cosine ? QStringLiteral("cos α = ") + cosine->text()
                                   : QStringLiteral("cos α ≈ ") + WaveText::number(p().value / r());
    const QString sinText = sine ? QStringLiteral("sin α = ") + sine->text()
                                 : QStringLiteral("sin α ≈ ") + WaveText::number(q().value / r());
    //: How a textbook names an angle with no exact form: by its cosine (%1) and sine (%2),
    //: then its value in degrees (%3, "53.1").
    return QCoreApplication::translate("CombinedWave", "α は %1, %2 を満たす角（α ≈ %3°）")
        .arg(cosText, sinText, degreesText(alphaDegrees()));
}

QString CombinedWave::sumText() const
{
    QString text;
    // Zero coefficients are left out; the first term carries its minus sign directly, and later
    // terms join with a spaced − or +, so p = 0 leaves only the cosine term.
    const auto term = [&text](const Coefficient &coefficient, const QString &function) {
        if (coefficient.value == 0)
            return;
        const QString size = coefficientText(coefficient);
        const QString applied = size.isEmpty() ? function : size + QLatin1Char(' ') + function;
        if (text.isEmpty())
            text = coefficient.value < 0 ? kMinus + applied : applied;
        else
            text += (coefficient.value < 0 ? QStringLiteral(" − ") : QStringLiteral(" + "))
                    + applied;
    };
    term(m_p, QStringLiteral("sin θ"));
    term(m_q, QStringLiteral("cos θ"));
    return text;
}

QString CombinedWave::composedText() const
{
    const std::optional<ExactNumber> exact = exactR();
    // r is positive, so coefficientText adds no sign, and an r of 1 writes no factor.
    const QString size = exact ? coefficientText(exactly(*exact))
                               : coefficientText(Coefficient{r(), std::nullopt});
    const QString prefix = size.isEmpty() ? QString() : size + QLatin1Char(' ');
    const std::optional<int> degrees = exactAlphaDegrees();
    // α = 0 writes plain sin θ rather than sin(θ + 0).
    if (degrees && *degrees == 0)
        return prefix + QStringLiteral("sin θ");
    QString angle = QStringLiteral("α");
    bool negative = false;
    // A negative exact angle is written as θ − |α|; with no exact angle the symbol α stands, after
    // +.
    if (degrees) {
        negative = *degrees < 0;
        angle = WaveText::radians(std::abs(*degrees) * std::numbers::pi / 180.0);
    }
    return prefix + QStringLiteral("sin(θ ") + (negative ? kMinus : QLatin1Char('+'))
           + QLatin1Char(' ') + angle + QLatin1Char(')');
}

QString CombinedWave::formula() const
{
    return QStringLiteral("y = ") + sumText() + QStringLiteral(" = ") + composedText();
}
