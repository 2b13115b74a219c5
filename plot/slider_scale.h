#pragma once

#include <functional>
#include <optional>

// The scale of a parameter's slider: its steps (a unit cut into equal parts: 0.1 as 1/10,
// π/12 as π cut in 12), the snap points every few steps (the halves, the multiples of π/6), and
// its ends. The slider itself counts in tenths of a step, so that a drag can land near a snap
// point and be drawn to it; a value is always a whole step, unit·k/divisions.
class SliderScale
{
public:
    // A slider's positions per step.
    static constexpr int kFine = 10;
    // How near to a snap point, in steps, a position is drawn to it: more than half a step,
    // so that the snap points hold the pointer a little longer than the steps between them.
    static constexpr double kSnapReach = 0.6;

    SliderScale() = default;
    SliderScale(double unit, int divisions, int snapEvery, double least, double most);

    double step() const { return m_unit / m_divisions; }
    // The value of a whole step: (k/divisions)·unit, so that 3 steps of 1/10 are 0.3 exactly as
    // typed, not 0.30000000000000004, and 48 steps of π/12 are 4π, the end of c's range.
    double stepValue(int k) const { return double(k) / m_divisions * m_unit; }
    // The nearest whole step to a value.
    int stepOf(double value) const;

    // The slider's positions: its ends, and where a value stands.
    int firstPosition() const;
    int lastPosition() const;
    int positionOf(double value) const;
    // The step a position stands for: the snap point when it is within reach of one, else the
    // nearest step.
    int stepAt(int position) const;
    double valueAt(int position) const { return stepValue(stepAt(position)); }
    // The value at a position that the rule accepts: the step there, or, when the rule refuses
    // it (0 for a stretch), the next step in the direction of travel (upward when there is
    // none) that it accepts. Nothing when there is none before the slider's end.
    std::optional<double> accepted(int position, int direction,
                                   const std::function<bool(double)> &accepts) const;

    int snapEvery() const { return m_snapEvery; }

private:
    double m_unit = 1;
    int m_divisions = 10;
    int m_snapEvery = 5;
    double m_least = -10;
    double m_most = 10;
};
