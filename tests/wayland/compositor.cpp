#include "compositor.h"

#include "waits.h"
#include "x_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSize>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kStartMs = 15000;

} // namespace

Compositor::Compositor()
{
    // It writes to its log file; what else it prints is of no use to the tests.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

Compositor::~Compositor()
{
    stop();
}

bool Compositor::start(const QString &x11Display, QSize output, QString *error)
{
    if (!m_runtime.isValid()) {
        *error = QStringLiteral("cannot make a runtime folder");
        return false;
    }
    m_socket = QStringLiteral("amberlin-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x11Display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // The compositor must not become a client of some other compositor.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_SOCKET"));
    m_process.setProcessEnvironment(environment);
    // The kiosk shell gives the one window the keyboard and puts it in the middle of the
    // output; idle time 0 keeps the screen from blanking; pixman draws without a GPU.
    m_process.start(QStringLiteral("weston"),
                    {QStringLiteral("--backend=x11-backend.so"),
                     QStringLiteral("--shell=kiosk-shell.so"),
                     QStringLiteral("--socket=%1").arg(m_socket),
                     QStringLiteral("--use-pixman"),
                     QStringLiteral("--width=%1").arg(output.width()),
                     QStringLiteral("--height=%1").arg(output.height()),
                     QStringLiteral("--idle-time=0"),
                     QStringLiteral("--no-config"),
                     QStringLiteral("--log=%1").arg(QDir(m_runtime.path()).filePath(
                         QStringLiteral("weston.log")))});
    if (!m_process.waitForStarted(kStartMs)) {
        *error = QStringLiteral("cannot start weston (is the weston package installed?): %1")
                     .arg(m_process.errorString());
        return false;
    }
    // The socket is there once the compositor takes clients.
    const QString socket = QDir(m_runtime.path()).filePath(m_socket);
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo(socket).exists()) {
        if (m_process.state() != QProcess::Running || timer.elapsed() > kStartMs) {
            *error = QStringLiteral("weston did not open its socket:\n%1").arg(log());
            stop();
            return false;
        }
        QThread::msleep(kPollMs);
    }
    return true;
}

void Compositor::stop()
{
    endProcess(m_process);
}

QString Compositor::log() const
{
    QFile file(QDir(m_runtime.path()).filePath(QStringLiteral("weston.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no log)");
    return QString::fromLocal8Bit(file.readAll());
}
