// Reads students' answers, one a line on standard input, and prints for each what the reader
// made of it and where the check marks it right, for answers_against_sympy.py to hold against
// sympy. One line out for each line in, tab-separated:
//
//   refused
//   undefined                          <right>
//   decimal   <the value, %.17g>       <right>
//   exact     <terms>                  <right>
//
// <terms> is "0" or the terms as "numerator/denominator*sqrt(radicand)" joined by " + ";
// <right> the questions of the multiples of 15° in one turn (as the exact sets ask them) whose
// answer it is, as "s30 c60 t45", or "-" for none.

#include "lesson/function.h"
#include "practice/answer_check.h"
#include "trig/answer_text.h"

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

QString rightAt(const AnswerText::Reading &reading)
{
    QStringList right;
    for (int angle = 0; angle < 360; angle += 15) {
        for (const auto &[function, letter] :
             {std::pair{Function::Sine, 's'}, {Function::Cosine, 'c'}, {Function::Tangent, 't'}}) {
            if (AnswerCheck::isRight(reading, qint16(angle), function, AngleSet::Fifteen))
                right << QLatin1Char(letter) + QString::number(angle);
        }
    }
    return right.isEmpty() ? QStringLiteral("-") : right.join(QLatin1Char(' '));
}

} // namespace

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::optional<AnswerText::Reading> reading =
            AnswerText::read(QString::fromUtf8(line.data(), qsizetype(line.size())));
        QString out;
        if (!reading)
            out = QStringLiteral("refused");
        else if (reading->kind == AnswerText::Reading::Kind::Undefined)
            out = QStringLiteral("undefined\t\t") + rightAt(*reading);
        else if (reading->decimal)
            out = QStringLiteral("decimal\t%1\t").arg(reading->value, 0, 'g', 17)
                  + rightAt(*reading);
        else
            out = QStringLiteral("exact\t") + terms(*reading->exact) + QLatin1Char('\t')
                  + rightAt(*reading);
        std::fputs(out.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
