#include "password_lock.h"

#include "platform/ini_text.h"
#include "platform/settings_files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStringDecoder>

namespace {

// SHA-256 of the password the program ships with.
constexpr const char *kDefaultDigest =
    "5b6addcf0ff3300785390c39551a15e027f85da5c775f656c6deeaa3a8351fcc";
constexpr int kDigestHexDigits = 64;

QByteArray emptyTextDigest()
{
    return QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256).toHex();
}

// What one file says about the digest. Found: the key's text in value. Broken: the file cannot
// be understood, so it may hold the key in a form not recognised.
struct IniLookup {
    enum class State { NoKey, Found, Broken };
    State state = State::NoKey;
    QString value;
    QString why;
};

// The key with its case dropped and empty parts of its path left out: a key that matches the
// wanted one only this way ("Readout/PasswordSha256", "readout//passwordSha256") is one QSettings
// would not read, but one the writer meant as the digest.
QString looseKey(const QString &key)
{
    return key.toLower().split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// Reads the file as QSettings reads it (IniText), and is stricter where that is safer: a fault
// QSettings would step over, the key twice, or a spelling of it QSettings would not take as the
// key, all leave the file broken rather than silent.
IniLookup findKey(const QByteArray &bytes, const QString &wantedKey)
{
    IniLookup result;
    const auto broken = [&result](const QString &why) {
        result.state = IniLookup::State::Broken;
        result.why = why;
        return result;
    };
    if (bytes.contains('\0'))
        return broken(QCoreApplication::translate("PasswordLock", "テキストではありません"));
    // Decoded only to learn whether it is UTF-8.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
    if (decoder.hasError())
        return broken(QCoreApplication::translate("PasswordLock", "UTF-8 のテキストではありません"));
    const IniText ini(bytes);
    if (!ini.fault().isEmpty())
        return broken(ini.fault());
    const QString wantedLoose = looseKey(wantedKey);
    for (const IniText::Entry &entry : ini.entries()) {
        if (entry.key != wantedKey) {
            if (looseKey(entry.key) == wantedLoose)
                //: %1 is a line's number, %2 the key as that line writes it.
                return broken(QCoreApplication::translate("PasswordLock",
                                                          "%1 行目ではキーが %2 と書かれています")
                                  .arg(QString::number(entry.line), entry.key));
            continue;
        }
        if (result.state == IniLookup::State::Found)
            return broken(QCoreApplication::translate("PasswordLock", "キーが二度以上設定されています"));
        result.state = IniLookup::State::Found;
        // A list or a typed value is no digest: left empty, it is refused as one below.
        result.value = IniText::text(entry.value).value_or(QString());
    }
    return result;
}

bool isHexDigest(const QString &value)
{
    if (value.size() != kDigestHexDigits)
        return false;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

} // namespace

QStringList PasswordLock::sessionSystemFiles()
{
    return SettingsFiles::systemFiles();
}

QStringList PasswordLock::sessionUserFiles()
{
    return SettingsFiles::userFiles();
}

PasswordLock::PasswordLock()
    : PasswordLock(sessionSystemFiles(), sessionUserFiles())
{
}

PasswordLock::PasswordLock(QStringList systemFiles, QStringList userFiles, std::FILE *errors)
    : m_systemFiles(std::move(systemFiles))
    , m_userFiles(std::move(userFiles))
    , m_errors(errors)
{
}

PasswordLock::Decision PasswordLock::decide() const
{
    const QString key = QLatin1String(kDigestKey);
    for (const QStringList *files : {&m_systemFiles, &m_userFiles}) {
        for (const QString &file : *files) {
            const SettingsFiles::Contents found = SettingsFiles::read(file);
            if (found.state == SettingsFiles::Contents::State::Absent)
                continue;
            if (found.state == SettingsFiles::Contents::State::Unreadable)
                return {file, QByteArray(), found.why};
            const IniLookup lookup = findKey(found.bytes, key);
            if (lookup.state == IniLookup::State::NoKey)
                continue;
            if (lookup.state == IniLookup::State::Broken)
                return {file, QByteArray(), lookup.why};
            if (!isHexDigest(lookup.value))
                return {file, QByteArray(),
                        QCoreApplication::translate("PasswordLock", "値が 64 桁の16進数ではありません")};
            const QByteArray digest = lookup.value.toLatin1().toLower();
            if (digest == emptyTextDigest())
                return {file, QByteArray(),
                        QCoreApplication::translate("PasswordLock",
                                                    "値が空のパスワードのダイジェストです")};
            return {file, digest, QString()};
        }
    }
    return {QString(), QByteArray(kDefaultDigest), QString()};
}

bool PasswordLock::accepts(const QString &typed) const
{
    const Decision decision = decide();
    if (decision.problem.isEmpty()) {
        m_toldProblem.clear();
    } else {
        //: %1 is the settings file, %2 the key, %3 what is wrong with it.
        const QString told = QCoreApplication::translate(
                                 "PasswordLock",
                                 "amberlin: %1: %2: %3。ファイルが直されるか取り除かれるまで、"
                                 "値は表示できません")
                                 .arg(QDir::toNativeSeparators(decision.file),
                                      QLatin1String(kDigestKey), decision.problem)
                             + QLatin1Char('\n');
        if (told != m_toldProblem && m_errors) {
            std::fputs(told.toLocal8Bit().constData(), m_errors);
            std::fflush(m_errors);
        }
        m_toldProblem = told;
        return false;
    }
    if (typed.isEmpty())
        return false;
    const QByteArray digest =
        QCryptographicHash::hash(typed.toUtf8(), QCryptographicHash::Sha256).toHex();
    return digest == decision.digest;
}
