/*
 * Defines and reads the command-line options that shape the graph's wave: the parameters a, b, c
 * and d, the companion functions of --with, --unshifted, the extra curves of --keep and the
 * combination of --compose. options() builds them from the kRows table plus four further options.
 * read() checks the whole set against whether --graph was given and validates each value through
 * ParameterText and Wave::check or CombinedWave. It writes the result into GraphOptions and stops
 * at the first bad value with a translated message. readKept() and readCombined() handle the two
 * options with structured values.
 */
#include "wave_options.h"

#include "lesson/function_table.h"
#include "trig/parameter_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <iterator>

namespace WaveOptions {

namespace {

// One wave parameter: its option name, which is also its letter in messages, its Wave parameter,
// and its untranslated help text.
struct Row {
    const char *name;
    Wave::Parameter parameter;
    const char *help;
};

// The order a, b, c, d is the order of the options and also the position of each value in a --keep
// curve, so kRows[i] names the i-th number there.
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

// Help texts are marked with QT_TRANSLATE_NOOP in this same context and looked up here when the
// options are built, so the help follows whatever translator is installed when options() runs.
QString translated(const char *text)
{
    return QCoreApplication::translate("WaveOptions", text);
}

// One curve of --keep: "a,b,c,d" of the graph's function, the parameters left out as in
// y = f(θ), or the same after a function's name and a colon, "cos:1,1,π/2".
bool readKept(const QString &text, Function function, KeptCurve *curve, QString *message)
{
    // A colon switches the function for this curve only: "cos:1,1,π/2" draws cosine whatever was
    // chosen, and the text after the colon is read as the values.
    QString values = text.trimmed();
    if (const qsizetype colon = values.indexOf(QLatin1Char(':')); colon >= 0) {
        const auto named = functionNamed(values.left(colon).trimmed());
        if (!named) {
            *message = QCoreApplication::translate(
                           "WaveOptions",
                           "--keep: '%1' という関数はありません（sin、cos、tan のどれか）。")
                           .arg(values.left(colon));
            return false;
        }
        function = *named;
        values = values.mid(colon + 1);
    }
    const QStringList parts = values.split(QLatin1Char(','));
    const auto unreadable = [&] {
        //: %1 is one curve of --keep as it was given.
        *message = QCoreApplication::translate(
                       "WaveOptions",
                       "--keep: '%1' は a,b,c,d の形の曲線ではありません（例: 2,1,π/3,0）。")
                       .arg(text);
        return false;
    };
    // More than four numbers, or nothing after the optional name, cannot be a curve; fewer than
    // four is allowed.
    if (parts.size() > int(std::size(kRows)) || values.trimmed().isEmpty())
        return unreadable();
    curve->function = function;
    // The wave is reset, so parameters left out take Wave{}'s values, and the given ones fill a,
    // b, c, d in order: "1,2" sets a = 1 and b = 2.
    curve->wave = Wave{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Wave::Parameter parameter = kRows[i].parameter;
        // Only the c position accepts multiples of π, as with --c.
        const std::optional<double> value =
            ParameterText::read(parts[i].trimmed(), parameter == Wave::Parameter::C);
        if (!value)
            return unreadable();
        // Any verdict other than Accepted, zero or out of range alike, gives the same message
        // naming the letter.
        if (Wave::check(parameter, *value) != Wave::Verdict::Accepted) {
            //: %1 is one curve of --keep, %2 the letter of its parameter that cannot be taken.
            *message = QCoreApplication::translate(
                           "WaveOptions", "--keep: '%1' の %2 は 0 か範囲外です。")
                           .arg(text, QLatin1String(kRows[i].name));
            return false;
        }
        curve->wave.set(parameter, *value);
    }
    return true;
}

// --compose P,Q: the pair read as the graph window's boxes p and q read them.
bool readCombined(const QCommandLineParser &parser, GraphOptions *options, QString *message)
{
    // The wave's own options draw nothing in the combined figure: given with it, they are a
    // mistake rather than something to leave out silently.
    for (const char *name : {"a", "b", "c", "d", "with", "unshifted", "keep"}) {
        if (parser.isSet(QLatin1String(name))) {
            *message = QCoreApplication::translate("WaveOptions",
                                                   "--compose と --%1 は一緒に使えません。")
                           .arg(QLatin1String(name));
            return false;
        }
    }
    const QString text = parser.value(QStringLiteral("compose"));
    // The full-width comma and the ideographic one of a Japanese keyboard too.
    static const QRegularExpression comma(QStringLiteral("[,，、]"));
    // Any of the three commas separates, so "1，√3" and "1,√3" read the same. Anything but exactly
    // two pieces, such as "1,2,3" or "5", is refused.
    const QStringList parts = text.split(comma);
    if (parts.size() != 2) {
        *message = QCoreApplication::translate(
                       "WaveOptions",
                       "--compose: '%1' はコンマで区切った二つの数 P,Q ではありません（1,√3 など）。")
                       .arg(text);
        return false;
    }
    const char *const letters[] = {"p", "q"};
    std::optional<CombinedWave::Coefficient> values[2];
    for (int i = 0; i < 2; ++i) {
        // Each side is read and range-checked in turn, p before q, and the first failure names its
        // letter and text.
        values[i] = CombinedWave::read(parts[i]);
        if (!values[i]) {
            //: %1 is p or q, %2 what was given for it.
            *message = QCoreApplication::translate(
                           "WaveOptions", "--compose: %1 の '%2' は数として読めません。")
                           .arg(QLatin1String(letters[i]), parts[i].trimmed());
            return false;
        }
        if (CombinedWave::check(*values[i]) != CombinedWave::Verdict::Accepted) {
            *message = QCoreApplication::translate(
                           "WaveOptions", "--compose: %1 の '%2' は範囲外です（-10 から 10 まで）。")
                           .arg(QLatin1String(letters[i]), parts[i].trimmed());
            return false;
        }
    }
    // Either value may be zero alone, but both zero leave nothing to combine.
    if (values[0]->value == 0 && values[1]->value == 0) {
        *message = QCoreApplication::translate("WaveOptions",
                                               "--compose: p と q の両方を 0 にはできません。");
        return false;
    }
    options->combined = CombinedWave(*values[0], *values[1]);
    // combining marks the figure as the combined one; no other field of options is written here.
    options->combining = true;
    return true;
}

} // namespace

// A new list is made on each call, with the help translated at that moment. The options a to d,
// --with, --keep and --compose take a value, and --unshifted is a plain switch.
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
    list.append(QCommandLineOption(
        QStringLiteral("unshifted"),
        QCoreApplication::translate("WaveOptions",
                                    "--graph と一緒に使います。--with の関数を式で動かさずに、"
                                    "もとのまま描きます。")));
    list.append(QCommandLineOption(
        QStringLiteral("keep"),
        QCoreApplication::translate(
            "WaveOptions",
            "--graph と一緒に使います。グラフに残して細い線で描く曲線（4 本まで）: 一本ずつ "
            "a,b,c,d を書き、セミコロンで区切ります（\"2;1,2\" は y = 2 sin θ と y = sin 2θ）。"
            "省いた値は a = b = 1、c = d = 0。ほかの関数は cos:1,1,π/2 のように書きます。"),
        QStringLiteral("curves")));
    list.append(QCommandLineOption(
        QStringLiteral("compose"),
        QCoreApplication::translate("WaveOptions",
                                    "--graph と一緒に使います。三角関数の合成: y = p sin θ + q cos θ "
                                    "を r sin(θ + α) にして描きます。P,Q はコンマで区切った二つの数"
                                    "（1,√3、3,4、-1,2√3）で、-10 から 10 まで、両方 0 にはできません。"),
        QStringLiteral("P,Q")));
    return list;
}

