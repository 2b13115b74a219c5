#pragma once

#include <QGroupBox>

class AngleBox;
class Lesson;
class QLabel;
class QPushButton;
class QScrollBar;
class Turning;

// The 角度 frame: θ=, the angle box, °, the angle in radians under it, the scroll bar and
// 0に戻す. It shows the lesson's angle and changes it: a typed angle with Enter, a step of the
// arrows, the scroll bar (two turns each way, thumb up for positive angles) and the reset.
class AnglePanel : public QGroupBox
{
    Q_OBJECT

public:
    // The scroll bar covers two turns each way; its page step is five degrees.
    static constexpr int kScrollMin = -720;
    static constexpr int kScrollMax = 720;
    static constexpr int kScrollPageStep = 5;

    // The lesson and the turning outlive the panel.
    AnglePanel(Lesson *lesson, Turning *turning, QWidget *parent = nullptr);

    QLabel *thetaLabel() const { return m_thetaLabel; }
    AngleBox *angleBox() const { return m_angleBox; }
    QLabel *degreeSign() const { return m_degreeSign; }
    QLabel *radianLabel() const { return m_radianLabel; }
    QScrollBar *scrollBar() const { return m_scrollBar; }
    QPushButton *resetButton() const { return m_resetButton; }

    // 0に戻す: the angle back to 0, and the box says "0".
    void reset();

signals:
    // A typed angle or a step beyond the range of an angle, or a text that is no angle.
    void refused();
    // A key reached the angle box: the guide lines are drawn again at their place.
    void angleBoxKeyPressed();

private:
    void onEntered();
    void onAngleChanged();
    // Disabled, saying why, while a practice question holds the angle.
    void hold(bool held);
    void turnBy(int degrees);
    void showRadians();

    Lesson *m_lesson;
    Turning *m_turning;
    // Set while a typed angle is taken, so that the box keeps the text as typed.
    bool m_keepTypedAngle = false;
    QLabel *m_thetaLabel = nullptr;
    AngleBox *m_angleBox = nullptr;
    QLabel *m_degreeSign = nullptr;
    QLabel *m_radianLabel = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    QPushButton *m_resetButton = nullptr;
};
