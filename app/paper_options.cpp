#include "paper_options.h"

#include "command_line.h"
#include "figure.h"
#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "paper/worksheet.h"
#include "trig/angle_text.h"
#include "trig/number_text.h"
#include "trig/radian_text.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

enum class AngleProblem { None, NotAnAngle, OutOfRange };

// An angle of the list as --angle reads it: a whole number of degrees, or a multiple of pi as
// the angle box reads it ("π/6", "2pi/3", rounded to whole degrees). Unlike the box, the whole
// item must be the angle: "30x" is a mistake in the script, not 30.
AngleProblem readAngle(const QString &item, qint16 *angle)
{
    if (RadianText::namesPi(item) || RadianText::holdsPiLookAlike(item)) {
        if (!RadianText::degrees(item))
            return AngleProblem::NotAnAngle;
    } else {
        const std::string text = NumberText::normalised(item);
        size_t from = 0;
        if (!text.empty() && (text[0] == '-' || text[0] == '+'))
            from = 1;
        const NumberText::Number number = NumberText::scan(text, from);
        // Whole degrees, as --angle takes them: the sheet writes the angle as typed, and
        // "30.5" over a figure of 30° would mislead.
        if (!number.hasDigits || number.end != text.size()
            || number.value != std::floor(number.value))
            return AngleProblem::NotAnAngle;
    }
    const std::optional<qint16> read = AngleText::read(item);
    if (!read || !Lesson::isAngle(*read))
        return AngleProblem::OutOfRange;
    *angle = *read;
    return AngleProblem::None;
}

} // namespace

PaperOptions::PaperOptions()
    : m_worksheet(QStringLiteral("worksheet"),
                  QStringLiteral("Write an A4 worksheet of constructions to <file>, a PDF."),
                  QStringLiteral("file"))
    , m_angles(QStringLiteral("angles"),
               QStringLiteral("The worksheet's angles, separated by commas, each as --angle "
                              "takes it: 30,135,-45,π/6,2π/3."),
               QStringLiteral("list"))
    , m_answers(QStringLiteral("answers"),
                QStringLiteral("Fill the worksheet's boxes with the values: the key."))
    , m_title(QStringLiteral("title"),
              QStringLiteral("The worksheet's title; 三角関数の作図 if not given."),
              QStringLiteral("text"))
    , m_labels(QStringLiteral("labels"),
               QStringLiteral("Draw the figures' labels (O, 1, P, the angle's arc and the rest), "
                              "without the values."))
    , m_mono(QStringLiteral("mono"),
             QStringLiteral("Black only, the lines told apart by weight and dash."))
    , m_lineWidth(QStringLiteral("line-width"),
                  QStringLiteral("The line weights times <n>, from %1 to %2; 1 if not given.")
                      .arg(kMinLineWidth)
                      .arg(kMaxLineWidth),
                  QStringLiteral("n"), QStringLiteral("1"))
{
}

QList<QCommandLineOption> PaperOptions::all() const
{
    return {m_worksheet, m_angles, m_answers, m_title, m_labels, m_mono, m_lineWidth};
}

std::optional<QString> PaperOptions::givenTwice(const QCommandLineParser &parser) const
{
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption &option : all()) {
        if (given.count(option.names().constFirst()) > 1)
            return option.names().constFirst();
    }
    return std::nullopt;
}

bool PaperOptions::worksheetAsked(const QCommandLineParser &parser) const
{
    return parser.isSet(m_worksheet);
}

std::optional<QString> PaperOptions::worksheetOnlyGiven(const QCommandLineParser &parser) const
{
    for (const QCommandLineOption &option : {m_angles, m_answers, m_title}) {
        if (parser.isSet(option))
            return option.names().constFirst();
    }
    return std::nullopt;
}

std::optional<FigureInk> PaperOptions::ink(const QCommandLineParser &parser, QString *complaint) const
{
    FigureInk ink;
    ink.mono = parser.isSet(m_mono);
    const QString text = parser.value(m_lineWidth);
    bool isNumber = false;
    ink.weight = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(ink.weight) || ink.weight < kMinLineWidth
        || ink.weight > kMaxLineWidth) {
        *complaint = QStringLiteral("--line-width: '%1' is not a number from %2 to %3.")
                         .arg(text)
                         .arg(kMinLineWidth)
                         .arg(kMaxLineWidth);
        return std::nullopt;
    }
    return ink;
}

int PaperOptions::runWorksheet(int &argc, char **argv, const QCommandLineParser &parser,
                               void (*complain)(const QString &)) const
{
    using CommandLine::kUsageError;
    using CommandLine::kWriteError;
    // The figure's own options have no meaning on a worksheet.
    for (const QString &name : {QStringLiteral("export"), QStringLiteral("angle"),
                                QStringLiteral("graph"), QStringLiteral("scale")}) {
        if (parser.isSet(name)) {
            complain(QStringLiteral("--%1 cannot be used with --worksheet.").arg(name));
            return kUsageError;
        }
    }
    const QString fileName = parser.value(m_worksheet);
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("pdf")) {
        complain(QStringLiteral("--worksheet: '%1' is not a .pdf file.").arg(fileName));
        return kUsageError;
    }
    Worksheet::Options options;
    const QString functionName = parser.value(QStringLiteral("function"));
    const auto function = functionNamed(functionName);
    if (!function) {
        complain(QStringLiteral("--function: unknown function '%1' (sin, cos or tan).")
                     .arg(functionName));
        return kUsageError;
    }
    options.function = *function;
    if (!parser.isSet(m_angles)) {
        complain(QStringLiteral("--worksheet: --angles <list> is missing."));
        return kUsageError;
    }
    // Commas as a Japanese keyboard types them too.
    static const QRegularExpression separator(QStringLiteral("[,，、]"));
    const QString list = parser.value(m_angles);
    QList<Worksheet::Item> items;
    for (const QString &item : list.split(separator)) {
        qint16 angle = 0;
        switch (readAngle(item, &angle)) {
        case AngleProblem::None:
            items.push_back({item.trimmed(), angle});
            continue;
        case AngleProblem::NotAnAngle:
            complain(QStringLiteral("--angles: '%1' is neither a whole number of degrees nor a "
                                    "multiple of pi such as π/6.")
                         .arg(item));
            return kUsageError;
        case AngleProblem::OutOfRange:
            complain(QStringLiteral("--angles: %1 is out of range (%2 to %3).")
                         .arg(item)
                         .arg(Lesson::kMinAngle)
                         .arg(Lesson::kMaxAngle));
            return kUsageError;
        }
    }
    QString complaint;
    const std::optional<FigureInk> ink = this->ink(parser, &complaint);
    if (!ink) {
        complain(complaint);
        return kUsageError;
    }
    options.ink = *ink;
    options.title = parser.value(m_title);
    options.answers = parser.isSet(m_answers);
    options.labels = parser.isSet(m_labels);

    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile()) {
        complain(QStringLiteral("--worksheet: '%1' exists and is not a regular file.")
                     .arg(fileName));
        return kWriteError;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    QString reason;
    if (!Figure::writeWhole(fileName, Worksheet(options, items).toPdf(), &reason)) {
        complain(QStringLiteral("cannot write '%1': %2").arg(fileName, reason));
        return kWriteError;
    }
    return 0;
}
