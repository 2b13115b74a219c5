#pragma once

#include "plot/slider_scale.h"

#include <QSlider>

// The slider of one parameter, on its scale (SliderScale): dragged, or stepped by the arrow
// keys a step at a time and by Page Up and Page Down to the next snap point. Space asks
// for its sweep to start or stop. A screen reader hears its value as the parameter's, 1.5,
// not as the slider's count of tenths of a step.
class ParameterSlider : public QSlider
{
    Q_OBJECT

public:
    explicit ParameterSlider(const SliderScale &scale, QWidget *parent = nullptr);

    const SliderScale &scale() const { return m_scale; }
    // The parameter's value at the slider's position.
    double parameterValue() const { return m_scale.valueAt(value()); }

signals:
    void sweepRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    SliderScale m_scale;
};
