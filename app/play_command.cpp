/*
 * Ties the play action to a Turning. trigger() stops a running turning or starts a stopped one,
 * emitting refused() when start() declines. showTurning(), connected to turningChanged, updates
 * the button's name and caption and copies the caption into the action, so both always match.
 */
#include "play_command.h"

#include "commands.h"

#include "hand/turning.h"

#include <QAction>
#include <QPushButton>

PlayCommand::PlayCommand(Turning *turning, QAction *action, QPushButton *button, QObject *parent)
    : QObject(parent)
    , m_turning(turning)
    , m_action(action)
    , m_button(button)
{
    connect(m_action, &QAction::triggered, this, &PlayCommand::trigger);
    connect(m_turning, &Turning::turningChanged, this, &PlayCommand::showTurning);
}

void PlayCommand::trigger()
{
    if (m_turning->isTurning())
        m_turning->stop();
    else if (!m_turning->start())
        emit refused();
}

void PlayCommand::showTurning(bool turning)
{
    // The name first: the new caption is announced with the name in force.
    m_button->setAccessibleName(Commands::accessibleName(Commands::Id::Play, turning));
    m_button->setText(Commands::caption(Commands::Id::Play, turning));
    m_action->setText(m_button->text());
}
