#pragma once

#include "plot/combined_wave.h"

#include <QWidget>

class ParameterBox;
class QHBoxLayout;
class QLabel;

// The boxes p and q of 「合成」, y = p sin θ + q cos θ, in the graph window's row while the
// mode is on: typed as a is ("√3", "2√3", "−1/2"), read on Enter or on leaving the box, and
// stepped by the arrow keys by halves. A value that cannot stand (unreadable, past 10, or 0
// with the other 0 too) is refused as the wave's boxes refuse one: the box keeps its old
// value, the reason is written beside it and becomes its accessible description, and
// refused() asks for the beep.
class SumPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Coefficient { P, Q };
    static constexpr double kStep = 0.5;

    explicit SumPanel(QWidget *parent = nullptr);

    const CombinedWave &wave() const { return m_wave; }
    // Shows the wave's p and q; no signal.
    void setWave(const CombinedWave &wave);

    ParameterBox *box(Coefficient which) const;
    QList<QWidget *> spokenControls() const;
    // What the last refusal said, empty after a value was taken.
    QString message() const;

    bool enter(Coefficient which, const QString &text);
    bool step(Coefficient which, int direction);

signals:
    void changed(const CombinedWave &wave);
    void refused();

private:
    // The one place a coefficient's control is made: its letter and its box, added to the
    // row and bound to enter() and step().
    ParameterBox *addCoefficientRow(QHBoxLayout *row, Coefficient which);
    bool take(Coefficient which, const CombinedWave::Coefficient &value);
    void refuse(Coefficient which, const QString &why);
    void showValues();

    CombinedWave m_wave;
    ParameterBox *m_boxes[2] = {};
    QLabel *m_message = nullptr;
};
