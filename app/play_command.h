#pragma once

#include <QObject>

class QAction;
class QPushButton;
class Turning;

// 「回転」 and 「停止」: the play command starts the turning or stops it. At the top of the range
// there is nowhere to turn to, and it refuses, as the up arrow does. The button's caption and
// name and the action's text (which the graph window's button shows) follow the turning,
// whoever starts or stops it.
class PlayCommand : public QObject
{
    Q_OBJECT

public:
    PlayCommand(Turning *turning, QAction *action, QPushButton *button, QObject *parent = nullptr);

signals:
    void refused();

private:
    void trigger();
    void showTurning(bool turning);

    Turning *m_turning;
    QAction *m_action;
    QPushButton *m_button;
};
