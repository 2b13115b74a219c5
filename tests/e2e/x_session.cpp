/*
 * Starts a private Xvfb server, runs the program under test in temporary settings and runtime
 * folders, and drives and reads the screen through xdotool and screenshots. VirtualScreen and
 * Program stop their processes in their destructors, and each child is set to be killed when the
 * test process dies. Desktop runs one xdotool process per action and waits for it, so every input
 * call blocks until that process exits or ten seconds pass.
 */
#include "x_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Time for Xvfb to report its display number; the stop time applies to each of the two stages of
// stop(); the tool time applies to xdotool's start and again to its finish.
constexpr int kServerStartMs = 15000;
constexpr int kServerStopMs = 3000;
constexpr int kToolMs = 10000;

// Waits for a child for up to the given time; true when it has been reaped.
bool reap(pid_t pid, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        int status = 0;
        // WNOHANG only asks. ECHILD means there is no such child left to wait for, which counts as
        // gone so the loop cannot wait out its time for nothing.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD))
            return true;
        if (timer.elapsed() >= milliseconds)
            return false;
        // 20 ms between tries: a 3000 ms wait asks about 150 times.
        usleep(20'000);
    }
}

} // namespace

VirtualScreen::~VirtualScreen()
{
    stop();
}

bool VirtualScreen::start(QString *error)
{
    // The write end's number goes to Xvfb through -displayfd; the parent reads the display number
    // from the other end.
    int fds[2];
    if (pipe(fds) != 0) {
        *error = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // Everything the child needs is made before the fork.
    const QByteArray fd = QByteArray::number(fds[1]);
    // A journey may ask for a screen of another size, "1366x768".
    const QByteArray size = qEnvironmentVariable("AMBERLIN_E2E_SCREEN", QStringLiteral("1920x1080"))
                                .toLatin1() + "x24";
    // With the default, size is "1920x1080x24", depth 24 appended. -nolisten tcp leaves only local
    // connections, and -noreset keeps the server from resetting when its last client leaves.
    const char *const argv[] = {"Xvfb", "-displayfd", fd.constData(), "-screen", "0",
                                size.constData(), "-dpi", "96", "-nolisten", "tcp", "-noreset",
                                nullptr};
    // Taken before the fork so the child can tell whether its parent died before the death signal
    // was set.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        *error = QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // The server goes when the tests go, however they end.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies from now on; a parent already gone shows
        // as a different parent pid, and the child quits instead of leaving a server behind.
        if (getppid() != parent)
            _exit(127);
        close(fds[0]);
        // The server's chatter goes to /dev/null so it does not mix with the tests' output; fds[1]
        // stays open across exec for Xvfb to write to.
        const int quiet = open("/dev/null", O_RDWR);
        if (quiet >= 0) {
            dup2(quiet, STDIN_FILENO);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execvp(argv[0], const_cast<char *const *>(argv));
        // Reached only when exec fails; the pipe then closes with nothing written, and the parent
        // reports the failure.
        _exit(127);
    }
    m_pid = pid;
    // Without closing this copy, read would never see end of file when the child dies early, and
    // start would wait the full 15 s.
    close(fds[1]);

    // The server writes its display number and a newline once it takes connections.
    QByteArray number;
    QElapsedTimer timer;
    timer.start();
    // Each poll waits only for the time left: after 4 s have gone, it waits at most 11000 ms.
    while (!number.endsWith('\n')) {
        const int left = kServerStartMs - int(timer.elapsed());
        pollfd p{fds[0], POLLIN, 0};
        // Poll gives 0 on timeout and less than 0 on error; either ends the wait.
        if (left <= 0 || poll(&p, 1, left) <= 0)
            break;
        char buffer[32];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        number.append(buffer, n);
    }
    close(fds[0]);
    bool ok = false;
    // "1\n" gives display 1 and m_display ":1"; a "1" with no newline is taken as a failure.
    const int display = number.trimmed().toInt(&ok);
    if (!number.endsWith('\n') || !ok) {
        *error = QStringLiteral("Xvfb did not report a display (is the xvfb package installed?)");
        // m_pid is already set, so this ends the half-started server.
        stop();
        return false;
    }
    m_display = QStringLiteral(":%1").arg(display);
    return true;
}

void VirtualScreen::stop()
{
    // m_pid is -1 before start and after a stop, so calling stop again, as the destructor does,
    // does nothing.
    if (m_pid <= 0)
        return;
    // SIGTERM with up to 3 s to go, then SIGKILL and up to 3 s more: at most about 6 s in all.
    kill(m_pid, SIGTERM);
    if (!reap(m_pid, kServerStopMs)) {
        kill(m_pid, SIGKILL);
        reap(m_pid, kServerStopMs);
    }
    m_pid = -1;
}

Program::Program()
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The modifier runs in the child between fork and exec, so the program is killed with the test
    // process.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

Program::~Program()
{
    stop();
}

void Program::setEnvironment(const QString &name, const QString &value)
{
    // Entries are applied in order at start, so a later entry for the same name wins.
    m_environment.append({name, value});
}

bool Program::start(const QString &path, QString *error)
{
    // The temporary folders are made when the Program is constructed; isValid is false when making
    // one failed.
    if (!m_config.isValid() || !m_runtime.isValid()) {
        *error = QStringLiteral("cannot make temporary folders");
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    // The state folder sits inside the settings folder, so both go when that folder is removed.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_config.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // One logical pixel to one pixel of the screen, whatever the caller's settings.
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI",
                             "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME"})
        environment.remove(QString::fromLatin1(name));
    // Applied after the removals above, so a caller can put one of those variables back.
    for (const auto &[name, value] : m_environment) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    m_process.setProcessEnvironment(environment);
    m_process.start(path, {});
    // Returns false with QProcess's reason when the program has not started within 10 s.
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("cannot start %1: %2").arg(path, m_process.errorString());
        return false;
    }
    return true;
}

