#include "teacher_settings.h"

#include "platform/ini_text.h"
#include "platform/settings_files.h"

#include <QDir>
#include <QStringDecoder>

#include <optional>

namespace {

using Reading = TeacherSettings::Reading;

constexpr const char *kKnownKeys[] = {TeacherSettings::kDigestKey, TeacherSettings::kAnglesKey,
                                      TeacherSettings::kShowAnswersKey};

// A file read and understood as QSettings reads it, or what is wrong with it.
struct Parsed {
    std::optional<IniText> ini;
    QString problem;
};

Parsed parse(const QString &file)
{
    const SettingsFiles::Contents found = SettingsFiles::read(file);
    if (found.state == SettingsFiles::Contents::State::Absent)
        return {};
    if (found.state == SettingsFiles::Contents::State::Unreadable)
        return {std::nullopt, found.why};
    if (found.bytes.contains('\0'))
        return {std::nullopt, TeacherSettings::tr("テキストではありません")};
    // Decoded only to learn whether it is UTF-8.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(found.bytes);
    if (decoder.hasError())
        return {std::nullopt, TeacherSettings::tr("UTF-8 のテキストではありません")};
    IniText ini(found.bytes);
    if (!ini.fault().isEmpty())
        //: %1 is what is wrong with a line of a settings file, %2 that line as written.
        return {std::nullopt, TeacherSettings::tr("%1（「%2」）").arg(ini.fault(), ini.faultText())};
    return {std::move(ini), QString()};
}

bool isComment(const QString &key)
{
    return key.section(QLatin1Char('/'), -1).startsWith(QLatin1Char('#'));
}

bool isKnown(const QString &key)
{
    for (const char *known : kKnownKeys) {
        if (key == QLatin1String(known))
            return true;
    }
    return isComment(key);
}

// The key with its case dropped and empty parts of its path left out: a key that matches the
// digest's only this way ("Readout/PasswordSha256", "readout//passwordSha256") is one QSettings
// would not read, but one the writer meant as the digest.
QString looseKey(const QString &key)
{
    return key.toLower().split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// What one understood file says of a key: Unset when it does not hold it.
Reading lookUp(const QString &file, const IniText &ini, const QString &key)
{
    const QString wantedLoose = looseKey(key);
    const bool spellingCounts = key == QLatin1String(TeacherSettings::kDigestKey);
    Reading reading;
    const auto wrong = [&](const QString &problem) {
        return Reading{Reading::State::Wrong, file, QString(), problem};
    };
    for (const IniText::Entry &entry : ini.entries()) {
        if (entry.key != key) {
            if (spellingCounts && looseKey(entry.key) == wantedLoose)
                //: %1 is a line's number, %2 the key as that line writes it.
                return wrong(TeacherSettings::tr("%1 行目ではキーが %2 と書かれています")
                                 .arg(QString::number(entry.line), entry.key));
            continue;
        }
        if (reading.state == Reading::State::Found)
            return wrong(TeacherSettings::tr("キーが二度以上設定されています"));
        const std::optional<QString> text = IniText::text(entry.value);
        if (!text)
            return wrong(TeacherSettings::tr("値がテキストではありません"));
        reading = {Reading::State::Found, file, *text, QString()};
    }
    return reading;
}

// What is wrong with a system-wide file as the teacher's word, or nothing.
QString teachersProblem(const QString &file)
{
    const Parsed parsed = parse(file);
    if (!parsed.problem.isEmpty())
        return parsed.problem;
    if (!parsed.ini)
        return QString();
    for (const IniText::Entry &entry : parsed.ini->entries()) {
        if (!isKnown(entry.key))
            //: %1 is a line's number, %2 a key of a settings file as Qt reads it
            //: (section/key).
            return TeacherSettings::tr("%1 行目の %2 はこのプログラムの知らないキーです")
                .arg(QString::number(entry.line), entry.key);
    }
    return QString();
}

} // namespace

TeacherSettings::TeacherSettings()
    : TeacherSettings(SettingsFiles::systemFiles(), SettingsFiles::userFiles())
{
}

TeacherSettings::TeacherSettings(QStringList systemFiles, QStringList userFiles,
                                 std::FILE *errors)
    : m_systemFiles(std::move(systemFiles))
    , m_userFiles(std::move(userFiles))
    , m_errors(errors)
{
}

TeacherSettings::Reading TeacherSettings::read(const char *name) const
{
    // Every system-wide file is the teacher's, one behind another: a slip in any of them
    // closes everything, wherever the key is.
    for (const QString &file : m_systemFiles) {
        const QString problem = teachersProblem(file);
        if (problem.isEmpty())
            continue;
        //: %1 is a system-wide settings file, %2 what is wrong with it (its line and word).
        tell(tr("amberlin: %1: %2。先生の設定が直されるか取り除かれるまで、どのパスワードでも"
                "値は表示できず、練習の答えも出ません")
                 .arg(QDir::toNativeSeparators(file), problem)
             + QLatin1Char('\n'));
        return {Reading::State::Closed, file, QString(), problem};
    }
    const QString key = QLatin1String(name);
    for (const QStringList *files : {&m_systemFiles, &m_userFiles}) {
        for (const QString &file : *files) {
            const Parsed parsed = parse(file);
            // A file that cannot be read might hold the key: nothing after it decides.
            if (!parsed.problem.isEmpty())
                return {Reading::State::Wrong, file, QString(), parsed.problem};
            if (!parsed.ini)
                continue;
            Reading reading = lookUp(file, *parsed.ini, key);
            reading.system = files == &m_systemFiles;
            if (reading.state != Reading::State::Unset)
                return reading;
        }
    }
    return {};
}

void TeacherSettings::tell(const QString &line) const
{
    // Standard error is the program's one stream: what has been told on it is remembered
    // with it, so that the lock and practice do not each tell a teacher's slip.
    static QStringList toldOnStandardError;
    QStringList &told = m_errors == stderr ? toldOnStandardError : m_told;
    if (told.contains(line) || !m_errors)
        return;
    told.append(line);
    std::fputs(line.toLocal8Bit().constData(), m_errors);
    std::fflush(m_errors);
}
