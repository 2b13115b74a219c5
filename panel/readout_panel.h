#pragma once

#include "lesson/function.h"
#include "readout/password_lock.h"

#include <QGroupBox>
#include <QPointer>

class Lesson;
class PasswordDialog;
class QLabel;
class QPushButton;

// The frame of the three values: their captions, the value labels (empty while locked, the
// exact forms such as √3/2 in turn with the decimals at a click), 表示/非表示 and the lock
// behind it. It also says the values to a screen reader: while they are shown, the control
// that has the keyboard carries them in its description, so that a change is heard.
class ReadoutPanel : public QGroupBox
{
    Q_OBJECT

public:
    // The lesson outlives the panel; the picture is the control whose own description says
    // what the drawing area shows.
    ReadoutPanel(Lesson *lesson, QWidget *picture, QWidget *parent = nullptr);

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
    // Which control carries the values for a screen reader, and what it says.
    void describeForAccessibility();

signals:
    // A wrong password was typed.
    void refused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onAngleChanged();
    void onValueClicked();
    void onPasswordEntered(const QString &typed);
    QString pictureDescription() const;
    QString valuesDescription() const;

    Lesson *m_lesson;
    QWidget *m_picture;
    PasswordLock m_lock;
    PasswordDialog *m_passwordDialog = nullptr;
    double m_layoutScale = 1.0;
    // The control whose description carries the values while they are shown.
    QPointer<QWidget> m_valuesAnnouncedOn;
    QLabel *m_captions[std::size(kFunctions)] = {};
    QLabel *m_values[std::size(kFunctions)] = {};
    QPushButton *m_showHideButton = nullptr;
};