void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // SIGTERM first with up to 3 s to finish, then SIGKILL with 3 s more; a process that is not
    // running is left alone.
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

void Program::stop()
{
    endProcess(m_process);
}

QString Program::output()
{
    // readAll empties QProcess's buffer, so the bytes are kept here and each call returns
    // everything printed so far, not just what is new.
    m_output += m_process.readAll();
    return QString::fromLocal8Bit(m_output);
}

bool Desktop::run(const QStringList &arguments, QString *output) const
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted(kToolMs)) {
        qWarning("xdotool cannot start (is the xdotool package installed?)");
        return false;
    }
    if (!tool.waitForFinished(kToolMs)) {
        qWarning("xdotool %s did not finish", qPrintable(arguments.join(QLatin1Char(' '))));
        // Killed and reaped before returning, so the QProcess is not destroyed while still
        // running.
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromUtf8(tool.readAllStandardOutput());
    // True only on a normal exit with code 0; output is filled in either way.
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

void Desktop::moveTo(QPoint screen) const
{
    // No --sync: it waits for ever when the pointer is already there. The server takes the
    // fake events in order, so whatever follows happens at the new place anyway.
    run({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
}

void Desktop::click(QPoint screen, int button) const
{
    // The move and the click go in one xdotool run, so the click lands at the new place.
    run({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()),
         QStringLiteral("click"), QString::number(button)});
}

void Desktop::keys(const QStringList &names) const
{
    run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")}
        + names);
}

void Desktop::type(const QString &text) const
{
    // "--" ends the options, so text that starts with '-' is typed rather than read as an option.
    run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
         QStringLiteral("--"), text});
}

void Desktop::replaceText(const QString &text) const
{
    // Three xdotool runs, each waited on, so the keys reach the server in this order.
    keys({QStringLiteral("ctrl+a")});
    type(text);
    keys({QStringLiteral("Return")});
}

QString Desktop::focusedWindow() const
{
    QString id;
    if (!run({QStringLiteral("getwindowfocus")}, &id))
        return {};
    return id.trimmed();
}

QList<TopLevel> Desktop::windows(qint64 pid) const
{
    QList<TopLevel> found;
    QString ids;
    // No match is an exit status of 1 with nothing printed: simply no windows.
    run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
         QString::number(pid)},
        &ids);
    // One window id per line; skipping empty parts drops the trailing newline and handles empty
    // output.
    for (const QString &id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        TopLevel window;
        window.id = id.trimmed();
        QString caption;
        QString shell;
        if (!run({QStringLiteral("getwindowname"), window.id}, &caption)
            || !run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window.id},
                    &shell))
            continue; // gone in the meantime
        // Only the one trailing newline xdotool prints is removed; other whitespace stays in the
        // caption.
        if (caption.endsWith(QLatin1Char('\n')))
            caption.chop(1);
        window.caption = caption;
        // The --shell output has lines such as "WIDTH=640", read as 640; a negative number is
        // allowed, and a missing key gives an empty capture that reads as 0.
        auto value = [&](const char *key) {
            const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)),
                                          QRegularExpression::MultilineOption);
            return line.match(shell).captured(1).toInt();
        };
        window.geometry = QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
        found << window;
    }
    return found;
}

void saveFailureScreenshot(const Desktop &desktop, const QString &folder, const QString &journey)
{
    QDir().mkpath(folder);
    // Journey "menus", function "openAbout" and row "big font" give "menus-openAbout-big font",
    // which becomes "menus-openAbout-big_font.png" below.
    QString file = journey + QLatin1Char('-') + QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag())
        file += QLatin1Char('-') + QString::fromUtf8(tag);
    // Each run of characters outside the set becomes a single underscore.
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    const QString path = QDir(folder).filePath(file + QStringLiteral(".png"));
    // Warns only when the file was saved.
    if (desktop.grab(QGuiApplication::primaryScreen()->geometry()).save(path))
        qWarning("screenshot of the failure: %s", qPrintable(path));
}

QImage Desktop::grab(QRect screen) const
{
    QScreen *primary = QGuiApplication::primaryScreen();
    // Window 0 grabs from the whole screen; converting to RGB32 gives every grab one format for
    // comparing.
    return primary->grabWindow(0, screen.x(), screen.y(), screen.width(), screen.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
