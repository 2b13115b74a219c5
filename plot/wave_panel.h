#pragma once

#include "lesson/function.h"
#include "plot/graph_picture.h"
#include "plot/wave.h"

#include <QWidget>

#include <optional>

class Lesson;
class ParameterBox;
class ParameterRow;
class Sweep;
class SumPanel;
class QAction;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

// The graph window's row of the wave's parameters, under its figure: a, b, c and d of
// y = a·f(bθ + c) + d, each a box (typed, or stepped by the arrow keys) with its slider and
// its sweep 「▶」 (ParameterRow), one sweep at a time; 「元に戻す」, which puts the
// plain curve back, and the functions drawn side by side. A value that cannot stand (0 for a
// or b, out of range, unreadable) is refused: the box keeps its old value, the refusal is
// written beside the boxes and becomes the box's accessible description, so that a screen
// reader says it, and refused() asks for the beep. After a change its window gives every
// control of the row the graph's description (describe()), so that the change is heard where
// the keyboard is and no control keeps an old formula. A screen reader meets the row as a
// group with its own name. 「合成」 switches the row to the boxes of SumPanel.
class WavePanel : public QWidget
{
    Q_OBJECT

public:
    // How far one arrow key moves each parameter: half a unit, and π/12 for c.
    static constexpr double kStep = 0.5;
    static constexpr double kAngleStep = 3.14159265358979323846 / 12;

    // The lesson must outlive the panel.
    explicit WavePanel(Lesson *lesson, QWidget *parent = nullptr);

    const GraphOptions &options() const { return m_options; }
    void setOptions(const GraphOptions &options);

    ParameterRow *row(Wave::Parameter parameter) const;
    ParameterBox *box(Wave::Parameter parameter) const;
    // The sweep the rows share: one of them at a time, or none.
    Sweep *sweep() const { return m_sweep; }
    // The type of the row's controls for a window of the size: larger on a larger window, so
    // that the boxes and sliders are read from the back of a room.
    void fitTo(QSize windowSize);
    static int textPixels(QSize windowSize);
    QPushButton *resetButton() const { return m_reset; }
    QCheckBox *alongsideBox(Function function) const;
    // 「重ねる関数を動かさない」: the functions side by side drawn plain, not moved with the wave.
    QCheckBox *unshiftedBox() const { return m_unshifted; }
    // A button for one of the window's actions (「残す」, 「消す」), on the row under the
    // parameters after the buttons added before it, with the name a screen reader says.
    QToolButton *addActionButton(QAction *action, const QString &spokenName);
    // 「合成」: the row shows p and q of y = p sin θ + q cos θ in place of the wave's controls,
    // and the figure draws their sum; the wave is kept for when the mode is left.
    QAction *combineAction() const { return m_combine; }
    SumPanel *sumPanel() const { return m_sum; }
    // What the last refusal said, empty after a value was taken.
    QString message() const;
    // The controls that carry the graph's description: the boxes, the sliders, 「▶」,
    // 「元に戻す」 and the
    // functions drawn side by side.
    QList<QWidget *> spokenControls() const;
    // Gives each of them the text as its description; a refused box keeps its refusal until
    // the next change.
    void describe(const QString &text);

    // Takes the text as the parameter's value, or refuses it.
    bool enter(Wave::Parameter parameter, const QString &text);
    // Moves the parameter by one step up or down, passing over 0 where it may not stand.
    bool step(Wave::Parameter parameter, int direction);
    // a = b = 1, c = d = 0.
    void reset();

    // The refusal's words for a verdict or an unreadable text.
    static QString refusal(Wave::Parameter parameter, Wave::Verdict verdict);
    // A box's text read and judged as the boxes read it (worksheets take their wave so too):
    // the value, or nothing and the refusal's words.
    static std::optional<double> read(Wave::Parameter parameter, const QString &text,
                                      QString *why);
    // What a screen reader hears of a parameter's box.
    static QString boxName(Wave::Parameter parameter);

signals:
    void changed();
    void refused();

private:
    void showValues();
    void showAlongside();
    void showMode();
    void refuse(Wave::Parameter parameter, const QString &why);
    // The refusal beside the boxes, shown only while there is one.
    void showMessage(const QString &text);
    void accept(Wave::Parameter parameter, double value);

    Lesson *m_lesson;
    GraphOptions m_options;
    Sweep *m_sweep = nullptr;
    ParameterRow *m_rows[4] = {};
    QPushButton *m_reset = nullptr;
    QCheckBox *m_alongside[3] = {};
    QCheckBox *m_unshifted = nullptr;
    QHBoxLayout *m_secondRow = nullptr;
    QList<QToolButton *> m_keptButtons;
    QLabel *m_message = nullptr;
    QAction *m_combine = nullptr;
    SumPanel *m_sum = nullptr;
    // What the row shows only outside 「合成」.
    QList<QWidget *> m_waveControls;
};
