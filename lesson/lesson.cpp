#include "lesson.h"

Lesson::Lesson(QObject *parent)
    : QObject(parent)
{
}

bool Lesson::setAngle(int degrees)
{
    if (!isAngle(degrees))
        return false;
    if (degrees != m_angle) {
        m_angle = qint16(degrees);
        emit angleChanged(m_angle);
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
    m_valuesShown = shown;
    emit valuesShownChanged(shown);
}
