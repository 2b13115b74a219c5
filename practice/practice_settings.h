#pragma once

#include "platform/teacher_settings.h"
#include "practice/angle_set.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// The teacher's settings for practice, read by the same reader as the password
// (TeacherSettings): a key in the system-wide settings decides, and the user's files are then
// not read for it; otherwise the user's settings; otherwise the default. A system-wide file
// the reader cannot take at its word keeps both defaults, and the reader tells it.
//
//   [practice]
//   angles=special        ; or mathOne, fifteen, fifteenWide, radians, whole
//   showAnswers=false     ; true: a missed answer shows while the values are locked
//
// A set of angles in the system-wide settings is fixed: the choice on screen shows it and
// offers no other. Elsewhere it is only where the choice starts, until the user chooses.
//
// A file that holds a key but cannot be read or understood, a key given twice or a value not
// in the list keeps the safe default for that key (the special angles; answers hidden while
// locked), and is told once on standard error. The files are read afresh at each round.
class PracticeSettings
{
public:
    static constexpr const char *kAnglesKey = TeacherSettings::kAnglesKey;
    static constexpr const char *kShowAnswersKey = TeacherSettings::kShowAnswersKey;

    struct Values {
        AngleSet angles = AngleSet::Special;
        // Set by the system-wide settings: not to be chosen on screen.
        bool anglesFixed = false;
        bool showAnswers = false;
    };

    // The session's files (SettingsFiles).
    PracticeSettings();
    PracticeSettings(QStringList systemFiles, QStringList userFiles, std::FILE *errors = stderr);

    Values read() const;

private:
    struct Found {
        QString file;
        QString text;
        bool system = false;
    };
    // The text of a key from the file that decides it, or nothing; a problem is told and
    // yields nothing too, so that no file after it decides.
    std::optional<Found> lookUp(const char *key) const;
    void tell(const QString &file, const QString &key, const QString &problem) const;

    TeacherSettings m_settings;
};
