#pragma once

#include <QByteArray>
#include <QString>

// Checks a typed password against the SHA-256 digest kept in the user's settings file of
// the program; without that setting the program's own password holds. The password itself
// is never kept in the clear.
class PasswordLock
{
public:
    static constexpr const char *kOrganisation = "Amberlin";
    static constexpr const char *kApplication = "amberlin";
    static constexpr const char *kDigestKey = "readout/passwordSha256";

    // Exact comparison: no trimming, case-sensitive.
    bool accepts(const QString &typed) const;

private:
    static QByteArray expectedDigest();
};
