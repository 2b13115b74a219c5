#pragma once

#include "construction/figure_aids.h"
#include "platform/figure_ink.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QCommandLineParser;

// The command line's options for paper: the worksheet
//   --worksheet FILE.pdf --angles LIST [--function sin|cos|tan] [--labels]
//   [--answers | --with-key | --key-file KEY.pdf] [--title TEXT] [--sheet figures|table]
//   [--radians]
//   --worksheet FILE.pdf --sheet graph [--a A --b B --c C --d D] [--function ...] [...]
// (what 「プリント作成」 makes: WorksheetChoices is the one both fill)
// and the ink of a figure or worksheet, --mono and --line-width N, and its aids, --bold,
// --triangle and --signs. Its help is made when it is,
// so it is made after the translators are installed.
class PaperOptions
{
    Q_DECLARE_TR_FUNCTIONS(PaperOptions)

public:
    PaperOptions();

    QList<QCommandLineOption> all() const;
    // The first of these options given more than once, if any.
    std::optional<QString> givenTwice(const QCommandLineParser &parser) const;
    bool worksheetAsked(const QCommandLineParser &parser) const;
    // The first option that belongs to the worksheet alone, when there is no worksheet.
    std::optional<QString> worksheetOnlyGiven(const QCommandLineParser &parser) const;
    // The ink --mono and --line-width ask for; nothing, and the complaint, for a bad weight.
    std::optional<FigureInk> ink(const QCommandLineParser &parser, QString *complaint) const;
    // --labels, which --export takes as well as --worksheet.
    const QCommandLineOption &labelsOption() const { return m_labels; }
    // --bold, --triangle and --signs, which --export takes as well as --worksheet.
    FigureAids aids(const QCommandLineParser &parser) const;
    QList<QCommandLineOption> aidOptions() const { return {m_bold, m_triangle, m_signs}; }

    // Judges every value, then writes the worksheet whole; the exit status. Complaints go
    // through `complain`, one line each; `startDrawing` makes the application the drawing
    // needs, once every value is good.
    int runWorksheet(const QCommandLineParser &parser, void (*complain)(const QString &),
                     const std::function<void()> &startDrawing) const;

    // The weights --line-width accepts.
    static constexpr double kMinLineWidth = 0.25;
    static constexpr double kMaxLineWidth = 8;

private:
    QCommandLineOption m_worksheet;
    QCommandLineOption m_angles;
    QCommandLineOption m_answers;
    QCommandLineOption m_withKey;
    QCommandLineOption m_keyFile;
    QCommandLineOption m_sheet;
    QCommandLineOption m_radians;
    QCommandLineOption m_title;
    QCommandLineOption m_labels;
    QCommandLineOption m_mono;
    QCommandLineOption m_lineWidth;
    QCommandLineOption m_bold;
    QCommandLineOption m_triangle;
    QCommandLineOption m_signs;
};
