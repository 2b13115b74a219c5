#include "worksheet_choices.h"

#include "lesson/lesson.h"
#include "trig/angle_text.h"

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
