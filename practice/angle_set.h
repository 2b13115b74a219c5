#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The angles a practice round draws its questions from, chosen on screen when a round starts
// or fixed by the teacher's settings.
enum class AngleSet {
    MathOne,     // 数学I: the multiples of 30° and 45° from 0° to 180°
    Special,     // the multiples of 30° and 45° in one turn (the default)
    Fifteen,     // the multiples of 15° in one turn
    FifteenWide, // the multiples of 15° from −360° to 720°
    Radians,     // the multiples of 30° and 45° in one turn, θ asked in radians (「2π/3」)
    Whole,       // every whole angle in one turn; the answers are decimals to four places
};

namespace AngleSets {

// Every set, in the order the choice on screen lists them.
inline constexpr AngleSet kAll[] = {AngleSet::MathOne, AngleSet::Special, AngleSet::Fifteen,
                                    AngleSet::FifteenWide, AngleSet::Radians, AngleSet::Whole};

// The angles of a set, in increasing order.
QList<qint16> angles(AngleSet set);
// The word a settings file uses for a set: mathOne, special, fifteen, fifteenWide, radians,
// whole.
QStringView word(AngleSet set);
std::optional<AngleSet> named(QStringView word);
// The words of every set, for a message: "mathOne、special、…".
QString words(const QString &separator);
// The sets whose angles all have exact values, so that answers are read as exact forms.
constexpr bool isExact(AngleSet set) { return set != AngleSet::Whole; }
// What the choice on screen calls a set: 「一周 30°・45°」.
QString caption(AngleSet set);
// θ as a question about the set writes it: 「120°」, or 「2π/3」 in radians.
QString theta(AngleSet set, qint16 angle);

} // namespace AngleSets
