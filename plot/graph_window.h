#pragma once

#include "lesson/function.h"

#include <QWidget>

class Lesson;

// The second window, 「三角関数のグラフ」: the figure of drawGraph() at the window's size,
// drawn again from the lesson on every paint and repainted on every change of the angle or
// the function. Closing it only hides it; it never keeps the program alive. With a parent
// (the main window) it is deleted with the parent; without one, its creator owns it.
class GraphWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultWidth = 900;
    static constexpr int kDefaultHeight = 485;
    // Between the main window's frame and this one's.
    static constexpr int kGap = 8;

    explicit GraphWindow(Lesson *lesson, QWidget *parent = nullptr);

    // Opens the window beside the main window — to its right when the screen has room, else
    // to its left, else where it fits best — or, when it is open already, raises and
    // activates it where it stands.
    void showBeside(QWidget *mainWindow);

    // What the window shows, for assistive technology: 「正弦のグラフ、θ = 30°」.
    static QString describe(Function function, qint16 angle);

    // Where a window of the frame size goes beside the main window's frame, within the
    // screen's available area.
    static QPoint besidePosition(const QRect &mainFrame, const QSize &frameSize,
                                 const QRect &available);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onLessonChanged();

    Lesson *m_lesson;
};
