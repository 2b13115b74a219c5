#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// Weston, nested in an X server as one window of it (its X11 back end), so that input made on
// that server reaches the Wayland clients through the compositor. It draws in software and
// keeps its socket in a runtime folder of its own; it dies with the tests even when they crash.
class Compositor
{
public:
    Compositor();
    Compositor(const Compositor &) = delete;
    Compositor &operator=(const Compositor &) = delete;
    ~Compositor();

    // Starts on the given X display, an output of the given size at its top-left corner.
    bool start(const QString &x11Display, QSize output, QString *error);
    void stop();

    // What a client needs: WAYLAND_DISPLAY is the socket's name inside XDG_RUNTIME_DIR.
    QString socketName() const { return m_socket; }
    QString runtimeDir() const { return m_runtime.path(); }
    // What the compositor has logged so far, for failures.
    QString log() const;

private:
    QTemporaryDir m_runtime; // made 0700, as Wayland wants it
    QProcess m_process;
    QString m_socket;
};
