/*
 * decide() reads the digest key through TeacherSettings on every call and maps the reading to a
 * Decision. An unset key gives the shipped digest. A closed or wrong file, text that is not 64 hex
 * digits, or the digest of empty text gives no digest and a problem. Otherwise it gives the file's
 * digest in lower case. accepts() calls decide() for each typed password, writes a new problem to
 * the error stream once, and only then compares the SHA-256 hex of the typed text's UTF-8 bytes.
 */
#include "password_lock.h"

#include "platform/settings_files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

namespace {

// SHA-256 of the password the program ships with.
constexpr const char *kDefaultDigest =
    "5b6addcf0ff3300785390c39551a15e027f85da5c775f656c6deeaa3a8351fcc";
constexpr int kDigestHexDigits = 64;

QByteArray emptyTextDigest()
{
    return QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256).toHex();
}

bool isHexDigest(const QString &value)
{
    if (value.size() != kDigestHexDigits)
        return false;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        // Either case passes; decide() lowers the text before it is compared.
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
    : m_settings(std::move(systemFiles), std::move(userFiles), errors)
    , m_errors(errors)
{
}

PasswordLock::Decision PasswordLock::decide() const
{
    using State = TeacherSettings::Reading::State;
    const TeacherSettings::Reading reading = m_settings.read(kDigestKey);
    switch (reading.state) {
    case State::Unset:
        return {QString(), QByteArray(kDefaultDigest), QString()};
    case State::Closed:
        return {reading.file, QByteArray(), reading.problem, true};
    case State::Wrong:
        return {reading.file, QByteArray(), reading.problem};
    case State::Found:
        break;
    }
    if (!isHexDigest(reading.text))
        return {reading.file, QByteArray(),
                QCoreApplication::translate("PasswordLock", "値が 64 桁の16進数ではありません")};
    const QByteArray digest = reading.text.toLatin1().toLower();
    // Refused as a problem, so the lock stays shut and the file is told.
    if (digest == emptyTextDigest())
        return {reading.file, QByteArray(),
                QCoreApplication::translate("PasswordLock", "値が空のパスワードのダイジェストです")};
    return {reading.file, digest, QString()};
}

bool PasswordLock::accepts(const QString &typed) const
{
    const Decision decision = decide();
    if (decision.problem.isEmpty()) {
        m_toldProblem.clear();
    } else if (decision.told) {
        // The reader has already reported a closed file, so nothing more is printed.
        return false;
    } else {
        //: %1 is the settings file, %2 the key, %3 what is wrong with it.
        const QString told = QCoreApplication::translate(
                                 "PasswordLock",
                                 "amberlin: %1: %2: %3。ファイルが直されるか取り除かれるまで、"
                                 "値は表示できません")
                                 .arg(QDir::toNativeSeparators(decision.file),
                                      QLatin1String(kDigestKey), decision.problem)
                             + QLatin1Char('\n');
        // Compared with the last message, so a problem is printed once however often a password is
        // tried; a different problem prints again, and so does the same one after a good reading
        // has cleared m_toldProblem.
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
    // Both sides are lower-case hex: toHex() writes lower case, and decide() lowered the file's
    // text.
    return digest == decision.digest;
}
