#include "settings_files.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString tooLarge()
{
    return QStringLiteral("is larger than %1 bytes").arg(SettingsFiles::kMaxFileBytes);
}

// The program's own file in a settings folder, then the organisation's file, which QSettings
// reads as a fallback.
QStringList filesIn(const QString &folder)
{
    const QString org = QLatin1String(SettingsFiles::kOrganisation);
    return {QDir::cleanPath(folder + QLatin1Char('/') + org + QLatin1Char('/')
                            + QLatin1String(SettingsFiles::kApplication) + QStringLiteral(".ini")),
            QDir::cleanPath(folder + QLatin1Char('/') + org + QStringLiteral(".ini"))};
}

} // namespace

QStringList SettingsFiles::systemFiles()
{
    QStringList folders;
    for (const QString &folder :
         qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << QDir::cleanPath(folder);
    }
    // Qt's own system settings folder (/etc/xdg on Debian) is read even in a session whose
    // XDG_CONFIG_DIRS leaves it out.
    const QString qtFolder = QDir::cleanPath(QLibraryInfo::path(QLibraryInfo::SettingsPath));
    if (!folders.contains(qtFolder))
        folders << qtFolder;
    QStringList files;
    for (const QString &folder : std::as_const(folders))
        files << filesIn(folder);
    return files;
}

QStringList SettingsFiles::userFiles()
{
    // The folder QSettings uses for the user: XDG_CONFIG_HOME, else ~/.config.
    return filesIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString SettingsFiles::placementFile()
{
    // Qt 6.4 has no standard location for state, so the XDG rule is followed here: an
    // absolute XDG_STATE_HOME, else ~/.local/state.
    QString folder = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(kOrganisation)
                           + QStringLiteral("/window.ini"));
}

QString SettingsFiles::choicesFile()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QLatin1Char('/') + QLatin1String(kOrganisation)
                           + QStringLiteral("/choices.ini"));
}

SettingsFiles::Contents SettingsFiles::read(const QString &path)
{
    Contents result;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR: a plain file stands where a folder of the path should be, so no settings
        // file can be there.
        if (errno == ENOENT || errno == ENOTDIR)
            return result;
        result.state = Contents::State::Unreadable;
        result.why = QStringLiteral("cannot be opened (%1)").arg(errnoText(errno));
        return result;
    }
    result.state = Contents::State::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.why = QStringLiteral("cannot be examined (%1)").arg(errnoText(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result.why = QStringLiteral("is not a regular file");
    } else if (info.st_size > kMaxFileBytes) {
        result.why = tooLarge();
    } else {
        // One byte more than allowed tells a file that grew after the look at its size.
        QByteArray bytes(kMaxFileBytes + 1, Qt::Uninitialized);
        qsizetype filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.why = QStringLiteral("cannot be read (%1)").arg(errnoText(errno));
                break;
            }
            if (got == 0)
                break;
            filled += got;
        }
        if (result.why.isEmpty() && filled > kMaxFileBytes) {
            result.why = tooLarge();
        } else if (result.why.isEmpty()) {
            bytes.truncate(filled);
            result.state = Contents::State::Read;
            result.bytes = bytes;
        }
    }
    ::close(fd);
    return result;
}
