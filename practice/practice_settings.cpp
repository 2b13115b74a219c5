#include "practice_settings.h"

#include "platform/ini_text.h"
#include "platform/settings_files.h"

#include <QCoreApplication>
#include <QDir>

PracticeSettings::PracticeSettings()
    : PracticeSettings(SettingsFiles::systemFiles(), SettingsFiles::userFiles())
{
}

PracticeSettings::PracticeSettings(QStringList systemFiles, QStringList userFiles,
                                   std::FILE *errors)
    : m_systemFiles(std::move(systemFiles))
    , m_userFiles(std::move(userFiles))
    , m_errors(errors)
{
}

void PracticeSettings::tell(const QString &file, const QString &key, const QString &problem) const
{
    //: %1 is the settings file, %2 the key, %3 what is wrong with it.
    const QString told = QCoreApplication::translate("PracticeSettings",
                                                     "amberlin: %1: %2: %3。既定の値を使います")
                             .arg(QDir::toNativeSeparators(file), key, problem)
                         + QLatin1Char('\n');
    if (m_told.contains(told) || !m_errors)
        return;
    m_told.append(told);
    std::fputs(told.toLocal8Bit().constData(), m_errors);
    std::fflush(m_errors);
}

std::optional<PracticeSettings::Found> PracticeSettings::lookUp(const QString &key) const
{
    for (const QStringList *files : {&m_systemFiles, &m_userFiles}) {
        for (const QString &file : *files) {
            const SettingsFiles::Contents found = SettingsFiles::read(file);
            if (found.state == SettingsFiles::Contents::State::Absent)
                continue;
            // A file that cannot be read might hold the key: nothing after it decides.
            if (found.state == SettingsFiles::Contents::State::Unreadable) {
                tell(file, key, found.why);
                return std::nullopt;
            }
            const IniText ini(found.bytes);
            std::optional<QString> value;
            int times = 0;
            for (const IniText::Entry &entry : ini.entries()) {
                if (entry.key != key)
                    continue;
                ++times;
                value = IniText::text(entry.value);
            }
            if (times == 0 && ini.fault().isEmpty())
                continue;
            if (!ini.fault().isEmpty()) {
                tell(file, key, ini.fault());
                return std::nullopt;
            }
            if (times > 1) {
                tell(file, key, QCoreApplication::translate("PracticeSettings", "キーが二度以上設定されています"));
                return std::nullopt;
            }
            if (!value) {
                tell(file, key, QCoreApplication::translate("PracticeSettings", "値がテキストではありません"));
                return std::nullopt;
            }
            return Found{file, value->trimmed(), files == &m_systemFiles};
        }
    }
    return std::nullopt;
}

PracticeSettings::Values PracticeSettings::read() const
{
    Values values;
    const QString anglesKey = QLatin1String(kAnglesKey);
    if (const std::optional<Found> found = lookUp(anglesKey)) {
        if (const std::optional<AngleSet> set = AngleSets::named(found->text)) {
            values.angles = *set;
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
    if (const std::optional<Found> found = lookUp(showKey)) {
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
