#include "password_lock.h"

#include <QCryptographicHash>
#include <QSettings>

namespace {

// SHA-256 of the password the program ships with.
constexpr const char *kDefaultDigest =
    "5b6addcf0ff3300785390c39551a15e027f85da5c775f656c6deeaa3a8351fcc";

} // namespace

QByteArray PasswordLock::expectedDigest()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganisation,
                             kApplication);
    const QString digest = settings.value(kDigestKey, QString::fromLatin1(kDefaultDigest))
                               .toString()
                               .trimmed()
                               .toLower();
    return digest.toLatin1();
}

bool PasswordLock::accepts(const QString &typed) const
{
    const QByteArray digest =
        QCryptographicHash::hash(typed.toUtf8(), QCryptographicHash::Sha256).toHex();
    return digest == expectedDigest();
}
