#include "command_line.h"

#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "plot/graph_window.h"
#include "figure.h"
#include "paper_options.h"
#include "wave_options.h"
#include "platform/drawing_surface.h"
#include "trig/angle_text.h"
#include "trig/radian_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QApplication>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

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

} // namespace

namespace CommandLine {

bool showsNoWindow(int argc, const char *const *argv)
{
    // Qt's own options have a single dash; every option here but -h, -v and -? has two. The
    // program has always ignored other words, and still does.
    for (int i = 1; i < argc; ++i) {
        const char *word = argv[i];
        if (std::strncmp(word, "--", 2) == 0 || std::strcmp(word, "-h") == 0
            || std::strcmp(word, "-v") == 0 || std::strcmp(word, "-?") == 0)
            return true;
    }
    return false;
}

int run(int &argc, char **argv)
{
    qInstallMessageHandler(dropQtMessages);
    // Judged before any application exists: a bad word costs no platform and no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    QCoreApplication::setApplicationName(QFileInfo(arguments.constFirst()).fileName());
    QCoreApplication::setApplicationVersion(QStringLiteral(AMBERLIN_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows sine, cosine and tangent as constructions on the unit circle.\n"
                       "With --export, writes the picture to a file and shows no window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QStringLiteral("Write the picture to <file>, PNG or SVG by its extension."),
        QStringLiteral("file"));
    const QCommandLineOption functionOption(
        QStringLiteral("function"), QStringLiteral("The construction: sin (the default), cos or tan."),
        QStringLiteral("function"), QStringLiteral("sin"));
    const QCommandLineOption angleOption(
        QStringLiteral("angle"),
        QStringLiteral("The angle in whole degrees, or in radians as a multiple of pi as the "
                       "angle box reads it (π/6, 2pi/3); 0 if not given."),
        QStringLiteral("degrees"), QStringLiteral("0"));
    const QCommandLineOption scaleOption(
        QStringLiteral("scale"),
        QStringLiteral("Size of a PNG against the screen's picture: from %1 up to %2, %3 "
                       "if not given.")
            .arg(kMinScale)
            .arg(kMaxScale)
            .arg(kDefaultScale),
        QStringLiteral("n"), QString::number(kDefaultScale));
    const QCommandLineOption graphOption(
        QStringLiteral("graph"),
        QStringLiteral("The graph window's figure instead of the construction."));
    parser.addOptions({exportOption, functionOption, angleOption, graphOption, scaleOption});
    // The paper options hold --labels, which --export takes too.
    const PaperOptions paper;
    parser.addOptions(paper.all());
    const QList<QCommandLineOption> waveOptions = WaveOptions::options();
    parser.addOptions(waveOptions);

    if (!parser.parse(arguments)) {
        complain(parser.errorText());
        return kUsageError;
    }
    // An option given twice is a mistake in the script, not a choice of the last one.
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption &option :
         QList<QCommandLineOption>{exportOption, functionOption, angleOption, graphOption,
                                   scaleOption} + waveOptions) {
        if (given.count(option.names().constFirst()) > 1) {
            complain(QStringLiteral("--%1 is given more than once.")
                         .arg(option.names().constFirst()));
            return kUsageError;
        }
    }
    if (const auto twice = paper.givenTwice(parser)) {
        complain(QStringLiteral("--%1 is given more than once.").arg(*twice));
        return kUsageError;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        const QCoreApplication app(argc, argv);
        if (parser.isSet(help))
            parser.showHelp(0);
        parser.showVersion();
    }
    if (!parser.positionalArguments().isEmpty()) {
        complain(QStringLiteral("unexpected argument '%1'.")
                     .arg(parser.positionalArguments().constFirst()));
        return kUsageError;
    }
    if (paper.worksheetAsked(parser))
        return paper.runWorksheet(argc, argv, parser, complain);
    if (const auto only = paper.worksheetOnlyGiven(parser)) {
        complain(QStringLiteral("--%1 is used only with --worksheet.").arg(*only));
        return kUsageError;
    }
    if (!parser.isSet(exportOption)) {
        for (const QCommandLineOption &option :
             QList<QCommandLineOption>{functionOption, angleOption, graphOption, scaleOption,
                                       paper.labelsOption()}
                 + waveOptions) {
            if (parser.isSet(option)) {
                complain(QStringLiteral("--%1 is used only with --export.")
                             .arg(option.names().constFirst()));
                return kUsageError;
            }
        }
        complain(QStringLiteral("nothing to do: --export <file> is missing."));
        return kUsageError;
    }

    // Every value is judged before anything is written.
    Export job;
    job.fileName = parser.value(exportOption);
    const auto format = Figure::formatOf(job.fileName);
    if (!format) {
        complain(QStringLiteral("--export: '%1' is neither a .png nor a .svg file.")
                     .arg(job.fileName));
        return kUsageError;
    }
    job.format = *format;

    const QString functionName = parser.value(functionOption);
    const auto function = functionNamed(functionName);
    if (!function) {
        complain(QStringLiteral("--function: unknown function '%1' (sin, cos or tan).")
                     .arg(functionName));
        return kUsageError;
    }
    job.function = *function;

    const QString angleText = parser.value(angleOption);
    qlonglong degrees = 0;
    if (RadianText::namesPi(angleText) || RadianText::holdsPiLookAlike(angleText)) {
        // Radians are read as the angle box reads them, rounded to whole degrees.
        if (!RadianText::degrees(angleText)) {
            complain(QStringLiteral("--angle: '%1' is neither a whole number of degrees nor a "
                                    "multiple of pi such as π/6.")
                         .arg(angleText));
            return kUsageError;
        }
        // Of a good form, the box's reading refuses only an angle beyond the range, which the
        // check below then names.
        const std::optional<qint16> angle = AngleText::read(angleText);
        degrees = angle ? qlonglong(*angle) : qlonglong(Lesson::kMaxAngle) + 1;
    } else {
        bool isNumber = false;
        degrees = angleText.toLongLong(&isNumber);
        if (!isNumber) {
            complain(QStringLiteral("--angle: '%1' is not a whole number of degrees.")
                         .arg(angleText));
            return kUsageError;
        }
    }
    if (!Lesson::isAngle(degrees)) {
        complain(QStringLiteral("--angle: %1 is out of range (%2 to %3).")
                     .arg(angleText)
                     .arg(Lesson::kMinAngle)
                     .arg(Lesson::kMaxAngle));
        return kUsageError;
    }
    job.angle = qint16(degrees);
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
        complain(QStringLiteral("--scale: '%1' is not a number above 0 and up to %2.")
                     .arg(scaleText)
                     .arg(kMaxScale));
        return kUsageError;
    }
    if (job.scale < kMinScale) {
        complain(QStringLiteral("--scale: '%1' is too small to draw the figure (%2 at the "
                                "least).")
                     .arg(scaleText)
                     .arg(kMinScale));
        return kUsageError;
    }

