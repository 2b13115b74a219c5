#include "angle_set.h"

namespace AngleSets {

namespace {

constexpr AngleSet kSets[] = {AngleSet::Special, AngleSet::Fifteen, AngleSet::FifteenWide,
                              AngleSet::Whole};

QList<qint16> stepped(int from, int to, int step)
{
    QList<qint16> result;
    for (int angle = from; angle <= to; angle += step)
        result.append(qint16(angle));
    return result;
}

} // namespace

QList<qint16> angles(AngleSet set)
{
    switch (set) {
    case AngleSet::Special: {
        QList<qint16> result;
        for (int angle = 0; angle < 360; angle += 15) {
            if (angle % 30 == 0 || angle % 45 == 0)
                result.append(qint16(angle));
        }
        return result;
    }
    case AngleSet::Fifteen: return stepped(0, 345, 15);
    case AngleSet::FifteenWide: return stepped(-360, 720, 15);
    case AngleSet::Whole: return stepped(0, 359, 1);
    }
    return {};
}

QStringView word(AngleSet set)
{
    switch (set) {
    case AngleSet::Special: return u"special";
    case AngleSet::Fifteen: return u"fifteen";
    case AngleSet::FifteenWide: return u"fifteenWide";
    case AngleSet::Whole: return u"whole";
    }
    return {};
}

std::optional<AngleSet> named(QStringView text)
{
    for (const AngleSet set : kSets) {
        if (text == word(set))
            return set;
    }
    return std::nullopt;
}

} // namespace AngleSets
