#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QDialog;

// One save or print dialog at a time, whichever window it was opened from. Each dialog is
// modal to its own window only, so the other window's commands would open a second one beside
// it; while one is open, the save and print commands of both windows are disabled instead, and
// say why on their buttons and to a screen reader (their status and tool tips), until it
// closes. (Each dialog blocks its window and the window's parent or children, as Qt's window
// modality does; the commands disabled keep the other window's to that.)
class OutputDialogs : public QObject
{
    Q_OBJECT

public:
    explicit OutputDialogs(QObject *parent = nullptr);

    // A command that opens such a dialog, disabled while one is open.
    void guard(QAction *command);
    // The dialog now open: the commands are disabled until it is closed or deleted.
    void opened(QDialog *dialog);
    bool isOpen() const { return !m_open.isNull(); }

private:
    void closed(QObject *dialog);
    void hold(bool held);

    QList<QPointer<QAction>> m_commands;
    QPointer<QDialog> m_open;
};
