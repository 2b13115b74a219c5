#include "command_line.h"

#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "plot/graph_window.h"
#include "paper/figure.h"
#include "paper_options.h"
#include "wave_options.h"
#include "platform/drawing_surface.h"
#include "platform/qt_translations.h"
#include "trig/angle_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QApplication>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// Beyond this an image grows past what a worksheet needs and memory can hold comfortably.
constexpr double kMaxScale = 10.0;
// Below this the circle is a few pixels across and the labels cannot be drawn at all: the
// picture would no longer show the figure.
constexpr double kMinScale = 0.1;
constexpr double kDefaultScale = Figure::kCopyScale;

QString hex(char16_t code, int digits)
{
    return QString::number(code, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// The message with every control character escaped, so that a value with a newline in it
// stays on the one line: "\n", "\t", "\r", and the rest as "\x1B" or "\u2028".
QString oneLine(const QString &message)
{
    QString line;
    line.reserve(message.size());
    for (const QChar c : message) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            break;
        default:
            line += c;
            continue;
        }
        if (c == QLatin1Char('\n'))
            line += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            line += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            line += QStringLiteral("\\r");
        else if (c.unicode() < 0x100)
            line += QStringLiteral("\\x") + hex(c.unicode(), 2);
        else
            line += QStringLiteral("\\u") + hex(c.unicode(), 4);
    }
    return line;
}

void complain(const QString &message)
{
    const QByteArray line = (QCoreApplication::applicationName() + QStringLiteral(": ")
                             + oneLine(message) + QLatin1Char('\n'))
                                .toLocal8Bit();
    std::fputs(line.constData(), stderr);
}

// The command line speaks on standard error with its own line alone: Qt's warnings (about
// XDG_RUNTIME_DIR not being set, as under cron, and the like) are not passed on.
void dropQtMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

struct Export {
    QString fileName;
    Figure::Format format = Figure::Format::Png;
    Function function = Function::Sine;
    qint16 angle = 0;
    double scale = kDefaultScale;
};

// The figure's labels, as 「ラベル」 draws them with the values hidden: a worksheet's letters
// without its answers.
Constructions::LabelReadings labelsAsked(const QCommandLineParser &parser,
                                         const PaperOptions &paper)
{
    if (!parser.isSet(paper.labelsOption()))
        return std::nullopt;
    return Labels::Readings{};
}

// --lang among the words, read before anything else: the language decides every text that
// follows, the parser's own included.
struct LanguageWords {
    int given = 0;
    // --lang as the last word, or followed by another option, with no value after it.
    bool missing = false;
    // The value of the last --lang.
    QString value;
    // Any other word for the command line.
    bool otherOptions = false;
    // A word that is no option and no option's value, such as "extra".
    bool strayWord = false;
    // A word with a single dash, as Qt's own options have (-qwindowgeometry 800x600): only Qt
    // knows which take a value, so no other word can be judged before it has taken them.
    bool singleDash = false;
};

LanguageWords languageWords(int argc, const char *const *argv)
{
    LanguageWords words;
    for (int i = 1; i < argc; ++i) {
        const char *word = argv[i];
        if (std::strcmp(word, "--lang") == 0) {
            ++words.given;
            // As the parser reads it, the next word is the value, whatever it looks like; but
            // another option there (--lang --export a.png) says the value is missing.
            if (i + 1 < argc && !(std::strncmp(argv[i + 1], "--", 2) == 0 && argv[i + 1][2] != '\0'))
                words.value = QString::fromLocal8Bit(argv[++i]);
            else
                words.missing = true;
        } else if (std::strncmp(word, "--lang=", 7) == 0) {
            ++words.given;
            words.value = QString::fromLocal8Bit(word + 7);
        } else if (std::strncmp(word, "--", 2) == 0 || std::strcmp(word, "-h") == 0
                   || std::strcmp(word, "-v") == 0 || std::strcmp(word, "-?") == 0) {
            words.otherOptions = true;
            // After a bare "--" the parser takes every word as an argument, --lang too.
            if (std::strcmp(word, "--") == 0)
                break;
        } else if (word[0] == '-' && word[1] != '\0') {
            words.singleDash = true;
        } else {
            words.strayWord = true;
        }
    }
    return words;
}

// The language --lang names, when it is given once and names one.
std::optional<Language> languageNamed(const LanguageWords &words)
{
    if (words.given != 1 || words.missing)
        return std::nullopt;
    return Languages::named(words.value);
}

