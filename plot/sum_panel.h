#pragma once

#include "plot/combined_wave.h"

#include <QWidget>

class ParameterBox;
class ParameterRow;
class QHBoxLayout;
class QLabel;
class Sweep;

// The rows p and q of 「合成」, y = p sin θ + q cos θ, in the graph window's row while the
// mode is on, each a box and a slider as a is: typed as a is ("√3", "2√3", "−1/2"), read on
// Enter or on leaving the box, stepped by the arrow keys by halves, and slid by tenths held at
// the halves and the whole numbers, passing over 0 while the other is 0. A value that cannot stand (unreadable, past 10, or 0
// with the other 0 too) is refused as the wave's boxes refuse one: the box keeps its old
// value, the reason is written beside it and becomes its accessible description, and
// refused() asks for the beep.
class SumPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Coefficient { P, Q };
    static constexpr double kStep = 0.5;

    // The sweep is the window's, shared with the wave's rows; it must outlive the panel.
    explicit SumPanel(Sweep *sweep, QWidget *parent = nullptr);

    const CombinedWave &wave() const { return m_wave; }
    // Shows the wave's p and q; no signal.
    void setWave(const CombinedWave &wave);

    ParameterBox *box(Coefficient which) const;
    ParameterRow *row(Coefficient which) const;
    // The type of its rows, for a window of the size the wave's rows are given.
    void setTextPixels(int pixels);
    QList<QWidget *> spokenControls() const;
    // What the last refusal said, empty after a value was taken.
    QString message() const;

    bool enter(Coefficient which, const QString &text);
    bool step(Coefficient which, int direction);

signals:
    void changed(const CombinedWave &wave);
    void refused();

private:
    // The one place a coefficient's controls are made: its row of letter, box and slider,
    // added to the panel's row and bound to enter(), step() and take().
    ParameterRow *addCoefficientRow(QHBoxLayout *row, Coefficient which, Sweep *sweep);
    bool take(Coefficient which, const CombinedWave::Coefficient &value);
    void refuse(Coefficient which, const QString &why);
    void showValues();

    CombinedWave m_wave;
    ParameterRow *m_rows[2] = {};
    QLabel *m_message = nullptr;
};
