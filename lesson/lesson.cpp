#include "lesson.h"

#include "trig/exact_value.h"

Lesson::Lesson(QObject *parent)
    : QObject(parent)
{
}

bool Lesson::setAngle(int degrees)
{
    if (!isAngle(degrees))
        return false;
    if (degrees != m_angle) {
        // The exact forms end before anyone hears of the new angle, so that no view shows
        // them at an angle they were not chosen for; their own signal follows.
        const bool exactEnded = m_exactValuesShown;
        m_exactValuesShown = false;
        m_angle = qint16(degrees);
        emit angleChanged(m_angle);
        if (exactEnded)
            emit exactValuesShownChanged(false);
    }
    return true;
}

bool Lesson::turnBy(int degrees)
{
    return setAngle(int(m_angle) + degrees);
}

void Lesson::setFunction(Function function)
{
    if (function == m_function)
        return;
    m_function = function;
    emit functionChanged(function);
}

void Lesson::setGuideMode(GuideMode mode)
{
    if (mode == m_guideMode)
        return;
    m_guideMode = mode;
    emit guideModeChanged(mode);
}

void Lesson::setValuesShown(bool shown)
{
    if (shown == m_valuesShown)
        return;
    const bool exactEnded = !shown && m_exactValuesShown;
    if (exactEnded)
        m_exactValuesShown = false;
    m_valuesShown = shown;
    emit valuesShownChanged(shown);
    if (exactEnded)
        emit exactValuesShownChanged(false);
}

bool Lesson::setExactValuesShown(bool shown)
{
    if (shown && (!m_valuesShown || !ExactValue::forms(m_angle)))
        return false;
    if (shown != m_exactValuesShown) {
        m_exactValuesShown = shown;
        emit exactValuesShownChanged(shown);
    }
    return true;
}

void Lesson::setLabelsShown(bool shown)
{
    if (shown == m_labelsShown)
        return;
    m_labelsShown = shown;
    emit labelsShownChanged(shown);
}