// The option among the words that takes a value and is followed by another option instead
// ("--title --angles", "--lang --bogus"), by its place; none when every value is there. A value
// that begins with two dashes is given with an equals sign (--title=--draft--).
std::optional<qsizetype> optionLackingItsValue(const QStringList &arguments,
                                               const QList<QCommandLineOption> &options)
{
    const auto named = [&](QStringView word) -> const QCommandLineOption * {
        if (!word.startsWith(u"--"))
            return nullptr;
        const QStringView name = word.mid(2).left(word.indexOf(u'=') < 0 ? word.size()
                                                                           : word.indexOf(u'=') - 2);
        for (const QCommandLineOption &option : options) {
            if (option.names().contains(name))
                return &option;
        }
        return nullptr;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        if (word == QLatin1String("--"))
            break;
        const QCommandLineOption *option = named(word);
        if (!option || option->valueName().isEmpty() || word.contains(QLatin1Char('=')))
            continue;
        if (i + 1 < arguments.size() && arguments.at(i + 1).startsWith(QLatin1String("--"))
            && arguments.at(i + 1).size() > 2)
            return i;
        // The value, whatever it is.
        ++i;
    }
    return std::nullopt;
}

// The translators of the run on the application: the command line's one line and nothing
// else goes to standard error, so a missing catalogue of Qt's is not told.
void installTranslators(QCoreApplication *application, Language language)
{
    QtTranslations::install(application, language, QtTranslations::folder(), nullptr);
}

} // namespace

