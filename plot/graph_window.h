#pragma once

#include "lesson/function.h"
#include "plot/graph_geometry.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class Lesson;

// The second window, 「三角関数のグラフ」: the figure of drawGraph() at the window's size,
// drawn again from the lesson on every paint and repainted on every change of the angle or
// the function. What changes only with the size, the function and the view's turns is kept in
// buffers at the screen's resolution, so that a step of the angle draws only what moves.
// A window larger than every screen keeps the figure, and its buffers, at the largest screen's
// size (ScreenBounds).
// Closing it only hides it; it never keeps the program alive. With a parent (the main
// window) it is deleted with the parent; without one, its creator owns it.
class GraphWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultWidth = 900;
    static constexpr int kDefaultHeight = 485;
    // Below this the labels would crowd each other.
    static constexpr int kMinimumWidth = 360;
    static constexpr int kMinimumHeight = 200;

    // The lesson must outlive the window; the main window owns both.
    explicit GraphWindow(Lesson *lesson, QWidget *parent = nullptr);

    // Opens the window beside the main window where the screen has room (GraphPlacement),
    // smaller if it must, and never over the main window's controls; or, when it is open
    // already, raises and activates it where it stands.
    void showBeside(QWidget *mainWindow, const QList<QWidget *> &controls = {});

    // Where the figure lies in the window: all of it, or, in a window larger than every
    // screen, the size of the largest screen at its centre, with paper around it.
    QRect figureRect() const;
    // The size of each buffer in device pixels: the figure's at the screen's resolution, once
    // painted.
    QSize bufferSize() const { return m_backdrop.size(); }

    // What the window shows, as its title in an exported figure: 「正弦のグラフ、θ = 30°」.
    static QString describe(Function function, qint16 angle);
    // While this answers true (the angle turning by itself), a change of angle is not put in
    // the window's description: a screen reader would hear every step.
    void setQuietWhile(std::function<bool()> quiet) { m_quiet = std::move(quiet); }

    // Where a window of the frame size goes beside the main window's frame, within the
    // screen's available area.
    static QPoint besidePosition(const QRect &mainFrame, const QSize &frameSize,
                                 const QRect &available);

signals:
    // A key asked to turn the angle beyond its range.
    void refused();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onLessonChanged();
    void updateBuffers();

    Lesson *m_lesson;
    std::function<bool()> m_quiet;
    // The size it opens at: its first, or the one the user last gave it; not the one it was
    // made smaller to for want of room.
    QSize m_preferredSize{kDefaultWidth, kDefaultHeight};
    QSize m_placedSize;
    // What the window was last asked to show, to know what a change moves.
    Function m_shownFunction = Function::Sine;
    qint16 m_shownAngle = 0;
    // The figure's backdrop, plain and traced, at the screen's resolution; made again when
    // the size, the density, the function or the view's turns change, and let go while the
    // window is closed. A paint copies the plain one, then the traced one over the trace's
    // span, and draws the overlay.
    QPixmap m_backdrop;
    QPixmap m_traced;
    QSize m_bufferSize;
    qreal m_bufferRatio = 0;
    Function m_bufferFunction = Function::Sine;
    GraphGeometry::ThetaRange m_bufferRange;
};
