#include "password_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// SHA-256 of the password the program ships with.
constexpr const char *kDefaultDigest =
    "5b6addcf0ff3300785390c39551a15e027f85da5c775f656c6deeaa3a8351fcc";
constexpr int kDigestHexDigits = 64;
// QSettings keeps the keys outside any section under this one.
constexpr const char *kGeneralSection = "General";

QByteArray emptyTextDigest()
{
    return QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256).toHex();
}

// One settings file as found on disk. Absent: no file there, so it says nothing.
struct FileBytes {
    enum class State { Absent, Read, Unreadable };
    State state = State::Absent;
    QByteArray bytes;
    QString why;
};

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads a regular file of at most kMaxFileBytes without ever waiting: a FIFO, a device or a
// folder in the file's place is found by its type before anything is read, and the open
// itself does not wait for a FIFO's writer.
FileBytes readSettingsFile(const QString &path)
{
    FileBytes result;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR: a plain file stands where a folder of the path should be, so no settings
        // file can be there.
        if (errno == ENOENT || errno == ENOTDIR)
            return result;
        result.state = FileBytes::State::Unreadable;
        result.why = QStringLiteral("cannot be opened (%1)").arg(errnoText(errno));
        return result;
    }
    result.state = FileBytes::State::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.why = QStringLiteral("cannot be examined (%1)").arg(errnoText(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result.why = QStringLiteral("is not a regular file");
    } else if (info.st_size > PasswordLock::kMaxFileBytes) {
        result.why = QStringLiteral("is larger than %1 bytes").arg(PasswordLock::kMaxFileBytes);
    } else {
        // One byte more than allowed tells a file that grew after the look at its size.
        QByteArray bytes(PasswordLock::kMaxFileBytes + 1, Qt::Uninitialized);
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
        if (result.why.isEmpty() && filled > PasswordLock::kMaxFileBytes) {
            result.why = QStringLiteral("is larger than %1 bytes").arg(PasswordLock::kMaxFileBytes);
        } else if (result.why.isEmpty()) {
            bytes.truncate(filled);
            result.state = FileBytes::State::Read;
            result.bytes = bytes;
        }
    }
    ::close(fd);
    return result;
}

// What one file says about the digest. Found: the key's text in value. Broken: the file cannot
// be understood, so it may hold the key in a form not recognised.
struct IniLookup {
    enum class State { NoKey, Found, Broken };
    State state = State::NoKey;
    QString value;
    QString why;
};

// The INI form QSettings writes: [section] lines, key=value lines, ';' or '#' comments,
// a backslash in a key standing for '/', a value in double quotes. Anything else is broken.
IniLookup findKey(const QByteArray &bytes, const QString &wantedKey)
{
    IniLookup result;
    if (bytes.contains('\0')) {
        result.state = IniLookup::State::Broken;
        result.why = QStringLiteral("is not text");
        return result;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        result.state = IniLookup::State::Broken;
        result.why = QStringLiteral("is not UTF-8 text");
        return result;
    }
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        const auto broken = [&result, i] {
            result.state = IniLookup::State::Broken;
            result.why = QStringLiteral("line %1 is not a setting").arg(i + 1);
            return result;
        };
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                return broken();
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return broken();
        QString key = line.left(equals).trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!section.isEmpty() && section != QLatin1String(kGeneralSection))
            key = section + QLatin1Char('/') + key;
        if (key != wantedKey)
            continue;
        if (result.state == IniLookup::State::Found) {
            result.state = IniLookup::State::Broken;
            result.why = QStringLiteral("the key is set more than once");
            return result;
        }
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        result.state = IniLookup::State::Found;
        result.value = value;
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

// The program's own file in a settings folder, then the organisation's file, which QSettings
// reads as a fallback.
QStringList filesIn(const QString &folder)
{
    const QString org = QLatin1String(PasswordLock::kOrganisation);
    return {QDir::cleanPath(folder + QLatin1Char('/') + org + QLatin1Char('/')
                            + QLatin1String(PasswordLock::kApplication) + QStringLiteral(".ini")),
            QDir::cleanPath(folder + QLatin1Char('/') + org + QStringLiteral(".ini"))};
}

} // namespace

QStringList PasswordLock::sessionSystemFiles()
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

QStringList PasswordLock::sessionUserFiles()
{
    // The folder QSettings uses for the user: XDG_CONFIG_HOME, else ~/.config.
    return filesIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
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
            const FileBytes found = readSettingsFile(file);
            if (found.state == FileBytes::State::Absent)
                continue;
            if (found.state == FileBytes::State::Unreadable)
                return {file, QByteArray(), found.why};
            const IniLookup lookup = findKey(found.bytes, key);
            if (lookup.state == IniLookup::State::NoKey)
                continue;
            if (lookup.state == IniLookup::State::Broken)
                return {file, QByteArray(), lookup.why};
            if (!isHexDigest(lookup.value))
                return {file, QByteArray(), QStringLiteral("the value is not 64 hexadecimal digits")};
            const QByteArray digest = lookup.value.toLatin1().toLower();
            if (digest == emptyTextDigest())
                return {file, QByteArray(), QStringLiteral("the value is the digest of an empty password")};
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
        const QString told = QStringLiteral("amberlin: %1: %2: %3; the values stay locked until "
                                            "the file is mended or removed\n")
                                 .arg(QDir::toNativeSeparators(decision.file),
                                      QLatin1String(kDigestKey), decision.problem);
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