bool read(const QCommandLineParser &parser, bool graph, Function chosen,
          GraphOptions *options, QString *message)
{
    // Every option of this namespace, --compose and --keep included, is refused without --graph,
    // and the message names the first one found in list order.
    const QList<QCommandLineOption> all = WaveOptions::options();
    for (const QCommandLineOption &option : all) {
        if (parser.isSet(option) && !graph) {
            *message = QCoreApplication::translate("WaveOptions",
                                                   "--%1 は --graph と一緒にだけ使えます。")
                           .arg(option.names().constFirst());
            return false;
        }
    }
    // Only the parameters given are set, so the others keep whatever options->wave already held;
    // the first bad one ends the reading.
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
        // Per the message, Zero is the verdict for a or b: "--a 0" is refused this way rather than
        // as out of range.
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
        // Only the ASCII comma separates here. Repeats are dropped while the first order is kept,
        // so "cos,tan,cos" gives cos then tan.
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
    // --compose returns at once with its own result, leaving unshifted and kept untouched;
    // readCombined has already refused --unshifted and --keep alongside it.
    if (parser.isSet(QStringLiteral("compose")))
        return readCombined(parser, options, message);
    options->unshifted = parser.isSet(QStringLiteral("unshifted"));
    if (parser.isSet(QStringLiteral("keep"))) {
        const QStringList curves = parser.value(QStringLiteral("keep")).split(QLatin1Char(';'));
        // The pieces are counted before any is read, so a trailing semicolon adds an empty piece
        // that counts here and then fails as unreadable.
        if (curves.size() > KeptCurve::kMax) {
            *message = QCoreApplication::translate("WaveOptions",
                                                   "--keep: 残せる曲線は %1 本までです。")
                           .arg(KeptCurve::kMax);
            return false;
        }
        for (const QString &text : curves) {
            KeptCurve curve;
            // Each curve defaults to the function chosen for the graph unless it names its own.
            if (!readKept(text, chosen, &curve, message))
                return false;
            // Sameness is judged on the parsed curve through KeptCurve's equality, not on the
            // text.
            if (options->kept.contains(curve)) {
                *message = QCoreApplication::translate(
                               "WaveOptions", "--keep: '%1' と同じ曲線がもう一本あります。")
                               .arg(text);
                return false;
            }
            options->kept.append(curve);
        }
    }
    return true;
}

} // namespace WaveOptions
