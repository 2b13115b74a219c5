#include "output_dialogs.h"

#include <QAction>
#include <QDialog>

OutputDialogs::OutputDialogs(QObject *parent) : QObject(parent)
{
}

void OutputDialogs::guard(QAction *command)
{
    m_commands.push_back(command);
    if (isOpen())
        hold(true);
}

void OutputDialogs::opened(QDialog *dialog)
{
    m_open = dialog;
    // finished when it is answered or closed; destroyed should it go without either.
    connect(dialog, &QDialog::finished, this, [this, dialog] { closed(dialog); });
    connect(dialog, &QObject::destroyed, this, &OutputDialogs::closed);
    hold(true);
}

void OutputDialogs::closed(QObject *dialog)
{
    // The pointer is already null when the dialog is being destroyed.
    if (m_open && m_open != dialog)
        return;
    m_open = nullptr;
    hold(false);
}

void OutputDialogs::hold(bool held)
{
    const QString why = held ? tr("図の保存か印刷のダイアログが開いている間は使えません") : QString();
    for (QAction *command : std::as_const(m_commands)) {
        if (!command)
            continue;
        command->setEnabled(!held);
        command->setStatusTip(why);
        // Empty again, the tool tip is the action's text.
        command->setToolTip(why);
    }
}
