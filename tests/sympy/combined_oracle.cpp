// Reads pairs p and q, one pair a line as "p<TAB>q", and prints for each what 「合成」 makes of
// them, for combined_against_sympy.py to hold against sympy. One line out for each line in,
// tab-separated:
//
//   refused
//   <r> <α> <cos α> <sin α>
//
// Each of r, cos α and sin α is "exact <terms>" or "decimal <value, %.17g>", <terms> as
// "numerator/denominator*sqrt(radicand)" joined by " + " ("0" for none); α is "exact
// <degrees>" when the program writes it exactly, else "decimal <degrees, %.17g>".

#include "plot/combined_wave.h"

#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

QString terms(const ExactNumber &number)
{
    if (number.isZero())
        return QStringLiteral("0");
    QStringList parts;
    for (const ExactNumber::Term &term : number.terms())
        parts << QStringLiteral("%1/%2*sqrt(%3)")
                     .arg(term.numerator)
                     .arg(term.denominator)
                     .arg(term.radicand);
    return parts.join(QStringLiteral(" + "));
}

QString either(const std::optional<ExactNumber> &exact, double value)
{
    return exact ? QStringLiteral("exact ") + terms(*exact)
                 : QStringLiteral("decimal %1").arg(value, 0, 'g', 17);
}

} // namespace

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList pair = QString::fromUtf8(line.data(), qsizetype(line.size()))
                                     .split(QLatin1Char('\t'));
        const std::optional<CombinedWave::Coefficient> p =
            pair.size() == 2 ? CombinedWave::read(pair[0]) : std::nullopt;
        const std::optional<CombinedWave::Coefficient> q =
            pair.size() == 2 ? CombinedWave::read(pair[1]) : std::nullopt;
        QString out = QStringLiteral("refused");
        CombinedWave wave;
        if (p && q && wave.setP(*p) == CombinedWave::Verdict::Accepted
            && wave.setQ(*q) == CombinedWave::Verdict::Accepted) {
            const std::optional<int> degrees = wave.exactAlphaDegrees();
            out = QStringList{either(wave.exactR(), wave.r()),
                              degrees ? QStringLiteral("exact %1").arg(*degrees)
                                      : QStringLiteral("decimal %1")
                                            .arg(wave.alphaDegrees(), 0, 'g', 17),
                              either(wave.exactCos(), wave.p().value / wave.r()),
                              either(wave.exactSin(), wave.q().value / wave.r())}
                      .join(QLatin1Char('\t'));
        }
        std::fputs(out.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
