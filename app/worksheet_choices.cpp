#include "worksheet_choices.h"

#include "lesson/lesson.h"
#include "paper/figure.h"
#include "trig/angle_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QList<WorksheetChoices::Preset> WorksheetChoices::presets()
{
    return {
        //: A preset of angles: the special angles from 0° to 180° of the first-year course.
        {tr("数学I：0°〜180° の特別な角"), QStringLiteral("0,30,45,60,90,120,135,150,180")},
        //: A preset of angles: the special angles of one whole turn.
        {tr("一周の特別な角"),
         QStringLiteral("0,30,45,60,90,120,135,150,180,210,225,240,270,300,315,330")},
        //: A preset of angles: every multiple of 15° in one turn.
        {tr("15° ごと"),
         QStringLiteral("0,15,30,45,60,75,90,105,120,135,150,165,180,195,210,225,240,255,270,"
                        "285,300,315,330,345")},
        //: A preset of angles: the special angles from 0 to π, written in radians.
        {tr("ラジアン：0〜π"), QStringLiteral("0,π/6,π/4,π/3,π/2,2π/3,3π/4,5π/6,π")},
    };
}

std::optional<QList<Worksheet::Item>> WorksheetChoices::readAngles(const QString &list,
                                                                   QString *complaint)
{
    static const QRegularExpression separator(QStringLiteral("[,，、]"));
    QList<Worksheet::Item> items;
    for (const QString &item : list.split(separator)) {
        // Each item as --angle reads its angle; the sheet heads its figure with the angle
        // taken, so a heading and its key always name the same angle.
        const AngleText::Angle angle = AngleText::read(item, AngleText::Reading::Whole);
        switch (angle.problem) {
        case AngleText::Problem::None:
            items.push_back({angle.degrees, angle.namedInRadians()});
            continue;
        case AngleText::Problem::NotAnAngle:
            *complaint = tr("'%1' は整数の度数でも、π/6 のような π の倍数でもありません。").arg(item);
            return std::nullopt;
        case AngleText::Problem::OutOfRange:
            *complaint = tr("%1 は範囲外です（%2 から %3 まで）。")
                             .arg(item)
                             .arg(Lesson::kMinAngle)
                             .arg(Lesson::kMaxAngle);
            return std::nullopt;
        }
    }
    return items;
}

Worksheet::Options WorksheetChoices::options() const
{
    Worksheet::Options options;
    options.sheet = sheet;
    options.radians = radians;
    options.title = title;
    options.function = function;
    options.wave = wave;
    options.answers = key == Key::Only;
    options.keyAfter = key == Key::After;
    options.labels = labels;
    options.aids = aids;
    options.ink.mono = mono;
    options.ink.weight = lineWidth;
    return options;
}

Worksheet::Options WorksheetChoices::keyFileOptions() const
{
    Worksheet::Options options = this->options();
    options.answers = true;
    options.keyAfter = false;
    options.title = Worksheet::keyTitle(title.isEmpty() ? Worksheet::defaultTitle(sheet) : title);
    return options;
}

QString WorksheetChoices::keyFileName(const QString &sheetFile)
{
    const QFileInfo sheet(sheetFile);
    return QDir(sheet.path()).filePath(Worksheet::keyTitle(sheet.completeBaseName())
                                       + QStringLiteral(".pdf"));
}

bool WorksheetChoices::write(const QList<Worksheet::Item> &items, const QString &fileName,
                             const QString &keyFile, QString *failedFile, QString *reason) const
{
    QList<Figure::Output> files{{fileName, Worksheet(options(), items).toPdf(reason)}};
    if (key == Key::File)
        files.push_back({keyFile, Worksheet(keyFileOptions(), items).toPdf(reason)});
    // Without the output module nothing is written, not even an empty file.
    for (const Figure::Output &file : std::as_const(files)) {
        if (file.data.isEmpty()) {
            *failedFile = file.fileName;
            return false;
        }
    }
    return Figure::writeWhole(files, failedFile, reason);
}
