#pragma once

#include "plot/wave.h"

#include <QFont>
#include <QWidget>

class Lesson;
class QAction;
class QHBoxLayout;
class QLabel;
class QToolButton;

// The band across the top of the graph window: a small row of buttons, each bound to one of the
// main window's own actions (the functions, 「回転」/「停止」), so that both windows stay in
// step; and, large enough to be read from the back of a room, the angle in degrees and radians
// and, while the values are shown, the drawn wave's y at the angle.
class GraphHeader : public QWidget
{
    Q_OBJECT

public:
    // The reading's type for the window's size never goes below this, in pixels.
    static constexpr int kMinimumTextPixels = 20;
    // How far a long reading gives way before it is cut: the size of the buttons' captions.
    static constexpr int kLeastReadingPixels = 13;
    // And how far the buttons' captions give way after it, on a window narrower still.
    static constexpr int kLeastButtonPixels = 10;

    explicit GraphHeader(Lesson *lesson, QWidget *parent = nullptr);

    // A button for the action at the end of the row: it shows the action's text, checked
    // state and enabled state, and triggers it.
    QToolButton *addButton(QAction *action);
    // A button for a choice of the window's own view, after the lesson's buttons.
    void addViewButton(QAction *action);

    // The reading's type for a window of the size: larger as the window grows, and smaller
    // when the row's words and the reading would not fit across it, so that nothing is cut.
    void fitTo(QSize windowSize);

    // The wave drawn under the reading, whose y the reading shows.
    void setWave(const Wave &wave);
    // While 「合成」 is drawn in its place the wave's y is no curve's on the figure: the reading
    // shows θ alone.
    void setCombining(bool combining);

    // What the reading shows: 「θ = 30° = π/6 rad」, and while the values may be shown (shown, and no practice question open) the point's
    // y: 「sinθ = 0.5000」 on the plain curve, where y is the function's value, and 「y = 1.0000」
    // on a moved one; its exact form (「y = 1+√3」) while the lesson shows exact forms; the
    // undefined tangent's 「定義されない」.
    static QString angleText(qint16 angle);
    static QString valueText(const Lesson &lesson, const Wave &wave = Wave{});

    QLabel *angleLabel() const { return m_angle; }
    QLabel *valueLabel() const { return m_value; }

private:
    void showReading();
    // The reading in the type for the window, or smaller when it would not fit beside the
    // buttons: down to kMinimumTextPixels, then the buttons' captions down to
    // kLeastButtonPixels, then the reading down to kLeastReadingPixels, then both a size
    // smaller at a time, so that nothing is cut.
    void fitReading();
    // The width the row needs as its fonts stand.
    int neededWidth() const;
    void setReadingPixels(int pixels);
    void setButtonsFont(const QFont &font);
    QToolButton *makeButton(QAction *action);

    Lesson *m_lesson;
    Wave m_wave;
    bool m_combining = false;
    QHBoxLayout *m_buttons;
    int m_viewButtons = 0;
    QFont m_buttonFont;
    int m_width = 0;
    int m_readingPixels = kMinimumTextPixels;
    QLabel *m_angle;
    QLabel *m_value;
};