    GraphOptions graphOptions;
    if (QString message; !WaveOptions::read(parser, parser.isSet(graphOption), &graphOptions,
                                            &message)) {
        complain(message);
        return kUsageError;
    }

    // Only a regular file is replaced: a named pipe or a device (also behind a symbolic link)
    // would be swapped for a file of the same name.
    const QFileInfo target(job.fileName);
    if (target.exists() && !target.isFile()) {
        complain(QStringLiteral("--export: '%1' exists and is not a regular file.")
                     .arg(job.fileName));
        return kWriteError;
    }

    // Drawn from the function and the angle alone, on the page the window's drawing area or
    // graph window has at its first size: the file holds what the window would show. No
    // window is made and no display is needed; the fonts still want an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    Figure picture =
        parser.isSet(graphOption)
            ? Figure::ofGraph(QSize(GraphWindow::kDefaultWidth, GraphWindow::kDefaultHeight),
                              job.function, job.angle, graphOptions)
            : Figure::ofConstruction(job.function, job.angle);
    picture.setInk(*ink);
    picture.setLabels(labelsAsked(parser, paper));
    QString reason;
    if (!picture.save(job.fileName, job.format, job.scale, &reason)) {
        complain(QStringLiteral("cannot write '%1': %2").arg(job.fileName, reason));
        return kWriteError;
    }
    return 0;
}

} // namespace CommandLine
