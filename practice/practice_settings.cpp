/*
 * Reads the practice keys through TeacherSettings and turns them into Values. read() asks lookUp()
 * for each key in turn; lookUp() reports a wrong reading through tell() and hands back trimmed
 * text only when a file decides the key. read() then parses that text, keeping the default from
 * Values and telling the file when the text names no angle set or no truth value.
 */
#include "practice_settings.h"

#include "platform/settings_files.h"

#include <QCoreApplication>
#include <QDir>

PracticeSettings::PracticeSettings()
    : PracticeSettings(SettingsFiles::systemFiles(), SettingsFiles::userFiles())
{
}

PracticeSettings::PracticeSettings(QStringList systemFiles, QStringList userFiles,
                                   std::FILE *errors)
    : m_settings(std::move(systemFiles), std::move(userFiles), errors)
{
}

void PracticeSettings::tell(const QString &file, const QString &key, const QString &problem) const
{
    //: %1 is the settings file, %2 the key, %3 what is wrong with it.
    m_settings.tell(QCoreApplication::translate("PracticeSettings",
                                                "amberlin: %1: %2: %3。既定の値を使います")
                        .arg(QDir::toNativeSeparators(file), key, problem)
                    + QLatin1Char('\n'));
}

std::optional<PracticeSettings::Found> PracticeSettings::lookUp(const char *key) const
{
    using State = TeacherSettings::Reading::State;
    const TeacherSettings::Reading reading = m_settings.read(key);
    // Only a Wrong reading is told here; a Closed reading also yields nothing but prints no
    // message from this class, and Unset simply means the key is absent.
    if (reading.state == State::Wrong)
        tell(reading.file, QLatin1String(key), reading.problem);
    if (reading.state != State::Found)
        return std::nullopt;
    // Trimmed, so blanks around the value never reach the parsers in read().
    return Found{reading.file, reading.text.trimmed(), reading.system};
}

PracticeSettings::Values PracticeSettings::read() const
{
    Values values;
    const QString anglesKey = QLatin1String(kAnglesKey);
    if (const std::optional<Found> found = lookUp(kAnglesKey)) {
        if (const std::optional<AngleSet> set = AngleSets::named(found->text)) {
            values.angles = *set;
            // Fixed only when the set is valid and came from a system-wide file; a bad system-wide
            // value leaves the default, unfixed.
            values.anglesFixed = found->system;
        }
        else
            tell(found->file, anglesKey,
                 QCoreApplication::translate(
                     "PracticeSettings",
                     "「%1」は %2 のどれでもありません")
                     .arg(found->text,
                          //: Between the words of the sets of angles, in a message.
                          AngleSets::words(QCoreApplication::translate("PracticeSettings",
                                                                       "、"))));
    }
    const QString showKey = QLatin1String(kShowAnswersKey);
    if (const std::optional<Found> found = lookUp(kShowAnswersKey)) {
        // Case is folded: "TRUE" and "1" give true, "False" and "0" keep false silently, and
        // anything else, such as "yes", is told and keeps false.
        const QString word = found->text.toLower();
        if (word == u"true" || word == u"1")
            values.showAnswers = true;
        else if (word != u"false" && word != u"0")
            tell(found->file, showKey,
                 QCoreApplication::translate("PracticeSettings",
                                             "「%1」は true でも false でもありません")
                     .arg(found->text));
    }
    return values;
}
