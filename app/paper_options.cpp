/*
 * Reads the worksheet and figure-ink options from a QCommandLineParser and, for a worksheet run,
 * checks them and writes the PDFs. The options are members built once in the constructor and read
 * back through the parser. The small readers (aids, ink, givenTwice, worksheetOnlyGiven) are
 * public, and runWorksheet uses aids and ink itself. runWorksheet checks the options in a fixed
 * order and fills a WorksheetChoices. It calls startDrawing and then WorksheetChoices::write only
 * once every check has passed. Each rejection goes through complain and returns kUsageError, or
 * kWriteError for a target that is not a regular file or a write that failed.
 */
#include "paper_options.h"

#include "command_line.h"
#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "paper/worksheet.h"
#include "wave_options.h"
#include "worksheet_choices.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cmath>
#include <iterator>

// m_sheet defaults to "figures" and m_lineWidth to "1", so value() returns those when the option
// is absent. The title's help text embeds the worksheet's own translated title, and the line
// width's help text quotes kMinLineWidth and kMaxLineWidth.
PaperOptions::PaperOptions()
    : m_worksheet(QStringLiteral("worksheet"),
                  tr("作図の A4 のワークシートを、PDF の <file> に書き出します。"),
                  QStringLiteral("file"))
    , m_angles(QStringLiteral("angles"),
               tr("ワークシートの角度。コンマで区切り、それぞれ --angle と同じに書きます: "
                  "30,135,-45,π/6,2π/3,1rad。図の上には描いた角度が出ます。"),
               QStringLiteral("list"))
    //: The worksheet with its values filled in is the teacher's answer key.
    , m_answers(QStringLiteral("answers"), tr("ワークシートの欄に値を書き入れます（解答用）。"))
    , m_withKey(QStringLiteral("with-key"),
                tr("ワークシートのページの後に、値を書き入れた解答のページを付けます。"))
    , m_keyFile(QStringLiteral("key-file"),
                tr("値を書き入れた解答を、別の PDF の <file> に書き出します。"
                   "ワークシートと解答は、両方書けたときだけ残ります。"),
                QStringLiteral("file"))
    , m_sheet(QStringLiteral("sheet"),
              tr("ワークシートの種類: figures（作図と値の欄、指定しなければこれ）、table（値の表）"
                 "か graph（--a、--b、--c、--d の波を描くグラフ用紙。--angles は要りません）。"),
              QStringLiteral("kind"), QStringLiteral("figures"))
    , m_radians(QStringLiteral("radians"), tr("値の表に、度の下に弧度法の行を付けます。"))
    , m_title(QStringLiteral("title"),
              //: %1 is the worksheet's own title, in the language of the run.
              tr("ワークシートの題名。指定しなければ「%1」。")
                  .arg(QCoreApplication::translate("Worksheet", "三角関数の作図")),
              QStringLiteral("text"))
    , m_labels(QStringLiteral("labels"),
               tr("図のラベル（O、1、P、角の弧など）を描きます。値は描きません。"))
    , m_mono(QStringLiteral("mono"), tr("黒一色で描き、線は太さと破線で見分けます。"))
    , m_lineWidth(QStringLiteral("line-width"),
                  tr("線の太さを <n> 倍にします。%1 から %2 まで。指定しなければ 1。")
                      .arg(kMinLineWidth)
                      .arg(kMaxLineWidth),
                  QStringLiteral("n"), QStringLiteral("1"))
    , m_bold(QStringLiteral("bold"),
             tr("腕、値の線と円を太く描きます（「太線」）。"))
    , m_triangle(QStringLiteral("triangle"),
                 tr("腕の下の直角三角形を描きます（「三角形」）。"))
    , m_signs(QStringLiteral("signs"),
              tr("各象限の sin、cos、tan の符号と軸の角度を書きます（「符号」）。"))
{
}

FigureAids PaperOptions::aids(const QCommandLineParser &parser) const
{
    // The three flags fill FigureAids in the order bold, triangle, signs.
    return {parser.isSet(m_bold), parser.isSet(m_triangle), parser.isSet(m_signs)};
}

QList<QCommandLineOption> PaperOptions::all() const
{
    // All fourteen options. givenTwice walks this list, so an option left out of it is never
    // checked for repeats.
    return {m_worksheet, m_angles,    m_answers, m_withKey,  m_keyFile, m_sheet, m_radians,
            m_title,     m_labels,    m_mono,    m_lineWidth, m_bold,   m_triangle, m_signs};
}

