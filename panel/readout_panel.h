#pragma once

#include "lesson/function.h"
#include "readout/password_lock.h"

#include <QGroupBox>

class Lesson;
class PasswordDialog;
class QLabel;
class QPushButton;

// The frame of the three values: their captions, the value labels (empty while locked or while
// a practice question is open, the
// exact forms such as √3/2 in turn with the decimals at a click), 表示/非表示 and the lock
// behind it. What a screen reader hears of the lesson is the Narrator's; the panel names its
// value labels in words.
class ReadoutPanel : public QGroupBox
{
    Q_OBJECT

public:
    // The lesson outlives the panel.
    explicit ReadoutPanel(Lesson *lesson, QWidget *parent = nullptr);

    QLabel *caption(Function function) const { return m_captions[int(function)]; }
    QLabel *valueLabel(Function function) const { return m_values[int(function)]; }
    QPushButton *showHideButton() const { return m_showHideButton; }

    // 表示/非表示: hides the values, or asks for the password that shows them.
    void toggleValues();
    // Made when first needed, so that start-up does not build it.
    PasswordDialog *passwordDialog();
    void setLayoutScale(double scale);

    // The three labels, empty while locked, and what a screen reader hears of each.
    void maintainValues();

signals:
    // A wrong password was typed.
    void refused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onAngleChanged();
    void onValueClicked();
    void onPasswordEntered(const QString &typed);

    Lesson *m_lesson;
    PasswordLock m_lock;
    PasswordDialog *m_passwordDialog = nullptr;
    double m_layoutScale = 1.0;
    QLabel *m_captions[std::size(kFunctions)] = {};
    QLabel *m_values[std::size(kFunctions)] = {};
    QPushButton *m_showHideButton = nullptr;
};
