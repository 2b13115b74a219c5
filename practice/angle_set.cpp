#include "angle_set.h"

#include "trig/radian_text.h"

namespace AngleSets {

namespace {

QList<qint16> stepped(int from, int to, int step)
{
    QList<qint16> result;
    for (int angle = from; angle <= to; angle += step)
        result.append(qint16(angle));
    return result;
}

QList<qint16> special(int to)
{
    QList<qint16> result;
    for (int angle = 0; angle <= to; angle += 15) {
        if (angle % 30 == 0 || angle % 45 == 0)
            result.append(qint16(angle));
    }
    return result;
}

} // namespace

QList<qint16> angles(AngleSet set)
{
    switch (set) {
    case AngleSet::MathOne: return special(180);
    case AngleSet::Special:
    case AngleSet::Radians: return special(345);
    case AngleSet::Fifteen: return stepped(0, 345, 15);
    case AngleSet::FifteenWide: return stepped(-360, 720, 15);
    case AngleSet::Whole: return stepped(0, 359, 1);
    }
    return {};
}

QStringView word(AngleSet set)
{
    switch (set) {
    case AngleSet::MathOne: return u"mathOne";
    case AngleSet::Special: return u"special";
    case AngleSet::Fifteen: return u"fifteen";
    case AngleSet::FifteenWide: return u"fifteenWide";
    case AngleSet::Radians: return u"radians";
    case AngleSet::Whole: return u"whole";
    }
    return {};
}

std::optional<AngleSet> named(QStringView text)
{
    for (const AngleSet set : kAll) {
        if (text == word(set))
            return set;
    }
    return std::nullopt;
}

QString words(const QString &separator)
{
    QStringList list;
    for (const AngleSet set : kAll)
        list << word(set).toString();
    return list.join(separator);
}

QString caption(AngleSet set)
{
    switch (set) {
    //: The angles of practice: the high-school course 数学I's, multiples of 30° and 45° from
    //: 0° to 180°.
    case AngleSet::MathOne: return QCoreApplication::translate("AngleSets", "数学I 0°〜180°");
    //: The angles of practice: the multiples of 30° and 45° in one turn.
    case AngleSet::Special: return QCoreApplication::translate("AngleSets", "一周 30°・45°");
    //: The angles of practice: the multiples of 15° in one turn.
    case AngleSet::Fifteen: return QCoreApplication::translate("AngleSets", "一周 15°ごと");
    //: The angles of practice: the multiples of 15° from −360° to 720°.
    case AngleSet::FifteenWide:
        return QCoreApplication::translate("AngleSets", "−360°〜720° 15°ごと");
    //: The angles of practice: the multiples of 30° and 45° in one turn, asked in radians.
    case AngleSet::Radians: return QCoreApplication::translate("AngleSets", "ラジアン");
    //: The angles of practice: every whole degree in one turn.
    case AngleSet::Whole: return QCoreApplication::translate("AngleSets", "一周 1°ごと");
    }
    return QString();
}

QString theta(AngleSet set, qint16 angle)
{
    if (set == AngleSet::Radians)
        return RadianText::fraction(angle);
    return QStringLiteral("%1°").arg(angle);
}

} // namespace AngleSets
