#pragma once

#include "plot/slider_scale.h"

#include <QWidget>

#include <functional>

class ParameterBox;
class ParameterSlider;
class QLabel;
class QToolButton;
class Sweep;

// One parameter of a formula as a row of controls: its letter, its box, its slider and 「▶」,
// which sweeps the slider back and forth (Sweep) until pressed again. The box and the slider
// show one value: the row's owner keeps it, takes it from slid() and the box, and gives it back
// by setValue(). The slider reaches only the values the rule accepts, passing over the others
// (0 for a stretch) in the direction it moves. Whatever else moves the value stops the sweep.
class ParameterRow : public QWidget
{
    Q_OBJECT

public:
    struct Setup {
        QString letter;
        // What a screen reader hears of the box and the slider.
        QString spokenName;
        SliderScale scale;
        // The span the sweep goes over.
        double sweepLeast = 0;
        double sweepMost = 1;
        // Whether the owner takes a value; the slider passes over those it refuses.
        std::function<bool(double)> accepts;
        // The value as the box shows it.
        std::function<QString(double)> text;
    };

    // The sweep is shared by the rows of a window, which sweep one at a time; it must outlive
    // the row.
    ParameterRow(const Setup &setup, Sweep *sweep, QWidget *parent = nullptr);

    double value() const { return m_value; }
    // Shows the value in the box and on the slider; says nothing back.
    void setValue(double value);

    ParameterBox *box() const { return m_box; }
    ParameterSlider *slider() const { return m_slider; }
    QToolButton *sweepButton() const { return m_play; }
    const QString &letter() const { return m_setup.letter; }
    bool isSweeping() const;
    // Starts the sweep, or stops it when it runs.
    void toggleSweep();
    // The type of the row's controls, for a window of its size.
    void setTextPixels(int pixels);

signals:
    // The slider, by hand or by the sweep, came to another value the rule accepts.
    void slid(double value);

private:
    void onSliderMoved(int position);
    void moveTo(int step, int direction);
    void showOnSlider(double value);

    Setup m_setup;
    Sweep *m_sweep;
    QLabel *m_label;
    ParameterBox *m_box;
    ParameterSlider *m_slider;
    QToolButton *m_play;
    double m_value = 0;
    int m_lastPosition = 0;
    bool m_sweeping = false;
};
