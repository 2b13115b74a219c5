#pragma once

#include <QLineEdit>

// A box of one parameter of the wave: typed into and read on Enter or on leaving it, and
// stepped by the up and down arrows.
class ParameterBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ParameterBox(QWidget *parent = nullptr);

signals:
    // +1 for the up arrow, −1 for the down arrow.
    void stepRequested(int direction);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
