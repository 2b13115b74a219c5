#include "parameter_row.h"

#include "plot/parameter_box.h"
#include "plot/parameter_slider.h"
#include "plot/sweep.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

ParameterRow::ParameterRow(const Setup &setup, Sweep *sweep, QWidget *parent)
    : QWidget(parent)
    , m_setup(setup)
    , m_sweep(sweep)
    , m_label(new QLabel(setup.letter + QStringLiteral(" ="), this))
    , m_box(new ParameterBox(this))
    , m_slider(new ParameterSlider(setup.scale, this))
    , m_play(new QToolButton(this))
{
    const QString letter = setup.letter;
    m_box->setObjectName(letter + QStringLiteral("Box"));
    m_box->setAccessibleName(setup.spokenName);
    m_slider->setObjectName(letter + QStringLiteral("Slider"));
    //: A parameter's slider, as a screen reader names it before its role and value: %1 is the
    //: parameter's letter.
    m_slider->setAccessibleName(tr("%1 の値").arg(letter));
    // Named by its letter, so that a screen reader walking up from the box meets no empty
    // object; the box and the slider say what the letter does.
    setAccessibleName(letter);
    m_play->setObjectName(letter + QStringLiteral("SweepButton"));
    m_play->setText(tr("▶"));
    m_play->setCheckable(true);
    //: The button that moves a parameter back and forth by itself: %1 is its letter.
    m_play->setAccessibleName(tr("%1 を自動で動かす").arg(letter));
    m_play->setToolTip(tr("%1 を自動で往復させる（スライダーでスペースキー）").arg(letter));
    // No buddy: a screen reader would take the letter 「a =」 for the box's name over its own,
    // which says what the letter does.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_label);
    row->addWidget(m_box);
    row->addWidget(m_slider, 1);
    row->addWidget(m_play);

    connect(m_slider, &QSlider::valueChanged, this, &ParameterRow::onSliderMoved);
    connect(m_slider, &ParameterSlider::sweepRequested, this, &ParameterRow::toggleSweep);
    // A hand on the slider or in the box takes the value over from the sweep.
    connect(m_slider, &QSlider::sliderPressed, this, [this] {
        if (isSweeping())
            m_sweep->stop();
    });
    // The handle is drawn to its value's own place when the pointer lets it go.
    connect(m_slider, &QSlider::sliderReleased, this, [this] { showOnSlider(m_value); });
    connect(m_box, &QLineEdit::textEdited, this, [this] {
        if (isSweeping())
            m_sweep->stop();
    });
    connect(m_box, &ParameterBox::stepRequested, this, [this] {
        if (isSweeping())
            m_sweep->stop();
    });
    connect(m_play, &QToolButton::clicked, this, [this] {
        toggleSweep();
        // The button shows the sweep, not its own clicks.
        m_play->setChecked(isSweeping());
    });
    connect(m_sweep, &Sweep::sweepingChanged, this, [this](QObject *owner, bool on) {
        if (owner != this)
            return;
        m_play->setChecked(on);
        m_play->setText(on ? tr("■") : tr("▶"));
    });
    setTextPixels(QFontInfo(font()).pixelSize());
}

bool ParameterRow::isSweeping() const
{
    return m_sweep->owner() == this;
}

void ParameterRow::toggleSweep()
{
    if (isSweeping()) {
        m_sweep->stop();
        return;
    }
    const SliderScale &scale = m_setup.scale;
    m_sweep->start(this,
                   SweepPath(scale.stepOf(m_setup.sweepLeast), scale.stepOf(m_setup.sweepMost),
                             scale.stepOf(m_value), Sweep::kMsPerWay),
                   [this](int step, int direction) { moveTo(step, direction); });
}

void ParameterRow::moveTo(int step, int direction)
{
    const std::optional<double> value = m_setup.scale.accepted(
        step * SliderScale::kFine, direction, m_setup.accepts);
    if (!value || *value == m_value)
        return;
    m_sweeping = true;
    showOnSlider(*value);
    m_value = *value;
    emit slid(*value);
    m_sweeping = false;
}

void ParameterRow::setValue(double value)
{
    const QString text = m_setup.text(value);
    if (m_box->text() != text) {
        const QSignalBlocker quiet(m_box);
        m_box->setText(text);
    }
    m_value = value;
    showOnSlider(value);
}

void ParameterRow::showOnSlider(double value)
{
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(m_setup.scale.positionOf(value));
    m_lastPosition = m_slider->value();
}

void ParameterRow::onSliderMoved(int position)
{
    if (!m_sweeping && isSweeping())
        m_sweep->stop();
    const int direction = position > m_lastPosition ? 1 : position < m_lastPosition ? -1 : 0;
    const std::optional<double> value =
        m_setup.scale.accepted(position, direction, m_setup.accepts);
    if (!value || *value == m_value) {
        // Between two positions of one step, or at an end the rule refuses: the handle stays
        // on the value's own place only once the pointer lets go, so that a drag is not fought.
        m_lastPosition = position;
        if (!m_slider->isSliderDown())
            showOnSlider(m_value);
        return;
    }
    m_value = *value;
    m_lastPosition = position;
    if (!m_slider->isSliderDown())
        showOnSlider(m_value);
    emit slid(*value);
}

void ParameterRow::setTextPixels(int pixels)
{
    QFont font = this->font();
    font.setPixelSize(pixels);
    for (QWidget *control : std::initializer_list<QWidget *>{m_label, m_box, m_play})
        control->setFont(font);
    const QFontMetrics metrics(font);
    // Room for 「−5π/12」 in the box; a slider as tall as the type, so that it is a target a
    // pointer finds on a projector.
    m_box->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("−11π/12")) + metrics.height());
    m_slider->setMinimumWidth(6 * metrics.height());
    m_slider->setMinimumHeight(metrics.height() + 4);
    // The panel's layout keeps the row's last size until told: the figure above takes its
    // height from the panel's at once.
    layout()->invalidate();
    updateGeometry();
}
