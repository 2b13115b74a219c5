#pragma once

#include "platform/settings_files.h"
#include "platform/teacher_settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

// Checks a typed password against a SHA-256 digest kept in a settings file; the password
// itself is never kept in the clear. The lock keeps students from seeing the values before
// they have worked them out: it is a classroom screen, not a boundary against someone who
// controls their own session.
//
// Which digest holds is read by TeacherSettings, the one reader of the teacher's settings:
// - a digest in the system-wide settings (for a school's administrator) alone decides, and
//   every file of the user is then ignored; a system-wide file with anything in it the program
//   does not know or cannot read opens nothing at all;
// - otherwise a digest in the user's settings (for a teacher at home);
// - otherwise the password the program ships with.
// The files are read as QSettings reads them (IniText): "[general]" in any case, %-escapes, a
// ';' comment after the value and the rest. A settings file that may hold the digest but cannot
// be read or understood, a spelling of the key that QSettings would take as another key
// ("[Readout]", "readout//passwordSha256"), the key given twice, or a digest that is not 64
// hexadecimal digits, opens nothing: the lock stays shut and says once on standard error
// which file is wrong. Only a missing file, or a file without the key, means the program's
// own password. The empty password never opens the lock.
class PasswordLock
{
public:
    static constexpr const char *kOrganisation = SettingsFiles::kOrganisation;
    static constexpr const char *kApplication = SettingsFiles::kApplication;
    static constexpr const char *kDigestKey = TeacherSettings::kDigestKey;

    // What decides the lock: the file holding the digest (empty for the program's own
    // password) and the digest in lower-case hex; or, when nothing may open the lock, the
    // file and what is wrong with it, and whether the reader has told it already (a
    // system-wide file the program cannot take at its word).
    struct Decision {
        QString file;
        QByteArray digest;
        QString problem;
        bool told = false;
    };

    // The settings files of this session, the one read first first (SettingsFiles).
    static QStringList sessionSystemFiles();
    static QStringList sessionUserFiles();

    PasswordLock();
    PasswordLock(QStringList systemFiles, QStringList userFiles, std::FILE *errors = stderr);

    // Exact comparison: no trimming, case-sensitive.
    bool accepts(const QString &typed) const;

    // Reads the files afresh: a teacher's change holds without a restart.
    Decision decide() const;

private:
    TeacherSettings m_settings;
    std::FILE *m_errors = stderr;
    // The last problem told, so that each is told once.
    mutable QString m_toldProblem;
};