namespace CommandLine {

bool showsNoWindow(int argc, const char *const *argv)
{
    // Qt's own options have a single dash; every option here but -h, -v and -? has two. A word
    // left over with no single-dash word before Qt could take as its value is refused here,
    // with no display needed; the rest is judged once Qt has taken its own (judgeWindowWords).
    const LanguageWords words = languageWords(argc, argv);
    return words.otherOptions || (words.given > 0 && !languageNamed(words))
           || (words.strayWord && !words.singleDash);
}

int judgeWindowWords(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    // Only --lang is left to the window, and the parser says of anything else what it says on
    // the command line: an unknown option by its name ("-x" as 'x', not as the letters of
    // short options run together), a word left over as such.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringLiteral("lang"), QString(), QStringLiteral("language")));
    if (!parser.parse(arguments)) {
        complain(parser.errorText());
        return kUsageError;
    }
    if (!parser.positionalArguments().isEmpty()) {
        complain(QCoreApplication::translate("CommandLine", "'%1' は余計な引数です。")
                     .arg(parser.positionalArguments().constFirst()));
        return kUsageError;
    }
    return 0;
}

Language windowLanguage(int argc, const char *const *argv)
{
    return languageNamed(languageWords(argc, argv)).value_or(Languages::ofSystem());
}

int run(int &argc, char **argv)
{
    qInstallMessageHandler(dropQtMessages);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    QCoreApplication::setApplicationName(QFileInfo(arguments.constFirst()).fileName());
    QCoreApplication::setApplicationVersion(QStringLiteral(AMBERLIN_VERSION));

    // The words are judged in an application without a platform, which the translators need:
    // a bad word costs no display and no window. A drawing needs more, and gets an application
    // of its own in place of this one, with the translators again.
    const LanguageWords words = languageWords(argc, argv);
    const std::optional<Language> named = languageNamed(words);
    // A --lang refused is refused in the desktop's language.
    const Language language = named.value_or(Languages::ofSystem());
    std::optional<QCoreApplication> judging(std::in_place, argc, argv);
    installTranslators(&*judging, language);
    std::optional<QApplication> drawing;
    const auto startDrawing = [&] {
        judging.reset();
        // No window is made and no display is needed; the fonts still want an application.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        drawing.emplace(argc, argv);
        installTranslators(&*drawing, language);
    };
    if (words.given > 1) {
        complain(QCoreApplication::translate("CommandLine", "--%1 が二度以上指定されています。")
                     .arg(QStringLiteral("lang")));
        return kUsageError;
    }
    // Without its value, --lang is refused by the parser, as any option is.
    if (words.given == 1 && !words.missing && !named) {
        complain(QCoreApplication::translate(
                     "CommandLine", "--lang: '%1' はこのプログラムの言語ではありません（ja か en）。")
                     .arg(words.value));
        return kUsageError;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "正弦・余弦・正接を、単位円の上の作図で示します。\n"
                       "--export を付けると、図をファイルに書き出し、ウィンドウは開きません。"));
    // Qt's own help and version options have descriptions its Japanese catalogue lacks.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "オプションの説明を表示します。"));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "バージョンを表示します。"));
    parser.addOptions({help, version});
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QCoreApplication::translate("CommandLine",
                                    "図を <file> に書き出します。拡張子で PNG か SVG になります。"),
        QStringLiteral("file"));
    const QCommandLineOption functionOption(
        QStringLiteral("function"),
        QCoreApplication::translate("CommandLine",
                                    "作図の関数: sin（指定しなければこれ）、cos、tan のどれか。"),
        QStringLiteral("function"), QStringLiteral("sin"));
    const QCommandLineOption angleOption(
        QStringLiteral("angle"),
        QCoreApplication::translate("CommandLine",
                                    "角度。整数の度数（30、30°）か、角度の欄と同じ読み方の"
                                    "ラジアン（π/6、2pi/3、1rad）で、度の整数に丸めます。"
                                    "指定しなければ 0。"),
        QStringLiteral("degrees"), QStringLiteral("0"));
    const QCommandLineOption scaleOption(
        QStringLiteral("scale"),
        QCoreApplication::translate("CommandLine",
                                    "画面の図に対する PNG の大きさ: %1 から %2 まで。"
                                    "指定しなければ %3。")
            .arg(kMinScale)
            .arg(kMaxScale)
            .arg(kDefaultScale),
        QStringLiteral("n"), QString::number(kDefaultScale));
    const QCommandLineOption graphOption(
        QStringLiteral("graph"),
        QCoreApplication::translate("CommandLine", "作図の代わりに、グラフのウィンドウの図を描きます。"));
    const QCommandLineOption languageOption(
        QStringLiteral("lang"),
        QCoreApplication::translate("CommandLine",
                                    "この実行の言語: ja（日本語）か en（英語）。"
                                    "指定しなければデスクトップの言語。"),
        QStringLiteral("language"));
    parser.addOptions(
        {exportOption, functionOption, angleOption, graphOption, scaleOption, languageOption});
    // The paper options hold --labels, which --export takes too.
    const PaperOptions paper;
    parser.addOptions(paper.all());
    const QList<QCommandLineOption> waveOptions = WaveOptions::options();
    parser.addOptions(waveOptions);

    // An option that takes a value, followed by another option (--worksheet --angles 30),
    // lacks its value: the parser would take the second option's name for it and then
    // complain of the words after, so it is told of the first option alone, and says that
    // its value is missing.
    const QList<QCommandLineOption> known =
        QList<QCommandLineOption>{help, version, exportOption, functionOption, angleOption,
                                  graphOption, scaleOption, languageOption}
        + paper.all() + waveOptions;
    const std::optional<qsizetype> lacking = optionLackingItsValue(arguments, known);
    if (!parser.parse(lacking ? arguments.mid(0, *lacking + 1) : arguments)) {
        complain(parser.errorText());
        return kUsageError;
    }
    // An option given twice is a mistake in the script, not a choice of the last one.
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption &option :
         QList<QCommandLineOption>{exportOption, functionOption, angleOption, graphOption,
                                   scaleOption} + waveOptions) {
        if (given.count(option.names().constFirst()) > 1) {
            complain(QCoreApplication::translate("CommandLine",
                                                 "--%1 が二度以上指定されています。")
                         .arg(option.names().constFirst()));
            return kUsageError;
        }
    }
    if (const auto twice = paper.givenTwice(parser)) {
        complain(QCoreApplication::translate("CommandLine", "--%1 が二度以上指定されています。")
                     .arg(*twice));
        return kUsageError;
    }
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        complain(QCoreApplication::translate("CommandLine", "'%1' は余計な引数です。")
                     .arg(parser.positionalArguments().constFirst()));
        return kUsageError;
    }
    if (paper.worksheetAsked(parser))
        return paper.runWorksheet(parser, complain, startDrawing);
    if (const auto only = paper.worksheetOnlyGiven(parser)) {
        complain(QCoreApplication::translate("CommandLine",
                                             "--%1 は --worksheet と一緒にだけ使えます。")
                     .arg(*only));
        return kUsageError;
    }
    if (!parser.isSet(exportOption)) {
        for (const QCommandLineOption &option :
             QList<QCommandLineOption>{functionOption, angleOption, graphOption, scaleOption,
                                       paper.labelsOption()}
                 + paper.aidOptions() + waveOptions) {
            if (parser.isSet(option)) {
                complain(QCoreApplication::translate("CommandLine",
                                                     "--%1 は --export と一緒にだけ使えます。")
                             .arg(option.names().constFirst()));
                return kUsageError;
            }
        }
        complain(QCoreApplication::translate(
            "CommandLine", "することがありません。--export <file> が指定されていません。"));
        return kUsageError;
    }

    // Every value is judged before anything is written.
    Export job;
    job.fileName = parser.value(exportOption);
    const auto format = Figure::formatOf(job.fileName);
    if (!format) {
        complain(QCoreApplication::translate(
                     "CommandLine", "--export: '%1' は .png のファイルでも .svg のファイルでもありません。")
                     .arg(job.fileName));
        return kUsageError;
    }
    job.format = *format;

    const QString functionName = parser.value(functionOption);
    const auto function = functionNamed(functionName);
    if (!function) {
        complain(QCoreApplication::translate(
                     "CommandLine", "--function: '%1' という関数はありません（sin、cos、tan のどれか）。")
                     .arg(functionName));
        return kUsageError;
    }
    job.function = *function;

    const QString angleText = parser.value(angleOption);
    const AngleText::Angle angle = AngleText::read(angleText, AngleText::Reading::Whole);
    switch (angle.problem) {
    case AngleText::Problem::None:
        break;
    case AngleText::Problem::NotAnAngle:
        complain(AngleText::namesUnit(angleText)
                     ? QCoreApplication::translate(
                           "CommandLine",
                           "--angle: '%1' は整数の度数でも、π/6 のような π の倍数でもありません。")
                           .arg(angleText)
                     : QCoreApplication::translate("CommandLine",
                                                   "--angle: '%1' は整数の度数ではありません。")
                           .arg(angleText));
        return kUsageError;
    case AngleText::Problem::OutOfRange:
        complain(QCoreApplication::translate("CommandLine",
                                             "--angle: %1 は範囲外です（%2 から %3 まで）。")
                     .arg(angleText)
                     .arg(Lesson::kMinAngle)
                     .arg(Lesson::kMaxAngle));
        return kUsageError;
    }
    job.angle = angle.degrees;
    QString inkComplaint;
    const std::optional<FigureInk> ink = paper.ink(parser, &inkComplaint);
    if (!ink) {
        complain(inkComplaint);
        return kUsageError;
    }

    const QString scaleText = parser.value(scaleOption);
    bool isScale = false;
    job.scale = scaleText.toDouble(&isScale);
    if (!isScale || !std::isfinite(job.scale) || job.scale <= 0 || job.scale > kMaxScale) {
        complain(QCoreApplication::translate("CommandLine",
                                             "--scale: '%1' は 0 より大きく %2 以下の数ではありません。")
                     .arg(scaleText)
                     .arg(kMaxScale));
        return kUsageError;
    }
    if (job.scale < kMinScale) {
        complain(QCoreApplication::translate(
                     "CommandLine", "--scale: '%1' では小さすぎて、図が描けません（%2 以上）。")
                     .arg(scaleText)
                     .arg(kMinScale));
        return kUsageError;
    }

    GraphOptions graphOptions;
    if (QString message; !WaveOptions::read(parser, parser.isSet(graphOption), job.function,
                                            &graphOptions, &message)) {
        complain(message);
        return kUsageError;
    }

    // Only a regular file is replaced: a named pipe or a device (also behind a symbolic link)
    // would be swapped for a file of the same name.
    const QFileInfo target(job.fileName);
    if (target.exists() && !target.isFile()) {
        complain(QCoreApplication::translate(
                     "CommandLine", "--export: '%1' はすでにあり、通常のファイルではありません。")
                     .arg(job.fileName));
        return kWriteError;
    }

    // Drawn from the function and the angle alone, on the page the window's drawing area or
    // graph window has at its first size: the file holds what the window would show.
    startDrawing();
    Figure picture =
        parser.isSet(graphOption)
            ? Figure::ofGraph(QSize(GraphWindow::kDefaultWidth, GraphWindow::kDefaultHeight),
                              job.function, job.angle, graphOptions)
            : Figure::ofConstruction(job.function, job.angle);
    picture.setInk(*ink);
    picture.setLabels(labelsAsked(parser, paper));
    picture.setAids(paper.aids(parser));
    QString reason;
    if (!picture.save(job.fileName, job.format, job.scale, &reason)) {
        //: %1 is the file's name, %2 the system's reason.
        complain(QCoreApplication::translate("CommandLine", "'%1' に書き込めません: %2")
                     .arg(job.fileName, reason));
        return kWriteError;
    }
    return 0;
}

} // namespace CommandLine
