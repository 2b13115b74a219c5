#include "wave_options.h"

#include "lesson/function_table.h"
#include "trig/parameter_text.h"

#include <QCommandLineParser>

namespace WaveOptions {

namespace {

struct Row {
    const char *name;
    Wave::Parameter parameter;
    const char *help;
};

constexpr Row kRows[] = {
    {"a", Wave::Parameter::A,
     "With --graph, a of y = a·f(bθ+c)+d: a number or a fraction (2, -0.5, 1/2), not 0, "
     "from -10 to 10; 1 if not given."},
    {"b", Wave::Parameter::B,
     "With --graph, b: a number or a fraction whose size is from 0.1 to 10; 1 if not given."},
    {"c", Wave::Parameter::C,
     "With --graph, c in radians: a number, or a multiple of pi (π/3, -2pi/3), from -4π to "
     "4π; 0 if not given. A value with a leading minus may be given as --c=-π/3 or --c -π/3."},
    {"d", Wave::Parameter::D,
     "With --graph, d: a number or a fraction from -10 to 10; 0 if not given."},
};

} // namespace

QList<QCommandLineOption> options()
{
    QList<QCommandLineOption> list;
    for (const Row &row : kRows) {
        list.append(QCommandLineOption(QLatin1String(row.name), QLatin1String(row.help),
                                       QStringLiteral("value")));
    }
    list.append(QCommandLineOption(
        QStringLiteral("with"),
        QStringLiteral("With --graph, other functions drawn beside the chosen one: sin, cos or "
                       "tan, several parted by commas (cos,tan)."),
        QStringLiteral("functions")));
    return list;
}

bool read(const QCommandLineParser &parser, bool graph, GraphOptions *options, QString *message)
{
    const QList<QCommandLineOption> all = WaveOptions::options();
    for (const QCommandLineOption &option : all) {
        if (parser.isSet(option) && !graph) {
            *message = QStringLiteral("--%1 is used only with --graph.")
                           .arg(option.names().constFirst());
            return false;
        }
    }
    for (const Row &row : kRows) {
        const QString name = QLatin1String(row.name);
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        const std::optional<double> value =
            ParameterText::read(text, row.parameter == Wave::Parameter::C);
        if (!value) {
            *message = row.parameter == Wave::Parameter::C
                           ? QStringLiteral("--c: '%1' is neither a number nor a multiple of pi "
                                            "such as π/3.")
                                 .arg(text)
                           : QStringLiteral("--%1: '%2' is not a number or a fraction.")
                                 .arg(name, text);
            return false;
        }
        switch (Wave::check(row.parameter, *value)) {
        case Wave::Verdict::Accepted:
            break;
        case Wave::Verdict::Zero:
            *message = QStringLiteral("--%1: %1 cannot be 0.").arg(name);
            return false;
        case Wave::Verdict::OutOfRange:
            *message = row.parameter == Wave::Parameter::B
                           ? QStringLiteral("--b: '%1' is out of range (its size from 0.1 to "
                                            "10).")
                                 .arg(text)
                       : row.parameter == Wave::Parameter::C
                           ? QStringLiteral("--c: '%1' is out of range (-4π to 4π).").arg(text)
                           : QStringLiteral("--%1: '%2' is out of range (-10 to 10).")
                                 .arg(name, text);
            return false;
        }
        options->wave.set(row.parameter, *value);
    }
    if (parser.isSet(QStringLiteral("with"))) {
        const QString text = parser.value(QStringLiteral("with"));
        for (const QString &word : text.split(QLatin1Char(','))) {
            const auto function = functionNamed(word.trimmed());
            if (!function) {
                *message = QStringLiteral("--with: unknown function '%1' (sin, cos or tan).")
                               .arg(word);
                return false;
            }
            if (!options->alongside.contains(*function))
                options->alongside.append(*function);
        }
    }
    return true;
}

} // namespace WaveOptions
