#include "parameter_slider.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

// The slider's value as the parameter's: Qt's own slider would say its position.
class ParameterValue : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ParameterValue(ParameterSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return slider()->parameterValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        slider()->setValue(slider()->scale().positionOf(value.toDouble()));
    }
    QVariant maximumValue() const override
    {
        return slider()->scale().valueAt(slider()->maximum());
    }
    QVariant minimumValue() const override
    {
        return slider()->scale().valueAt(slider()->minimum());
    }
    // A tenth is said with its one decimal; a step of π/12 with two.
    QVariant minimumStepSize() const override
    {
        const double step = slider()->scale().step();
        return step == 0.1 ? step : 0.01;
    }

private:
    ParameterSlider *slider() const { return static_cast<ParameterSlider *>(widget()); }
};

QAccessibleInterface *valueFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String(ParameterSlider::staticMetaObject.className()) || !object
        || !object->isWidgetType()) {
        return nullptr;
    }
    return new ParameterValue(static_cast<ParameterSlider *>(object));
}

} // namespace

ParameterSlider::ParameterSlider(const SliderScale &scale, QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
    , m_scale(scale)
{
    // Before the slider is first asked for its interface; the same factory twice adds nothing.
    QAccessible::installFactory(valueFactory);
    setRange(scale.firstPosition(), scale.lastPosition());
    setSingleStep(SliderScale::kFine);
    setPageStep(SliderScale::kFine * scale.snapEvery());
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(SliderScale::kFine * scale.snapEvery() * 2);
    setFocusPolicy(Qt::StrongFocus);
}

void ParameterSlider::changeEvent(QEvent *event)
{
    // The style draws the groove's filled part by whether the window is active, and Qt
    // repaints on that change only where the palette tells the two apart.
    if (event->type() == QEvent::ActivationChange)
        update();
    QSlider::changeEvent(event);
}

void ParameterSlider::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            emit sweepRequested();
        return;
    }
    // Page Up and Page Down go to the next snap point, from a value between them too.
    if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)
        && event->modifiers() == Qt::NoModifier) {
        const int every = m_scale.snapEvery();
        const int step = m_scale.stepAt(value());
        const int next = event->key() == Qt::Key_PageUp
                             ? (step >= 0 ? step / every + 1 : -((-step - 1) / every)) * every
                             : (step > 0 ? (step - 1) / every : -(-step / every + 1)) * every;
        setValue(next * SliderScale::kFine);
        return;
    }
    QSlider::keyPressEvent(event);
}
