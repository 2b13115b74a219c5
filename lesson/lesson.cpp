#include "lesson.h"

#include "trig/exact_value.h"

Lesson::Lesson(QObject *parent)
    : QObject(parent)
{
}

bool Lesson::setAngle(int degrees)
{
    if (!isAngle(degrees) || m_questionOpen)
        return false;
    moveTo(qint16(degrees));
    return true;
}

void Lesson::moveTo(qint16 degrees)
{
    if (degrees == m_angle)
        return;
    // The exact forms end before anyone hears of the new angle, so that no view shows them at
    // an angle they were not chosen for; their own signal follows.
    const bool exactEnded = m_exactValuesShown;
    m_exactValuesShown = false;
    m_angle = degrees;
    emit angleChanged(m_angle);
    if (exactEnded)
        emit exactValuesShownChanged(false);
}

bool Lesson::turnBy(int degrees)
{
    return setAngle(int(m_angle) + degrees);
}

bool Lesson::setFunction(Function function)
{
    if (m_questionOpen)
        return function == m_function;
    if (function == m_function)
        return true;
    m_function = function;
    emit functionChanged(function);
    return true;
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
    const bool wasVisible = valuesVisible();
    const bool exactEnded = !shown && m_exactValuesShown;
    if (exactEnded)
        m_exactValuesShown = false;
    m_valuesShown = shown;
    emit valuesShownChanged(shown);
    if (exactEnded)
        emit exactValuesShownChanged(false);
    if (valuesVisible() != wasVisible)
        emit valuesVisibleChanged(valuesVisible());
}

bool Lesson::setExactValuesShown(bool shown)
{
    if (shown && (!valuesVisible() || !ExactValue::forms(m_angle)))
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

bool Lesson::openQuestion(int degrees)
{
    if (!isAngle(degrees))
        return false;
    if (!m_questionOpen) {
        // The hold first, so that every view has taken the values away before it draws the
        // question's angle.
        const bool wasVisible = valuesVisible();
        const bool exactEnded = m_exactValuesShown;
        m_exactValuesShown = false;
        m_questionOpen = true;
        emit questionOpenChanged(true);
        if (exactEnded)
            emit exactValuesShownChanged(false);
        if (wasVisible)
            emit valuesVisibleChanged(false);
    }
    moveTo(qint16(degrees));
    return true;
}

void Lesson::closeQuestion()
{
    if (!m_questionOpen)
        return;
    m_questionOpen = false;
    emit questionOpenChanged(false);
    if (valuesVisible())
        emit valuesVisibleChanged(true);
}
