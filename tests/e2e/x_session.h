#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

#include <utility>

// The pieces of an end-to-end run: an X server of its own, the program under test started on
// it, and xdotool and screenshots to drive and read it.

// Xvfb on the first display number free on this machine, which the server picks itself and
// reports (-displayfd), so that runs side by side never share a display. It dies with the
// tests even when they crash.
class VirtualScreen
{
public:
    VirtualScreen() = default;
    VirtualScreen(const VirtualScreen &) = delete;
    VirtualScreen &operator=(const VirtualScreen &) = delete;
    ~VirtualScreen();

    bool start(QString *error);
    void stop();
    QString display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QString m_display;
};

// The program, with a settings folder and a runtime folder of its own.
class Program
{
public:
    Program();
    ~Program();

    // Replaces a variable of the environment the program starts with (its platform, say); an
    // empty value takes the variable away.
    void setEnvironment(const QString &name, const QString &value);

    bool start(const QString &path, QString *error);
    void stop();

    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    bool waitForExit(int milliseconds) { return m_process.waitForFinished(milliseconds); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }
    // What the program has printed so far.
    QString output();

private:
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
    QProcess m_process;
    QByteArray m_output;
    QList<std::pair<QString, QString>> m_environment;
};

// A top-level window as the X server sees it.
struct TopLevel {
    QString id;
    QString caption;
    QRect geometry; // on the screen
};

// Real input through xdotool (XTEST) and screenshots of the screen.
class Desktop
{
public:
    bool run(const QStringList &arguments, QString *output = nullptr) const;

    void moveTo(QPoint screen) const;
    void click(QPoint screen, int button = 1) const;
    // Key names as xdotool knows them, e.g. "ctrl+a", "Return", "Up".
    void keys(const QStringList &names) const;
    void type(const QString &text) const;
    // Replaces the text of the box that has the keyboard: Ctrl+A, the text, Return.
    void replaceText(const QString &text) const;

    // The window that has the keyboard, as xdotool names windows; empty when it is the root
    // or the pointer's.
    QString focusedWindow() const;

    // The visible top-level windows of a process.
    QList<TopLevel> windows(qint64 pid) const;

    // A part of the screen as it is now, pointer left out.
    QImage grab(QRect screen) const;
};

// Ends a process politely, then firmly.
void endProcess(QProcess &process);

// After a failed test function: a screenshot of the whole screen, dialogs included, saved in
// the folder as JOURNEY-FUNCTION[-ROW].png for whoever reads the failure.
void saveFailureScreenshot(const Desktop &desktop, const QString &folder, const QString &journey);
