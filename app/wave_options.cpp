#include "wave_options.h"

#include "lesson/function_table.h"
#include "trig/parameter_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace WaveOptions {

namespace {

struct Row {
    const char *name;
    Wave::Parameter parameter;
    const char *help;
};

constexpr Row kRows[] = {
    {"a", Wave::Parameter::A,
     QT_TRANSLATE_NOOP("WaveOptions",
                       "--graph か --sheet graph と一緒に使います。y = a·f(bθ+c)+d の a: 数か分数（2、-0.5、1/2）で、"
                       "0 以外の -10 から 10 まで。指定しなければ 1。")},
    {"b", Wave::Parameter::B,
     QT_TRANSLATE_NOOP("WaveOptions",
                       "--graph か --sheet graph と一緒に使います。b: 数か分数で、大きさが 0.1 から 10 まで。"
                       "指定しなければ 1。")},
    {"c", Wave::Parameter::C,
     QT_TRANSLATE_NOOP("WaveOptions",
                       "--graph か --sheet graph と一緒に使います。c（ラジアン）: 数か π の倍数（π/3、-2pi/3）で、"
                       "-4π から 4π まで。指定しなければ 0。マイナスで始まる値は --c=-π/3 "
                       "または --c -π/3 と書けます。")},
    {"d", Wave::Parameter::D,
     QT_TRANSLATE_NOOP("WaveOptions",
                       "--graph か --sheet graph と一緒に使います。d: 数か分数で、-10 から 10 まで。"
                       "指定しなければ 0。")},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("WaveOptions", text);
}

} // namespace

QList<QCommandLineOption> options()
{
    QList<QCommandLineOption> list;
    for (const Row &row : kRows) {
        list.append(QCommandLineOption(QLatin1String(row.name), translated(row.help),
                                       QStringLiteral("value")));
    }
    list.append(QCommandLineOption(
        QStringLiteral("with"),
        QCoreApplication::translate("WaveOptions",
                                    "--graph と一緒に使います。選んだ関数と並べて描くほかの関数: "
                                    "sin、cos、tan のどれか。いくつかならコンマで区切ります"
                                    "（cos,tan）。"),
        QStringLiteral("functions")));
    return list;
}

bool read(const QCommandLineParser &parser, bool graph, GraphOptions *options, QString *message)
{
    const QList<QCommandLineOption> all = WaveOptions::options();
    for (const QCommandLineOption &option : all) {
        if (parser.isSet(option) && !graph) {
            *message = QCoreApplication::translate("WaveOptions",
                                                   "--%1 は --graph と一緒にだけ使えます。")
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
                           ? QCoreApplication::translate(
                                 "WaveOptions",
                                 "--c: '%1' は数でも、π/3 のような π の倍数でもありません。")
                                 .arg(text)
                           : QCoreApplication::translate(
                                 "WaveOptions", "--%1: '%2' は数でも分数でもありません。")
                                 .arg(name, text);
            return false;
        }
        switch (Wave::check(row.parameter, *value)) {
        case Wave::Verdict::Accepted:
            break;
        case Wave::Verdict::Zero:
            //: %1 is the parameter, a or b: both its option and its letter in the formula.
            *message =
                QCoreApplication::translate("WaveOptions", "--%1: %1 を 0 にはできません。")
                    .arg(name);
            return false;
        case Wave::Verdict::OutOfRange:
            *message = row.parameter == Wave::Parameter::B
                           ? QCoreApplication::translate(
                                 "WaveOptions",
                                 "--b: '%1' は範囲外です（大きさは 0.1 から 10 まで）。")
                                 .arg(text)
                       : row.parameter == Wave::Parameter::C
                           ? QCoreApplication::translate(
                                 "WaveOptions", "--c: '%1' は範囲外です（-4π から 4π まで）。")
                                 .arg(text)
                           : QCoreApplication::translate(
                                 "WaveOptions", "--%1: '%2' は範囲外です（-10 から 10 まで）。")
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
                *message = QCoreApplication::translate(
                               "WaveOptions",
                               "--with: '%1' という関数はありません（sin、cos、tan のどれか）。")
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