std::optional<QString> PaperOptions::givenTwice(const QCommandLineParser &parser) const
{
    // optionNames lists every occurrence, so "--angles 30 --angles 45" yields "angles" twice. That
    // is a count of 2, and "angles" is returned. Only each option's first name is counted.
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
    // The first option set, in this order, is returned. labels, mono, line-width, bold, triangle
    // and signs are not among them.
    for (const QCommandLineOption &option :
         {m_angles, m_answers, m_withKey, m_keyFile, m_sheet, m_radians, m_title}) {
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
    // "1.5" parses and is kept if it lies in range, while "abc" fails the parse. The isfinite test
    // rejects "inf" and NaN, because a NaN passes both range comparisons. complaint is written
    // through without a null check.
    ink.weight = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(ink.weight) || ink.weight < kMinLineWidth
        || ink.weight > kMaxLineWidth) {
        *complaint = tr("--line-width: '%1' は %2 から %3 までの数ではありません。")
                         .arg(text)
                         .arg(kMinLineWidth)
                         .arg(kMaxLineWidth);
        return std::nullopt;
    }
    return ink;
}

int PaperOptions::runWorksheet(const QCommandLineParser &parser,
                               void (*complain)(const QString &),
                               const std::function<void()> &startDrawing) const
{
    using CommandLine::kUsageError;
    using CommandLine::kWriteError;
    // The figure's own options have no meaning on a worksheet.
    for (const QString &name : {QStringLiteral("export"), QStringLiteral("angle"),
                                QStringLiteral("graph"), QStringLiteral("scale"),
                                QStringLiteral("with"), QStringLiteral("unshifted"),
                                QStringLiteral("keep")}) {
        // The first of these figure-only options found set is the one named, and the files are not
        // looked at yet.
        if (parser.isSet(name)) {
            complain(tr("--%1 は --worksheet と一緒には使えません。").arg(name));
            return kUsageError;
        }
    }
    const QString fileName = parser.value(m_worksheet);
    const QString keyFile = parser.value(m_keyFile);
    for (const QCommandLineOption &option : {m_worksheet, m_keyFile}) {
        const QString name = parser.value(option);
        // The suffix is lowercased, so "sheet.PDF" passes and "sheet" with no suffix fails. An
        // unset --key-file is skipped.
        if (parser.isSet(option) && QFileInfo(name).suffix().toLower() != QLatin1String("pdf")) {
            //: %1 is the option, --worksheet or --key-file; %2 the file's name.
            complain(tr("--%1: '%2' は .pdf のファイルではありません。")
                         .arg(option.names().constFirst(), name));
            return kUsageError;
        }
    }
    WorksheetChoices choices;
    const QString functionName = parser.value(QStringLiteral("function"));
    const auto function = functionNamed(functionName);
    if (!function) {
        complain(tr("--function: '%1' という関数はありません（sin、cos、tan のどれか）。")
                     .arg(functionName));
        return kUsageError;
    }
    choices.function = *function;
    const QString sheet = parser.value(m_sheet);
    // Any name other than the three is rejected. "figures" leaves choices.sheet as
    // WorksheetChoices set it.
    if (sheet == QLatin1String("table")) {
        choices.sheet = Worksheet::Sheet::Table;
    } else if (sheet == QLatin1String("graph")) {
        choices.sheet = Worksheet::Sheet::Graph;
    } else if (sheet != QLatin1String("figures")) {
        complain(tr("--sheet: '%1' という種類はありません（figures、table か graph）。").arg(sheet));
        return kUsageError;
    }
    // Graph paper is drawn for its wave and takes no angles; the other sheets take no wave.
    const bool graph = choices.sheet == Worksheet::Sheet::Graph;
    if (graph) {
        // The graph sheet refuses angles and the figure aids that only the figures draw. The wave
        // options are then read into a GraphOptions, and only its wave is kept.
        for (const QCommandLineOption &option : {m_angles, m_labels, m_triangle, m_signs}) {
            if (parser.isSet(option)) {
                complain(tr("--%1 は --sheet graph では使えません。")
                             .arg(option.names().constFirst()));
                return kUsageError;
            }
        }
        GraphOptions graphOptions;
        if (QString message;
            !WaveOptions::read(parser, true, choices.function, &graphOptions, &message)) {
            complain(message);
            return kUsageError;
        }
        choices.wave = graphOptions.wave;
    } else {
        // For table and figures sheets, any wave option given is a usage error.
        for (const QCommandLineOption &option : WaveOptions::options()) {
            if (parser.isSet(option)) {
                complain(tr("--%1 は --sheet graph と一緒にだけ使えます。")
                             .arg(option.names().constFirst()));
                return kUsageError;
            }
        }
    }
    // Only non-graph sheets need --angles. A graph sheet stores the empty value of the unset
    // option.
    if (!graph && !parser.isSet(m_angles)) {
        complain(tr("--worksheet: --angles <list> がありません。"));
        return kUsageError;
    }
    choices.angles = parser.value(m_angles);
    QString complaint;
    // A graph sheet gets an empty item list, so write always receives items. Other sheets parse
    // the angle list, and complaint says why on failure.
    const auto items = graph ? std::optional<QList<Worksheet::Item>>(QList<Worksheet::Item>{})
                             : WorksheetChoices::readAngles(choices.angles, &complaint);
    if (!items) {
        complain(QStringLiteral("--angles: ") + complaint);
        return kUsageError;
    }
    // One place for the key at most.
    const QCommandLineOption keys[] = {m_answers, m_withKey, m_keyFile};
    // The pairs checked are (answers, with-key), (answers, key-file) and (with-key, key-file). The
    // first pair with both options set is named.
    for (size_t i = 0; i < std::size(keys); ++i) {
        for (size_t j = i + 1; j < std::size(keys); ++j) {
            if (parser.isSet(keys[i]) && parser.isSet(keys[j])) {
                complain(tr("--%1 と --%2 は一緒には使えません。")
                             .arg(keys[i].names().constFirst(), keys[j].names().constFirst()));
                return kUsageError;
            }
        }
    }
    // Absolute paths are compared, so "a.pdf" and "./a.pdf" in the same folder collide.
    // QFileInfo::absoluteFilePath does not follow symbolic links.
    if (parser.isSet(m_keyFile)
        && QFileInfo(keyFile).absoluteFilePath() == QFileInfo(fileName).absoluteFilePath()) {
        complain(tr("--key-file: '%1' は --worksheet と同じファイルです。").arg(keyFile));
        return kUsageError;
    }
    // A bad line width is reported here, before the --radians check below.
    const std::optional<FigureInk> ink = this->ink(parser, &complaint);
    if (!ink) {
        complain(complaint);
        return kUsageError;
    }
    choices.mono = ink->mono;
    choices.lineWidth = ink->weight;
    choices.title = parser.value(m_title);
    // After the pair check at most one of these is set, so the order of the chain only maps that
    // one to its Key.
    choices.key = parser.isSet(m_answers)   ? WorksheetChoices::Key::Only
                  : parser.isSet(m_withKey) ? WorksheetChoices::Key::After
                  : parser.isSet(m_keyFile) ? WorksheetChoices::Key::File
                                            : WorksheetChoices::Key::None;
    choices.labels = parser.isSet(m_labels);
    choices.radians = parser.isSet(m_radians);
    // --radians adds a row to the table of values, so any other sheet rejects it.
    if (choices.radians && choices.sheet != Worksheet::Sheet::Table) {
        complain(tr("--radians は --sheet table と一緒にだけ使えます。"));
        return kUsageError;
    }
    choices.aids = aids(parser);

    for (const QCommandLineOption &option : {m_worksheet, m_keyFile}) {
        const QFileInfo target(parser.value(option));
        // A target that exists but is not a regular file, such as a folder, is a write error
        // rather than a usage error. A missing target passes.
        if (parser.isSet(option) && target.exists() && !target.isFile()) {
            //: %1 is the option, --worksheet or --key-file; %2 the file's name.
            complain(tr("--%1: '%2' はすでにあり、通常のファイルではありません。")
                         .arg(option.names().constFirst(), parser.value(option)));
            return kWriteError;
        }
    }
    // startDrawing runs only once every option is accepted, just before anything is written.
    startDrawing();
    QString failed;
    QString reason;
    // The sheet and its key's file both, or neither.
    if (!choices.write(*items, fileName, keyFile, &failed, &reason)) {
        //: %1 is the file's name, %2 the system's reason.
        complain(tr("'%1' に書き込めません: %2").arg(failed, reason));
        return kWriteError;
    }
    return 0;
}
