#pragma once

#include "lesson/function.h"
#include "plot/graph_drag.h"
#include "plot/graph_geometry.h"
#include "plot/graph_composition.h"
#include "plot/graph_picture.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

class GraphHeader;
class KeptCurves;
class Lesson;
class QAction;
class WavePanel;

// The second window, 「三角関数のグラフ」: the figure of GraphComposition at the window's
// size, drawn again from the lesson on every paint and repainted on every change of the angle
// or the function. What changes only with the size, the function and the view's turns is kept
// in a buffer at the screen's resolution, so that a step of the angle draws only what moves.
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
    static constexpr int kMinimumWidth = 390;
    static constexpr int kMinimumHeight = 200;

    // The lesson must outlive the window; the main window owns both.
    explicit GraphWindow(Lesson *lesson, QWidget *parent = nullptr);

    // Opens the window beside the main window where the screen has room (GraphPlacement),
    // smaller if it must, and never over the main window's controls; or, when it is open
    // already, raises and activates it where it stands.
    void showBeside(QWidget *mainWindow, const QList<QWidget *> &controls = {});

    // Where the figure lies in the window: all of it between the header and the wave's panel,
    // or, in a window larger than every screen, the size of the largest screen at its centre,
    // with paper around it.
    QRect figureRect() const;
    // The band above the figure: the row of buttons and the reading of θ and the value.
    GraphHeader *header() const { return m_header; }
    // 「実寸」: the θ axis drawn with a radian as long as the circle's radius.
    QAction *trueScaleAction() const { return m_trueScaleAction; }
    bool trueScale() const;
    // The point on the circle or on the curve is in the pointer's hand.
    bool pointTaken() const { return m_drag.has_value(); }
    // The wave's parameters and the functions side by side, set in the panel under the figure.
    WavePanel *wavePanel() const { return m_wavePanel; }
    // What the figure is drawn with: the panel's wave and functions, 「実寸」 and the kept
    // curves.
    GraphOptions options() const;
    // The curves kept on the graph, which every figure of it draws.
    KeptCurves *keptCurves() const { return m_kept; }
    // 「残す」: keeps the curve drawn now; disabled, saying why, when it cannot.
    QAction *keepAction() const { return m_keepAction; }
    // 「消す」: clears the kept curves.
    QAction *clearKeptAction() const { return m_clearKeptAction; }
    // The size of the backdrop's buffer in device pixels: the figure's at the screen's
    // resolution, once painted.
    QSize bufferSize() const { return m_backdrop.size(); }
    // What the window shows in a figure of the size: the one composition its paint draws,
    // the backdrop copied from its buffer, and a figure that leaves it draws afresh.
    GraphComposition composition(const QSize &size) const;

    // What the window shows, as its title in an exported figure: 「正弦のグラフ、θ = 30°」, and
    // in 「合成」 「三角関数の合成、y = sin θ + √3 cos θ = 2 sin(θ + π/3)」.
    static QString describe(Function function, qint16 angle, const GraphOptions &options = {});
    // What a screen reader hears of the window and of the controls of its wave's row: the
    // function, the wave drawn and its marks, the functions beside it, the angle, the trace
    // and, while the values are shown, the point's y (GraphSpeech).
    QString spokenDescription() const;
    // While this answers true (the angle turning by itself), a change of angle is not put in
    // the window's description: a screen reader would hear every step.
    void setQuietWhile(std::function<bool()> quiet) { m_quiet = std::move(quiet); }
    // While a slider sweeps, its row's controls say 「b を動かしています」, then only the value
    // every two seconds, 「b イコール 2分の3」, and on the stop 「停止」 with the whole
    // description, as the turning is heard.
    static constexpr int kSweepUpdateMs = 2000;

    // Where a window of the frame size goes beside the main window's frame, within the
    // screen's available area.
    static QPoint besidePosition(const QRect &mainFrame, const QSize &frameSize,
                                 const QRect &available);

signals:
    // A value of the wave's panel was refused (its box says why), or a key asked to turn the
    // angle beyond its range: the owner beeps.
    void refused();
    // The key's refusal alone, which a screen reader hears with the angle that stays.
    void angleRefused();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onLessonChanged();
    void updateBuffers();
    // The figure's layout as it stands, in the figure's own coordinates.
    GraphGeometry::Layout currentLayout() const;
    void showPointerAt(QPointF inFigure);
    void placeHeader();
    // The figure and the wave's row take the description.
    void describeAll(const QString &text);
    void onSweepingChanged(QObject *row, bool sweeping);
    // The swept parameter's value, in words.
    QString sweptValue() const;
    // 「残す」 enabled while the curve drawn now may be kept, 「消す」 while any is.
    void showKeptActions();
    // After a change of what is drawn: the header, the description and the figure.
    void onOptionsChanged();

    Lesson *m_lesson;
    GraphHeader *m_header;
    QAction *m_trueScaleAction;
    // The point in hand, from a press on it until the release.
    std::optional<GraphDrag> m_drag;
    WavePanel *m_wavePanel = nullptr;
    KeptCurves *m_kept = nullptr;
    QAction *m_keepAction = nullptr;
    QAction *m_clearKeptAction = nullptr;
    std::function<bool()> m_quiet;
    // How many times the swept value has been said, one every kSweepUpdateMs of the sweep.
    qint64 m_sweepSaid = 0;
    // The size it opens at: its first, or the one the user last gave it; not the one it was
    // made smaller to for want of room.
    QSize m_preferredSize{kDefaultWidth, kDefaultHeight};
    QSize m_placedSize;
    // What the window was last asked to show, to know what a change moves.
    Function m_shownFunction = Function::Sine;
    qint16 m_shownAngle = 0;
    // The figure's backdrop at the screen's resolution; made again when the size, the
    // density, the function or the view's turns change, and let go while the window is
    // closed. A paint copies it and draws the trace and the moving parts over it
    // (GraphComposition).
    QPixmap m_backdrop;
    QSize m_bufferSize;
    qreal m_bufferRatio = 0;
    Function m_bufferFunction = Function::Sine;
    GraphGeometry::ThetaRange m_bufferRange;
    GraphOptions m_bufferOptions;
};
