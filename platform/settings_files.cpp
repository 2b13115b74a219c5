#include "settings_files.h"

#include <QCoreApplication>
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

// The system's reason, taken before the translation is looked up: that may change errno.
QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString tooLarge()
{
    //: Follows the file's name, as every reason here does.
    return QCoreApplication::translate("SettingsFiles", "%1 バイトより大きいファイルです")
        .arg(SettingsFiles::kMaxFileBytes);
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
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return result;
        result.state = Contents::State::Unreadable;
        const QString system = errnoText(error);
        result.why = QCoreApplication::translate("SettingsFiles", "開けません（%1）").arg(system);
        return result;
    }
    result.state = Contents::State::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const QString system = errnoText(errno);
        result.why =
            QCoreApplication::translate("SettingsFiles", "どんなファイルか調べられません（%1）")
                .arg(system);
    } else if (!S_ISREG(info.st_mode)) {
        result.why = QCoreApplication::translate("SettingsFiles", "通常のファイルではありません");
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
                const QString system = errnoText(errno);
                result.why =
                    QCoreApplication::translate("SettingsFiles", "読めません（%1）").arg(system);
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
