#pragma once

#include <QList>
#include <QStringView>

#include <optional>

// The angles a practice round draws its questions from, as the teacher sets them.
enum class AngleSet {
    Special,     // the multiples of 30° and 45° in one turn (the default)
    Fifteen,     // the multiples of 15° in one turn
    FifteenWide, // the multiples of 15° from −360° to 720°
    Whole,       // every whole angle in one turn; the answers are decimals to four places
};

namespace AngleSets {

// The angles of a set, in increasing order.
QList<qint16> angles(AngleSet set);
// The word a settings file uses for a set: special, fifteen, fifteenWide, whole.
QStringView word(AngleSet set);
std::optional<AngleSet> named(QStringView word);
// The sets whose angles all have exact values, so that answers are read as exact forms.
constexpr bool isExact(AngleSet set) { return set != AngleSet::Whole; }

} // namespace AngleSets
