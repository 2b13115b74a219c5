#pragma once

#include <QGroupBox>
#include <QList>

class QAction;
class QActionGroup;
class QPushButton;

// A frame of buttons of which one is chosen: one checkable button for each action of an
// exclusive group, checked and enabled as its action is. The frame is one stop of the Tab key, at its
// chosen button; the four arrows choose the button before or after it in the frame, top to
// bottom.
class ChoiceGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit ChoiceGroup(QActionGroup *actions, QWidget *parent = nullptr);

    QPushButton *button(int index) const { return m_buttons.at(index); }

signals:
    // A click on the button that was chosen already.
    void chosenAgain(QAction *action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showChecked();
    void moveBy(int step);

    QList<QAction *> m_actions;
    QList<QPushButton *> m_buttons;
    // The action whose button was just checked, until the click that checked it arrives.
    QAction *m_justChecked = nullptr;
};
